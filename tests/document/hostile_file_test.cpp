// Files from outside that are damaged or made to do harm, and saving that
// survives a crash: values checked as typed entries are, what was not used
// told once, bounds on what opening reads, private and whole saved files.
#include "tests/document/DocumentTestSupport.h"
#include "tests/document/SaveTestSupport.h"

#include "document/CarryForward.h"
#include "document/ReturnFile.h"
#include "document/XmlSafe.h"
#include "model/Accessors.h"
#include "model/TypedText.h"
#include "tests/support/CrowdedShapes.h"
#include "tests/support/OpenFiles.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <grp.h>
#include <iostream>
#include <optional>
#include <pwd.h>
#include <random>
#include <thread>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace t1::test {
namespace {

class HostileFileTest : public DocumentTest {
protected:
    static std::string hostile(const std::string& name) { return fixture("hostile/" + name).string(); }
    static mode_t modeOf(const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    }
    // The names in the folder, hidden ones too.
    std::vector<std::string> folderNames() const {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(tmp.path()))
            if (e.path().filename() != "HelpFiles") names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// ---------------------------------------------------------------- values

TEST_F(HostileFileTest, ValuesGetTheChecksOfATypedEntryAndWhatFailsIsLeftEmpty) {
    ASSERT_TRUE(thisWorkBook->openFile(hostile("values.X24"))) << ui->lastAlertBody();
    EXPECT_EQ(field("ID", "first_name")->value, "Anne");

    struct Case {
        const char* form;
        int copy;
        const char* field;
        std::string says;   // the line of the message that names it
    };
    const std::string kProvince =
        "Enter the code of the province or territory (AB, BC, MB, NB, NL, NS, NT, NU, ON, PE, QC, SK or YT)";
    const Case refused[] = {
        {"ID", 0, "SIN", "ID, SIN left empty: SIN must be a number."},               // 1e38
        {"ID", 0, "spouse_SIN", "ID, spouse_SIN left empty: SIN must be a number."}, // 12.7
        {"ID", 0, "dec31_province", "ID, dec31_province left empty: " + kProvince + "."},          // ZZ
        {"ID", 0, "curr_province", "ID, curr_province left empty: " + kProvince + "."},            // Ontario
        {"ID", 0, "self_employ_province",
         "ID, self_employ_province left empty: " + kProvince + ", or MJ for more than one jurisdiction."}, // mj
        {"T4", 0, "box14", "T4, box14 left empty: Amount must be a number."},        // 1e308
        {"T4", 1, "box14", "T4 copy 2, box14 left empty: Amount must be a number."}, // inf
        {"T4", 2, "box14", "T4 copy 3, box14 left empty: Amount must be a number."}, // NaN
        {"T4", 3, "box14", "T4 copy 4, box14 left empty: Amount must be a number."}, // hello
        {"T4", 4, "box14", "T4 copy 5, box14 left empty: Amount in this field can't be negative."},
    };
    // One message, after the load, naming every value left empty.
    ASSERT_EQ(ui->alertsShown.size(), 1u);
    const std::string said = ui->lastAlertBody();
    EXPECT_NE(said.find("Some of what " + hostile("values.X24") + " holds was not read:"), std::string::npos);
    for (const Case& c : refused) {
        FieldData* f = field(c.form, c.field, c.copy);
        ASSERT_NE(f, nullptr) << c.form << "." << c.field;
        EXPECT_EQ(f->value, "") << c.says;
        EXPECT_EQ(f->dispValue, "") << c.says;
        EXPECT_EQ(f->numValue, 0) << c.says;
        EXPECT_NE(said.find(c.says), std::string::npos) << c.says << "\nin:\n" << said;
    }
    // The one good slip counts; no refused one reaches the totals.
    EXPECT_DOUBLE_EQ(field("T4", "box14", 5)->numValue, 1000.0);
    EXPECT_DOUBLE_EQ(field("T1", "line10100")->numValue, 1000.0);

    // Saved again, the file holds none of them.
    const std::string again = tmp.file("again.X24");
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(again));
    const std::string bytes = slurp(again);
    for (const char* v : {"1e38", "12.7", "1e308", "inf<", "NaN", "hello", ">-5<", "ZZ", "Ontario", ">mj<"})
        EXPECT_EQ(bytes.find(v), std::string::npos) << v;

    // More SINs no entry would take.
    for (const char* sin : {"-5", "99999999999", "0x1F", "04645428.6"}) {
        const std::string f = tmp.file("sin.X24");
        spit(f, std::string("<file><return><form name=\"ID\"><formData index=\"1\"><field name=\"SIN\" type=\"0\">") +
                    sin + "</field></formData></form></return></file>");
        ui->alertsShown.clear();
        ASSERT_TRUE(thisWorkBook->openFile(f)) << sin;
        EXPECT_EQ(field("ID", "SIN")->value, "") << sin;
        EXPECT_NE(ui->lastAlertBody().find("ID, SIN left empty: SIN must be"), std::string::npos) << sin;
    }
}

TEST_F(HostileFileTest, AmountsPastTheBoundAreLeftEmptyAsATypedEntryWouldBe) {
    ASSERT_TRUE(thisWorkBook->openFile(hostile("huge-amounts.X24"))) << ui->lastAlertBody();
    const std::string said = ui->lastAlertBody();
    for (const char* says : {"T4, box14 left empty: Amount in this field can't be more than 999,999,999.99.",
                             "T4 copy 2, box14 left empty: Amount in this field can't be more than 999,999,999.99.",
                             "BC479, line60330 left empty: beyond 999,999,999.99."})
        EXPECT_NE(said.find(says), std::string::npos) << says << "\nin:\n" << said;
    EXPECT_EQ(field("T4", "box14", 0)->value, "");
    EXPECT_EQ(field("T4", "box14", 1)->value, "");
    EXPECT_NE(field("BC479", "line60330")->numValue, 5000000000.0);
    // The bound itself is an amount a field takes.
    EXPECT_DOUBLE_EQ(field("T4", "box14", 2)->numValue, 999999999.99);
}

TEST_F(HostileFileTest, TextsLongerThanAnyEntryAreLeftEmptyToldAndNeverHeldWhole) {
    // A name of 5 MB, one just past the 4,000 characters an entry takes,
    // one at the bound (accented: 8,000 bytes) and a field name no form has,
    // a megabyte long.
    std::string accented;
    for (int i = 0; i < 4000; ++i) accented += "\u00e9";
    const std::string name5MB(5'000'000, 'a');
    const std::string body =
        "<file><return><form name=\"ID\"><formData index=\"1\">"
        "<field name=\"first_name\" type=\"0\">" + name5MB + "</field>"
        "<field name=\"last_name\" type=\"0\">" + std::string(4001, 'b') + "</field>"
        "<field name=\"city\" type=\"0\">Ottawa</field>"
        "</formData></form><form name=\"T4\"><formData index=\"1\">"
        "<field name=\"employer_name1\" type=\"0\">" + accented + "</field>"
        "<field name=\"" + std::string(1'000'000, 'c') + "\" type=\"0\">1</field>"
        "</formData></form></return></file>";
    const std::string f = tmp.file("long.X24");
    spit(f, body);

    // The parse keeps of a value only what shows it too long.
    {
        ReturnDocument read = readReturnDocument(f);
        ASSERT_TRUE(read.doc) << ui->lastAlertBody();
        const xmlNode* ret = xmlDocGetRootElement(read.doc.get())->children;
        const xmlNode* first = ret->children->children->children;
        ASSERT_TRUE(isElement(first, "field"));
        ASSERT_EQ(attrOr(first, "name"), "first_name");
        EXPECT_LE(nodeText(first).size(), kBytesPastTheEntryBound);
        EXPECT_GT(characterCount(nodeText(first)), kMaxEntryCharacters);
    }

    ASSERT_TRUE(thisWorkBook->openFile(f));
    ASSERT_EQ(ui->alertsShown.size(), 1u);
    const std::string said = ui->lastAlertBody();
    for (const char* says : {"ID, first_name left empty: Text in this field can't be longer than 4,000 characters.",
                             "ID, last_name left empty: Text in this field can't be longer than 4,000 characters."})
        EXPECT_NE(said.find(says), std::string::npos) << says << "\nin:\n" << said.substr(0, 2000);
    EXPECT_NE(said.find("Can't find field " + std::string(60, 'c') + "... on form T4."), std::string::npos);
    EXPECT_LT(said.size(), 1000u);
    EXPECT_EQ(field("ID", "first_name")->value, "");
    EXPECT_EQ(field("ID", "last_name")->value, "");
    EXPECT_EQ(field("ID", "city")->value, "Ottawa");
    EXPECT_EQ(field("T4", "employer_name1")->value, accented);

    // Last year's file: not carried either.
    thisWorkBook->newTaxFile();
    ASSERT_TRUE(carryForwardFrom(f)) << ui->lastAlertBody();
    EXPECT_EQ(field("ID", "first_name")->value, "");
    EXPECT_TRUE(ui->logged("ID first_name not carried: Text in this field can't be longer than 4,000 characters."));
    EXPECT_EQ(field("ID", "city")->value, "Ottawa");
}

TEST_F(HostileFileTest, ASinThatIsNoNumberIsNeverConvertedOrShown) {
    // Whatever reaches the field (a calculation, an import), only what a
    // SIN can be is shown as one.
    const std::pair<const char*, const char*> cases[] = {
        {"1e38", ""}, {"12345678901234567890", ""}, {"9999999999", ""}, {"inf", ""}, {"046454286", "046-454-286"}};
    for (const auto& [text, shown] : cases) {
        set("ID", "SIN", text);
        EXPECT_EQ(field("ID", "SIN")->dispValue, shown) << text;
    }
}

TEST_F(HostileFileTest, TheSameFormTwiceAddsItsCopiesAfterTheEarlierOnes) {
    ASSERT_TRUE(thisWorkBook->openFile(hostile("repeated-form.X24"))) << ui->lastAlertBody();
    ASSERT_EQ(taxpayerAt(0)->form("T4")->formDatas.size(), 3u);
    EXPECT_DOUBLE_EQ(field("T4", "box14", 0)->numValue, 100.0);
    EXPECT_DOUBLE_EQ(field("T4", "box14", 1)->numValue, 200.0);
    EXPECT_DOUBLE_EQ(field("T4", "box14", 2)->numValue, 300.0);
    // 100 + 200 + 300
    EXPECT_DOUBLE_EQ(field("T1", "line10100")->numValue, 600.0);
    EXPECT_TRUE(ui->alertsShown.empty()) << ui->lastAlertBody();
}

TEST_F(HostileFileTest, UnknownNamesAreToldOnceInOneMessageAfterTheLoad) {
    set("ID", "first_name", "Before");
    ASSERT_TRUE(thisWorkBook->openFile(hostile("unknown-names.X24")));
    ASSERT_EQ(ui->alertsShown.size(), 1u);
    const std::string said = ui->lastAlertBody();
    for (const char* line : {"Can't find form NOFORM.", "Can't find form OTHERFORM.", "Can't find field nofield on form T4."}) {
        const size_t at = said.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        EXPECT_EQ(said.find(line, at + 1), std::string::npos) << line << " told twice";
    }
    // The message came after the load: the rest of the file is in.
    EXPECT_DOUBLE_EQ(field("T4", "box14")->numValue, 5.0);
    EXPECT_EQ(field("ID", "first_name")->value, "");
    EXPECT_EQ(thisWorkBook->fileName, hostile("unknown-names.X24"));
}

TEST_F(HostileFileTest, AFileOfManyUnknownNamesGivesAMessageOfBoundedLength) {
    std::string body = "<file><return>";
    for (int i = 0; i < 500; ++i) body += "<form name=\"NOFORM" + std::to_string(i) + "\"><formData index=\"1\"/></form>";
    const std::string f = tmp.file("many.X24");
    spit(f, body + "</return></file>");
    ASSERT_TRUE(thisWorkBook->openFile(f));
    ASSERT_EQ(ui->alertsShown.size(), 1u);
    EXPECT_NE(ui->lastAlertBody().find("... and 470 more."), std::string::npos) << ui->lastAlertBody();
    EXPECT_LT(ui->lastAlertBody().size(), 2000u);
}

TEST_F(HostileFileTest, LastYearsValuesGetTheEntryChecksAndAFiscalYearThatIsNoYearIsNotCarried) {
    std::ofstream(std::filesystem::path(helpDirectory()) / "T2125.car", std::ios::binary)
        << "fiscal_from_year|1\r\nfiscal_to_year|1\r\n";
    ASSERT_TRUE(carryForwardFrom(hostile("prior-values.X23"))) << ui->lastAlertBody();
    EXPECT_EQ(field("ID", "first_name")->value, "Anne");
    for (const char* name : {"SIN", "DOB_year", "DOB_month", "dec31_province_internal", "dec31_province",
                             "curr_province"}) {
        if (FieldData* f = field("ID", name); f->calculationLocal.srcField.empty()) EXPECT_EQ(f->value, "") << name;
        EXPECT_TRUE(ui->logged("ID " + std::string(name) + " not carried")) << name;
    }
    // A province of residence that is no code is neither the return's nor
    // last year's.
    EXPECT_EQ(field("CARRY", "dec31_province_prior")->value, "");
    ASSERT_EQ(taxpayerAt(0)->form("T2125")->formDatas.size(), 2u);
    EXPECT_EQ(field("T2125", "fiscal_from_year", 0)->value, "");   // 2147483647
    EXPECT_EQ(field("T2125", "fiscal_to_year", 0)->value, "2024"); // 2023 + 1
    EXPECT_EQ(field("T2125", "fiscal_from_year", 1)->value, "");   // past any integer
    EXPECT_EQ(field("T2125", "fiscal_to_year", 1)->value, "");     // negative
}

// ---------------------------------------------------------------- what opening reads

TEST_F(HostileFileTest, OnlyRegularFilesOfAReturnsSizeAreOpened) {
    set("ID", "first_name", "Kept");
    const std::string fifo = tmp.file("pipe.X24");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = tmp.file("big.X24");
    {
        // Sparse: 64 MB and one byte, nothing of it read.
        int fd = ::open(big.c_str(), O_CREAT | O_WRONLY, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, kMaxInputFileBytes + 1), 0);
        ::close(fd);
    }
    const std::pair<std::string, std::string> cases[] = {
        {fifo, "Cannot open " + fifo + ": not a regular file."},
        {"/dev/zero", "Cannot open /dev/zero: not a regular file."},
        {tmp.path().string(), "Cannot open " + tmp.path().string() + ": not a regular file."},
        {big, "Cannot open " + big + ": larger than any return file (over 64 MB)."},
        {tmp.file("missing.X24"), "Cannot open " + tmp.file("missing.X24") + ": No such file or directory."},
    };
    for (const auto& [path, says] : cases) {
        const auto start = std::chrono::steady_clock::now();
        ui->alertsShown.clear();
        EXPECT_FALSE(thisWorkBook->openFile(path)) << path;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << path;
        EXPECT_EQ(ui->lastAlertBody(), says);
        EXPECT_EQ(field("ID", "first_name")->value, "Kept") << path;
    }
    // The prior-year reader holds to the same rules.
    ui->alertsShown.clear();
    EXPECT_FALSE(carryForwardFrom(fifo));
    EXPECT_EQ(ui->lastAlertBody(), "Cannot open " + fifo + ": not a regular file.");
}

TEST_F(HostileFileTest, AFileAskingForMoreCopiesOfAFormThanAnyoneFillsInIsRefused) {
    set("ID", "first_name", "Kept");
    // Copies of T4 with one amount each, in elements of the given sizes.
    auto file = [&](const std::string& name, std::initializer_list<int> elements) {
        std::string body = "<file><return>";
        for (int n : elements) {
            body += "<form name=\"T4\">";
            for (int i = 1; i <= n; ++i)
                body += "<formData index=\"" + std::to_string(i) + "\"><field name=\"box14\" type=\"0\">1</field></formData>";
            body += "</form>";
        }
        const std::string path = tmp.file(name);
        spit(path, body + "</return></file>");
        return path;
    };
    const std::pair<std::string, std::string> cases[] = {
        {file("many.X24", {100000}), "100000 copies of form T4"},
        // Copies of one form in two elements count together.
        {file("split.X24", {5001, 5000}), "10001 copies of form T4"},
    };
    // Refused before any copy is made (which would take gigabytes).
    for (const auto& [path, says] : cases) {
        ui->alertsShown.clear();
        EXPECT_FALSE(thisWorkBook->openFile(path)) << path;
        EXPECT_EQ(ui->lastAlertBody(),
                  "The file " + path + " holds " + says + ". A return holds at most 10000 copies of one form.");
        EXPECT_EQ(field("ID", "first_name")->value, "Kept");
        EXPECT_EQ(taxpayerAt(0)->form("T4")->formDatas.size(), 1u);
    }
    // Last year's file holds to the same bound.
    ui->alertsShown.clear();
    EXPECT_FALSE(carryForwardFrom(cases[1].first));
    EXPECT_NE(ui->lastAlertBody().find("10001 copies of form T4"), std::string::npos) << ui->lastAlertBody();
}

TEST_F(HostileFileTest, AFileAskingForMoreCopiesInAllThanAnyReturnHoldsIsRefusedEarly) {
    set("ID", "first_name", "Kept");
    // Every form that takes copies, 1,000 empty copies of each in each of
    // two returns: within the bound of one form, 1.5 MB, and gigabytes of
    // copies once made.
    std::vector<std::string> forms;
    for (const FormBase* d : taxpayerAt(0)->allForms)
        if ((d->formMultiFormData || d->isSubForm) && !d->isChild()) forms.push_back(d->formName);
    ASSERT_GT(forms.size(), 60u);
    std::string body = "<file>";
    for (int r = 0; r < 2; ++r) {
        body += "<return>";
        for (const std::string& f : forms) {
            body += "<form name=\"" + f + "\">";
            for (int i = 1; i <= 1000; ++i) body += "<formData index=\"" + std::to_string(i) + "\"/>";
            body += "</form>";
        }
        body += "</return>";
    }
    const std::string spread = tmp.file("spread.X24");
    spit(spread, body + "</file>");

    // 400,001 values of no copy: read into memory whole, they alone would
    // take some 300 MB.
    std::string values = "<file><return><interviewFlag>";
    for (long i = 0; i <= kMaxElementsInFile; ++i) values += "<flag name=\"a\"/>";
    const std::string many = tmp.file("many-values.X24");
    spit(many, values + "</interviewFlag></return></file>");
    // 1,000,050 attributes on 20,001 forms (14 MB): as many bytes of
    // attributes took some 2 GB.
    std::string marks = "<file><return>";
    std::string form = "<form name=\"T4\"";
    for (int k = 0; k < 49; ++k) form += " a" + std::to_string(k) + "=\"\"";
    for (long i = 0; i * 50 <= kMaxAttributesInFile; ++i) marks += form + "/>";
    const std::string marked = tmp.file("many-marks.X24");
    spit(marked, marks + "</return></file>");

    const std::pair<std::string, std::string> cases[] = {
        {spread, "The file " + spread + " holds " + std::to_string(2000 * forms.size()) +
                     " copies of forms, more than this program opens: their fields would take more memory and time "
                     "than any return needs."},
        {many, "The file " + many + " holds more than 400000 entries (forms, copies and values), more than any "
                                    "return file holds."},
        {marked, "The file " + marked + " holds more than 1000000 names and marks of entries (forms, copies and "
                                        "values), more than any return file holds."},
    };
    for (const auto& [path, says] : cases) {
        ui->alertsShown.clear();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(thisWorkBook->openFile(path)) << path;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << path;   // refused before a copy is made
        EXPECT_EQ(ui->lastAlertBody(), says);
        EXPECT_EQ(field("ID", "first_name")->value, "Kept");
        EXPECT_EQ(taxpayerAt(0)->form("T4")->formDatas.size(), 1u);
        // Last year's file holds to the same bounds.
        ui->alertsShown.clear();
        EXPECT_FALSE(carryForwardFrom(path));
        EXPECT_EQ(ui->lastAlertBody(), says);
    }
}

TEST_F(HostileFileTest, AnElementOfAMillionAttributesIsRefusedAtOnce) {
    set("ID", "first_name", "Kept");
    // 1,000,000 attributes on one form (13 MB): the parser would compare
    // each with those before it, for an hour.
    std::string body = "<?xml version=\"1.0\"?>\n<file>\n<return>\n<form name=\"T4\"";
    for (int k = 0; k < 1000000; ++k) body += " a" + std::to_string(k) + "=\"1\"";
    const std::string path = tmp.file("crowded.X24");
    spit(path, body + "/>\n</return>\n</file>\n");
    const std::string says = "Cannot open " + path + ": it is not a return file this program can read (what it "
                             "holds at line 4 does not follow the return file's format).";

    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    EXPECT_FALSE(thisWorkBook->openFile(path));
    const auto opening = Clock::now() - start;
    EXPECT_EQ(ui->lastAlertBody(), says);
    EXPECT_EQ(field("ID", "first_name")->value, "Kept");
    // Last year's file, the same.
    ui->alertsShown.clear();
    start = Clock::now();
    EXPECT_FALSE(carryForwardFrom(path));
    const auto carrying = Clock::now() - start;
    EXPECT_EQ(ui->lastAlertBody(), says);
    // Any other reader of outside XML.
    start = Clock::now();
    const XmlParse other = parseOutsideXml(body + "/></return></file>", "reply");
    const auto parsing = Clock::now() - start;
    EXPECT_EQ(other.status, XmlStatus::Invalid);
    EXPECT_EQ(other.line, 4);
    // Well under a second where it counts; the bound leaves room for a
    // sanitized build on a busy machine.
    for (const auto& took : {opening, carrying, parsing})
        EXPECT_LT(took, std::chrono::seconds(3)) << std::chrono::duration<double>(took).count() << " s";

    // As many attributes as an element may carry are read as ever.
    std::string fine = "<file><return><form name=\"T4\"><formData index=\"1\"";
    for (size_t k = 1; k < kMaxAttributesOfOneElement; ++k) fine += " a" + std::to_string(k) + "=\"1\"";
    EXPECT_EQ(parseOutsideXml(fine + "/></form></return></file>", "fine").status, XmlStatus::Ok);
}

// One generator of crowded files: a return file this program saved, made to
// carry what no return file does, in each of the ways a file could keep the
// count before the parse from seeing it or cost the parse and the format's
// check more than their bounds. Each is answered well within a second.
struct CrowdedShape {
    std::string name;
    std::string bytes;
    // Why it is refused, after "Cannot open PATH: " ("": it opens, and what
    // it adds is never read), or after "The file PATH" when `counted`.
    std::string says;
    bool counted = false;
};

std::vector<CrowdedShape> crowdedShapes(const std::string& saved) {
    auto attributes = [](int n) {
        std::string out;
        for (int k = 0; k < n; ++k) out += " a" + std::to_string(k) + "=\"1\"";
        return out;
    };
    // Refused for what it holds at the line of `what`.
    auto notOurs = [](const std::string& bytes, const std::string& what) {
        const size_t at = bytes.find(what);
        const long line = 1 + std::count(bytes.begin(), bytes.begin() + static_cast<long>(at), '\n');
        return "it is not a return file this program can read (what it holds at line " + std::to_string(line) +
               " does not follow the return file's format).";
    };
    // The saved file's own DTD ends its document type declaration.
    const size_t subsetEnd = saved.find("]>");
    auto declaring = [&](const std::string& declarations, const std::string& body) {
        return saved.substr(0, subsetEnd) + declarations + body.substr(subsetEnd);
    };
    // 100,000 attributes on the first form, after markup that opens what
    // the count would pass over up to the comment, section or instruction
    // put at the file's end.
    const std::string crowded =
        [&] {
            std::string b = saved;
            const size_t form = b.find("<form name=\"ID\"") + std::string("<form name=\"ID\"").size();
            return b.insert(form, attributes(100000));
        }();
    std::vector<CrowdedShape> shapes;
    for (const auto& [name, opener, closer] :
         {std::tuple{"hidden by an entity opening a comment", "<!ENTITY hide \"<!--\">", "<!-- -->"},
          std::tuple{"hidden by an entity opening a CDATA section", "<!ENTITY hide \"<![CDATA[\">", "<![CDATA[ ]]>"},
          std::tuple{"hidden by an entity opening an instruction", "<!ENTITY hide \"<?\">", "<?x ?>"},
          std::tuple{"hidden by a default value", "<!ATTLIST form hide CDATA \"<!--\">", "<!-- -->"}}) {
        const std::string b = declaring(opener, crowded) + closer + "\n";
        shapes.push_back({name, b, notOurs(b, " a0=")});
    }
    {
        std::string b = crowded;
        b.replace(b.find("<!DOCTYPE file ["), 16, "<!DOCTYPE file SYSTEM \"<!--\" [");
        b += "<!-- -->\n";
        shapes.push_back({"hidden by the system literal", b, notOurs(b, " a0=")});
    }
    {
        std::string defaults = "<!ATTLIST field";
        for (int k = 0; k < 20000; ++k) defaults += " d" + std::to_string(k) + " CDATA \"1\"";
        shapes.push_back({"20,000 default attributes declared for each field", declaring(defaults + ">", saved), ""});
    }
    {
        std::string b = saved;
        std::string unknown;
        for (int k = 0; k < 390000; ++k) unknown += "<x/>";
        b.insert(b.find("<return>") + 8, unknown);
        shapes.push_back({"390,000 elements the format does not have", b, notOurs(b, "<x/>")});
    }
    {
        std::string b = saved;
        std::string nameless = "<form name=\"T4\"><formData index=\"1\">";
        for (int k = 0; k < 100000; ++k) nameless += "<field/>";
        b.insert(b.find("<return>") + 8, nameless + "</formData></form>");
        shapes.push_back({"100,000 fields without their name", b, notOurs(b, "<field/>")});
    }
    {
        // Bytes the count does not read as the parser would, were it to
        // take the encoding they declare: the parser reads UTF-8, as the
        // count does, whatever a file declares.
        std::string b = crowded;
        b.replace(0, b.find("?>"), "<?xml version=\"1.0\" encoding=\"IBM037\"");
        shapes.push_back({"declaring another encoding", b, notOurs(b, " a0=")});
        std::string wide = "\xFF\xFE";
        for (char c : crowded) wide += {c, '\0'};
        shapes.push_back({"written in UTF-16", wide, "it is not a return file (it is not XML)."});
    }
    // The shapes that cost the parser more than their bytes, inside the
    // return.
    for (BudgetShape& shape : budgetShapes(saved, saved.find("<return>") + 8)) {
        switch (shape.answer) {
        case Answer::Read: shapes.push_back({shape.name, std::move(shape.bytes), ""}); break;
        case Answer::TooMany:
            shapes.push_back({shape.name, std::move(shape.bytes),
                              " holds more than 400000 entries (forms, copies and values), more than any return file "
                              "holds.",
                              true});
            break;
        case Answer::OverBudget:
            shapes.push_back({shape.name, std::move(shape.bytes),
                              "it is more than this program reads (reading it would take longer or hold more memory "
                              "than any return file does)."});
            break;
        }
    }
    return shapes;
}

TEST_F(HostileFileTest, CrowdedFilesOfEveryShapeAreAnsweredWithinASecond) {
    set("ID", "first_name", "Zed");
    const std::string saved = returnFileBytes();
    ASSERT_NE(saved.find("]>"), std::string::npos);
    // What a read costs its thread: well under a second in an optimised
    // build; the bound leaves room for a sanitized build. Before, these took
    // from 13 s to hours each.
    using Clock = ReadingClock;
    const auto bound = std::chrono::seconds(3);
    for (const CrowdedShape& shape : crowdedShapes(saved)) {
        SCOPED_TRACE(shape.name);
        const std::string path = tmp.file("crowded.X24");
        spit(path, shape.bytes);
        const std::string says = shape.says.empty() ? ""
                                 : shape.counted  ? "The file " + path + shape.says
                                                  : "Cannot open " + path + ": " + shape.says;
        ui->alertsShown.clear();
        auto start = Clock::now();
        EXPECT_EQ(thisWorkBook->openFile(path), says.empty()) << ui->lastAlertBody();
        const auto opening = Clock::now() - start;
        EXPECT_LT(opening, bound) << std::chrono::duration<double>(opening).count() << " s";
        if (says.empty()) EXPECT_EQ(field("ID", "first_name")->value, "Zed");
        else EXPECT_EQ(ui->lastAlertBody(), says);
        // Last year's file, the same.
        ui->alertsShown.clear();
        start = Clock::now();
        const bool carried = carryForwardFrom(path);
        const auto carrying = Clock::now() - start;
        EXPECT_LT(carrying, bound) << std::chrono::duration<double>(carrying).count() << " s";
        if (!says.empty()) {
            EXPECT_FALSE(carried);
            EXPECT_EQ(ui->lastAlertBody(), says);
        }
    }
}

// The count made before any parse: start tags, and the first that carries
// more attributes than an element may, however its values are written.
TEST(MarkupCount, CountsTheAttributesOfEachStartTagWhateverItsValuesHold) {
    auto many = [](size_t n, const std::string& value) {
        std::string out;
        for (size_t k = 0; k < n; ++k) out += " a" + std::to_string(k) + (value.empty() ? "" : "=" + value);
        return out;
    };
    const size_t bound = kMaxAttributesOfOneElement;
    struct Case {
        const char* name;
        std::string bytes;
        Markup kind;
        long tags;
        int crowdedLine;
    };
    const Case cases[] = {
        {"at the bound", "<a" + many(bound, "\"1\"") + "/>", Markup::Xml, 1, 0},
        {"past it", "<a>\n<b" + many(bound + 1, "\"1\"") + "/></a>", Markup::Xml, 2, 2},
        {"values holding > and <", "<a" + many(bound + 1, "'>< x y z'") + ">", Markup::Xml, 1, 1},
        {"one value holding what looks like attributes", "<a b=\"" + many(bound + 1, "1") + "\"/>", Markup::Xml, 1, 0},
        {"markup in a comment, CDATA and an instruction",
         "<a><!--<b" + many(bound + 1, "1") + "--><![CDATA[<c" + many(bound + 1, "1") + "]]><?p <d" +
             many(bound + 1, "1") + "?></a>",
         Markup::Xml, 1, 0},
        {"HTML: names without values and unquoted values", "<p" + many(bound / 2, "1") + many(bound / 2 + 1, "") + ">",
         Markup::Html, 1, 1},
        {"HTML: a script's text", "<script>if (a" + many(bound + 1, "<b") + "</script><p>", Markup::Html, 2, 0},
        {"XML: a script element's markup", "<script><b" + many(bound + 1, "1") + "/></script>", Markup::Xml, 2, 1},
        {"cut short inside a value", "<a b=\"" + many(bound + 1, "1"), Markup::Xml, 1, 0},
        // A document type declaration is read as one: what its literals and
        // its internal subset hold opens nothing the count passes over.
        {"XML: markup opened in a declaration's literals",
         "<!DOCTYPE a SYSTEM \"<!--\" [<!ENTITY h \"<![CDATA[\"><!ATTLIST a x CDATA \"<?\"><!-- ] -->]>\n<a><b" +
             many(bound + 1, "'1'") + "/></a><!-- ]]> ?> -->",
         Markup::Xml, 2, 2},
        {"XML: a subset's elements are no start tags", "<!DOCTYPE a [<!ELEMENT a ANY><?p <b" + many(bound + 1, "1") +
                                                           "?>]><a/>",
         Markup::Xml, 1, 0},
        // HTML is read as libxml2's HTML parser reads it, which never stops
        // at a fault.
        {"HTML: a document type declaration ends at its first >",
         "<!DOCTYPE html [<!ENTITY h \"<!--\">]><p" + many(bound + 1, "1") + "><!-- -->", Markup::Html, 1, 1},
        {"HTML: no CDATA section", "<![CDATA[<p" + many(bound + 1, "1") + ">]]>", Markup::Html, 1, 1},
        {"HTML: an instruction ends at its first >", "<?x ><p" + many(bound + 1, "1") + "> ?>", Markup::Html, 1, 1},
        {"HTML: a comment ends at --!>", "<!-- --!><p" + many(bound + 1, "1") + "> -->", Markup::Html, 1, 1},
        {"HTML: a script ends at the first end tag", "<script></a><p" + many(bound + 1, "1") + "></script>",
         Markup::Html, 2, 1},
        {"HTML: a quote opens a value only after =", "<a \"x>\n<p" + many(bound + 1, "1") + "> \">", Markup::Html, 2, 2},
        {"HTML: a long name is read in pieces of 100", "<a " + std::string(100 * (bound + 1), 'n') + ">", Markup::Html,
         1, 1},
        {"HTML: a script's self-closing tag has no text", "<script/><p" + many(bound + 1, "1") + "></script>",
         Markup::Html, 2, 1},
    };
    for (const Case& c : cases) {
        const MarkupCount m = countMarkup(c.bytes, 1000, c.kind);
        EXPECT_EQ(m.startTags, c.tags) << c.name;
        EXPECT_EQ(m.crowdedLine, c.crowdedLine) << c.name;
    }
    // The internal subset's place, which the parser is handed as blanks.
    const std::string declared = "<!DOCTYPE a SYSTEM \"[\" [<!ENTITY h \"]\">]><a/>";
    const MarkupCount m = countMarkup(declared, 1000);
    EXPECT_EQ(declared.substr(m.subsetBegin, m.subsetEnd - m.subsetBegin), "<!ENTITY h \"]\">");
    // The elements the HTML parser makes after an end tag, which no start
    // tag shows: a body and a paragraph after the page's end, a paragraph
    // after a paragraph's (in any case); no other end tag makes one.
    const MarkupCount page = countMarkup("<p>a</p>a</P >b</html>c</HTML>d</div></b></pre>", 1000, Markup::Html);
    EXPECT_EQ(page.startTags, 1);
    EXPECT_EQ(page.otherNodes, 1 + 1 + 2 + 2);
}

TEST_F(HostileFileTest, TheWorkedOutLinesOfLaterCopiesAreNotHeldWhileAFileIsRead) {
    // A saved file holds each copy's worked-out lines; the reader uses
    // none but the first copy's, so they are let go of as they are parsed:
    // 10,000 saved slips held them by the hundred thousand (50 MB).
    while (taxpayerAt(0)->form("T4")->formDatas.size() < 3) addCopy("T4");
    for (int k = 0; k < 3; ++k) set("T4", "box14", std::to_string(1000 * (k + 1)), k);
    const std::string path = tmp.file("saved.X24");
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(path));
    ASSERT_NE(slurp(path).find("type=\"1\""), std::string::npos);

    ReturnDocument file = readReturnDocument(path);
    ASSERT_TRUE(file.doc);
    std::vector<int> workedOut;   // per copy of T4, in the document read
    for (xmlNode* ret = xmlDocGetRootElement(file.doc.get())->children; ret; ret = ret->next)
        for (xmlNode* form = isElement(ret, "return") ? ret->children : nullptr; form; form = form->next)
            if (isElement(form, "form") && attrOr(form, "name") == "T4")
                for (xmlNode* c = form->children; c; c = c->next)
                    if (isElement(c, "formData")) {
                        int n = 0;
                        for (xmlNode* f = c->children; f; f = f->next)
                            if (isElement(f, "field") && attrOr(f, "type") == "1") ++n;
                        workedOut.push_back(n);
                    }
    ASSERT_EQ(workedOut.size(), 3u);
    EXPECT_GT(workedOut[0], 0);
    EXPECT_EQ(workedOut[1], 0);
    EXPECT_EQ(workedOut[2], 0);

    // What the copies hold comes back all the same.
    ASSERT_TRUE(thisWorkBook->openFile(path)) << ui->lastAlertBody();
    for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(field("T4", "box14", k)->numValue, 1000.0 * (k + 1));
    EXPECT_DOUBLE_EQ(field("T1", "line10100")->numValue, 6000.0);

    // The spaces and lines around a value let go of are read as any other
    // text (the parser joins what follows to what it finds last).
    const std::string spaced = tmp.file("spaced.X24");
    spit(spaced, "<file><return><form name=\"T4\"><formData index=\"1\"><field name=\"box14\" type=\"0\">1</field>"
                 "</formData>\n  <formData index=\"2\">\n    <field name=\"box14noQC\" type=\"1\">1,234,567.00</field>"
                 "\n    \t  \n<field name=\"box14_1\" type=\"2\">9</field>\n                                \n"
                 "<field name=\"box14\" type=\"0\">2</field>\n  </formData>\n</form></return></file>");
    ASSERT_TRUE(thisWorkBook->openFile(spaced)) << ui->lastAlertBody();
    EXPECT_DOUBLE_EQ(field("T1", "line10100")->numValue, 3.0);
}

// ---------------------------------------------------------------- saving

TEST_F(HostileFileTest, ANewFileIsPrivateAndAFileWrittenOverKeepsItsMode) {
    const mode_t mask = ::umask(022);
    const std::string a = tmp.file("a.X24");
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(a));
    EXPECT_EQ(modeOf(a), 0600u);
    ASSERT_EQ(::chmod(a.c_str(), 0640), 0);
    set("ID", "first_name", "Anne");
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(a));
    EXPECT_EQ(modeOf(a), 0640u);
    ::umask(mask);
    EXPECT_EQ(folderNames(), std::vector<std::string>{"a.X24"});
}

TEST_F(HostileFileTest, SavingThroughALinkWritesTheFileItPointsTo) {
    std::filesystem::create_directory(tmp.path() / "real");
    const std::string target = tmp.file("real/a.X24");
    spit(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const std::string link = tmp.file("link.X24");
    std::filesystem::create_symlink("real/a.X24", link);   // relative, as users make them

    set("ID", "first_name", "Anne");
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_NE(slurp(target).find("Anne"), std::string::npos);
    EXPECT_EQ(modeOf(target), 0640u);
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"link.X24", "real"}));

    // A link to a file not there yet makes it, private.
    const std::string dangling = tmp.file("new-link.X24");
    std::filesystem::create_symlink(tmp.file("real/b.X24"), dangling);
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(dangling));
    EXPECT_TRUE(std::filesystem::is_symlink(dangling));
    EXPECT_NE(slurp(tmp.file("real/b.X24")).find("Anne"), std::string::npos);
    EXPECT_EQ(modeOf(tmp.file("real/b.X24")), 0600u);
}

TEST_F(HostileFileTest, OnlyARegularFileIsSavedOver) {
    // What each name stands for before the save, which must stand after it.
    const std::string fifo = tmp.file("pipe.X24");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string toDevice = tmp.file("null.X24");
    std::filesystem::create_symlink("/dev/null", toDevice);
    const std::string toFifo = tmp.file("to-pipe.X24");
    std::filesystem::create_symlink("pipe.X24", toFifo);
    const std::string loopA = tmp.file("loop-a.X24"), loopB = tmp.file("loop-b.X24");
    std::filesystem::create_symlink("loop-b.X24", loopA);
    std::filesystem::create_symlink("loop-a.X24", loopB);
    std::filesystem::create_directory(tmp.path() / "folder.X24");
    const std::vector<std::string> before = folderNames();

    const std::string notRegular = " is not a regular file (a pipe, a device or a folder): it was left as it is.";
    const std::pair<std::string, std::string> cases[] = {
        {fifo, fifo + notRegular},
        {toDevice, toDevice + notRegular},
        {toFifo, toFifo + notRegular},
        {loopA, loopA + " is a loop of symbolic links: it was left as it is."},
        {tmp.file("folder.X24"), tmp.file("folder.X24") + notRegular},
    };
    set("ID", "first_name", "Anne");
    for (const auto& [path, says] : cases) {
        ui->alertsShown.clear();
        EXPECT_FALSE(thisWorkBook->saveTaxFileLocal(path)) << path;
        EXPECT_EQ(ui->lastAlertBody(), "Failed to save file.\n\n" + says);
    }
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(std::filesystem::read_symlink(toDevice), "/dev/null");
    EXPECT_EQ(std::filesystem::read_symlink(loopA), "loop-b.X24");
    EXPECT_TRUE(std::filesystem::is_directory(tmp.path() / "folder.X24"));
    // Nothing added beside them, no temporary file left.
    EXPECT_EQ(folderNames(), before);
}

TEST_F(HostileFileTest, AFileAnotherChangedSinceItWasOpenedIsReplacedOnlyWhenTheUserSaysSo) {
    const std::string a = tmp.file("a.X24");
    set("ID", "first_name", "Mine");
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(a));
    ASSERT_TRUE(thisWorkBook->openFile(a));
    ui->alertsShown.clear();
    const std::string asks = a + " has been changed by another window or program";

    // Touched, the same bytes: nothing to lose, no question.
    ::utimensat(AT_FDCWD, a.c_str(), nullptr, 0);
    set("ID", "first_name", "Second");
    ASSERT_TRUE(thisWorkBook->saveTaxFile());
    EXPECT_TRUE(ui->alertsShown.empty()) << ui->lastAlertBody();

    // Another program saves the file (the same size: only the bytes tell).
    std::string theirs = slurp(a);
    const size_t at = theirs.find("Second");
    ASSERT_NE(at, std::string::npos);
    theirs.replace(at, 6, "Theirs");
    spit(a, theirs);
    set("ID", "first_name", "Third");
    thisWorkBook->saved = false;
    ui->alertAnswers = {1};   // No
    EXPECT_FALSE(thisWorkBook->saveTaxFile());
    ASSERT_EQ(ui->alertsShown.size(), 1u);
    EXPECT_EQ(ui->lastAlertBody().rfind(asks, 0), 0u) << ui->lastAlertBody();
    EXPECT_EQ(ui->alertsShown[0].buttons, (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(ui->alertsShown[0].defaultButton, 1u);   // Enter keeps their file
    EXPECT_EQ(slurp(a), theirs);
    EXPECT_FALSE(thisWorkBook->saved);
    // Asked again at the next save; yes replaces it, and the save after
    // that has nothing to ask.
    ui->alertsShown.clear();
    ui->alertAnswers = {0};   // Yes
    EXPECT_TRUE(thisWorkBook->saveTaxFile());
    EXPECT_EQ(ui->alertsShown.size(), 1u);
    EXPECT_NE(slurp(a).find("Third"), std::string::npos);
    ui->alertsShown.clear();
    EXPECT_TRUE(thisWorkBook->saveTaxFile());
    EXPECT_TRUE(ui->alertsShown.empty()) << ui->lastAlertBody();

    // A file removed since has nothing of another's in it.
    std::filesystem::remove(a);
    EXPECT_TRUE(thisWorkBook->saveTaxFile());
    EXPECT_TRUE(ui->alertsShown.empty()) << ui->lastAlertBody();
}

// Whether another window could take the lock on the file now (it lets go
// at once).
bool othersMayLock(const std::string& path) {
    FileLock other;
    return other.take(path);
}

TEST_F(HostileFileTest, ASecondWindowOpeningTheSameFileIsTold) {
    struct Locking {
        Locking() { lockDocumentFiles(true); }
        ~Locking() { lockDocumentFiles(false); }
    } locking;
    const std::string a = tmp.file("a.X24");
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(a));
    thisWorkBook->newTaxFile();
    EXPECT_TRUE(othersMayLock(a));

    // The other window holds the file: this one is told, and opens it all the same.
    auto other = std::make_unique<FileLock>();
    ASSERT_TRUE(other->take(a));
    EXPECT_TRUE(thisWorkBook->openFile(a));
    EXPECT_EQ(ui->lastAlertBody().rfind(a + " is open in another window or program too.", 0), 0u) << ui->lastAlertBody();
    // The other window ends (or crashes): its lock goes with it.
    other.reset();
    ui->alertsShown.clear();
    EXPECT_TRUE(thisWorkBook->openFile(a));
    EXPECT_TRUE(ui->alertsShown.empty()) << ui->lastAlertBody();
    // This window holds it now, also after a save replaced the file.
    EXPECT_FALSE(othersMayLock(a));
    ASSERT_TRUE(thisWorkBook->saveTaxFile());
    EXPECT_FALSE(othersMayLock(a));
    // Closed, the lock is let go and nothing is left beside the file.
    thisWorkBook->newTaxFile();
    EXPECT_TRUE(othersMayLock(a));
    EXPECT_EQ(folderNames(), std::vector<std::string>{"a.X24"});
}

TEST_F(HostileFileTest, TheLockHoldsWhenAnotherProgramSavesTheFile) {
    struct Locking {
        Locking() { lockDocumentFiles(true); }
        ~Locking() { lockDocumentFiles(false); }
    } locking;
    const std::string a = tmp.file("a.X24");
    set("ID", "first_name", "Mine");
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(a));
    ASSERT_TRUE(thisWorkBook->openFile(a));
    struct stat before {};
    ASSERT_EQ(::stat(a.c_str(), &before), 0);

    // Another program saves the file (a new file renamed over it), then
    // opens it as a second window would: it is told this one has it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool saved = writeFileAtomically(a, slurp(a) + "\n");
        FileLock second;
        ::_exit(!saved ? 3 : second.take(a) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: not saved; 1: the other program took the lock";
    struct stat after {};
    ASSERT_EQ(::stat(a.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);   // a new file stands there
    EXPECT_FALSE(othersMayLock(a));
    // Saved under another name, this window holds that file and lets go
    // of the first.
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(tmp.file("b.X24")));
    EXPECT_TRUE(othersMayLock(a));
    EXPECT_FALSE(othersMayLock(tmp.file("b.X24")));
}

TEST_F(HostileFileTest, ASaveRemovesOnlyTheTemporaryFilesOfItsOwnThatAnInterruptedSaveLeft) {
    const std::string a = tmp.file("a.X24");
    spit(tmp.file(".a.X24.t1save-Xy12Zq"), "half a return");   // an interrupted save's
    // Not a save's of this file: a person's copies, another program's
    // temporary file, other names, another file's save.
    spit(tmp.file(".a.X24.backup"), "a person's");
    spit(tmp.file(".a.X24.copy01"), "a person's");
    spit(tmp.file(".a.X24.Xy12Zq"), "another program's");
    spit(tmp.file(".a.X24.notes"), "not ours");
    spit(tmp.file(".b.X24.t1save-Xy12Zq"), "another file's");
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(a));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{".a.X24.Xy12Zq", ".a.X24.backup", ".a.X24.copy01", ".a.X24.notes",
                                                       ".b.X24.t1save-Xy12Zq", "a.X24"}));
    EXPECT_EQ(slurp(tmp.file(".a.X24.backup")), "a person's");
}

TEST_F(HostileFileTest, ASaveWaitsForAnotherSaveOfTheFileAndLeavesItsTemporaryFileAlone) {
    const std::string a = tmp.file("a.X24");
    // One save at a time: a second waits, and past its wait is told.
    {
        SaveLock first, second;
        ASSERT_EQ(first.take(a), SaveLock::Outcome::Taken);
        int waited = 0;
        EXPECT_EQ(second.take(a, std::chrono::milliseconds(50), [&] { ++waited; }), SaveLock::Outcome::Busy);
        EXPECT_EQ(waited, 1);
        first.release();
        EXPECT_EQ(second.take(a, std::chrono::milliseconds(50)), SaveLock::Outcome::Taken);
    }
    EXPECT_EQ(folderNames(), std::vector<std::string>{});
    // The lock file is for whoever may write the file: the file's group, and
    // read and write for each class of users that may write it, never for
    // one that may only read it.
    {
        spit(a, "a return");
        const gid_t group = ::geteuid() == 0 ? 61000 : ::getegid();
        ASSERT_EQ(::chown(a.c_str(), static_cast<uid_t>(-1), group), 0);
        for (const auto& [file, lock] : {std::pair<mode_t, mode_t>{0664, 0660}, {0644, 0600}, {0666, 0666}}) {
            ASSERT_EQ(::chmod(a.c_str(), file), 0);
            SaveLock held;
            ASSERT_EQ(held.take(a), SaveLock::Outcome::Taken);
            EXPECT_EQ(modeOf(saveLockFileOf(a)), lock) << std::oct << file;
            struct stat st {};
            ASSERT_EQ(::stat(saveLockFileOf(a).c_str(), &st), 0);
            EXPECT_EQ(st.st_gid, group);
        }
        std::filesystem::remove(a);
    }

    // Another program is saving the file: its temporary file is half
    // written when this save starts. This one waits, and removes nothing of
    // the other's, which lands whole; then this one lands.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        SaveLock lock;
        if (lock.take(a) != SaveLock::Outcome::Taken) ::_exit(3);
        const std::string theirs = tmp.file(".a.X24.t1save-Ab12Cd");
        spit(theirs, "theirs, half written");
        (void)!::write(ready[1], "r", 1);
        for (int i = 0; i < 1000 && !holdsOpen(parent, saveLockFileOf(a)); ++i) ::usleep(10000);
        ::_exit(std::rename(theirs.c_str(), a.c_str()) == 0 ? 0 : 1);
    }
    ::close(ready[1]);
    char r = 0;
    ASSERT_EQ(::read(ready[0], &r, 1), 1);
    ::close(ready[0]);
    set("ID", "first_name", "Mine");
    EXPECT_TRUE(thisWorkBook->saveTaxFileLocal(a)) << ui->lastAlertBody();
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the other save's temporary file was removed under it";
    EXPECT_NE(slurp(a).find("Mine"), std::string::npos);
    EXPECT_EQ(folderNames(), std::vector<std::string>{"a.X24"});
}

// The moment a lock file has been made and is not yet named: `now` is
// called then, for as long as this is in scope.
struct LockFileMade {
    static inline std::function<void(const std::string& lock)> now;
    explicit LockFileMade(std::function<void(const std::string&)> f) {
        now = std::move(f);
        whenLockFileMade = [](const std::string& lock) { now(lock); };
    }
    ~LockFileMade() {
        whenLockFileMade = nullptr;
        now = nullptr;
    }
};

TEST_F(HostileFileTest, TheSaveLockIsNamedOnlyOnceItHasItsModeAndGroup) {
    // A return two users of one group share, saved under a umask that
    // would cut the group's bits from a file made at the lock's name.
    const mode_t mask = ::umask(022);
    const std::string a = tmp.file("a.X24"), lock = saveLockFileOf(a);
    spit(a, "a return");
    const gid_t group = ::geteuid() == 0 ? 61000 : ::getegid();
    ASSERT_EQ(::chown(a.c_str(), static_cast<uid_t>(-1), group), 0);
    ASSERT_EQ(::chmod(a.c_str(), 0660), 0);
    int made = 0;
    {
        // Another user's save opening the lock now finds nothing there, and
        // what takes the name stands beside it whole.
        LockFileMade at([&](const std::string& named) {
            ++made;
            EXPECT_EQ(named, lock);
            struct stat st {};
            EXPECT_NE(::lstat(lock.c_str(), &st), 0) << "the lock file is named before it is whole";
            std::vector<std::string> making;
            for (const std::string& n : folderNames())
                if (n.rfind(".a.X24.t1save-", 0) == 0) making.push_back(n);
            ASSERT_EQ(making.size(), 1u);
            ASSERT_EQ(::stat(tmp.file(making[0]).c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0660u);
            EXPECT_EQ(st.st_gid, group);
        });
        ASSERT_TRUE(writeFileAtomically(a, "saved"));
    }
    EXPECT_EQ(made, 1);

    // Another save of this user takes the lock in that moment and removes
    // the file not yet named, as an interrupted save's: this save makes its
    // lock file again and lands after the other.
    made = 0;
    {
        LockFileMade at([&](const std::string&) {
            if (made++ == 0) EXPECT_TRUE(writeFileAtomically(a, "theirs"));
        });
        std::string refusal;
        EXPECT_TRUE(writeFileAtomically(a, "mine", &refusal)) << refusal;
    }
    EXPECT_EQ(made, 3);   // this save's, the other's, this save's again
    EXPECT_EQ(slurp(a), "mine");
    EXPECT_EQ(modeOf(a), 0660u);
    EXPECT_EQ(folderNames(), std::vector<std::string>{"a.X24"});
    ::umask(mask);
}

TEST_F(HostileFileTest, ALockFileTheUserMayNotOpenIsWaitedForAndNeverCalledSafeToRemove) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to save as a user facing another's lock file";
    const User user{61001, 61000};
    ASSERT_EQ(::chown(tmp.path().c_str(), user.uid, user.gid), 0);
    const std::string a = tmp.file("a.X24"), lock = saveLockFileOf(a);
    spit(a, "a return");
    ASSERT_EQ(::chown(a.c_str(), user.uid, user.gid), 0);
    // Another user's save holds the file's lock, on a lock file this user
    // may not open (made by a program that gives it its mode only later).
    auto planted = [&] {
        spit(lock, "");
        return ::chmod(lock.c_str(), 0600) == 0;
    };

    // That save ends and removes it: this one waits, then lands.
    ASSERT_TRUE(planted());
    Child saver(
        [&](std::string& refusal) { return writeFileAtomically(a, "saved", &refusal) ? 0 : 1; }, user);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    EXPECT_TRUE(saver.running()) << "it did not wait: " << saver.said;
    ASSERT_EQ(::unlink(lock.c_str()), 0);
    EXPECT_EQ(saver.finish(), 0) << saver.said;
    EXPECT_EQ(slurp(a), "saved");

    // It stays: past the wait the save is refused, and told that it may be
    // another's save under way, never to remove it.
    ASSERT_TRUE(planted());
    Child refused(
        [&](std::string& fault) {
            SaveLock held;
            int waited = 0;
            const SaveLock::Outcome got = held.take(a, std::chrono::milliseconds(300), [&] { ++waited; });
            fault = held.fault() + "\n" + (ui->waitsBegun.empty() ? "" : ui->waitsBegun.back());
            return got == SaveLock::Outcome::NoLock && waited == 1 ? 0 : 1;
        },
        user);
    EXPECT_EQ(refused.finish(), 0) << refused.said;
    EXPECT_EQ(refused.said, ".a.X24.save-lock beside it, which keeps two saves of the file apart, belongs to a save of "
                            "another user (root) that may still be under way, and you may not open it (Permission "
                            "denied): save under another name, or have it removed once no one is saving the file\n"
                            "another save of a.X24 to end (its lock file, .a.X24.save-lock, is root's, "
                            "and you may not open it)");
    EXPECT_EQ(folderNames(), (std::vector<std::string>{".a.X24.save-lock", "a.X24"}));

    // A lock file of one who may not write the file (the user's own 0644
    // return) is no save's: the save is refused at once, saying whose it is
    // and that it may be removed.
    ASSERT_TRUE(planted());
    ASSERT_EQ(::chown(lock.c_str(), 62003, 62003), 0);
    ASSERT_EQ(::chmod(a.c_str(), 0644), 0);
    const auto start = std::chrono::steady_clock::now();
    Child atOnce([&](std::string& refusal) { return writeFileAtomically(a, "saved again", &refusal) ? 1 : 0; }, user);
    EXPECT_EQ(atOnce.finish(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "it waited";
    EXPECT_EQ(atOnce.said, "Cannot save " + a + ": .a.X24.save-lock beside it, which keeps two saves of the file apart, "
                           "is user 62003's, and you may not open it (Permission denied); user 62003 may not write "
                           "a.X24, so no save holds it: you may remove it, or save under another name. It was left "
                           "as it is.");
    EXPECT_EQ(slurp(a), "saved");
}

TEST_F(HostileFileTest, AFailedSaveSaysWhy) {
    // Each case is set up and saved in a process of its own, which may drop
    // its privileges, mount a small disk of its own or lower its file size
    // limit; a case that cannot be set up here is skipped.
    const bool root = ::geteuid() == 0;
    ASSERT_EQ(::chmod(tmp.path().c_str(), 0755), 0);
    // A small disk of the process's own, seen by no other.
    auto mountDisk = [](const std::string& at, unsigned long flags, const char* size) {
        return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("tmpfs", at.c_str(), "tmpfs", flags, size) == 0;
    };
    const std::string plain = tmp.file("plain"), ro = tmp.file("read-only"), rofs = tmp.file("read-only-disk"),
                      full = tmp.file("full-disk"), big = tmp.file("big.X24");
    spit(plain, "a file");
    spit(big, "the old return");
    for (const std::string& folder : {ro, rofs, full}) std::filesystem::create_directory(folder);
    struct Case {
        std::string path;
        std::function<bool()> setUp;   // false: not possible here
        std::string says;
    };
    const Case cases[] = {
        {tmp.file("no/such/a.X24"), [] { return true; },
         "the folder " + tmp.file("no/such") + " does not exist (No such file or directory)."},
        {plain + "/a.X24", [] { return true; },
         "a part of the folder's path " + plain + " is not a folder (Not a directory)."},
        {ro + "/a.X24",
         [&] {
             // (Root may write anywhere: the save is made as another user.)
             if (root) return ::setgid(61001) == 0 && ::setuid(61001) == 0;
             return ::chmod(ro.c_str(), 0555) == 0 && ::access(ro.c_str(), W_OK) != 0;
         },
         "you may not write in the folder " + ro + " (Permission denied)."},
        {rofs + "/a.X24", [&] { return mountDisk(rofs, MS_RDONLY, "size=64k"); },
         "the folder " + rofs + " is on a disk that can't be written (Read-only file system)."},
        {full + "/a.X24", [&] { return mountDisk(full, 0, "size=16k"); }, "the disk is full (No space left on device)."},
        {big,
         [] {
             const rlimit small{4096, 4096};
             return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR && ::setrlimit(RLIMIT_FSIZE, &small) == 0;
         },
         "the file would be larger than this disk or your limits allow (File too large). It was left as it is."},
    };
    const std::string bytes(256 * 1024, 'x');
    for (const Case& c : cases) {
        Child saver([&](std::string& refusal) {
            if (!c.setUp()) return 77;
            return writeFileAtomically(c.path, bytes, &refusal) ? 1 : 0;
        });
        const int status = saver.finish();
        if (status == 77) {
            std::cout << "(not set up here: " << c.says << ")\n";
            continue;
        }
        EXPECT_EQ(status, 0) << c.path << " was saved";
        EXPECT_EQ(saver.said, "Cannot save " + c.path + ": " + c.says);
    }
    // What stood there is whole, and no temporary file is left.
    EXPECT_EQ(slurp(big), "the old return");
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"big.X24", "full-disk", "plain", "read-only", "read-only-disk"}));
    EXPECT_TRUE(std::filesystem::is_empty(ro));
}

TEST_F(HostileFileTest, AFileTheUserMayNotWriteIsLeftAsItIsAndANewNameSaves) {
    // The folder is the saver's, so the system would let a new file take
    // the old one's place.
    const bool root = ::geteuid() == 0;
    const User saver = root ? User{61001, 61000} : User{::getuid(), ::getegid()};
    if (root) ASSERT_EQ(::chown(tmp.path().c_str(), saver.uid, saver.gid), 0);
    struct Case {
        const char* what;
        bool needsRoot;
        User owner;
        mode_t mode;
        std::optional<User> as;
    };
    const Case cases[] = {
        {"their own file, made read-only", false, saver, 0444, root ? std::optional<User>(saver) : std::nullopt},
        {"root's own file, made read-only, saved by root", true, {0, 0}, 0444, std::nullopt},
        {"another user's file of their group, which they may read", true, {61002, saver.gid}, 0640, saver},
    };
    std::vector<std::string> names;
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        if (c.needsRoot && !root) continue;
        SCOPED_TRACE(c.what);
        const std::string f = tmp.file(std::to_string(k) + ".X24"), other = tmp.file(std::to_string(k) + "-mine.X24");
        spit(f, "theirs");
        ASSERT_EQ(::chown(f.c_str(), c.owner.uid, c.owner.gid), 0);
        ASSERT_EQ(::chmod(f.c_str(), c.mode), 0);
        Child saving(
            [&](std::string& refusal) {
                if (writeFileAtomically(f, "mine", &refusal)) return 1;
                return writeFileAtomically(other, "mine") ? 0 : 2;
            },
            c.as);
        EXPECT_EQ(saving.finish(), 0) << "1: saved over it; 2: not saved under another name";
        EXPECT_EQ(saving.said, "Cannot save " + f +
                                   ": you may not write this file (it is read-only for you): save it under another "
                                   "name. It was left as it is.");
        struct stat st {};
        ASSERT_EQ(::stat(f.c_str(), &st), 0);
        EXPECT_EQ(slurp(f), "theirs");
        EXPECT_EQ(st.st_uid, c.owner.uid);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        EXPECT_EQ(slurp(other), "mine");
        names.insert(names.end(), {lastComponent(f), lastComponent(other)});
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(folderNames(), names);
}

TEST_F(HostileFileTest, ASaveKeepsTheAccessControlListAndAttributesAndWidensNothing) {
    constexpr const char* kAccess = "system.posix_acl_access";
    // The owner and the user 62003 read and write, the owning group reads.
    const std::string list = accessListBytes({{kOwner, 6}, {kNamedUser, 6, 62003}, {kOwningGroup, 4}, {kMask, 6},
                                              {kOthers, 0}});
    const std::string a = tmp.file("a.X24");
    spit(a, "a return");
    ASSERT_EQ(::chmod(a.c_str(), 0640), 0);
    if (::lsetxattr(a.c_str(), "user.origin", "kept", 4, 0) != 0 ||
        ::lsetxattr(a.c_str(), kAccess, list.data(), list.size(), 0) != 0)
        GTEST_SKIP() << "the test folder's disk keeps no access control lists or user attributes ("
                     << std::strerror(errno) << ")";
    const std::optional<std::string> before = attributeOf(a, kAccess);
    ASSERT_TRUE(before);
    const mode_t mode = modeOf(a);   // the group's bits show the mask
    set("ID", "first_name", "Anne");
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(a)) << ui->lastAlertBody();
    ASSERT_NE(slurp(a).find("Anne"), std::string::npos);
    EXPECT_EQ(attributeOf(a, kAccess), before) << "the owning group may write it now";
    EXPECT_EQ(attributeOf(a, "user.origin"), "kept");
    EXPECT_EQ(modeOf(a), mode);

    // A file that has no list, in a folder whose default list gives its
    // new files one: it still has none, and its mode.
    const std::string shared = tmp.file("shared"), b = shared + "/b.X24";
    std::filesystem::create_directory(shared);
    spit(b, "a return");
    ASSERT_EQ(::chmod(b.c_str(), 0640), 0);
    ASSERT_EQ(::lsetxattr(shared.c_str(), "system.posix_acl_default", list.data(), list.size(), 0), 0);
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(b)) << ui->lastAlertBody();
    EXPECT_EQ(attributeOf(b, kAccess), std::nullopt);
    EXPECT_EQ(modeOf(b), 0640u);
}

TEST_F(HostileFileTest, AKillDuringASaveLoopLeavesTheOldOrTheNewFile) {
    // Two versions of the return, each large enough that a save takes a
    // while: the file on disk must always be one of them, whole.
    const std::string a = tmp.file("a.X24");
    for (int k = 0; k < 40; ++k) addCopy("T4");
    auto version = [&](const char* name) {
        set("ID", "first_name", name);
        for (int k = 0; k < 40; ++k) set("T4", "employer_name1", std::string(name) + " employer " + std::to_string(k), k);
        return returnFileBytes();
    };
    const std::string first = version("First");
    const std::string second = version("Second");
    ASSERT_NE(first, second);
    ASSERT_TRUE(writeFileAtomically(a, first));

    for (int round = 0; round < 8; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) writeFileAtomically(a, i % 2 ? first : second);
        }
        ::usleep(static_cast<useconds_t>(3000 + round * 4000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string now = slurp(a);
        EXPECT_TRUE(now == first || now == second) << "round " << round << ": " << now.size() << " bytes";
    }
    // The next save finds what the kills left behind.
    set("ID", "first_name", "Third");
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(a));
    EXPECT_EQ(folderNames(), std::vector<std::string>{"a.X24"});
    EXPECT_EQ(modeOf(a), 0600u);
}

// ---------------------------------------------------------------- saves by other users

TEST_F(HostileFileTest, ASaveByAnyoneWhoMayWriteTheReturnKeepsItsOwnerGroupModeAndList) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to save as users of their own";
    ASSERT_EQ(::chmod(tmp.path().c_str(), 0755), 0);
    // alice and carol read and write, the owning group reads.
    const std::string carolToo =
        accessListBytes({{kOwner, 6}, {kNamedUser, 6, kCarol.uid}, {kOwningGroup, 4}, {kMask, 6}, {kOthers, 0}});
    struct Case {
        const char* what;
        mode_t folderMode;
        gid_t folderGroup;
        gid_t group;   // the return's (alice owns it)
        mode_t mode;
        std::string list;
        std::optional<User> as;   // (none: root)
    };
    const Case cases[] = {
        {"alice's own return of her own group, in the group's setgid folder", 02775, kShared, kAlice.gid, 0640, "",
         kAlice},
        {"the same, the group's bits set", 02775, kShared, kAlice.gid, 0660, "", kAlice},
        {"alice's return of the shared group, saved by bob", 02775, kShared, kShared, 0660, "", kBob},
        {"the same in a folder of no group of theirs", 0777, 0, kShared, 0660, "", kBob},
        {"alice's return whose list names carol, saved by carol", 0777, 0, kShared, 0640, carolToo, kCarol},
        {"the same in the group's setgid folder", 02777, kShared, kShared, 0640, carolToo, kCarol},
        {"alice's private return, saved by root", 0755, 0, kAlice.gid, 0600, "", std::nullopt},
        {"alice's return she and her group read, saved by root", 0755, 0, kShared, 0640, "", std::nullopt},
        {"alice's own return of a group she is not in", 0777, 0, 62200, 0640, "", kAlice},
    };
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.what);
        const std::string folder = caseFolder(tmp, "case" + std::to_string(k), 0, c.folderGroup, c.folderMode);
        const std::string f = folder + "/a.X24";
        plantReturn(f, std::string(4000, 'o'), kAlice.uid, c.group, c.mode, c.list);
        const Access before = accessOf(f);
        // The save, and the lock file it holds: of the file's group, or
        // letting in no group at all.
        Child saving(
            [&](std::string& said) {
                {
                    SaveLock lock;
                    if (lock.take(f) != SaveLock::Outcome::Taken) return 2;
                    for (const gid_t group : groupsLetIn(saveLockFileOf(f)))
                        if (group != before.gid) return 3;
                }
                return writeFileAtomically(f, "saved", &said) ? 0 : 1;
            },
            c.as);
        EXPECT_EQ(saving.finish(), 0) << "1: refused; 2: no lock; 3: the lock file lets another group in: "
                                      << saving.said;
        EXPECT_EQ(slurp(f), "saved");
        EXPECT_EQ(accessOf(f), before);
        EXPECT_EQ(namesIn(folder), std::vector<std::string>{"a.X24"});
    }
}

TEST_F(HostileFileTest, TwoUsersOfOneGroupSaveASharedReturnInTurnAndAKillLosesNothing) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to save as users of their own";
    ASSERT_EQ(::chmod(tmp.path().c_str(), 0755), 0);
    const std::string folder = caseFolder(tmp, "shared", 0, kShared, 02775), f = folder + "/a.X24";
    plantReturn(f, "the first return", kAlice.uid, kShared, 0660);
    const Access before = accessOf(f);

    // Hundreds of saves in turn, each over what the one before wrote: alice
    // renames a new file over hers, bob writes into it. Each user is one
    // process, told by a pipe which save to make.
    auto version = [](int k) {
        return "save " + std::to_string(k) + " " + std::string(static_cast<size_t>(k * 37 % 900), 'x');
    };
    const std::string start = slurp(f);
    int go[2][2], done[2][2];
    for (int u = 0; u < 2; ++u) ASSERT_TRUE(::pipe(go[u]) == 0 && ::pipe(done[u]) == 0);
    std::vector<std::unique_ptr<Child>> users;
    for (int u = 0; u < 2; ++u)
        users.push_back(std::make_unique<Child>(
            [&, u](std::string& said) {
                for (int k = 0; ::read(go[u][0], &k, sizeof k) == sizeof k && k >= 0;) {
                    const std::string before = k == 0 ? start : version(k - 1), mine = version(k);
                    const SaveCheck unchanged = [&] {
                        return slurp(f) == before ? std::string() : "changed since save " + std::to_string(k - 1);
                    };
                    std::string refusal;
                    const char saved = writeFileAtomically(f, mine, &refusal, unchanged) ? 1 : 0;
                    if (!saved) said += refusal + "\n";
                    if (::write(done[u][1], &saved, 1) != 1) return 1;
                }
                return 0;
            },
            u ? kBob : kAlice));
    for (int k = 0; k < 300; ++k) {
        const int u = k % 2;
        char saved = 0;
        ASSERT_TRUE(::write(go[u][1], &k, sizeof k) == sizeof k && ::read(done[u][0], &saved, 1) == 1);
        ASSERT_EQ(saved, 1) << "save " << k << " was refused";
        ASSERT_EQ(slurp(f), version(k)) << "save " << k;
        ASSERT_EQ(accessOf(f), before) << "save " << k;
    }
    for (int u = 0; u < 2; ++u) {
        const int stop = -1;
        ASSERT_EQ(::write(go[u][1], &stop, sizeof stop), static_cast<ssize_t>(sizeof stop));
        EXPECT_EQ(users[u]->finish(), 0) << users[u]->said;
        for (int* p : {go[u], done[u]}) {
            ::close(p[0]);
            ::close(p[1]);
        }
    }
    const std::string last = version(299);

    // Saves of two versions, large enough to take a while, killed at random
    // moments: the file is one of them whole, or it holds the mark of a save
    // into it, which names the copy that holds one of them whole.
    const std::string first(300 * 1024, 'a'), second(200 * 1024, 'b');
    std::mt19937 random(20240430);
    int named = 0;
    for (int round = 0; round < 60; ++round) {
        {
            Child saving(
                [&](std::string&) {
                    for (int i = 0;; ++i) writeFileAtomically(f, i % 2 ? first : second);
                    return 0;
                },
                round % 4 ? kBob : kAlice);   // (bob's saves write into the file)
            std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 60000));
        }   // killed
        const std::string now = slurp(f);
        const std::optional<SaveMark> mark = saveMarkOf(f);
        if (!mark) {
            EXPECT_TRUE(now == first || now == second || now == last)
                << "round " << round << ": torn (" << now.size() << " bytes) and no mark";
        } else {
            ASSERT_TRUE(mark->there) << "round " << round << ": " << markedFileRefusal(f, *mark);
            EXPECT_EQ(mark->underWay, false);
            const std::string held = slurp(mark->copy);
            EXPECT_TRUE(held == first || held == second) << "round " << round;
            ++named;
            // Its return saved over the file, as the person is told to.
            Child settle([&](std::string& refusal) { return writeFileAtomically(f, held, &refusal) ? 0 : 1; }, kAlice);
            ASSERT_EQ(settle.finish(), 0) << settle.said;
        }
        EXPECT_EQ(accessOf(f), before) << "round " << round;
    }
    std::cout << "(" << named << " of 60 kills left a marked file)\n";
    // The next saves of each find what the kills left and remove their own.
    for (const User& as : {kAlice, kBob}) {
        Child saving([&](std::string& refusal) { return writeFileAtomically(f, "at last", &refusal) ? 0 : 1; }, as);
        EXPECT_EQ(saving.finish(), 0) << saving.said;
    }
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"a.X24"});
    EXPECT_EQ(accessOf(f), before);
}

TEST_F(HostileFileTest, ASaveWaitingForAnotherLetsTheWindowAnswerSaysWhoseLockItIsAndMayBeStopped) {
    const std::string a = tmp.file("a.X24");
    spit(a, "theirs");
    passwd* me = ::getpwuid(::geteuid());
    const std::string mine = me ? me->pw_name : "user " + std::to_string(::geteuid());
    const std::string waitsFor =
        "another save of a.X24 to end (its lock file, .a.X24.save-lock, is " + mine + "'s)";
    auto other = std::make_unique<SaveLock>();
    ASSERT_EQ(other->take(a), SaveLock::Outcome::Taken);

    // The person stops waiting: the file is left as it is, the return unsaved.
    ui->stopWaitingAfter = 5;
    set("ID", "first_name", "Anne");
    thisWorkBook->saved = false;
    EXPECT_FALSE(thisWorkBook->saveTaxFileLocal(a));
    EXPECT_EQ(ui->lastAlertBody(), "Failed to save file.\n\n" + a +
                                       " was not saved, since you stopped waiting for another save of it to end: it "
                                       "was left as it is, and nothing was lost. Your changes are kept, not yet saved.");
    EXPECT_FALSE(thisWorkBook->saved);
    EXPECT_EQ(ui->waitsBegun, std::vector<std::string>{waitsFor});
    EXPECT_EQ(ui->waitSlices, 6);   // five kept, the sixth stopped
    EXPECT_EQ(ui->waitsEnded, 1);
    EXPECT_EQ(slurp(a), "theirs");

    // The other save ends while this one waits: it lands.
    ui->stopWaitingAfter = -1;
    std::thread ends([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        other.reset();
    });
    std::string refusal;
    EXPECT_TRUE(writeFileAtomically(a, "mine", &refusal)) << refusal;
    ends.join();
    EXPECT_EQ(slurp(a), "mine");
    EXPECT_EQ(ui->waitsBegun.size(), 2u);
    EXPECT_EQ(ui->waitsEnded, 2);

    // Past its time: refused, saying whose lock file it is.
    other = std::make_unique<SaveLock>();
    ASSERT_EQ(other->take(a), SaveLock::Outcome::Taken);
    SaveLock late;
    EXPECT_EQ(late.take(a, std::chrono::milliseconds(100)), SaveLock::Outcome::Busy);
    EXPECT_EQ(late.fault(), "Its lock file, .a.X24.save-lock, is " + mine + "'s.");
    EXPECT_EQ(ui->waitsEnded, 3);
    // No wait without another save.
    other.reset();
    EXPECT_EQ(late.take(a), SaveLock::Outcome::Taken);
    EXPECT_EQ(ui->waitsBegun.size(), 3u);
}

} // namespace
} // namespace t1::test
