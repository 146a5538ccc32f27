// Opening or starting a return replaces the one open: the copies of the
// return replaced (and of slips deleted before) are freed once nothing
// points to them, so a session that opens one return after another stays
// the same size.
#include "tests/document/DocumentTestSupport.h"

#include "model/Clearing.h"
#include "model/FormDataSFD.h"
#include "model/HeldFields.h"
#include "model/Retired.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace t1::test {
namespace {

class RetiredCopiesTest : public DocumentTest {
protected:
    // A return of `slips` T4 slips (box 14: 1,000 + i) and a fuel charge
    // chart owned by the second of two farming statements, saved.
    std::string savedReturn(int slips) {
        set("ID", "dec31_province", "ON");
        for (int i = 0; i < slips; ++i) {
            addCopy("T4");   // the first switches the form on
            set("T4", "box14", std::to_string(1000 + i), i);
        }
        addFarmsWithChartOnSecond();
        const std::string path = tmp.file("slips.X24");
        EXPECT_TRUE(thisWorkBook->saveTaxFileLocal(path));
        return path;
    }
    size_t slips() { return taxpayerAt(0)->form("T4")->formDatas.size(); }
};

TEST_F(RetiredCopiesTest, OpeningAndNewFreeTheCopiesOfTheReturnReplaced) {
    const size_t fresh = builtCopyCount();
    const std::string path = savedReturn(40);
    ASSERT_TRUE(thisWorkBook->openFile(path));
    const size_t built = builtCopyCount();
    EXPECT_GE(built, fresh + 40);   // 39 more T4 copies, one more T1164

    // Slips deleted go with the next return opened.
    {
        TaxpayerScope s(0);
        for (int k = 0; k < 5; ++k) deleForm("T4", 3);
    }
    ASSERT_EQ(slips(), 35u);
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(thisWorkBook->openFile(path));
        EXPECT_EQ(builtCopyCount(), built) << "open " << k;
    }

    // The return opened last is whole: 40 slips, line 10100 the sum of their
    // box 14 amounts (40 x 1,000 + 0 + 1 + ... + 39 = 40,780), and the chart
    // still its farming statement's.
    EXPECT_EQ(slips(), 40u);
    EXPECT_NEAR(copy("T1")->field("line10100")->numValue, 40780, 0.005);
    EXPECT_EQ(supFormData(copy("T2043CC")), copy("T1164", 1));
    EXPECT_EQ(copy("T1164", 1)->field("line9959")->numValue, 200);
    set("T4", "box14", "2000", 39);   // 40,780 - 1,039 + 2,000
    EXPECT_NEAR(copy("T1")->field("line10100")->numValue, 41741, 0.005);

    // A new return keeps one copy of each form, as a fresh model has.
    thisWorkBook->saved = true;
    thisWorkBook->newTaxFile();
    EXPECT_EQ(builtCopyCount(), fresh);
    EXPECT_EQ(copy("T1")->field("line10100")->numValue, 0);
}

// A list of fields a view keeps, as the shell's related-fields sheet does;
// it stays registered for the test's length.
class RetiredCopiesViewList : public FieldHolder {
public:
    RetiredCopiesViewList() { addFieldHolder(this); }
    ~RetiredCopiesViewList() override { removeFieldHolder(this); }
    void forEachField(const std::function<void(const FieldData*)>& visit) const override {
        for (const FieldData* f : fields) visit(f);
    }
    void forgetFields() override { fields.clear(); }
    std::vector<const FieldData*> fields;
};

TEST_F(RetiredCopiesTest, ACopyTheViewStillListsIsKeptUntilTheListLetsItGo) {
    const std::string path = savedReturn(6);
    ASSERT_TRUE(thisWorkBook->openFile(path));
    const size_t built = builtCopyCount();
    RetiredCopiesViewList viewList;
    FieldData* shown = copy("T4", 4)->field("box14");
    viewList.fields.push_back(shown);

    ASSERT_TRUE(thisWorkBook->openFile(path));
    EXPECT_EQ(builtCopyCount(), built + 1);
    // Still there to read: emptied with the return it belonged to.
    EXPECT_EQ(shown->fieldName, "box14");
    EXPECT_EQ(shown->numValue, 0);

    viewList.fields.clear();
    ASSERT_TRUE(thisWorkBook->openFile(path));
    EXPECT_EQ(builtCopyCount(), built);
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
TEST_F(RetiredCopiesTest, MemoryStaysFlatOverRepeatedOpens) {
    const std::string path = savedReturn(200);
    ASSERT_TRUE(thisWorkBook->openFile(path));
    ASSERT_TRUE(thisWorkBook->openFile(path));
    const double before = static_cast<double>(mallinfo2().uordblks);
    for (int k = 0; k < 5; ++k) ASSERT_TRUE(thisWorkBook->openFile(path));
    const double grown = static_cast<double>(mallinfo2().uordblks) - before;
    // Keeping the 200 slips of each return replaced came to megabytes an open.
    EXPECT_LT(grown, 512.0 * 1024) << grown / 1024 << " KB";
}
#endif

} // namespace
} // namespace t1::test
