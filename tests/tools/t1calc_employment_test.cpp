// t1calc on a hand-worked return with employment expenses: the T777 is
// switched on by the first entry into it and its total reaches line 22900.
#include "document/Session.h"
#include "model/Globals.h"
#include "platform/testing/ScriptedPlatform.h"
#include "tools/Driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace t1::driver {
namespace {

TEST(DriverEmployment, T777ExpensesReachLine22900) {
    resetModel();
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    std::string out, err;
    // Advertising 1,200, supplies 300, meals 800 at 50% = 400: 1,900 on
    // the T777 and on line 22900.
    const std::vector<std::string> args = {
        "--set", "ID.dec31_province=ON", "--set", "T4.box14=60000",      "--set", "T777.line8520=1200",
        "--set", "T777.line8810=300",     "--set", "T777.line8523_1=800", "--get", "T777.line9368",
        "--get", "T1.line22900"};
    EXPECT_EQ(run(args, out, err), 0) << err;
    EXPECT_EQ(out, "T777.line9368=1900.000000\nT1.line22900=1900.000000\n");
    resetModel();
}

} // namespace
} // namespace t1::driver
