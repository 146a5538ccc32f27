// t1calc on a Manitoba return with two equity credits: each is limited by
// the Manitoba tax left after the one before it.
#include "tests/tools/T1calc.h"

#include <gtest/gtest.h>

namespace {

using t1::test::t1calc;

TEST(T1calcEquityCredits, EachCreditTakesTheManitobaTaxLeft) {
    // Interest of 60,000: Manitoba tax 5,029.26 (47,000 x 10.8% + 13,000 x
    // 12.75% = 6,733.50, less 15,780 x 10.8% = 1,704.24). T1256 claims its
    // 2,000; T1256-1 the 3,029.26 left of its 4,000, leaving 970.74 unused
    // and no Manitoba tax.
    EXPECT_EQ(t1calc("--set 'ID.dec31_province=MB' --set 'T5.box13=60000' --set 'T1256.line1=2000'"
                     " --set 'T12561.line1=4000' --get 'T1256.line7' --get 'T12561.line6' --get 'T12561.line9'"
                     " --get 'MB428.line82'"),
              "T1256.line7=2000.000000\nT12561.line6=3029.260000\nT12561.line9=970.740000\nMB428.line82=0.000000\n");
}

} // namespace
