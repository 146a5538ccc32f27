// Starting a return from last year's file: the identification, the
// dependants, the carried amounts (worked by hand from the fixture) and
// the statements through the carry-forward tables.
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/CrowdedShapes.h"

#include "document/CarryForward.h"
#include "model/Accessors.h"
#include "model/Numbers.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace t1::test {
namespace {

class CarryForwardTest : public DocumentTest {
protected:
    double num(const std::string& form, const std::string& name, int copyIndex = 0) {
        FieldData* f = field(form, name, copyIndex);
        EXPECT_NE(f, nullptr) << form << "." << name;
        return f ? f->numValue : -1;
    }
    std::string text(const std::string& form, const std::string& name, int copyIndex = 0) {
        FieldData* f = field(form, name, copyIndex);
        EXPECT_NE(f, nullptr) << form << "." << name;
        return f ? f->value.str() : "?";
    }
    // A prior-year file from the inside of its return elements.
    std::string x23(const std::string& returns, const std::string& rootAttrs = " decimalSep=\".\" groupSep=\",\"") {
        std::string path = tmp.file("prior" + std::to_string(++files_) + ".X23");
        spit(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<file" + rootAttrs + ">" + returns + "</file>");
        return path;
    }
    static std::string fieldXml(const std::string& name, const std::string& value, const char* type = "0") {
        return "<field name=\"" + name + "\" type=\"" + type + "\">" + value + "</field>";
    }
    static std::string formXml(const std::string& form, const std::vector<std::string>& copies) {
        std::string s = "<form name=\"" + form + "\">";
        for (size_t i = 0; i < copies.size(); ++i)
            s += "<formData index=\"" + std::to_string(i + 1) + "\">" + copies[i] + "</formData>";
        return s + "</form>";
    }
    int files_ = 0;
};

TEST_F(CarryForwardTest, BringsTheIdentificationDependantsAndCarriedAmounts) {
    ASSERT_TRUE(carryForwardFrom(fixture("prior.X23").string())) << ui->lastAlertBody();

    // Identification; the SIN is written as the file has it.
    EXPECT_EQ(text("ID", "first_name"), "Marie");
    EXPECT_EQ(text("ID", "last_name"), "Roy");
    EXPECT_EQ(field("ID", "SIN")->dispValue, "046-454-286");
    EXPECT_EQ(num("ID", "DOB_year"), 1980);
    EXPECT_EQ(text("ID", "email_address"), "marie@example.ca");
    EXPECT_EQ(text("ID", "dec31_province"), "ON");
    EXPECT_EQ(text("CARRY", "dec31_province_prior"), "ON");
    EXPECT_EQ(text("ID", "married"), "X");   // a single return takes the marital status
    EXPECT_TRUE(thisWorkBook->visitedProvince.found("ON428"));

    // Two dependants, two copies, none empty.
    ASSERT_EQ(taxpayerAt(0)->form("S5A")->formDatas.size(), 2u);
    EXPECT_EQ(text("S5A", "chart2_first_name", 0), "L\xC3\xA9" "a");
    EXPECT_EQ(text("S5A", "chart2_relationship", 0), "Daughter");
    EXPECT_EQ(text("S5A", "chart2_first_name", 1), "Tom");
    EXPECT_EQ(num("S5A", "chart2_year", 1), 2018);

    // CARRY: last year's closing balances; the training credit is line 3
    // less line 5 of last year's Schedule 11: 3,000 - 1,250.
    EXPECT_EQ(num("CARRY", "RRSP1"), 6000);
    EXPECT_EQ(num("CARRY", "FHSA1"), 8000);
    EXPECT_EQ(num("CARRY", "moving1"), 200);
    EXPECT_EQ(num("CARRY", "CNIL1"), 310);
    EXPECT_DOUBLE_EQ(num("CARRY", "IR"), 0.75);
    EXPECT_EQ(num("CARRY", "training_credit"), 1750);

    // Limited partnership: the claim of 100 uses up the 1986-87 row (60)
    // and leaves 500 - 40 = 460.
    EXPECT_EQ(num("LOSS", "limit_amount1"), 460);
    // Non-capital: the claim of 500 uses up the oldest row (300) and 200 of
    // the next; each balance moves one row down; last year's loss on top.
    EXPECT_EQ(num("LOSS", "nonCapital_amount1"), 200);
    EXPECT_EQ(num("LOSS", "nonCapital_amount2"), 1000);
    EXPECT_EQ(num("LOSS", "nonCapital_amount3"), 0);
    EXPECT_EQ(num("LOSS", "nonCapital_amount10"), 700);
    // Net capital losses, restated at each period's own inclusion rate: of
    // the claim of 100, the return deducted 60 (line 25300, its taxable
    // capital gains), which uses up row 1 (50) and 10 of row 2: 340 left of
    // the 1988-89 loss is 340 / (3/4) = 453.33; 300 left of the 2000 loss at
    // a 75% rate is 300 x 0.75 / 0.5 = 450; the post-2000 row keeps 1,000
    // and takes last year's new loss of 250.
    EXPECT_EQ(num("LOSS", "capital_amount2_1"), 453.33);
    EXPECT_EQ(num("LOSS", "capital_amount3_1"), 0);
    EXPECT_EQ(num("LOSS", "capital_amount4_1"), 450);
    EXPECT_EQ(num("LOSS", "capital_amount5_1"), 1250);
    EXPECT_EQ(num("LOSS", "personal_amount1"), 80);

    // Donations: the 700 carried forward belongs to last year's 500 first,
    // then 200 of the 400 from the year before; older rows are used up.
    EXPECT_EQ(num("DONATION", "chart03_amount5"), 500);
    EXPECT_EQ(num("DONATION", "chart03_amount4"), 200);
    EXPECT_EQ(num("DONATION", "chart03_amount3"), 0);
    // United States gifts: 50 + 25 carried over last year's 60 and 15 of 30.
    EXPECT_EQ(num("DONATION", "chart03_amount5_1"), 60);
    EXPECT_EQ(num("DONATION", "chart03_amount4_1"), 15);

    // Last year's totals into the summary's fourth column.
    EXPECT_EQ(num("SUM", "employment_income4"), 51500);
    EXPECT_EQ(num("SUM", "total_income4"), 51500);
    EXPECT_DOUBLE_EQ(num("SUM", "balance4"), -320.45);
    EXPECT_DOUBLE_EQ(num("SUM", "provincial_credits4"), 1234.56);

    for (const char* f : {"CARRY", "LOSS", "DONATION", "SUM"})
        EXPECT_TRUE(taxpayerAt(0)->formList.getFormUsed(taxpayerAt(0)->formList.indexOf(f))) << f;
    EXPECT_FALSE(thisWorkBook->saved);
}

TEST_F(CarryForwardTest, ACapitalLossOf2000WithoutItsRateIsCarriedNotDropped) {
    std::string f = x23("<return>" +
                        formXml("LOSS", {fieldXml("capital_amount4", "300.00", "1")}) + "</return>");
    ASSERT_TRUE(carryForwardFrom(f));
    EXPECT_EQ(num("LOSS", "capital_amount4_1"), 300);
}

TEST_F(CarryForwardTest, AnotherPersonsOrTheSpousesFileIsRefusedAndNothingChanges) {
    set("ID", "SIN", "130692544");
    set("ID", "first_name", "Anne");
    ASSERT_TRUE(carryForwardFrom(fixture("prior.X23").string()));
    EXPECT_EQ(ui->lastAlertBody().rfind("Different SIN found: 130692544 - 046454286", 0), 0u) << ui->lastAlertBody();
    EXPECT_EQ(text("ID", "first_name"), "Anne");
    EXPECT_FALSE(taxpayerAt(0)->formList.getFormUsed(taxpayerAt(0)->formList.indexOf("CARRY")));

    // Same person, SIN written with other dashes: accepted.
    set("ID", "SIN", "046454286");
    ASSERT_TRUE(carryForwardFrom(fixture("prior.X23").string()));
    EXPECT_EQ(text("ID", "first_name"), "Marie");

    // In a couple, last year's return of the spouse cannot start this one.
    set("ID", "SIN", "", 0, 0);
    set("ID", "first_name", "Anne");
    set("ID", "SIN", "046454286", 0, 1);
    session().taxpayerNumber = 2;
    ASSERT_TRUE(carryForwardFrom(fixture("prior.X23").string()));
    EXPECT_EQ(ui->lastAlertBody(),
              "SIN can't be the same as spouse's SIN: 046454286 - 046454286\nCan't load carry forward information.");
    EXPECT_EQ(text("ID", "first_name"), "Anne");
}

TEST_F(CarryForwardTest, ACoupleFileAsksWhichReturnToCarry) {
    std::string first = formXml("ID", {fieldXml("SIN", "046-454-286")}) +
                        formXml("CARRY", {fieldXml("RRSP3", "100.00", "1")});
    std::string second = formXml("ID", {fieldXml("first_name", "Luc") + fieldXml("last_name", "Roy") +
                                        fieldXml("SIN", "130-692-544")}) +
                         formXml("CARRY", {fieldXml("RRSP3", "200.00", "1")});
    std::string f = x23("<return>" + first + "</return><return>" + second + "</return>");
    ui->alertAnswers = {1};
    ASSERT_TRUE(carryForwardFrom(f));
    ASSERT_FALSE(ui->alertsShown.empty());
    const auto& q = ui->alertsShown.front();
    EXPECT_EQ(q.buttons, (std::vector<std::string>{"Taxpayer 1(046-454-286)", "Luc Roy(130-692-544)"}));
    EXPECT_EQ(q.body, "Two taxpayers found in file \n    " + f +
                          ".\nPlease select the taxpayer that you want to load into current tax return.");
    EXPECT_EQ(num("CARRY", "RRSP1"), 200);
    EXPECT_EQ(text("ID", "first_name"), "Luc");
}

TEST_F(CarryForwardTest, DependantsFillTheCopiesInUseAndOnlyNewCopiesAreMarkedAdded) {
    addCopy("S5A");
    set("S5A", "chart2_first_name", "Old");
    taxpayerAt(0)->NetfileXML = "<filed/>";   // the return has been filed
    set("ID", "returnNetfiled", "2024-04-02");
    ASSERT_TRUE(carryForwardFrom(fixture("prior.X23").string()));
    FormBase* s5a = taxpayerAt(0)->form("S5A");
    ASSERT_EQ(s5a->formDatas.size(), 2u);
    EXPECT_EQ(text("S5A", "chart2_first_name", 0), "L\xC3\xA9" "a");
    EXPECT_FALSE(s5a->formDatas[0]->add4ReFile);
    EXPECT_TRUE(s5a->formDatas[1]->add4ReFile);
    // The import changed a filed return: the amendment date is today's.
    EXPECT_EQ(text("ID", "returnAmended"), "2025-03-01");
}

TEST_F(CarryForwardTest, AmountsWrittenWithOtherSeparatorsAreConverted) {
    std::string f = x23("<return>" +
                            formXml("CARRY", {fieldXml("RRSP3", "1 234,56", "1") + fieldXml("IR", "66,6667%")}) +
                            formXml("LOSS", {fieldXml("nonCapital_amount2", "2 000,50")}) + "</return>",
                        " decimalSep=\",\" groupSep=\" \"");
    ASSERT_TRUE(carryForwardFrom(f));
    EXPECT_DOUBLE_EQ(num("CARRY", "RRSP1"), 1234.56);
    EXPECT_DOUBLE_EQ(num("LOSS", "nonCapital_amount1"), 2000.50);
    EXPECT_NEAR(num("CARRY", "IR"), 0.666667, 1e-9);
}

TEST_F(CarryForwardTest, UnusableFilesAreRefused) {
    // Last year's file is refused for the reasons a return file is, in the same words.
    const std::pair<std::string, std::string> cases[] = {
        {"not xml at all", "it is not a return file (it is not XML)."},
        {"<?xml version=\"1.0\"?>\n<file>\n<return><form name=\"ID\"><formData index=\"1\"><field name=",
         "it is cut short: it ends at line 3 before the return does"},
        {"<?xml version=\"1.0\"?><file><return/><return/><return/></file>", "more than two returns"},
        {"<?xml version=\"1.0\"?><!DOCTYPE file [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
         "<file><return><form name=\"ID\"><formData index=\"1\"><field name=\"first_name\" type=\"0\">&e;</field>"
         "</formData></form></return></file>",
         "it holds entity references, which no return file holds."},
        {"<?xml version=\"1.0\"?><file><return><evil/></return></file>",
         "it is not a return file this program can read (what it holds at line 1 does not follow the return "
         "file's format)."},
    };
    for (const auto& [bytes, says] : cases) {
        std::string f = tmp.file("bad.X23");
        spit(f, bytes);
        EXPECT_FALSE(carryForwardFrom(f));
        EXPECT_NE(ui->lastAlertBody().find(says), std::string::npos) << ui->lastAlertBody();
        EXPECT_EQ(text("ID", "first_name"), "");
    }
}

// A value is the first the file holds for its form, copy index and field,
// wherever the form's elements lie; a form's copies are all its copy
// elements, in every element of the form, with or without an index.
TEST_F(CarryForwardTest, ValuesAreTheFirstTheFileHoldsAndEveryCopyElementCounts) {
    const auto copy = [](const char* index, const std::string& fields) {
        return std::string("<formData") + (index ? std::string(" index=\"") + index + "\"" : "") + ">" + fields +
               "</formData>";
    };
    const std::string f = x23(
        "<return>" + formXml("ID", {fieldXml("first_name", "Ann")}) + "<form name=\"S5A\">" +
        copy("1", fieldXml("chart2_first_name", "A") + fieldXml("chart2_first_name", "A twice")) +
        "</form><form name=\"T4\"/><form name=\"S5A\">" + copy("1", fieldXml("chart2_first_name", "B")) +
        copy("2", fieldXml("chart2_last_name", "O'Hara \"C\"") + "<form name=\"child\">" +
                      copy("1", fieldXml("chart2_first_name", "inside")) + "</form>") +
        copy(nullptr, fieldXml("chart2_first_name", "D")) + copy(" 3", fieldXml("chart2_first_name", "E")) +
        "</form>" + formXml("CARRY", {fieldXml("RRSP3", "lots")}) + "</return><return>" +
        formXml("ID", {fieldXml("first_name", "Bob")}) + "</return>");
    ui->logLines.clear();
    auto opened = std::make_unique<PriorYearFile>();
    PriorYearFile& file = *opened;
    ASSERT_TRUE(file.open(f)) << ui->lastAlertBody();
    EXPECT_EQ(file.returnCount(), 2);
    EXPECT_EQ(file.value("chart2_first_name", "S5A", 1, 1), "A");
    EXPECT_EQ(file.value("chart2_last_name", "S5A", 2, 1), "O'Hara \"C\"");
    EXPECT_EQ(file.value("chart2_first_name", "S5A", 2, 1), "");   // only a child copy's
    EXPECT_EQ(file.value("chart2_first_name", "S5A", 3, 1), "");   // " 3" is no "3"
    EXPECT_EQ(file.copyCount("S5A", 1), 5);
    EXPECT_EQ(file.copyCount("T4", 1), 0);
    EXPECT_EQ(file.copyCount("S5A", 2), 0);
    EXPECT_EQ(file.value("first_name", "ID", 1, 2), "Bob");
    EXPECT_EQ(file.value("first_name", "ID", 1, 3), "");
    EXPECT_EQ(file.copyCount("ID", 0), 0);

    // A value not carried is logged once for the file, however often asked.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(file.value("RRSP3", "CARRY", 1, 1), "");
    opened.reset();
    const auto notCarried = std::count_if(ui->logLines.begin(), ui->logLines.end(), [](const std::string& l) {
        return l.find("CARRY RRSP3 not carried") != std::string::npos;
    });
    EXPECT_EQ(notCarried, 1);
    EXPECT_TRUE(ui->logged("(3 times)"));
}

// Last year's file is read once: a file of 390,000 empty forms (each value
// carried was a query over all of them, 13 to 25 seconds) carries forward
// in about the time its parse takes.
TEST_F(CarryForwardTest, AFileOfManyEmptyFormsCarriesForwardAtOnce) {
    std::string forms;
    for (int i = 0; i < 390000; ++i) forms += "<form name=\"T4\"/>";
    const std::string f = x23("<return>" + formXml("ID", {fieldXml("first_name", "Ann")}) + forms +
                              formXml("CARRY", {fieldXml("RRSP3", "1,234.56", "1")}) + "</return>");
    const auto since = [](auto start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(readCheckedReturnFile(f, /*forLoading=*/false, "Prior-year file").doc);
    const double parse = since(start);
    start = std::chrono::steady_clock::now();
    ASSERT_TRUE(carryForwardFrom(f)) << ui->lastAlertBody();
    const double carry = since(start);
    EXPECT_EQ(text("ID", "first_name"), "Ann");
    EXPECT_DOUBLE_EQ(num("CARRY", "RRSP1"), 1234.56);
    // The parse again, and a walk over what it holds.
    EXPECT_LT(carry, 3 * parse + 1.0) << "parse " << parse << " s";
}

// Last year's files of thousands of copies carry forward in one
// recalculation (each value stored worked again every line summing the
// copies: 45 s to 400 s), and the statements that become T2125s are counted
// as T2125s by the open's bounds, before anything is carried.
TEST_F(CarryForwardTest, CrowdedFilesCarryForwardWithinSecondsOrAreRefusedFirst) {
    const std::vector<CarriedShape> shapes = carriedShapes();
    for (const CarriedShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        thisWorkBook->saved = true;   // nothing to ask about
        thisWorkBook->newTaxFile();
        const std::string path = tmp.file("crowded.X23");
        spit(path, shape.bytes);
        ui->alertsShown.clear();
        const auto start = ReadingClock::now();
        ASSERT_TRUE(carryForwardFrom(path));
        const double seconds = std::chrono::duration<double>(ReadingClock::now() - start).count();
        // One or two seconds in an optimised build.
        EXPECT_LT(seconds, kCarriedShapeSeconds);
        if (shape.says.empty()) {
            EXPECT_TRUE(ui->alertsShown.empty()) << ui->lastAlertBody();
            EXPECT_EQ(text("ID", "first_name"), "Ann");
        }
        if (&shape == &shapes.front()) {
            // What was carried is all there: 2,480 statements, each with
            // its own values. Class 8 closed at 2,480: 2,480 x 20% = 496 of
            // capital cost allowance.
            ASSERT_EQ(taxpayerAt(0)->form("T2125")->formDatas.size(), 2480u);
            EXPECT_EQ(text("T2125", "business_name", 2479), "Business 2480");
            EXPECT_DOUBLE_EQ(num("T2125", "CCA1", 2479), 496);
        }
        if (!shape.says.empty()) {
            EXPECT_EQ(ui->lastAlertBody(), "The file " + path + shape.says);
            EXPECT_EQ(text("ID", "first_name"), "");
            EXPECT_EQ(taxpayerAt(0)->form("T2125")->formDatas.size(), 1u);
        }
    }
}

// --------------------------------------------------------------- the .car tables

class CarTableTest : public CarryForwardTest {
protected:
    void table(const std::string& form, const std::string& rows) {
        spit(helpDirectory() + form + ".car", "# test table\r\n\r\n   \r\n" + rows);
    }
    std::string t776(const std::vector<std::string>& copies) {
        return x23("<return>" + formXml("T776", copies) + "</return>");
    }
};

TEST_F(CarTableTest, EachOperationCode) {
    struct Case {
        const char* row;
        std::string prior;
        const char* field;
        const char* before;   // the current field's value before, "" for none
        std::string expect;   // the current field's value after (number or text)
    };
    const Case cases[] = {
        {"foreign_country|0", fieldXml("foreign_country", "France"), "foreign_country", "", "France"},
        {"line8140|0", fieldXml("line8140", "1,500.25", "1"), "line8140", "", "1500.25"},
        {"from_year|1", fieldXml("from_year", "2023"), "from_year", "", "2024"},
        {"from_year|1", fieldXml("from_year", "0"), "from_year", "", "0"},
        {"from_year|1", fieldXml("from_year", "n/a"), "from_year", "", "0"},
        {"line8299|2|line8140", fieldXml("line8299", "750.00", "1"), "line8140", "", "750"},
        {"line9365|2-|line9366", fieldXml("line9365", "40.00", "1"), "line9366", "100", "60"},
        {"note3_amount|3|Y", "", "note3_amount", "", "Y"},
        {"foreign_country|9", fieldXml("foreign_country", "France"), "foreign_country", "", ""},
        {"foreign_country", fieldXml("foreign_country", "France"), "foreign_country", "", ""},
        {"line8299|2", fieldXml("line8299", "750.00", "1"), "line8299", "", "0"},
        {"no_such_field|0", fieldXml("no_such_field", "1"), "foreign_country", "", ""},
    };
    for (const Case& c : cases) {
        thisWorkBook->saved = true;   // nothing to ask about
        thisWorkBook->newTaxFile();
        addCopy("T776");
        if (*c.before) set("T776", c.field, c.before);
        table("T776", std::string(c.row) + "\r\n");
        ASSERT_TRUE(carryForwardFrom(t776({c.prior}))) << c.row;
        FieldData* f = field("T776", c.field);
        ASSERT_NE(f, nullptr);
        if (f->fieldType == kText) { EXPECT_EQ(f->value, c.expect) << c.row; }
        else EXPECT_DOUBLE_EQ(f->numValue, numberOf(c.expect)) << c.row;
    }
}

TEST_F(CarTableTest, CopiesAreFoundByPositionOrAdded) {
    table("T776", "foreign_country|0\r\n");
    addCopy("T776");
    set("T776", "foreign_country", "Mine");
    ASSERT_TRUE(carryForwardFrom(t776({fieldXml("foreign_country", "A"), fieldXml("foreign_country", "B")})));
    ASSERT_EQ(taxpayerAt(0)->form("T776")->formDatas.size(), 2u);
    EXPECT_EQ(text("T776", "foreign_country", 0), "A");
    EXPECT_EQ(text("T776", "foreign_country", 1), "B");
}

TEST_F(CarTableTest, LastYearsProfessionalAndBusinessStatementsAllBecomeT2125) {
    table("T2124", "postal_code|0\r\n");
    table("T2125", "employer_id|0\r\n");
    std::string f = x23("<return>" +
                        formXml("T2124", {fieldXml("postal_code", "A1A 1A1"), fieldXml("postal_code", "B2B 2B2")}) +
                        formXml("T2125", {fieldXml("employer_id", "123456789")}) + "</return>");
    ASSERT_TRUE(carryForwardFrom(f));
    FormBase* d = taxpayerAt(0)->form("T2125");
    ASSERT_EQ(d->formDatas.size(), 3u);
    // A postal code is kept without its blank.
    EXPECT_EQ(text("T2125", "postal_code", 0), "A1A1A1");
    EXPECT_EQ(text("T2125", "postal_code", 1), "B2B2B2");
    EXPECT_EQ(text("T2125", "employer_id", 2), "123456789");
    EXPECT_EQ(text("T2125", "employer_id", 0), "");

    // Again: the three copies are found by position; none is added.
    set("T2125", "postal_code", "changed", 1);
    ASSERT_TRUE(carryForwardFrom(f));
    EXPECT_EQ(d->formDatas.size(), 3u);
    EXPECT_EQ(text("T2125", "postal_code", 1), "B2B2B2");
}

// The shipped table: last year's closing UCC of a class opens this year's,
// with its class and rate; home expenses not deducted carry forward.
// Class 8 closed 2023 at 5,800: 5,800 x 20% = 1,160 for 2024.
TEST_F(CarTableTest, ShippedBusinessTableCarriesTheClassesForward) {
    table("T2125", slurp(std::string(T1_SOURCE_DIR) + "/config/HelpFiles/T2125.car"));
    ASSERT_TRUE(carryForwardFrom(x23(
        "<return>" +
        formXml("T2125", {fieldXml("areaA_class_number1", "8") + fieldXml("rate1", "20.00%", "3") +
                          fieldXml("end_UCC1", "5,800.00", "1") + fieldXml("home_expense15", "450.00", "1") +
                          fieldXml("business_name", "Lakeside Repairs")}) +
        "</return>")));
    EXPECT_EQ(text("T2125", "areaA_class_number1"), "8");
    EXPECT_EQ(text("T2125", "business_name"), "Lakeside Repairs");
    EXPECT_DOUBLE_EQ(field("T2125", "start_UCC1")->numValue, 5800);
    EXPECT_DOUBLE_EQ(field("T2125", "CCA1")->numValue, 1160);
    EXPECT_DOUBLE_EQ(field("T2125", "home_expense12")->numValue, 450);
}

} // namespace
} // namespace t1::test
