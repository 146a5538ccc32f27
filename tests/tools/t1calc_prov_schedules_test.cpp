// t1calc on a couple in Ontario: the spouse's amounts that ON(S2) takes
// and the ON428 line they reach agree with a hand reckoning.
#include "tests/tools/T1calc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using t1::test::t1calc;

TEST(T1calcProvSchedules, PrintsTheOntarioSpouseTransfer) {
    // The taxpayer (born 1964) earns 60,001; the spouse (born 1960, 64:
    // no age amount) has a pension of 8,000 and the disability amount,
    // whose certificate the taxpayer designates. The spouse's Ontario
    // credits (basic 12,399) exceed the spouse's income of 8,000, so
    // line 59120 is 0 and everything passes: the pension amount 2,000
    // capped at Ontario's 1,714, the disability amount 10,017; line 8 =
    // 1,714 + 10,017 = 11,731, which ON428 takes on line 58640.
    EXPECT_EQ(t1calc("--couple --set 'ID.dec31_province=ON' --set 'ID.married=X' --set 'ID.DOB_year=1964'"
                     " --set 'ID.spouse_DOB_year=1960' --set 'T4.box14=60001' --set 'APPENDIX.spouseT2201=X'"
                     " --set 'ID@2.DOB_year=1960' --set 'T4A@2.box016=8000' --set 'T1@2.claim31600=X'"
                     " --get 'ON(S2).line59050' --get 'ON(S2).line59070' --get 'ON(S2).line59120'"
                     " --get 'ON(S2).line8' --get 'ON428.line58640'"),
              "ON(S2).line59050=1714.000000\nON(S2).line59070=10017.000000\nON(S2).line59120=0.000000\n"
              "ON(S2).line8=11731.000000\nON428.line58640=11731.000000\n");
}

} // namespace
