/*
 * Answers the getter calls of filing templates and turns the filing table of a copy into XML
 * elements. appendReturnLines asks filingRowValue for each row; that gets the source's text from
 * sourceValue, which may go through callGetter to the form's GetterTable, and then formats it by
 * the row's code. An empty optional on this path means that the row writes no element, which is
 * not the same as a failure.
 */
#include "forms/slips/Getters.h"

#include "forms/Registry.h"
#include "model/FormBase.h"
#include "model/FormDataSFD.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Trim.h"

#include <algorithm>

namespace t1 {

GetterTable::GetterTable(std::initializer_list<GetterEntry> entries) : entries_(entries) {
    // find() searches by halves, so the entries must be in name order before the first lookup.
    // Names should be unique: std::sort does not keep the order of equal ones. The entries hold
    // views, so the text of the names must outlive the table.
    std::sort(entries_.begin(), entries_.end(), [](auto& a, auto& b) { return a.name < b.name; });
}

GetterTable::GetterTable(std::vector<GetterEntry> entries) : entries_(std::move(entries)) {
    std::sort(entries_.begin(), entries_.end(), [](auto& a, auto& b) { return a.name < b.name; });
}

GetterFn GetterTable::find(std::string_view name) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), name,
                               [](const GetterEntry& e, std::string_view n) { return e.name < n; });
    // lower_bound stops at the first name not less than the one sought, which may be a different
    // name, so equality is tested too.
    return it != entries_.end() && it->name == name ? it->fn : nullptr;
}

std::vector<std::string_view> GetterTable::names() const {
    std::vector<std::string_view> v;
    for (const auto& e : entries_) v.push_back(e.name);
    return v;
}

GetterAnswer returnSIN(const FormData& c, int) {
    return GetterAnswer::of(FormDataSFD::getStringValue("SIN", "ID", 0, c.ownerIndex()));
}

const GetterTable* formGetters(std::string_view formName) { return registeredGetters(formName); }

namespace {

// The value of a source expression of a filing row, as text.
std::optional<std::string> sourceValue(const FormDataSFD& copy, std::string_view source) {
    // Three forms are told apart by their first character: "$name" or "$name,2" calls a getter,
    // "(field)" reads this copy and "(form,field)" reads through getRoundValue. Other text is a
    // literal and files as it stands.
    source = trimView(source);
    if (!source.empty() && source.front() == '$') {
        auto a = callGetter(copy, trimView(source.substr(1)));
        if (!a) return std::nullopt;
        // A NO becomes "0", which filesNothing drops, so a flag row files only when the answer is
        // YES.
        if (a->isFlag) return std::string(a->yes ? "1" : "0");
        return a->text;
    }
    if (source.size() >= 2 && source.front() == '(' && source.back() == ')') {
        std::string_view inner = source.substr(1, source.size() - 2);
        const size_t comma = inner.find(',');
        if (comma == std::string_view::npos) {
            const FieldData* f = copy.field(trimView(inner));
            // A field the copy lacks gives an empty text, and the row is then left out.
            return f ? fmtF(f->fieldRoundValue().num()) : std::string();
        }
        return fmtF(FormDataSFD::getRoundValue(trimView(inner.substr(0, comma)), trimView(inner.substr(comma + 1))));
    }
    return std::string(source);
}

bool filesNothing(const std::string& v) {
    if (v.empty() || v == "0" || v == "0.00") return true;
    // With a decimal comma this matches "0,00".
    return v == "0" + decimalSep + "00";
}

} // namespace

std::optional<GetterAnswer> callGetter(const FormData& copy, std::string_view call) {
    std::string_view name = call;
    int arg = 0;
    // "name,2" gives the name "name" and arg 2; a fraction in the argument is cut off by the cast.
    if (size_t comma = call.find(','); comma != std::string_view::npos) {
        name = trimView(call.substr(0, comma));
        arg = static_cast<int>(numberOf(call.substr(comma + 1)));
    }
    const GetterTable* t = formGetters(copy.formName());
    GetterFn fn = t ? t->find(name) : nullptr;
    if (!fn) {
        logLine("No getter " + std::string(name) + " on form " + copy.formName());
        return std::nullopt;
    }
    return fn(copy, arg);
}

std::string filingWhole(double x) { return fmtWhole(x); }

std::optional<std::string> filingRowValue(const FormDataSFD& copy, int row) {
    const std::string& code = copy.getNetfileFieldName(row);
    if (code.empty()) return std::nullopt;
    auto v = sourceValue(copy, copy.getNetfileFieldValueType(row));
    // The zero test looks at the text before the format is applied, so it holds for "A" rows as
    // well.
    if (!v || filesNothing(*v)) return std::nullopt;
    const std::string& format = copy.getNetfileFieldType(row);
    if (format == "A") return v;
    const double x = numberOf(*v);
    // An amount of 12.34 files as 1234.
    if (format == "$/C") return filingWhole(x * 100);
    if (format == "M") return fmtPadded(x, 2);
    return filingWhole(x);
}

xmlNodePtr addTextElement(xmlNodePtr parent, const char* name, std::string_view text) {
    // No content is passed here because xmlNewChild would read entity references in it, and a
    // plain "&" would need escaping first. The separate text node takes the characters as they
    // are.
    xmlNodePtr e = xmlNewChild(parent, nullptr, BAD_CAST name, nullptr);
    if (!e) return nullptr;
    const std::string t(text);
    xmlNodePtr tn = xmlNewTextLen(BAD_CAST t.data(), static_cast<int>(t.size()));
    if (tn) xmlAddChild(e, tn);
    return e;
}

int appendReturnLines(xmlNodePtr parent, const FormDataSFD& copy, const char* group) {
    int written = 0;
    for (int row = 0; row < copy.fieldCount; ++row) {
        auto v = filingRowValue(copy, row);
        if (!v) continue;
        xmlNodePtr g = xmlNewChild(parent, nullptr, BAD_CAST group, nullptr);
        addTextElement(g, "FieldCode", copy.getNetfileFieldName(row));
        addTextElement(g, "FieldValue", *v);
        ++written;
    }
    return written;
}

} // namespace t1
