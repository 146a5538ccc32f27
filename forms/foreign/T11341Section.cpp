/*
 * Holds the shared workings of the supplement's sections. The header is read straight from the
 * owning supplement through supFormData. A row reaches the key table through a reference cell with
 * its _idx and _seq fields: addReference makes the three, keyRowIn tests the _seq number, and
 * lookUp fetches the key text. Missing fields read as empty or zero, so the row accessors can be
 * called before the fields are built.
 */
#include "forms/foreign/T11341Section.h"

#include "forms/foreign/T1134Text.h"
#include "model/FieldData.h"
#include "model/Numbers.h"

#include <cmath>

namespace t1 {

using t1134::rowName;

void addSectionHeaderLines(std::vector<LineDecl>& out) {
    // The formulas read the owning supplement itself (every copy has its own):
    // the links only recalculate.
    for (const char* name : {"supp_num", "fa_name", "fa_from_year", "fa_from_month", "fa_from_day", "fa_to_year",
                             "fa_to_month", "fa_to_day"})
        out.push_back({name, t1134::kept(std::string("~T11341:") + name)});
}

// Makes no field of its own; the derived section's add_internal_fields makes them all, starting
// with addHeader.
void FormT11341Section::add_fields() {
    FormDataSub::add_fields();
    pageNum = 1;
    t1134::buildRestUnlessLazy(*this);
}

void FormT11341Section::addHeader() {
    pageNum = 1;
    new_fields({{"supp_num", kNumber},
                {"fa_name", kText},
                {"fa_from_year", kYear},
                {"fa_from_month", kMonth},
                {"fa_from_day", kDay},
                {"fa_to_year", kYear},
                {"fa_to_month", kMonth},
                {"fa_to_day", kDay}});
}

void FormT11341Section::addCell(const std::string& name) { new_field(name, kText, 0, -1, nullptr, true); }

void FormT11341Section::addAmount(const std::string& name) {
    if (FieldData* f = new_field_made(name, kMoney, 0, 0)) f->noAutoClear = true;
}

// The suffix goes after the complete name, row number included, so callers pass rowName(column,
// r). keyRowIn rebuilds the _seq name in the same way.
void FormT11341Section::addReference(const std::string& base) {
    addCell(base);
    new_field(base + "_idx", kNumber);
    new_field(base + "_seq", kNumber);
}

// Reads the supplement this section belongs to, not a form found by name, so the sections of the
// second copy show the second copy's header.
std::string FormT11341Section::supplementText(const char* name) const {
    const FieldData* f = supFormData ? supFormData->field(name) : nullptr;
    return f ? f->value : std::string();
}

void FormT11341Section::headerNumber(const char* name) { result(numberOf(supplementText(name))); }

void FormT11341Section::supp_num_cal() {
    // Without a supplement the number is left blank instead of being computed from an empty text.
    if (!supFormData) return resultText("");
    headerNumber("supp_num");
}
void FormT11341Section::fa_name_cal() { resultText(supplementText("fa_name")); }
void FormT11341Section::fa_from_year_cal() { headerNumber("fa_from_year"); }
void FormT11341Section::fa_from_month_cal() { headerNumber("fa_from_month"); }
void FormT11341Section::fa_from_day_cal() { headerNumber("fa_from_day"); }
void FormT11341Section::fa_to_year_cal() { headerNumber("fa_to_year"); }
void FormT11341Section::fa_to_month_cal() { headerNumber("fa_to_month"); }
void FormT11341Section::fa_to_day_cal() { headerNumber("fa_to_day"); }

std::string FormT11341Section::rowText(const char* column, int r) const {
    const FieldData* f = field(rowName(column, r));
    return f ? f->value : std::string();
}
std::string FormT11341Section::account(const char* column, int r) const {
    return t1134::withoutHyphens(rowText(column, r));
}
double FormT11341Section::seqNum(const char* column, int r) const {
    return t1134::referredSeqNum(*this, rowName(column, r), "re_seqNum");
}
std::string FormT11341Section::answer(const char* column, int r) const { return t1134::ynCode(rowText(column, r)); }
std::string FormT11341Section::percent(const char* column, int r) const {
    const FieldData* f = field(rowName(column, r));
    return t1134::percentText(f ? f->numValue : 0);
}
// Both bounds are included. A missing field counts as 0, which lies outside every range starting
// at 1 or above, so a row with no reference matches nothing.
bool FormT11341Section::keyRowIn(const char* pairBase, int r, int lo, int hi) const {
    const FieldData* f = field(rowName(pairBase, r) + "_seq");
    const long long seq = f ? std::llround(f->numValue) : 0;
    return seq >= lo && seq <= hi;
}

// Writes an empty text when the key row is out of range, which also clears a value left by an
// earlier reference. With _seq 14, a call for rows 11 to 20 shows the key field and a call for
// rows 1 to 10 shows nothing.
void FormT11341Section::lookUp(const char* column, int r, const char* keyColumn, int lo, int hi) {
    if (!keyRowIn(column, r, lo, hi)) return resultText("");
    resultText(t1134::referred(*this, rowName(column, r), keyColumn));
}

// Stops at the first refusal, so the uniqueness groups are tried only for a copy number that has
// passed.
bool FormT11341Section::referencesAccepted(FieldData& f, const std::string& typedText,
                                           std::span<const t1134::UniqueGroup> groups) {
    if (!t1134::keyCopyNumberAccepted(f, typedText)) return false;
    for (const t1134::UniqueGroup& g : groups)
        if (!t1134::uniqueInGroup(*this, f, typedText, g)) return false;
    return true;
}

} // namespace t1
