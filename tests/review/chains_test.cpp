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
    };
    const auto missing = rulesWithoutFunction();
    EXPECT_EQ(std::set<std::string>(missing.begin(), missing.end()), expected);
}

} // namespace
} // namespace t1::review
