// The provincial tax forms for multiple jurisdictions (the 428MJ forms):
// a province's tax on its share of a return whose income is allocated over
// several jurisdictions on T2203. They use the 428 frame with the
// province's 428 figures (its brackets, credit rate and minimum tax share)
// and the multiple-jurisdiction frame rows (forms/mj/Form428MJLines.inc):
// the chart taxes the whole taxable income while the province has income
// allocated to it, the province's credit block comes from T2203, and the
// province's allocation share of the result is its tax.
#pragma once

#include "forms/provincial/Form428.h"

namespace t1 {

class Form428MJ : public Form428 {
public:
    // Printed (with this print number) only while the province has income
    // allocated to it.
    int printNum() override;

protected:
    virtual int printNumber() const { return 0; }
    // The province's allocation line on T2203 ("line52150" for Ontario).
    std::string allocationLine() const;
    // A line only a resident of the province has: the amount, else 0.
    void residentOnly(double amount) const;
    // The provincial foreign tax credit: the largest amount of each of the
    // five T2036 countries over the copies, added up.
    static double foreignTaxCredit();

public:
    // The resident's dividend ratio lines, the same on every form that has
    // them (MJLINE rows): line 25 = line 19 x 100, line 26 = (line 24 -
    // line 25) x 100, line 27 = line 23 x line 26.
    void line25_cal();
    void line26_1_cal();
    void line27_1_cal();
};

} // namespace t1
