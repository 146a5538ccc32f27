// t1calc on a hand-worked return: one T4 of 80,000 with its CPP, second
// additional CPP, EI, pensionable and insurable amounts.
#include "document/Session.h"
#include "model/Globals.h"
#include "platform/testing/ScriptedPlatform.h"
#include "tools/Driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace t1::driver {
namespace {

TEST(DriverContributions, AT4Of80000GivesItsCppAndEiLines) {
    resetModel();
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    std::string out, err;
    // Pensionable earnings count up to 73,200: (68,500 - 3,500) = 65,000 at
    // 4.95% = 3,217.50 (line 30800); 1% = 650 and (73,200 - 68,500) x 4% =
    // 188 of enhanced contributions (line 22215), as deducted (3,867.50 and
    // 188). EI: 63,200 x 1.66% = 1,049.12 (line 31200). No self-employment:
    // nothing on line 22200.
    const std::vector<std::string> args = {
        "--set", "ID.dec31_province=ON", "--set", "ID.DOB_year=1984", "--set", "ID.DOB_month=5",
        "--set", "T4.box14=80000", "--set", "T4.box16=3867.50", "--set", "T4.box16A=188",
        "--set", "T4.box18=1049.12", "--set", "T4.box26=80000", "--set", "T4.box24=63200",
        "--get", "T1.line22200", "--get", "T1.line22215", "--get", "T1.line30800", "--get", "T1.line31200",
        "--get", "T1.line44800", "--get", "T1.line45000"};
    EXPECT_EQ(run(args, out, err), 0) << err;
    EXPECT_EQ(out, "T1.line22200=0\nT1.line22215=838.000000\nT1.line30800=3217.500000\n"
                   "T1.line31200=1049.120000\nT1.line44800=0.000000\nT1.line45000=0\n");
    resetModel();
}

} // namespace
} // namespace t1::driver
