// t1calc on a Manitoba couple where only one return enters MB479 data: the
// other return's MB479, empty, must not take the credits away.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

std::string t1calc(const std::string& args) {
    std::string out;
    FILE* p = popen((std::string(T1CALC_PATH) + " " + args + " 2>&1").c_str(), "r");
    if (!p) return out;
    std::array<char, 256> buf;
    while (fgets(buf.data(), buf.size(), p)) out += buf.data();
    pclose(p);
    return out;
}

TEST(T1calcMB479, AnEmptyMB479OnTheOtherReturnKeepsTheCouplesCredits) {
    const std::string couple = "--couple --set 'ID.dec31_province=MB' --set 'ID.married=X' ";
    // The taxpayer: interest 10,000, rent 6,000 for 12 months; the spouse
    // has no income. Family net income 10,000; personal credit 195 (basic)
    // + 195 (spouse) - 1% x 10,000 = 290; renters 52.08 x 12 = 624.96;
    // no T5007 on either return: the whole 914.96.
    EXPECT_EQ(t1calc(couple + "--set 'T5.box13=10000' --set 'MB479.rent_paid1=6000' --set 'MB479.num_of_month1=12' "
                              "--get 'MB479.line61255' --get 'MB479.line100' --get 'T1.line47900'"),
              "MB479.line61255=100.000000\nMB479.line100=914.960000\nT1.line47900=914.960000\n");
    // The same rent entered on the spouse's return: the basic credit is
    // the taxpayer's (the spouse's line 7 is 0), so the spouse's personal
    // credit is 0 and line 100 holds the renters credit 624.96; the
    // taxpayer keeps 195 + 195 - 1% x 10,000 = 290.
    EXPECT_EQ(t1calc(couple + "--set 'T5@2.box13=10000' --set 'MB479@2.rent_paid1=6000' "
                              "--set 'MB479@2.num_of_month1=12' --get 'MB479@2.line61255' --get 'MB479@2.line100' "
                              "--get 'T1@2.line47900' --get 'MB479.line100'"),
              "MB479@2.line61255=100.000000\nMB479@2.line100=624.960000\nT1@2.line47900=624.960000\n"
              "MB479.line100=290.000000\n");
}

} // namespace
