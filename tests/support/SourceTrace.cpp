#include "tests/support/SourceTrace.h"

#include "forms/Lines.h"
#include "model/FieldData.h"

namespace t1::test {

namespace {

// The row of the reader marks this read as made on purpose without a link.
bool markedUntracked(const FieldData& reader, std::string_view form, std::string_view name) {
    const LineDecl* row = findLine(reader.formName(), reader.fieldName);
    if (!row) return false;
    for (const SourceRef& s : parseSources(row->sources))
        if (s.kind == SourceRef::kUntracked && s.field == name &&
            (s.form == form || (form.empty() && s.form == reader.formName())))
            return true;
    return false;
}

} // namespace

void SourceTrace::read(FieldData& reader, std::string_view form, std::string_view name) {
    const SrcFields& own = reader.calculationLocal;
    // (A source of the copy not made yet is listed without its field.)
    if (own.listsSrc(name, form)) return;
    // A form may name itself for a field of its own copy, or name nothing.
    if (form == reader.formName() && own.listsSrc(name)) return;
    if (form.empty() && own.listsSrc(name, reader.formName())) return;
    if (markedUntracked(reader, form, name)) return;
    undeclared_.insert(reader.formName() + "." + reader.fieldName + " reads " +
                       (form.empty() ? std::string() : std::string(form) + "+") + std::string(name));
}

std::string SourceTrace::report() const {
    std::string out;
    for (const std::string& s : undeclared_) out += "  " + s + "\n";
    return out;
}

} // namespace t1::test
