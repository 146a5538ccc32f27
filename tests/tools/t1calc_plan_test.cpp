// t1calc --plan: a planner's 21 samples and best value, headless, with the
// returns left as closing the planner leaves them.
#include "document/Session.h"
#include "model/Accessors.h"
#include "model/Globals.h"
#include "platform/testing/ScriptedPlatform.h"
#include "tools/Driver.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace t1::driver {
namespace {

TEST(DriverPlan, PensionPlannerPrintsItsSamplesAndBestSplitAndLeavesTheElection) {
    platform::testing::ScriptedPlatform ui;
    myAppDirectory = T1_BUILD_DIR;
    resetModel();
    // A British Columbia couple: the pensioner (69) has an RPP pension of
    // 60,000 (line 21 = 30,000) and has elected 1,000; the spouse (54)
    // interest of 60,000. The lowest combined balance lies where the
    // pensioner's net income reaches 55,867, a split of 4,133 (the
    // pensioner's 20.5% bracket above it against the spouse's 20.5% + 7.7%).
    const std::vector<std::string> args = {
        "--couple", "--set", "ID.married=X", "--set", "ID.dec31_province=BC", "--set", "ID.DOB_year=1955",
        "--set", "ID.spouse_DOB_year=1970", "--set", "ID@2.DOB_year=1970", "--set", "T4A.box016=60000",
        "--set", "T5@2.box13=60000", "--set", "T1032.line22=1000", "--plan", "pension"};
    std::string out, err;
    ASSERT_EQ(run(args, out, err), 0) << err;
    std::istringstream lines(out);
    std::string line;
    int samples = 0;
    double best = -1;
    while (std::getline(lines, line)) {
        if (line.rfind("sample", 0) == 0) {
            // "sampleN=INPUT BALANCE BALANCE@2 COMBINED", the input every 1,500.
            EXPECT_EQ(line.rfind("sample" + std::to_string(samples) + "=" + std::to_string(samples * 1500) + ".00 ", 0),
                      0u)
                << line;
            ++samples;
        } else if (line.rfind("best=", 0) == 0) {
            best = std::stod(line.substr(5));
        }
    }
    EXPECT_EQ(samples, 21);
    EXPECT_NEAR(best, 4133, 1.0);
    // Closed: the election as entered.
    EXPECT_EQ(getFieldValue("line22", "T1032", 0, 0).num(), 1000);

    // A single return is refused with the planner's message.
    resetModel();
    out.clear();
    err.clear();
    EXPECT_EQ(run({"--set", "ID.dec31_province=BC", "--plan", "pension"}, out, err), 2);
    EXPECT_EQ(err.rfind("To use Pension Splitter, you must use joint spousal returns.", 0), 0u) << err;
    EXPECT_EQ(run({"--plan", "tax"}, out, err), 2);
    resetModel();
}

} // namespace
} // namespace t1::driver
