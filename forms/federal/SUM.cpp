#include "forms/federal/SUM.h"

#include "forms/figures/Provinces.h"
#include "model/Context.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Messages.h"

#include <array>
#include <string>

namespace t1 {

namespace {

constexpr int kColumns = 5;
constexpr int kSpouseColumn = 2;
constexpr int kPriorYearColumn = 4;

// The T1 lines that columns 1 and 2 of a row add up.
struct SumRow {
    const char* name;
    std::array<const char*, 10> t1;   // nullptr after the last
};

constexpr SumRow kRows[] = {
    {"employment_income", {"line10100", "line10400"}},
    {"pension_income", {"line11300", "line11400", "line11500", "line11600"}},
    {"EI", {"line11900"}},
    {"investment_income", {"line12000", "line12100"}},
    {"partner_income", {"line12200"}},
    {"rental_income", {"line12600"}},
    {"capital_gain", {"capital_gain"}},
    {"support_payment", {"line12800"}},
    {"RRSP_income", {"line12900"}},
    {"other_income", {"line12905", "line12906", "line13000", "line13010", "line11700", "line12500"}},
    {"selfEmployment_income", {"line13500", "line13700", "line13900", "line14100", "line14300"}},
    {"social_assistance", {"line14700"}},
    {"total_income", {"line15000"}},
    {"RPP_deduction", {"line20700", "line20800", "line21000"}},
    {"FHSA_deduction", {"line20805"}},
    {"union", {"line21200"}},
    {"child_care", {"line21400"}},
    {"disability_support", {"line21500"}},
    {"ABIL", {"line21700"}},
    {"moving", {"line21900"}},
    {"supportPayment", {"line22000"}},
    {"carrying_charge", {"line22100"}},
    {"selfEmploy_CPP", {"line22200", "line22215"}},   // and line22300 in Quebec
    {"EDE", {"line22400"}},
    {"employment_expenses", {"line22900"}},
    {"clergy_residence", {"line23100"}},
    {"social_benefits", {"line23500"}},
    {"net_income", {"line23600"}},
    {"security_options", {"line24900", "line24901"}},
    {"other_year_losses", {"line25100", "line25200", "line25300"}},
    {"capital_gains_deduction", {"capitalGain_deduction"}},
    {"other_deductions", {"line23200", "line24400", "line25000", "line25600", "line21300"}},
    {"northern_residents", {"line25500"}},
    {"taxable_income", {"line26000"}},
    {"federal_credits", {"line35000"}},
    {"provincial_credits", {}},   // the province's 428 form
    {"federal_tax", {"line42000"}},
    {"selfEmployment_CPP", {"line42100"}},
    {"selfEmployment_EI", {"line42120"}},
    {"socialBenefits_repayment", {"line42200"}},
    {"provincial_tax", {"line42800"}},
    {"total_payable", {"line43500"}},
    {"tax_deducted", {"line43700"}},
    {"cppEI_overpayment", {"line44800", "line45000"}},
    {"medial_supplement", {"line45200"}},
    {"other_credits",
     {"line44100", "line45300", "line45350", "line45355", "line45400", "line45600", "line45700", "line46900",
      "line47555", "line47556"}},
    {"instalments", {"line47600"}},
    {"provincal_credits", {"line47900"}},
    {"total_credits", {"line48200"}},
    {"balance", {"line48400_48500"}},   // positive: balance owing; negative: refund
};


const SumRow* findRow(std::string_view name) {
    for (const SumRow& r : kRows)
        if (name == r.name) return &r;
    return nullptr;
}

std::string cell(std::string_view row, int column) { return std::string(row) + std::to_string(column); }

} // namespace

// ---------------------------------------------------------------- definition

void FormSUMs::init() {
    formName = "SUM";
    if (!initAllForm) internalField = true;
    add_formData();
}

void FormSUMs::add_cal_srcs() {
    if (!internalField) add_internal_srcs();
}

void FormSUMs::add_internal_srcs() {
    for (const SumRow& r : kRows) {
        const std::string_view row = r.name;
        for (int column = 1; column <= kSpouseColumn; ++column) {
            const std::string dest = cell(row, column);
            for (const char* line : r.t1) {
                if (!line) break;
                add_field_src(dest, line, "T1");
                if (row == "selfEmploy_CPP" && std::string_view(line) == "line22215") {
                    add_field_src(dest, "dec31_province_internal", "ID");
                    add_field_src(dest, "line22300", "T1");
                }
            }
            if (row == "provincial_credits") {
                // Which province's form it reads follows the province of residence.
                add_field_src(dest, "dec31_province_internal", "ID");
                for (const char* p : prov::kWith428) add_field_src(dest, "line61500", (std::string(p) + "428").c_str());
            }
        }
        add_cal_src_local(row);
    }
}

void FormSUMs::add_cal_src_local(std::string_view row) {
    add_field_src(cell(row, 3), cell(row, 1));
    add_field_src(cell(row, 3), cell(row, 2));
    add_field_src(cell(row, 5), cell(row, 1));
    add_field_src(cell(row, 5), cell(row, kPriorYearColumn));
}

// ---------------------------------------------------------------- copy

const CalcTable& FormSUM::calcTable() const {
#define SUM_CHART_ENTRY(row) CHART(row),
    static const CalcTable t{{}, {SUM_ROWS(SUM_CHART_ENTRY)}};
#undef SUM_CHART_ENTRY
    return t;
}

void FormSUM::add_fields() {
    FormData::add_fields();
    if (parent && parent->internalField) return;
    currInitForm = this;
    add_internal_fields();
}

// Every cell is an amount of the chart; column 2 holds the spouse's figures.
void FormSUM::add_internal_fields() {
    pageNum = 0;
    pageNum = 1;
    for (int column = 1; column <= kColumns; ++column)
        for (const SumRow& r : kRows)
            new_field(cell(r.name, column), kMoney, 7, -1, nullptr, true, column == kSpouseColumn);
    pageNum = 2;
}

double FormSUM::fieldValue_sameLine(std::string_view row, int column) {
    if (column == 3) return fieldValue(cell(row, 1)).num() + fieldValue(cell(row, 2)).num();
    if (column == 5) return fieldValue(cell(row, 1)).num() - fieldValue(cell(row, kPriorYearColumn)).num();
    MsgBox("Invalid column number: " + std::to_string(column));
    return 0;
}

// Column 1 reads this return's T1 and column 2 the spouse's: each cell's
// declared sources are bound to its return. The province of residence is
// the couple's.
void FormSUM::rowCal(std::string_view row, int column) {
    if (column != 1 && column != kSpouseColumn) {
        result(fieldValue_sameLine(row, column));
        return;
    }
    if (row == "provincial_credits") {
        const std::string& province = calcProvince();
        if (province != "QC" && !province.empty()) result(fieldValue("line61500", province + "428").num());
        else resultWhole(0);
        return;
    }
    const SumRow* r = findRow(row);
    double total = 0;
    if (r)
        for (const char* line : r->t1) {
            if (!line) break;
            total += fieldValue(line, "T1").num();
        }
    if (row == "selfEmploy_CPP" && calcProvince() == "QC") total += fieldValue("line22300", "T1").num();
    result(total);
}

#define SUM_DEFINE_CAL(row) \
    void FormSUM::row##_cal(int column) { rowCal(#row, column); }
SUM_ROWS(SUM_DEFINE_CAL)
#undef SUM_DEFINE_CAL

} // namespace t1
