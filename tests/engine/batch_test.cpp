// Recalculating in a batch: the queue settles in dependency order, stops a
// loop at its bound, and ends where the store-by-store push ends. Opening a
// return file uses it; files saved by earlier builds open unchanged.
#include "tests/support/ModelFixture.h"
#include "tests/support/TestForms.h"

#include "document/ClearModel.h"
#include "document/ReturnFile.h"
#include "document/Session.h"
#include "document/WorkBook.h"
#include "model/Context.h"
#include "model/Entry.h"
#include "model/Session.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>
#include <map>
#include <string>

namespace t1::test {
namespace {

double num(FieldData* f) { return f ? f->numValue : -999999; }

// ---------------------------------------------------------------- the engine

TEST_F(TestModel, BatchSettlesAChainWhenItCloses) {
    const double before = num(field("CHAIN", "a_line1"));
    {
        BatchRecalc batch;
        field("CHAIN", "f0")->setFieldValue("5");
        // Nothing is recalculated while the batch is open.
        EXPECT_DOUBLE_EQ(num(field("CHAIN", "a_line1")), before);
    }
    // a_line1 = 5 + 1, each cell the one before + 1: a_line99 = 5 + 99,
    // last = a_line99 + 1 = 105.
    EXPECT_DOUBLE_EQ(num(field("CHAIN", "a_line1")), 6);
    EXPECT_DOUBLE_EQ(num(field("CHAIN", "a_line99")), 104);
    EXPECT_DOUBLE_EQ(num(field("CHAIN", "last")), 105);
    EXPECT_EQ(engineFaults().notSettled, 0);
}

TEST_F(TestModel, BatchLevelFollowsASourceAddedAfterASettle) {
    // y reads x: one level above it once a batch has worked it out.
    {
        BatchRecalc batch;
        field("A", "x")->setFieldValue("1");
    }
    EXPECT_EQ(field("A", "y")->batchLevel, 1);
    // y now reads the chain's last cell as well (f0 at level 0, a_line1 to
    // a_line99, last at 100): the next batch puts it above, at 101, and a
    // field that only gained a reader (last) keeps its level.
    taxpayerAt(0)->form("A")->add_field_src("y", "last", "CHAIN");
    {
        BatchRecalc batch;
        field("A", "x")->setFieldValue("2");
        field("CHAIN", "f0")->setFieldValue("3");
    }
    EXPECT_EQ(field("A", "y")->batchLevel, 101);
    EXPECT_EQ(field("CHAIN", "last")->batchLevel, 100);
    EXPECT_DOUBLE_EQ(num(field("A", "y")), 4);
    EXPECT_DOUBLE_EQ(num(field("CHAIN", "last")), 103);
}

TEST_F(TestModel, BatchEndsWhereThePushEnds) {
    // The same stores, once pushed one by one and once in a batch.
    auto stores = [&] {
        field("ID", "dec31_province_internal")->setFieldValue("ON");
        field("A", "x")->setFieldValue("100");
        for (int k = 0; k < 3; ++k) taxpayerAt(0)->addForm("M");   // on, copy 1, copy 2
        for (int k = 0; k < 3; ++k) field("M", "box1", k)->setFieldValue(std::to_string(10 * (k + 1)));
        field("A", "x")->setFieldValue("250");
        field("CHAIN", "f0")->setFieldValue("7");
    };
    auto check = [&](const char* how) {
        SCOPED_TRACE(how);
        // y = 2x = 500; z = x + the boxes of every copy = 250 + 10 + 20 + 30 = 310.
        EXPECT_DOUBLE_EQ(num(field("A", "y")), 500);
        EXPECT_DOUBLE_EQ(num(field("A", "z")), 310);
        // plus1 = box1 + 1 in each copy.
        EXPECT_DOUBLE_EQ(num(field("M", "plus1", 2)), 31);
        // Ontario's form follows, British Columbia's does not: tax = x / 10 = 25.
        EXPECT_DOUBLE_EQ(num(field("ON428", "tax")), 25);
        EXPECT_DOUBLE_EQ(num(field("BC428", "tax")), 0);
        EXPECT_DOUBLE_EQ(num(field("CHAIN", "last")), 107);
    };
    stores();
    check("pushed");
    ui.reset();   // the fresh model installs its own scripted platform
    buildWith(testRegistry());
    {
        BatchRecalc batch;
        stores();
    }
    check("batch");
}

TEST_F(TestModel, BatchStopsALoopAtItsBound) {
    {
        BatchRecalc batch;
        field("LOOP", "a")->setFieldValue("1");
    }
    EXPECT_EQ(engineFaults().notSettled, 1);
    // The bound holds: b is worked at most kMaxBatchRuns times, a + 1 each.
    EXPECT_LE(num(field("LOOP", "b")), 2.0 * kMaxBatchRuns + 2);
    // The batch is closed: the next store pushes at once again.
    field("A", "x")->setFieldValue("3");
    EXPECT_DOUBLE_EQ(num(field("A", "y")), 6);
}

TEST_F(TestModel, BatchCountsRunsPerSettle) {
    // One batch settled more often than the bound, the chain worked at
    // each settle: no settle works a field more than once, so none is a loop.
    {
        BatchRecalc batch;
        for (int k = 1; k <= kMaxBatchRuns + 20; ++k) {
            field("CHAIN", "f0")->setFieldValue(std::to_string(k));
            BatchRecalc::settle();
        }
    }
    EXPECT_EQ(engineFaults().notSettled, 0);
    // The last store: f0 = 120, last = 120 + 100.
    EXPECT_DOUBLE_EQ(num(field("CHAIN", "last")), kMaxBatchRuns + 20 + 100);
}

TEST_F(TestModel, BatchStopsALoopAfterManySettles) {
    // A field's runs are told apart by the stamp of their settle: after more
    // settles than a short stamp holds, a loop still stops at its bound
    // (it ran on for ever once the stamp had been cut short).
    {
        BatchRecalc batch;
        for (int k = 1; k <= 600; ++k) {
            field("CHAIN", "f0")->setFieldValue(std::to_string(k));
            BatchRecalc::settle();
        }
        field("LOOP", "a")->setFieldValue("1");
    }
    EXPECT_EQ(engineFaults().notSettled, 1);
    EXPECT_LE(num(field("LOOP", "b")), 2.0 * kMaxBatchRuns + 2);
}

// A formula reads the province of the return that owns its field, not the
// return the screen shows.
TEST_F(AppModel, FormulaReadsItsOwnReturnsProvince) {
    session().taxpayerNumber = 2;
    setFieldValue("QC", "dec31_province_internal", "ID", 0, 1);
    setFieldValue("ON", "dec31_province_internal", "ID", 0, 0);
    TaxpayerScope screen(0);
    FormBase* t4 = taxpayerAt(1)->form("T4");
    {
        TaxpayerScope s(1);
        taxpayerAt(1)->addForm("T4");
    }
    FormData* c = t4->copy(0);
    ASSERT_NE(c, nullptr);
    c->field("box18")->setFieldValue("700");
    c->field("box55")->setFieldValue("300");
    // Quebec: the EI premium is box 18 alone (box 55 is the QPIP premium).
    EXPECT_DOUBLE_EQ(c->field("EIpremium")->numValue, 700);
    EXPECT_EQ(provinceOf(taxpayerAt(1)), "QC");
    EXPECT_EQ(session().currTaxpayer, 0);
}

// ---------------------------------------------------------------- return files

std::string fixture(const char* name) { return std::string(T1_SOURCE_DIR) + "/tests/engine/fixtures/" + name; }

// Every value of both returns: "return/form#copy.field" -> what is shown,
// saved and read: the text of a text field; the display and the number of
// an amount (an empty amount and one stored as "0.000000" are both zero,
// shown blank and not saved).
std::map<std::string, std::string> snapshot() {
    std::map<std::string, std::string> m;
    for (int r = 0; r < session().taxpayerNumber; ++r) {
        Taxpayer* tp = taxpayerAt(r);
        for (FormBase* d : tp->allForms)
            for (size_t k = 0; k < d->formDatas.size(); ++k)
                for (FieldData* f : d->formDatas[k]->fieldDatas)
                    m[std::to_string(r) + "/" + d->formName + "#" + std::to_string(k) + "." + f->fieldName] =
                        f->isTextKind() ? f->value : f->dispValue + " = " + std::to_string(f->numValue);
    }
    return m;
}

std::map<std::string, std::string> openAs(const std::string& path, LoadMode mode) {
    ReturnDocument file = readReturnDocument(path);
    EXPECT_TRUE(file.doc) << path;
    clearDocumentModel();
    applyReturnDocument(std::move(file), mode);
    return snapshot();
}

void expectSame(const std::map<std::string, std::string>& pushed, const std::map<std::string, std::string>& batch) {
    EXPECT_EQ(pushed.size(), batch.size());
    int shown = 0;
    for (const auto& [key, value] : pushed) {
        auto it = batch.find(key);
        std::string other = it == batch.end() ? "<missing>" : it->second;
        if (other != value && shown++ < 20) { ADD_FAILURE() << key << ": pushed " << value << ", batch " << other; }
    }
}

class ReturnFiles : public AppModel {
protected:
    // A coupled return with many slips, saved by this build.
    std::string writeManySlips() {
        session().taxpayerNumber = 2;
        for (int r = 0; r < 2; ++r) setFieldValue("ON", "dec31_province", "ID", 0, r);
        auto put = [](int r, const char* form, int copy, const char* name, const std::string& v) {
            TaxpayerScope s(r);
            Taxpayer* tp = taxpayerAt(r);
            FormBase* d = tp->form(form);
            while (static_cast<int>(d->formDatas.size()) <= copy) tp->addForm(form);
            FieldData* f = d->copy(static_cast<size_t>(copy))->field(name);
            ASSERT_NE(f, nullptr) << form << "." << name;
            applyUserEntry(*f, v);
        };
        for (int r = 0; r < 2; ++r) {
            for (int i = 0; i < 12; ++i) {
                put(r, "T5", i, "box13", std::to_string(100 + i));
                put(r, "T5", i, "box24", std::to_string(20 * i));
                put(r, "T5", i, "box25", std::to_string(27.6 * i));
            }
            for (int i = 0; i < 4; ++i) {
                put(r, "T4", i, "box14", std::to_string(20000 + 1000 * i + r));
                put(r, "T4", i, "box16", std::to_string(1100 + 10 * i));
                put(r, "T4", i, "box16A", std::to_string(100 + 10 * i));
                put(r, "T4", i, "box22", std::to_string(1500 + 10 * i));
                put(r, "T4", i, "box18", std::to_string(150 + i));
            }
            for (int i = 0; i < 4; ++i) {
                put(r, "T5013", i, "partnership_name", "Partnership " + std::to_string(i));
                put(r, "T5013", i, "add_box1_num", "110");
                put(r, "T5013", i, "add_box1_amount", std::to_string(40 + i));
            }
        }
        const std::string path = std::string(T1_BUILD_DIR) + "/batch-many-slips.X24";
        EXPECT_TRUE(thisWorkBook->saveTaxFileLocal(path));
        return path;
    }
};

// Files saved by the build before the engine's layers were split open with
// every entered value in place and the same totals. Totals worked by hand
// from the slips:
//   single (ON): line 10100 = T4 box 14 62,000 + 8,000 = 70,000;
//                line 15000 = 70,000 + T5 interest 1,250 + 310.55 = 71,560.55
//   couple (BC): taxpayer line 10100 = 85,000 + 12,500.75 = 97,500.75,
//                line 15000 = 97,500.75 + T5 interest 900 = 98,400.75;
//                spouse line 15000 = 42,000 + T5 interest 120.40
//                + T3 box 26 other income 700 = 42,820.40
TEST_F(ReturnFiles, SavedByAnEarlierBuildOpenUnchanged) {
    struct Case {
        const char* file;
        const char* province;
        double income0, total0, total1;
    } cases[] = {
        {"saved-single.X24", "ON", 70000, 71560.55, 0},
        {"saved-couple.X24", "BC", 97500.75, 98400.75, 42820.40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = fixture(c.file);
        ASSERT_TRUE(thisWorkBook->openFile(path));
        EXPECT_EQ(provinceOf(taxpayerAt(0)), c.province);
        EXPECT_NEAR(getFieldValue("line10100", "T1", 0, 0).num(), c.income0, 0.005);
        EXPECT_NEAR(getFieldValue("line15000", "T1", 0, 0).num(), c.total0, 0.005);
        if (c.total1 != 0) {
            EXPECT_EQ(session().taxpayerNumber, 2);
            EXPECT_EQ(provinceOf(taxpayerAt(1)), c.province);
            EXPECT_NEAR(getFieldValue("line15000", "T1", 0, 1).num(), c.total1, 0.005);
        }
        // Every entered value of the file is in its field as written.
        xmlDocPtr doc = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET);
        ASSERT_NE(doc, nullptr);
        int r = -1, checked = 0;
        for (xmlNode* ret = xmlDocGetRootElement(doc)->children; ret; ret = ret->next) {
            if (ret->type != XML_ELEMENT_NODE || std::string(reinterpret_cast<const char*>(ret->name)) != "return")
                continue;
            ++r;
            for (xmlNode* form = ret->children; form; form = form->next) {
                if (form->type != XML_ELEMENT_NODE || std::string(reinterpret_cast<const char*>(form->name)) != "form")
                    continue;
                auto prop = [](xmlNode* n, const char* a) {
                    xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(a));
                    std::string s = v ? reinterpret_cast<const char*>(v) : "";
                    xmlFree(v);
                    return s;
                };
                const std::string name = prop(form, "name");
                int k = -1;
                for (xmlNode* fd = form->children; fd; fd = fd->next) {
                    if (fd->type != XML_ELEMENT_NODE) continue;
                    ++k;
                    for (xmlNode* f = fd->children; f; f = f->next) {
                        if (f->type != XML_ELEMENT_NODE || prop(f, "type") != "0") continue;
                        xmlChar* t = xmlNodeGetContent(f);
                        std::string text = t ? reinterpret_cast<const char*>(t) : "";
                        xmlFree(t);
                        FieldData* fld = field(name, prop(f, "name"), k, r);
                        ASSERT_NE(fld, nullptr) << name << "." << prop(f, "name");
                        EXPECT_EQ(fld->dispValue, text) << r << "/" << name << "#" << k << "." << prop(f, "name");
                        ++checked;
                    }
                }
            }
        }
        xmlFreeDoc(doc);
        EXPECT_GT(checked, 10);
    }
}

TEST_F(ReturnFiles, BatchLoadAgreesWithThePush) {
    const std::string many = writeManySlips();
    for (const std::string& path : {fixture("saved-single.X24"), fixture("saved-couple.X24"), many}) {
        SCOPED_TRACE(path);
        const auto pushed = openAs(path, LoadMode::Push);
        const auto batch = openAs(path, LoadMode::Batch);
        expectSame(pushed, batch);
        EXPECT_EQ(engineFaults().notSettled, 0);
    }
    // Each slip's line 50341 takes its own box 16A (100 + 10 i), loaded
    // either way.
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(field("T4", "line50341", i)->numValue, 100 + 10 * i) << "slip " << i;
    std::remove(many.c_str());
}

} // namespace
} // namespace t1::test
