// Schedule 8: its fields, entry check, printing and dependency declarations.
// The formulas are in S8Months.cpp (months, maxima and proration),
// S8Employment.cpp (parts 3 to 5 and the worksheets) and S8Quebec.cpp (the
// Quebec parts).
#include "forms/cpp/S8.h"

#include "forms/Lines.h"
#include "forms/cpp/Shared.h"
#include "forms/figures/Federal.h"
#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FieldData.h"
#include "model/Messages.h"
#include "model/Numbers.h"

namespace t1 {

// ---------------------------------------------------------------- definition

void FormS8s::init() {
    formName = "S8";
    formNumber = "5000-S8";
    add_formData();
}

const CalcTable& FormS8::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/cpp/S8Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

namespace {

constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/cpp/S8Lines.inc"
#include "forms/Rows.inc"
};

} // namespace

void FormS8s::add_cal_srcs() { declareLines(*this, kLines); }

// ---------------------------------------------------------------- fields

namespace {

// Working values no page shows.
constexpr FieldDecl kPage0[] = {
    {"CPPStart", kNumber, 0, 0, "0"},
    {"CPPStartRate", kNumber, 0, 10},
    {"prorate", kNumber, 0, 10},
    {"prorate_selfEmploy", kNumber, 0, 10},
    {"prorate_selfEmployQPP", kNumber, 0, 10},
    {"CPPMaxPensionableEarning", kMoney, 0, 2, fed::kCppMaxPensionableEarnings.text},
    {"CPPAddMaxPensionableEarning", kMoney, 0, 2, fed::kCppAddMaxPensionableEarnings.text},
    {"nonQCEmploymentIncome", kMoney},
    {"month", kNumber},
    {"monthQPP", kNumber},
    {"trigger", kNumber},
    {"RC381", kNumber},
    {"QCpart2_line7_1", kMoney},
    {"part3_line7_1", kMoney},
    {"part5_line25_1", kMoney},
    {"QCpart4_line24_1", kMoney},
    {"self_earning", kMoney},
    {"QCself_earning", kMoney},
    {"noLine5554", kText},
};

// The elections to stop contributing and their revocations.
constexpr FieldDecl kPage2[] = {
    {"CPT30_year", kYear}, {"CPT30_month", kMonth}, {"CPT30_revoke_year", kYear}, {"CPT30_revoke_month", kMonth},
    {"S8_year", kYear},    {"S8_month", kMonth},    {"line50372", kMonth},         {"line50374", kMonth},
    {"line_AQPP", kNumber},
};

// Months and maxima; Quebec part 2, lines 2 to 26.
constexpr FieldDecl kPage3[] = {
    {"line_A", kNumber}, {"line_B", kMoney}, {"line_C", kMoney}, {"line_D", kMoney}, {"line_E", kMoney},
    {"line50329", kMoney},
    {"QCpart2_line2_1", kMoney}, {"QCpart2_line2", kMoney}, {"QCpart2_line3", kMoney},
    {"QCpart2_line4_1", kMoney}, {"QCpart2_line4", kMoney}, {"QCpart2_line5", kMoney},
    {"QCpart2_line6", kMoney}, {"QCpart2_line7", kMoney}, {"line50330", kMoney},
    {"QCpart2_line9_1", kMoney}, {"QCpart2_line9", kMoney}, {"QCpart2_line10", kMoney},
    {"QCpart2_line11_1", kMoney}, {"QCpart2_line11", kMoney}, {"QCpart2_line12_1", kMoney},
    {"QCpart2_line12", kMoney}, {"QCpart2_line13", kMoney}, {"line50331", kMoney},
    {"QCpart2_line15_1", kMoney}, {"QCpart2_line15", kMoney}, {"QCpart2_line16", kMoney},
    {"QCpart2_line17", kMoney}, {"QCpart2_line18", kMoney}, {"QCpart2_line19", kMoney},
    {"QCpart2_line20", kMoney}, {"QCpart2_line21_1", kMoney}, {"QCpart2_line21", kMoney},
    {"QCpart2_line22", kMoney}, {"QCpart2_line23", kMoney}, {"QCpart2_line24", kMoney},
    {"QCpart2_line25_1", kMoney}, {"QCpart2_line25", kMoney}, {"QCpart2_line26", kMoney},
};

// Part 3, lines 1 to 26; Quebec part 2, lines 27 to 42.
constexpr FieldDecl kPage4[] = {
    {"line50339", kMoney}, {"part3_line2_1", kMoney}, {"part3_line2", kMoney}, {"part3_line3", kMoney},
    {"part3_line4_1", kMoney}, {"part3_line4", kMoney}, {"part3_line5", kMoney}, {"part3_line6", kMoney},
    {"part3_line7", kMoney}, {"line50340", kMoney}, {"part3_line8", kMoney}, {"part3_line9", kMoney},
    {"part3_line10", kMoney}, {"part3_line11", kMoney}, {"part3_line12", kMoney}, {"part3_line13", kMoney},
    {"line50341", kMoney}, {"part3_line15", kMoney}, {"part3_line16", kMoney}, {"part3_line17", kMoney},
    {"part3_line18", kMoney}, {"part3_line19", kMoney}, {"part3_line20", kMoney}, {"part3_line21_1", kMoney},
    {"part3_line21", kMoney}, {"part3_line22", kMoney}, {"part3_line23", kMoney}, {"part3_line24", kMoney},
    {"part3_line25_1", kMoney}, {"part3_line25", kMoney}, {"part3_line26", kMoney},
    {"QCpart2_line27", kMoney}, {"QCpart2_line28", kMoney}, {"QCpart2_line29", kMoney},
    {"QCpart2_line30", kMoney}, {"QCpart2_line31", kMoney}, {"QCpart2_line32", kMoney},
    {"QCpart2_line33", kMoney}, {"QCpart2_line34", kMoney}, {"QCpart2_line35", kMoney},
    {"QCpart2_line36_1", kMoney}, {"QCpart2_line36", kMoney}, {"QCpart2_line37", kMoney},
    {"QCpart2_line38", kMoney}, {"QCpart2_line39", kMoney}, {"QCpart2_line40", kMoney},
    {"QCpart2_line41_1", kMoney}, {"QCpart2_line41", kMoney}, {"QCpart2_line42", kMoney},
};

// Part 3, lines 27 to 43; Quebec part 3.
constexpr FieldDecl kPage5[] = {
    {"part3_line27", kMoney}, {"part3_line28", kMoney}, {"part3_line29", kMoney}, {"part3_line30", kMoney},
    {"part3_line31", kMoney}, {"part3_line32", kMoney}, {"part3_line33", kMoney}, {"part3_line34", kMoney},
    {"part3_line35", kMoney}, {"part3_line36", kMoney}, {"part3_line37_1", kMoney}, {"part3_line37", kMoney},
    {"part3_line38", kMoney}, {"part3_line39", kMoney}, {"part3_line40", kMoney}, {"part3_line41", kMoney},
    {"part3_line42_1", kMoney}, {"part3_line42", kMoney}, {"part3_line43", kMoney},
    {"QCpart3_line3", kMoney}, {"QCpart3_line4_1", kMoney}, {"QCpart3_line4", kMoney},
    {"QCpart3_line5", kMoney}, {"QCpart3_line6_1", kMoney}, {"QCpart3_line6", kMoney},
    {"QCpart3_line7", kMoney}, {"QCpart3_line8", kMoney}, {"QCpart3_line9", kMoney},
    {"QCpart3_line10", kMoney}, {"QCpart3_line11", kMoney}, {"QCpart3_line12", kMoney},
    {"QCpart3_line13_1", kMoney}, {"QCpart3_line13", kMoney}, {"QCpart3_line14", kMoney},
    {"QCpart3_line15", kMoney}, {"QCpart3_line16", kMoney}, {"QCpart3_line17", kMoney},
};

// Part 4; Quebec part 4, lines 3 to 27.
constexpr FieldDecl kPage6[] = {
    {"part4_line1", kMoney}, {"part4_line3", kMoney}, {"part4_line4_1", kMoney}, {"part4_line4", kMoney},
    {"part4_line5", kMoney}, {"part4_line6_1", kMoney}, {"part4_line6", kMoney}, {"part4_line7", kMoney},
    {"part4_line8", kMoney}, {"part4_line9", kMoney}, {"part4_line10", kMoney}, {"part4_line11", kMoney},
    {"part4_line12", kMoney}, {"part4_line13_1", kMoney}, {"part4_line13", kMoney}, {"part4_line14", kMoney},
    {"part4_line15", kMoney}, {"part4_line16", kMoney}, {"part4_line17", kMoney},
    {"line50371_QC", kMoney}, {"line50373_QC", kMoney},
    {"QCpart4_line3", kMoney}, {"QCpart4_line4", kMoney}, {"QCpart4_line5", kMoney}, {"QCpart4_line6", kMoney},
    {"QCpart4_line7_1", kMoney}, {"QCpart4_line7", kMoney}, {"QCpart4_line8", kMoney},
    {"QCpart4_line9_1", kMoney}, {"QCpart4_line9", kMoney}, {"QCpart4_line10", kMoney},
    {"QCpart4_line11", kMoney}, {"QCpart4_line12", kMoney}, {"QCpart4_line13_1", kMoney},
    {"QCpart4_line13", kMoney}, {"QCpart4_line14", kMoney}, {"QCpart4_line15_1", kMoney},
    {"QCpart4_line15", kMoney}, {"QCpart4_line16", kMoney}, {"QCpart4_line17", kMoney},
    {"QCpart4_line18", kMoney}, {"QCpart4_line19_1", kMoney}, {"QCpart4_line19", kMoney},
    {"QCpart4_line20", kMoney}, {"QCpart4_line21", kMoney}, {"QCpart4_line22", kMoney},
    {"QCpart4_line23", kMoney}, {"QCpart4_line24", kMoney}, {"QCpart4_line25", kMoney},
    {"QCpart4_line26", kMoney}, {"QCpart4_line27", kMoney},
};

// Part 5, lines 1 to 28; Quebec part 4, lines 28 to 54.
constexpr FieldDecl kPage7[] = {
    {"part5_line1", kMoney}, {"line50373", kMoney}, {"line50399", kMoney}, {"part5_line4", kMoney},
    {"part5_line5", kMoney}, {"part5_line6", kMoney}, {"part5_line7", kMoney}, {"part5_line8_1", kMoney},
    {"part5_line8", kMoney}, {"part5_line9", kMoney}, {"part5_line10_1", kMoney}, {"part5_line10", kMoney},
    {"part5_line11", kMoney}, {"part5_line12", kMoney}, {"part5_line13", kMoney}, {"part5_line14_1", kMoney},
    {"part5_line14", kMoney}, {"part5_line15", kMoney}, {"part5_line16_1", kMoney}, {"part5_line16", kMoney},
    {"part5_line17", kMoney}, {"part5_line18", kMoney}, {"part5_line19", kMoney}, {"part5_line20_1", kMoney},
    {"part5_line20", kMoney}, {"part5_line21", kMoney}, {"part5_line22", kMoney}, {"part5_line23", kMoney},
    {"part5_line24", kMoney}, {"part5_line25", kMoney}, {"part5_line26", kMoney}, {"part5_line27", kMoney},
    {"part5_line28", kMoney},
    {"QCpart4_line28", kMoney}, {"QCpart4_line29", kMoney}, {"QCpart4_line30", kMoney},
    {"QCpart4_line31", kMoney}, {"QCpart4_line32", kMoney}, {"QCpart4_line33", kMoney},
    {"QCpart4_line34_1", kMoney}, {"QCpart4_line34", kMoney}, {"QCpart4_line35_1", kMoney},
    {"QCpart4_line35", kMoney}, {"QCpart4_line36", kMoney}, {"QCpart4_line37", kMoney},
    {"QCpart4_line38", kMoney}, {"QCpart4_line39", kMoney}, {"QCpart4_line40_1", kMoney},
    {"QCpart4_line40", kMoney}, {"QCpart4_line41", kMoney}, {"QCpart4_line42", kMoney},
    {"QCpart4_line43", kMoney}, {"QCpart4_line44", kMoney}, {"QCpart4_line45", kMoney},
    {"QCpart4_line46", kMoney}, {"QCpart4_line47", kMoney}, {"QCpart4_line48_1", kMoney},
    {"QCpart4_line48", kMoney}, {"QCpart4_line49_1", kMoney}, {"QCpart4_line49", kMoney},
    {"QCpart4_line50_1", kMoney}, {"QCpart4_line50", kMoney}, {"QCpart4_line51_1", kMoney},
    {"QCpart4_line51", kMoney}, {"QCpart4_line52", kMoney}, {"QCpart4_line53_1", kMoney},
    {"QCpart4_line53", kMoney}, {"QCpart4_line54", kMoney},
};

// Part 5, lines 29 to 55; Quebec part 4, lines 55 to 75.
constexpr FieldDecl kPage8[] = {
    {"part5_line29", kMoney}, {"part5_line30", kMoney}, {"part5_line31", kMoney}, {"part5_line32", kMoney},
    {"part5_line33", kMoney}, {"part5_line34", kMoney}, {"part5_line35_1", kMoney}, {"part5_line35", kMoney},
    {"part5_line36_1", kMoney}, {"part5_line36", kMoney}, {"part5_line37", kMoney}, {"part5_line38", kMoney},
    {"part5_line39", kMoney}, {"part5_line40", kMoney}, {"part5_line41_1", kMoney}, {"part5_line41", kMoney},
    {"part5_line42", kMoney}, {"part5_line43", kMoney}, {"part5_line44", kMoney}, {"part5_line45", kMoney},
    {"part5_line46", kMoney}, {"part5_line47", kMoney}, {"part5_line48", kMoney}, {"part5_line49_1", kMoney},
    {"part5_line49", kMoney}, {"part5_line50_1", kMoney}, {"part5_line50", kMoney}, {"part5_line51_1", kMoney},
    {"part5_line51", kMoney}, {"part5_line52_1", kMoney}, {"part5_line52", kMoney}, {"part5_line53", kMoney},
    {"part5_line54_1", kMoney}, {"part5_line54", kMoney}, {"part5_line55", kMoney},
    {"QCpart4_line55", kMoney}, {"QCpart4_line56", kMoney}, {"QCpart4_line57", kMoney},
    {"QCpart4_line58", kMoney}, {"QCpart4_line59", kMoney}, {"QCpart4_line60", kMoney},
    {"QCpart4_line61", kMoney}, {"QCpart4_line62", kMoney}, {"QCpart4_line63", kMoney},
    {"QCpart4_line64", kMoney}, {"QCpart4_line65", kMoney}, {"QCpart4_line66_1", kMoney},
    {"QCpart4_line66", kMoney}, {"QCpart4_line67", kMoney}, {"QCpart4_line68", kMoney},
    {"QCpart4_line69", kMoney}, {"QCpart4_line70", kMoney}, {"QCpart4_line71", kMoney},
    {"QCpart4_line72", kMoney}, {"QCpart4_line73", kMoney}, {"QCpart4_line74_1", kMoney},
    {"QCpart4_line74", kMoney}, {"QCpart4_line75", kMoney},
};

// Part 5, lines 56 to 77; Quebec part 4, lines 76 to 95.
constexpr FieldDecl kPage9[] = {
    {"part5_line56_1", kMoney}, {"part5_line56", kMoney}, {"part5_line57", kMoney}, {"part5_line58", kMoney},
    {"part5_line59", kMoney}, {"part5_line60", kMoney}, {"part5_line61", kMoney}, {"part5_line62", kMoney},
    {"part5_line63", kMoney}, {"part5_line64", kMoney}, {"part5_line65", kMoney}, {"part5_line66", kMoney},
    {"part5_line67", kMoney}, {"part5_line68_1", kMoney}, {"part5_line68", kMoney}, {"part5_line69", kMoney},
    {"part5_line70", kMoney}, {"part5_line71", kMoney}, {"part5_line72", kMoney}, {"part5_line73", kMoney},
    {"part5_line74", kMoney}, {"part5_line75", kMoney}, {"part5_line76_1", kMoney}, {"part5_line76", kMoney},
    {"part5_line77", kMoney},
    {"QCpart4_line76_1", kMoney}, {"QCpart4_line76", kMoney}, {"QCpart4_line77_1", kMoney},
    {"QCpart4_line77", kMoney}, {"QCpart4_line78", kMoney}, {"QCpart4_line79", kMoney},
    {"QCpart4_line80", kMoney}, {"QCpart4_lineA", kMoney}, {"QCpart4_line81", kMoney},
    {"QCpart4_line82", kMoney}, {"QCpart4_line83", kMoney}, {"QCpart4_line84", kMoney},
    {"QCpart4_line85", kMoney}, {"QCpart4_line86", kMoney}, {"QCpart4_line87_1", kMoney},
    {"QCpart4_line87", kMoney}, {"QCpart4_line88", kMoney}, {"QCpart4_line89", kMoney},
    {"QCpart4_line90_1", kMoney}, {"QCpart4_line90", kMoney}, {"QCpart4_line91_1", kMoney},
    {"QCpart4_line91", kMoney}, {"QCpart4_line92", kMoney}, {"QCpart4_line93", kMoney},
    {"QCpart4_line94_1", kMoney}, {"QCpart4_line94", kMoney}, {"QCpart4_line95", kMoney},
};

// Part 5, lines 78 to 97; the self-employment and QPP worksheets.
constexpr FieldDecl kPage10[] = {
    {"part5_line78_1", kMoney}, {"part5_line78", kMoney}, {"part5_line79_1", kMoney}, {"part5_line79", kMoney},
    {"part5_line80", kMoney}, {"part5_line81", kMoney}, {"part5_line82", kMoney}, {"part5_lineA", kMoney},
    {"part5_line83", kMoney}, {"part5_line84", kMoney}, {"part5_line85", kMoney}, {"part5_line86", kMoney},
    {"part5_line87", kMoney}, {"part5_line88", kMoney}, {"part5_line89_1", kMoney}, {"part5_line89", kMoney},
    {"part5_line90", kMoney}, {"part5_line91", kMoney}, {"part5_line92_1", kMoney}, {"part5_line92", kMoney},
    {"part5_line93_1", kMoney}, {"part5_line93", kMoney}, {"part5_line94", kMoney}, {"part5_line95", kMoney},
    {"part5_line96_1", kMoney}, {"part5_line96", kMoney}, {"part5_line97", kMoney},
    {"sl_line12", kMoney}, {"sl_line13", kMoney}, {"sl_line14", kMoney}, {"sl_line15", kMoney},
    {"sl_line16", kMoney}, {"sl_line22", kMoney}, {"sl_line23", kMoney}, {"sl_line24", kMoney},
    {"sl_line25", kMoney}, {"sl_line26", kMoney}, {"sl_line27", kMoney}, {"sl_line28", kMoney},
    {"sl_line29", kMoney}, {"sl_line34", kMoney}, {"sl_line40", kMoney},
    {"wc445_line1", kMoney}, {"wc445_line2", kMoney}, {"wc445_line3", kMoney}, {"wc445_line4", kMoney},
    {"wc445_line4_1", kNumber, 0, 3, fed::kQppEarningsPerContribution.text},
    {"wc445_line5", kMoney}, {"wc445_line6", kMoney}, {"wc445_line7", kMoney}, {"wc445_line8", kMoney},
    {"wc445_line15", kMoney},
};

} // namespace

void FormS8::add_fields() {
    FormData::add_fields();
    new_fields(kPage0);
    pageNum = 2;
    new_fields(kPage2);
    pageNum = 3;
    new_fields(kPage3);
    pageNum = 4;
    new_fields(kPage4);
    pageNum = 5;
    new_fields(kPage5);
    pageNum = 6;
    new_fields(kPage6);
    pageNum = 7;
    new_fields(kPage7);
    pageNum = 8;
    new_fields(kPage8);
    pageNum = 9;
    new_fields(kPage9);
    pageNum = 10;
    new_fields(kPage10);
}

// ---------------------------------------------------------------- checks and printing

bool FormS8::form_validate(FieldData& f, const std::string& typedText) {
    if (f.fieldName != "wc445_line3") return true;
    // The QPP earnings elected on can't pass the most form CPT20 allows.
    const double most = getFieldValue("line14", "CPT20", 0, f.ownerIndex()).num();
    if (numberOf(typedText) > most) {
        setMsgBox("Line 3 can't be greater than line 14 of form CPT20.");
        return false;
    }
    return true;
}

int FormS8::printNum() {
    auto value = [this](const char* name) { return contrib::valueOf(*this, name); };
    if (value("RC381") == 1) return -1;
    if (provinceOf(owner()) == "QC") return value("QCpart4_line95") != 0 ? 1 : -1;
    return value("part3_line13") != 0 || value("part5_line97") != 0 ? 1 : -1;
}

} // namespace t1
