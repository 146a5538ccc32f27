// The provincial tax and credits forms 428: one frame that every province
// fills with its table of the year's figures (forms/figures/Table428.h) and
// its own lines where it departs.
//
// A province's lines are rows of an .inc file beside its formulas, in the
// kinds of rows of forms/Rows.h. The frame's rows (Form428Lines.inc) are
// shared: a province row of the same name replaces the frame's, and the frame rows a
// province leaves out are listed in its layout. In sources, "$P" stands for
// the province code, "$S2" and "$S11" for the total lines of its schedules 2
// and 11 (from the table): "$P428WS:line58080_line7", "$P(S2):$S2".
//
// Besides LINE and the kinds every form has (SUM, LESS, FLOOR, TIMES, ...),
// a row may be one of the frame's own kinds:
//   MINTAX(name, sources)   the source times the province's minimum tax share
//   FOREIGN(name, sources)  the largest amount of each source over the
//                           copies of its form, added up (the foreign tax
//                           credit from the T2036 countries)
//   GUARD(name, sources)    the second source while the first is not 0, else 0
//   SHARE(name, sources)    a percent field given the fraction its source holds
//   MJLINE(name, sources)   a formula of its own written once for every 428MJ
//                           form that has the row, the member name_cal() of
//                           Form428MJ
//
// A form whose name ends in "MJ" (the tax of a province on its share of a
// return whose income is allocated over several jurisdictions, T2203) has
// the multiple-jurisdiction frame (forms/mj/Form428MJLines.inc) instead of
// the 428 credit lines; there "$A" stands for the province's allocation
// line on T2203 and "$C" for its credit block's total there.
//
// The bracket chart (colK_line1 to colK_line7, a column per bracket) is
// declared and worked by the frame from the table.
#pragma once

#include "forms/figures/Table428.h"
#include "forms/Lines.h"
#include "forms/Rows.h"
#include "model/FormBase.h"
#include "model/FormData.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace t1 {

// What a province gives the frame: its form's name, its figures, its rows
// and the frame rows its form does not have.
struct Layout428 {
    const char* form;                         // "NB428"
    const Table428& figures;
    std::span<const rows::Row> rows;
    std::span<const char* const> omitted;
};

class Form428 : public FormData {
public:
    using Self = Form428;

    // The province's layout (its figures, rows and omissions).
    virtual const Layout428& layout() const = 0;
    const Table428& figures() const { return layout().figures; }

    int printNum() override { return 0; }

#define T1_ROWS_MEMBERS "forms/provincial/Form428Lines.inc"
#include "forms/Rows.inc"

    // The frame's own formulas by name, for a province's table.
    static std::span<const CalcEntry> frameCalcs();
    // The lines of a province: the frame's rows it keeps, its bracket chart
    // and its own rows, with the place-holders filled in. Built once.
    static std::span<const LineDecl> linesOf(const Layout428& layout);
    // The calculation table of a province: a formula for every line.
    static CalcTable tableOf(const Layout428& layout, std::span<const CalcEntry> own);

protected:
    // Declares line1 and the bracket chart on the page in progress: a
    // column per bracket, its threshold, rate and base tax preset from the
    // table.
    void declareChart();
    // Declares money fields in order on the page in progress; "rate" is the
    // credit rate, preset to the province's lowest rate. A credit amount (a
    // line 5xxxx, the CPP and EI contributions aside) shows whole dollars.
    void declareAmounts(std::initializer_list<std::string_view> names);

    // The stored amount of a field of this copy, outside a calculation.
    double stored(std::string_view name) const;
    // The low-income tax reduction is claimed once per couple: an entry of
    // `line` that is not 0, while the spouse's return claims it, is told
    // and set back to 0.
    void oneClaimPerCouple(FieldData& f, std::string_view line);

    // Reading helpers; all of them read in the return that owns the field
    // being calculated, and only declared sources.
    static bool filled(std::string_view name, std::string_view form = {});   // a text source is not empty
    static bool partnered();                                                   // ID married or common-law
    bool resident() const;                                                     // this province is the residence
    static double partYear();                                                  // ID rate
    static double bankrupt();                                                  // APPENDIX bankruptRate
    // The spouse's net income was entered on the identification form (an
    // entered 0 counts).
    static bool spouseIncomeShown();
    // The spouse's column of the family income: the UCCB less what the
    // spouse repaid, limited to the spouse's income, with the RDSP income.
    static double spouseUccbAndRdsp();
    // Married or common-law on 31 December, or widowed after marrying (or
    // starting to live common-law) in the year.
    static bool hadSpouse();
    // The spouse amount is claimed on either return.
    static bool spouseAmountClaimed();
    // The spouse's income joins the family income: not a non-resident, and
    // married or common-law on 31 December, or widowed after marrying (or
    // starting to live common-law) in the year with a spouse amount claimed.
    static bool spouseInFamily();
};

// A province's copy class: its rows in Lines.inc, its layout.
template <class Copy>
class Form428Def : public FormDef<Copy> {
public:
    void init() override {
        FormBase::init();
        this->formName = Copy::kLayout.form;
        this->formNumber = Copy::kFormNumber;
        this->add_formData();
    }
    void add_formData() override {
        FormBase::add_formData();
        this->calculationInited = true;
    }
    void add_cal_srcs() override { declareLines(*this, Form428::linesOf(Copy::kLayout)); }
};

} // namespace t1
