// t1calc --review on a complete return of an employee in each province and
// territory but Quebec: the review lists no Error.
#include "tests/tools/T1calc.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace t1::test {
namespace {

class CompleteReturnReview : public ::testing::TestWithParam<const char*> {};

TEST_P(CompleteReturnReview, ListsNoError) {
    const std::string prov = GetParam();
    std::string args;
    auto set = [&](const std::string& what) { args += " --set '" + what + "'"; };
    set("ID.dec31_province=" + prov);
    set("ID.first_name=Jean");
    set("ID.last_name=Tremblay");
    set("ID.SIN=046454286");
    set("ID.DOB_year=1980");
    set("ID.DOB_month=5");
    set("ID.DOB_day=17");
    set("ID.single=X");
    set("ID.language_E=X");
    set("ID.street=12 Main Street");
    set("ID.city=Capital");
    set("ID.province=" + prov);
    set("ID.foreign_property_no=X");
    set("APPENDIX.propertyFlip_no=X");
    for (const char* q : {"q1_no", "q2_no", "q3_no"}) set(std::string("S6.") + q + "=X");
    if (prov == "YT") {
        set("YT(S14).line63790_no=X");
        set("ID.YT_first_nation_no=X");
    }
    set("T4.province=" + prov);
    set("T4.box14=52000");
    set("T4.box16=3100");
    set("T4.box18=860");
    set("T4.box22=8000");
    set("T4.box24=52000");
    set("T4.box26=52000");
    const std::string out = t1calc(args + " --review");
    std::istringstream lines(out);
    std::string errors;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Error ", 0) == 0) errors += line + "\n";
    EXPECT_EQ(errors, "") << out;
}

INSTANTIATE_TEST_SUITE_P(EachProvince, CompleteReturnReview,
                         ::testing::Values("AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "SK", "YT"));

} // namespace
} // namespace t1::test
