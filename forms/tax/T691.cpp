#include "forms/tax/T691.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"

#include "model/Accessors.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <initializer_list>

namespace t1 {

using formula::excess;
using formula::floorZero;
namespace f691 = fed::t691;

const CalcTable& FormT691::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/tax/T691Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormT691::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/tax/T691Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

namespace {
constexpr FieldDecl kPage1[] = {
    {"part1_line1", kMoney}, {"part1_line2", kMoney}, {"part1_line3", kMoney}, {"line67820", kMoney, 0, 0},
    {"line67820_1", kMoney}, {"part1_line5", kMoney}, {"part1_line6", kMoney}, {"line67830_1", kMoney},
    {"line67830", kMoney, 0, 0}, {"part1_line8", kMoney}, {"part1_line9", kMoney}, {"part1_line10", kMoney},
    {"line67840", kMoney, 0, 0}, {"line67840_1", kMoney}, {"part1_line12", kMoney}};
constexpr FieldDecl kPage2[] = {
    {"part1_line13", kMoney}, {"part1_line14", kMoney}, {"part1_line15", kMoney}, {"part1_line16", kMoney},
    {"line67880", kMoney, 0, 0}, {"line67870", kMoney, 0, 0}, {"part1_line19_1", kMoney}, {"part1_line19", kMoney},
    {"part1_line20", kMoney}, {"part1_line21", kMoney}, {"part1_line22", kMoney}, {"part1_line23", kMoney},
    {"part1_line24_1", kMoney}, {"part1_line24", kMoney}, {"part1_line25", kMoney}, {"part1_line26", kMoney},
    {"part1_line27", kMoney}, {"line67910", kMoney}, {"line67911", kMoney}, {"line67911_1", kMoney},
    {"part1_line30", kMoney}, {"line67914", kMoney}, {"line67914_1", kMoney}, {"part1_line32", kMoney},
    {"part1_line32_1", kMoney}, {"part1_line33", kMoney}};
constexpr FieldDecl kPage3[] = {
    {"part1_line34", kMoney}, {"part1_line35", kMoney}, {"part1_line36", kMoney}, {"part1_line37", kMoney},
    {"line67918", kMoney}, {"part1_line39", kMoney}, {"part1_line40_1", kMoney}, {"part1_line40", kMoney},
    {"part1_line41", kMoney}, {"line67920", kMoney}, {"part1_line43", kMoney}, {"line67922", kMoney},
    {"part1_line45_1", kMoney}, {"part1_line45", kMoney}, {"part1_line46", kMoney}, {"part1_line47", kMoney},
    {"part1_line48", kMoney}, {"part1_line49_1", kMoney}, {"part1_line49", kMoney}, {"part1_line50", kMoney},
    {"part1_line51", kMoney}, {"part1_line52_1", kMoney}, {"part1_line52", kMoney}, {"part1_line53", kMoney},
    {"part1_line54", kMoney}, {"part1_line55", kMoney}};
constexpr FieldDecl kPage4[] = {
    {"part1_line56", kMoney}, {"part1_line57", kMoney}, {"part1_line58", kMoney}, {"part1_line59", kMoney},
    {"part1_line60", kMoney}, {"part1_line61", kMoney}, {"part1_line62", kMoney}, {"part1_line63", kMoney},
    {"part1_line64", kMoney}, {"part1_line65_1", kMoney}, {"part1_line65", kMoney}, {"part1_line66", kMoney},
    {"part1_line67", kMoney}, {"part1_line68", kMoney}, {"line67924", kMoney}, {"line67924_1", kMoney},
    {"part1_line70", kMoney}, {"part1_line71", kMoney}, {"part1_line72", kMoney}, {"part1_line73", kMoney},
    {"part1_line74", kMoney}, {"part1_line75", kMoney}, {"part1_line76", kMoney}, {"line67926", kMoney},
    {"line67926_1", kMoney}, {"part1_line78_1", kMoney}, {"part1_line78", kMoney}, {"part1_line79", kMoney},
    {"part1_line80", kPercent, 0, 0, f691::kAddedBackPercent.text}, {"part1_line81", kMoney},
    {"part1_line82", kMoney}, {"part1_line83", kMoney}};
constexpr FieldDecl kPage5[] = {
    {"part1_line84", kMoney}, {"part1_line85_1", kMoney}, {"part1_line85_2", kMoney}, {"part1_line85", kMoney},
    {"part1_line86_1", kMoney}, {"part1_line86", kMoney}, {"part1_line87_1", kMoney}, {"part1_line87", kMoney},
    {"part1_line88_1", kMoney}, {"part1_line88", kMoney}, {"part1_line89", kMoney}, {"part1_line90_1", kMoney},
    {"part1_line90", kMoney}, {"part1_line91", kMoney}, {"part1_line92_1", kMoney}, {"part1_line92", kMoney},
    {"part1_line93_1", kMoney}, {"part1_line93", kMoney}, {"part1_line94", kMoney},
    {"part1_line95", kMoney, 0, -1, f691::kBasicExemption.text}, {"part1_line96", kMoney},
    {"part1_line97", kPercent, 0, 1, f691::kRatePercent.text}, {"part1_line99", kMoney}, {"part1_line100", kMoney},
    {"part1_line101", kMoney}, {"part1_line102", kMoney}, {"part1_line103_1", kMoney}, {"part1_line103", kMoney},
    {"part1_line104_1", kMoney}, {"part1_line104", kMoney}, {"part1_line105", kMoney}, {"part1_line106", kMoney},
    {"part1_line107_1", kMoney}, {"part1_line107", kMoney}, {"part1_line108", kMoney}, {"part2_line1", kMoney},
    {"part2_line2", kMoney}, {"part2_line3", kMoney}, {"part2_line4", kMoney}, {"part2_line4_1", kMoney},
    {"part2_line5", kMoney}, {"part2_line6", kMoney}, {"part2_line7", kMoney}};
constexpr FieldDecl kPage6[] = {
    {"part3_line1", kMoney}, {"part3_line2", kMoney}, {"part3_line3", kMoney}, {"part3_line4", kMoney},
    {"part3_line5", kMoney}, {"part3_line6", kMoney}, {"part3_line7", kMoney}, {"part3_line8", kMoney},
    {"part3_line9_1", kMoney}, {"part3_line9", kMoney}, {"part3_line10", kMoney}, {"part3_line11", kMoney},
    {"part3_line12", kMoney}, {"part3_line13", kMoney}, {"part3_line14_1", kMoney}, {"part3_line14", kMoney},
    {"part3_line15", kMoney}, {"part4_line1", kMoney}, {"part4_line2", kMoney}, {"line67940", kMoney},
    {"part4_line4", kMoney}, {"part4_line5", kPercent, 0, 1, f691::kRatePercent.text}, {"part4_line6", kMoney},
    {"part4_line7_1", kMoney}, {"part4_line7", kMoney}, {"part4_line8", kMoney}, {"part4_line9", kMoney},
    {"part4_line10", kMoney}, {"part4_line11", kMoney}};
constexpr FieldDecl kPage7[] = {
    {"part5_line1", kMoney}, {"part5_line2", kMoney}, {"part5_line3", kMoney}, {"part5_line4", kMoney},
    {"part5_line5", kMoney}, {"part5_line6_1", kMoney}, {"part5_line6", kMoney}, {"part5_line7", kMoney},
    {"part5_line8", kMoney}, {"part5_line9", kMoney}, {"part5_line10_1", kMoney}, {"part5_line10", kMoney},
    {"part5_line11", kMoney}, {"part6_line1", kMoney}, {"part6_line2", kMoney}, {"part6_line3", kMoney},
    {"part6_line4", kMoney}, {"part6_line5", kMoney}, {"part6_line6", kMoney}, {"part6_line7", kMoney},
    {"part6_line8", kMoney}, {"part6_line9", kMoney}, {"part6_line10", kMoney}, {"part6_line11", kMoney},
    {"part6_line12", kMoney}, {"part6_line13", kMoney}, {"line67930", kMoney, 0, 0}};
constexpr FieldDecl kPage8[] = {
    {"part7_line1", kMoney}, {"part7_line2", kMoney}, {"part7_line3", kMoney}, {"part7_line4", kMoney},
    {"part7_line5", kMoney}, {"part7_line6", kMoney}, {"part7_line7_1", kMoney}, {"part7_line7", kMoney},
    {"part7_line8", kMoney}, {"part7_line9", kMoney}, {"part7_line10", kMoney}, {"part7_line11", kMoney},
    {"part7_line12_1", kMoney}, {"part7_line12_2", kMoney}, {"part7_line12", kMoney}, {"part7_line13_1", kMoney},
    {"part7_line13", kMoney}, {"part7_line14", kMoney}, {"part8_line1", kMoney}, {"part8_line2", kMoney},
    {"part8_line3", kMoney}, {"part8_line4", kMoney}, {"part8_line5", kMoney}, {"part8_line6", kMoney},
    {"part8_line7", kMoney}, {"part8_line8_1", kMoney}, {"part8_line8", kMoney}, {"part8_line9", kMoney},
    {"part8_line10", kMoney}, {"part8_line11", kMoney}, {"part8_line12_1", kMoney}, {"part8_line12", kMoney},
    {"part8_line13", kMoney}, {"part8_line14", kMoney}, {"part8_line15", kMoney}, {"part8_line16", kMoney},
    {"part8_line17", kMoney}};
constexpr FieldDecl kPage9[] = {{"part9_line1", kMoney},   {"part9_line2", kMoney}, {"part9_line3", kMoney},
                                {"part9_line4", kMoney},   {"part9_line5_1", kMoney}, {"part9_line5", kMoney},
                                {"line67860", kMoney}};

// The entries the review asks to be shown, 0 included, when T1 line 25200
// is claimed.
constexpr const char* kShownZero[] = {"part1_line3", "part1_line5", "part1_line6", "part1_line8", "part1_line9",
                                      "part1_line10", "part9_line2", "part9_line3", "part9_line4"};

// Income is foreign business income on some T2209 copy.
bool foreignBusiness() { return fieldSumValue("line43900", "T2209") != 0; }
bool minimumTaxPayable() { return FormData::num("part5_line11") != 0; }
} // namespace

void FormT691::add_fields() {
    FormData::add_fields();
    new_pages({kPage1, kPage2, kPage3, kPage4, kPage5, kPage6, kPage7, kPage8, kPage9}, 1);
}

void FormT691::init_value() {
    for (const char* n : kShownZero)
        if (FieldData* f = field(n)) f->noAutoClear = true;
}

// Line 2 (carrying charges) is at most what the T1 deducts on lines 22100
// and 23200.
bool FormT691::form_validate(FieldData& f, const std::string& typedText) {
    if (f.fieldName != "part1_line2") return true;
    const double cap = num("line22100", "T1") + num("line23200", "T1");
    if (numberOf(typedText) <= cap) return true;
    setMsgBox("Line 2 can't be greater than the sum of line 22100 and 23200 on form T1.");
    return false;
}

int FormT691::printNum() {
    return printWhenAny(*this, {"line67820", "line67830", "line67840", "line67880", "line67870", "line67910",
                                "line67914", "line67918", "part5_line11", "part8_line12", "part8_line17"});
}

// ---------------------------------------------------------------- part 1, page 1

void FormT691::line67820_cal() {
    if (num("line22100", "T1") == 0 && num("line23200", "T1") == 0) return resultWhole(0);
    result(excess("part1_line2", "part1_line3"));
}
void FormT691::line67830_cal() { result(excess("part1_line5", "part1_line6")); }
void FormT691::line67840_cal() { result(numSum({"part1_line8", "part1_line9", "part1_line10"})); }
void FormT691::part1_line12_cal() { result(numSum({"part1_line1", "line67820_1", "line67830_1", "line67840_1"})); }

// ---------------------------------------------------------------- page 2

void FormT691::part1_line19_1_cal() { result(numSum({"part1_line16", "line67880", "line67870"})); }
// The net capital gain of the year added to reach a full inclusion: none
// when the year's gains are a loss.
void FormT691::part1_line23_cal() {
    const double l15 = num("part1_line15"), l20 = num("part1_line20"), l21 = num("part1_line21"),
                 l22 = num("part1_line22");
    if (l15 < 0) return resultWhole(0);
    if (l20 >= 0) return result(l22);
    result(l21 > l22 ? l22 : -l21);
}
void FormT691::part1_line24_1_cal() {
    result(num("line68215", "T1170") + num("line68217", "T1170") + num("line68230", "T1170") +
           num("line68250", "T1170"));
}
void FormT691::part1_line24_cal() { result(f691::kGiftGainsShare * num("part1_line24_1")); }
void FormT691::part1_line25_cal() { result(numSum({"part1_line13", "part1_line14", "part1_line23", "part1_line24"})); }
void FormT691::part1_line26_cal() { result(fieldSumValue("box39", "T4") + fieldSumValue("box91", "T4")); }
void FormT691::part1_line27_cal() { result(0.5 * num("line65200", "T1212") + num("line65210", "T1212") / 3); }
void FormT691::line67910_cal() { result(numSum({"part1_line26", "part1_line27"})); }
void FormT691::line67911_1_cal() { result(f691::kDeferredOptionShare * num("line67911")); }
void FormT691::part1_line30_cal() { result(excess("line67910", "line67911_1")); }
void FormT691::line67914_1_cal() { result(f691::kCharityOptionShare * num("line67914")); }
void FormT691::part1_line32_1_cal() { result(excess("part1_line30", "line67914_1")); }
void FormT691::part1_line33_cal() { result(numSum({"part1_line25", "part1_line32"})); }

// ---------------------------------------------------------------- page 3

void FormT691::part1_line35_cal() { result(fieldSumValue("box41", "T4") + fieldSumValue("box92", "T4")); }
void FormT691::line67918_cal() { result(numSum({"part1_line35", "part1_line36", "part1_line37"})); }
void FormT691::part1_line40_1_cal() { result(numSum({"line67918", "part1_line39"})); }
void FormT691::part1_line45_1_cal() { result(numSum({"part1_line41", "line67920", "line67922", "part1_line43"})); }
void FormT691::part1_line46_cal() { result(numSum({"part1_line34", "part1_line40", "part1_line45"})); }
void FormT691::part1_line48_cal() { result(numSum({"part1_line41", "line67920"})); }
void FormT691::part1_line49_1_cal() { result(excess("part1_line47", "part1_line48")); }
void FormT691::part1_line52_1_cal() { result(excess("part1_line50", "part1_line51")); }
void FormT691::part1_line55_cal() { result(numSum({"part1_line49", "part1_line52", "part1_line53", "part1_line54"})); }

// ---------------------------------------------------------------- page 4

void FormT691::part1_line65_1_cal() {
    result(numSum({"part1_line56", "part1_line57", "part1_line58", "part1_line59", "part1_line60", "part1_line61",
                  "part1_line62", "part1_line63", "part1_line64"}));
}
void FormT691::line67924_1_cal() { result(numSum({"part1_line66", "part1_line67", "part1_line68"})); }
void FormT691::line67926_cal() {
    result(numSum({"part1_line71", "part1_line72", "part1_line73", "part1_line74", "part1_line75", "part1_line76"}));
}
void FormT691::part1_line78_1_cal() { result(excess("part1_line70", "line67926_1")); }
void FormT691::part1_line79_cal() { result(numSum({"part1_line65", "line67924_1", "part1_line78"})); }
void FormT691::part1_line83_cal() { result(numSum({"part1_line81", "part1_line82"})); }

// ---------------------------------------------------------------- page 5

// The gross-up of the dividends taken out again: 15/115 of the other than
// eligible dividends, 38/138 of the eligible ones.
void FormT691::part1_line85_cal() { result(f691::kOtherDividendFactor * num("part1_line85_2")); }
void FormT691::part1_line86_cal() { result(f691::kEligibleDividendFactor * num("part1_line86_1")); }
void FormT691::part1_line87_1_cal() { result(numSum({"part1_line85", "part1_line86"})); }
void FormT691::part1_line88_cal() { result(f691::kGainsDeductionShare * num("part1_line88_1")); }
void FormT691::part1_line89_cal() { result(numSum({"part1_line87", "part1_line88"})); }
void FormT691::part1_line90_cal() { result(2 * num("part1_line90_1")); }
void FormT691::part1_line92_1_cal() { result(excess("part1_line90", "part1_line91")); }
void FormT691::part1_line93_1_cal() { result(numSum({"part1_line89", "part1_line92"})); }
void FormT691::part1_line94_cal() { result(excess("part1_line84", "part1_line93")); }
void FormT691::part1_line96_cal() { result(excess("part1_line94", "part1_line95")); }
void FormT691::part1_line102_cal() { result(excess("part1_line100", "part1_line101")); }
void FormT691::part1_line103_cal() { result(f691::kCreditsShare * num("part1_line103_1")); }
void FormT691::part1_line104_cal() { result(f691::kDonationCreditShare * num("part1_line104_1")); }
void FormT691::part1_line107_1_cal() {
    result(numSum({"part1_line103", "part1_line104", "part1_line105", "part1_line106"}));
}
// No minimum tax for the year of death (ITA 127.55): the minimum amount is
// nil, so nothing is payable and last years' minimum tax can be applied
// against the whole regular tax.
void FormT691::part1_line108_cal() {
    if (formula::fullDateOfDeath()) return resultWhole(0);
    result(excess("part1_line99", "part1_line107"));
}

// ---------------------------------------------------------------- part 2

void FormT691::part2_line4_1_cal() { result(numSum({"part2_line2", "part2_line3"})); }
void FormT691::part2_line5_cal() { result(excess("part2_line1", "part2_line4")); }
void FormT691::part2_line7_cal() { result(excess("part2_line5", "part2_line6")); }

// ---------------------------------------------------------------- part 3

void FormT691::part3_line2_cal() {
    if (!foreignBusiness()) return resultWhole(0);
    result(num("part3_line1") * f691::kSurtaxRate);
}
// The surtax on income earned outside a province counts only on a return
// allocated over several jurisdictions (its share outside them).
void FormT691::part3_line3_cal() {
    if (!foreignBusiness() || !formula::severalJurisdictions()) return resultWhole(0);
    result(num("part3_line1") * f691::kSurtaxRate * num("column5_NR", "T2203"));
}
void FormT691::part3_line4_cal() {
    if (!foreignBusiness() || !formula::severalJurisdictions()) return resultWhole(0);
    result(num("part3_line3"));
}
void FormT691::part3_line5_cal() { result(num("partC_line8", "T2038(IND)")); }
void FormT691::part3_line6_cal() { result(numSum({"part3_line1", "part3_line4", "part3_line5"})); }
void FormT691::part3_line7_cal() { result(fieldSumValue("Mline12", "T2209")); }
void FormT691::part3_line9_1_cal() { result(numSum({"part3_line7", "part3_line8"})); }
void FormT691::part3_line10_cal() { result(excess("part3_line6", "part3_line9")); }
// Ontario takes the investment tax credit off its own minimum tax.
void FormT691::part3_line12_cal() {
    if (text("dec31_province_internal", "ID") == "ON") return resultWhole(0);
    result(num("lineI", "T2038(IND)"));
}
void FormT691::part3_line14_1_cal() { result(numSum({"part3_line11", "part3_line12", "part3_line13"})); }
void FormT691::part3_line15_cal() { result(excess("part3_line10", "part3_line14")); }

// ---------------------------------------------------------------- part 4

void FormT691::part4_line1_cal() { result(fieldSumValue("line43900", "T2209")); }
void FormT691::part4_line2_cal() { result(fieldSumValue("line43300", "T2209")); }
void FormT691::part4_line4_cal() { result(numSum({"part4_line1", "part4_line2", "line67940"})); }
void FormT691::part4_line7_1_cal() { result(fieldSumValue("line43100", "T2209")); }
void FormT691::part4_line7_cal() { result(num("part4_line7_1") * 2 / 3); }
void FormT691::part4_line8_cal() { result(fieldSumValue("line43400", "T2209")); }
void FormT691::part4_line9_cal() { result(numSum({"part4_line7", "part4_line8"})); }
void FormT691::part4_line10_cal() { result(std::min(num("part4_line6"), num("part4_line9"))); }
void FormT691::part4_line11_cal() { result(std::max(num("part4_line10"), num("part3_line7"))); }

// ---------------------------------------------------------------- part 5

void FormT691::part5_line3_cal() { result(excess("part5_line1", "part5_line2")); }
void FormT691::part5_line6_1_cal() { result(excess("part5_line4", "part5_line5")); }
void FormT691::part5_line6_cal() { result(excess("part3_line15", "part3_line4")); }
void FormT691::part5_line7_cal() { result(excess("part5_line3", "part5_line6")); }
void FormT691::part5_line9_cal() { result(num("partD_line15", "T2038(IND)")); }
void FormT691::part5_line10_1_cal() { result(excess("part5_line8", "part5_line9")); }
void FormT691::part5_line10_cal() { result(floorZero(num("part3_line12") - num("partD_line15", "T2038(IND)"))); }
void FormT691::part5_line11_cal() { result(excess("part5_line7", "part5_line10")); }

// ---------------------------------------------------------------- part 6

void FormT691::part6_line3_cal() { result(excess("part6_line1", "part6_line2")); }
void FormT691::part6_line5_cal() { result(std::max(num("part6_line3"), num("part6_line4"))); }
void FormT691::part6_line7_cal() { result(numSum({"part6_line5", "part6_line6"})); }
void FormT691::part6_line8_cal() {
    if (!minimumTaxPayable()) return resultWhole(0);
    result(num("part5_line3"));
}
void FormT691::part6_line9_cal() {
    if (!minimumTaxPayable() || !foreignBusiness()) return resultWhole(0);
    result(num("part6_line7") * f691::kSurtaxRate);
}
void FormT691::part6_line10_cal() {
    if (!minimumTaxPayable() || !foreignBusiness() || !formula::severalJurisdictions()) return resultWhole(0);
    result(num("part6_line7") * f691::kSurtaxRate * num("column5_NR", "T2203"));
}
void FormT691::part6_line11_cal() {
    if (!minimumTaxPayable() || !foreignBusiness() || !formula::severalJurisdictions()) return resultWhole(0);
    result(num("part6_line10"));
}
void FormT691::part6_line12_cal() { result(numSum({"part6_line8", "part6_line11"})); }
void FormT691::part6_line13_cal() {
    if (!minimumTaxPayable()) return resultWhole(0);
    result(num("line24", "T1206"));
}
void FormT691::line67930_cal() { result(std::max(num("part6_line12"), num("part6_line13"))); }

// ---------------------------------------------------------------- part 7

void FormT691::part7_line1_cal() {
    if (!minimumTaxPayable()) return resultWhole(0);
    result(num("part1_line108"));
}
void FormT691::part7_line2_cal() {
    if (!minimumTaxPayable()) return resultWhole(0);
    result(num("part2_line7"));
}
void FormT691::part7_line3_cal() { result(num("partC_line8", "T2038(IND)")); }
void FormT691::part7_line4_cal() { result(numSum({"part7_line2", "part7_line3"})); }
void FormT691::part7_line7_1_cal() { result(numSum({"part7_line5", "part7_line6"})); }
void FormT691::part7_line8_cal() { result(excess("part7_line4", "part7_line7")); }
void FormT691::part7_line11_cal() { result(excess("part7_line9", "part7_line10")); }
void FormT691::part7_line12_2_cal() {
    result(fieldSumValue("line43100", "T2209") + fieldSumValue("line43400", "T2209"));
}
void FormT691::part7_line12_cal() {
    const double d = num("part7_line12_2");
    if (d == 0) return resultWhole(0);
    result(num("part7_line11") * num("part7_line12_1") / d);
}
void FormT691::part7_line13_1_cal() { result(numSum({"part7_line8", "part7_line12"})); }
void FormT691::part7_line14_cal() { result(excess("part7_line1", "part7_line13")); }

// ---------------------------------------------------------------- part 8

void FormT691::part8_line3_cal() { result(num("partC_line8", "T2038(IND)")); }
void FormT691::part8_line4_cal() { result(numSum({"part8_line2", "part8_line3"})); }
void FormT691::part8_line8_1_cal() { result(numSum({"part8_line5", "part8_line6", "part8_line7"})); }
void FormT691::part8_line9_cal() { result(excess("part8_line4", "part8_line8")); }
void FormT691::part8_line11_cal() { result(excess("part8_line9", "part8_line10")); }
// The carry-over applied: at most the balance brought in and the regular
// tax above the minimum amount, and at most the limit entered on the line.
void FormT691::part8_line12_cal() {
    double applied = std::min(num("part8_line1"), num("part8_line11"));
    if (const double limit = num("part8_line12_1"); limit != 0) applied = std::min(applied, limit);
    result(applied);
}
void FormT691::part8_line13_cal() { result(excess("part8_line1", "part8_line12")); }
void FormT691::part8_line15_cal() { result(numSum({"part8_line13", "part8_line14"})); }
void FormT691::part8_line17_cal() { result(excess("part8_line15", "part8_line16")); }

// ---------------------------------------------------------------- part 9

void FormT691::part9_line5_1_cal() { result(numSum({"part9_line2", "part9_line3", "part9_line4"})); }
void FormT691::line67860_cal() { result(excess("part9_line1", "part9_line5")); }

} // namespace t1
