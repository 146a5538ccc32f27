// A tuition transfer that a return file holds above its limit is lowered
// once the opened return has been recalculated, not left above the limit
// until some later change.
#include "tests/document/DocumentTestSupport.h"

#include "document/WorkBook.h"
#include "model/Entry.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"

#include <string>

namespace t1::test {
namespace {

class TuitionTransferFile : public DocumentTest {};

TEST_F(TuitionTransferFile, ATransferAboveItsLimitIsLoweredAfterOpening) {
    // Nova Scotia student: interest 15,500, basic amount 11,481 (8,481
    // and the 3,000 supplement), fees 12,000 and 8 months full-time
    // (1,600), 1,000 carried forward. Room 15,500 - 11,481 = 4,019: 1,000
    // carried forward, 3,019 of this year's 13,600; limit min(13,600,
    // 5,000) - 3,019 = 1,981.
    {
        FieldData* f = field("ID", "dec31_province");
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(applyUserEntry(*f, "NS"));
    }
    addCopy("T5");
    set("T5", "box13", "15500");
    set("CARRY", "provincialTuition1", "1000");
    addCopy("T2202");
    set("T2202", "tuition1", "12000");
    set("T2202", "fullTime1", "8");
    addCopy("NS(S11)");
    ASSERT_DOUBLE_EQ(field("NS(S11)", "line19")->numValue, 1981);
    // A file written by an earlier version kept 2,481 (the limit of a
    // smaller income): stored as a load would, without the lowering.
    inBatch = true;
    set("NS(S11)", "line59200", "2481");
    inBatch = false;
    ASSERT_DOUBLE_EQ(field("NS(S11)", "line59200")->numValue, 2481);

    const std::string path = tmp.file("student.X24");
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(path));
    ASSERT_TRUE(thisWorkBook->openFile(path));
    EXPECT_DOUBLE_EQ(field("NS(S11)", "line19")->numValue, 1981);
    EXPECT_DOUBLE_EQ(field("NS(S11)", "line59200")->numValue, 1981);
    // Line 21: 14,600 available - 4,019 claimed - 1,981 transferred.
    EXPECT_DOUBLE_EQ(field("NS(S11)", "line21")->numValue, 8600);
}

} // namespace
} // namespace t1::test
