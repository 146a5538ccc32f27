// The chains by name: every name a family gives is in a chain, and the
// names still without a rule are exactly those of the families not yet
// written.
#include "review/Chains.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace t1::review {
namespace {

TEST(Chains, HoldTheirRulesOnceEach) {
    EXPECT_EQ(chainEPS().size(), 123u);
    EXPECT_EQ(chainNetfile().size(), 12u);
    EXPECT_EQ(chainReFile().size(), 1u);
    std::set<std::string> names;
    for (auto chain : {chainEPS(), chainNetfile(), chainReFile()})
        for (const char* n : chain) EXPECT_TRUE(names.insert(n).second) << n;
    std::set<std::string> given;
    for (FamilyFn family : families())
        for (const RuleEntry& e : family()) {
            EXPECT_TRUE(names.count(e.name)) << e.name << " is in no chain";
            EXPECT_TRUE(given.insert(e.name).second) << e.name << " is given twice";
            EXPECT_NE(e.fn, nullptr) << e.name;
        }
}

TEST(Chains, NamesStillWithoutARule) {
    // The rules of the families still to be written; empty once every rule
    // of the chains exists.
    const std::set<std::string> expected = {
        "EPS121", "EPS324", "EPSS2", "EPSS2MJ", "EPSS3", "EPSS9",
        "EPSBC428", "EPSBC428MJ", "EPSBC479", "EPSQC", "EPSON428", "EPSON428MJ",
        "EPSON_BEN", "EPSON479", "EPSMB428", "EPSMB479", "EPSNS428", "EPSNS428MJ",
        "EPSNT479", "EPSNU428MJ", "EPSNU479", "EPSPE_S2", "EPSPE428", "EPSPE428MJ",
        "EPSSK428", "EPSYT479", "EPSRC360", "EPSRC383", "EPSPeriod1", "EPSSelfEmploy",
        "EPSCAIS", "EPS6808", "EPSF9922", "EPST936", "EPSF5354", "EPSS5A",
        "EPSF305", "EPSF306", "EPSF313", "EPSF58330", "EPSF318", "EPSF232",
        "EPST691", "EPST1014_1", "EPST1014_2", "EPST1212", "EPST1164", "EPST1273",
        "EPST1274", "EPST224", "EPST2125", "EPST3", "EPST4", "EPST4A",
        "EPSS11", "EPSS12", "EPSF11900", "EPSF10102", "EPSF220", "EPSF244",
        "EPSF253", "EPSF326", "EPSF352", "EPSF367", "EPSF5112", "EPSF457",
        "EPSF465", "EPST1206", "EPST1272", "EPST2017", "EPSNB428", "EPSNL428",
        "EPSNL428MJ", "EPSNL479", "EPSLogging", "EPSRC62", "EPSRC267", "EPSRC268",
        "EPSRC269", "EPSRCForms", "EPST2091_IND_", "EPST1255", "EPST2043", "EPST5013",
        "EPST2203", "EPSS5AMJ", "EPST1170", "EPST778", "EPST89", "EPST90",
        "EPST1129", "EPST2209", "EPSF141", "EPST1135", "EPST1134",
    };
    const auto missing = rulesWithoutFunction();
    EXPECT_EQ(std::set<std::string>(missing.begin(), missing.end()), expected);
}

} // namespace
} // namespace t1::review
