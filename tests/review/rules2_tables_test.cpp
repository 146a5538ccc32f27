// Small returns, each with and without a rule's finding: where each row
// leads tells which check fired.
#include "forms/FormsState.h"
#include "model/Session.h"
#include "tests/review/RuleFixture.h"

namespace t1::test {
namespace {

using Rows = std::vector<std::string>;

class RuleTables : public OneRule {
protected:
    // The province of residence of every case of a table.
    std::function<void()> in(const char* prov) {
        return [this, prov] {
            set("ID", "dec31_province", prov);
            currProvince = prov;
        };
    }
};

TEST_F(RuleTables, RCForms) {
    runTable({
        {"RC383 lines equal to 58820", "EPSRC383",
         {{"RC383", "line58820", "1000"}, {"RC383", "line58830", "600"}, {"RC383", "line58970", "400"},
          {"CARRY", "HBPRepay", "600"}, {"CARRY", "LLPRepay", "400"}},
         {}},
        {"RC383 one cent more", "EPSRC383",
         {{"RC383", "line58820", "1000"}, {"RC383", "line58830", "600.01"}, {"RC383", "line58970", "400"},
          {"CARRY", "HBPRepay", "600"}, {"CARRY", "LLPRepay", "400"}},
         {"E RC383.line58830"}},
        {"RC269 a negative 51210 asks nothing", "EPSRC269",
         {{"RC269", "line51180", "100"}, {"RC269", "line51190", "100"}, {"RC269", "line51200", "100"},
          {"RC269", "line51210", "-5"}},
         {}},
        {"RC269 51190 above 51180 and 51200", "EPSRC269",
         {{"RC269", "line51180", "100"}, {"RC269", "line51190", "150"}, {"RC269", "line51200", "120"}},
         {"E RC269.line51190", "E RC269.line51220"}},
        {"RC268 an entered 0 on part 2 answers", "EPSRC268",
         {{"RC268", "line51205", "300"}, {"RC268", "part2_line4", "0"}},
         {}},
        {"RC268 nothing on part 2", "EPSRC268", {{"RC268", "line51205", "300"}}, {"E RC268.line51230"}},
    });
}

TEST_F(RuleTables, DeductionsAndOtherForms) {
    runTable({
        {"T1170 eligible amount missing", "EPST1170", {{"T1170", "line68216", "500"}}, {"E T1170.P1_bond_col6_line1"}},
        {"T90 answer without amounts", "EPST90", {{"ID", "taxExempt_income_yes", "X"}}, {"E T90.line1"}},
        {"T90 neither", "EPST90", {}, {}},
        {"restricted farm loss with a negative 14100 and none claimed", "EPSF141", {{"T1", "line14100", "-500"}}, {}},
        {"restricted farm loss above farming income", "EPSF141",
         {{"T1", "line14100", "500"}, {"LOSS", "restrictFarm_thisyear", "600"}},
         {"E LOSS.restrictFarm_thisyear"}},
        {"other income with only 68100", "EPST936", {{"T1", "line13000", "100"}, {"T936", "line68100", "50"}},
         {"R T936.line68110"}},
        {"T1212 without Schedule 3", "EPST1212", {{"T1212", "line65200", "100"}}, {"E T1212.line65200"}},
        {"T1206 above line 12000", "EPST1206", {{"T1206", "line68330", "100"}}, {"E T1206.line68330"}},
    });
}

TEST_F(RuleTables, OntarioBenefitApplication) {
    runTable({
        {"energy and property without an application", "EPSON_BEN", {{"ON-BEN", "line61100", "800"}},
         {"E ON-BEN.line61100"}},
        {"application 61020 with rent", "EPSON_BEN",
         {{"ON-BEN", "line61020", "X"}, {"ON-BEN", "line61120", "9000"}},
         {}},
        {"northern credit without the residence", "EPSON_BEN",
         {{"ON-BEN", "line61040", "X"}, {"ON-BEN", "line61120", "9000"}},
         {"E ON-BEN.northern_residence"}},
    }, in("ON"));
}

TEST_F(RuleTables, AgriStabilityRowsAndContact) {
    runTable({
        {"a crop in row 15 and a unit missing in row 2", "EPSCAIS",
         {{"T1273", "netfile", "1"}, {"T1273", "CAIS", "1"}, {"T1273", "section8_code2", "5100"},
          {"T1273", "section8_code15", "5200"}},
         {"E T1273.section8_code15"}},
        {"a crop without its unit", "EPSCAIS",
         {{"T1273", "netfile", "1"}, {"T1273", "CAIS", "1"}, {"T1273", "section8_code3", "5100"}},
         {"E T1273.section8_unit3"}},
        {"a contact by business name and full address", "EPST1273",
         {{"T1273", "netfile", "1"}, {"T1273", "contact_person", "X"}, {"T1273", "letter2contact_yes", "X"},
          {"T1273", "contact_business_name", "Farm Co"}, {"T1273", "contact_address", "1 Road"},
          {"T1273", "contact_city", "Brandon"}, {"T1273", "contact_province", "MB"},
          {"T1273", "contact_postal_code", "R7A1A1"}},
         {}},
        {"a contact by first name alone", "EPST1273",
         {{"T1273", "netfile", "1"}, {"T1273", "contact_person", "X"}, {"T1273", "letter2contact_yes", "X"},
          {"T1273", "contact_first_name", "Ann"}, {"T1273", "contact_address", "1 Road"},
          {"T1273", "contact_city", "Brandon"}, {"T1273", "contact_province", "MB"},
          {"T1273", "contact_postal_code", "R7A1A1"}},
         {"E T1273.letter2contact_yes"}},
    });
}

TEST_F(RuleTables, StatementsReservesAndFuelCharge) {
    runTable({
        {"reserve 66831 without 66844", "EPST2017", {{"T2017", "line66831", "100"}}, {"E T2017.line66844"}},
        {"fuel charge detail above line 67061", "EPST2043",
         {{"T2043", "line67061", "100"}, {"T2043", "line67063", "60"}, {"T2043", "line67091", "41"}},
         {"E T2043.line67061"}},
        {"business income without the part 3A box", "EPST2125",
         {{"T2125", "line_A", "500"}, {"T2125", "line8299", "500"}},
         {"E T2125.part1", "E T2125.part1"}},
        {"investment expenses without investment income", "EPS6808", {{"T936", "line68080", "50"}},
         {"E T936.line68080"}},
    });
}

TEST_F(RuleTables, WesternCreditsAndTheirWrites) {
    runTable({
        {"T5007 box 11 without its issuer on the second slip", "EPSMB479",
         {{"T5007", "box11", "100", 0}, {"T5007", "issuer", "MB", 0}, {"T5007", "box11", "100", 1}},
         {"E T5007.issuer"}},
        {"line 61495 without line 46800", "EPSMB479", {{"MB479", "line61495", "50"}}, {"E MB479.line61495"}},
    }, in("MB"));
    runTable({
        {"spouse credit confirmed zero", "EPSNT479",
         {{"ID", "married", "X"}, {"NT479", "line7", "100"}, {"APPENDIX", "spouseCreditZero", "X"}},
         {}},
        {"spouse credit not confirmed", "EPSNT479", {{"ID", "married", "X"}, {"NT479", "line7", "100"}},
         {"E APPENDIX.spouseCreditZero"}},
    }, in("NT"));
    // A credit on line 62480 withdraws the confirmation.
    fresh();
    in("NT")();
    enter({{"APPENDIX", "spouseCreditZero", "X"}, {"NT479", "line62480", "300"}});
    check("EPSNT479");
    EXPECT_EQ(field("APPENDIX", "spouseCreditZero")->value, "");
    runTable({
        {"Whitehorse question unanswered", "EPSYT479", {}, {"E YT(S14).line63790_yes"}},
        {"business carbon rebate without self-employment", "EPSYT479",
         {{"YT(S14)", "line63790_yes", "X"}, {"YT479", "line63855", "100"}},
         {"E YT479.line63855"}},
    }, in("YT"));
}

TEST_F(RuleTables, AllocationNamesTheProvincesOfTheStatements) {
    // Two business statements in Manitoba and no MB column 2: one finding
    // for each statement.
    runTable({
        {"statements in Manitoba", "EPST2203",
         {{"ID", "self_employ_province", "MJ"}, {"T1", "line13500", "1000"}, {"T2203", "column2_ON", "500"},
          {"T2203", "line52150", "500"}, {"T2203", "line52160", "500"}, {"T2203", "line1", "1000"},
          {"T2203", "column4_total", "1000"}, {"T2125", "postal_code", "R3C3M2", 0},
          {"T2125", "postal_code", "R2H0A1", 1}},
         {"E T2203.column2_MB", "E T2203.column2_MB"}},
    }, [this] {
        in("ON")();
        session().MJIsReady = true;
    });
}

} // namespace
} // namespace t1::test
