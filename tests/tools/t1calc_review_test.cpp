// t1calc --review: one line per finding, Errors first, status 0.
#include "tests/tools/T1calc.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace t1::test {
namespace {

std::vector<std::string> linesOf(const std::string& out) {
    std::vector<std::string> v;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}

// A single Ontario employee with one T4, every question answered.
const char* const kEmployee =
    "--set ID.first_name=Anne --set ID.last_name=Smith --set ID.SIN=130692544 --set ID.single=X "
    "--set ID.DOB_year=1985 --set ID.DOB_month=6 --set ID.DOB_day=15 --set ID.dec31_province=ON "
    "--set ID.foreign_property_no=X --set T4.province=ON --set T4.box14=52000 --set T4.box22=8000 "
    "--set T4.box16=3500 --set T4.box18=1000 --set S6.q1_no=X --set S6.q2_no=X --set S6.q3_no=X "
    "--set APPENDIX.propertyFlip_no=X --set 'ID.street=12 Elm Street' --set ID.city=Ottawa "
    "--set ID.province_CAN=ON --set ID.postal_code_CAN=K1A0B1";

TEST(T1calcReview, ACompleteEmployeeReturnHasNoError) {
    const std::string out = t1calc(std::string(kEmployee) + " --review; echo status=$?");
    for (const std::string& l : linesOf(out)) {
        EXPECT_FALSE(l.starts_with("Error ")) << l;
        if (!l.starts_with("status=")) { EXPECT_TRUE(l.starts_with("Review ")) << l; }
    }
    EXPECT_NE(out.find("Review APPENDIX.priorYear: NETFILE now accepts"), std::string::npos) << out;
    EXPECT_NE(out.find("status=0"), std::string::npos) << out;
}

TEST(T1calcReview, ErrorsComeFirstAndNameTheirField) {
    // CPP on 52,000 of Ontario employment: (52,000 - 3,500) x 5.95% = 2,885.75
    // required; 4,000 deducted leaves 1,114.25 overpaid, above $750.
    const std::string out = t1calc("--set ID.SIN=046454286 --set T4.province=ON --set T4.box14=52000 "
                                   "--set T4.box16=4000 --review; echo status=$?");
    const std::vector<std::string> lines = linesOf(out);
    bool review = false;
    for (const std::string& l : lines) {
        if (l.starts_with("Review ")) review = true;
        if (l.starts_with("Error ")) { EXPECT_FALSE(review) << "an Error after a Review: " << l; }
    }
    EXPECT_NE(out.find("Error ID.SIN: First digit of SIN is 0 (form ID)"), std::string::npos) << out;
    EXPECT_NE(out.find("Review T1.line44800: Line 44800 (CPP or QPP overpayment) of form T1 is more than $750.00. "
                       "Please verify T-slips and all the related entries.\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("status=0"), std::string::npos);
}


// A complete return of an employee in each province and territory but
// Quebec, with the province's own questions answered: no Error.
class CompleteReturnReview : public ::testing::TestWithParam<const char*> {};

TEST_P(CompleteReturnReview, ListsNoError) {
    const std::string prov = GetParam();
    std::string args = kEmployee;
    for (const std::string f : {"ID.dec31_province=ON", "T4.province=ON", "ID.province_CAN=ON"})
        args.replace(args.find(f), f.size(), f.substr(0, f.size() - 2) + prov);
    // A postal code of the province: its first letter.
    static const std::map<std::string, char> kFirstLetter = {
        {"AB", 'T'}, {"BC", 'V'}, {"MB", 'R'}, {"NB", 'E'}, {"NL", 'A'}, {"NS", 'B'},
        {"NT", 'X'}, {"NU", 'X'}, {"ON", 'K'}, {"PE", 'C'}, {"SK", 'S'}, {"YT", 'Y'}};
    args[args.find("postal_code_CAN=K") + 16] = kFirstLetter.at(prov);
    if (prov == "YT") args += " --set 'YT(S14).line63790_no=X' --set ID.YT_first_nation_no=X";
    const std::string out = t1calc(args + " --review");
    for (const std::string& l : linesOf(out)) EXPECT_FALSE(l.starts_with("Error ")) << prov << ": " << l;
}

INSTANTIATE_TEST_SUITE_P(EachProvince, CompleteReturnReview,
                         ::testing::Values("AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "SK", "YT"));

} // namespace
} // namespace t1::test
