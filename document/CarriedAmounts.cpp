// Last year's closing balances into this year's CARRY, LOSS, DONATION and
// the prior-year column of SUM.
#include "document/CarryForward.h"

#include "model/Accessors.h"
#include "model/Numbers.h"

#include <array>
#include <vector>

namespace t1 {

namespace {
void put(double x, std::string_view field, std::string_view form) { setFieldValue(fmtF(x), field, form); }
} // namespace

void setCARRYValues(const PriorYearFile& f, int fileReturn) {
    struct Row {
        const char* current;
        const char* prior;
        const char* priorForm;
    };
    static const Row kRows[] = {
        {"RRSP1", "RRSP3", "CARRY"},
        {"FHSA1", "line21", "S15"},
        {"moving1", "moving3", "CARRY"},
        {"GST1", "GST3", "CARRY"},
        {"federalTuition1", "federalTuition3", "CARRY"},
        {"provincialTuition1", "provincialTuition3", "CARRY"},
        {"CNIL1", "CNIL2", "CARRY"},
        {"CNIL3", "CNIL4", "CARRY"},
        {"IR", "IR", "CARRY"},
        {"AMT1", "AMT3", "CARRY"},
    };
    for (const Row& r : kRows) setFieldValue(f.value(r.prior, r.priorForm, 1, fileReturn), r.current, "CARRY");
    put(f.amount("line3", "S11", 1, fileReturn) - f.amount("line5", "S11", 1, fileReturn), "training_credit", "CARRY");
}

namespace {

// The part of last year's net capital loss balance of one period left
// after last year's claim, restated at the period's own inclusion rate
// (the amount before the adjustment to this year's rate). Rows: 1 before
// 1988 and 5 after 2000 at one half (factor 1), 2 for 1988-1989 at two
// thirds (factor 3/4), 3 for 1990 to February 27, 2000 at three quarters
// (factor 2/3), 4 for the rest of 2000 at the taxpayer's own 2000 rate IR
// (factor 1/2 / IR). A 2000 balance whose rate the file does not give is
// carried unchanged, never dropped.
double restated(int row, double r, double irPercent) {
    switch (row) {
    case 2: return r / 0.75;
    case 3: return r / (2.0 / 3.0);
    case 4: return irPercent > 0 && irPercent <= 100 ? r * 2 * irPercent / 100 : r;
    default: return r;
    }
}

void setCommonValues(const PriorYearFile& f, int fileReturn, const std::string& kind, int rows) {
    double c = f.amount(kind + "_thisyear", "LOSS", 1, fileReturn);
    // Of net capital losses, what the return deducted: line 25300 holds a
    // claim above the year's taxable capital gains to them.
    if (kind == "capital" && !f.value("line25300", "T1", 1, fileReturn).empty())
        c = std::min(c, f.amount("line25300", "T1", 1, fileReturn));
    const double ir = PriorYearFile::cDbl(removeAll(f.value("IR", "CARRY", 1, fileReturn), "%"));
    for (int i = 1; i <= rows; ++i) {
        double a = f.amount(kind + "_amount" + std::to_string(i), "LOSS", 1, fileReturn);
        if (c > a) {
            c -= a;   // used up
            continue;
        }
        double r = a - c;
        c = 0;
        if (kind == "capital") put(restated(i, r, ir), "capital_amount" + std::to_string(i) + "_1", "LOSS");
        else if (i > 1) put(r, kind + "_amount" + std::to_string(i - 1), "LOSS");
    }
}

void setLPLvalues(const PriorYearFile& f, int fileReturn) {
    double c = f.amount("limit_thisyear", "LOSS", 1, fileReturn);
    for (const char* row : {"limit_amount8687", "limit_amount1"}) {
        double a = f.amount(row, "LOSS", 1, fileReturn);
        if (c > a) {
            c -= a;
            continue;
        }
        put(a - c, row, "LOSS");
        c = 0;
    }
}

} // namespace

void setLOSSValues(const PriorYearFile& f, int fileReturn) {
    setLPLvalues(f, fileReturn);
    auto lastYearLoss = [&](const char* section, const char* row) {
        setFieldValue(f.value(section, "T1A", 1, fileReturn), row, "LOSS");
    };
    setCommonValues(f, fileReturn, "restrictFarm", 10);
    lastYearLoss("sectionV_result", "restrictFarm_amount10");
    setCommonValues(f, fileReturn, "farm", 10);
    lastYearLoss("sectionII_result", "farm_amount10");
    setCommonValues(f, fileReturn, "nonCapital", 10);
    lastYearLoss("sectionI_result", "nonCapital_amount10");
    setCommonValues(f, fileReturn, "capital", 5);
    put(getFieldValue("capital_amount5_1", "LOSS").num() + f.amount("sectionIII_result", "T1A", 1, fileReturn),
        "capital_amount5_1", "LOSS");
    setCommonValues(f, fileReturn, "personal", 7);
    lastYearLoss("sectionIV_result", "personal_amount7");
}

void setDonationValues(const PriorYearFile& f, int fileReturn) {
    auto number = [&](const std::string& field) {
        return PriorYearFile::cDbl(f.value(field, "DONATION", 1, fileReturn));
    };
    double x = number("chart04_carry");
    double y = number("chart04_carry_1") + number("US_donation_carry");
    // a[1..4], b[1..4]: last year's rows 2 to 5; a[5], b[5]: last year's own gifts.
    std::array<double, 6> a{}, b{};
    for (int m = 1; m <= 4; ++m) {
        a[m] = number("chart03_amount" + std::to_string(m + 1));
        b[m] = number("chart03_amount" + std::to_string(m + 1) + "_1");
    }
    a[5] = number("chart01_total");
    b[5] = number("chart01_total_1");
    // What was carried forward belongs to the most recent years first.
    auto assign = [](double carried, std::array<double, 6>& rows) {
        for (int m = 5; m >= 1; --m) {
            if (carried >= rows[m]) {
                carried -= rows[m];
            } else {
                rows[m] = carried;
                carried = 0;
            }
        }
    };
    assign(x, a);
    assign(y, b);
    for (int m = 1; m <= 5; ++m) {
        put(a[m], "chart03_amount" + std::to_string(m), "DONATION");
        put(b[m], "chart03_amount" + std::to_string(m) + "_1", "DONATION");
    }
}

void setSUMValues(const PriorYearFile& f, int fileReturn) {
    struct Row {
        const char* sum;
        std::vector<const char*> lines;
    };
    static const std::vector<Row> kRows = {
        {"employment_income4", {"line10100", "line10400"}},
        {"pension_income4", {"line11300", "line11400", "line11500", "line11600"}},
        {"EI4", {"line11900"}},
        {"investment_income4", {"line12000", "line12100"}},
        {"partner_income4", {"line12200"}},
        {"rental_income4", {"line12600"}},
        {"capital_gain4", {"line12700"}},
        {"support_payment4", {"line12800"}},
        {"RRSP_income4", {"line12900"}},
        {"other_income4", {"line11700", "line13000", "line13010", "line12500", "line12905", "line12906"}},
        {"selfEmployment_income4", {"line13500", "line13700", "line13900", "line14100", "line14300"}},
        {"social_assistance4", {"line14700"}},
        {"total_income4", {"line15000"}},
        {"RPP_deduction4", {"line20700", "line20800", "line21000"}},
        {"FHSA_deduction4", {"line20805"}},
        {"union4", {"line21200"}},
        {"child_care4", {"line21400"}},
        {"disability_support4", {"line21500"}},
        {"ABIL4", {"line21700"}},
        {"moving4", {"line21900"}},
        {"supportPayment4", {"line22000"}},
        {"carrying_charge4", {"line22100"}},
        {"selfEmploy_CPP4", {"line22200", "line22215"}},
        {"EDE4", {"line22400"}},
        {"employment_expenses4", {"line22900"}},
        {"clergy_residence4", {"line23100"}},
        {"social_benefits4", {"line23500"}},
        {"net_income4", {"line23600"}},
        {"security_options4", {"line24900"}},
        {"other_year_losses4", {"line25100", "line25200", "line25300"}},
        {"capital_gains_deduction4", {"line25400"}},
        {"northern_residents4", {"line25500"}},
        {"other_deductions4", {"line21300", "line23200", "line23210", "line24400", "line25000", "line25600"}},
        {"taxable_income4", {"line26000"}},
        {"federal_credits4", {"line35000"}},
        {"federal_tax4", {"line42000"}},
        {"selfEmployment_CPP4", {"line42100"}},
        {"socialBenefits_repayment4", {"line42200"}},
        {"provincial_tax4", {"line42800"}},
        {"total_payable4", {"line43500"}},
        {"tax_deducted4", {"line43700"}},
        {"cppEI_overpayment4", {"line44800", "line45000"}},
        {"medial_supplement4", {"line45200"}},
        {"other_credits4",
         {"line44100", "line45300", "line45355", "line45400", "line45600", "line45700", "line46900", "line47555",
          "line47556", "line47557"}},
        {"instalments4", {"line47600"}},
        {"provincal_credits4", {"line47900"}},
        {"total_credits4", {"line48200"}},
        {"balance4", {"line48400_48500"}},
    };
    for (const Row& r : kRows) {
        double sum = 0;
        for (const char* line : r.lines) sum += f.amount(line, "T1", 1, fileReturn);
        put(sum, r.sum, "SUM");
        // Last year's provincial credits come from last year's 428 form of
        // the province of residence (none for Quebec).
        if (std::string_view(r.sum) == "federal_credits4") {
            std::string prov = f.value("dec31_province_internal", "ID", 1, fileReturn);
            if (!prov.empty() && prov != "QC")
                put(f.amount("line61500", prov + "428", 1, fileReturn), "provincial_credits4", "SUM");
        }
    }
}

} // namespace t1
