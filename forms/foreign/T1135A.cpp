#include "forms/foreign/T1135A.h"

#include "forms/foreign/T1135Chart.h"
#include "model/Accessors.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"

#include <string>

namespace t1 {

using foreign::kPropertyCategories;

std::span<const LineDecl> FormT1135A::lines() {
    static constexpr LineDecl kLines[] = {
#define COUNT(k, sources) LineDecl{"chart" #k, sources},
#define MIRROR(k, column, sources) LineDecl{#column "0", sources},
#include "forms/foreign/T1135ALines.inc"
#undef MIRROR
#undef COUNT
    };
    return kLines;
}

const CalcTable& FormT1135A::calcTable() const {
    static const CalcTable t{{
#define COUNT(k, sources) CalcEntry{"chart" #k, [](FormData& f) { static_cast<Self&>(f).count(k); }},
#define MIRROR(k, column, sources) \
    CalcEntry{#column "0", [](FormData& f) { static_cast<Self&>(f).mirror(k, #column); }},
#include "forms/foreign/T1135ALines.inc"
#undef MIRROR
#undef COUNT
    }};
    return t;
}

namespace {
std::string cell(const char* column, int row) { return std::string(column) + std::to_string(row); }
}

// The counts, the amounts and the ticks are made with the copy (the
// statement reads them); the names and country codes once it is used.
void FormT1135A::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    for (int k = 1; k <= foreign::kCategories; ++k) new_field("chart" + std::to_string(k), kNumber, 0, 0);
    for (int k = 1; k <= foreign::kCategories; ++k) new_field("trigger" + std::to_string(k), kNumber, 0, 0);
    for (int r = 0; r <= foreign::kWorksheetRows; ++r)
        for (const auto& c : kPropertyCategories) {
            for (const char* a : c.amounts)
                if (a) new_field(cell(a, r), kMoney, foreign::gainColumn(a) ? 11 : 10, 0);
            new_field(cell(c.more, r), kText);
        }
    if (parent && parent->internalField) return;
    currInitForm = this;
    add_internal_fields();
}

void FormT1135A::add_internal_fields() {
    pageNum = 1;
    for (int r = 0; r <= foreign::kWorksheetRows; ++r)
        for (const auto& c : kPropertyCategories) {
            new_field(cell(c.nameColumn, r), kText);
            new_field(cell(c.country, r), kText);
        }
}

// Rows 1 to 5 keep a typed zero apart from an amount never typed.
void FormT1135A::init_value() {
    for (int r = 1; r <= foreign::kWorksheetRows; ++r)
        for (const auto& c : kPropertyCategories)
            for (const char* a : c.amounts)
                if (FieldData* f = a ? field(cell(a, r)) : nullptr) f->noAutoClear = true;
}

// Printed for an individual when a row 1 to 5 holds a year-end, income or
// gain amount (the maximum alone does not print it).
int FormT1135A::printNum() {
    for (int r = 1; r <= foreign::kWorksheetRows; ++r)
        for (const auto& c : kPropertyCategories)
            for (int i = 1; i < 5 && c.amounts[i]; ++i)
                if (const FieldData* f = field(cell(c.amounts[i], r)); f && f->numValue != 0) {
                    Taxpayer* tp = owner();
                    FormBase* statement = tp ? tp->form("T1135") : nullptr;
                    const FieldData* individual =
                        statement && statement->copy(0) ? statement->copy(0)->field("individual") : nullptr;
                    return individual && !individual->value.empty() ? 0 : -1;
                }
    return -1;
}

void FormT1135A::count(int k) {
    int rows = 0;
    for (int r = 1; r <= foreign::kWorksheetRows; ++r)
        if (!text(cell(kPropertyCategories[k - 1].country, r)).empty()) ++rows;
    result(rows);
}

// Row 0 is the statement's entry row while any copy has a row of the
// category with a country code (an empty amount shown as 0), else empty.
void FormT1135A::mirror(int k, const char* column) {
    FieldData* self = currCalculationField;
    const bool inUse = num("trigger" + std::to_string(k), "T1135") != 0;
    if (self && self->fieldType == kText) return resultText(inUse ? text(column, "T1135") : "");
    if (self) self->noAutoClear = inUse;
    if (!inUse) return resultText("");
    result(num(column, "T1135"));
}

} // namespace t1
