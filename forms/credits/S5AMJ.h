// "S5AMJ" (5000-S5), the dependant form of a return of several
// jurisdictions: one copy per dependant and province or territory. The copy
// takes the dependant's details and federal amounts from the S5A copy of
// its own return with the same names, works the provincial charts with the
// figures of its province (part3_province) and places each result in the
// field named after that province, which T2203's credit blocks add up.
#pragma once

#include "forms/credits/Credits.h"

#include <span>

// The eligible-dependant amount (line 58160) of the copy's province, which
// reduces its caregiver and infirm-dependant amounts (every 428 form is
// named, in the order of the provinces).
#define T1_S5AMJ_DEPENDANT_SOURCES                                                                           \
    "chart2_claim30400 part3_province AB428:line58160 ~BC428:line58160 MB428:line58160 NB428:line58160"   \
    " NL428:line58160 NS428:line58160 NT428:line58160 NU428:line58160 ON428:line58160 PE428:line58160" \
    " SK428:line58160 YT428:line58160"

// The fields copied from the matching S5A copy: X(name).
#define T1_S5AMJ_COPIED_TEXT(X)                                                                                   \
    X(chart2_address1) X(chart2_address2) X(chart2_relationship) X(chart2_infirmity_yes) X(chart2_infirmity_no) \
    X(chart2_claim30400) X(chart2_claim30450) X(chart2_claim58400) X(chart2_claim31800) X(chart2_claim33199)    \
    X(chart2_claim32400) X(chart2_claim58600) X(chart2_claim31300) X(chart2_claim58330) X(chart2_claim63800)    \
    X(chart2_claim30500)
#define T1_S5AMJ_COPIED_NUMBER(X)                                                                                  \
    X(chart2_year) X(chart2_month) X(chart2_day) X(chart2_net_income_1) X(chart2_amount30400) X(chart2_amount30450) \
    X(chart2_amount31800) X(chart2_amount33199) X(chart2_amount32400) X(chart2_amount58600) X(chart2_amount31300)   \
    X(chart2_amount58330) X(chart2_amount63800) X(chart2_amount30500) X(line31600_line2) X(line31800_line3)         \
    X(line31800_line5) X(line31800_line6) X(line33199_line1) X(line33199_cost1) X(line33199_van1) X(line33199_moving1)

// The per-province fields `trigger` writes, X(province, field): the copy's
// `field` in its own province's, 0 in the others'. In the order they are
// written (and declared).
#define T1_S5AMJ_PROVINCE_CHARTS(X, P) \
    X(P, chart58200_line5) X(P, chart58400_line5) X(P, chart58480_line7_2)
#define T1_S5AMJ_DISTRIBUTED(X)                                                                                     \
    X(BC, chart2_amount58175) X(PE, chart2_amount58365)                                                          \
    T1_S5AMJ_PROVINCE_CHARTS(X, AB) T1_S5AMJ_PROVINCE_CHARTS(X, BC) T1_S5AMJ_PROVINCE_CHARTS(X, MB)                \
    T1_S5AMJ_PROVINCE_CHARTS(X, NB) T1_S5AMJ_PROVINCE_CHARTS(X, NL) T1_S5AMJ_PROVINCE_CHARTS(X, NS)                \
    T1_S5AMJ_PROVINCE_CHARTS(X, NT) T1_S5AMJ_PROVINCE_CHARTS(X, NU) T1_S5AMJ_PROVINCE_CHARTS(X, ON)                \
    T1_S5AMJ_PROVINCE_CHARTS(X, PE) T1_S5AMJ_PROVINCE_CHARTS(X, SK) X(YT, chart58480_line7_2)                      \
    X(AB, chart2_amount58600) X(BC, chart2_amount58600) X(MB, chart2_amount58600) X(NB, chart2_amount58600)       \
    X(NL, chart2_amount58600) X(NS, chart2_amount58600) X(NT, chart2_amount58600) X(NU, chart2_amount58600)       \
    X(ON, chart2_amount58600) X(PE, chart2_amount58600) X(SK, chart2_amount58600) X(YT, chart2_amount58600)       \
    X(AB, chart58729_line3) X(BC, chart58729_line3) X(MB, chart58729_line3) X(NB, chart58729_line3)               \
    X(NL, chart58729_line3) X(NS, chart58729_line3) X(NT, chart58729_line3) X(ON, chart58729_line3)               \
    X(PE, chart58729_line3)                                                                                       \
    X(AB, chart2_amount58330) X(AB, chart2_amount58330_1) X(MB, chart2_amount58330) X(MB, chart2_amount58330_1)   \
    X(NL, chart2_amount58330) X(NL, chart2_amount58330_1) X(ON, chart2_amount58330) X(ON, chart2_amount58330_1)   \
    X(BC, chart2_amount58326) X(MB, chart2_amount58326) X(YT, chart2_amount58326)

namespace t1 {

class FormS5AMJ : public FormData {
public:
    using Self = FormS5AMJ;
    static std::span<const LineDecl> lines();
    void add_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;
#define T1_ROWS_MEMBERS "forms/credits/S5AMJLines.inc"
#include "forms/Rows.inc"

    // The S5A copy this copy was last matched to (nullptr: none).
    const FormData* matchedCopy() const { return match_; }

private:
    void copyText(const char* name);
    void copyNumber(const char* name);
    const FormData* match_ = nullptr;
};

class FormS5AMJs final : public credits::SingleDef<FormS5AMJ> {
public:
    FormS5AMJs() : SingleDef("S5AMJ", "5000-S5") {}
    void init() override {
        SingleDef::init();
        formAlias = "Dependant/Child's Amounts";
    }
};

} // namespace t1
