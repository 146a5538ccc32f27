/*
 * Keeps one string for each distinct name and finds it again through a hash index, so that equal
 * names share an address and FieldName can compare pointers.
 */
#include "model/FieldName.h"

#include "model/FlatIndex.h"

#include <deque>
#include <ostream>

namespace t1 {

namespace {
struct KeptName {
    std::string_view operator()(const std::string* s) const { return *s; }
};
struct Names {
    std::deque<std::string> kept;   // at fixed addresses
    FlatIndex<const std::string*, KeptName> index;
};
Names& names() {
    static Names* n = new Names;   // lives to the end: names may be read at exit
    return *n;
}
} // namespace

FieldName internName(std::string_view name) { return internName(name, hashName(name)); }

FieldName internName(std::string_view name, uint32_t hash) {
    if (name.empty()) return FieldName();
    Names& n = names();
    if (const std::string* const* s = n.index.find(name, hash)) return FieldName(*s);
    // The index entry points at the kept string, not the caller's text. A deque's emplace_back
    // never moves earlier elements, so those pointers stay valid.
    const std::string* s = &n.kept.emplace_back(name);
    n.index.tryEmplace(*s, s, hash);
    return FieldName(s);
}

std::ostream& operator<<(std::ostream& out, const FieldName& n) { return out << n.str(); }

} // namespace t1
