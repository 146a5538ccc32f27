// t1calc on returns of the territories: the cost of living credits it
// prints agree with a hand reckoning of NT479 and NU479.
#include "tests/tools/T1calc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using t1::test::t1calc;

// A couple in the Northwest Territories, interest of 10,000 and 20,000.
// Basic credits: 10,000 x 2.6% = 260 and 312 + 8,000 x 1.25% = 412. The
// first return keeps the supplement (the spouse's return gives it up when
// added): 350 + 350 - 260 - 412 = 28, so 288 in all; the spouse has 412.
TEST(T1calcNorth, PrintsTheNorthwestTerritoriesCostOfLivingCreditOfACouple) {
    EXPECT_EQ(t1calc("--couple --set 'ID.married=X' --set 'ID.dec31_province=NT' --set 'ID.DOB_year=1980'"
                     " --set 'ID@2.DOB_year=1980' --set 'T5.box13=10000' --set 'T5@2.box13=20000'"
                     " --get 'NT479@2.line7' --get 'NT479.line62480' --get 'T1.line47900' --get 'T1@2.line47900'"),
              "NT479@2.line7=0\nNT479.line62480=412.000000\nT1.line47900=288.000000\nT1@2.line47900=412.000000\n");
}

// Nunavut, interest of 60,000: cost of living 2% = 1,200. Nunavut tax
// 53,268 x 4% + 6,732 x 7% = 2,601.96 less 18,767 x 4% = 750.68: 1,851.28,
// of which 651.28 is left after the 1,200; contributions of 500 give
// 100 + 50% x 400 = 300. Line 21: 1,500.
TEST(T1calcNorth, PrintsTheNunavutCredits) {
    EXPECT_EQ(t1calc("--set 'ID.dec31_province=NU' --set 'T5.box13=60000' --set 'NU479.line63991=500'"
                     " --get 'NU479.line20' --get 'T1.line47900'"),
              "NU479.line20=300.000000\nT1.line47900=1500.000000\n");
}

} // namespace
