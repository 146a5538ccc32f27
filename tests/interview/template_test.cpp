// Pages generated from templates: blocks kept or dropped by a field of the
// page's form or by a predicate, written whole; an unreadable template is
// reported and leaves the page as it was.
#include "tests/interview/InterviewFixture.h"

#include "forms/FormsState.h"
#include "interview/Template.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace t1::test {
namespace {

using interview::BlockMarker;

std::string expand(const std::string& text, bool keepAll) {
    return interview::expandTemplate(text, [&](BlockMarker, const std::string&) { return keepAll; });
}

TEST(TemplateText, BlocksAreKeptOrDroppedWithoutTheirSpanLines) {
    // Plain lines are copied with CR LF, a last line gains one.
    EXPECT_EQ(expand("<p>a</p>\r\n<p>b</p>", true), "<p>a</p>\r\n<p>b</p>\r\n");
    const std::string t = "top\r\n  <span id=\"showfield_line38101_yes\">\r\n    inner\r\n  </span>\r\nend\r\n";
    EXPECT_EQ(expand(t, true), "top\r\n    inner\r\nend\r\n");
    EXPECT_EQ(expand(t, false), "top\r\nend\r\n");
    // The argument runs from the first "_" to the end of the tag.
    std::string arg;
    interview::expandTemplate(t, [&](BlockMarker m, const std::string& a) {
        EXPECT_EQ(m, BlockMarker::Field);
        arg = a;
        return true;
    });
    EXPECT_EQ(arg, "line38101_yes");
    // "</span" alone is too short to close; LF-only text is one line.
    EXPECT_EQ(expand("<span id=\"showfunction_x\">\r\n</span\r\nkept\r\n</span>\r\nafter\r\n", true),
              "</span\r\nkept\r\nafter\r\n");
    EXPECT_EQ(expand("a\n<span id=\"showfunction_x\">\nb\n</span>\n", false),
              "a\n<span id=\"showfunction_x\">\nb\n</span>\n\r\n");
}

class GeneratedPage : public InterviewTest {
protected:
    void SetUp() override {
        InterviewTest::SetUp();
        std::string tmpl = (std::filesystem::temp_directory_path() / "t1iv.XXXXXX").string();
        dir = std::string(::mkdtemp(tmpl.data())) + "/";
        std::filesystem::create_directories(dir + "templat");
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        InterviewTest::TearDown();
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string dir;
};

TEST_F(GeneratedPage, FieldsAndPredicatesOfTheReturnDecide) {
    write(dir + "templat/I4mn30.htm",
          "<h1>Summary</h1>\r\n<span id=\"showfield_claim30300\">\r\nSpouse amount\r\n</span>\r\n"
          "<span id=\"showfunction_line47900\">\r\nNot Quebec\r\n</span>\r\n");
    currProvince = "ON";
    std::string error;
    ASSERT_TRUE(interview::genPage(dir, "I4mn30", &error)) << error;
    EXPECT_EQ(read(dir + "I4mn30.htm"), "<h1>Summary</h1>\r\nNot Quebec\r\n");
    set("T1", "claim30300", "X");
    currProvince = "QC";
    ASSERT_TRUE(interview::genPage(dir, "I4mn30"));
    EXPECT_EQ(read(dir + "I4mn30.htm"), "<h1>Summary</h1>\r\nSpouse amount\r\n");
}

TEST_F(GeneratedPage, UnreadableTemplateIsReportedAndThePageKept) {
    write(dir + "I2mn3.htm", "previous page");
    std::string error;
    EXPECT_FALSE(interview::genPage(dir, "I2mn3", &error));
    EXPECT_NE(error.find("I2mn3"), std::string::npos);
    EXPECT_EQ(read(dir + "I2mn3.htm"), "previous page");
    // A plain page stands in, with the page's title and the arrows.
    ASSERT_TRUE(interview::writeStandInPage(dir, "I2mn3"));
    const std::string standIn = read(dir + "I2mn3.htm");
    EXPECT_NE(standIn.find("<h2>Questions on Tax Return"), std::string::npos);
    EXPECT_NE(standIn.find("title=\"FORWARD\""), std::string::npos);
}

} // namespace
} // namespace t1::test
