// T2203, provincial and territorial taxes for multiple jurisdictions: the
// part 1 allocation, the federal part and part 5, the provinces' credit
// blocks and the switching of the multiple-jurisdiction forms, worked by
// hand from the CRA's 2024 form T2203 and the provinces' 2024 428 forms.
//
// Income used: APPENDIX line12200_1 is business (partnership) income, which
// T2203 line 2 counts; APPENDIX line13000_3 is other income, which only
// line 1 counts. With no other amounts the net income (line 1) is their sum.
#include "tests/forms/FormCases.h"

#include "forms/mj/T2203.h"
#include "forms/stubs/StubForms.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <fstream>
#include <set>
#include <string>

namespace t1::test {
namespace {

class T2203Form : public FormCases {
protected:
    bool used(const std::string& form, int ret = 0) {
        formlist& fl = taxpayerAt(ret)->formList;
        return fl.getFormUsed(fl.indexOf(form));
    }
    // An Ontario resident with business and other income.
    void ontario(const char* business, const char* other) {
        EXPECT_TRUE(enter("ID.dec31_province", "ON"));
        EXPECT_TRUE(enter("ID.self_employ_province", "MJ"));
        EXPECT_TRUE(enter("APPENDIX.line12200_1", business));
        if (*other) { EXPECT_TRUE(enter("APPENDIX.line13000_3", other)); }
    }
};

// Every field other forms were written against (the registered names the
// form had before it was built) is a field of the form.
TEST_F(T2203Form, KeepsEveryRegisteredFieldName) {
    std::ifstream in(std::string(T1_SOURCE_DIR) + "/tests/forms/fixtures/t2203_registered_fields.txt");
    ASSERT_TRUE(in.good());
    FormData* c = taxpayerAt(0)->form("T2203")->copy(0);
    int count = 0;
    for (std::string name; std::getline(in, name);) {
        if (name.empty()) continue;
        ++count;
        EXPECT_NE(c->field(name), nullptr) << name;
    }
    EXPECT_EQ(count, 434);
}

TEST_F(T2203Form, Part1AllocatesByTheCraRule) {
    const FormCase cases[] = {
        // Line 1 50,000 >= line 2 40,000: column 4 = column 2 + column 3.
        // ON 30,000 + 10,000 = 40,000 (80 %), AB 10,000 (20 %).
        {"line 1 at least line 2",
         {{"ID.dec31_province", "ON"}, {"APPENDIX.line12200_1", "40000"}, {"APPENDIX.line13000_3", "10000"},
          {"T2203.column2_ON", "30000"}, {"T2203.column2_AB", "10000"}, {"T2203.column3_ON", "10000"}},
         {{"T2203.line1", 50000}, {"T2203.line2", 40000}, {"T2203.line3", 10000}, {"T2203.line52150", 40000},
          {"T2203.line52180", 10000}, {"T2203.column5_ON", 0.8}, {"T2203.column5_AB", 0.2},
          {"T2203.column4_total", 50000}, {"T2203.column5_total", 1}, {"T2203.column2_total", 40000},
          {"T2203.column3_total", 10000}}},
        // Line 1 20,000 < line 2 40,000 (a loss of 20,000 elsewhere):
        // column 4 = line 1 x column 2 / line 2; column 3 ignored.
        // ON 20,000 x 30,000 / 40,000 = 15,000; AB 5,000.
        {"line 1 below line 2",
         {{"ID.dec31_province", "ON"}, {"APPENDIX.line12200_1", "40000"}, {"APPENDIX.line13000_3", "-20000"},
          {"T2203.column2_ON", "30000"}, {"T2203.column2_AB", "10000"}, {"T2203.column3_ON", "10000"}},
         {{"T2203.line3", 0}, {"T2203.line52150", 15000}, {"T2203.line52180", 5000},
          {"T2203.column5_ON", 0.75}, {"T2203.column5_AB", 0.25}}},
        // A negative line 12200 adds nothing to line 2; line 1 -5,000 with
        // line 2 0: step 1 applies (column 2 + 3), column 5 is 0.
        {"negative business income",
         {{"ID.dec31_province", "ON"}, {"APPENDIX.line12200_1", "-5000"}, {"T2203.column3_ON", "1000"}},
         {{"T2203.line1", -5000}, {"T2203.line2", 0}, {"T2203.line52150", 0}, {"T2203.column5_ON", 0}}},
        {"both lines 0 with column 3", {{"ID.dec31_province", "ON"}, {"T2203.column3_ON", "1000"}},
         {{"T2203.line52150", 1000}, {"T2203.column5_ON", 0}}},
    };
    for (const FormCase& c : cases) run(c);
}

TEST_F(T2203Form, ColumnTwoKeepsAnEnteredZeroAndEntriesAreChecked) {
    EXPECT_TRUE(enter("T2203.column2_MB", "0"));
    EXPECT_FALSE(shown("T2203.column2_MB").empty());
    EXPECT_TRUE(enter("T2203.column3_MB", "0"));
    EXPECT_TRUE(shown("T2203.column3_MB").empty());
    EXPECT_FALSE(enter("T2203.PE_line58500", "500.01"));
    EXPECT_TRUE(enter("T2203.PE_line58500", "500"));
    EXPECT_FALSE(enter("T2203.SK_line58357", "10000.01"));
    EXPECT_TRUE(enter("T2203.SK_line58357", "10000"));
}

// 2024 federal tax on 50,000 of income for an Ontario resident with no
// other credits: 50,000 x 15% = 7,500 less 15,705 x 15% = 2,355.75:
// T1 line 42900 = 5,144.25.
TEST_F(T2203Form, FederalPartTaxesIncomeOutsideCanadaAndInQuebec) {
    const FormCase cases[] = {
        // 10,000 earned outside Canada: column 5 NR 20 %. Line 6 = 5,144.25;
        // line 8 = 5,144.25 x 20% = 1,028.85; line 10 = 1,028.85 x 48% =
        // 493.848, 493.85. The T1 takes it as its surtax.
        {"outside Canada",
         {{"ID.dec31_province", "ON"}, {"ID.self_employ_province", "MJ"}, {"APPENDIX.line12200_1", "40000"}, {"APPENDIX.line13000_3", "10000"},
          {"T2203.column2_ON", "30000"}, {"T2203.column2_NR", "10000"}, {"T2203.column3_ON", "10000"}},
         {{"T1.line42900", 5144.25}, {"T2203.line4", 5144.25}, {"T2203.line6", 5144.25}, {"T2203.line7", 0.2},
          {"T2203.line8", 1028.85}, {"T2203.line10", 493.85}, {"T1.federal_surtax_outside", 493.85},
          {"T2203.line11", 0}, {"T2203.line15", 0}}},
        // 20,000 earned in Quebec (40 %): line 11 = 5,144.25; line 13 =
        // 2,057.70; line 15 = 2,057.70 x 16.5% = 339.5205, 339.52. No
        // income outside Canada: line 6 = 0, so no surtax.
        {"Quebec",
         {{"ID.dec31_province", "ON"}, {"ID.self_employ_province", "MJ"}, {"APPENDIX.line12200_1", "40000"}, {"APPENDIX.line13000_3", "10000"},
          {"T2203.column2_ON", "20000"}, {"T2203.column2_QC", "20000"}, {"T2203.column3_ON", "10000"}},
         {{"T2203.line4", 5144.25}, {"T2203.line6", 0}, {"T2203.line10", 0}, {"T2203.line11", 5144.25},
          {"T2203.line12", 0.4}, {"T2203.line13", 2057.70}, {"T2203.line15", 339.52}, {"T1.line44000", 339.52},
          {"T1.federal_surtax_outside", 0}}},
        // Moved back to Ontario alone: the allocation entries stay, their
        // surtax and abatement do not.
        {"back to one province",
         {{"ID.dec31_province", "ON"}, {"ID.self_employ_province", "MJ"}, {"APPENDIX.line12200_1", "40000"},
          {"APPENDIX.line13000_3", "10000"}, {"T2203.column2_ON", "20000"}, {"T2203.column2_QC", "10000"},
          {"T2203.column2_NR", "10000"}, {"ID.self_employ_province", "ON"}},
         {{"T2203.line10", 0}, {"T2203.line15", 0}, {"T1.federal_surtax_outside", 0}, {"T1.line44000", 0}}},
        // Neither: lines 4, 6 and 11 are 0.
        {"Canada only",
         {{"ID.dec31_province", "ON"}, {"APPENDIX.line12200_1", "40000"}, {"T2203.column2_ON", "30000"},
          {"T2203.column2_BC", "10000"}},
         {{"T2203.line4", 0}, {"T2203.line6", 0}, {"T2203.line11", 0}, {"T2203.line10", 0}}},
    };
    for (const FormCase& c : cases) run(c);
}

// An Ontario resident with a permanent establishment in British Columbia:
// business income 40,000, 30,000 earned in Ontario and 10,000 in BC, and
// 10,000 of other income, allocated to Ontario (column 3). Interest on
// student loans 600. Full year, no bankruptcy.
//   Allocation: line 1 50,000 >= line 2 40,000, so ON 30,000 + 10,000 =
//   40,000 (80 %), BC 10,000 (20 %).
//   Ontario block: 12,399 + 600 = 12,999 x 5.05% = 656.4495 -> 656.45.
//   BC block: 12,580 + 600 = 13,180 x 5.06% = 666.908 -> 666.91.
//   Pension income is credited only by the province of residence.
//   Every other block is 0: no income and nothing entered in column 2.
TEST_F(T2203Form, TwoProvincesEachWorkTheirCreditBlock) {
    ontario("40000", "10000");
    EXPECT_TRUE(enter("T2203.column2_ON", "30000"));
    EXPECT_TRUE(enter("T2203.column2_BC", "10000"));
    EXPECT_TRUE(enter("T2203.column3_ON", "10000"));
    EXPECT_TRUE(enter("T1.line31900", "600"));
    const Expected expected = {
        {"T2203.line52150", 40000}, {"T2203.line52190", 10000}, {"T2203.column5_ON", 0.8},
        {"T2203.column5_BC", 0.2}, {"T2203.ON_line58040", 12399}, {"T2203.ON_line58520", 600},
        {"T2203.ON_subtotal", 12999}, {"T2203.line57920", 656.45}, {"T2203.BC_line58040", 12580},
        {"T2203.BC_subtotal", 13180}, {"T2203.line57950", 666.91},
        {"T2203.line57890", 0}, {"T2203.line57940", 0},
    };
    for (const auto& [ref, x] : expected) EXPECT_NEAR(value(ref), x, 0.005) << ref;

    // An entered 0 in column 2 opens Alberta's block though nothing is
    // allocated: 21,885 + 600 = 22,485 x 10% = 2,248.50.
    EXPECT_TRUE(enter("T2203.column2_AB", "0"));
    EXPECT_NEAR(value("T2203.line52180"), 0, 0.005);
    EXPECT_NEAR(value("T2203.line57940"), 2248.50, 0.005);
}

// Departures of the blocks from one another, each block on the taxpayer's
// own amounts. Business income 40,000: 30,000 earned in Ontario, 10,000 in
// British Columbia.
TEST_F(T2203Form, BlocksTakeEachProvincesAmountsAndRules) {
    const Entries twoProvinces = {{"ID.self_employ_province", "MJ"}, {"APPENDIX.line12200_1", "40000"},
                                  {"T2203.column2_ON", "30000"}, {"T2203.column2_BC", "10000"}};
    auto with = [&](const char* province, Entries more) {
        Entries e = {{"ID.dec31_province", province}};
        e.insert(e.end(), twoProvinces.begin(), twoProvinces.end());
        e.insert(e.end(), more.begin(), more.end());
        return e;
    };
    const FormCase cases[] = {
        // A spouse with a net income of 5,000, claimed. Ontario: 11,581 -
        // 5,000 = 6,581 (at most 10,528); (12,399 + 6,581) x 5.05% =
        // 958.49. BC: 11,850 - 5,000 = 6,850 (at most 10,772);
        // (12,580 + 6,850) x 5.06% = 983.158 -> 983.16.
        {"spouse amount",
         with("ON", {{"ID.spouse_net_income", "5000"}, {"ID.married", "X"}, {"T1.claim30300", "X"}}),
         {{"T2203.ON_line58120", 6581}, {"T2203.BC_line58120", 6850}, {"T2203.line57920", 958.49},
          {"T2203.line57950", 983.16}}},
        // The volunteer firefighters' amount is BC's own, for a BC
        // resident: 3,000; (12,580 + 3,000) x 5.06% = 788.348 -> 788.35.
        // Ontario has no such line: 12,399 x 5.05% = 626.15.
        {"BC resident volunteer", with("BC", {{"T1.line31220", "3000"}}),
         {{"T2203.BC_line58315", 3000}, {"T2203.line57950", 788.35}, {"T2203.line57920", 626.15}}},
        // The same for an Ontario resident: BC gives nothing for it.
        {"ON resident volunteer", with("ON", {{"T1.line31220", "3000"}}),
         {{"T2203.BC_line58315", 0}, {"T2203.line57950", 636.55}}},
        // BC's adoption line is a resident's only: 12,580 + 8,000 = 20,580
        // x 5.06% = 1,041.348 -> 1,041.35. The block's entered lines add
        // nothing to its total.
        {"BC resident adoption", with("BC", {{"S5A.chart2_amount31300", "8000"}, {"T2203.BC_line5842", "1000"},
                                            {"T2203.BC_line58326", "1000"}, {"T2203.BC_line5843", "1000"}}),
         {{"T2203.BC_line58330", 8000}, {"T2203.line57950", 1041.35}}},
        {"ON resident adoption", with("ON", {{"S5A.chart2_amount31300", "8000"}}),
         {{"T2203.BC_line58330", 0}, {"T2203.line57950", 636.55}}},
        // Saskatchewan (an entered 0 in its column 2): two dependent
        // children for a resident, 2 x 7,015 = 14,030; none on the return
        // of a person whose date of death is entered in full.
        {"SK children", with("SK", {{"T2203.column2_SK", "0"}, {"T2203.line58209", "2"}}),
         {{"T2203.SK_line58210", 14030}}},
        {"SK children, died", with("SK", {{"T2203.column2_SK", "0"}, {"T2203.line58209", "2"},
                                          {"ID.deceased_year", "2024"}, {"ID.deceased_month", "6"},
                                          {"ID.deceased_day", "15"}}),
         {{"T2203.SK_line58210", 0}}},
        // Nunavut's young children are those born in 2018 or later with a
        // name: one of the three rows. 1 x 1,200 for a resident.
        {"NU young children", with("NU", {{"T2203.column2_NU", "0"}, {"NU428MJ.child1_name", "A"},
                                          {"NU428MJ.child1_year", "2018"}, {"NU428MJ.child2_name", "B"},
                                          {"NU428MJ.child2_year", "2017"}, {"NU428MJ.child3_year", "2020"}}),
         {{"T2203.NU_line63710", 1}, {"T2203.NU_line58230", 1200}}},
    };
    for (const FormCase& c : cases) run(c);
}

// Part 5: the province of residence takes its own 428MJ total (T1206 line
// 77), the others their tax on their share; a province with no allocation
// gives 0.
TEST_F(T2203Form, Part5AddsEachProvincesTaxAndReachesLine42800) {
    ontario("40000", "");
    EXPECT_TRUE(enter("T2203.column2_ON", "30000"));
    EXPECT_TRUE(enter("T2203.column2_AB", "10000"));
    // Alberta's share is 10,000 / 40,000 = 25%: (40,000 x 10% = 4,000
    // less its block 21,885 x 10% = 2,188.50) = 1,811.50, x 25% = 452.875.
    // Ontario's is 75%: (40,000 x 5.05% = 2,020 less 12,399 x 5.05% =
    // 626.15) = 1,393.85, x 75% = 1,045.39 (no surtax, no reduction), and
    // the health premium in full: 300 + 6% of (40,000 - 36,000), at most
    // 450 = 450; ON428MJ line 69 = 1,495.39.
    const Expected expected{{"T2203.part5_line5", 1495.39}, {"T1206.line77", 1495.39},
                            {"T2203.part5_line8", 452.88},  {"T2203.part5_line9", 0},
                            {"T2203.part5_line13", 1948.27}, {"T1.line42800", 1948.27}};
    for (const auto& [ref, x] : expected) EXPECT_NEAR(value(ref), x, 0.005) << ref;
}

// Part 5 is worked on a new return, before any entry: each line holds its
// amount (0, which the page shows blank as it does every zero), not the
// empty text of a line never worked, which no later entry replaced while
// its sources stayed 0.
TEST_F(T2203Form, Part5IsWorkedOnANewReturn) {
    for (int i = 1; i <= 13; ++i) {
        const FieldData* f = at("T2203.part5_line" + std::to_string(i));
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->value.empty()) << f->fieldName;
        EXPECT_EQ(f->numValue, 0) << f->fieldName;
    }
}

// An Ontario resident with a permanent establishment in British Columbia
// pays each province's tax on its share, and T1 line 42800 holds both.
// Business income 40,000 (30,000 earned in Ontario, 10,000 in BC) and
// 10,000 of other income allocated to Ontario: Ontario 80 %, BC 20 %;
// taxable income 50,000, no credits but the basic amounts.
//   Ontario: 50,000 x 5.05% = 2,525.00, less its block 12,399 x 5.05% =
//   626.15, = 1,898.85; x 80% = 1,519.08. No surtax (1,898.85 is below
//   5,554); the reduction 2 x 286 x 80% = 457.60 is below the tax: none.
//   Health premium in full on 50,000 (48,600 to 72,000): 600.
//   ON428MJ line 69 = 1,519.08 + 600 = 2,119.08.
//   British Columbia: 47,937 x 5.06% = 2,425.61, plus (50,000 - 47,937) x
//   7.70% = 158.85, = 2,584.46; less its block 12,580 x 5.06% = 636.55,
//   = 1,947.91; x 20% = 389.582 -> 389.58. Not a resident: no reduction.
//   T1 line 42800 = 2,119.08 + 389.58 = 2,508.66.
TEST_F(T2203Form, Part5HoldsTheResidencesTaxAndTheOtherProvinces) {
    ontario("40000", "10000");
    EXPECT_TRUE(enter("T2203.column2_ON", "30000"));
    EXPECT_TRUE(enter("T2203.column2_BC", "10000"));
    EXPECT_TRUE(enter("T2203.column3_ON", "10000"));
    const Expected shares = {{"ON428MJ.line13", 1519.08}, {"ON428MJ.line41", 0}, {"ON428MJ.line57", 0},
                             {"ON428MJ.line68", 600},     {"ON428MJ.line69", 2119.08}, {"BC428MJ.line61", 389.58}};
    for (const auto& [ref, x] : shares) EXPECT_NEAR(value(ref), x, 0.005) << ref;
    const Expected part5 = {{"T2203.part5_line5", 2119.08}, {"T2203.part5_line9", 389.58},
                            {"T2203.part5_line8", 0},       {"T2203.part5_line13", 2508.66},
                            {"T1.line42800", 2508.66}};
    for (const auto& [ref, x] : part5) EXPECT_NEAR(value(ref), x, 0.005) << ref;
}

// Switching: an entry in column 2 or 3 switches the province's forms on,
// emptying both switches them off; the credit forms follow column 2 alone
// and never for the province of residence. Leaving multiple jurisdictions
// leaves no multiple-jurisdiction form in use.
TEST_F(T2203Form, ColumnsSwitchTheProvincesFormsOnAndOff) {
    ontario("40000", "");
    const char* bcForms[] = {"BC428MJ", "BC(S2)MJ", "BC(S11)MJ", "BC(WS)MJ"};
    const long rebuilds = ui->navigatorRebuilds;
    EXPECT_TRUE(enter("T2203.column2_BC", "10000"));
    for (const char* f : bcForms) EXPECT_TRUE(used(f)) << f;
    EXPECT_TRUE(used("BC479"));
    EXPECT_GT(ui->navigatorRebuilds, rebuilds);

    // Column 3 alone keeps the forms but not the credit form.
    EXPECT_TRUE(enter("T2203.column3_BC", "500"));
    EXPECT_TRUE(enter("T2203.column2_BC", ""));
    for (const char* f : bcForms) EXPECT_TRUE(used(f)) << f;
    EXPECT_FALSE(used("BC479"));
    EXPECT_TRUE(enter("T2203.column3_BC", ""));
    for (const char* f : bcForms) EXPECT_FALSE(used(f)) << f;

    // The residence's own columns switch its forms, not its credit forms.
    const bool on479 = used("ON479");
    EXPECT_TRUE(enter("T2203.column2_ON", "30000"));
    EXPECT_TRUE(used("ON428MJ"));
    EXPECT_TRUE(used("ON(WS)MJ"));
    EXPECT_EQ(used("ON479"), on479);
    // Yukon takes its Schedule 14 too; NR switches nothing.
    EXPECT_TRUE(enter("T2203.column2_YT", "1000"));
    EXPECT_TRUE(used("YT479"));
    EXPECT_TRUE(used("YT(S14)"));
    EXPECT_TRUE(enter("T2203.column2_NR", "1000"));

    // Back to one province: no multiple-jurisdiction form stays in use.
    EXPECT_TRUE(enter("ID.self_employ_province", "ON"));
    formlist& fl = taxpayerAt(0)->formList;
    for (int i = 0; i < fl.iFormcount(); ++i) {
        const std::string& name = fl.getForm(i);
        if (name.size() > 2 && name.compare(name.size() - 2, 2, "MJ") == 0) {
            EXPECT_FALSE(fl.getFormUsed(i)) << name;
        }
    }
    EXPECT_FALSE(used("YT479"));
    // And back again: the allocation switches them on.
    EXPECT_TRUE(enter("ID.self_employ_province", "MJ"));
    EXPECT_TRUE(used("ON428MJ"));
    EXPECT_TRUE(used("YT428MJ"));
    EXPECT_FALSE(used("BC428MJ"));
}

// A form of a filed return switched off is recorded once as deleted, with
// its contents; one added after filing leaves no trace.
TEST_F(T2203Form, SwitchingOffAFiledFormRecordsItOnce) {
    ontario("40000", "");
    EXPECT_TRUE(enter("T2203.column2_BC", "10000"));
    FormBase* bc = taxpayerAt(0)->form("BC(WS)MJ");
    taxpayerAt(0)->NetfileXML = "<filed/>";
    EXPECT_TRUE(enter("T2203.column2_BC", ""));
    const std::string record = bc->delFormData4ReFile.text();
    EXPECT_EQ(record.rfind("1=", 0), 0u) << record;
    EXPECT_GT(record.size(), 2u);
    EXPECT_TRUE(enter("T2203.column2_BC", "10000"));
    EXPECT_TRUE(bc->copy(0)->add4ReFile);
    EXPECT_TRUE(enter("T2203.column2_BC", ""));
    EXPECT_FALSE(bc->copy(0)->add4ReFile);
    EXPECT_EQ(bc->delFormData4ReFile.text(), record);
}

TEST_F(T2203Form, PrintsOnlyWithAnAllocation) {
    auto* c = taxpayerAt(0)->form("T2203")->copy(0);
    EXPECT_EQ(c->printNum(), -1);
    EXPECT_TRUE(enter("T2203.column3_ON", "10"));
    EXPECT_EQ(c->printNum(), 0);
}

} // namespace
} // namespace t1::test
