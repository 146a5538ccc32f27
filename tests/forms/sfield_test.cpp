// The schedule line map "Sfield": its rows, and the values its line methods
// answer on returns entered as a user would, against the CRA's 2024 rules
// worked by hand.
//
// The year's figures: CPP maximum pensionable earnings 68,500, additional
// maximum 73,200, basic exemption 3,500, employee rate 5.95% (4.95% base and
// 1% first additional), second additional 4%. EI: maximum insurable
// earnings 63,200 at 1.66%. The EI premiums of each employer (EI1 to EI3)
// are kept in whole dollars.
#include "tests/forms/SlipTestSupport.h"

#include "linemaps/CondenseFlags.h"
#include "linemaps/LineMap.h"
#include "linemaps/Sfield.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace t1::test {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

class Sfield : public SlipTest {
protected:
    void SetUp() override {
        SlipTest::SetUp();
        condenseField = condenseFieldP = condenseNoField = false;
    }
    LineMapCopy* map(int ret = 0) {
        return dynamic_cast<LineMapCopy*>(taxpayerAt(ret)->form("Sfield")->copy(0));
    }
    // The text a line method answers on a return's copy.
    std::string line(const std::string& name, int ret = 0) {
        LineMapCopy* m = map(ret);
        if (!m) return "<no map>";
        return m->callLineMethod(name).value_or("<no method>");
    }
    void person(const char* province, int ret = 0) {
        FormData* id = taxpayerAt(ret)->form("ID")->copy(0);
        TaxpayerScope scope(ret);
        ASSERT_TRUE(enterIn(id, "dec31_province", province));
    }
    void enter(const std::string& form, const Entries& entries, int copy = 0, int ret = 0) {
        FormData* c = slip(form, copy, ret);
        TaxpayerScope scope(ret);
        for (const auto& [name, text] : entries) EXPECT_TRUE(enterIn(c, name, text)) << form << "." << name;
    }
    // Amounts or ticks another form's calculation keeps, stored as it would.
    void put(const std::string& form, const Entries& values, int ret = 0) {
        FormBase* d = taxpayerAt(ret)->form(form);
        ASSERT_NE(d, nullptr) << form;
        buildIfNeeded(form, ret);
        TaxpayerScope scope(ret);
        for (const auto& [name, text] : values) {
            FieldData* f = d->copy(0) ? d->copy(0)->field(name) : nullptr;
            ASSERT_NE(f, nullptr) << form << "." << name;
            f->setFieldValue(text);
        }
    }
    // A form built on first use is built as when the user opens it.
    void buildIfNeeded(const std::string& form, int ret = 0) {
        Taxpayer* tp = taxpayerAt(ret);
        FormBase* d = tp->form(form);
        if (d && d->internalField) tp->formList.setFormUsed(tp->formList.indexOf(form), true);
    }
    double sfieldValue(const std::string& name, int ret = 0) { return field("Sfield", name, 0, ret)->numValue; }
};

// ---------------------------------------------------------------- the table

TEST_F(Sfield, TableHoldsEveryRowSortedByCode) {
    LineMapCopy* m = map();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->fieldCount, 698);
    EXPECT_EQ(m->getNetfileFieldName(0), "50260");
    EXPECT_EQ(m->getNetfileFieldName(697), "9972");
    EXPECT_EQ(m->getNetfileFieldName(698), "");
    std::set<std::string> codes;
    int generated = 0;
    for (int r = 0; r < m->fieldCount; ++r) {
        const std::string code = m->getNetfileFieldName(r);
        EXPECT_TRUE(codes.insert(code).second) << "twice: " << code;
        if (r > 0) {
            EXPECT_LT(m->getNetfileFieldName(r - 1), code);
        }
        if (code == "68965") {
            EXPECT_EQ(m->getNetfileFieldName(r + 1), "8001");
            EXPECT_EQ(m->getNetfileFieldName(r + 2), "9900");
        }
        if (code.starts_with("685") && code.size() == 5 && code >= "68518" && code <= "68560") {
            ++generated;
            EXPECT_EQ(m->getNetfileFieldValueType(r), "(sum_line" + code + ",T1198)");
            EXPECT_EQ(m->getNetfileFieldType(r), "$");
        }
    }
    EXPECT_EQ(generated, 43);
    // A few rows as the CRA files them: the value type and source of each.
    const struct {
        const char* code;
        const char* type;
        const char* source;
    } rows[] = {
        {"50372", "M", "$line50372"},
        {"55295", "A", "$line55295"},
        {"60491", "A", "(line60491,province,BC479)"},
        {"58040", "$", "(line58040,province,AB428,BC428,MB428,NB428,NL428,NS428,NT428,NU428,ON428,PE428,SK428,YT428)"},
        {"58209", "M", "(line58209,province,SK428,T2203SK)"},
        {"52220", "$", "(line52220,province,T2203NR)"},
        {"53530", "$", "(limit_amount8687,LOSS)"},
        {"67120", "$", "(line67120,T2038(IND))"},
        {"9913", "$", "(interest_expenses,T1WS)"},
        {"50260", "$/C", "$line50260"},
    };
    for (const auto& want : rows) {
        int r = 0;
        while (r < m->fieldCount && m->getNetfileFieldName(r) != want.code) ++r;
        ASSERT_LT(r, m->fieldCount) << want.code;
        EXPECT_EQ(m->getNetfileFieldType(r), want.type) << want.code;
        EXPECT_EQ(m->getNetfileFieldValueType(r), want.source) << want.code;
    }
}

// Every "$" row names a line method; every field row names a form of the
// return and a field of it (forms built on first use are built, as on a
// return where every form is in use); a province row's T2203 names resolve
// to T2203's own field (T2203 followed by a province) or the province's
// field ("T2203-" or "T2203R" and a province).
TEST_F(Sfield, EverySourceResolves) {
    LineMapCopy* m = map();
    ASSERT_NE(m, nullptr);
    Taxpayer* tp = taxpayerAt(0);
    auto hasField = [&](const std::string& form, const std::string& name) {
        buildIfNeeded(form);
        FormBase* d = tp->form(form);
        return d && d->copy(0) && d->copy(0)->field(name);
    };
    std::vector<std::string> missing;
    for (int r = 0; r < m->fieldCount; ++r) {
        const std::string code = m->getNetfileFieldName(r), source = m->getNetfileFieldValueType(r);
        if (source.starts_with("$")) {
            if (!m->hasLineMethod(source.substr(1))) missing.push_back(code + ": no method " + source);
            continue;
        }
        ASSERT_TRUE(source.starts_with("(") && source.ends_with(")")) << code;
        std::vector<std::string> parts;
        std::string part;
        for (char ch : source.substr(1, source.size() - 2)) {
            if (ch == ',') parts.push_back(std::exchange(part, {}));
            else part += ch;
        }
        parts.push_back(part);
        if (parts.size() == 2) {
            if (!hasField(parts[1], parts[0])) missing.push_back(code + ": " + source);
            continue;
        }
        ASSERT_GE(parts.size(), 3u) << code;
        ASSERT_EQ(parts[1], "province") << code;
        for (size_t i = 2; i < parts.size(); ++i) {
            const std::string& form = parts[i];
            std::string owner = form, name = parts[0];
            if (form.starts_with("T2203")) {
                owner = "T2203";
                const std::string rest = form.substr(5);
                if (rest.size() == 3) name = rest.substr(1) + "_" + parts[0];
            }
            if (!hasField(owner, name)) missing.push_back(code + ": " + form + " " + owner + "." + name);
        }
    }
    // Manitoba's form has no line 61250 yet: the row reads nothing and is
    // not filed until the form declares it.
    const std::vector<std::string> known = {"61250: MB479 MB479.line61250"};
    EXPECT_EQ(missing, known);
    EXPECT_TRUE(ui->alertsShown.empty());
}

// Every line method answers on a return where every form is built, in
// several provinces and kinds of return, and reads only fields its forms
// hold (a read of a field a form lacks is logged).
TEST_F(Sfield, EveryMethodReadsFieldsItsFormsHold) {
    Taxpayer* tp = taxpayerAt(0);
    for (int i = 0; i < tp->formList.iFormcount(); ++i) buildIfNeeded(tp->formList.getForm(i));
    for (const char* province : {"ON", "QC", "BC", "MB", "NT", "SK", "NU", "YT", "NS", "NL", "NB", "PE", "AB"}) {
        SCOPED_TRACE(province);
        person(province);
        for (const char* kind : {"", "MJ"}) {
            put("ID", {{"self_employ_province", kind}, {"married", "X"}});
            put("T1", {{"line30400", "100"}, {"line12200", "100"}, {"line21400", "100"}, {"line24900", "100"},
                       {"line22100", "100"}, {"line11600", "100"}, {"line13500", "100"}});
            for (const auto& e : FormSfield::lineMethods().entries()) {
                const std::string text = line(std::string(e.name));
                EXPECT_NE(text, "<no method>") << e.name;
                EXPECT_TRUE(text.empty() || text.find(',') == std::string::npos) << e.name << " " << text;
            }
        }
    }
    std::string reads;
    for (const std::string& l : ui->logLines)
        if (l.starts_with("Sfield:") && reads.find(l) == std::string::npos) reads += l + "\n";
    EXPECT_EQ(reads, "");
    EXPECT_TRUE(ui->alertsShown.empty());
}

// ---------------------------------------------------------------- CPP and EI

// An Ontario employee, one T4. Pensionable earnings are box 26; the
// contributions deducted (box 16) are within the year's maximum.
TEST_F(Sfield, OntarioEmployeeContributionLines) {
    person("ON");
    struct Row {
        const char* what;
        Entries t4;
        std::vector<std::pair<const char*, const char*>> lines;
        double ei1, pensionable2;
    };
    const Row rows[] = {
        // 60,000: (60,000 - 3,500) x 5.95% = 3,361.75 deducted; EI 60,000 x
        // 1.66% = 996. Earnings up to the additional maximum: 60,000.
        {"60,000",
         {{"province", "ON"}, {"employer_id", "1"}, {"box14", "60000"}, {"box16", "3361.75"}, {"box18", "996"},
          {"box24", "60000"}, {"box26", "60000"}},
         {{"line50340", "3361.75"},
          {"line50341", "0.00"},
          {"line50330", "0.00"},
          {"line50339", "60000.00"},
          {"line50329", "0.00"},
          {"line54780", "60000.00"},
          {"line50280", "996.00"},
          {"line50260", "0"},
          {"line50270", "0"},
          {"line50310", "0"},
          {"line50320", "0"},
          {"line50371", "0"},
          {"line50372", "0"},
          {"line54377", "0"},
          {"line54388", "0"}},
         996,
         60000},
        // 80,000: base and first additional at the maximum, (68,500 - 3,500)
        // x 5.95% = 3,867.50; second additional (73,200 - 68,500) x 4% = 188.
        // Earnings count up to 73,200. Box 24 over the maximum insurable
        // earnings is filed at 63,200; EI 63,200 x 1.66% = 1,049.12.
        {"80,000",
         {{"province", "ON"}, {"employer_id", "1"}, {"box14", "80000"}, {"box16", "3867.50"}, {"box16A", "188"},
          {"box18", "1049.12"}, {"box24", "70000"}, {"box26", "80000"}},
         {{"line50340", "3867.50"},
          {"line50341", "188.00"},
          {"line50339", "73200.00"},
          {"line54780", "63200.00"},
          {"line50280", "1049.12"}},
         1049,
         73200},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        enter("T4", r.t4);
        for (const auto& [name, want] : r.lines) EXPECT_EQ(line(name), want) << name;
        EXPECT_DOUBLE_EQ(sfieldValue("EI1"), r.ei1);
        EXPECT_DOUBLE_EQ(sfieldValue("EI2"), 0);
        EXPECT_DOUBLE_EQ(sfieldValue("line50339"), r.pensionable2);
    }
}

// No T4: the sums are 0 and the computed fields store 0.
TEST_F(Sfield, NoSlipGivesZeroAmounts) {
    person("ON");
    EXPECT_EQ(line("line50331"), "0.00");
    EXPECT_EQ(line("line54780"), "0.00");
    EXPECT_DOUBLE_EQ(sfieldValue("EI1"), 0);
}

// The Quebec lines follow the province of residence: the PPIP amount of
// Schedule 10 for a Quebec resident only.
TEST_F(Sfield, QuebecLinesFollowTheResidence) {
    for (const char* province : {"QC", "ON"}) {
        SCOPED_TRACE(province);
        person(province);
        put("S10", {{"line54377", "1500"}});
        put("T1", {{"line31000", "210.50"}});
        const bool quebec = std::string(province) == "QC";
        EXPECT_EQ(line("line54377"), quebec ? "1500.00" : "0");
        EXPECT_EQ(line("line50320"), quebec ? "210.50" : "0");
    }
}

// The election to stop contributing counts from 65 to 70 (born 1954 to
// 1959) and needs a whole date (year and month).
TEST_F(Sfield, StopContributionElectionWindow) {
    const struct {
        const char* born;
        const char* year;
        const char* month;
        double want;
    } rows[] = {{"1954", "2024", "3", 1}, {"1959", "2024", "3", 1}, {"1960", "2024", "3", 0},
                {"1953", "2024", "3", 0}, {"1957", "2024", "0", 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.born);
        put("ID", {{"DOB_year", r.born}});
        put("S8", {{"CPT30_year", r.year}, {"CPT30_month", r.month}});
        EXPECT_DOUBLE_EQ(sfieldValue("stopCPPElection"), r.want);
    }
}

// The condensed return's flags: a Quebec employee without a PPIP amount
// files 54388 as 1 and keeps it off the condensed return; a QPP line with
// only its companion files the marker 0.01, shown on the condensed return
// as 1 when Schedule 8 works the contributions out.
TEST_F(Sfield, CondensedReturnFlags) {
    person("QC");
    put("T1", {{"line10100", "50000"}});
    EXPECT_EQ(line("line54388"), "1");
    EXPECT_TRUE(condenseNoField);
    condenseNoField = false;
    person("ON");
    slip("T4");
    put("T4", {{"line5548Count", "1"}});
    EXPECT_EQ(line("line50330"), "0.01");
    EXPECT_TRUE(condenseNoField);
    EXPECT_FALSE(condenseFieldP);
    put("S8", {{"part3_line31", "100"}});
    EXPECT_EQ(line("line50330"), "0.01");
    EXPECT_TRUE(condenseFieldP);
}

// A spouse who receives the split pension (T1 line 11600) files the
// pensioner's election, read from the other return.
TEST_F(Sfield, PensionSplitElectionOfTheOtherReturn) {
    put("T1032", {{"line22", "24000"}, {"line68020", "12000"}, {"line68030", "3"}}, 1);
    EXPECT_EQ(line("line68020", 0), "0");
    put("T1", {{"line11600", "12000"}}, 0);
    EXPECT_EQ(line("line68020", 0), "12000.00");
    EXPECT_EQ(line("line68030", 0), "3");
    EXPECT_EQ(line("line68020", 1), "12000.00");
}

// ---------------------------------------------------------------- dependants and jurisdictions

// Line 51106 (the eligible dependant's net income) is filed when line 30400
// is claimed, or (outside Quebec) when the province's 428 claims its own
// eligible dependant amount; a dependant with no income is filed as 1.
TEST_F(Sfield, EligibleDependantIncomeLine) {
    person("ON");
    EXPECT_EQ(line("line51106"), "0");
    put("T1", {{"line30400", "15705"}});
    EXPECT_EQ(line("line51106"), "1.00");
    put("S5A", {{"line51106", "4200"}});
    EXPECT_EQ(line("line51106"), "4200.00");
    put("T1", {{"line30400", "0"}});
    put("ON428", {{"line58160", "10823"}});
    EXPECT_EQ(line("line51106"), "4200.00");
    person("QC");
    EXPECT_EQ(line("line51106"), "0");
}

// A return of several jurisdictions files each allocation line; the
// residence with nothing allocated is filed as 1.
TEST_F(Sfield, AllocationLines) {
    person("ON");
    put("T2203", {{"line52150", "0"}, {"line52190", "25000"}});
    EXPECT_EQ(line("line52150"), "0");   // one jurisdiction
    put("ID", {{"self_employ_province", "MJ"}});
    EXPECT_EQ(line("line52150"), "1");
    EXPECT_EQ(line("line52190"), "25000.00");
    EXPECT_EQ(line("line52180"), "0.00");
}

// ---------------------------------------------------------------- spouse

// Amounts transferred from the spouse on Ontario's Schedule 2: the amounts
// of lines 59020 scale by ID rateS2, 59050 and 59070 do not; Quebec has no
// Schedule 2 and a return of several jurisdictions files none.
TEST_F(Sfield, SpouseTransferLines) {
    person("ON");
    put("ID", {{"married", "X"}});
    put("ON(S2)", {{"line8", "3000"}, {"line59020", "2000"}, {"line59050", "700"}, {"line59120", "0"}});
    put("ID", {{"rateS2", "0.5"}});
    EXPECT_EQ(line("line59020"), "1000.00");   // 2,000 x 0.5
    EXPECT_EQ(line("line59050"), "700.00");
    EXPECT_EQ(line("line59090"), "0");         // not a line of Ontario's schedule
    EXPECT_EQ(line("line59000"), "0");
    EXPECT_EQ(line("line59120"), "1");         // the schedule applies with nothing on the line
    EXPECT_TRUE(condenseFieldP);
    put("ID", {{"self_employ_province", "MJ"}});
    EXPECT_EQ(line("line59020"), "0");
    EXPECT_EQ(line("line59120"), "0");
}

// Line 59120 without a Schedule 2 of the residence (no province yet) is
// not filed, and nothing is shown to the user.
TEST_F(Sfield, MissingScheduleReadsAsNothing) {
    put("ID", {{"married", "X"}});
    put("S2", {{"line13", "500"}});
    EXPECT_EQ(line("line59120"), "0");
    EXPECT_EQ(line("line57730"), "0");
    EXPECT_TRUE(ui->alertsShown.empty());
}

// The marital status indicator 55220 and the amounts that follow it.
TEST_F(Sfield, MaritalStatusIndicator) {
    person("ON");
    put("APPENDIX", {{"marriageChange", "X"}, {"marriedThisYear", "X"}, {"line55370", "250"}});
    EXPECT_EQ(line("line55220"), "0");
    EXPECT_EQ(line("line55370"), "0");
    put("T1", {{"line30300", "15705"}});
    EXPECT_EQ(line("line55220"), "1");
    EXPECT_EQ(line("line55370"), "250.00");
    put("T1", {{"line30400", "15705"}});
    EXPECT_EQ(line("line55220"), "0");
}

// A line method reads the return that owns the map, whichever is current.
TEST_F(Sfield, EachReturnReadsItsOwnForms) {
    person("ON", 0);
    person("BC", 1);
    put("APPENDIX", {{"BCLoggingTax", "840"}}, 0);
    put("APPENDIX", {{"BCLoggingTax", "1200"}}, 1);
    TaxpayerScope scope(0);
    EXPECT_EQ(line("line53080", 0), "0");
    EXPECT_EQ(line("line53080", 1), "1200.00");
}

// ---------------------------------------------------------------- provincial credits

// Each row adds to the return of the rows before it, in its own province.
TEST_F(Sfield, ProvincialCreditLines) {
    struct Row {
        const char* what;
        const char* province;
        std::vector<std::pair<std::string, Entries>> puts;
        std::vector<std::pair<const char*, const char*>> lines;
    };
    const Row rows[] = {
        // Manitoba's rate from the T5007 slips is filed as a percentage:
        // 25% (stored as 0.25) is filed as 25.
        {"MB social assistance rate",
         "MB",
         {{"MB479", {{"line19", "1000"}, {"line61255", "25"}, {"line60999", "300"}, {"line61140", "75"}}},
          {"T1", {{"line14500", "2000"}}}},
         {{"line61255", "25.00"}, {"line60999", "300.00"}, {"line61140", "75.00"}, {"line61020", "0"}}},
        // Ontario: the trillium benefit answers indicators; 61140 is a tick.
        {"ON benefits",
         "ON",
         {{"ON-BEN", {{"line61020", "X"}, {"line61120", "450"}, {"line61140", "X"}}}},
         {{"line61020", "1"}, {"line61040", "0"}, {"line61120", "450.00"}, {"line61140", "1"}, {"line61255", "0"}}},
        // British Columbia's mining credit: 68800 only with one of its lines.
        {"BC mining, closed", "BC", {{"T1231", {{"line68800", "900"}}}}, {{"line68800", "0"}, {"line68820", "0.00"}}},
        {"BC mining, open",
         "BC",
         {{"T1231", {{"line68800", "900"}, {"line68830", "120"}}}},
         {{"line68800", "900.00"}, {"line68830", "120.00"}}},
        // Northwest Territories: 8001 when the spouse credit is nil.
        {"NT, no credit", "NT", {{"APPENDIX", {{"spouseCreditZero", "X"}}}}, {{"line8001", "1"}}},
        {"NT, a credit",
         "NT",
         {{"APPENDIX", {{"spouseCreditZero", "X"}}}, {"NT479", {{"line62480", "35"}}}},
         {{"line8001", "0"}}},
        {"AB, none", "AB", {{"BC479", {{"line60545", "500"}}}}, {{"line60545", "0"}, {"line8001", "0"}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        person(r.province);
        for (const auto& [form, values] : r.puts) put(form, values);
        for (const auto& [name, want] : r.lines) EXPECT_EQ(line(name), want) << name;
    }
}

// Ontario's family lines: not for the spouse with the lower net income.
TEST_F(Sfield, OntarioFamilyLines) {
    person("ON");
    put("ON428", {{"line60970", "480"}});
    put("T1", {{"line23600", "30000"}});
    EXPECT_EQ(line("line60970"), "480.00");
    put("ID", {{"married", "X"}, {"spouse_net_income", "40000"}});
    EXPECT_EQ(line("line60970"), "0");
    put("ID", {{"spouse_net_income", "30000"}});
    EXPECT_EQ(line("line60970"), "480.00");
}

// ---------------------------------------------------------------- federal forms and information

// A gift pair of T1170: only the partner's total leaves the line out of the
// filing and shows its box empty on the condensed return.
TEST_F(Sfield, GiftPairs) {
    put("T1170", {{"line68215", "1500"}});
    EXPECT_EQ(line("line68214"), "0");
    EXPECT_TRUE(condenseField);
    EXPECT_EQ(line("line68215"), "1500.00");
    EXPECT_EQ(line("line68216"), "0.00");
}

TEST_F(Sfield, InformationLines) {
    person("ON");
    // 9918: the spouse's net income shown as 0.00, never entered, a loss.
    EXPECT_EQ(line("line9918"), "0");
    put("ID", {{"married", "X"}});
    EXPECT_EQ(line("line9918"), "0");
    put("ID", {{"spouse_net_income", "0"}});
    EXPECT_EQ(field("ID", "spouse_net_income")->dispValue, "0.00");
    EXPECT_EQ(line("line9918"), "1");
    put("ID", {{"spouse_net_income", "-120"}});
    EXPECT_EQ(line("line9918"), "1");
    // 9922: line 20700 with nothing on line 20600.
    put("T1", {{"line20700", "1000"}});
    EXPECT_EQ(line("line9922"), "1");
    put("T1", {{"line20600", "500"}});
    EXPECT_EQ(line("line9922"), "0");
    // 9909: a T1WS detail only with interest on line 12100.
    put("T1WS", {{"bank_interest", "60.25"}});
    EXPECT_EQ(line("line9909"), "0");
    put("T1WS", {{"line12100", "60.25"}});
    EXPECT_EQ(line("line9909"), "60.25");
}

} // namespace
} // namespace t1::test
