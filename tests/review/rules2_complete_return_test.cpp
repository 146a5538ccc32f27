// A complete return of an employee in each province and territory but
// Quebec: no rule of the review finds an Error in it.
#include "tests/review/RuleFixture.h"

namespace t1::test {
namespace {

class CompleteReturn : public OneRule, public ::testing::WithParamInterface<const char*> {
protected:
    // Every rule of every family, in table order; the texts of the Errors.
    std::vector<std::string> errorsOfAllRules() {
        review::ReviewList& l = review::reviewRun().list;
        l.clear();
        review::Review r(l);
        for (review::FamilyFn family : review::families())
            for (const review::RuleEntry& e : family()) e.fn(r);
        return texts(l, true);
    }
};

TEST_P(CompleteReturn, HasNoError) {
    const std::string prov = GetParam();
    liveIn(prov);
    set("ID", "first_name", "Jean");
    set("ID", "last_name", "Tremblay");
    set("ID", "DOB_year", "1980");
    set("ID", "DOB_month", "5");
    set("ID", "DOB_day", "17");
    set("ID", "single", "X");
    set("ID", "foreign_property_no", "X");
    set("APPENDIX", "propertyFlip_no", "X");
    for (const char* q : {"q1_no", "q2_no", "q3_no"}) set("S6", q, "X");
    if (prov == "YT") {
        set("YT(S14)", "line63790_no", "X");
        set("ID", "YT_first_nation_no", "X");
    }
    set("T4", "province", prov);
    set("T4", "box14", "52000");
    set("T4", "box16", "3100");
    set("T4", "box18", "860");
    set("T4", "box22", "8000");
    set("T4", "box24", "52000");
    set("T4", "box26", "52000");
    EXPECT_EQ(errorsOfAllRules(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EachProvince, CompleteReturn,
                         ::testing::Values("AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "SK", "YT"));

} // namespace
} // namespace t1::test
