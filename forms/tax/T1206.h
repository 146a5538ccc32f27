// "T1206", tax on split income of one return (one copy, built with the
// return). Page 1 is the worksheet of the gains added to split income;
// page 2 the split income itself (line 68360, which the T1 deducts on line
// 23200); page 3 the federal tax on it at the top federal rate, net of the
// disability, dividend and foreign tax credits that apply to it, and the
// greater of that and the regular net federal tax (line 30); page 4 the
// provincial tax on it for a return of one province (line 52); page 5 the
// tax of the province of residence on a return of several jurisdictions
// (line 77, which T2203 part 5 takes); pages 6 to 12 one row for each
// other province whose 428MJ form takes its split income from here (BC,
// MB, NL, PE, SK, YT, NT): the tax on split income on the province's share
// (line 80_prov, line 82_prov) and the greater of it and the province's
// tax on its share (line 92_prov).
//
// Rates are read from the year's tables: the top federal rate from the
// federal brackets, each province's top and lowest rates from its 428
// brackets and its dividend credit rates from its 428 worksheet. Ontario's
// top rate is the top bracket's 13.16%: ON428 applies its surtax after
// this form's tax, so the surtax counts once.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormT1206 : public FormData {
public:
    static constexpr const char* kName = "T1206";
    // The provinces that have a row on pages 6 to 12, in page order.
    static constexpr const char* kRowProvinces[] = {"BC", "MB", "NL", "PE", "SK", "YT", "NT"};
    static std::span<const LineDecl> lines();
    using Self = FormT1206;

    void add_fields() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/tax/T1206Lines.inc"
#include "forms/Rows.inc"
    // The chart of pages 6 to 12, worked by row (the province's position in
    // the provinces' table plus one).
#define T1206_COLUMN(c) void c##_cal(int row);
#include "forms/tax/T1206Columns.inc"
#undef T1206_COLUMN
};

class FormT1206s final : public InfoDef<FormT1206> {};

} // namespace t1
