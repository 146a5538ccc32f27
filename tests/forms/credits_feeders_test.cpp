// The forms that feed the provincial credit forms: Ontario's co-operative
// education worksheet (ON-WSA), resource expense statement (T1221) and
// benefit application (ON-BEN); the seniors' home renovation schedules
// BC(S12) and NB(S12); British Columbia's T1356, T1014, T88 with T1249,
// T10141 and T10142 with their worksheets; Newfoundland and Labrador's
// T1129. Figures are worked by hand from the CRA's 2024 forms.
#include "tests/forms/FormCases.h"

#include "model/Clearing.h"
#include "model/Session.h"
#include "platform/testing/ScriptedPlatform.h"

#include <string>

namespace t1::test {
namespace {

using CreditFeeders = FormCases;

// ---------------------------------------------------------------- Ontario

TEST_F(CreditFeeders, OntarioCooperativeEducationWorksheet) {
    // 25% of the expenditures, and 5% more that fades out as the payroll
    // goes from 400,000 to 600,000; at most 3,000 a placement.
    const FormCase cases[] = {
        // 2,500 + 500 = 3,000.
        {"small payroll", {{"ON-WSA.CETC_lineA", "10000"}, {"ON-WSA.CETC_line4", "0"}},
         {{"ON-WSA.CETC_line1", 2500}, {"ON-WSA.CETC_line12", 500}, {"ON-WSA.CETC_line13", 3000},
          {"ON-WSA.CETC_line13_1", 3000}, {"ON-WSA.CETC_line13_2", 1}}},
        // 5,000 + 1,000 = 6,000, capped.
        {"above the cap", {{"ON-WSA.CETC_lineA", "20000"}}, {{"ON-WSA.CETC_line13", 6000}, {"ON-WSA.CETC_line13_1", 3000}}},
        // Payroll 500,000: 100,000 / 200,000 = 0.5 of the 5% part kept:
        // 2,000 + 400 x 0.5 = 2,200.
        {"half faded", {{"ON-WSA.CETC_lineA", "8000"}, {"ON-WSA.CETC_line4", "500000"}},
         {{"ON-WSA.CETC_line8", 0.5}, {"ON-WSA.CETC_line11", 0.5}, {"ON-WSA.CETC_line12", 200},
          {"ON-WSA.CETC_line13_1", 2200}}},
        // 700,000: the 5% part is gone, not negative: 2,000.
        {"faded out", {{"ON-WSA.CETC_lineA", "8000"}, {"ON-WSA.CETC_line4", "700000"}},
         {{"ON-WSA.CETC_line11", 0}, {"ON-WSA.CETC_line12", 0}, {"ON-WSA.CETC_line13_1", 2000}}},
        {"no expenditures", {{"ON-WSA.CETC_lineA", "0"}}, {{"ON-WSA.CETC_line13_1", 0}, {"ON-WSA.CETC_line13_2", 0}}},
    };
    for (const FormCase& c : cases) run(c);
}

TEST_F(CreditFeeders, OntarioCooperativeEducationPlacementsReachTheReturn) {
    // Two placements of 3,000 each: 6,000 on ON479 line 63300 and two
    // placements counted; deleting one leaves 3,000 and one.
    ASSERT_TRUE(enter("ID.dec31_province", "ON"));
    ASSERT_TRUE(enter("ON-WSA.CETC_lineA", "12000"));
    ASSERT_TRUE(enter("ON-WSA#1.CETC_lineA", "15000"));
    EXPECT_DOUBLE_EQ(value("ON479.line63300"), 6000);
    EXPECT_DOUBLE_EQ(value("ON479.line63260"), 2);
    EXPECT_DOUBLE_EQ(value("T1.line47900"), 6000);
    {
        TaxpayerScope scope(0);
        deleForm("ON-WSA", 1);
    }
    EXPECT_DOUBLE_EQ(value("ON479.line63300"), 3000);
    EXPECT_DOUBLE_EQ(value("ON479.line63260"), 1);
    EXPECT_DOUBLE_EQ(value("T1.line47900"), 3000);
}

TEST_F(CreditFeeders, OntarioResourceExpenseRowsFollowTheSlips) {
    ASSERT_TRUE(enter("ID.dec31_province", "ON"));
    ASSERT_TRUE(enter("T101.id_number", "FT-1"));
    ASSERT_TRUE(enter("T101.box145", "150"));
    ASSERT_TRUE(enter("T101.box155", "50"));
    ASSERT_TRUE(enter("T101#1.id_number", "FT-2"));   // no amounts: no row
    ASSERT_TRUE(enter("T101#2.id_number", "FT-3"));
    ASSERT_TRUE(enter("T101#2.box145", "100"));
    ASSERT_TRUE(enter("T5013.add_box1_num", "200"));
    ASSERT_TRUE(enter("T5013.add_box1_amount", "300"));
    ASSERT_TRUE(enter("T5013.add_box2_num", "244"));
    ASSERT_TRUE(enter("T5013.add_box2_amount", "100"));
    // Rows: FT-1 200, FT-3 100, the T5013 slip 400 (no number): 700.
    EXPECT_EQ(shown("T1221.ID1"), "FT-1");
    EXPECT_DOUBLE_EQ(value("T1221.line1"), 200);
    EXPECT_EQ(shown("T1221.ID2"), "FT-3");
    EXPECT_DOUBLE_EQ(value("T1221.line2"), 100);
    EXPECT_EQ(shown("T1221.ID3"), "");
    EXPECT_DOUBLE_EQ(value("T1221.line3"), 400);
    EXPECT_DOUBLE_EQ(value("T1221.line11"), 700);
    // ON479: 5% of 700 = 35.
    EXPECT_DOUBLE_EQ(value("ON479.line63220"), 700);
    EXPECT_DOUBLE_EQ(value("ON479.line63220_1"), 35);
    // The first slip's amounts gone: the rows move up, and the row the
    // T5013 slip now fills holds no number of the slip that was there.
    ASSERT_TRUE(enter("T101.box145", "0"));
    ASSERT_TRUE(enter("T101.box155", "0"));
    EXPECT_EQ(shown("T1221.ID1"), "FT-3");
    EXPECT_EQ(shown("T1221.ID2"), "");
    EXPECT_DOUBLE_EQ(value("T1221.line2"), 400);
    EXPECT_EQ(shown("T1221.ID3"), "");
    EXPECT_DOUBLE_EQ(value("T1221.line3"), 0);
    EXPECT_DOUBLE_EQ(value("T1221.line11"), 500);
}

TEST_F(CreditFeeders, OntarioResourceExpenseRowsStopAtTen) {
    // Twelve slips of 10: the first ten fill the rows, 100 in all.
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(enter("T101#" + std::to_string(i) + ".box145", "10"));
    EXPECT_DOUBLE_EQ(value("T1221.line10"), 10);
    EXPECT_DOUBLE_EQ(value("T1221.line11"), 100);
}

TEST_F(CreditFeeders, OntarioBenefitApplicationAndANonResidentSpouseExcludeEachOther) {
    ASSERT_TRUE(enter("ID.dec31_province", "ON"));
    ASSERT_TRUE(enter("APPENDIX.spouseNonResident", "X"));
    EXPECT_FALSE(enter("ON-BEN.line61080", "X"));
    EXPECT_EQ(ui->lastAlertBody(), "You've indicated on form APPENDIX that your spouse is non-resident therefore "
                                   "you can't select line 61080.");
    EXPECT_EQ(shown("ON-BEN.line61080"), "");
    ASSERT_TRUE(enter("APPENDIX.spouseNonResident", ""));
    ASSERT_TRUE(enter("ON-BEN.line61080", "X"));
    EXPECT_FALSE(enter("APPENDIX.spouseNonResident", "X"));
    EXPECT_TRUE(enter("ON-BEN.line61080", ""));
    // Amounts on the application change nothing else.
    ASSERT_TRUE(enter("ON-BEN.line61100", "12000"));
    EXPECT_DOUBLE_EQ(value("T1.line47900"), 0);
}

// ---------------------------------------------------------------- seniors' home renovation

TEST_F(CreditFeeders, SeniorsHomeRenovationSchedules) {
    // A family income high enough that BC479's sales tax credit is 0:
    // 75 - 2% x (100,000 - 15,000) < 0.
    const FormCase cases[] = {
        // 7,000 + 5,000 = 12,000, at most 10,000: BC479 10% = 1,000.
        {"BC above the limit",
         {{"ID.dec31_province", "BC"}, {"T5.box13", "100000"}, {"BC(S12).amount1", "7000"},
          {"BC(S12).amount24", "5000"}},
         {{"BC(S12).line1", 12000}, {"BC(S12).line3", 10000}, {"BC(S12).line5", 10000},
          {"BC479.line60480", 10000}, {"BC479.line60480_1", 1000}, {"BC479.line42", 1000}, {"T1.line47900", 1000}}},
        // 12,000 - 4,000 = 8,000, less 3,000 claimed by others: 5,000.
        {"BC less others' claims",
         {{"ID.dec31_province", "BC"}, {"T5.box13", "100000"}, {"BC(S12).amount1", "12000"},
          {"BC(S12).line2", "4000"}, {"BC(S12).line4", "3000"}},
         {{"BC(S12).line3", 8000}, {"BC(S12).line5", 5000}, {"BC479.line60480_1", 500}}},
        {"BC more claimed by others", {{"ID.dec31_province", "BC"}, {"BC(S12).amount1", "1000"}, {"BC(S12).line4", "2000"}},
         {{"BC(S12).line5", 0}}},
        // 10,000 x 10% = 1,000 on T1 line 47900.
        {"NB above the limit", {{"ID.dec31_province", "NB"}, {"NB(S12).amount1", "12000"}},
         {{"NB(S12).line3", 10000}, {"NB(S12).line60360", 10000}, {"NB(S12).line7", 1000}, {"T1.line47900", 1000}}},
        {"NB reimbursed above the expenses",
         {{"ID.dec31_province", "NB"}, {"NB(S12).amount1", "3000"}, {"NB(S12).line2", "5000"}},
         {{"NB(S12).line3", 0}, {"NB(S12).line7", 0}}},
        // 2,500 - 500 = 2,000: 200.
        {"NB less others' claims",
         {{"ID.dec31_province", "NB"}, {"NB(S12).amount12", "2500"}, {"NB(S12).line4", "500"}},
         {{"NB(S12).line60360", 2000}, {"NB(S12).line7", 200}, {"T1.line47900", 200}}},
    };
    for (const FormCase& c : cases) run(c);
}

// ---------------------------------------------------------------- British Columbia

TEST_F(CreditFeeders, BritishColumbiaCleanBuildingsCredit) {
    // Own: (20,000 - 5,000) x 5% = 750. Partnership: 100,000 x 5% = 5,000,
    // a 25% share: 1,250.
    ASSERT_TRUE(enter("ID.dec31_province", "BC"));
    ASSERT_TRUE(enter("T5.box13", "100000"));
    ASSERT_TRUE(enter("T1356.amount_paid1", "15000"));
    ASSERT_TRUE(enter("T1356.amount_paid8", "5000"));
    ASSERT_TRUE(enter("T1356.line3", "5000"));
    ASSERT_TRUE(enter("T1356.line7", "100000"));
    ASSERT_TRUE(enter("T1356.line13", "25"));
    EXPECT_DOUBLE_EQ(value("T1356.line4"), 15000);
    EXPECT_DOUBLE_EQ(value("T1356.line6"), 750);
    EXPECT_DOUBLE_EQ(value("T1356.line12"), 5000);
    EXPECT_DOUBLE_EQ(value("T1356.line14"), 1250);
    EXPECT_DOUBLE_EQ(value("BC479.line60545"), 750);
    EXPECT_DOUBLE_EQ(value("BC479.line60546"), 1250);
    EXPECT_DOUBLE_EQ(value("BC479.line42"), 2000);
    // A share of 100% is the whole credit; more is refused.
    ASSERT_TRUE(enter("T1356.line13", "100"));
    EXPECT_DOUBLE_EQ(value("T1356.line14"), 5000);
    EXPECT_FALSE(enter("T1356.line13", "100.5"));
    EXPECT_EQ(ui->lastAlertBody(), "Line 13 can't be greater than 100%.");
    EXPECT_DOUBLE_EQ(value("T1356.line14"), 5000);
    // Assistance above the expenditures leaves nothing, not less.
    ASSERT_TRUE(enter("T1356.line3", "25000"));
    EXPECT_DOUBLE_EQ(value("T1356.line6"), 0);
}

TEST_F(CreditFeeders, BritishColumbiaTrainingCreditForIndividuals) {
    const Entries credits = {{"T1014.line1", "1000"}, {"T1014.line2", "500"}, {"T1014.line63440", "600"},
                             {"T1014.line63450", "400"}, {"T1014.line9", "1000"}};
    auto with = [&](Entries e) {
        e.insert(e.end(), credits.begin(), credits.end());
        return e;
    };
    const FormCase cases[] = {
        // Not eligible: 1,500 + 1,000 = 2,500.
        {"basic credits only", with({{"ID.dec31_province", "BC"}}),
         {{"T1014.line63430", 1500}, {"T1014.line6", 1000}, {"T1014.line7", 0}, {"T1014.line10", 0},
          {"T1014.line63460", 0}, {"T1014.line16", 2500}, {"BC479.line60550", 2500}}},
        // First Nations: 1,500 + 1,000 + 1,000 = 3,500, above 1,000 + 2,000:
        // 3,000, half of it 1,500: 4,000 in all.
        {"enhanced", with({{"ID.dec31_province", "BC"}, {"T1014.indian", "X"}}),
         {{"T1014.line7", 1500}, {"T1014.line8", 1000}, {"T1014.line10", 3000}, {"T1014.line63460", 1500},
          {"T1014.line16", 4000}}},
        // The disability amount claimed on the return: the same.
        {"disability amount", with({{"ID.dec31_province", "BC"}, {"T1.claim31600", "X"}}),
         {{"T1014.line10", 3000}, {"T1014.line16", 4000}}},
        // Lines 7 and 9 of exactly 2,000 (1,500 + 500): all of it counts:
        // 2,000 + 1,000 = 3,000, half 1,500.
        {"at the limit",
         {{"ID.dec31_province", "BC"}, {"T1014.indian", "X"}, {"T1014.line1", "1500"}, {"T1014.line63440", "1000"},
          {"T1014.line9", "500"}},
         {{"T1014.line10", 3000}, {"T1014.line63460", 1500}, {"T1014.line16", 4000}}},
    };
    for (const FormCase& c : cases) run(c);
}

TEST_F(CreditFeeders, BritishColumbiaMiningExplorationCredit) {
    // Own: 1,000 at 20% and 1,000 at 10%: 300. Partnership: 1,500 at 20% =
    // 300, a 33.333% share: 99.999, 100.00. T88: 400.
    ASSERT_TRUE(enter("ID.dec31_province", "BC"));
    ASSERT_TRUE(enter("T5.box13", "100000"));
    ASSERT_TRUE(enter("T1249.col1_line1", "1500"));
    ASSERT_TRUE(enter("T1249.line21", "33.333"));
    EXPECT_DOUBLE_EQ(value("T1249.line20"), 300);
    EXPECT_DOUBLE_EQ(value("T1249.line22"), 100);
    // The partnership's share reaches T88 before it is opened.
    EXPECT_DOUBLE_EQ(value("BC479.line60530"), 100);
    ASSERT_TRUE(enter("T88.col1_line1", "600"));
    ASSERT_TRUE(enter("T88.col1_line5", "400"));
    ASSERT_TRUE(enter("T88.col2_line4", "1000"));
    EXPECT_DOUBLE_EQ(value("T88.line14"), 200);
    EXPECT_DOUBLE_EQ(value("T88.line19"), 100);
    EXPECT_DOUBLE_EQ(value("T88.line22"), 100);
    EXPECT_DOUBLE_EQ(value("T88.line23"), 400);
    EXPECT_DOUBLE_EQ(value("BC479.line60510"), 400);
    EXPECT_DOUBLE_EQ(value("BC479.line42"), 400);
    // Assistance of 700 less 200 repaid: 1,000 - 500 = 500 at 20% = 100.
    ASSERT_TRUE(enter("T88.col1_line7", "700"));
    ASSERT_TRUE(enter("T88.col1_line8", "200"));
    EXPECT_DOUBLE_EQ(value("T88.line12"), 500);
    EXPECT_DOUBLE_EQ(value("T88.line23"), 300);
    // More repaid than received: nothing taken off. Assistance above the
    // expenses: no credit in that column.
    ASSERT_TRUE(enter("T88.col1_line8", "900"));
    EXPECT_DOUBLE_EQ(value("T88.col1_line9"), 0);
    EXPECT_DOUBLE_EQ(value("T88.line14"), 200);
    ASSERT_TRUE(enter("T88.col2_line7", "1500"));
    EXPECT_DOUBLE_EQ(value("T88.line17"), 0);
    EXPECT_DOUBLE_EQ(value("T88.line23"), 300);
}

TEST_F(CreditFeeders, BritishColumbiaEmployersTrainingCredit) {
    // Wages 30,000 at 20% = 6,000, capped at 4,000; 20,000 at 15% = 3,000,
    // capped at 2,500; 10,000 at 15% = 1,500: completion 4,000. Enhanced:
    // (4,000 + 4,000) x 50% = 4,000, and 10,000 x 5.5% = 550: 4,550.
    // T10141: 4,000 + 4,000 + 4,550 = 12,550.
    const Entries apprentice = {{"T10141WS.line5", "30000"},  {"T10141WS.line8", "20000"},
                                {"T10141WS.line11", "10000"}, {"T10141WS.line20", "10000"}};
    auto with = [&](Entries e) {
        e.insert(e.begin(), apprentice.begin(), apprentice.end());
        e.insert(e.begin(), {"ID.dec31_province", "BC"});
        return e;
    };
    const FormCase cases[] = {
        {"eligible", with({{"T10141WS.eligible", "X"}}),
         {{"T10141WS.line7", 4000}, {"T10141WS.line10", 2500}, {"T10141WS.line13", 1500}, {"T10141WS.line14", 4000},
          {"T10141WS.line17", 8000}, {"T10141WS.line19", 4000}, {"T10141WS.line22", 550}, {"T10141WS.line23", 4550},
          {"T10141.line63470", 4000}, {"T10141.line63480", 4000}, {"T10141.line63490", 4550},
          {"T10141.line4", 12550}, {"BC479.line60560", 12550}}},
        // Not eligible: no enhanced credit: 8,000.
        {"not eligible", with({}), {{"T10141WS.line19", 4000}, {"T10141WS.line23", 0}, {"T10141.line4", 8000}}},
        // 20,000 x 5.5% = 1,100, capped at 1,000.
        {"enhanced wages capped", with({{"T10141WS.eligible", "X"}, {"T10141WS.line20", "20000"}}),
         {{"T10141WS.line22", 1000}, {"T10141WS.line23", 5000}}},
        // A second apprentice with 10,000 of basic wages: 2,000 more.
        {"two apprentices", with({{"T10141WS#1.line5", "10000"}}),
         {{"T10141.line63470", 6000}, {"T10141.line4", 10000}}},
        // Both employers' credits: BC479 takes the training credit only.
        {"with the shipbuilding credit", with({{"T10142WS.line5", "10000"}}),
         {{"T10142.line4", 2000}, {"BC479.line60560", 8000}, {"BC479.line60570", 0}}},
    };
    for (const FormCase& c : cases) run(c);
}

TEST_F(CreditFeeders, BritishColumbiaShipbuildingCredit) {
    // 30,000 at 20% = 6,000, capped at 5,250; eligible: half of it, 2,625.
    // Completion 10,000 at 20% = 2,000, eligible half 1,000.
    const FormCase cases[] = {
        {"eligible",
         {{"ID.dec31_province", "BC"}, {"T10142WS.line5", "30000"}, {"T10142WS.line8", "10000"},
          {"T10142WS.eligible", "X"}},
         {{"T10142WS.line7", 5250}, {"T10142WS.line15", 5250}, {"T10142WS.line17", 2625}, {"T10142WS.line14", 2000},
          {"T10142WS.line20", 1000}, {"T10142WS.line21", 3625}, {"T10142.line4", 10875}, {"BC479.line60570", 10875}}},
        {"not eligible", {{"ID.dec31_province", "BC"}, {"T10142WS.line5", "30000"}, {"T10142WS.line8", "10000"}},
         {{"T10142WS.line7", 5250}, {"T10142WS.line14", 2000}, {"T10142WS.line15", 0}, {"T10142WS.line18", 0},
          {"T10142WS.line21", 0}, {"T10142.line4", 7250}}},
    };
    for (const FormCase& c : cases) run(c);
}

// ---------------------------------------------------------------- Newfoundland and Labrador

TEST_F(CreditFeeders, NewfoundlandResearchAndDevelopmentCredit) {
    const FormCase cases[] = {
        // 10,000 x 15% = 1,500.
        {"expenditures", {{"ID.dec31_province", "NL"}, {"T1129.line1", "10000"}},
         {{"T1129.line2", 1500}, {"T1129.line6", 1500}, {"NL479.line9", 1500}, {"T1.line47900", 1500}}},
        {"allocated credits", {{"ID.dec31_province", "NL"}, {"T1129.line3", "200"}, {"T1129.line4", "300"}},
         {{"T1129.line6", 500}}},
        // 333.33 x 15% = 49.9995: 50.00.
        {"to the cent", {{"ID.dec31_province", "NL"}, {"T1129.line1", "333.33"}}, {{"T1129.line2", 50}}},
    };
    for (const FormCase& c : cases) run(c);
}

} // namespace
} // namespace t1::test
