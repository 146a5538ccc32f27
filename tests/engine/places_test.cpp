// The names of a class's fields by place, shared by its copies: a copy
// declared along them finds its fields through them, and keeps finding its
// own fields whatever a later copy declares.
#include "model/Calc.h"
#include "model/FieldData.h"
#include "model/FormData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace t1::test {
namespace {

// Declares `names` in `table` along `places`, as a copy's fields are declared:
// each place takes the name when it holds another.
std::vector<FieldData*> declare(FieldTable& table, ResolvedPlaces& places, const std::vector<std::string>& names) {
    std::vector<FieldData*> made;
    for (const std::string& n : names) {
        const size_t place = table.size();
        const uint32_t hash = hashName(n);
        if (!places.at(place, n, false)) places.keep(place, {n, hash, internName(n, hash), nullptr, nullptr, 0, false});
        FieldData* f = table.make();
        f->fieldName = internName(n, hash);
        made.push_back(table.put(f, hash, &places, place));
    }
    return made;
}

TEST(Places, ACopyFindsItsOwnFieldsWhateverALaterCopyDeclares) {
    ResolvedPlaces places;
    FieldTable first, second, shorter, other;
    const auto a = declare(first, places, {"line1", "line2", "line3"});
    const auto b = declare(second, places, {"line1", "line2", "line3"});
    const auto s = declare(shorter, places, {"line1"});
    EXPECT_EQ(first.find("line2"), a[1]);
    EXPECT_EQ(second.find("line3"), b[2]);
    EXPECT_EQ(second.find("line4"), nullptr);
    EXPECT_EQ(shorter.find("line1"), s[0]);
    EXPECT_EQ(shorter.find("line3"), nullptr);   // a later place, not declared in this copy

    // A copy declared in another order takes the places over.
    const auto o = declare(other, places, {"line3", "extra", "line1"});
    for (FieldTable* t : {&first, &second}) {
        const auto& mine = t == &first ? a : b;
        EXPECT_EQ(t->find("line1"), mine[0]);
        EXPECT_EQ(t->find("line2"), mine[1]);
        EXPECT_EQ(t->find("line3"), mine[2]);
        EXPECT_EQ(t->find("extra"), nullptr);
        EXPECT_EQ(t->at(1, internName("line2")), mine[1]);
    }
    EXPECT_EQ(shorter.find("line1"), s[0]);
    EXPECT_EQ(shorter.find("extra"), nullptr);
    EXPECT_EQ(other.find("line3"), o[0]);
    EXPECT_EQ(other.find("extra"), o[1]);
    EXPECT_EQ(other.find("line2"), nullptr);
}

// A name declared twice in a copy: the later field replaces the first in the
// lookup and in the order, as in a table of its own, in every copy.
TEST(Places, ANameDeclaredTwiceIsTheLaterField) {
    ResolvedPlaces places;
    for (int copy = 0; copy < 3; ++copy) {
        SCOPED_TRACE(copy);
        FieldTable t;
        const auto f = declare(t, places, {"a", "b", "a", "c"});
        ASSERT_EQ(t.size(), 3u);
        EXPECT_EQ(t.find("a"), f[2]);
        EXPECT_EQ(t.at(0), f[2]);
        EXPECT_EQ(t.find("b"), f[1]);
        EXPECT_EQ(t.find("c"), f[3]);
        EXPECT_EQ(f[3]->ordinal, 2u);
    }
}

// A table copied or moved keeps nothing a table found through it.
TEST(Places, ATableOfCalculationsCopiedStartsWithoutPlaces) {
    CalcTable t;
    FieldTable fields;
    const auto f = declare(fields, t.resolved(), {"x", "y"});
    CalcTable moved = std::move(t);
    EXPECT_EQ(moved.resolved().at(0, "x", false), nullptr);
    t = CalcTable();   // the places the table followed start again
    EXPECT_EQ(fields.find("y"), f[1]);
    EXPECT_EQ(fields.find("x"), f[0]);
}

// One text for each name: equal names are one pointer, and a name reads as
// its text wherever a string is expected.
TEST(Places, ANameIsKeptOnce) {
    FieldData one, two;
    one.fieldName = "line15000";
    two.fieldName = std::string("line") + "15000";
    EXPECT_EQ(one.fieldName, two.fieldName);
    EXPECT_EQ(one.fieldName.data(), two.fieldName.data());
    EXPECT_EQ(one.fieldName, "line15000");
    EXPECT_NE(one.fieldName, "line1500");
    EXPECT_EQ("T1+" + one.fieldName, "T1+line15000");
    EXPECT_EQ(one.fieldName + "_1", "line15000_1");
    const std::string& text = one.fieldName;
    EXPECT_EQ(text.size(), 9u);
    EXPECT_TRUE(FieldData().fieldName.empty());
}

} // namespace
} // namespace t1::test
