// t1calc on a senior's return in several provinces: pension, interest and
// eligible dividends, with the provincial age amount, pension amount and
// dividend tax credit that the 428 worksheet and form give by hand.
#include "tests/tools/T1calc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using t1::test::t1calc;

// Born in 1955; a pension of 20,000 (T4A box 016), interest of 20,000 and
// eligible dividends of 10,000 (taxable amount 13,800): net and taxable
// income 53,800.
std::string senior(const std::string& province, const std::string& gets) {
    return t1calc("--set 'ID.dec31_province=" + province +
                  "' --set 'ID.DOB_year=1955' --set 'T4A.box016=20000' --set 'T5.box13=20000'"
                  " --set 'T5.box25=13800' " +
                  gets);
}

TEST(T1calcWorksheets, ASeniorsProvincialTaxInFourProvinces) {
    // Ontario: tax 2,598.02 + 2,354 x 9.15% (215.39) = 2,813.41. Credits
    // 12,399 + age 6,054 - 15% x (53,800 - 45,068) (4,744.20) + pension
    // 1,714 = 18,857.20 x 5.05% = 952.29; 1,861.12 left. Dividend credit
    // 13,800 x 10% = 1,380: 481.12. Tax reduction 2 x 286 - 481.12 =
    // 90.88: 390.24; health premium 600 (48,600 to 72,000): 990.24.
    EXPECT_EQ(senior("ON", "--get ON428WS.line58080_line7 --get ON428.line61520 --get ON428.line61500"
                           " --get T1.line42800"),
              "ON428WS.line58080_line7=4744.200000\nON428.line61520=1380.000000\nON428.line61500=952.290000\n"
              "T1.line42800=990.240000\n");
    // Nova Scotia: tax 2,600.96 + 24,210 x 14.95% (3,619.40) = 6,220.36.
    // Basic 8,481 + 3,000 - 6% x 28,800 (1,728) = 9,753; age 4,141 -
    // 15% x 22,972 (3,445.80) = 695.20 and supplement 1,465 - 2.93% x
    // 28,800 (843.84) = 621.16: 1,316.36; pension 1,173. 12,242.36 x 8.79%
    // = 1,076.10. Dividend credit 13,800 x 8.85% = 1,221.30: 3,922.96.
    EXPECT_EQ(senior("NS", "--get NS428.line58040 --get NS428.line58080 --get NS428.line61520 --get T1.line42800"),
              "NS428.line58040=9753.000000\nNS428.line58080=1316.360000\nNS428.line61520=1221.300000\n"
              "T1.line42800=3922.960000\n");
    // Alberta: 53,800 x 10% = 5,380. Credits 21,885 + age 6,099 - 15% x
    // 8,400 (4,839) + pension 1,685 = 28,409 x 10% = 2,840.90. Dividend
    // credit 13,800 x 8.12% = 1,120.56: 1,418.54.
    EXPECT_EQ(senior("AB", "--get AB428.line58080 --get AB428.line61520 --get T1.line42800"),
              "AB428.line58080=4839.000000\nAB428.line61520=1120.560000\nT1.line42800=1418.540000\n");
    // British Columbia: 2,425.61 + 5,863 x 7.7% (451.45) = 2,877.06.
    // Credits 12,580 + age 5,641 - 15% x 11,807 (3,869.95) + pension 1,000
    // = 17,449.95 x 5.06% = 882.97. Dividend credit 13,800 x 12% = 1,656:
    // 338.09; no tax reduction above 24,338 + 562 / 3.56%.
    EXPECT_EQ(senior("BC", "--get BC428.line58080 --get BC428.line61520 --get T1.line42800"),
              "BC428.line58080=3869.950000\nBC428.line61520=1656.000000\nT1.line42800=338.090000\n");
}

} // namespace
