// Push recalculation: which dependants run, in which copies and returns.
#include "tests/support/ModelFixture.h"

#include "document/Product.h"
#include "document/WorkBook.h"
#include "forms/FormsState.h"
#include "model/Messages.h"
#include "model/Session.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace t1::test {
namespace {

double valueIn(FieldData* f) { return f ? f->numValue : -999; }

// A link's key spelled again (from another buffer) names the same link: the
// later one replaces it where it stood. A field declared twice under one name
// is found, and listed, as the later one.
TEST(Links, AKeySpelledAgainReplacesTheLinkInPlace) {
    FieldData a, b, c;
    SrcFields node;
    const std::string first = "T4+box14";
    node.setSrc(first, &a);
    node.setSrc("line1", &b);
    node.setSrc(std::string("T4+") + "box14", &c);
    ASSERT_EQ(node.srcField.size(), 2u);
    EXPECT_EQ(node.srcField[0].key.view(), "T4+box14");
    EXPECT_EQ(node.srcField[0].field, &c);
    EXPECT_EQ(node.findSrc("box14", "T4"), &c);
    EXPECT_EQ(node.findSrc("line1"), &b);
    EXPECT_EQ(internKey("T4", "box14").data(), internKey(first).data());

    FieldTable table;
    FieldData* one = table.make();
    one->fieldName = "line1";
    table.put(one);
    FieldData* other = table.make();
    other->fieldName = "line2";
    table.put(other);
    FieldData* again = table.make();
    again->fieldName = "line1";
    table.put(again);
    EXPECT_EQ(table.find("line1"), again);
    EXPECT_EQ(table.find("line3"), nullptr);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(*table.begin(), again);
    // Growing past its first block keeps every field where it is.
    std::vector<std::string> names;
    for (int i = 0; i < 200; ++i) names.push_back("f" + std::to_string(i));
    for (const auto& n : names) {
        FieldData* f = table.make();
        f->fieldName = n;
        table.put(f);
    }
    EXPECT_EQ(table.find("line1"), again);
    EXPECT_EQ(table.find("f199")->fieldName, "f199");
    EXPECT_EQ(table.size(), 202u);
}

// Tables made side by side share chunks of fields: each keeps its own fields
// in place and in order past many chunks, and one taken apart leaves the
// other whole (the address sanitizer build reads every field after it).
TEST(Links, TablesMadeSideBySideKeepTheirFields) {
    auto fill = [](FieldTable& t, const std::string& prefix, int i) {
        FieldData* f = t.make();
        f->fieldName = prefix + std::to_string(i);
        f->value = std::string(40, 'x');   // on the heap: a freed field shows
        t.put(f);
    };
    FieldTable kept;
    {
        FieldTable gone;
        for (int i = 0; i < 1000; ++i) {
            fill(kept, "k", i);
            fill(gone, "g", i);
            if (i % 7 == 0) fill(gone, "g", i);   // a name declared again
        }
        EXPECT_EQ(gone.size(), 1000u);
    }
    FieldTable later;
    for (int i = 0; i < 600; ++i) fill(later, "l", i);
    ASSERT_EQ(kept.size(), 1000u);
    int i = 0;
    for (FieldData* f : kept) {
        EXPECT_EQ(f->fieldName, "k" + std::to_string(i++));
        EXPECT_EQ(f->value.size(), 40u);
    }
    EXPECT_EQ(later.find("l599")->fieldName, "l599");
}

// A node's list of links: grows past every size of the pool and beyond,
// keeps its order, erases a range, copies, and takes one of its own entries.
TEST(Links, LinkListsKeepTheirOrderAsTheyGrow) {
    std::vector<FieldData> fields(600);
    LinkList l;
    for (size_t i = 0; i < fields.size(); ++i)
        l.push_back({LinkKey(internKey("k" + std::to_string(i))), &fields[i]});
    ASSERT_EQ(l.size(), 600u);
    for (size_t i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i].field, &fields[i]);
        EXPECT_EQ(l[i].key.view(), "k" + std::to_string(i));
    }
    l.erase(l.begin() + 10, l.begin() + 590);
    ASSERT_EQ(l.size(), 20u);
    EXPECT_EQ(l[9].field, &fields[9]);
    EXPECT_EQ(l[10].field, &fields[590]);
    LinkList copy = l;
    l.erase(l.begin(), l.end());
    EXPECT_TRUE(l.empty());
    ASSERT_EQ(copy.size(), 20u);
    EXPECT_EQ(copy[19].field, &fields[599]);
    LinkList small;
    small.push_back(copy[0]);
    small.push_back(small[0]);   // the list grows while reading it
    EXPECT_EQ(small[1].field, &fields[0]);
    EXPECT_EQ(small[1].key, copy[0].key);
    EXPECT_EQ(LinkKey().view(), "");
}

TEST_F(TestModel, SameCopyDependantFollowsAndEqualStoreDoesNotPush) {
    field("A", "x")->setFieldValue("5");
    EXPECT_DOUBLE_EQ(valueIn(field("A", "y")), 10);

    initDone = true;
    session().taxpayers[0]->returnReviewed = true;
    field("A", "x")->setFieldValue("5.00");   // same number: nothing changes
    EXPECT_TRUE(session().taxpayers[0]->returnReviewed);
    field("A", "x")->setFieldValue("6");
    EXPECT_FALSE(session().taxpayers[0]->returnReviewed);
    EXPECT_DOUBLE_EQ(valueIn(field("A", "y")), 12);
    // The status line showed the calculation and was emptied after it.
    ASSERT_GE(ui->statusTexts.size(), 2u);
    EXPECT_EQ(ui->statusTexts[ui->statusTexts.size() - 2], "Calculating...");
    EXPECT_EQ(ui->statusTexts.back(), "");
}

TEST_F(TestModel, AnyCopyOfAMultiCopyFormReachesTheSameDependants) {
    session().taxpayers[0]->addForm("M");   // switches the form on
    session().taxpayers[0]->addForm("M");   // copy 1
    session().taxpayers[0]->addForm("M");   // copy 2
    ASSERT_EQ(def("M")->formDatas.size(), 3u);
    // Every copy's field shares the node of the first copy's field of its
    // name, that field's own.
    for (int c = 1; c < 3; ++c)
        EXPECT_EQ(field("M", "box1", c)->calculation, &field("M", "box1", 0)->calculationLocal) << "copy " << c;
    field("A", "x")->setFieldValue("1");
    field("M", "box1", 2)->setFieldValue("30");
    EXPECT_DOUBLE_EQ(valueIn(field("A", "z")), 31);
    field("M", "box1", 0)->setFieldValue("4");
    EXPECT_DOUBLE_EQ(valueIn(field("A", "z")), 35);
    // The in-form dependant is worked in every copy, each from its own box.
    EXPECT_DOUBLE_EQ(valueIn(field("M", "plus1", 2)), 31);
    EXPECT_DOUBLE_EQ(valueIn(field("M", "plus1", 0)), 5);
    EXPECT_DOUBLE_EQ(valueIn(field("M", "plus1", 1)), 1);
}

TEST_F(TestModel, ProvincialFormsOnlyForTheProvinceInPlay) {
    field("ID", "dec31_province_internal")->setFieldValue("ON");
    field("A", "x")->setFieldValue("100");
    EXPECT_DOUBLE_EQ(valueIn(field("ON428", "tax")), 10);
    EXPECT_DOUBLE_EQ(valueIn(field("BC428", "tax")), 0);

    // An allocation to BC in the return being recalculated brings BC in.
    field("T2203", "line52190")->setFieldValue("5000");
    field("A", "x")->setFieldValue("200");
    EXPECT_DOUBLE_EQ(valueIn(field("BC428", "tax")), 20);

    // So does a shown column-2 amount, read from the same return.
    field("T2203", "line52190")->setFieldValue("");
    field("T2203", "column2_BC")->setFieldValue("1");
    field("A", "x")->setFieldValue("300");
    EXPECT_DOUBLE_EQ(valueIn(field("BC428", "tax")), 30);

    // The spouse's allocation is read in the spouse's return, not the current one.
    session().taxpayerNumber = 2;
    field("T2203", "line52190", 0, 1)->setFieldValue("100");
    field("T2203", "column2_BC", 0, 0)->setFieldValue("");
    field("A", "x", 0, 0)->setFieldValue("400");
    EXPECT_DOUBLE_EQ(valueIn(field("BC428", "tax", 0, 0)), 30);
    {
        TaxpayerScope other(0);   // current return is the taxpayer's
        field("A", "x", 0, 1)->setFieldValue("500");
    }
    EXPECT_DOUBLE_EQ(valueIn(field("BC428", "tax", 0, 1)), 50);
}

// A province's multiple-jurisdiction form follows the same rule: an edit of
// a shared source leaves it alone while the province is not in use.
TEST_F(TestModel, MultipleJurisdictionFormsOnlyForAProvinceInUse) {
    field("ID", "dec31_province_internal")->setFieldValue("ON");
    field("A", "x")->setFieldValue("100");
    EXPECT_DOUBLE_EQ(valueIn(field("BC428MJ", "tax")), 0);
    field("T2203", "column2_BC")->setFieldValue("1");
    field("A", "x")->setFieldValue("200");
    EXPECT_DOUBLE_EQ(valueIn(field("BC428MJ", "tax")), 20);
    field("T2203", "column2_BC")->setFieldValue("");
    field("A", "x")->setFieldValue("300");
    EXPECT_DOUBLE_EQ(valueIn(field("BC428MJ", "tax")), 20);
    // The province of residence is in use.
    field("ID", "dec31_province_internal")->setFieldValue("BC");
    field("A", "x")->setFieldValue("400");
    EXPECT_DOUBLE_EQ(valueIn(field("BC428MJ", "tax")), 40);
}

TEST_F(TestModel, WhileClearingOnlyVisitedProvinces) {
    field("ID", "dec31_province_internal")->setFieldValue("ON");
    thisWorkBook->visitedProvince.addProv("bc");
    clearing = true;
    field("A", "x")->setFieldValue("70");
    clearing = false;
    EXPECT_DOUBLE_EQ(valueIn(field("BC428", "tax")), 7);
    EXPECT_DOUBLE_EQ(valueIn(field("ON428", "tax")), 0);
}

TEST_F(TestModel, SpouseFieldsOnlyInACouple) {
    field("SP", "mine", 0, 1)->setFieldValue("40");
    EXPECT_DOUBLE_EQ(valueIn(field("SP", "other", 0, 0)), 0) << "single return: spouse field not worked";
    session().taxpayerNumber = 2;
    field("SP", "mine", 0, 1)->setFieldValue("41");
    EXPECT_DOUBLE_EQ(valueIn(field("SP", "other", 0, 0)), 41);
    EXPECT_DOUBLE_EQ(valueIn(field("SP", "other", 0, 1)), 0) << "the spouse's own field reads the taxpayer's";
    field("SP", "mine", 0, 0)->setFieldValue("9");
    EXPECT_DOUBLE_EQ(valueIn(field("SP", "other", 0, 1)), 9);
}

TEST_F(TestModel, ShareFieldsFollowTheirPercentage) {
    field("SH", "percentage_internal")->setFieldValue("50");
    field("SH", "amount")->setFieldValue("1,000");
    EXPECT_DOUBLE_EQ(valueIn(field("SH", "amount")), 500);
    EXPECT_EQ(field("SH", "amount")->dispValue, "1,000.00");
    EXPECT_EQ(field("SH", "amount")->fieldValue().str(), "1000") << "the field's own value is the entered amount";
    EXPECT_DOUBLE_EQ(valueIn(field("RD", "got")), 500);
    field("SH", "percentage_internal")->setFieldValue("25");
    EXPECT_DOUBLE_EQ(valueIn(field("SH", "amount")), 250);
    EXPECT_DOUBLE_EQ(valueIn(field("RD", "got")), 250);
}

TEST_F(TestModel, ChartCellsTakeTheirRowFromTheirName) {
    field("A", "x")->setFieldValue("2");
    EXPECT_DOUBLE_EQ(valueIn(field("CH", "col_line12")), 24);
    EXPECT_DOUBLE_EQ(valueIn(field("CH", "col_line5")), 10);
    EXPECT_DOUBLE_EQ(valueIn(field("CH", "col_line1")), 2);
}

TEST_F(TestModel, AChainOfAHundredDependantsSettles) {
    field("CHAIN", "f0")->setFieldValue("0.5");
    EXPECT_DOUBLE_EQ(valueIn(field("CHAIN", "last")), 100.5);
}

TEST_F(TestModel, LazyFormHoldsOnlyWhatOthersReadUntilSwitchedOn) {
    FormBase* lz = def("LZ");
    ASSERT_TRUE(lz->internalField);
    EXPECT_EQ(field("LZ", "rest"), nullptr);
    EXPECT_TRUE(getFieldValue("seen", "LZ").isText());
    EXPECT_EQ(getFieldValue("seen", "LZ").str(), "");
    setFieldValue("5", "seen", "LZ");
    EXPECT_TRUE(field("LZ", "seen")->value.empty()) << "writes to an unbuilt form are dropped";
    EXPECT_DOUBLE_EQ(getFieldSumValue("seen", "LZ"), 0);

    field("LZ", "seen")->setFieldValue("3");
    formlist& fl = session().taxpayers[0]->formList;
    int i = fl.indexOf("LZ");
    fl.setFormUsed(i, true);
    EXPECT_FALSE(lz->internalField);
    EXPECT_TRUE(fl.getFormUsed(i));
    EXPECT_NE(std::find(ui->statusTexts.begin(), ui->statusTexts.end(), "Init form LZ..."), ui->statusTexts.end());
    ASSERT_NE(field("LZ", "rest"), nullptr);
    EXPECT_DOUBLE_EQ(valueIn(field("LZ", "rest")), 0) << "only fields reading other copies are worked at once";
    EXPECT_DOUBLE_EQ(valueIn(field("LZ", "preset")), 7);
    EXPECT_EQ(field("LZ", "preset")->valueType, 2);
    field("LZ", "seen")->setFieldValue("10");
    EXPECT_DOUBLE_EQ(valueIn(field("LZ", "rest")), 11);

    size_t fields = lz->copy(0)->fieldDatas.size();
    fl.setFormUsed(i, false);
    fl.setFormUsed(i, true);
    EXPECT_EQ(lz->copy(0)->fieldDatas.size(), fields) << "built once";
    EXPECT_DOUBLE_EQ(valueIn(field("LZ", "rest")), 11) << "switching off keeps values";
}

TEST_F(TestModel, MissingCalculationIsLoggedNotACrash) {
    field("NOCALC", "in")->setFieldValue("1");
    EXPECT_EQ(engineFaults().missingCalc, 1);
    EXPECT_TRUE(ui->logged("Exception caught"));
    EXPECT_TRUE(field("NOCALC", "out")->value.empty());
}

TEST_F(TestModel, ARunawayLoopIsStoppedAndLogged) {
    field("LOOP", "a")->setFieldValue("1");
    EXPECT_GT(engineFaults().depthExceeded, 0);
    EXPECT_TRUE(ui->logged("too deep"));
    EXPECT_EQ(currCalculationField, nullptr) << "every calculation restored its caller's field";
}

TEST_F(TestModel, TypeCFormsHaveAGraphPerCopy) {
    session().taxpayers[0]->addForm("CC");   // not used yet: switched on
    session().taxpayers[0]->addForm("CC");   // copy 1, wired on its own
    ASSERT_EQ(def("CC")->formDatas.size(), 2u);
    field("CC", "in", 1)->setFieldValue("2");
    EXPECT_DOUBLE_EQ(valueIn(field("CC", "out", 1)), 6);
    EXPECT_DOUBLE_EQ(valueIn(field("CC", "out", 0)), 0);
}

TEST_F(TestModel, NoAutoClearPushesEveryStoreAndShowsZero) {
    FieldData* x = field("A", "x");
    x->noAutoClear = true;
    x->setFieldValue("0");
    EXPECT_EQ(x->dispValue, "0.00");
    field("A", "y")->setFieldValue("99");
    x->setFieldValue("0");
    EXPECT_DOUBLE_EQ(valueIn(field("A", "y")), 0) << "the same value pushed again";
    clearing = true;
    x->setFieldValue("0");
    clearing = false;
    EXPECT_EQ(x->dispValue, "");
}

TEST_F(TestModel, TextChangesOfFlagsAndShelterNumbersAreChanges) {
    FieldData f;
    f.fieldType = kFlag;
    initDone = true;
    session().taxpayers[0]->returnReviewed = true;
    FieldData* t = field("A", "t");
    t->fieldType = kFlag;
    t->setFieldValue("True");
    EXPECT_FALSE(session().taxpayers[0]->returnReviewed);
}

TEST_F(TestModel, CopyWalkingAccessors) {
    session().taxpayers[0]->addForm("M");
    session().taxpayers[0]->addForm("M");
    session().taxpayers[0]->addForm("M");
    for (int c = 0; c < 3; ++c) field("M", "whole", c)->setFieldValue("10.6");
    field("M", "box1", 0)->setFieldValue("-5");
    field("M", "box1", 1)->setFieldValue("-2");
    field("M", "name", 1)->setFieldValue(" ");
    currCalculationField = field("A", "z");
    EXPECT_DOUBLE_EQ(fieldSumValue("whole", "M"), 33) << "each copy rounded to the field's decimals";
    EXPECT_DOUBLE_EQ(field("M", "whole", 0)->numValue, 10.6);
    EXPECT_DOUBLE_EQ(fieldMaxValue("box1", "M"), 0);
    EXPECT_DOUBLE_EQ(fieldMinValue("box1", "M"), -5);
    EXPECT_DOUBLE_EQ(fieldCountValue("name", "M"), 1) << "a blank counts as filled";
    EXPECT_DOUBLE_EQ(fieldMinValue("box1", "NOCALC"), std::numeric_limits<double>::max()) << "no copy has it";
    currCalculationField = nullptr;

    EXPECT_DOUBLE_EQ(getFieldMaxValue("box1", "M"), 0);
    EXPECT_DOUBLE_EQ(getFieldSumValue("whole", "M"), 31.8);
    field("M", "box1", 2)->setFieldValue("0");
    EXPECT_DOUBLE_EQ(getFieldCountValue("box1", "M"), 2) << "a money zero counts as empty";
    EXPECT_DOUBLE_EQ(getFieldCountValue("name", "M"), 1);
}

// A sum or largest value over the copies is kept between walks: each step
// reads it once (so it is kept), changes one thing, and reads it again.
TEST_F(TestModel, KeptCopyFiguresFollowEveryChange) {
    for (int k = 0; k < 3; ++k) session().taxpayers[0]->addForm("M");
    for (int k = 0; k < 3; ++k) field("M", "box1", k)->setFieldValue(std::to_string(10 * (k + 1)));
    session().taxpayers[0]->addForm("CC");
    field("CC", "in")->setFieldValue("4");
    struct Reading {
        ~Reading() { currCalculationField = nullptr; }
    } reading;
    currCalculationField = field("A", "z");
    auto copy = [&](const char* form, int k) { return def(form)->copy(static_cast<size_t>(k)); };
    const struct {
        const char* step;
        std::function<void()> change;
        const char* form;
        double sum, max;
    } steps[] = {
        // M holds 10, 20, 30.
        {"a value changed in one copy", [&] { field("M", "box1", 1)->setFieldValue("25"); }, "M", 65, 30},
        {"the largest value lowered", [&] { field("M", "box1", 2)->setFieldValue("-30"); }, "M", 5, 25},
        {"a copy added", [&] { session().taxpayers[0]->addForm("M"); }, "M", 5, 25},
        {"the added copy's value", [&] { field("M", "box1", 3)->setFieldValue("40"); }, "M", 45, 40},
        // 10, 25, -30, 40: the copy with 25 goes (and an empty one comes:
        // as many copies as before), then the one with 40.
        {"a copy removed, another added",
         [&] {
             def("M")->removeCopy(copy("M", 1));
             session().taxpayers[0]->addForm("M");
         },
         "M", 20, 40},
        {"the largest copy removed", [&] { def("M")->removeCopy(copy("M", 2)); }, "M", -20, 10},
        {"the first copy removed", [&] { def("M")->removeCopy(copy("M", 0)); }, "M", -30, 0},
        // CC: each copy has its own dependency node.
        {"a copy with its own node added", [&] { session().taxpayers[0]->addForm("CC"); }, "CC", 4, 4},
        {"its value", [&] { field("CC", "in", 1)->setFieldValue("7"); }, "CC", 11, 7},
        {"the other copy's value", [&] { field("CC", "in", 0)->setFieldValue("9"); }, "CC", 16, 9},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        const char* name = std::string_view(s.form) == "M" ? "box1" : "in";
        fieldSumValue(name, s.form);
        fieldMaxValue(name, s.form);
        s.change();
        EXPECT_DOUBLE_EQ(fieldSumValue(name, s.form), s.sum);
        EXPECT_DOUBLE_EQ(fieldMaxValue(name, s.form), s.max);
        EXPECT_DOUBLE_EQ(fieldSumValue(name, s.form), s.sum) << "read again";
    }
}

TEST_F(TestModel, CrossFormAccessorsAddressCopiesAndReturns) {
    field("A", "x", 0, 1)->setFieldValue("8");
    EXPECT_DOUBLE_EQ(getFieldValue("x", "A", 0, 1).num(), 8);
    EXPECT_DOUBLE_EQ(getFieldValue("x", "A").num(), 0);
    EXPECT_TRUE(getFieldValue("nosuch", "A").isNull());
    EXPECT_TRUE(getFieldValue("x", "NOFORM").isNull());
    EXPECT_TRUE(getFieldValue("x", "A", 5).isNull());

    // A changed display is handed to the form view for ReFILE; the same
    // display again, or a batch run, hands nothing.
    setFieldValue("3", "x", "A");
    EXPECT_EQ(ui->refile, 1);
    setFieldValue("3.00", "x", "A");
    EXPECT_EQ(ui->refile, 1);
    inBatch = true;
    setFieldValue("4", "x", "A");
    inBatch = false;
    EXPECT_EQ(ui->refile, 1);
    EXPECT_DOUBLE_EQ(field("A", "y")->numValue, 8);

    session().currTaxpayer = 1;
    EXPECT_EQ(getSpouse(), 0);
    EXPECT_EQ(getSavedTaxpayer(), -1);
    session().taxpayerNumber = 2;
    EXPECT_EQ(getSavedTaxpayer(), 0);
}

TEST_F(TestModel, LocalTaxpayerNests) {
    session().currTaxpayer = 0;
    currCalculationField = field("A", "y", 0, 1);
    setLocalTaxpayer();
    EXPECT_EQ(session().currTaxpayer, 1);
    currCalculationField = field("A", "y", 0, 0);
    setLocalTaxpayer();
    EXPECT_EQ(session().currTaxpayer, 0);
    restoreLocalTaxpayer();
    EXPECT_EQ(session().currTaxpayer, 1);
    restoreLocalTaxpayer();
    EXPECT_EQ(session().currTaxpayer, 0);
    currCalculationField = nullptr;
    {
        TaxpayerScope a(1);
        {
            TaxpayerScope b(0);
            EXPECT_EQ(session().currTaxpayer, 0);
        }
        EXPECT_EQ(session().currTaxpayer, 1);
    }
    EXPECT_EQ(session().currTaxpayer, 0);
}

TEST_F(TestModel, AddingFormsByCatalogueType) {
    Taxpayer* tp = session().taxpayers[0].get();
    tp->addForm("D1");
    tp->addForm("D1");
    EXPECT_EQ(def("D1")->formDatas.size(), 3u) << "type D adds a copy every time";
    tp->addForm("M");
    EXPECT_EQ(def("M")->formDatas.size(), 1u) << "type N is first only switched on";
    EXPECT_TRUE(tp->formList.getFormUsed(tp->formList.indexOf("M")));
    tp->addForm("M");
    EXPECT_EQ(def("M")->formDatas.size(), 2u);
    EXPECT_FALSE(def("M")->copy(1)->add4ReFile);
    tp->addForm("NOSUCH");
    EXPECT_GE(ui->navigatorRebuilds, 3);

    // After filing, added copies are marked for ReFILE.
    field("ID", "ReFile")->setFieldValue("X");
    tp->addForm("M");
    EXPECT_TRUE(def("M")->copy(2)->add4ReFile);
    EXPECT_FALSE(def("M")->copy(2)->spouse_add4ReFile);
    session().taxpayerNumber = 2;
    session().taxpayers[1]->NetfileXML = "<reply/>";
    tp->addForm("M");
    EXPECT_TRUE(def("M")->copy(3)->spouse_add4ReFile);
}

TEST_F(TestModel, NextFormAfterARemoval) {
    formlist& fl = session().taxpayers[0]->formList;
    EXPECT_EQ(fl.forwardOne("M"), "D1");
    EXPECT_EQ(fl.forwardOne("CC"), "ID") << "the last entry";
    EXPECT_EQ(fl.forwardOne("NOSUCH"), "ID");
    fl.setFormUsed(fl.indexOf("CC"), true);
    EXPECT_EQ(fl.forwardOne("D1"), "CC");
}

TEST_F(TestModel, EngineStartsCleanAndLinksBindCopyZero) {
    EXPECT_EQ(session().taxpayers.size(), 2u);
    EXPECT_EQ(session().currTaxpayer, 0);
    EXPECT_EQ(session().taxpayerNumber, 1);
    EXPECT_TRUE(calculation_inited);
    EXPECT_TRUE(currProvince.empty());
    EXPECT_EQ(engineFaults().missingSource, 0);
    // A's z reads M's box1 under the key "M+box1", and M's shared node
    // knows A's z as "A+z".
    FieldData* z = field("A", "z");
    EXPECT_EQ(z->calculationLocal.findSrc("box1", "M"), field("M", "box1"));
    bool registered = false;
    for (auto& e : field("M", "box1")->calculation->destField)
        if (e.key.view() == "A+z" && e.field == z) registered = true;
    EXPECT_TRUE(registered);
    EXPECT_EQ(versionFolderName(), "01.01.04.0001");
}

} // namespace
} // namespace t1::test

namespace t1::test {
namespace {

TEST_F(TestModel, SettledWritesWaitForTheOutermostStore) {
    std::vector<double> seen;
    FieldData* x = field("A", "x");
    x->setFieldValue("1");
    whenSettled([&] { seen.push_back(field("A", "y")->numValue); });
    EXPECT_EQ(seen.size(), 1u) << "no store in progress: runs at once";
    // Queue from inside a store by hooking the status line of the outer store.
    class Hook : public platform::StatusLine {
    public:
        std::function<void()> onCalc;
        void info(const std::string& t) override {
            if (t == "Calculating..." && onCalc) { auto f = onCalc; onCalc = nullptr; f(); }
        }
    } hook;
    platform::Services s = platform::services();
    s.status = &hook;
    platform::install(s);
    initDone = true;
    hook.onCalc = [&] { whenSettled([&] { seen.push_back(field("A", "y")->numValue); }); };
    x->setFieldValue("21");
    initDone = false;
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_DOUBLE_EQ(seen[1], 42) << "ran after the push, on the settled value";
}

} // namespace
} // namespace t1::test
