// t1calc on a British Columbia couple: the sales tax credit it prints agrees
// with a hand reckoning of BC479.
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
