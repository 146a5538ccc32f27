#include "forms/mj/BC428MJ.h"

#include "forms/figures/Provinces.h"
#include "forms/provincial/West428.h"
#include "model/Accessors.h"
#include "model/Context.h"

#include <algorithm>

namespace t1 {

namespace {

constexpr rows::Row kRows[] = {
#define T1_ROWS_TABLE "forms/mj/BC428MJLines.inc"
#include "forms/Rows.inc"
};

} // namespace

const Layout428 FormBC428MJ::kLayout{"BC428MJ", bc::k428, kRows, {}};

const CalcTable& FormBC428MJ::calcTable() const {
    static const CalcEntry own[] = {
#define T1_ROWS_CALCS "forms/mj/BC428MJLines.inc"
#include "forms/Rows.inc"
    };
    static const CalcTable t = tableOf(kLayout, own);
    return t;
}

void FormBC428MJ::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    declareChart();
    declareAmounts({"line16", "line17", "line18", "lineD_1", "line20", "line21", "line21_1", "line22", "line22_1",
                    "line23", "line24", "line24_1", "line25"});
    new_field("line26", kPercent, 0, 4);
    declareAmounts({"line27"});
    pageNum = 2;
    declareAmounts({"line28", "line29_1", "line29", "line30", "line31"});
    new_field("line32", kPercent, 0, 0, "100");
    for (const char* n : {"line33", "line34_1", "line34"}) new_field(n, kPercent, 0, 4);
    declareAmounts({"line35_1", "line35", "line36", "line37", "line38", "line39", "line40"});
    new_field("line41", kMoney, 0, -1, bc::kReductionThreshold.text);
    declareAmounts({"line42"});
    new_field("line43", kPercent, 0, 2, bc::kReductionRatePercent.text);
    declareAmounts({"line44_1", "line44", "line45"});
    new_field("line46", kPercent, 0, 4);
    declareAmounts({"line47", "line47_1", "line48", "line49", "line50", "line60400", "line52", "line53"});
    new_field("ESOP20_cert", kText);
    declareAmounts({"line60450"});
    new_field("EVCC30_cert", kText);
    declareAmounts({"line60470", "line56", "line56_1", "line57", "line68810", "line59", "line60", "line61"});
}

void FormBC428MJ::line17_cal() {
    // A non-resident's tax on split income is the province's row of T1206.
    result(resident() ? num("line55", "T1206") : num("line80_prov2", "T1206"));
}

void FormBC428MJ::line20_cal() {
    if (!resident()) return resultWhole(0);
    result(num(num("line12010", "T1WS") != 0 ? "line20_line6" : "line20_line0", "BC(WS)MJ"));
}

void FormBC428MJ::line29_1_cal() {
    // The block's lines are 0 outside British Columbia.
    if (!resident()) return resultWhole(0);
    result(num("BC_line58315", "T2203") + num("BC_line58316", "T2203") + num("BC_line58330", "T2203") +
           num("BC_line58360", "T2203"));
}

void FormBC428MJ::line33_cal() {
    residentOnly(num("line26") * 100);
}
void FormBC428MJ::line34_1_cal() {
    residentOnly((num("line32") - num("line33")) * 100);
}
void FormBC428MJ::line35_1_cal() {
    residentOnly(num("line31") * num("line34"));
}

void FormBC428MJ::line37_cal() {
    residentOnly(foreignTaxCredit());
}

void FormBC428MJ::line39_cal() {
    if (num("line23600_TOSI_negative", "T1") < bc::kReductionCutOff) result(bc::kReductionBase);
    else resultWhole(0);
}

void FormBC428MJ::line40_cal() {
    const double net = num("line23600_TOSI_negative", "T1");
    if (net < bc::kReductionCutOff) result(net);
    else resultWhole(0);
}

void FormBC428MJ::line49_cal() {
    result(std::min(num("BCLoggingTax", "APPENDIX") * bc::kLoggingTaxShare,
                    num("federal_logging_tax_credit", "T1") * bc::kFederalLoggingShare));
}

void FormBC428MJ::line52_cal() {
    result(west428::politicalCredit(num("line60400"), bc::kPoliticalFlatAbove, bc::kPoliticalMax, "BC(WS)MJ",
                                    "line52_"));
}

void FormBC428MJ::line56_1_cal() {
    result(std::min<double>(num("line60450") + num("line60470"), bc::kEmployeeInvestmentMax));
}

} // namespace t1
