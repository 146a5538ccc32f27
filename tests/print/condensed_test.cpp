// The condensed T1 pages: page breaks and heights, rows left out or shown,
// the grid of codes, the files written and counted.
#include "print/Condensed.h"

#include "tests/linemaps/LineMapFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace t1::print {
namespace {

namespace fs = std::filesystem;

size_t countOf(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::string kFiller = "class='S0009' colspan='28'";
const std::string kFoot = "class='S0724' colspan='25'";

TEST(CondensedNumbers, GroupedAndMarked) {
    struct Case {
        double v;
        int decimals;
        const char* out;
    } cases[] = {{1234.5, 2, "1,234.50"}, {-3, 2, "-3.00"}, {1234567.125, 2, "1,234,567.13"}, {1234.5, 0, "1,235"},
                 {0.125, 2, "0.13"},      {-0.001, 2, "0.00"}, {999.995, 2, "1,000.00"},         {1, 0, "1"}};
    for (const Case& c : cases) EXPECT_EQ(groupedNumber(c.v, c.decimals), c.out) << c.v;
    EXPECT_EQ(replaceDecimal("1,234.50"), "1,234&#9474;50");
}

class Condensed : public test::LineMapModel {
protected:
    void SetUp() override {
        LineMapModel::SetUp();
        dir = fs::temp_directory_path() / ("t1-condensed-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "out");
        std::ofstream(dir / "T1-C.htm") << "HEAD\r\n<!-- insert point -->\r\nTAIL\r\n";
        std::ofstream(dir / "T1-C1.htm") << "HEAD1\r\n";
        files = {(dir / "CONDENSE").string(), dir.string() + "/", (dir / "out").string() + "/"};
    }
    void TearDown() override {
        fs::remove_all(dir);
        LineMapModel::TearDown();
    }
    CondensedRun runWith(const std::string& layout) {
        std::ofstream(dir / "CONDENSE") << layout;
        return generateCondensed(0, files);
    }
    std::string page(int n) { return fileText(files.outFolder + "T1-C-" + std::to_string(n) + ".htm"); }
    fs::path dir;
    CondensedFiles files;
};

TEST_F(Condensed, AnEmptyLayoutFillsOnePageWithBlankRows) {
    CondensedRun r = runWith("");
    EXPECT_EQ(r.pageCount, 1);
    EXPECT_EQ(r.currCondense, 3);
    const std::string p = page(3);
    EXPECT_EQ(p.substr(0, 6), "HEAD\r\n");
    EXPECT_EQ(p.substr(p.size() - 6), "TAIL\r\n");
    // From 102 to 901 pixels: 47 rows of 17.
    EXPECT_EQ(countOf(p, kFiller), 47u);
    EXPECT_EQ(countOf(p, kFoot), 5u);
    EXPECT_EQ(countOf(p, "insert point"), 0u);
}

TEST_F(Condensed, RowsBreakThePageAt800Pixels) {
    // Boxed rows are printed even when zero: 41 fit below the head
    // (102 + 41 x 17 = 799); the 42nd starts page 4 at 17 + 17 = 34.
    std::string layout;
    for (int i = 0; i < 42; ++i) layout += "6|15000|Total income\r\n";
    CondensedRun r = runWith(layout);
    ASSERT_EQ(r.pageCount, 2);
    EXPECT_EQ(r.currCondense, 4);
    ASSERT_EQ(r.pages.size(), 2u);
    const std::string first = page(3), second = page(4);
    EXPECT_EQ(countOf(first, "0&#9474;00"), 41u);
    EXPECT_EQ(countOf(first, kFiller), 0u) << "a page ended by a break gets no blank rows";
    EXPECT_EQ(first.substr(first.size() - 6), "TAIL\r\n");
    EXPECT_EQ(second.substr(0, 7), "HEAD1\r\n");
    EXPECT_EQ(countOf(second, "0&#9474;00"), 1u);
    // From 34 to 900: 51 blank rows (34 + 51 x 17 = 901).
    EXPECT_EQ(countOf(second, kFiller), 51u);

    // A title (34) due at 780 breaks before it is written: the row under it
    // lands at 34 + 17 + 17 = 68.
    layout.clear();
    for (int i = 0; i < 40; ++i) layout += "6|15000|Total income\r\n";   // 102 + 680 = 782
    layout += "1|N|Net income\r\n6|23600|Net income\r\n";
    r = runWith(layout);
    EXPECT_EQ(r.pageCount, 2);
    EXPECT_EQ(countOf(page(3), "S0053"), 0u);
    EXPECT_EQ(countOf(page(4), "S0053"), 1u);
    EXPECT_EQ(countOf(page(4), kFiller), 49u);   // 68 + 49 x 17 = 901
}

TEST_F(Condensed, LineRowsWithValuesAndTheirTitles) {
    put("T4", "box14", "1234.5");
    CondensedRun r = runWith(
        "1|N|Total income\r\n3|10100|Employment income\r\n3|10400|Other employment income\r\n"
        "1|N|Deductions\r\n3|20700|Registered pension plan deduction\r\n"
        "1|Y|Net income\r\n2|Sub\r\n6|22000|Support payments made\r\n7|x\r\n");
    ASSERT_EQ(r.pageCount, 1);
    const std::string p = page(3);
    EXPECT_NE(p.find("value='1,234&#9474;50'"), std::string::npos);
    EXPECT_EQ(countOf(p, "Other employment income"), 0u) << "a zero line row is left out";
    // A section whose rows are all zero prints no title; "Total income" has
    // its two notes; a boxed row prints zero under its section's subtitle.
    EXPECT_NE(p.find(">Total income</td>"), std::string::npos);
    EXPECT_NE(p.find("As a resident of Canada"), std::string::npos);
    EXPECT_EQ(countOf(p, "Deductions"), 0u);
    EXPECT_NE(p.find("class='S0006' colspan='27' style='height:12.75pt'>Sub</td>"), std::string::npos);
    EXPECT_NE(p.find("value='0&#9474;00'"), std::string::npos);
    // The unknown kind is told once and the run goes on.
    ASSERT_EQ(ui->alertsShown.size(), 1u);
    EXPECT_EQ(ui->alertsShown[0].body, "Undefined first parameter: 7");
    // 102 + 34 (title) + 17 + 34 + 25 (subtitle) + 17 = 229: 40 blank rows reach 909.
    EXPECT_EQ(countOf(p, kFiller), 40u);
}

TEST_F(Condensed, TwoCodesOnOneRow) {
    put("T4", "box14", "1234.5");
    runWith("3|10100\\10400|Employment&box 14\\Other\r\n3|10400\\10120|Both\\zero\r\n");
    const std::string p = page(3);
    // Shown while one of the two has an amount; the first code's second
    // text narrows its description; a rule row follows.
    EXPECT_NE(p.find("colspan='9' style='height:12.75pt'>Employment</td>"), std::string::npos);
    EXPECT_NE(p.find("<td class='S0253' colspan='3'>box 14</td>"), std::string::npos);
    EXPECT_NE(p.find("<td class='S0253' colspan='6'>Other</td>"), std::string::npos);
    EXPECT_NE(p.find("value='1,234&#9474;50'></td>"), std::string::npos);
    EXPECT_NE(p.find("value='0&#9474;00'>"), std::string::npos);
    EXPECT_EQ(countOf(p, "<tr height='1' style='height:.75pt'>"), 1u);
    EXPECT_EQ(countOf(p, "Both"), 0u) << "both zero: left out";
}

// Rows of two codes of the other kinds print both: a kind 4 row as a line
// row of two codes, a boxed row per code, a grid cell per code.
TEST_F(Condensed, TwoCodesOfEveryKindPrintBoth) {
    put("T4", "box14", "1234.5");
    runWith("4|10100\\10400|Refund\\Balance owing\r\n4|10400\\10120|Both\\zero\r\n"
            "6|15000\\23600|Total income\\Net income\r\n"
            "1|N|Grid\r\n5|10100\\10400\r\n5|10400\\10120\r\n");
    const std::string p = page(3);
    EXPECT_NE(p.find("colspan='12' style='height:12.75pt'>Refund</td>"), std::string::npos);
    EXPECT_NE(p.find("<td class='S0253' colspan='6'>Balance owing</td>"), std::string::npos);
    EXPECT_NE(p.find("<td class='S0236'>10400</td>"), std::string::npos);
    EXPECT_EQ(countOf(p, "Both"), 0u) << "both zero: left out";
    // Both totals boxed, each on its own row.
    EXPECT_NE(p.find(">Total income</td>"), std::string::npos);
    EXPECT_NE(p.find(">Net income</td>"), std::string::npos);
    EXPECT_EQ(countOf(p, "class='S0027' colspan='4' style='border:thin solid black;'"), 2u);
    // The grid: two cells of the first row, none of the second.
    EXPECT_EQ(countOf(p, "class='S0009' style='height:12.75pt'"), 1u);
    EXPECT_EQ(countOf(p, "value='1,235&#9474;00'"), 1u);
    // Balance owing's zero, and the second code's cell of a shown grid row.
    EXPECT_EQ(countOf(p, "value='0&#9474;00'"), 2u);
    EXPECT_EQ(countOf(p, "class='S0235' align='right'"), 3u) << "the grid row closed with three empty cells";
}

TEST_F(Condensed, GridCellsFiveToARow) {
    put("T4", "box14", "1234.5");
    std::string layout = "1|N|Grid\r\n";
    for (int i = 0; i < 7; ++i) layout += "5|10100\r\n";
    layout += "5|10400\r\n";   // zero: no cell
    CondensedRun r = runWith(layout);
    const std::string p = page(3);
    EXPECT_EQ(countOf(p, "class='S0009' style='height:12.75pt'"), 2u) << "two grid rows";
    EXPECT_EQ(countOf(p, "value='1,235&#9474;00'"), 7u) << "a $ cell is rounded to dollars, with the page's divider";
    EXPECT_EQ(countOf(p, "class='S0235' align='right'"), 3u) << "the second row closed with three empty cells";
}

TEST_F(Condensed, GatedSubsectionsSkipTheirGridCells) {
    province("ON");
    put("T4", "box14", "52000");
    const std::string layout = "1|Y|Contributions\r\n2|Schedule 8\r\n5|10100\r\n"
                               "2|RC381\r\n5|15000\r\n5|10100\r\n3|15000|Total income\r\n";
    // Schedule 8 in use: the RC381 subsection's cells are left out, its
    // line row still prints.
    runWith(layout);
    std::string p = page(3);
    // One grid cell and the line row.
    EXPECT_EQ(countOf(p, "value='52,000&#9474;00'"), 2u);
    EXPECT_EQ(countOf(p, ">Schedule 8</td>"), 1u);
    // Contributions worked on RC381: the other way round.
    put("S8", "RC381", "1");
    runWith(layout);
    p = page(3);
    EXPECT_EQ(countOf(p, "value='52,000&#9474;00'"), 3u);
    EXPECT_EQ(countOf(p, ">RC381</td>"), 1u);
    EXPECT_EQ(countOf(p, ">Schedule 8</td>"), 0u);
}

TEST_F(Condensed, TextValuesAreEscaped) {
    // A text line of the return (BC479 line 60491, read for a BC resident)
    // holding markup.
    province("BC");
    put("BC479", "line60491", "<b>Q&A's</b>");
    runWith("1|N|Text\r\n5|60491\r\n");
    const std::string p = page(3);
    EXPECT_NE(p.find("value='&lt;b&gt;Q&amp;A&#39;s&lt;/b&gt;'"), std::string::npos);
    EXPECT_EQ(p.find("<b>"), std::string::npos);
}

TEST_F(Condensed, ThePageCountCountsThePagesWritten) {
    std::string layout;
    for (int i = 0; i < 42; ++i) layout += "6|15000|Total income\r\n";
    // Without the further pages' template the second page is still written.
    fs::remove(dir / "T1-C1.htm");
    CondensedRun r = runWith(layout);
    EXPECT_EQ(r.pageCount, 2);
    EXPECT_TRUE(fs::exists(dir / "out" / "T1-C-4.htm"));
    // A folder that cannot take the pages: told, and nothing counted.
    fs::remove(dir / "out" / "T1-C-3.htm");
    fs::create_directories(dir / "out" / "T1-C-3.htm");   // a folder where the first page goes
    ui->alertsShown.clear();
    r = runWith(layout);
    EXPECT_EQ(r.pageCount, 0);
    EXPECT_TRUE(r.pages.empty());
    ASSERT_EQ(ui->alertsShown.size(), 1u);
    EXPECT_NE(ui->alertsShown[0].body.find("T1-C-3.htm could not be written"), std::string::npos);
}

TEST_F(Condensed, TheShippedLayoutNamesOnlyKnownLines) {
    province("ON");
    put("T4", "box14", "52000");
    put("T4", "box22", "7000");
    CondensedFiles shipped{std::string(T1_SOURCE_DIR) + "/config/HelpFiles/CONDENSE",
                           std::string(T1_SOURCE_DIR) + "/config/Forms/", files.outFolder};
    ui->alertsShown.clear();
    CondensedRun r = generateCondensed(0, shipped);
    EXPECT_TRUE(ui->alertsShown.empty()) << ui->alertsShown[0].body;
    ASSERT_GE(r.pageCount, 1);
    const std::string p = page(3);
    EXPECT_NE(p.find("value='52,000&#9474;00'"), std::string::npos);
    EXPECT_NE(p.find("<!DOCTYPE html>"), std::string::npos);
    EXPECT_NE(p.find("</html>"), std::string::npos);
}

} // namespace
} // namespace t1::print
