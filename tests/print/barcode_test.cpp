// The 2D barcode texts: layout of the header fields, assembly and cutting,
// the return's text against the filed lines, and the statements' slot.
#include "print/Barcode.h"

#include "document/Resources.h"
#include "forms/slips/Getters.h"
#include "linemaps/LineMap.h"
#include "model/FormDataSFD.h"
#include "tests/linemaps/LineMapFixture.h"
#include "tests/print/Decode.h"
#include "tools/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace t1::print {
namespace {

TEST(BarcodeText, CutByLength) {
    struct Case {
        size_t length, first, second;
    } cases[] = {{840, 840, 0}, {841, 421, 420}, {842, 422, 420}, {1337, 669, 668}, {1338, 0, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::string text(c.length, 'x');
        if (c.length) text.back() = 'y';
        BarcodeSlot s = splitBarcodeText(text);
        EXPECT_EQ(s.part[0].size(), c.first);
        EXPECT_EQ(s.part[1].size(), c.second);
        const bool halves = c.second != 0;
        EXPECT_EQ(s.split[0], halves);
        EXPECT_EQ(s.split[1], halves);
        if (c.first) {
            EXPECT_EQ(s.part[0] + s.part[1], text);
        }
        // A half carries the Macro block: segment 0, then 1 as the last.
        EXPECT_EQ(macroFor(s, 0).segment, halves ? 0 : -1);
        EXPECT_EQ(macroFor(s, 1).last, halves);
    }
}

TEST(BarcodeText, AssemblyCountsItsOwnLength) {
    // Two literal fields AB and 007 and the lines 10100 and 15000 of 52000.
    EXPECT_EQ(assembleBarcodeText("AB007", {"1010052000", "1500052000"}), "0034AB0071010052000-1500052000-EOD");
    EXPECT_EQ(assembleBarcodeText("", {}), "0008-EOD");
}

TEST(BarcodeText, HeaderFieldsLaidOutByType) {
    struct Case {
        const char* type;
        int width;
        const char* value;
        const char* form;   // "" the return's table
        const char* out;
    } cases[] = {
        {"@", 3, "ABCD", "", "ABC"},       {"@", 5, "AB", "", "AB   "},      {"A", 5, "5.B", "", "5B   "},
        {"N", 5, "12", "", "00012"},       {"N", 5, "-12", "", "00-12"},    {"$+", 5, "-12", "", "00000"},
        {"$+", 5, "12", "", "00012"},      {"A ", 4, "  ab  ", "T2125", "ab  "}, {"A+", 3, " ", "T2125", "000"},
        {"A+", 3, "x", "T2125", "x  "},    {"N ", 3, "0", "T2125", "   "},  {"N ", 3, "  ", "T2125", "   "},
        {"N ", 3, "7", "T2125", "007"},    {"N+", 3, "7", "T2125", "007"},  {"$+", 3, "-7", "T2125", "000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "|" + c.value);
        BarcodeField f{c.width, "0", c.type, "ref"};
        EXPECT_EQ(layOutField(f, c.value, c.form), c.out);
    }
}

class BarcodeAlerts : public ::testing::Test {
protected:
    void SetUp() override { ui = std::make_unique<platform::testing::ScriptedPlatform>(); }
    std::unique_ptr<platform::testing::ScriptedPlatform> ui;
};

TEST_F(BarcodeAlerts, ANumberLongerThanItsFieldIsToldAndKeptWhole) {
    for (const char* type : {"N", "$+"}) {
        ui->alertsShown.clear();
        EXPECT_EQ(layOutField({3, "0", type, "line15000"}, "12345"), "12345");
        ASSERT_EQ(ui->alertsShown.size(), 1u);
        EXPECT_EQ(ui->alertsShown[0].body, "Field over size: line15000");
    }
    ui->alertsShown.clear();
    EXPECT_EQ(layOutField({3, "0", "N+", "BN"}, "12345", "T2125"), "12345");
    ASSERT_EQ(ui->alertsShown.size(), 1u);
    EXPECT_EQ(ui->alertsShown[0].body, "Field over size: BN");
    // An unknown type keeps the field's width.
    ui->alertsShown.clear();
    EXPECT_EQ(layOutField({4, "0", "Q", "x"}, "ab"), std::string("    "));
    ASSERT_EQ(ui->alertsShown.size(), 1u);
    EXPECT_EQ(ui->alertsShown[0].body, "Undefined third parameter: Q");
}

TEST(BarcodeText, TableLinesAndAscii) {
    auto fields = parseBarcodeTable("# comment\r\n\r\n2|0|@|AB\r\n3|2|N|tax_year\r\nbad|line\r\n4|0|A |x\n");
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].width, 2);
    EXPECT_EQ(fields[1].kind, "2");
    EXPECT_EQ(fields[1].reference, "tax_year");
    EXPECT_EQ(fields[2].type, "A ");
    EXPECT_EQ(toAscii("H\xc3\xa9l\xc3\xa8ne C\xc3\xb4t\xc3\xa9"), "Helene Cote");
    EXPECT_EQ(toAscii("a\xe2\x82\xac" "b"), "a?b");
}

// ---------------------------------------------------------------- the return, through t1calc

std::map<std::string, std::string> barcodeEntries(const std::string& text, size_t headerWidth) {
    std::map<std::string, std::string> entries;
    std::string body = text.substr(4 + headerWidth, text.size() - 4 - headerWidth - 4);
    size_t at = 0;
    while (at < body.size()) {
        size_t dash = body.find('-', at);
        std::string e = body.substr(at, dash == std::string::npos ? std::string::npos : dash - at);
        // Codes are four or five digits; the filed lines name them.
        entries[e] = e;
        if (dash == std::string::npos) break;
        at = dash + 1;
    }
    return entries;
}

TEST(ReturnBarcode, AnOntarioEmployeesTextCarriesEveryFiledLine) {
    platform::testing::ScriptedPlatform ui;
    myAppDirectory = T1_BUILD_DIR;
    std::string out, err;
    // A single Ontario employee: T4 box 14 of 52,000, tax deducted 7,000.
    ASSERT_EQ(driver::run({"--set", "ID.dec31_province=ON", "--set", "ID.SIN=046454286", "--set",
                           "ID.first_name=H\xc3\xa9l\xc3\xa8ne", "--set", "ID.last_name=Tremblay", "--set",
                           "ID.DOB_year=1985", "--set", "ID.DOB_month=4", "--set", "ID.DOB_day=2", "--set",
                           "T4.box14=52000", "--set", "T4.box22=7000", "--lines", "--barcode"},
                          out, err),
              0)
        << err;
    std::map<std::string, std::string> filed;
    std::string text;
    std::istringstream lines(out);
    for (std::string l; std::getline(lines, l);) {
        size_t eq = l.find('=');
        if (eq != std::string::npos && l.find("-EOD") == std::string::npos) filed[l.substr(0, eq)] = l.substr(eq + 1);
        else text = l;
    }
    ASSERT_FALSE(text.empty());
    // Its own length in the first four digits, the end marker last.
    EXPECT_EQ(std::stoul(text.substr(0, 4)), text.size());
    EXPECT_EQ(text.substr(text.size() - 4), "-EOD");
    // The header as the table lays it out: the SIN at its place, the name
    // without its accents.
    size_t width = 0;
    for (const BarcodeField& f : readBarcodeTable("2D")) width += static_cast<size_t>(f.width);
    EXPECT_NE(text.substr(4, width).find("046454286Helene"), std::string::npos);
    // Employment income 52,000 at lines 10100 and 15000; tax deducted at 43700.
    EXPECT_NE(text.find("1010052000"), std::string::npos);
    EXPECT_NE(text.find("1500052000"), std::string::npos);
    EXPECT_NE(text.find("437007000"), std::string::npos);
    // Every filed line appears as its code and value, and nothing else.
    std::map<std::string, std::string> entries = barcodeEntries(text, width);
    EXPECT_EQ(entries.size(), filed.size());
    for (const auto& [code, value] : filed) {
        std::string v = value;
        if (!v.empty() && v[0] == '-') v = "&" + v.substr(1);
        EXPECT_TRUE(entries.count(code + v)) << code << "=" << value;
    }
    // Printed as one symbol, it reads back as the text.
    BarcodeSlot slot = splitBarcodeText(text);
    ASSERT_FALSE(slot.split[0]);
    auto symbol = symbolFor(slot, 0);
    ASSERT_TRUE(symbol);
    EXPECT_EQ(bytesOf(decode(*symbol)), text);
}

// ---------------------------------------------------------------- the statements' slot

class StatementBarcodes : public test::LineMapModel {
protected:
    void SetUp() override {
        LineMapModel::SetUp();
        dir = std::filesystem::temp_directory_path() / ("t1-sfd-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        setHelpDirectory(dir.string() + "/");
    }
    void TearDown() override {
        setHelpDirectory("");
        std::filesystem::remove_all(dir);
        LineMapModel::TearDown();
    }
    // The statement's table: its number, then a field that brings the text
    // of copy 0 (its header and its own filing lines) to `length` characters.
    void tableFor(const std::string& form, int length) {
        std::ofstream(dir / (form + ".2D")) << "1|0|N+|SFD_number\r\n";
        auto* copy = dynamic_cast<FormDataSFD*>(copyOf(form, 0));
        ASSERT_NE(copy, nullptr);
        const int base = static_cast<int>(statementBarcodeText(*copy, 1)->size());
        std::ofstream(dir / (form + ".2D")) << "1|0|N+|SFD_number\r\n" << (length - base) << "|0|A |" << form << "\r\n";
    }
    std::filesystem::path dir;
};

// Three statement forms, one marked copy each, in the order the return
// walks its forms; each form's table sets its statement's length.
TEST_F(StatementBarcodes, PartsByLengthAndOrder) {
    std::vector<std::string> forms = {"T2125", "T776", "T2121"};
    Taxpayer* tp = taxpayerAt(0);
    std::sort(forms.begin(), forms.end(),
              [&](const std::string& a, const std::string& b) { return tp->form(a)->place < tp->form(b)->place; });
    struct Case {
        std::vector<int> lengths;   // of the 1st, 2nd, 3rd statement walked
        size_t part0, part1;
        bool split;
    } cases[] = {
        {{500}, 500, 0, false},
        {{900}, 451, 449, true},
        {{500, 600}, 500, 600, false},
        {{900, 500}, 0, 0, false},       // a split statement and another: three parts, none printed
        {{500, 900}, 0, 0, false},       // the same the other way round
        {{500, 500, 500}, 0, 0, false},  // three statements
        {{500, 2000}, 0, 0, false},      // a statement too long empties the slot
        {{2000, 500}, 500, 0, false},    // ...and takes no part: the next is the first
        {{500, 2000, 600}, 600, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.lengths));
        TearDown();
        SetUp();
        for (size_t i = 0; i < c.lengths.size(); ++i) {
            put(forms[i], "netfile", "1");
            tableFor(forms[i], c.lengths[i]);
        }
        BarcodeSlot s = statementBarcodes(0);
        EXPECT_EQ(s.part[0].size(), c.part0);
        EXPECT_EQ(s.part[1].size(), c.part1);
        EXPECT_EQ(s.split[0], c.split);
        EXPECT_EQ(s.split[1], c.split);
        // Each statement's number follows its place in the slot.
        if (c.part0 && !c.split) {
            EXPECT_EQ(s.part[0].substr(4, 1), "1");
        }
        if (c.part1 && !c.split) {
            EXPECT_EQ(s.part[1].substr(4, 1), "2");
        }
    }
}

TEST_F(StatementBarcodes, OnlyCopiesMarkedForTheirGroup) {
    tableFor("T2125", 100);
    tableFor("T777", 120);
    put("T2125", "netfile", "2");   // a business statement is marked with "1"
    put("T2125", "netfile", "1", 1);
    put("T2125", "netfile", "", 2);
    put("T777", "netfile", "2");
    BarcodeSlot s = statementBarcodes(0);
    EXPECT_EQ(s.part[0].size() + s.part[1].size(), 220u) << "copy 1 of T2125 and T777, each once";
    EXPECT_FALSE(statementSelected(*copyOf("T2125", 0)));
    EXPECT_TRUE(statementSelected(*copyOf("T2125", 1)));
    EXPECT_FALSE(statementSelected(*copyOf("T2125", 2)));
    EXPECT_TRUE(statementSelected(*copyOf("T777", 0)));
}

// Every name the shipped barcode tables give is answered: an X12 value, a
// statement's getter, or a field of a form.
TEST_F(StatementBarcodes, TheShippedTablesNameOnlyWhatExists) {
    setHelpDirectory(std::string(T1_SOURCE_DIR) + "/config/HelpFiles/");
    auto fieldExists = [&](const std::string& ref, const std::string& ownForm) {
        size_t comma = ref.find(',');
        std::string field = ref.substr(0, comma), form = comma == std::string::npos ? ownForm : ref.substr(comma + 1);
        FormData* c = copyOf(form, 0);
        return c && c->field(field);
    };
    auto* x12 = dynamic_cast<LineMapCopy*>(linemaps::mapCopy(*taxpayerAt(0), "X12"));
    ASSERT_NE(x12, nullptr);
    std::vector<BarcodeField> table = readBarcodeTable("2D");
    ASSERT_FALSE(table.empty());
    for (const BarcodeField& f : table) {
        if (f.kind == "2") { EXPECT_TRUE(x12->hasLineMethod(f.reference)) << f.reference; }
        if (f.kind == "1") { EXPECT_TRUE(fieldExists(f.reference, "")) << f.reference; }
        EXPECT_TRUE(f.type == "@" || f.type == "A" || f.type == "N" || f.type == "$+") << f.type;
    }
    for (const char* form : {"T776", "T2125", "T2121", "T2042", "T5013", "T777", "TL2", "T2091(IND)", "T1255"}) {
        SCOPED_TRACE(form);
        table = readBarcodeTable(std::string(form) + ".2D");
        ASSERT_FALSE(table.empty());
        for (const BarcodeField& f : table) {
            if (f.kind == "2") {
                const GetterTable* getters = formGetters(form);
                EXPECT_TRUE(getters && getters->find(f.reference)) << f.reference;
            }
            if (f.kind == "1") { EXPECT_TRUE(fieldExists(f.reference, form)) << f.reference; }
            EXPECT_TRUE(f.type == "A " || f.type == "A+" || f.type == "N " || f.type == "N+" || f.type == "$+")
                << f.type;
        }
    }
}

TEST_F(StatementBarcodes, AReturnHeaderValueTooLongIsToldAndKeptInTheBarcode) {
    std::ofstream(dir / "2D") << "5|0|@|AB\r\n3|1|N|SIN,ID\r\n2|0|@|Z\r\n";
    put("ID", "SIN", "046454286");
    ui->alertsShown.clear();
    const std::optional<std::string> text = returnBarcodeText(0);
    ASSERT_TRUE(text);
    // The SIN whole in its field of 3, the next field after it; the
    // length digits count the text as it stands.
    EXPECT_EQ(text->substr(4, 16), "AB   046454286Z ");
    EXPECT_EQ(std::stoul(text->substr(0, 4)), text->size());
    EXPECT_FALSE(returnBarcode(0).empty());
    ASSERT_FALSE(ui->alertsShown.empty());
    EXPECT_EQ(ui->alertsShown.back().body, "Field over size: SIN,ID");
}

} // namespace
} // namespace t1::print
