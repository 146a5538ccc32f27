// t1calc on a couple prepared together: the spouse with the higher net
// income claims the spouse amount, whichever return is the taxpayer's; the
// one with more Nova Scotia tax claims the low-income tax reduction; the
// one with the lower income claims child care expenses.
#include "document/Session.h"
#include "model/Globals.h"
#include "platform/testing/ScriptedPlatform.h"
#include "tools/Driver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace t1::driver {
namespace {

std::string calc(std::vector<std::string> args) {
    resetModel();
    myAppDirectory = T1_BUILD_DIR;
    platform::testing::ScriptedPlatform ui;
    std::string out, err;
    EXPECT_EQ(run(args, out, err), 0) << err;
    return out;
}

TEST(DriverSpouseAmount, TheSpouseWithTheHigherIncomeClaims) {
    // Alberta. The taxpayer (68) has a pension of 8,000; the spouse earns
    // 90,000. The spouse claims: 15,705 - 8,000 = 7,705 federally and
    // 21,885 - 8,000 = 13,885 for Alberta.
    std::vector<std::string> args = {"--couple", "--set", "ID.married=X", "--set", "ID.dec31_province=AB",
                                     "--set", "ID.DOB_year=1956", "--set", "ID@2.DOB_year=1960",
                                     "--set", "T4A.box016=8000", "--set", "T4@2.box14=90000"};
    std::vector<std::string> gets = {"--get", "T1.claim30300", "--get", "T1@2.claim30300", "--get", "T1@2.line30300",
                                     "--get", "AB428@2.line58120"};
    std::vector<std::string> first = args;
    first.insert(first.end(), gets.begin(), gets.end());
    EXPECT_EQ(calc(first), "T1.claim30300=\nT1@2.claim30300=X\nT1@2.line30300=7705.000000\n"
                           "AB428@2.line58120=13885.000000\n");
    // The taxpayer's pension grows to 100,000, above the spouse's income:
    // the claim moves to the taxpayer's return (nothing to claim for a
    // spouse with 90,000).
    std::vector<std::string> second = args;
    second.insert(second.end(), {"--set", "T4A.box016=100000"});
    second.insert(second.end(), gets.begin(), gets.end());
    EXPECT_EQ(calc(second), "T1.claim30300=X\nT1@2.claim30300=\nT1@2.line30300=0.000000\n"
                            "AB428@2.line58120=0\n");
}

// Equal incomes: the taxpayer claims, whichever income is entered first.
TEST(DriverSpouseAmount, EqualIncomesLeaveTheClaimWithTheTaxpayer) {
    const std::vector<std::string> head = {"--couple", "--set", "ID.married=X", "--set", "ID.dec31_province=ON"};
    for (const auto& order : {std::vector<std::string>{"T4.box14=9000", "T4@2.box14=9000"},
                              std::vector<std::string>{"T4@2.box14=9000", "T4.box14=9000"}}) {
        std::vector<std::string> args = head;
        for (const std::string& e : order) args.insert(args.end(), {"--set", e});
        args.insert(args.end(), {"--get", "T1.line30300", "--get", "T1@2.line30300"});
        EXPECT_EQ(calc(args), "T1.line30300=6705.000000\nT1@2.line30300=0.000000\n") << order[0];
    }
}

// A spouse's business loss leaves a net income of 0 (line 23600 is never
// below 0): the spouse amount is the whole 15,705, no more, federally and
// in Yukon, which takes the federal amount.
TEST(DriverSpouseAmount, ASpousesLossDoesNotRaiseTheAmount) {
    for (const char* province : {"ON", "YT"}) {
        SCOPED_TRACE(province);
        const std::string prov = std::string("ID.dec31_province=") + province;
        const std::string out =
            calc({"--couple", "--set", "ID.married=X", "--set", prov, "--set", "T4.box14=60000",
                  "--set", "T2125@2.part1=X", "--set", "T2125@2.line_A=1000", "--set", "T2125@2.line8810=11000",
                  "--get", "T1@2.line23600", "--get", "T1.line30300"});
        EXPECT_EQ(out, "T1@2.line23600=0.000000\nT1.line30300=15705.000000\n");
    }
}

// Nova Scotia's low-income tax reduction is claimed once per couple, and
// its unused part can't be transferred: it goes on the return with more
// Nova Scotia tax to reduce, with the children counted on either return.
std::vector<std::string> nsCouple(std::initializer_list<const char*> sets) {
    std::vector<std::string> args = {"--couple", "--set", "ID.married=X", "--set", "ID.dec31_province=NS"};
    for (const char* s : sets) args.insert(args.end(), {"--set", s});
    for (const char* g : {"NS428.line61950", "NS428@2.line61950", "NS428.line73", "NS428@2.line73",
                          "NS428.line80", "NS428@2.line80"})
        args.insert(args.end(), {"--get", g});
    return args;
}

// One of the couple has 25,000 of interest, the other nothing. The one with
// income: 25,000 × 8.79% = 2,197.50 less (11,481 basic + 11,481 spouse
// amount) × 8.79% = 2,018.36 leaves 179.14. The reduction: 300 basic + 300
// for the spouse, less 5% of the family's 25,000 above 15,000 (500): 100,
// leaving 79.14. With one child (165) it is 265 and the tax is gone.
TEST(DriverNsReduction, GoesOnTheReturnWithTheTax) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* expected;
    };
    const Case cases[] = {
        {"the spouse has the tax",
         nsCouple({"T5@2.box13=25000"}),
         "NS428.line61950=0\nNS428@2.line61950=300\nNS428.line73=0.000000\nNS428@2.line73=600.000000\n"
         "NS428.line80=0.000000\nNS428@2.line80=79.140000\n"},
        {"the taxpayer has the tax",
         nsCouple({"T5.box13=25000"}),
         "NS428.line61950=300\nNS428@2.line61950=0\nNS428.line73=600.000000\nNS428@2.line73=0.000000\n"
         "NS428.line80=79.140000\nNS428@2.line80=0.000000\n"},
        {"a child entered on the taxpayer's return goes with the claim",
         nsCouple({"NS428.line60999=1", "T5@2.box13=25000"}),
         "NS428.line61950=0\nNS428@2.line61950=300\nNS428.line73=0.000000\nNS428@2.line73=765.000000\n"
         "NS428.line80=0.000000\nNS428@2.line80=0.000000\n"},
        {"the person removes the proposed claim",
         nsCouple({"T5.box13=25000", "NS428.line61950=0"}),
         "NS428.line61950=0\nNS428@2.line61950=0\nNS428.line73=0.000000\nNS428@2.line73=0.000000\n"
         "NS428.line80=179.140000\nNS428@2.line80=0.000000\n"},
        {"the person moves it to the return without tax",
         nsCouple({"T5.box13=25000", "NS428.line61950=0", "NS428@2.line61950=300"}),
         "NS428.line61950=0\nNS428@2.line61950=300\nNS428.line73=0.000000\nNS428@2.line73=600.000000\n"
         "NS428.line80=179.140000\nNS428@2.line80=0.000000\n"},
        {"a second claim of the couple is set back",
         nsCouple({"T5.box13=25000", "NS428@2.line61950=300"}),
         "NS428.line61950=300\nNS428@2.line61950=0\nNS428.line73=600.000000\nNS428@2.line73=0.000000\n"
         "NS428.line80=79.140000\nNS428@2.line80=0.000000\n"},
        {"no tax on either return: the taxpayer's",
         nsCouple({}),
         "NS428.line61950=300\nNS428@2.line61950=0\nNS428.line73=600.000000\nNS428@2.line73=0.000000\n"
         "NS428.line80=0.000000\nNS428@2.line80=0.000000\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(calc(c.args), c.expected) << c.what;
}

TEST(DriverNsReduction, TheClaimComesBackFromTheFile) {
    const std::string path = ::testing::TempDir() + "ns_reduction.X24";
    std::vector<std::string> save = nsCouple({"T5@2.box13=25000"});
    save.insert(save.end(), {"--save", path});
    calc(save);
    EXPECT_EQ(calc({"--open", path, "--get", "NS428.line61950", "--get", "NS428@2.line61950", "--get",
                    "NS428@2.line80"}),
              "NS428.line61950=\nNS428@2.line61950=300.00\nNS428@2.line80=79.140000\n");
    std::remove(path.c_str());
}

// Child care expenses: the spouse with the lower net income claims, the
// FHSA deduction counting like any other. The taxpayer earns 50,000 (CPP
// 2,766.75, of which 465.00 enhanced; EI 830) and deducts 8,000 for an
// FHSA: 41,535 before child care. The spouse earns 46,000 (enhanced CPP
// 425): 45,575. So the taxpayer claims 6,000 for a child of 4 (under the
// 8,000 a child and two thirds of 50,000): net income 35,535. Federal tax
// 35,535 x 15% = 5,330.25 less (15,705 + 1,433 + 2,301.75 + 830) x 15%
// = 3,040.46: 2,289.79. Alberta: 3,553.50 less (21,885 + 2,301.75 + 830)
// x 10% = 2,501.68: 1,051.82.
TEST(DriverChildCare, TheLowerIncomeAfterAnFhsaDeductionClaims) {
    EXPECT_EQ(calc({"--couple", "--set", "ID.married=X", "--set", "ID.dec31_province=AB", "--set", "ID.DOB_year=1985",
                    "--set", "ID@2.DOB_year=1985", "--set", "T4.box14=50000", "--set", "T4.box16=2766.75", "--set",
                    "T4.box18=830", "--set", "T4@2.box14=46000", "--set", "T4@2.box16=2528.75", "--set",
                    "T4@2.box18=763.60", "--set", "T778.name_child1=A", "--set", "T778.year_child1=2020", "--set",
                    "T778.expense_child1=6000", "--set", "S15.line68930_yes=X", "--set", "S15.line4=8000", "--get",
                    "T1.line21400", "--get", "T1@2.line21400", "--get", "T1.line42000", "--get", "T1.line42800"}),
              "T1.line21400=6000.000000\nT1@2.line21400=0.000000\nT1.line42000=2289.790000\n"
              "T1.line42800=1051.820000\n");
}

// Prince Edward Island's basic low-income reduction is proposed on the
// taxpayer's return; the person may remove it or move it to the spouse's,
// and a second claim of the couple is set back to 0.
TEST(DriverPeReduction, ThePersonMovesTheBasicReduction) {
    const std::vector<std::string> head = {"--couple", "--set", "ID.married=X", "--set", "ID.dec31_province=PE"};
    const std::vector<std::string> gets = {"--get", "PE428.line63370", "--get", "PE428@2.line63370"};
    struct Case {
        const char* what;
        std::vector<std::string> sets;
        const char* expected;
    };
    const Case cases[] = {
        {"proposed on the taxpayer's return", {}, "PE428.line63370=350\nPE428@2.line63370=0\n"},
        // The taxpayer's tax (30,000 x 9.65% - 1,302.75 = 1,592.25) takes the
        // whole reduction: none passes to the spouse, whose claim is set back.
        {"a second claim is set back",
         {"T4.box14=30000", "PE428@2.line63370=350"},
         "PE428.line63370=350\nPE428@2.line63370=0\n"},
        {"moved to the spouse's return",
         {"PE428.line63370=0", "PE428@2.line63370=350"},
         "PE428.line63370=0\nPE428@2.line63370=350\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = head;
        for (const std::string& e : c.sets) args.insert(args.end(), {"--set", e});
        args.insert(args.end(), gets.begin(), gets.end());
        EXPECT_EQ(calc(args), c.expected) << c.what;
    }
}

} // namespace
} // namespace t1::driver
