// The return file: what a save writes, what an open brings back, and what a
// file from outside may not do.
#include "tests/document/DocumentTestSupport.h"

#include "document/ClearModel.h"
#include "document/ReFile.h"
#include "document/ReturnFile.h"
#include "document/SubForms.h"
#include "document/XmlSafe.h"
#include "model/Entry.h"
#include "model/Accessors.h"
#include "model/FormDataSFD.h"
#include "model/Messages.h"
#include "tests/support/TestForms.h"

#include <algorithm>
#include <chrono>
#include <functional>

namespace t1::test {
namespace {

class ReturnFileTest : public DocumentTest {
protected:
    void addFlags(int ret) {
        InterviewFlags* root = taxpayerAt(ret)->interviewFlagsTree.get();
        root->addChild("spouse_together");
        root->addChild("only_person");
        root->addChild("kids")->addChild("kid_a")->addChild("kid_b");
    }
    std::string saveAndReopen() {
        std::string a = tmp.file("a.X24");
        EXPECT_TRUE(thisWorkBook->saveTaxFileLocal(a));
        EXPECT_TRUE(thisWorkBook->openFile(a));
        return a;
    }
};

TEST_F(ReturnFileTest, CoupleRoundTripKeepsValuesCopiesFlagsAndRecord) {
    session().taxpayerNumber = 2;
    addFlags(0);
    addFlags(1);
    setFlagChild(0, "kid_a", true);
    setFlagChild(0, "only_person", true);
    taxpayerAt(0)->interviewFlags("kid_b")->disabled = true;
    for (const char* page : {"I1mn2", "I2mn1", "I3mn122"}) thisWorkBook->markPageShown(0, page);

    set("ID", "first_name", "Anne & <Co>");
    set("ID", "last_name", "Tremblay");
    set("ID", "SIN", "046454286");
    set("ID", "first_name", "Paul", 0, 1);
    // Slips in several copies in both returns.
    for (int k = 0; k < 3; ++k) addCopy("T4");
    set("T4", "box14", "52000.50", 0);
    set("T4", "employer_name1", "Acme | Sons = Ltd", 0);
    set("T4", "box14", "1234.56", 1);
    set("T4", "box14", "99.99", 2);
    addCopy("T4", 1);
    set("T4", "box14", "100", 0, 1);
    // A statement with a child copy in slot 3.
    addCopy("T2125");
    set("T2125", "postal_code", "K1A 0B1");
    {
        TaxpayerScope s(0);
        FormData::coupleForms("motor", "X", "T2125", 0, "MOTOR", 3);
    }
    ASSERT_NE(copy("T2125")->childForms[2], nullptr);
    // (An amount entered on the chart: its total, worked out, reaches the
    // statement again when the file is read.)
    copy("T2125")->childForms[2]->field("chartA_line14")->setFieldValue("300");
    // Filing replies and the ReFILE record.
    taxpayerAt(0)->NetfileXML = "<reply>Accept\xC3\xA9 ]]> fin &amp; plus</reply>";
    taxpayerAt(1)->ReFileXML = "refiled";
    addFiledValue(copy("T4", 0)->fields4ReFile, "employer_name1", "Old | name = x 5%");
    FormBase* t4 = taxpayerAt(0)->form("T4");
    addDeletedCopy(t4->delFormData4ReFile, 2, copyAsXml(copy("T4", 0)));
    addDeletedCopy(t4->delFormData4ReFile, 2, copyAsXml(copy("T4", 1)));
    copy("T4", 2)->add4ReFile = true;

    const auto before = modelSnapshot();
    const std::string a = saveAndReopen();

    const auto after = modelSnapshot();
    EXPECT_EQ(after, before) << snapshotDiff(before, after);
    EXPECT_EQ(session().taxpayerNumber, 2);
    EXPECT_EQ(taxpayerAt(0)->NetfileXML, "<reply>Accept\xC3\xA9 ]]> fin &amp; plus</reply>");
    EXPECT_EQ(taxpayerAt(1)->ReFileXML, "refiled");
    EXPECT_TRUE(taxpayerAt(0)->interviewFlags("kid_a")->flag);
    // A disabled flag comes back set; in a couple "spouse_together" is set
    // and disabled in both returns and "only_person" clear.
    EXPECT_TRUE(taxpayerAt(0)->interviewFlags("kid_b")->flag);
    for (int r = 0; r < 2; ++r) {
        EXPECT_TRUE(taxpayerAt(r)->interviewFlags("spouse_together")->flag);
        EXPECT_TRUE(taxpayerAt(r)->interviewFlags("spouse_together")->disabled);
        EXPECT_FALSE(taxpayerAt(r)->interviewFlags("only_person")->flag);
    }
    EXPECT_TRUE(thisWorkBook->pageShown(0, "I3mn122"));
    EXPECT_EQ(deletedCopies(t4->delFormData4ReFile).size(), 2u);
    std::string filed;
    EXPECT_TRUE(filedValueOf(copy("T4", 0)->fields4ReFile, "employer_name1", filed));
    EXPECT_EQ(filed, "Old | name = x 5%");
    EXPECT_EQ(copy("T2125")->childForms[2]->parentForm, copy("T2125"));
    EXPECT_EQ(thisWorkBook->fileName, a);
    EXPECT_TRUE(thisWorkBook->taxFileSaved);
    EXPECT_TRUE(thisWorkBook->saved);

    // The same return gives the same bytes: saved twice, and saved again
    // after it was read back.
    const std::string b = tmp.file("b.X24"), c = tmp.file("c.X24");
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(b));
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(c));
    EXPECT_EQ(slurp(b), slurp(c));
    ASSERT_TRUE(thisWorkBook->openFile(b));
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(c));
    EXPECT_EQ(slurp(b), slurp(c));
}

// The provincial credits only one spouse may claim that the form presets
// (the low-income reductions of four provinces, Manitoba's personal tax
// credit) come back from the file with the tax they give. Employment
// income of 15,000 and no other credit than the basic amount:
// - NB: 15,000 x 9.4% = 1,410 less 13,044 x 9.4% = 1,226.14: 183.86, which
//   the reduction of 781 takes to nil;
// - NS: 15,000 x 8.79% = 1,318.50 less (8,481 + the supplement 3,000) x
//   8.79% = 1,009.18: 309.32, less the reduction of 300: 9.32;
// - PE: 1,447.50 less 13,500 x 9.65% = 1,302.75: 144.75, nil after 350;
// - NL: 15,000 x 8.7% = 1,305 less 10,818 x 8.7% = 941.17: 363.83, nil after 974;
// - MB, born in 1950: the personal tax credit 195 + 113 for age, less 1% of
//   the family's 15,000: 158 (T1 line 47900).
TEST_F(ReturnFileTest, PresetOneSpouseCreditsComeBack) {
    const struct {
        const char* province;
        const char* born;
        const char* form;
        const char* line;
        double amount;
        const char* total;
        double expected;
    } cases[] = {
        {"NB", "1980", "NB428", "line61570", 781, "line42800", 0},
        {"NS", "1980", "NS428", "line61950", 300, "line42800", 9.32},
        {"PE", "1980", "PE428", "line63370", 350, "line42800", 0},
        {"NL", "1980", "NL428", "line61870", 974, "line42800", 0},
        {"MB", "1950", "MB479", "line7", 195, "line47900", 158},
    };
    addCopy("T4");
    set("T4", "box14", "15000");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.province);
        // As the user enters them: the province puts its forms in use.
        ASSERT_TRUE(applyUserEntry(*copy("ID")->field("dec31_province"), c.province));
        ASSERT_TRUE(applyUserEntry(*copy("ID")->field("DOB_year"), c.born));
        saveAndReopen();
        EXPECT_DOUBLE_EQ(copy(c.form)->field(c.line)->numValue, c.amount);
        EXPECT_NEAR(copy("T1")->field(c.total)->numValue, c.expected, 0.005);
    }
}

// Prince Edward Island's basic low-income reduction is proposed and the
// person may change or remove it; the file keeps what the person left, and
// a file of an earlier build, which held the proposal as a worked-out
// amount, opens with it. Employment income of 15,000: 15,000 x 9.65% =
// 1,447.50 less 13,500 x 9.65% = 1,302.75 leaves 144.75, which the 350
// takes to nil.
TEST_F(ReturnFileTest, IslandBasicReductionKeepsThePersonsEntry) {
    addCopy("T4");
    set("T4", "box14", "15000");
    ASSERT_TRUE(applyUserEntry(*copy("ID")->field("dec31_province"), "PE"));
    ASSERT_TRUE(applyUserEntry(*copy("ID")->field("DOB_year"), "1980"));
    EXPECT_DOUBLE_EQ(copy("PE428")->field("line63370")->numValue, 350);
    EXPECT_NEAR(copy("T1")->field("line42800")->numValue, 0, 0.005);
    for (const char* entry : {"0", ""}) {
        SCOPED_TRACE(entry);
        ASSERT_TRUE(applyUserEntry(*copy("PE428")->field("line63370"), entry));
        EXPECT_NEAR(copy("T1")->field("line42800")->numValue, 144.75, 0.005);
        saveAndReopen();
        EXPECT_DOUBLE_EQ(copy("PE428")->field("line63370")->numValue, 0);
        EXPECT_NEAR(copy("T1")->field("line42800")->numValue, 144.75, 0.005);
    }
    // An earlier build wrote the proposed 350 as a worked-out amount.
    ASSERT_TRUE(applyUserEntry(*copy("PE428")->field("line63370"), "350"));
    const std::string a = saveAndReopen();
    std::string bytes = slurp(a);
    const std::string entered = "<field name=\"line63370\" type=\"0\">";
    const size_t at = bytes.find(entered);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, entered.size(), "<field name=\"line63370\" type=\"2\">");
    spit(a, bytes);
    ASSERT_TRUE(thisWorkBook->openFile(a));
    EXPECT_DOUBLE_EQ(copy("PE428")->field("line63370")->numValue, 350);
    EXPECT_NEAR(copy("T1")->field("line42800")->numValue, 0, 0.005);
}

// A Nova Scotia return saved while the basic reduction was worked out (a
// couple's spouse without it, 0) opens with that claim, now an entry.
// 15,000 x 8.79% = 1,318.50 less (8,481 + 3,000) x 8.79% = 1,009.18 leaves
// 309.32; with the reduction of 300, 9.32.
TEST_F(ReturnFileTest, NovaScotiaBasicReductionWorkedOutByAnEarlierBuildComesBack) {
    addCopy("T4");
    set("T4", "box14", "15000");
    ASSERT_TRUE(applyUserEntry(*copy("ID")->field("dec31_province"), "NS"));
    ASSERT_TRUE(applyUserEntry(*copy("ID")->field("DOB_year"), "1980"));
    EXPECT_NEAR(copy("T1")->field("line42800")->numValue, 9.32, 0.005);
    const std::string a = saveAndReopen();
    const std::string bytes = slurp(a);
    const std::string entered = "<field name=\"line61950\" type=\"0\">300.00</field>";
    const size_t at = bytes.find(entered);
    ASSERT_NE(at, std::string::npos);
    for (const auto& [kept, tax] : {std::pair{"0", 309.32}, std::pair{"300", 9.32}}) {
        SCOPED_TRACE(kept);
        std::string earlier = bytes;
        earlier.replace(at, entered.size(), std::string("<field name=\"line61950\" type=\"1\">") + kept + "</field>");
        spit(a, earlier);
        ASSERT_TRUE(thisWorkBook->openFile(a));
        EXPECT_NEAR(copy("T1")->field("line42800")->numValue, tax, 0.005);
    }
}

TEST_F(ReturnFileTest, SkippedEmptyCopiesKeepSpouseAndSubFormLinksRight) {
    session().taxpayerNumber = 2;
    // The taxpayer's third S3A, after an empty second one, is split with the
    // spouse's first.
    for (int k = 0; k < 3; ++k) addCopy("S3A");
    set("S3A", "percentage", "50", 0);
    set("S3A", "percentage", "40", 2);
    addCopy("S3A", 1);
    set("S3A", "percentage", "60", 0, 1);
    copy("S3A", 2)->spouseForm = copy("S3A", 0, 1);
    copy("S3A", 0, 1)->spouseForm = copy("S3A", 2);
    // Two T1134 sections belong to a summary copy that holds no value.
    addCopy("T1134");
    FormData* first = addCopy("T1134s1");
    addCopy("T1134s1");   // stays empty
    FormData* third = addCopy("T1134s1");
    set("T1134s1", "person_city1", "Kim", 0);
    set("T1134s1", "person_city1", "Lee", 2);
    setSupFormData(first, copy("T1134"));
    setSupFormData(third, copy("T1134"));

    saveAndReopen();

    ASSERT_EQ(taxpayerAt(0)->form("S3A")->formDatas.size(), 2u);
    FormData* linked = copy("S3A", 0, 1)->spouseForm;
    ASSERT_NE(linked, nullptr);
    EXPECT_DOUBLE_EQ(linked->field("percentage")->numValue, 0.40);
    EXPECT_EQ(linked->spouseForm, copy("S3A", 0, 1));
    EXPECT_EQ(copy("S3A", 0)->spouseForm, nullptr);

    ASSERT_EQ(taxpayerAt(0)->form("T1134s1")->formDatas.size(), 2u);
    FormData* summary = copy("T1134");
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(supFormData(copy("T1134s1", 0)), summary);
    EXPECT_EQ(supFormData(copy("T1134s1", 1)), summary);
    EXPECT_EQ(copy("T1134s1", 1)->field("person_city1")->value, "Lee");
}

TEST_F(ReturnFileTest, FuelChargeChartsBelongToTheirFarmingCopyThroughTheSubFormLists) {
    auto* charts = dynamic_cast<FormBaseSub*>(taxpayerAt(0)->form("T2043CC"));
    ASSERT_NE(charts, nullptr);
    EXPECT_TRUE(charts->isSubForm);
    EXPECT_EQ(charts->supFormName, "T1163/T1164/T1273/T1274/T2042/T5013");
    // Two farming statements; the fuel charge chart belongs to the second.
    FormData* chart = addFarmsWithChartOnSecond();
    auto owner = [&] { return dynamic_cast<FormDataSup*>(copy("T1164", 1)); };
    ASSERT_NE(owner(), nullptr);
    ASSERT_NE(owner()->subFormList("T2043CC"), nullptr);
    EXPECT_EQ(*owner()->subFormList("T2043CC"), std::vector<FormData*>{chart});
    EXPECT_TRUE(hasSubFormCopies(copy("T1164", 1)));
    EXPECT_FALSE(hasSubFormCopies(copy("T1164", 0)));

    saveAndReopen();

    ASSERT_NE(owner(), nullptr);
    EXPECT_EQ(supFormData(copy("T2043CC")), copy("T1164", 1));
    ASSERT_NE(owner()->subFormList("T2043CC"), nullptr);
    EXPECT_EQ(*owner()->subFormList("T2043CC"), std::vector<FormData*>{copy("T2043CC")});
    EXPECT_EQ(copy("T1164", 1)->field("line9959")->numValue, 200);
}

TEST_F(ReturnFileTest, FormsAndCopiesWithoutValuesAreNotWritten) {
    addCopy("T1134s1");
    addCopy("T1134s1");
    set("T1134s1", "person_city1", "Kim", 1);
    addCopy("T1A");   // switched on, nothing entered
    std::string bytes = returnFileBytes();
    size_t at = bytes.find("<form name=\"T1134s1\">");
    ASSERT_NE(at, std::string::npos) << bytes;
    std::string form = bytes.substr(at, bytes.find("</form>", at) - at);
    EXPECT_EQ(form, "<form name=\"T1134s1\"><formData index=\"2\"><field name=\"person_city1\" "
                    "type=\"0\">Kim</field></formData>");
    EXPECT_EQ(bytes.find("name=\"T1A\""), std::string::npos);
    EXPECT_NE(bytes.find("<netfileResults/><interviewFlag/><interviewPage/>"), std::string::npos);
}

// --------------------------------------------------------------- bad input

class BadInputTest : public ReturnFileTest {};

// ` a0="1" a1="1" ...`: `n` attributes.
std::string attributes(size_t n, char quote = '"') {
    std::string out;
    for (size_t k = 0; k < n; ++k) out += " a" + std::to_string(k) + "=" + quote + "1" + quote;
    return out;
}

// Ten entities of ten references each, nine deep: a billion "lol"s, were
// they followed.
std::string laughs() {
    std::string out = "<?xml version=\"1.0\"?>\n<!DOCTYPE file [\n<!ENTITY lol0 \"lol\">\n";
    for (int k = 1; k <= 9; ++k) {
        std::string refs;
        for (int r = 0; r < 10; ++r) refs += "&lol" + std::to_string(k - 1) + ";";
        out += "<!ENTITY lol" + std::to_string(k) + " \"" + refs + "\">\n";
    }
    return out + "]>\n<file>&lol9;</file>\n";
}

TEST_F(BadInputTest, RefusedFilesSayWhyAndLoseNothing) {
    set("ID", "first_name", "Zed");
    const std::string good = returnFileBytes();
    const std::string half = good.substr(0, good.size() / 2);
    const std::string halfLines = std::to_string(1 + std::count(half.begin(), half.end(), '\n'));
    struct Case {
        const char* name;
        std::string bytes;
        std::string says;   // after "Cannot open PATH: ", or the whole message
    };
    const std::string notOurs = "it is not a return file this program can read (what it holds at line ";
    const Case cases[] = {
        {"truncated", half,
         "it is cut short: it ends at line " + halfLines +
             " before the return does (a save or a copy that did not finish)."},
        {"cut in a value", "<file><return><form name=\"ID\"><formData index=\"1\"><field name=\"first_name\"",
         "it is cut short: it ends at line 1 before the return does (a save or a copy that did not finish)."},
        {"empty", "", "the file is empty."},
        {"blank", " \n\t\n", "the file is empty."},
        {"not xml", "this is not a return", "it is not a return file (it is not XML)."},
        {"not well-formed", "<file>\n<return>\n</form>\n</return>\n</file>\n", "it is not well-formed XML at line 3."},
        {"markup in the name", "<file>\n<return>\n<form name=\"<script>\"/></return></file>",
         "it is not well-formed XML at line 3."},
        {"a name past any", "<file><return><" + std::string(60000, 'a') + "/></return></file>",
         "it holds, at line 1, a name or a value longer than any return file holds."},
        {"another kind", "<html><body><p>Hello</p></body></html>",
         "it is not a return file (an XML document of another kind)."},
        {"external entity",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE file [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n"
         "<file><return><form name=\"ID\"><formData index=\"1\"><field name=\"first_name\" type=\"0\">&x;"
         "</field></formData></form></return></file>",
         "it holds entity references, which no return file holds."},
        {"three returns", "<file><return/><return/><return/></file>", "more than two returns"},
        {"unknown element", "<file>\n<return><script/></return></file>",
         notOurs + "2 does not follow the return file's format)."},
        {"own permissive DTD",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE file [<!ELEMENT file ANY><!ELEMENT evil ANY>]>\n"
         "<file><evil/><return/></file>",
         notOurs + "3 does not follow the return file's format)."},
        {"no return", "<file/>", notOurs + "1 does not follow the return file's format)."},
        // Past the parser's 10 MB lookup bound: a name, and a value.
        {"a name past the parser's", "<file>\n<return>\n<form " + std::string(11 << 20, 'a') + "=\"1\"/></return></file>",
         "it holds, at line 3, a name or a value longer than any return file holds."},
        {"a value past the parser's", "<file>\n<return>\n<form name=\"" + std::string(11 << 20, 'a') + "\"/></return></file>",
         "it holds, at line 3, a name or a value longer than any return file holds."},
        {"entity loop",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE file [<!ENTITY a \"&b;\"><!ENTITY b \"&a;\">]>\n<file>&a;</file>",
         "it holds entity references, which no return file holds."},
        {"billion laughs", laughs(), "it holds entity references, which no return file holds."},
        {"undeclared entity", "<file><return><form name=\"&x;\"/></return></file>",
         "it holds entity references, which no return file holds."},
        {"parameter entity",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE file [<!ENTITY % p SYSTEM \"http://example.com/p\"> %p;]>\n"
         "<file>&x;</file>",
         "it holds entity references, which no return file holds."},
        // More attributes on one element than any of the format's carries,
        // refused before the parser meets them.
        {"many attributes", "<file>\n<return>\n<form name=\"T4\"" + attributes(kMaxAttributesOfOneElement + 1) +
                                "/></return></file>",
         notOurs + "3 does not follow the return file's format)."},
        {"many attributes, any quotes",
         "<file>\n<return>\n<form name='T4'" + attributes(kMaxAttributesOfOneElement + 1, '\'') +
             "/></return></file>",
         notOurs + "3 does not follow the return file's format)."},
    };

    // The document open before: a named file holding a value.
    set("ID", "first_name", "Anne");
    const std::string a = tmp.file("good.X24");
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(a));
    ASSERT_TRUE(thisWorkBook->openFile(a));
    ASSERT_TRUE(thisWorkBook->saveTaxFile());
    const std::string savedBytes = slurp(a);

    for (const Case& c : cases) {
        const std::string bad = tmp.file(std::string(c.name) + ".X24");
        spit(bad, c.bytes);
        ui->alertsShown.clear();
        EXPECT_FALSE(thisWorkBook->openFile(bad)) << c.name;
        ASSERT_EQ(ui->alertsShown.size(), 1u) << c.name;
        // Why, in words, naming the file and never quoting what it holds.
        const std::string said = ui->lastAlertBody();
        if (c.says.ends_with("."))
            EXPECT_EQ(said, "Cannot open " + bad + ": " + c.says) << c.name;
        else
            EXPECT_NE(said.find(c.says), std::string::npos) << c.name << ": " << said;
        EXPECT_EQ(said.find("<script"), std::string::npos) << c.name;
        EXPECT_EQ(said.find("aaaaaaaaaa"), std::string::npos) << c.name;
        // Nothing of the open document is lost, and a save writes it back whole.
        EXPECT_EQ(thisWorkBook->fileName, a) << c.name;
        EXPECT_EQ(field("ID", "first_name")->value, "Anne") << c.name;
        ASSERT_TRUE(thisWorkBook->saveTaxFile()) << c.name;
        EXPECT_EQ(slurp(a), savedBytes) << c.name;
    }
}

TEST_F(BadInputTest, AFileWithOtherSeparatorsIsConverted) {
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    struct Case {
        const char* attrs;
        std::string userDecimal, userGroup;
        const char* amount;
    };
    const Case cases[] = {
        {" decimalSep=\",\" groupSep=\" \"", ".", ",", "1 234,56"},
        {" decimalSep=\",\" groupSep=\".\"", ".", ",", "1.234,56"},
        {" decimalSep=\",\" groupSep=\"\xC2\xA0\"", ".", ",", "1\xC2\xA0" "234,56"},
        // No attributes: the user's own separators, whatever the last file said.
        {"", ",", ".", "1.234,56"},
        {"", ".", ",", "1,234.56"},
    };
    for (const Case& c : cases) {
        decimalSep = c.userDecimal;
        groupSep = c.userGroup;
        const std::string f = tmp.file("sep.X24");
        spit(f, head + "<file" + c.attrs + "><return><form name=\"T4\"><formData index=\"1\">"
                    "<field name=\"box14\" type=\"0\">" + c.amount + "</field>"
                    "<field name=\"employer_name1\" type=\"0\">Smith, Jones, 1,5</field>"
                    "</formData></form></return></file>");
        ASSERT_TRUE(thisWorkBook->openFile(f)) << c.attrs << " " << ui->lastAlertBody();
        EXPECT_DOUBLE_EQ(field("T4", "box14")->numValue, 1234.56) << c.attrs;
        EXPECT_EQ(field("T4", "employer_name1")->value, "Smith, Jones, 1,5") << c.attrs;
    }
    decimalSep = ".";
    groupSep = ",";
}

// Fields that earlier builds kept, which no calculation reads, open without
// a word and come back in the next save.
TEST_F(BadInputTest, KeptFieldsOpenWithoutUnknownNames) {
    auto fields = [](std::initializer_list<const char*> names) {
        std::string x;
        for (const char* n : names) x += std::string("<field name=\"") + n + "\" type=\"0\">12</field>";
        return x;
    };
    const std::string f = tmp.file("kept.X24");
    spit(f, "<file><return>"
            "<form name=\"ON428\"><formData index=\"1\">" +
                fields({"line45Foreign", "line51Foreign", "line53Foreign", "line57Foreign", "line66Foreign",
                        "line67Foreign_1", "line67Foreign", "line68Foreign", "cost_of_attendant_care",
                        "van_adapted_for_wheelchair", "moving_expense_for_patient"}) +
                "</formData></form>"
                "<form name=\"NB428\"><formData index=\"1\">" + fields({"line6153", "line6153_1"}) +
                "</formData></form>"
                "<form name=\"SK428\"><formData index=\"1\">" + fields({"line61520_1", "line6153", "line6153_1"}) +
                "</formData></form>"
                "<form name=\"T1273\"><formData index=\"1\">" +
                fields({"other_farming_income1prt", "other_farming_income5prt", "other_farming_income_amount1prt",
                        "other_farming_income_amount5prt"}) +
                "</formData></form>"
                "<form name=\"T2125\"><formData index=\"1\"><field name=\"reconciliation\" type=\"0\">X</field>"
                "<form name=\"child\"><formData index=\"1\">"
                "<field name=\"business_name\" type=\"0\">Acme</field>"
                "<field name=\"business_number\" type=\"0\">123456789RC0001</field>"
                "</formData></form></formData></form>"
                "</return></file>");
    ASSERT_TRUE(thisWorkBook->openFile(f));
    EXPECT_TRUE(ui->alertsShown.empty()) << ui->lastAlertBody();
    EXPECT_DOUBLE_EQ(field("ON428", "moving_expense_for_patient")->numValue, 12);
    EXPECT_DOUBLE_EQ(field("SK428", "line61520_1")->numValue, 12);
    EXPECT_DOUBLE_EQ(field("T1273", "other_farming_income_amount5prt")->numValue, 12);
    FormData* t1139 = copy("T2125")->childForms[0];
    ASSERT_NE(t1139, nullptr);
    EXPECT_EQ(t1139->field("business_name")->value, "Acme");
}

TEST_F(BadInputTest, UnknownFormsAndFieldsAreReportedAndTheRestLoads) {
    const std::string f = tmp.file("old.X24");
    spit(f, "<file><return>"
            "<efileResults><NetfileXML><![CDATA[old reply]]></NetfileXML></efileResults>"
            "<form name=\"NOFORM\"><formData index=\"1\"/></form>"
            "<form name=\"Relev1\"><formData index=\"1\"><field name=\"nofield\" type=\"0\">1</field></formData></form>"
            "<form name=\"T4\"><formData index=\"1\"><field name=\"box14\" type=\"0\">5</field></formData>"
            "<formData index=\"3\"><field name=\"box14\" type=\"0\">6</field></formData>"
            "<formData index=\"4\"><field name=\"box14\" type=\"0\">7</field></formData></form>"
            "</return></file>");
    ASSERT_TRUE(thisWorkBook->openFile(f));
    ASSERT_EQ(ui->alertsShown.size(), 1u);
    EXPECT_NE(ui->lastAlertBody().find("\nCan't find form NOFORM."), std::string::npos);
    EXPECT_NE(ui->lastAlertBody().find("\nCan't find field nofield on form RL-1."), std::string::npos);
    EXPECT_EQ(taxpayerAt(0)->NetfileXML, "old reply");
    EXPECT_EQ(taxpayerAt(0)->form("T4")->formDatas.size(), 3u);
    EXPECT_EQ(field("T4", "box14", 2)->value, "7");
    EXPECT_EQ(session().taxpayerNumber, 1);
}

TEST_F(BadInputTest, ASaveThatCannotBeWrittenSaysSoAndKeepsTheDocumentUnsaved) {
    set("ID", "first_name", "Anne");
    thisWorkBook->saved = false;
    EXPECT_FALSE(thisWorkBook->saveTaxFileLocal(tmp.file("no/such/folder/a.X24")));
    EXPECT_EQ(ui->lastAlertBody(), "Failed to save file.\n\nCannot save " + tmp.file("no/such/folder/a.X24") +
                                       ": the folder " + tmp.file("no/such/folder") +
                                       " does not exist (No such file or directory).");
    EXPECT_FALSE(thisWorkBook->saved);
    // No temporary file is left behind beside the target either.
    const std::string a = tmp.file("a.X24");
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(a));
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(tmp.path()))
        if (e.is_regular_file()) ++files;
    EXPECT_EQ(files, 1);
}

// --------------------------------------------------------------- field types, with the test forms

class FieldTypeTest : public TestModel {
protected:
    void SetUp() override {
        TestModel::SetUp();
        useHelpFolderCopy(tmp);
        for (const char* f : {"A", "SP", "LZ"})
            taxpayerAt(0)->formList.setFormUsed(taxpayerAt(0)->formList.indexOf(f), true);
    }
    void TearDown() override {
        setHelpDirectory("");
        TestModel::TearDown();
    }
    static std::string typeOf(const std::string& bytes, const std::string& name) {
        size_t p = bytes.find("<field name=\"" + name + "\" type=\"");
        return p == std::string::npos ? "absent" : bytes.substr(p + 21 + name.size(), 1);
    }
    TempDir tmp;
};

TEST_F(FieldTypeTest, EnteredCalculatedAndPresetFieldsAreMarkedAndOnlyEnteredOnesApplied) {
    field("A", "x")->setFieldValue("10");
    field("SP", "other")->setFieldValue("5");   // entered in a single return
    std::string bytes = returnFileBytes();
    EXPECT_EQ(typeOf(bytes, "x"), "0");
    EXPECT_EQ(typeOf(bytes, "y"), "1");
    EXPECT_EQ(typeOf(bytes, "other"), "0");
    EXPECT_EQ(typeOf(bytes, "preset"), "2");
    session().taxpayerNumber = 2;
    EXPECT_EQ(typeOf(returnFileBytes(), "other"), "1");
    session().taxpayerNumber = 1;

    // A calculated or preset value in the file is never applied.
    auto replace = [&](const std::string& from, const std::string& to) {
        size_t p = bytes.find(from);
        ASSERT_NE(p, std::string::npos) << from;
        bytes.replace(p, from.size(), to);
    };
    replace("<field name=\"y\" type=\"1\">20.00</field>", "<field name=\"y\" type=\"1\">999.00</field>");
    replace("<field name=\"preset\" type=\"2\">7.00</field>", "<field name=\"preset\" type=\"2\">1.00</field>");
    const std::string f = tmp.file("t.X24");
    spit(f, bytes);
    ASSERT_TRUE(thisWorkBook->openFile(f)) << ui->lastAlertBody();
    EXPECT_EQ(field("A", "y")->value, "20.000000");
    EXPECT_EQ(field("LZ", "preset")->value, "7");
    EXPECT_DOUBLE_EQ(field("SP", "other")->numValue, 5);
}

TEST(Md5, KnownDigests) {
    EXPECT_EQ(md5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(md5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(md5("The quick brown fox jumps over the lazy dog"), "9E107D9D372BB6826BD81D3542A419D6");
}

} // namespace
} // namespace t1::test

namespace t1::test {
namespace {

// A slip's other-information slots are counted once the whole copy is read,
// and the totals come back as they were saved.
TEST_F(ReturnFileTest, SlipSlotsAreRecountedOncePerCopyWithTheSameTotals) {
    Taxpayer* tp = session().taxpayers[0].get();
    tp->addForm("T4");
    tp->addForm("T4");
    for (int c = 0; c < 2; ++c) {
        FormData* t4 = tp->form("T4")->copy(c);
        ASSERT_NE(t4, nullptr);
        t4->field("box14")->setFieldValue(std::to_string(40000 + c));
        t4->field("add_box1_num")->setFieldValue("40");
        t4->field("add_box1_amount")->setFieldValue(std::to_string(100 + c));
        t4->field("add_box2_num")->setFieldValue("40");
        t4->field("add_box2_amount")->setFieldValue("50");
    }
    auto snapshot = [&] {
        std::map<std::string, std::string> v;
        for (FormData* c : tp->form("T4")->formDatas)
            for (FieldData* f : c->fieldDatas)
                v[std::to_string(c->copyIndex()) + "." + f->fieldName] =
                    f->isTextKind() ? f->value : std::to_string(f->numValue);
        return v;
    };
    const auto before = snapshot();
    const std::string path = tmp.file("slots.X24");
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(path));
    ASSERT_TRUE(thisWorkBook->openFile(path));
    tp = session().taxpayers[0].get();
    EXPECT_EQ(snapshot(), before);
    // Duplicate codes add up within their copy.
    EXPECT_DOUBLE_EQ(tp->form("T4")->copy(1)->field("ibox40")->numValue, 151);
}

// The worked-out values of a form's later copies are let go of as the
// file is parsed, and only those: a copy is a later one when the element
// before it among its form's children is a copy, whatever comments, text
// or values the parse let go of lie between them.
TEST_F(BadInputTest, OnlyTheWorkedOutValuesOfLaterCopiesAreLetGoOf) {
    const auto worked = [](const char* name, const char* type = "1") {
        return std::string("<field name=\"") + name + "\" type=\"" + type + "\">1.00</field>";
    };
    const std::string f = tmp.file("later.X24");
    spit(f, "<file><return><form name=\"ID\"><formData index=\"1\">" + worked("a") + worked("b", "2") +
                "</formData></form><form name=\"T4\"><!-- first --><formData index=\"1\">" + worked("c") +
                "</formData>\n  <!-- between -->\n<formData index=\"2\">" + worked("d") + worked("e", "0") +
                worked("f", "2") + "</formData><formData index=\"3\">" + worked("g") +
                "</formData></form><form name=\"T2125\"><formData index=\"1\">" + worked("h") +
                "<form name=\"child\"><formData index=\"1\">" + worked("i") + "</formData><formData index=\"2\">" +
                worked("j") + "</formData></form>" + worked("k") + "</formData></form></return></file>");
    CheckedReturnFile file = readCheckedReturnFile(f, /*forLoading=*/true, "Return file");
    ASSERT_TRUE(file.doc) << file.refusal;
    std::string kept;
    std::function<void(const xmlNode*)> walk = [&](const xmlNode* n) {
        for (; n; n = n->next) {
            if (isElement(n, "field")) kept += attrOr(n, "name");
            walk(n->children);
        }
    };
    walk(xmlDocGetRootElement(file.doc.get()));
    EXPECT_EQ(kept, "abcehik");
    // Last year's file keeps them all (the carry-forward reads them).
    file = readCheckedReturnFile(f, /*forLoading=*/false, "Prior-year file");
    ASSERT_TRUE(file.doc) << file.refusal;
    kept.clear();
    walk(xmlDocGetRootElement(file.doc.get()));
    EXPECT_EQ(kept, "abcdefghijk");
}

// The check of a later copy looks back over nothing: 200,000 comments
// before a copy of 4,000 worked-out values (each value walked back over
// them all: 5 to 24 seconds) open at once.
TEST_F(BadInputTest, ManyCommentsBeforeALaterCopyOpenAtOnce) {
    std::string comments, values;
    for (int i = 0; i < 200000; ++i) comments += "<!---->";
    for (int i = 0; i < 4000; ++i) values += "<field name=\"box26\" type=\"1\">1.00</field>";
    const std::string f = tmp.file("comments.X24");
    spit(f, "<file><return><form name=\"T4\"><formData index=\"1\"><field name=\"box14\" type=\"0\">100</field>"
            "</formData>" + comments + "<formData index=\"2\"><field name=\"box14\" type=\"0\">200</field>" + values +
            "</formData></form></return></file>");
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(thisWorkBook->openFile(f)) << ui->lastAlertBody();
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 3.0);
    EXPECT_EQ(field("T4", "box14", 1)->value, "200");
}

// A file of many interview flags the program does not know writes one log
// line, naming a few of them cut short, not one line a flag.
TEST_F(BadInputTest, UnknownInterviewFlagsAreLoggedOnceWithTheirNamesCutShort) {
    const std::string longName(300, 'z');
    std::string flags;
    for (int i = 0; i < 1000; ++i) flags += "<flag name=\"" + longName + std::to_string(i) + "\" set=\"-1\"/>";
    const std::string f = tmp.file("flags.X24");
    spit(f, "<file><return><interviewFlag>" + flags + "</interviewFlag></return><return><interviewFlag>" +
                "<flag name=\"bad&#10;line\" disabled=\"-1\"/></interviewFlag></return></file>");
    ui->logLines.clear();
    ASSERT_TRUE(thisWorkBook->openFile(f)) << ui->lastAlertBody();
    // (Lines naming flags the model's test tree lacks come from the couple's
    // own flags, not from the file.)
    std::vector<std::string> about;
    for (const std::string& l : ui->logLines)
        if (l.find("zzzzz") != std::string::npos) about.push_back(l);
    ASSERT_EQ(about.size(), 1u) << about.front() << "\n" << about.back();
    EXPECT_NE(about[0].find(": 1001 interview flags not known"), std::string::npos) << about[0];
    EXPECT_NE(about[0].find("(" + std::string(40, 'z') + "..., "), std::string::npos) << about[0];
    EXPECT_EQ(about[0].find(std::string(41, 'z')), std::string::npos);
    EXPECT_LT(about[0].size(), 600u);
}

// The bound of the fields the copies of a file declare counts the copies of
// forms of many copies: a couple of as many slips as it admits opens with
// every one-copy form of both returns beside them, as a save writes it (the
// saved couple of 10,000 and 4,454 T4 slips was refused by its own open).
TEST_F(BadInputTest, TheCopyBoundCountsOnlyFormsOfManyCopies) {
    std::string oneCopyForms;
    int oneCopy = 0;
    taxpayerAt(0)->allForms.forEachKeyed([&](const std::string& name, FormBase* d) {
        if (d->formMultiFormData || d->isSubForm) return;
        oneCopyForms += "<form name=\"" + name + "\"><formData index=\"1\"/></form>";
        ++oneCopy;
    });
    ASSERT_GT(oneCopy, 50);
    const long long t4Fields = static_cast<long long>(copy("T4")->fieldDatas.size());
    const long slips = static_cast<long>(kMaxFieldsOfCopiesInFile / t4Fields);
    const auto file = [&](long slips) {
        const auto t4 = [](long n) {
            std::string s = "<form name=\"T4\">";
            for (long i = 1; i <= n; ++i) s += "<formData index=\"" + std::to_string(i) + "\"/>";
            return s + "</form>";
        };
        return "<file><return>" + oneCopyForms + t4(std::min(slips, 10000L)) + "</return><return>" + oneCopyForms +
               t4(slips - std::min(slips, 10000L)) + "</return></file>";
    };
    XmlParse admitted = parseOutsideXml(file(slips), "couple.X24");
    ASSERT_EQ(admitted.status, XmlStatus::Ok) << admitted.detail;
    EXPECT_EQ(copyBoundRefusal(admitted.doc.get(), "couple.X24"), "");
    XmlParse refused = parseOutsideXml(file(slips + 1), "couple.X24");
    ASSERT_EQ(refused.status, XmlStatus::Ok) << refused.detail;
    EXPECT_EQ(copyBoundRefusal(refused.doc.get(), "couple.X24"),
              "The file couple.X24 holds " + std::to_string(slips + 1) +
                  " copies of forms, more than this program opens: their fields would take more memory and time than "
                  "any return needs.");
}

// A save never writes what its own open would refuse: a return of more
// copies of one form than the open reads is not saved, the person is told
// why, and the return stays as it is, unsaved; one copy fewer saves.
TEST_F(BadInputTest, ASaveTheOpenWouldRefuseIsNotWrittenAndTheReturnIsKept) {
    // The form of many copies with the fewest fields, empty when new, with a
    // text field to fill.
    Taxpayer* tp = taxpayerAt(0);
    FormBase* small = nullptr;
    std::string text;
    tp->allForms.forEachKeyed([&](const std::string&, FormBase* d) {
        if (!d->formMultiFormData || d->isSubForm || d->isChild() || d->internalField || !d->copy(0)) return;
        if (tp->formList.indexOf(d->formName) < 0) return;
        if (small && d->copy(0)->fieldDatas.size() >= small->copy(0)->fieldDatas.size()) return;
        // (A copy holding nothing is not written.)
        if (d->copy(0)->fieldDatas.anyMade([](const FieldData* f) { return !f->dispValue.empty(); })) return;
        for (FieldData* f : d->copy(0)->fieldDatas)
            if (f->fieldType == kText && f->calculationLocal.srcField.empty() && f->valueType != 2) {
                small = d;
                text = f->fieldName;
                break;
            }
    });
    ASSERT_NE(small, nullptr);
    while (static_cast<long>(small->formDatas.size()) <= kMaxCopiesOfOneForm) tp->addForm(small->formName);
    for (FormData* c : small->formDatas) c->field(text)->setFieldValue("x");
    thisWorkBook->saved = false;
    const std::string f = tmp.file("many.X24");
    EXPECT_FALSE(writeXML(f, ChangedElsewhere::Refuse));
    EXPECT_FALSE(std::filesystem::exists(f));
    EXPECT_NE(ui->lastAlertBody().find("This return holds " + std::to_string(kMaxCopiesOfOneForm + 1) + " copies of form " +
                                       small->formName + "."),
              std::string::npos)
        << ui->lastAlertBody();
    EXPECT_NE(ui->lastAlertBody().find("your changes are kept"), std::string::npos);
    EXPECT_FALSE(thisWorkBook->saved);
    EXPECT_EQ(static_cast<long>(small->formDatas.size()), kMaxCopiesOfOneForm + 1);

    small->formDatas.back()->field(text)->setFieldValue("");
    EXPECT_TRUE(writeXML(f, ChangedElsewhere::Refuse)) << ui->lastAlertBody();
    EXPECT_TRUE(thisWorkBook->saved);
}

} // namespace
} // namespace t1::test
