// Federal tax on taxable income: the five-column bracket chart, the tax on
// split income, the dividend tax credit, the minimum tax carryover, the
// total of non-refundable credits and the basic federal tax (line 42900).
//
// The brackets come from the federal figures (fed::kBrackets): the
// thresholds, rates and the tax on each threshold are preset fields of the
// chart (lines 2, 4 and 6 of each column), and the same figures pick the
// column. An amount
// equal to a limit stays in the lower column.
#include "forms/federal/T1.h"

#include "model/Accessors.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>

namespace t1 {

namespace {

constexpr double kBand1 = fed::kBrackets[1].threshold;
constexpr double kBand2 = fed::kBrackets[2].threshold;
constexpr double kBand3 = fed::kBrackets[3].threshold;
constexpr double kBand4 = fed::kBrackets[4].threshold;

std::string col(int k, int line) { return "col" + std::to_string(k) + "_line" + std::to_string(line); }

// Line 3 of column k: the amount above the column's threshold.
void overThreshold(int k) { FormData::result(std::max(0.0, FormData::num(col(k, 1)) - FormData::num(col(k, 2)))); }
// Line 5: that amount at the column's rate.
void atRate(int k) { FormData::result(FormData::num(col(k, 3)) * FormData::num(col(k, 4))); }
// Line 7: plus the tax on the threshold, for the column that holds the income.
void columnTax(int k) {
    if (FormData::num(col(k, 1)) != 0) FormData::result(FormData::num(col(k, 5)) + FormData::num(col(k, 6)));
    else FormData::result(0);
}

// The line 7 of the column that holds the income (the others hold 0).
double chartTax() {
    double t = FormData::num("col1_line7");
    for (int k = 2; k <= 5; ++k) {
        double c = FormData::num(col(k, 7));
        if (c > t) t = c;
    }
    return t;
}

} // namespace

void FormT1::col1_line1_cal() {
    double x = num("line1");
    result(x <= kBand1 ? x : 0);
}
void FormT1::col2_line1_cal() {
    double x = num("line1");
    result(x > kBand1 && x <= kBand2 ? x : 0);
}
void FormT1::col3_line1_cal() {
    double x = num("line1");
    result(x > kBand2 && x <= kBand3 ? x : 0);
}
void FormT1::col4_line1_cal() {
    double x = num("line1");
    result(x > kBand3 && x <= kBand4 ? x : 0);
}
void FormT1::col5_line1_cal() {
    double x = num("line1");
    result(x > kBand4 ? x : 0);
}

void FormT1::col1_line3_cal() { overThreshold(1); }
void FormT1::col2_line3_cal() { overThreshold(2); }
void FormT1::col3_line3_cal() { overThreshold(3); }
void FormT1::col4_line3_cal() { overThreshold(4); }
void FormT1::col5_line3_cal() { overThreshold(5); }
void FormT1::col1_line5_cal() { atRate(1); }
void FormT1::col2_line5_cal() { atRate(2); }
void FormT1::col3_line5_cal() { atRate(3); }
void FormT1::col4_line5_cal() { atRate(4); }
void FormT1::col5_line5_cal() { atRate(5); }
void FormT1::col1_line7_cal() { columnTax(1); }
void FormT1::col2_line7_cal() { columnTax(2); }
void FormT1::col3_line7_cal() { columnTax(3); }
void FormT1::col4_line7_cal() { columnTax(4); }
void FormT1::col5_line7_cal() { columnTax(5); }

void FormT1::line44_cal() { result(chartTax()); }
void FormT1::line47_QC_cal() { result(chartTax()); }
void FormT1::line40424_cal() { result(sum("line8", "T1206")); }

void FormT1::line40400_cal() {
    result((inProvince("QC") ? num("line47_QC") : num("line44")) + num("line40424"));
}

void FormT1::line40425_cal() {
    // 9.0301% of the taxable other-than-eligible dividends and 15.0198% of
    // the taxable eligible dividends, each written in dollars and cents as
    // on the worksheet's lines before they are added.
    result(roundTo(num("line12010") * fed::kDividendCreditRate, 2) +
           roundTo((num("line12000") - num("line12010")) * fed::kEligibleDividendCreditRate, 2));
}

void FormT1::line42900_cal() {
    double credits = inProvince("QC") ? num("line53_QC") : num("line50");
    result(std::max(0.0, num("line40400") - credits));
}

} // namespace t1
