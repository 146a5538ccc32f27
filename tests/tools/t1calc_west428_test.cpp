// t1calc on a return of the western provinces: the provincial tax it prints
// agrees with a hand reckoning of the 428 form.
#include "tests/tools/T1calcRun.h"

#include <gtest/gtest.h>

namespace {

using t1::test::t1calc;

TEST(T1calcWest428, PrintsTheProvincialTaxOfAnInterestIncome) {
    // Alberta, interest of 60,000 and nothing else: net and taxable income
    // 60,000. Tax 60,000 x 10% = 6,000; credits: the basic personal amount
    // 21,885 x 10% = 2,188.50; Alberta tax 6,000 - 2,188.50 = 3,811.50,
    // which the T1 takes on line 42800.
    EXPECT_EQ(t1calc("--set 'ID.dec31_province=AB' --set 'T5.box13=60000' --get 'AB428.line66' --get 'T1.line42800'"),
              "AB428.line66=3811.500000\nT1.line42800=3811.500000\n");
    // The same income in Manitoba: 47,000 x 10.8% + 13,000 x 12.75% =
    // 5,076 + 1,657.50 = 6,733.50; credits 15,780 x 10.8% = 1,704.24 (the
    // family tax benefit is 2,065 - 9% x 60,000, below 0); Manitoba tax
    // 6,733.50 - 1,704.24 = 5,029.26.
    EXPECT_EQ(t1calc("--set 'ID.dec31_province=MB' --set 'T5.box13=60000' --get 'MB428.line82'"),
              "MB428.line82=5029.260000\n");
}

} // namespace
