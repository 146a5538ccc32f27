#include "model/Registry.h"

namespace t1 {

std::string catalogueText(const Registry& reg) {
    std::string s;
    for (const auto& r : reg) {
        if (!r.inCatalogue) continue;
        s += r.name;
        s += ' ';
        s += r.type;
        s += ' ';
        s += r.multi ? "Y" : "N";
        s += ' ';
        s += r.title;
        s += "\r\n";
    }
    return s;
}

} // namespace t1
