// The multiple-jurisdiction twins of the provincial worksheets and
// schedules 2 with T2203 itself allocating the income: each twin reads its
// own province's figures and, for the spouse's amounts, the spouse's 428
// when the province is the residence and the spouse's credit block on
// T2203 otherwise. Amounts worked by hand from the 2024 provincial
// worksheets (the age amount, line 58080).
#include "tests/forms/FormCases.h"

#include "model/Clearing.h"
#include "model/FieldData.h"
#include "model/Session.h"

#include <string>

namespace t1::test {
namespace {

class MJTwins : public FormCases {
protected:
    // A return of several jurisdictions: born in `born`, `income` of
    // interest, allocated on T2203 to Alberta and the Northwest
    // Territories, or to the one named.
    void person(int ret, const char* born, const char* income, const std::string& only = "") {
        TaxpayerScope scope(ret);
        ASSERT_TRUE(enter("ID.DOB_year", born, ret));
        ASSERT_TRUE(enter("ID.self_employ_province", "MJ", ret));
        ASSERT_TRUE(enter("T5.box13", income, ret));
        if (only.empty() || only == "AB") { ASSERT_TRUE(enter("T2203.column2_AB", "30000", ret)); }
        if (only.empty() || only == "NT") { ASSERT_TRUE(enter("T2203.column2_NT", "20000", ret)); }
    }
    void expect(const Expected& expected, int ret = 0) {
        for (const auto& [ref, x] : expected) EXPECT_NEAR(value(ref, ret), x, 0.005) << ref;
    }
};

// The age amount of each province's worksheet twin, for a person born in
// 1950, and its line in the province's block on T2203. The residence does
// not change a worksheet's figures.
//   Alberta: 6,099 less 15% of the income above 45,400;
//   the Territories: 8,498 less 15% of the income above 44,325.
TEST_F(MJTwins, WorksheetsWorkTheAgeAmountOfTheirProvince) {
    struct Case {
        const char* province;
        const char* income;
        double alberta, territories;
    };
    const Case cases[] = {
        // 50,000: 6,099 - 15% x 4,600 (690) = 5,409;
        //         8,498 - 15% x 5,675 (851.25) = 7,646.75.
        {"AB", "50000", 5409, 7646.75},
        {"NT", "50000", 5409, 7646.75},
        // 30,000 is below both thresholds: the whole amounts.
        {"AB", "30000", 6099, 8498},
        // 100,000: 6,099 - 8,190 < 0; 8,498 - 8,351.25 = 146.75.
        {"AB", "100000", 0, 146.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.province) + " " + c.income);
        fresh();
        ASSERT_TRUE(enter("ID.dec31_province", c.province));
        person(0, "1950", c.income);
        expect({{"AB(WS)MJ.line58080_line7", c.alberta},
                {"NT(WS)MJ.line58080_line7", c.territories},
                {"T2203.AB_line58080", c.alberta},
                {"T2203.NT_line58080", c.territories}});
    }
}

// A couple with income in Alberta and the Territories: the taxpayer (born
// 1964) has no age amount; the spouse (born 1950, income 50,000) has 5,409
// in Alberta and 7,646.75 in the Territories (worked above). The twin of
// the residence reads the spouse's 428, the other the spouse's block on
// T2203. A read of the taxpayer's own return gives 0, a read of the other
// province's figures the other amount, and a read of the block of a
// province that T2203 gives nothing (the residence, with all the business
// income elsewhere) 0.
TEST_F(MJTwins, ScheduleTwoTwinsReadTheSpousesAmounts) {
    struct Case {
        const char* residence;
        const char* only;   // the one province T2203 allocates to ("": both)
    };
    const Case cases[] = {{"AB", ""}, {"NT", ""}, {"NT", "AB"}, {"AB", "NT"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.residence) + " " + c.only);
        fresh();
        for (int ret = 0; ret < 2; ++ret) {
            TaxpayerScope scope(ret);
            ASSERT_TRUE(enter("ID.dec31_province", c.residence, ret));
        }
        session().taxpayerNumber = 2;
        for (int ret = 0; ret < 2; ++ret) {
            TaxpayerScope scope(ret);
            at("ID.married", ret)->setFieldValue("X");
        }
        recal_spouse();
        person(0, "1964", "60000", c.only);
        person(1, "1950", "50000", c.only);
        (void)at("AB(S2)MJ.line1");
        (void)at("NT(S2)MJ.line1");
        expect({{"AB(S2)MJ.line1", 5409}, {"NT(S2)MJ.line1", 7646.75}});
    }
}

// The schedule 11 twin of Newfoundland and Labrador for a student born in
// 2000 with 15,000 of interest allocated to Alberta and the province: the
// room in the province's tax is the whole taxable income less the block's
// credits on T2203, the basic amount alone (10,818). Federal carry-forward
// 1,000, fees 12,000 and 8 months full-time:
//   line 5 = 12,000 + 8 x 200 = 13,600; line 6 = 14,600;
//   room 15,000 - 10,818 = 4,182: 1,000, then 3,182; line 13 = 4,182;
//   limit min(13,600, 5,000) - 3,182 = 1,818.
// The same for a resident of the province: the twin reads its 428MJ and
// its block whatever the residence. A read of Alberta's basic amount
// (21,885) would leave no room.
TEST_F(MJTwins, ScheduleElevenTwinFindsTheRoomInItsProvince) {
    for (const char* residence : {"AB", "NL"}) {
        SCOPED_TRACE(residence);
        fresh();
        ASSERT_TRUE(enter("ID.dec31_province", residence));
        ASSERT_TRUE(enter("ID.DOB_year", "2000"));
        ASSERT_TRUE(enter("ID.self_employ_province", "MJ"));
        ASSERT_TRUE(enter("T5.box13", "15000"));
        ASSERT_TRUE(enter("T2203.column2_AB", "30000"));
        ASSERT_TRUE(enter("T2203.column2_NL", "20000"));
        ASSERT_TRUE(enter("CARRY.federalTuition1", "1000"));
        ASSERT_TRUE(enter("CARRY.provincialTuition1", "9000"));
        ASSERT_TRUE(enter("T2202.tuition1", "12000"));
        ASSERT_TRUE(enter("T2202.fullTime1", "8"));
        expect({{"T2203.NL_line58040", 10818},
                {"NL(S11)MJ.line1", 1000},
                {"NL(S11)MJ.line5", 13600},
                {"NL(S11)MJ.line6", 14600},
                {"NL(S11)MJ.line9", 4182},
                {"NL(S11)MJ.line12", 3182},
                {"NL(S11)MJ.line13", 4182},
                {"NL(S11)MJ.line16", 1818}});
    }
}

} // namespace
} // namespace t1::test
