/*
 * Turns the rows of the line maps into text: a row's source is parsed into a kind, then answered
 * by a line method, a form field, a choice among provincial forms, or the source itself. Filing
 * walks the maps through forEachFilingRow and keeps what netfileValue accepts, while the condensed
 * return asks for one code at a time through lookUpLine. Both set a TaxpayerScope first, because
 * line methods take no return as argument and the readers without one go to the current return. A
 * read of an absent form or field gives zero or empty text instead of failing. Fields absent from
 * a held form are also noted in a shared list, which stays until clearMissedReads.
 */
#include "linemaps/LineReader.h"

#include "forms/FormRules.h"
#include "forms/FormsState.h"
#include "forms/figures/Provinces.h"
#include "linemaps/LineMap.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/Helpers.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "model/Trim.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace t1::linemaps {

namespace {

// The list is a function-local static, so it exists from the first call on, and every reader in
// the process adds to the same one.
std::vector<MissedRead>& misses() {
    static std::vector<MissedRead> list;
    return list;
}

// The form of the return, or nullptr when the return does not hold it or
// it is one of the internal forms, which hold no fields.
FormBase* heldForm(const Taxpayer& tp, std::string_view form) {
    FormBase* d = tp.form(form);
    return d && !d->internalField ? d : nullptr;
}

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// A source split into its kind and names.
struct Source {
    // The default is Literal, so parse can return early for a source with neither "$" nor "(" in
    // front. The names are views into the source text, which must outlive the Source.
    enum Kind { Method, Field, Province, Literal, Malformed } kind = Literal;
    std::string_view method;
    std::vector<std::string_view> names;   // field, then forms
};

// For example, "$line10000" gives Method with "line10000", "(a,b)" gives Field with field a on
// form b, and "(a,province,b,c)" gives Province with forms b and c from index 2 on. An empty
// source stays Literal and therefore reads as empty text.
Source parse(std::string_view source) {
    Source s;
    std::string_view t = trimView(source);
    if (!t.empty() && t.front() == '$') {
        s.kind = Source::Method;
        s.method = trimView(t.substr(1));
        return s;
    }
    if (t.empty() || t.front() != '(') return s;
    if (t.back() != ')') {
        s.kind = Source::Malformed;
        return s;
    }
    // The first character is "(" and the last is ")", so the text has at least two characters and
    // the subtraction cannot wrap. Empty parts are kept as names: "()" yields one empty name and
    // ends as Malformed.
    std::string_view inner = t.substr(1, t.size() - 2);
    while (true) {
        size_t comma = inner.find(',');
        s.names.push_back(trimView(inner.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        inner.remove_prefix(comma + 1);
    }
    if (s.names.size() == 2) s.kind = Source::Field;
    else if (s.names.size() >= 3 && s.names[1] == "province") s.kind = Source::Province;
    else s.kind = Source::Malformed;
    return s;
}

// A field's rounded value as the filing document writes it.
std::string fieldText(const Taxpayer& tp, std::string_view field, std::string_view form) {
    // An absent field reads as "0.00" and not as empty text, so numeric rows treat it as a plain
    // zero. A text value passes through unformatted.
    FieldData* f = fieldAt(tp, field, form);
    if (!f) return "0.00";
    Value v = f->fieldRoundValue();
    return v.isText() ? v.str() : money(v.num());
}

// A province for which lineFromProvMJ has no line counts as having nothing allocated.
double allocation(const Taxpayer& tp, std::string_view prov) {
    std::string line = lineFromProvMJ(prov);
    return line.empty() ? 0 : amount(tp, line, "T2203");
}

// Whether another province with income allocated to it has a non-zero
// T2203 line at the position of `field`'s line in its own province's block.
bool otherProvinceLineInUse(const Taxpayer& tp, std::string_view field) {
    // The line code is taken from the last five characters, so "line58040" is compared as "58040".
    // A shorter name cannot hold a code.
    if (field.size() < 5) return false;
    std::string_view code = field.substr(field.size() - 5);
    for (const prov::MJCreditLines& own : prov::kMJCreditLines)
        for (size_t j = 0; j < std::size(own.lines); ++j) {
            if (code != own.lines[j]) continue;
            for (const prov::MJCreditLines& other : prov::kMJCreditLines) {
                // The tables are parallel: index j stands for the same credit in each province's
                // block, so the other province is read at the same j. An entry of "50000" is
                // passed over and its T2203 line is never read.
                if (&other == &own || std::string_view(other.lines[j]) == "50000") continue;
                if (allocation(tp, other.code) != 0 && amount(tp, std::string("line") + other.lines[j], "T2203") != 0)
                    return true;
            }
        }
    return false;
}

// A province source as the filing document resolves it.
std::string provinceText(const Taxpayer& tp, const Source& s) {
    const std::string_view field = s.names[0];
    const std::string& res = residence();
    const bool mj = textOf(tp, "self_employ_province", "ID") == "MJ";
    // A province counts when income is allocated to it, when if_self_employ_province accepts it,
    // or when it is the residence province. The last case holds even with a zero allocation.
    auto inUse = [&](std::string_view q) {
        return allocation(tp, q) != 0 || if_self_employ_province(q) || q == res;
    };
    // The loop does not stop at the first match: a later form that qualifies overwrites an earlier
    // one, so the order of forms in the row matters. If none qualifies the text stays empty and
    // the line is not filed.
    std::string value;
    for (size_t i = 2; i < s.names.size(); ++i) {
        std::string_view form = s.names[i];
        // A form of the residence province starts with its two-letter code, as "ON428" does for
        // "ON". The multi-province variants share that prefix and are excluded by their endings.
        const bool own = form.size() >= 2 && !res.empty() && form.substr(0, 2) == res && !endsWith(form, "MJ") &&
                         !endsWith(form, "MJR");
        if (!mj) {
            if (own) value = fieldText(tp, field, form);
            continue;
        }
        // With "MJ" the residence province's own 428 and (S11) forms are not read; the branches
        // below supply the value from T2203 or a 428MJ form. Its other forms still count.
        if (own && form != res + "428" && form != res + "(S11)") {
            value = fieldText(tp, field, form);
        } else if (form.substr(0, 5) == "T2203" && form.size() >= 7) {
            // The last two letters of the form name are the province. The prefixed field name
            // serves the two eight-character spellings: "T2203RON" and "T2203-ON" both read "ON_"
            // plus the field, the first only for the residence province, the second only with
            // income allocated.
            std::string_view q = form.substr(form.size() - 2);
            std::string qField = std::string(q) + "_" + std::string(field);
            if (form.size() == 8 && form[5] == 'R') {
                if (q == res) value = fieldText(tp, qField, "T2203");
            } else if (form.size() == 8 && form[5] == '-') {
                if (allocation(tp, q) != 0) value = fieldText(tp, qField, "T2203");
            } else if (form.size() == 7 && inUse(q)) {
                // The seven-character spelling, such as "T2203ON", reads the unprefixed field.
                // When that is zero but another province with an allocation has an amount on the
                // matching line, 1 is written instead, so that the zero line is still filed.
                value = amount(tp, field, "T2203") == 0 && otherProvinceLineInUse(tp, field)
                            ? money(1)
                            : fieldText(tp, field, "T2203");
            }
        } else if (endsWith(form, "428MJ") && inUse(form.substr(0, 2))) {
            value = fieldText(tp, field, form);
        }
    }
    return value;
}

LineMapCopy* asLineMap(FormDataSFD& map) { return dynamic_cast<LineMapCopy*>(&map); }

// A map without line methods and a name the class does not know both give empty text, which is not
// filed.
std::string methodText(FormDataSFD& map, std::string_view name) {
    LineMapCopy* lm = asLineMap(map);
    if (!lm) return {};
    return lm->callLineMethod(name).value_or(std::string());
}

bool knownType(std::string_view t) { return t == "$" || t == "$/C" || t == "N" || t == "M" || t == "A"; }

bool isZeroText(std::string_view s) {
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    return s == "0" || s == "0.00";
}

} // namespace

// ---------------------------------------------------------------- numbers as text

std::string fixedText(double v, int decimals) {
    // The largest double has 309 digits before the point, so the buffer leaves room for a sign,
    // the point and dozens of decimals. Should the text still not fit, the result is "0". The
    // period does not depend on the locale, as to_chars ignores it.
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals < 0 ? 0 : decimals);
    if (res.ec != std::errc()) return "0";
    return std::string(buf, res.ptr);
}

std::string whole(double v) {
    // A rounded value of negative zero is replaced by plain zero, which would otherwise be written
    // "-0".
    const double r = roundWhole(v);
    return fixedText(r == 0 ? 0.0 : r, 0);
}

std::string zeroFilled(double v, int digits) {
    std::string s = whole(v);
    // Zeros go in after the minus sign, and the sign counts towards the width: -5 with three
    // digits becomes "-05".
    const size_t sign = !s.empty() && s[0] == '-' ? 1 : 0;
    if (static_cast<int>(s.size()) < digits) s.insert(sign, static_cast<size_t>(digits) - s.size(), '0');
    return s;
}

// ---------------------------------------------------------------- writing a value

std::string netfileWhole(double v) { return whole(v); }

// A negative number is marked with a leading "&" in place of the minus sign. The padding is
// applied to the absolute value, so the mark does not use up a digit: -5 with two digits gives
// "&05".
std::string barcodeWhole(double v, int minDigits) {
    double r = roundWhole(v);
    std::string digits = zeroFilled(std::fabs(r), minDigits);
    return r < 0 ? "&" + digits : digits;
}

// No value means that the line is left out of the filing. An "A" text is filed unchanged unless it
// spells zero; amounts become whole numbers, with "$/C" counted in cents, so 12.34 is written
// "1234".
std::optional<std::string> netfileValue(std::string_view type, std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (type == "A") {
        if (isZeroText(text)) return std::nullopt;
        return std::string(text);
    }
    const double v = numberOf(text);
    std::string written;
    if (type == "$" || type == "N") written = netfileWhole(v);
    else if (type == "$/C") written = netfileWhole(v * 100);
    else if (type == "M") written = zeroFilled(v, 2);
    else return std::nullopt;
    // The zero test looks at the written text, after rounding, so a "$" amount of 0.40 is dropped
    // while 0.40 under "$/C" is filed as "40".
    if (numberOf(written) == 0) return std::nullopt;
    return written;
}

// Hyphens and spaces are taken out of an "A" text, so "12-34 5" becomes "12345". Unlike
// netfileValue, a text of "0" is kept here, and numbers are tested for zero before they are
// rounded.
std::optional<std::string> barcodeValue(std::string_view type, std::string_view text) {
    if (type == "A") {
        std::string out;
        for (char c : text)
            if (c != '-' && c != ' ') out += c;
        if (text.empty()) return std::nullopt;
        return out;
    }
    const double v = numberOf(text);
    if (v == 0) return std::nullopt;
    if (type == "$" || type == "N") return barcodeWhole(v);
    if (type == "$/C") return barcodeWhole(v * 100);
    if (type == "M") return barcodeWhole(v, 2);
    return std::nullopt;
}

// ---------------------------------------------------------------- reading a return

FieldData* fieldAt(const Taxpayer& tp, std::string_view field, std::string_view form, int copy) {
    // A negative copy number reads the first copy. An absent form or copy returns early and is not
    // recorded, since a return need not hold every form.
    FormBase* d = heldForm(tp, form);
    FormData* c = d ? d->copy(static_cast<size_t>(copy < 0 ? 0 : copy)) : nullptr;
    if (!c) return nullptr;
    FieldData* f = c->field(field);
    if (!f) {
        // A field that a held form does not know is recorded once per form and field. The cap of
        // 1000 bounds both the memory and this linear search.
        auto& list = misses();
        bool known = false;
        for (const MissedRead& m : list) known = known || (m.form == form && m.field == field);
        if (!known && list.size() < 1000) list.push_back({std::string(form), std::string(field)});
    }
    return f;
}

double amount(const Taxpayer& tp, std::string_view field, std::string_view form, int copy) {
    FieldData* f = fieldAt(tp, field, form, copy);
    // Calculations use the rounded value, whereas textOf below gives the stored value unrounded.
    return f ? f->fieldRoundValue().num() : 0;
}

std::string textOf(const Taxpayer& tp, std::string_view field, std::string_view form, int copy) {
    FieldData* f = fieldAt(tp, field, form, copy);
    return f ? f->fieldValue().str() : std::string();
}

// ---------------------------------------------------------------- reading the current return

FieldData* fieldAt(std::string_view field, std::string_view form, int copy) {
    // These overloads read the current return, which is what line methods use; without one they
    // answer null, zero or empty text.
    const Taxpayer* tp = currentReturn();
    return tp ? fieldAt(*tp, field, form, copy) : nullptr;
}

double amount(std::string_view field, std::string_view form, int copy) {
    const Taxpayer* tp = currentReturn();
    return tp ? amount(*tp, field, form, copy) : 0;
}

std::string textOf(std::string_view field, std::string_view form, int copy) {
    const Taxpayer* tp = currentReturn();
    return tp ? textOf(*tp, field, form, copy) : std::string();
}

double sumOf(std::string_view field, std::string_view form) {
    const Taxpayer* tp = currentReturn();
    FormBase* d = tp ? heldForm(*tp, form) : nullptr;
    if (!d) return 0;
    double sum = 0;
    // Each copy is read through its rounded value, so the sum is a sum of rounded amounts. Copies
    // without the field add nothing.
    for (size_t i = 0; i < d->formDatas.size(); ++i)
        if (FieldData* f = fieldAt(*tp, field, form, static_cast<int>(i))) sum += f->fieldRoundValue().num();
    return sum;
}

int countOf(std::string_view field, std::string_view form) {
    const Taxpayer* tp = currentReturn();
    FormBase* d = tp ? heldForm(*tp, form) : nullptr;
    if (!d) return 0;
    int n = 0;
    for (size_t i = 0; i < d->formDatas.size(); ++i) {
        FieldData* f = fieldAt(*tp, field, form, static_cast<int>(i));
        if (!f) continue;
        // A text that spells zero ("0.000000") is not an entry.
        Value v = f->fieldValue();
        const std::string t = v.isText() ? v.str() : std::string();
        // A numeric text counts when its number is not zero, another text when it is not empty,
        // and a number when it is not zero.
        if (v.isText() ? (isNumeric(t) ? numberOf(t) != 0 : !t.empty()) : v.num() != 0) ++n;
    }
    return n;
}

const std::string& residence() { return currProvince; }

// ---------------------------------------------------------------- the line maps

FormDataSFD* mapCopy(const Taxpayer& tp, std::string_view map) {
    // The map is fetched directly and not through heldForm, so a map marked as internal is still
    // found. A missing copy or one of another class gives nullptr.
    FormBase* d = tp.form(map);
    return d ? dynamic_cast<FormDataSFD*>(d->copy(0)) : nullptr;
}

std::optional<std::string> callMapMethod(std::string_view map, std::string_view name) {
    const Taxpayer* tp = currentReturn();
    FormDataSFD* copy = tp ? mapCopy(*tp, map) : nullptr;
    LineMapCopy* lm = copy ? asLineMap(*copy) : nullptr;
    return lm ? lm->callLineMethod(name) : std::nullopt;
}

// ---------------------------------------------------------------- reading a source

std::string sourceText(const Taxpayer& tp, FormDataSFD& map, std::string_view source) {
    // The parsed names point into the caller's source text, so it must stay alive and unchanged
    // while the line is read.
    const Source s = parse(source);
    switch (s.kind) {
    case Source::Method: return methodText(map, s.method);
    case Source::Field: return fieldText(tp, s.names[0], s.names[1]);
    case Source::Province: return provinceText(tp, s);
    case Source::Literal: return std::string(trimView(source));
    case Source::Malformed: break;
    }
    return {};
}

void forEachFilingRow(const Taxpayer& tp, const FilingRowFn& row) {
    // The scope must be open before the first source is read, and it covers the callback too, so
    // code called from there sees the same current return.
    TaxpayerScope scope(tp.index());
    for (const char* name : kFilingMaps) {
        FormDataSFD* map = mapCopy(tp, name);
        if (!map) continue;
        for (int i = 0; i < map->fieldCount; ++i) {
            // The callback gets every row of the maps held, including those with empty text;
            // leaving lines out is up to the caller.
            const std::string text = sourceText(tp, *map, map->getNetfileFieldValueType(i));
            row(map->getNetfileFieldName(i), map->getNetfileFieldType(i), text);
        }
    }
}

std::vector<FiledLine> filedLines(const Taxpayer& tp) {
    std::vector<FiledLine> lines;
    forEachFilingRow(tp, [&](const std::string& code, const std::string& type, const std::string& text) {
        // An unknown value type yields no value, so such a row is logged and never filed, even
        // when its text is not empty.
        std::optional<std::string> v = netfileValue(type, text);
        if (!knownType(type)) logLine("Wrong format " + type + " found in field: " + code);
        if (v) lines.push_back({code, std::move(*v)});
    });
    return lines;
}
// ---------------------------------------------------------------- the condensed return's look-up

int findRow(const FormDataSFD& map, std::string_view code) {
    // The loop has no bound of its own: it ends at the first empty line code, which
    // getNetfileFieldName must therefore give past the last row.
    for (int i = 0;; ++i) {
        const std::string& c = map.getNetfileFieldName(i);
        if (c.empty()) return -1;
        if (c == code) return i;
    }
}

LookedUpLine lookUpLine(const Taxpayer& tp, std::string_view code) {
    LookedUpLine out;
    out.code = std::string(code);
    TaxpayerScope scope(tp.index());
    // The first map that holds the code answers, so a row in "Condense" takes precedence over one
    // with the same code in the filing maps.
    for (const char* name : {"Condense", "Field", "Sfield"}) {
        FormDataSFD* map = mapCopy(tp, name);
        int row = map ? findRow(*map, code) : -1;
        if (row < 0) continue;
        out.found = true;
        out.filingMap = std::string_view(name) != "Condense";
        out.type = map->getNetfileFieldType(row);
        const std::string& source = map->getNetfileFieldValueType(row);
        const Source s = parse(source);
        if (s.kind == Source::Field) {
            FieldData* f = fieldAt(tp, s.names[0], s.names[1]);
            // The condensed return takes the stored value, not the rounded one used for filing.
            // Numeric types get "0" when there is nothing to read, while an empty "A" field stays
            // empty.
            out.value = f ? f->fieldValue().str() : "0";
            if (out.value.empty() && out.type != "A") out.value = "0";
        } else if (s.kind == Source::Province) {
            const std::string& res = residence();
            const bool mj = textOf(tp, "self_employ_province", "ID") == "MJ";
            out.value = out.type == "A" ? "" : "0";
            // Only the residence province's ordinary forms are read here, without the T2203 and
            // 428MJ branches of provinceText. As there, the last form that has the field wins.
            for (size_t i = 2; i < s.names.size(); ++i) {
                std::string_view form = s.names[i];
                if (res.empty() || form.substr(0, 2) != res || endsWith(form, "MJ") || endsWith(form, "MJR")) continue;
                if (mj && (form == res + "428" || form == res + "(S11)")) continue;
                if (FieldData* f = fieldAt(tp, s.names[0], form)) out.value = f->fieldValue().str();
            }
        } else if (s.kind == Source::Method) {
            out.value = methodText(*map, s.method);
        } else {
            out.value = std::string(trimView(source));
            if (LineMapCopy* lm = asLineMap(*map)) lm->callLineMethod("line" + std::string(code));
        }
        // A cents line of 0.01 is filed as 1, since 0.01 times 100 is 1. The look-up shows that
        // filed number as "1.00".
        if (out.type == "$/C" && out.value == "0.01") out.value = "1.00";
        return out;
    }
    MsgBox("Undefined field number: " + std::string(code));
    return out;
}

// The answer has two entries whatever the row holds, and count tells how many codes were written
// there. Since count can exceed two, it must not be used unchecked as an index into the entries.
std::vector<LookedUpLine> lookUpLayoutRow(const Taxpayer& tp, const std::vector<std::string>& columns, int& count) {
    std::vector<LookedUpLine> entries(2);
    count = 0;
    auto split = [](std::string_view s, char sep) {
        std::vector<std::string> parts;
        while (true) {
            size_t at = s.find(sep);
            parts.emplace_back(s.substr(0, at));
            if (at == std::string_view::npos) break;
            s.remove_prefix(at + 1);
        }
        return parts;
    };
    if (columns.size() < 2) return entries;
    const bool grid = columns[0] == "5";
    // Codes and texts are separated by a single backslash and matched by position: the second text
    // describes the second code. A first column of "5" marks a grid row, whose texts are not read.
    std::vector<std::string> codes = split(columns[1], '\\');
    std::vector<std::string> texts = !grid && columns.size() > 2 ? split(columns[2], '\\') : std::vector<std::string>{};
    count = static_cast<int>(codes.size());
    for (size_t i = 0; i < codes.size() && i < entries.size(); ++i) {
        std::string code = codes[i];
        if (grid) {
            std::vector<std::string> parts = split(code, ',');
            code = parts[0];
            // In a grid row the code can be followed by provinces, as in "12345,ON,BC". If the
            // residence province is not among them the value is "0" and the rest of the row is
            // skipped, with count already set.
            if (parts.size() > 1) {
                bool here = false;
                for (size_t k = 1; k < parts.size(); ++k) here = here || parts[k] == residence();
                if (!here) {
                    entries[i].value = "0";
                    return entries;
                }
            }
        } else if (i < texts.size()) {
            std::vector<std::string> d = split(texts[i], '&');
            entries[i].description = d[0];
            // The second description is set only when the text splits into exactly two parts at
            // "&"; otherwise just the first part is kept.
            if (d.size() == 2) entries[i].description2 = d[1];
        }
        LookedUpLine found = lookUpLine(tp, code);
        // lookUpLine builds a fresh entry, so the descriptions are carried over before it replaces
        // the old one.
        found.description = entries[i].description;
        found.description2 = entries[i].description2;
        // The look-up needs the full code, but the entry shows only the part before an underscore:
        // "12345_1" becomes "12345". Without an underscore the code stays whole.
        if (grid) found.code = code.substr(0, code.find('_'));
        entries[i] = std::move(found);
    }
    return entries;
}

// ---------------------------------------------------------------- the start-up check

std::vector<std::string> unresolvedRows(const Taxpayer& tp) {
    std::vector<std::string> faults;
    // An empty answer means no fault was found. Internal forms pass because they hold no fields to
    // check, and a form without a first copy passes because there is nothing to look in.
    auto fieldFault = [&](std::string_view field, std::string_view form) -> std::string {
        FormBase* d = tp.form(form);
        if (!d) return "no form " + std::string(form);
        if (d->internalField) return {};
        FormData* c = d->copy(0);
        if (c && !c->field(field)) return "no field " + std::string(field) + " on " + std::string(form);
        return {};
    };
    for (const char* name : {"Field", "Sfield", "Condense"}) {
        FormDataSFD* map = mapCopy(tp, name);
        if (!map) continue;
        for (int i = 0; i < map->fieldCount; ++i) {
            const std::string& source = map->getNetfileFieldValueType(i);
            const std::string& type = map->getNetfileFieldType(i);
            std::vector<std::string> missing;
            if (!knownType(type)) missing.push_back("value type " + type);
            const Source s = parse(source);
            switch (s.kind) {
            case Source::Method: {
                LineMapCopy* lm = asLineMap(*map);
                if (!lm || !lm->hasLineMethod(s.method)) missing.push_back("no method " + std::string(s.method));
                break;
            }
            case Source::Field:
                missing.push_back(fieldFault(s.names[0], s.names[1]));
                break;
            case Source::Province:
                for (size_t k = 2; k < s.names.size(); ++k) {
                    std::string_view form = s.names[k];
                    // The field names are built as provinceText builds them: "T2203-ON" is checked
                    // as "ON_" plus the field on T2203, and the shorter spelling as the bare
                    // field. A change to the naming there has to be made here as well.
                    if (form.substr(0, 5) == "T2203" && form.size() == 8 && (form[5] == 'R' || form[5] == '-'))
                        missing.push_back(fieldFault(std::string(form.substr(6)) + "_" + std::string(s.names[0]), "T2203"));
                    else if (form.substr(0, 5) == "T2203")
                        missing.push_back(fieldFault(s.names[0], "T2203"));
                    else
                        missing.push_back(fieldFault(s.names[0], form));
                }
                break;
            case Source::Literal: break;
            case Source::Malformed: missing.push_back("malformed source"); break;
            }
            for (const std::string& m : missing)
                if (!m.empty()) faults.push_back(std::string(name) + " row " + map->getNetfileFieldName(i) + ": " + source + ": " + m);
        }
    }
    return faults;
}

// The reference is to the live list, so later reads can add to it and clearMissedReads empties it;
// copy it to keep a snapshot.
const std::vector<MissedRead>& missedReads() { return misses(); }
void clearMissedReads() { misses().clear(); }

} // namespace t1::linemaps
