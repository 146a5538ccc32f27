// The federal worksheet: its fields, presets and dependency declarations.
// The formulas are in T1WSIncome.cpp (pages 1 to 3) and T1WSCredits.cpp
// (pages 3 to 7).
#include "forms/federal/T1WS.h"

#include "forms/Lines.h"

#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Numbers.h"
#include "model/Taxpayer.h"

#include <string>

namespace t1 {

using namespace fed;

// ---------------------------------------------------------------- definition

void FormT1WSs::init() {
    formName = "T1WS";
    formNumber = "5000-D1";
    add_formData();
}

const CalcTable& FormT1WS::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/federal/T1WSLines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// ---------------------------------------------------------------- fields

namespace {

constexpr FieldDecl kPage0[] = {
    {"line31400_line1_1", kMoney}, {"line31400_line6_1", kMoney},
    {"line31400_line7_1", kMoney}, {"line31400_lineA_1", kMoney},
};

// Investment income and carrying charges.
constexpr FieldDecl kPage1[] = {
    {"dividend1", kMoney},
    {"dividend2_1", kMoney},
    {"dividend2", kMoney}, {"line12010", kMoney}, {"dividend4", kMoney},
    {"dividend5_1", kMoney},
    {"dividend5", kMoney}, {"line12000", kMoney}, {"interest1", kMoney},
    {"interest2", kMoney}, {"interest3", kMoney},
    {"foreign_interest", kMoney},
    {"interest5", kMoney}, {"interest6", kMoney},
    {"subtotal", kMoney},
    {"reported", kMoney},
    {"line12100", kMoney},
    {"carrying_charge_desc1", kText}, {"carrying_charge_desc2", kText},
    {"interest_expenses_desc", kText}, {"other_expenses_desc", kText},
    {"carrying_charge1", kMoney},
    {"carrying_charge11", kMoney}, {"carrying_charge12", kMoney}, {"carrying_charge2", kMoney},
    {"interest_expenses", kMoney}, {"other_expenses", kMoney},
    {"line22100", kMoney},
    {"bank_interest", kMoney}, {"bond_interest", kMoney}, {"trust_interest", kMoney},
    {"mortgage_interest", kMoney}, {"joint_account", kMoney},
};

// Social benefits repayment and security options.
constexpr FieldDecl kPage2[] = {
    {"line23500_line1", kMoney}, {"line23500_line2", kMoney}, {"line23500_line3", kMoney},
    {"line23500_line4", kMoney}, {"line23500_line5", kMoney}, {"line23500_line6", kMoney},
    {"line23500_line7", kMoney}, {"line23500_line8", kMoney}, {"line23500_line9", kMoney},
    {"line23500_line10_1", kMoney}, {"line23500_line10", kMoney},
    {"line23500_line11", kMoney}, {"line23500_line12", kMoney}, {"line23500_line13", kMoney},
    {"line23500_line14_1", kMoney}, {"line23500_line14", kMoney}, {"line23500_line15", kMoney},
    {"line23500_line16", kMoney, 0, -1, kOasRecoveryThreshold.text},
    {"line23500_line17", kMoney}, {"line23500_line18", kMoney}, {"line23500_line19", kMoney},
    {"line23500_line20", kMoney}, {"line23500_line21", kMoney},
    {"line24901_line1", kMoney}, {"line24901_line2_1", kMoney}, {"line24901_line2", kMoney},
    {"line24901_line3", kMoney},
    {"line24901_line4", kNumber, 0, 0, "3"},
    {"line24901_line5", kMoney},
    {"line24901_line6_1", kMoney},
    {"line24901_line6", kMoney}, {"line24901_line7", kMoney},
    {"line24901_line8", kText, 0, -1, fed::kSecurityOptionsTopUpText},
    {"line24901_line9", kMoney},
};

// The line 25000 chart, the basic personal amount and the age amount.
constexpr FieldDecl kPage3[] = {
    {"line25000_line1", kMoney}, {"line25000_line2", kMoney}, {"line25000_line3", kMoney},
    {"line25000_line4_1", kMoney}, {"line25000_line4", kMoney},
    {"line25000_line5", kMoney}, {"line25000_line6", kMoney}, {"line25000_line7", kMoney},
    {"line25000_line8_1", kMoney}, {"line25000_line8", kMoney}, {"line25000_line9", kMoney},
    {"line30000_line1", kMoney, 0, -1, "0"}, {"line30000_line2", kMoney, 0, -1, "0"},
    {"line30000_line3", kMoney}, {"line30000_line4", kMoney}, {"line30000_line5", kMoney},
    {"line30000_line6", kPercent, 0, 5},
    {"line30000_line7_1", kMoney}, {"line30000_line7", kMoney},
    {"line30000_line8_1", kMoney}, {"line30000_line8", kMoney}, {"line30000_line9", kMoney},
    {"line30100_line1", kMoney}, {"line30100_line2", kMoney},
    {"line30100_line3", kMoney, 0, -1, kAgeAmountThreshold.text},
    {"line30100_line4", kMoney}, {"line30100_line5", kMoney}, {"line30100_line6", kMoney},
};

// After the sixteen rows of the home accessibility chart: its totals and
// the pension income amount.
constexpr FieldDecl kPage4[] = {
    {"line1", kMoney}, {"line2", kMoney}, {"line3", kMoney}, {"line4", kMoney},
    {"line31400_line1", kMoney}, {"line31400_line2", kMoney},
    {"line31400_line3", kMoney}, {"line31400_line4", kMoney},
    {"line31400_line5_1", kMoney}, {"line31400_line5", kMoney}, {"line31400_line6", kMoney},
    {"line31400_line7", kMoney}, {"line31400_lineA", kMoney},
};

// The disability amount supplement.
constexpr FieldDecl kPage5[] = {
    {"line31600_line1", kMoney}, {"line31600_line2", kMoney},
    {"line31600_line3", kMoney, 0, -1, kDisabilitySupplementBase.text},
    {"line31600_line4_1", kMoney}, {"line31600_line4", kMoney}, {"line31600_line5", kMoney},
};

// The political contribution chart, column by column.
constexpr FieldDecl kPage6[] = {
    {"line41000_col1_line1", kMoney}, {"line41000_col1_line2", kMoney, 0, -1, "0"},
    {"line41000_col1_line3", kMoney}, {"line41000_col1_line4", kPercent, 0, 0, kPoliticalRatePercent[0].text},
    {"line41000_col1_line5", kMoney}, {"line41000_col1_line6", kMoney, 0, -1, kPoliticalCreditOnThreshold[0].text},
    {"line41000_col1_line7", kMoney},
    {"line41000_col2_line1", kMoney}, {"line41000_col2_line2", kMoney, 0, -1, kPoliticalBandTop[0].text},
    {"line41000_col2_line3", kMoney}, {"line41000_col2_line4", kPercent, 0, 0, kPoliticalRatePercent[1].text},
    {"line41000_col2_line5", kMoney}, {"line41000_col2_line6", kMoney, 0, -1, kPoliticalCreditOnThreshold[1].text},
    {"line41000_col2_line7", kMoney},
    {"line41000_col3_line1", kMoney}, {"line41000_col3_line2", kMoney, 0, -1, kPoliticalBandTop[1].text},
    {"line41000_col3_line3", kMoney}, {"line41000_col3_line4", kPercent, 0, 2, kPoliticalRatePercent[2].text},
    {"line41000_col3_line5", kMoney}, {"line41000_col3_line6", kMoney, 0, -1, kPoliticalCreditOnThreshold[2].text},
    {"line41000_col3_line7", kMoney},
};

// The refundable medical expense supplement.
constexpr FieldDecl kPage7[] = {
    {"line45200_line1", kMoney}, {"line45200_line2", kMoney},
    {"line45200_line3_1", kMoney}, {"line45200_line3", kMoney},
    {"line45200_line4", kMoney}, {"line45200_line5", kMoney},
    {"line45200_line6_1", kMoney}, {"line45200_line6", kMoney},
    {"line45200_line7", kMoney}, {"line45200_line8", kMoney}, {"line45200_line9", kMoney},
    {"line45200_line10_1", kMoney}, {"line45200_line10", kMoney}, {"line45200_line11", kMoney},
    {"line45200_line12", kMoney, 0, -1, kMedicalSupplementThreshold.text},
    {"line45200_line13", kMoney}, {"line45200_line14", kMoney},
    {"line45200_line15", kMoney}, {"line45200_line16", kMoney},
};

constexpr int kChartRows = 16;

} // namespace

void FormT1WS::add_fields() {
    FormData::add_fields();
    new_pages({kPage0, kPage1, kPage2, kPage3});
    pageNum = 4;
    for (int i = 1; i <= kChartRows; ++i) {
        const std::string row = std::to_string(i);
        new_field("date" + row, kText);
        new_field("name" + row, kText);
        new_field("GST" + row, kText);
        new_field("desc" + row, kText);
        new_field("amount" + row, kMoney);
    }
    new_fields(kPage4);
    pageNum = 5;
    new_fields(kPage5);
    pageNum = 6;
    new_fields(kPage6);
    pageNum = 7;
    new_fields(kPage7);
}

void FormT1WS::init_value() {
    // An entered zero in these two stays an entry: the review asks for them,
    // zero included, when the return shows a non-capital loss.
    if (FieldData* f = field("carrying_charge11")) f->noAutoClear = true;
    if (FieldData* f = field("carrying_charge12")) f->noAutoClear = true;
    if (FieldData* f = field("line30000_line1")) f->setFieldValue(kBasicPersonalMinimum.text);
    if (FieldData* f = field("line30000_line2")) f->setFieldValue(kBasicPersonalTopUp.text);
    if (FieldData* f = field("line30000_line4"))
        f->setFieldValue(fmtF(getFieldValue("col4_line2", "T1", 0, ownerIndex()).num()));
}

// ---------------------------------------------------------------- dependencies

namespace {

constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/federal/T1WSLines.inc"
#include "forms/Rows.inc"
};

} // namespace

void FormT1WSs::add_cal_srcs() { declareLines(*this, kLines); }

} // namespace t1
