// What a copy keeps of fields nothing has filled: a copy after the first
// leaves a field without a calculation unmade until something looks it up,
// and a zero is one text every field holding it shares. Neither may show:
// a field made late is the field a copy would have made at once.
#include "tests/support/ModelFixture.h"
#include "tests/support/TestForms.h"

#include "model/FieldData.h"
#include "model/FieldText.h"
#include "model/FormData.h"
#include "model/Session.h"

#include <string>
#include <utility>
#include <vector>

namespace t1::test {
namespace {

std::vector<std::string> madeNames(const FormData& c) {
    std::vector<std::string> v;
    c.fieldDatas.forEachMade([&](const FieldData* f) { v.emplace_back(f->fieldName); });
    return v;
}

std::vector<std::string> allNames(const FormData& c) {
    std::vector<std::string> v;
    for (const FieldData* f : c.fieldDatas) v.emplace_back(f->fieldName);
    return v;
}

TEST_F(TestModel, ALaterCopyMakesAFieldAsTheFirstCopyHasIt) {
    Taxpayer* tp = session().taxpayers[0].get();
    tp->addForm("M");
    tp->addForm("M");
    FormData* first = def("M")->copy(0);
    FormData* second = def("M")->copy(1);
    ASSERT_TRUE(first && second);

    // M declares box1 (read by plus1), plus1 (calculated), name and whole:
    // all but the calculated one wait, box1 listed as plus1's source.
    EXPECT_EQ(madeNames(*first), (std::vector<std::string>{"box1", "plus1", "name", "whole"}));
    EXPECT_EQ(madeNames(*second), (std::vector<std::string>{"plus1"}));
    EXPECT_EQ(second->fieldDatas.size(), 4u);
    // Reading what a copy holds without making anything.
    EXPECT_EQ(second->fieldDatas.findMade("whole"), nullptr);
    EXPECT_EQ(second->fieldDatas.findMade("plus1"), second->field("plus1"));

    // Looked up, it is made with the first copy's declaration and node.
    FieldData* whole = second->field("whole");
    FieldData* model = first->field("whole");
    ASSERT_TRUE(whole && model);
    EXPECT_NE(whole, model);
    EXPECT_EQ(whole->parent, second);
    EXPECT_EQ(whole->fieldType, model->fieldType);
    EXPECT_EQ(whole->fieldDec, 0);
    EXPECT_EQ(whole->pageNum, model->pageNum);
    EXPECT_EQ(whole->ordinal, model->ordinal);
    EXPECT_EQ(whole->calculation, model->calculation);
    EXPECT_FALSE(whole->hasCalculation());
    EXPECT_TRUE(whole->isEmpty());
    EXPECT_EQ(second->field("whole"), whole) << "made once";

    // It takes and rounds a value as a field made at once does.
    whole->setFieldValue("12.50");
    EXPECT_DOUBLE_EQ(whole->fieldRoundValue().num(), 13);
    EXPECT_EQ(whole->fieldDispValue(), "12.50");

    // A walk over the copy meets every field in declaration order, making
    // the rest.
    EXPECT_EQ(allNames(*second), allNames(*first));
    EXPECT_EQ(madeNames(*second), allNames(*first));
    EXPECT_EQ(second->field("name")->fieldType, kText);
}

TEST(Unmade, AnUnmadeFieldOutlivesAnotherDeclarationAtItsPlace) {
    // Two copies declared along the same places, the second leaving its
    // last two fields unmade.
    ResolvedPlaces places;
    const std::vector<std::string> names{"line1", "line2", "line3"};
    std::vector<FieldDeclared> declared;
    for (const std::string& n : names) {
        const uint32_t hash = hashName(n);
        places.keep(declared.size(), {n, hash, internName(n, hash), nullptr, nullptr, 0, false});
        declared.push_back({internName(n, hash), hash, kMoney, 0, 2, 0, 3, false, false});
    }
    FieldTable first, second, other;
    for (size_t i = 0; i < names.size(); ++i) {
        FieldData* f = first.make();
        f->fieldName = internName(names[i]);
        first.put(f, hashName(names[i]), &places, i);
    }
    FieldData* kept = second.make();
    kept->fieldName = internName("line1");
    second.put(kept, hashName("line1"), &places, 0);
    ASSERT_TRUE(second.putUnmade(&declared[1], &places, 1));
    ASSERT_TRUE(second.putUnmade(&declared[2], &places, 2));
    ASSERT_FALSE(second.putUnmade(&declared[2], &places, 1)) << "only at the next place";

    // A third copy declares other names at those places: the places change,
    // and the second copy makes its fields from its own declarations.
    for (const std::string& n : {std::string("line3"), std::string("extra")}) {
        const size_t place = other.size();
        const uint32_t hash = hashName(n);
        if (!places.at(place, n, false)) places.keep(place, {n, hash, internName(n, hash), nullptr, nullptr, 0, false});
        FieldData* f = other.make();
        f->fieldName = internName(n, hash);
        other.put(f, hash, &places, place);
    }
    EXPECT_EQ(second.find("line1"), kept);
    FieldData* line2 = second.find("line2");
    ASSERT_NE(line2, nullptr);
    EXPECT_EQ(std::string(line2->fieldName), "line2");
    EXPECT_EQ(line2->fieldType, kMoney);
    EXPECT_EQ(line2->pageNum, 3);
    EXPECT_EQ(line2->ordinal, 1u);
    EXPECT_EQ(std::string(second.find("line3")->fieldName), "line3");
    EXPECT_EQ(second.find("extra"), nullptr);
    EXPECT_EQ(std::string(first.find("line2")->fieldName), "line2");
    EXPECT_EQ(std::string(other.find("extra")->fieldName), "extra");
}

TEST_F(TestModel, AValueStoredInALaterCopyReachesWhatReadsItsForm) {
    Taxpayer* tp = session().taxpayers[0].get();
    tp->addForm("M");
    tp->addForm("M");
    // A's z adds box1 over every copy of M: a copy's box1 is made at once
    // (its plus1 reads it), and storing into it pushes as before.
    field("M", "box1", 1)->setFieldValue("40");
    field("A", "x")->setFieldValue("2");
    EXPECT_DOUBLE_EQ(field("A", "z")->numValue, 42);
    field("M", "box1", 0)->setFieldValue("8");
    EXPECT_DOUBLE_EQ(field("A", "z")->numValue, 50);
    EXPECT_DOUBLE_EQ(field("M", "plus1", 1)->numValue, 41);
    EXPECT_EQ(engineFaults().missingSource, 0);
}

// A later copy's fields that only entries fill are listed as sources of its
// calculations without being made: they read as nothing of their type, and
// once made (an entry, a store inside a batch) the readers take them.
TEST_F(TestModel, ALaterCopyReadsAnUnmadeSourceAsNothingUntilItIsMade) {
    Taxpayer* tp = session().taxpayers[0].get();
    for (int i = 0; i < 3; ++i) tp->addForm("W");
    FormData* first = def("W")->copy(0);
    FormData* second = def("W")->copy(1);
    FormData* third = def("W")->copy(2);
    ASSERT_TRUE(first && second && third);
    for (FormData* c : {second, third}) {
        EXPECT_EQ(c->fieldDatas.findMade("box1"), nullptr);
        EXPECT_EQ(c->fieldDatas.findMade("label"), nullptr);
        c->field("plus1")->calculate();
        c->field("says")->calculate();
        EXPECT_DOUBLE_EQ(c->field("plus1")->numValue, 1);
        EXPECT_EQ(c->field("says")->value, "text:") << "a text source reads as an empty text";
        EXPECT_EQ(c->fieldDatas.findMade("box1"), nullptr) << "reading it made nothing";
    }

    second->field("box1")->setFieldValue("5");
    EXPECT_DOUBLE_EQ(second->field("plus1")->numValue, 6);
    EXPECT_DOUBLE_EQ(third->field("plus1")->numValue, 1);
    {
        BatchRecalc batch;
        third->field("label")->setFieldValue("x");
        third->field("box1")->setFieldValue("7");
    }
    EXPECT_EQ(third->field("says")->value, "text:x");
    EXPECT_DOUBLE_EQ(third->field("plus1")->numValue, 8);
    EXPECT_EQ(second->field("says")->value, "text:");
    EXPECT_EQ(second->fieldDatas.findMade("label"), nullptr) << "label still waits in the second copy";
    EXPECT_EQ(engineFaults().undeclaredSource, 0);
    EXPECT_EQ(engineFaults().missingSource, 0);
}

// Later copies list the same sources (their own fields by name): the lists
// are kept once, and a list written takes its own again without touching
// the others.
TEST_F(TestModel, LaterCopiesShareTheirListsOfSourcesUntilOneIsWritten) {
    Taxpayer* tp = session().taxpayers[0].get();
    for (int i = 0; i < 3; ++i) tp->addForm("W");
    const LinkList& second = def("W")->copy(1)->field("plus1")->calculationLocal.srcField;
    const LinkList& third = def("W")->copy(2)->field("plus1")->calculationLocal.srcField;
    const LinkList& first = def("W")->copy(0)->field("plus1")->calculationLocal.srcField;
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(second.shared());
    EXPECT_EQ(second.begin(), third.begin()) << "one list for both copies";
    EXPECT_FALSE(first.shared()) << "the first copy links to its fields themselves";
    EXPECT_EQ(second[0].field, nullptr);
    EXPECT_EQ(second[0].key.view(), "box1");

    // A copy linked anew writes its list: it takes its own, the other keeps
    // the shared one as it was.
    FieldData* plus1 = def("W")->copy(1)->field("plus1");
    plus1->calculationLocal.setSrc("label", def("W")->copy(1)->field("label"));
    EXPECT_FALSE(second.shared());
    EXPECT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].key.view(), "box1");
    EXPECT_TRUE(third.shared());
    EXPECT_EQ(third.size(), 1u);

    // Lists copied, moved and let go of keep their links.
    LinkList copy = third;
    EXPECT_FALSE(copy.shared());
    EXPECT_EQ(copy[0].key.view(), "box1");
    LinkList moved = std::move(copy);
    EXPECT_EQ(moved.size(), 1u);
    {
        LinkList again = third;
        again.share();
        EXPECT_TRUE(again.shared());
        EXPECT_EQ(std::as_const(again).begin(), third.begin());
    }
    EXPECT_EQ(third[0].key.view(), "box1");
}

TEST(FieldTextZeros, AZeroIsSharedAndNeverWrittenThrough) {
    FieldText a, b, c;
    a = "0.000000";
    b = std::string("0.000000");
    EXPECT_EQ(&a.str(), &b.str()) << "one text for every such zero";
    c = a;
    EXPECT_EQ(&c.str(), &a.str());
    FieldText d(a);
    EXPECT_EQ(&d.str(), &a.str());

    // Written in place, a shared zero is copied first.
    b.edit().append("1");
    b.settle();
    EXPECT_EQ(b, "0.0000001");
    EXPECT_EQ(a, "0.000000");
    EXPECT_EQ(c, "0.000000");

    // A text edited into a zero shares it again; emptied, it keeps nothing.
    b.edit().assign("0.00");
    b.settle();
    FieldText e;
    e = "0.00";
    EXPECT_EQ(&b.str(), &e.str());
    a.clear();
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(c, "0.000000");
    b = "";
    EXPECT_TRUE(b.empty());
    EXPECT_EQ(e, "0.00");

    // Only those zeros are shared: other texts are each field's own.
    FieldText f, g;
    f = "0.5";
    g = "0.5";
    EXPECT_NE(&f.str(), &g.str());
    f = "0";
    g = "0";
    EXPECT_EQ(&f.str(), &g.str());
    g = std::string("7");
    EXPECT_EQ(f, "0");
    EXPECT_EQ(g, "7");
}

} // namespace
} // namespace t1::test
