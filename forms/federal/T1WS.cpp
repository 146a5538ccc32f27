// The federal worksheet: its fields, presets and dependency declarations.
// The formulas are in T1WSIncome.cpp (pages 1 to 3) and T1WSCredits.cpp
// (pages 3 to 7).
#include "forms/federal/T1WS.h"

#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Numbers.h"
#include "model/Taxpayer.h"

#include <string>

namespace t1 {

using namespace t1ws;

// ---------------------------------------------------------------- definition

void FormT1WSs::init() {
    formName = "T1WS";
    formNumber = "5000-D1";
    add_formData();
}

const CalcTable& FormT1WS::calcTable() const {
#define T1WS_CALC_ENTRY(name) CALC(name),
    static const CalcTable t{{T1WS_CALCULATIONS(T1WS_CALC_ENTRY)}};
#undef T1WS_CALC_ENTRY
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
    {"line23500_line16", kMoney, 0, -1, kOasRecoveryThreshold},
    {"line23500_line17", kMoney}, {"line23500_line18", kMoney}, {"line23500_line19", kMoney},
    {"line23500_line20", kMoney}, {"line23500_line21", kMoney},
    {"line24901_line1", kMoney}, {"line24901_line2_1", kMoney}, {"line24901_line2", kMoney},
    {"line24901_line3", kMoney},
    {"line24901_line4", kNumber, 0, 0, "3"},
    {"line24901_line5", kMoney},
    {"line24901_line6_1", kMoney},
    {"line24901_line6", kMoney}, {"line24901_line7", kMoney},
    {"line24901_line8", kText, 0, -1, "1/6"},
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
    {"line30100_line3", kMoney, 0, -1, "44325"},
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
    {"line31600_line3", kMoney, 0, -1, "3373"},
    {"line31600_line4_1", kMoney}, {"line31600_line4", kMoney}, {"line31600_line5", kMoney},
};

// The political contribution chart, column by column.
constexpr FieldDecl kPage6[] = {
    {"line41000_col1_line1", kMoney}, {"line41000_col1_line2", kMoney, 0, -1, "0"},
    {"line41000_col1_line3", kMoney}, {"line41000_col1_line4", kPercent, 0, 0, "75"},
    {"line41000_col1_line5", kMoney}, {"line41000_col1_line6", kMoney, 0, -1, "0"},
    {"line41000_col1_line7", kMoney},
    {"line41000_col2_line1", kMoney}, {"line41000_col2_line2", kMoney, 0, -1, "400"},
    {"line41000_col2_line3", kMoney}, {"line41000_col2_line4", kPercent, 0, 0, "50"},
    {"line41000_col2_line5", kMoney}, {"line41000_col2_line6", kMoney, 0, -1, "300"},
    {"line41000_col2_line7", kMoney},
    {"line41000_col3_line1", kMoney}, {"line41000_col3_line2", kMoney, 0, -1, "750"},
    {"line41000_col3_line3", kMoney}, {"line41000_col3_line4", kPercent, 0, 2, "33.33"},
    {"line41000_col3_line5", kMoney}, {"line41000_col3_line6", kMoney, 0, -1, "475"},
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
    {"line45200_line12", kMoney, 0, -1, kMedicalSupplementThreshold},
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
    if (FieldData* f = field("line30000_line1")) f->setFieldValue(kBasicPersonalMinimum);
    if (FieldData* f = field("line30000_line2")) f->setFieldValue(kBasicPersonalTopUp);
    if (FieldData* f = field("line30000_line4"))
        f->setFieldValue(fmtF(getFieldValue("col4_line2", "T1", 0, ownerIndex()).num()));
}

// ---------------------------------------------------------------- dependencies

namespace {

constexpr SrcDecl kDividends[] = {
    {"dividend1", "box11", "T5"}, {"dividend1", "box25", "T4PS"},
    {"dividend1", "box32", "T3"}, {"dividend1", "box130", "T5013"},
    {"dividend2", "dividend2_1"},
    {"line12010", "dividend1"}, {"line12010", "dividend2"},
    {"dividend4", "box25", "T5"}, {"dividend4", "box31", "T4PS"},
    {"dividend4", "box50", "T3"}, {"dividend4", "box133", "T5013"},
    {"dividend5", "dividend5_1"},
    {"line12000", "line12010"}, {"line12000", "dividend4"}, {"line12000", "dividend5"},
};

constexpr SrcDecl kInterest[] = {
    {"interest1", "box25", "T3"},
    {"interest1", "box13", "T5"}, {"interest1", "box14", "T5"}, {"interest1", "box15", "T5"},
    {"interest1", "box17-121", "T5"}, {"interest1", "box30", "T5"},
    {"interest1", "box128", "T5013"}, {"interest1", "box135", "T5013"}, {"interest1", "box146", "T5013"},
    {"foreign_interest", "foreign_investment_income_not_from_slips", "T2209"},
    {"subtotal", "interest1"}, {"subtotal", "interest2"}, {"subtotal", "interest3"},
    {"subtotal", "foreign_interest"}, {"subtotal", "interest5"}, {"subtotal", "interest6"},
    {"line12100", "subtotal"}, {"line12100", "reported"},
};

constexpr SrcDecl kCarryingCharges[] = {
    {"carrying_charge1", "box145", "T5013"}, {"carrying_charge1", "box210", "T5013"},
    {"carrying_charge1", "box10", "T5003"},
    {"line22100", "carrying_charge1"}, {"line22100", "carrying_charge11"},
    {"line22100", "carrying_charge12"}, {"line22100", "carrying_charge2"},
    {"line22100", "interest_expenses"}, {"line22100", "other_expenses"},
};

constexpr SrcDecl kSocialBenefits[] = {
    {"line23500_line1", "line11300", "T1"},
    {"line23500_line2", "line14600", "T1"},
    {"line23500_line3", "line23500_line1"}, {"line23500_line3", "line23500_line2"},
    {"line23500_line4", "box20", "T4A(OAS)"}, {"line23500_line4", "line23200_11", "APPENDIX"},
    {"line23500_line5", "line23500_line3"}, {"line23500_line5", "line23500_line4"},
    {"line23500_line6", "line23400_TOSI", "T1"}, {"line23500_line6", "line52300", "S3"},
    {"line23500_line7", "repay_eng_line0", "T4E"}, {"line23500_line7", "line21300", "T1"},
    {"line23500_line7", "line23400", "T1"}, {"line23500_line7", "line23200_23", "APPENDIX"},
    {"line23500_line7", "line11700", "T1"}, {"line23500_line7", "line12500", "T1"},
    {"line23500_line8", "line11700", "T1"},
    {"line23500_line9", "line12500", "T1"},
    {"line23500_line10_1", "line23500_line7"}, {"line23500_line10_1", "line23500_line8"},
    {"line23500_line10_1", "line23500_line9"},
    {"line23500_line10", "line23500_line10_1"},
    {"line23500_line11", "line23500_line6"}, {"line23500_line11", "line23500_line10"},
    {"line23500_line12", "line21300", "T1"},
    {"line23500_line13", "line23200_23", "APPENDIX"},
    {"line23500_line14_1", "line23500_line12"}, {"line23500_line14_1", "line23500_line13"},
    {"line23500_line14", "line23500_line14_1"},
    {"line23500_line15", "line23500_line11"}, {"line23500_line15", "line23500_line14"},
    {"line23500_line17", "line23500_line15"}, {"line23500_line17", "line23500_line16"},
    {"line23500_line18", "line23500_line17"},
    {"line23500_line19", "line23500_line5"}, {"line23500_line19", "line23500_line18"},
    {"line23500_line20", "line23500_line7"},
    {"line23500_line21", "line23500_line19"}, {"line23500_line21", "line23500_line20"},
};

constexpr SrcDecl kNetIncomeChart[] = {
    {"line25000_line1", "line23400", "T1"},
    {"line25000_line2", "line11700", "T1"},
    {"line25000_line3", "line12500", "T1"},
    {"line25000_line4_1", "line25000_line2"}, {"line25000_line4_1", "line25000_line3"},
    {"line25000_line4", "line25000_line4_1"},
    {"line25000_line5", "line25000_line1"}, {"line25000_line5", "line25000_line4"},
    {"line25000_line6", "line21300", "T1"},
    {"line25000_line7", "line23200_23", "APPENDIX"},
    {"line25000_line8_1", "line25000_line6"}, {"line25000_line8_1", "line25000_line7"},
    {"line25000_line8", "line25000_line8_1"},
    {"line25000_line9", "line25000_line5"}, {"line25000_line9", "line25000_line8"},
};

constexpr SrcDecl kSecurityOptions[] = {
    {"line24901_line1", "box91Adj", "T4"}, {"line24901_line1", "box92Adj", "T4"},
    {"line24901_line2_1", "line65210", "T1212"},
    {"line24901_line2", "line24901_line2_1"},
    {"line24901_line3", "line24901_line1"}, {"line24901_line3", "line24901_line2"},
    {"line24901_line5", "line24901_line3"}, {"line24901_line5", "line24901_line4"},
    {"line24901_line6", "line24901_line6_1"},
    {"line24901_line7", "line24901_line5"}, {"line24901_line7", "line24901_line6"},
    {"line24901_line9", "line24901_line7"},
};

constexpr SrcDecl kMedicalSupplement[] = {
    {"line45200_line1", "line23600_TOSI_negative", "T1"}, {"line45200_line1", "line52300", "S3"},
    {"line45200_line2", "spouse_net_income_TOSI_negative", "ID"},
    {"line45200_line2", "line52300", "APPENDIX"}, {"line45200_line2", "decease_year", "APPENDIX"},
    {"line45200_line2", "deceased_year", "ID"}, {"line45200_line2", "deceased_month", "ID"},
    {"line45200_line2", "deceased_day", "ID"},
    {"line45200_line3_1", "line45200_line1"}, {"line45200_line3_1", "line45200_line2"},
    {"line45200_line3", "line45200_line3_1"},
    {"line45200_line4", "adjusted_spouse_UCCB", "ID"}, {"line45200_line4", "adjusted_line11700", "T1"},
    {"line45200_line5", "line55370", "APPENDIX"}, {"line45200_line5", "line12500", "T1"},
    {"line45200_line6_1", "line45200_line4"}, {"line45200_line6_1", "line45200_line5"},
    {"line45200_line6", "line45200_line6_1"},
    {"line45200_line7", "line45200_line3"}, {"line45200_line7", "line45200_line6"},
    {"line45200_line8", "spouse_UCCB_repayment", "ID"}, {"line45200_line8", "line21300", "T1"},
    {"line45200_line9", "line55380", "APPENDIX"}, {"line45200_line9", "line23200_23", "APPENDIX"},
    {"line45200_line10_1", "line45200_line8"}, {"line45200_line10_1", "line45200_line9"},
    {"line45200_line10", "line45200_line10_1"},
    {"line45200_line11", "line45200_line7"}, {"line45200_line11", "line45200_line10"},
    {"line45200_line13", "line45200_line11"}, {"line45200_line13", "line45200_line12"},
    {"line45200_line14", "line21500", "T1"}, {"line45200_line14", "line33200", "T1"},
    {"line45200_line15", "line45200_line13"},
    {"line45200_line16", "line45200_line14"}, {"line45200_line16", "line45200_line15"},
    {"line45200_line16", "entry_month", "ID"}, {"line45200_line16", "entry_day", "ID"},
};

constexpr SrcDecl kBasicPersonal[] = {
    {"line30000_line3", "line23600_TOSI_negative", "T1"}, {"line30000_line3", "line52300", "S3"},
    {"line30000_line4", "col4_line2", "T1"},
    {"line30000_line5", "line30000_line3"}, {"line30000_line5", "line30000_line4"},
    {"line30000_line6", "line30000_line5"}, {"line30000_line6", "col5_line2", "T1"},
    {"line30000_line6", "col4_line2", "T1"},
    {"line30000_line7_1", "line30000_line2"}, {"line30000_line7_1", "line30000_line6"},
    {"line30000_line7", "line30000_line7_1"},
    {"line30000_line8_1", "line30000_line2"}, {"line30000_line8_1", "line30000_line7"},
    {"line30000_line8", "line30000_line8_1"},
    {"line30000_line9", "line30000_line1"}, {"line30000_line9", "line30000_line8"},
};

constexpr SrcDecl kAgeAmountLinks[] = {
    {"line30100_line1", "DOB_year", "ID"}, {"line30100_line1", "rate", "ID"},
    {"line30100_line2", "line23600_TOSI_negative", "T1"}, {"line30100_line2", "line52300", "S3"},
    {"line30100_line3", "rate", "ID"},
    {"line30100_line4", "line30100_line2"}, {"line30100_line4", "line30100_line3"},
    {"line30100_line5", "line30100_line4"},
    {"line30100_line6", "line30100_line1"}, {"line30100_line6", "line30100_line5"},
};

constexpr SrcDecl kPensionAmount[] = {
    {"line31400_line1", "line11500", "T1"}, {"line31400_line1", "SPP_pension", "T4A"},
    {"line31400_line1_1", "line11500_under65", "T1"},
    {"line31400_line2", "line11500_1", "APPENDIX"}, {"line31400_line2", "line11500_1_1", "APPENDIX"},
    {"line31400_line2", "line25600_0", "APPENDIX"},
    {"line31400_line5_1", "line31400_line2"}, {"line31400_line5_1", "line31400_line3"},
    {"line31400_line5_1", "line31400_line4"},
    {"line31400_line5", "line31400_line5_1"},
    {"line31400_line6", "line31400_line1"}, {"line31400_line6", "line31400_line5"},
    {"line31400_line6_1", "line31400_line1_1"}, {"line31400_line6_1", "line31400_line5"},
    {"line31400_line7", "pensionAmount", "T4RSP"}, {"line31400_line7", "pensionAmount1", "T4RSP"},
    {"line31400_line7_1", "pensionAmount1", "T4RSP"},
    {"line31400_lineA", "line31400_line6"}, {"line31400_lineA", "line31400_line7"},
    {"line31400_lineA_1", "line31400_line6_1"}, {"line31400_lineA_1", "line31400_line7_1"},
};

constexpr SrcDecl kDisabilitySupplementLinks[] = {
    {"line31600_line1", "DOB_year", "ID"}, {"line31600_line1", "rate", "ID"},
    {"line31600_line1", "claim31600", "T1"},
    {"line31600_line3", "rate", "ID"},
    {"line31600_line4_1", "line31600_line2"}, {"line31600_line4_1", "line31600_line3"},
    {"line31600_line4", "line31600_line4_1"},
    {"line31600_line5", "line31600_line1"}, {"line31600_line5", "line31600_line4"},
};

constexpr SrcDecl kPoliticalContributions[] = {
    {"line41000_col1_line1", "line40900", "T1"},
    {"line41000_col1_line3", "line41000_col1_line1"}, {"line41000_col1_line3", "line41000_col1_line2"},
    {"line41000_col1_line5", "line41000_col1_line3"}, {"line41000_col1_line5", "line41000_col1_line4"},
    {"line41000_col1_line7", "line41000_col1_line5"}, {"line41000_col1_line7", "line41000_col1_line6"},
    {"line41000_col2_line1", "line40900", "T1"},
    {"line41000_col2_line3", "line41000_col2_line1"}, {"line41000_col2_line3", "line41000_col2_line2"},
    {"line41000_col2_line5", "line41000_col2_line3"}, {"line41000_col2_line5", "line41000_col2_line4"},
    {"line41000_col2_line7", "line41000_col2_line5"}, {"line41000_col2_line7", "line41000_col2_line6"},
    {"line41000_col3_line1", "line40900", "T1"},
    {"line41000_col3_line3", "line41000_col3_line1"}, {"line41000_col3_line3", "line41000_col3_line2"},
    {"line41000_col3_line5", "line41000_col3_line3"}, {"line41000_col3_line5", "line41000_col3_line4"},
    {"line41000_col3_line7", "line41000_col3_line5"}, {"line41000_col3_line7", "line41000_col3_line6"},
};

constexpr SrcDecl kHomeAccessibilityTotals[] = {
    {"line2", "line1"},
    {"line4", "line2"}, {"line4", "line3"},
};

} // namespace

void FormT1WSs::add_cal_srcs() {
    declare(kDividends);
    declare(kInterest);
    declare(kCarryingCharges);
    declare(kSocialBenefits);
    declare(kNetIncomeChart);
    declare(kSecurityOptions);
    declare(kMedicalSupplement);
    declare(kBasicPersonal);
    declare(kAgeAmountLinks);
    declare(kPensionAmount);
    declare(kDisabilitySupplementLinks);
    declare(kPoliticalContributions);
    for (int i = 1; i <= kChartRows; ++i) add_field_src("line1", "amount" + std::to_string(i));
    declare(kHomeAccessibilityTotals);
}

} // namespace t1
