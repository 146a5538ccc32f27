// t1calc on a couple's pension split: the pensioner (66) elects to split
// 20,000 of a 60,000 RPP pension with the spouse (60).
#include "document/Session.h"
#include "model/Globals.h"
#include "platform/testing/ScriptedPlatform.h"
#include "tools/Driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace t1::driver {
namespace {

TEST(DriverPensionSplit, EachReturnTakesItsSideOfTheElection) {
    resetModel();
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    std::string out, err;
    // At most half of 60,000 may be split (30,000). The pensioner deducts
    // the 20,000 elected on line 21000; the spouse reports it on line 11600.
    const std::vector<std::string> args = {
        "--couple", "--set", "ID.married=X", "--set", "ID.dec31_province=ON", "--set", "ID.DOB_year=1958",
        "--set", "ID.spouse_DOB_year=1964", "--set", "ID@2.DOB_year=1964", "--set", "T4A.box016=60000",
        "--set", "T1032.line22=20000", "--get", "T1032.line21", "--get", "T1.line11600", "--get", "T1.line21000",
        "--get", "T1@2.line11600", "--get", "T1@2.line21000"};
    EXPECT_EQ(run(args, out, err), 0) << err;
    EXPECT_EQ(out, "T1032.line21=30000.000000\nT1.line11600=0.000000\nT1.line21000=20000.000000\n"
                   "T1@2.line11600=20000.000000\nT1@2.line21000=0.000000\n");
    // More than line 21 is refused with the form's words.
    const std::vector<std::string> tooMuch = {
        "--couple", "--set", "ID.married=X", "--set", "ID.dec31_province=ON", "--set", "ID.DOB_year=1958",
        "--set", "T4A.box016=60000", "--set", "T1032.line22=30001"};
    resetModel();
    out.clear();
    err.clear();
    EXPECT_EQ(run(tooMuch, out, err), 2);
    EXPECT_NE((out + err).find("Line 22 cannot exceed line 21."), std::string::npos) << out << err;
    resetModel();
}

} // namespace
} // namespace t1::driver
