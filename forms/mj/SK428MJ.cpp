/*
 * Calculates Saskatchewan's tax for several jurisdictions, then the credits the province grants.
 * Before the share is applied, amounts are taken from T1237, T1206 and the worksheet SK(WS)MJ;
 * afterwards a resident recovers the part of the credits that the share removed. Later lines bring
 * in T1279 and RC360. The labour-sponsored limit is applied both when an entry is typed and when
 * the credit is calculated.
 */
#include "forms/mj/SK428MJ.h"

#include "forms/Dollars.h"
#include "forms/figures/Provinces.h"
#include "forms/provincial/SK428.h"
#include "forms/provincial/West428.h"
#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FieldData.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>

namespace t1 {

namespace {

constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/mj/SK428MJLines.inc"
#include "forms/Rows.inc"
};

} // namespace

const Layout428 FormSK428MJ::kLayout{"SK428MJ", sk::k428, kRows, {}};

const CalcTable& FormSK428MJ::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/mj/SK428MJLines.inc"
#include "forms/Rows.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormSK428MJ::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    declareChart();
    declareAmounts({"line9", "line61499", "line11", "line12", "line13", "lineD_1", "line15", "line16", "line16_1",
                    "line17", "line17_1", "line18", "line19", "line19_1", "line20"});
    new_field("line21", kPercent, 0, 4);
    declareAmounts({"line22", "line23_1", "line23", "line24", "line25"});
    new_field("line26", kPercent, 0, 0, "100");
    for (const char* n : {"line27", "line28_1", "line28"}) new_field(n, kPercent, 0, 4);
    declareAmounts({"line29_1", "line29", "line30", "line31", "line32"});
    pageNum = 2;
    declareAmounts({"line33"});
    new_field("line63554", kMoney, 0, 0);
    declareAmounts({"line35", "line36", "line37", "line38", "line63557", "line63557_1", "line40", "line41", "line42",
                    "line63640", "line44", "line45", "line46"});
    FormSK428::declareChildren(*this);
}

// ---------------------------------------------------------------- before the allocation

void FormSK428MJ::line61499_cal() { residentOnly(num("line28", "T1237")); }

void FormSK428MJ::line12_cal() {
    result(resident() ? num("line55", "T1206") : num("line80_prov11", "T1206"));
}

void FormSK428MJ::line15_cal() {
    if (!resident()) return resultWhole(0);
    result(num(num("line12010", "T1WS") != 0 ? "line15_line6" : "line15_line0", "SK(WS)MJ"));
}

// ---------------------------------------------------------------- what a resident gets back

void FormSK428MJ::line23_1_cal() { residentOnly(num("SK_line58360", "T2203")); }

void FormSK428MJ::line27_cal() { residentOnly(num("line21") * 100); }

void FormSK428MJ::line28_1_cal() { residentOnly((num("line26") - num("line27")) * 100); }

void FormSK428MJ::line29_1_cal() { residentOnly(num("line25") * num("line28")); }

void FormSK428MJ::line31_cal() { residentOnly(foreignTaxCredit()); }

// ---------------------------------------------------------------- Saskatchewan credits

void FormSK428MJ::line35_cal() {
    result(west428::politicalCredit(num("line63554"), sk::kPoliticalFlatAbove, sk::kPoliticalMax, "SK(WS)MJ",
                                    "line35_"));
}

void FormSK428MJ::line63557_cal() {
    // The two entries share one limit. form_validate tests them one at a time, so both may be
    // accepted at the full limit, and only this minimum holds their sum to it. The explicit double
    // lets std::min compare the sum with a limit of another numeric type.
    residentOnly(std::min<double>(num("line37") + num("line38"), sk::kLabourSponsoredMax));
}

void FormSK428MJ::line41_cal() { residentOnly(num("line7", "T1279")); }

void FormSK428MJ::line63640_cal() { residentOnly(num("line10", "RC360")); }

// ---------------------------------------------------------------- entries

bool FormSK428MJ::form_validate(FieldData& f, const std::string& typedText) {
    const std::string& n = f.fieldName;
    // The typed text is tested because it is the new entry under judgement. An amount equal to the
    // limit is accepted; one above it sets the message and returns false. Other fields pass
    // without a test.
    if ((n == "line37" || n == "line38") && numberOf(typedText) > sk::kLabourSponsoredMax) {
        setMsgBox(std::string(n == "line37" ? "Line 35" : "Line 36") + " can't be greater than " +
                  dollars(sk::kLabourSponsoredMax) + ".");
        return false;
    }
    return true;
}

} // namespace t1
