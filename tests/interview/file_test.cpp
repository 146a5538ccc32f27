// The interview's state in the return file: flags that are set or disabled,
// the shown pages in tree order, and the province set linked back from them.
#include "tests/interview/InterviewFixture.h"

#include "document/ReturnFile.h"
#include "document/WorkBook.h"

#include <cstdlib>
#include <filesystem>

namespace t1::test {
namespace {

class InterviewFile : public InterviewTest {
protected:
    void SetUp() override {
        InterviewTest::SetUp();
        std::string tmpl = (std::filesystem::temp_directory_path() / "t1ivf.XXXXXX").string();
        dir = ::mkdtemp(tmpl.data());
        if (thisWorkBook) thisWorkBook->Workbook_Open();
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        InterviewTest::TearDown();
    }
    std::string dir;
};

TEST_F(InterviewFile, FlagsPagesAndProvinceSurviveSaveAndOpen) {
    identify("single", "Saskatchewan");
    setFlag("Investment", true);
    setFlag("CapitalGains", true);
    setFlag("Qualified", true);
    setFlag("moving", true);
    tree().linkProvince("SK", tree().slotPosition());
    for (const char* p : {"I3mn11", "I3mn111", "I3mn112", "I4mn40SK", "I4mn42SK"}) ASSERT_TRUE(tree().setShowed(p));
    const auto before = interview::shownPages(0);
    // Tree order: a set's root before its pages.
    EXPECT_EQ(before, (std::vector<std::string>{"I2mn1", "I3mn11", "I3mn111", "I3mn112", "I4mn40SK", "I4mn42SK"}));

    const std::string path = dir + "/a.X24";
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(path));
    thisWorkBook->newTaxFile();
    // A new return: flags clear, the set taken out of the slot.
    EXPECT_FALSE(getFlag("Qualified"));
    EXPECT_EQ(tree().linkedProvince(), "");
    EXPECT_FALSE(tree().getShowed("I3mn112"));

    ASSERT_TRUE(thisWorkBook->openFile(path));
    for (const char* f : {"Investment", "CapitalGains", "Qualified", "moving"}) EXPECT_TRUE(getFlag(f)) << f;
    EXPECT_FALSE(getFlag("Stock"));
    EXPECT_EQ(tree().linkedProvince(), "SK");
    EXPECT_EQ(tree(1).linkedProvince(), "");
    for (const std::string& p : before) EXPECT_TRUE(tree().getShowed(p)) << p;
    EXPECT_TRUE(tree().getShowed("I1mn2"));
}

} // namespace
} // namespace t1::test
