// t1calc on a return of the western provinces: the provincial tax it prints
// agrees with a hand reckoning of the 428 form, and the British Columbia
// sales tax credit with one of BC479.
#include "tests/tools/T1calc.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(T1calcCredits479, PrintsTheBritishColumbiaSalesTaxCreditOfACouple) {
    // Interest of 20,000, a spouse with a net income of 5,000 (claimed for
    // the spouse amount): family net income 25,000, less the couple's base
    // of 18,000 leaves 7,000; 75 + 75 - 2% x 7,000 (140) = 10, the whole of
    // BC479 line 42 and of T1 line 47900.
    EXPECT_EQ(t1calc("--set 'ID.dec31_province=BC' --set 'ID.married=X' --set 'ID.spouse_net_income=5000'"
                     " --set 'T5.box13=20000' --get 'BC479.line6' --get 'BC479.line13' --get 'T1.line47900'"),
              "BC479.line6=25000.000000\nBC479.line13=10.000000\nT1.line47900=10.000000\n");
    // Alone with 16,000: 75 - 2% x (16,000 - 15,000) = 55.
    EXPECT_EQ(t1calc("--set 'ID.dec31_province=BC' --set 'ID.single=X' --set 'T5.box13=16000' --get 'BC479.line13'"),
              "BC479.line13=55.000000\n");
}

} // namespace
