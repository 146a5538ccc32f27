// A node's lists of links hold one entry per key: a later link under a key
// already there replaces that entry in place, however long the list, after
// entries were taken out, and for a node moved, or made again where another
// one was.
#include "document/Session.h"
#include "forms/Lines.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/testing/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace t1::test {
namespace {

std::string_view key(int i) { return internKey("LK+line" + std::to_string(i)); }
int number(std::string_view key) { return std::stoi(std::string(key.substr(7))); }

// Fields to link to (only their addresses are used).
struct Fields {
    std::unique_ptr<FieldData[]> f = std::make_unique<FieldData[]>(1000);
    FieldData* operator[](int i) const { return &f[static_cast<size_t>(i)]; }
};

// The keys of a node's dependants, in order.
std::vector<std::string_view> keys(const SrcFields& n) {
    std::vector<std::string_view> out;
    for (const SrcEntry& e : n.destField) out.push_back(e.key.view());
    return out;
}

// Puts keys first..last-1, key i to field i + offset.
void putRange(SrcFields& n, const Fields& f, int first, int last, int offset = 0) {
    for (int i = first; i < last; ++i) n.setDestKey(key(i), f[i + offset]);
}

std::vector<std::string_view> range(int first, int last) {
    std::vector<std::string_view> out;
    for (int i = first; i < last; ++i) out.push_back(key(i));
    return out;
}

TEST(Links, ADependantListKeepsOneEntryPerKeyHoweverLong) {
    Fields f;
    for (int n : {3, 23, 24, 25, 200, 400}) {
        SCOPED_TRACE("keys: " + std::to_string(n));
        SrcFields node;
        putRange(node, f, 0, n);
        putRange(node, f, 0, n, 1);   // every key again, to another field: replaced in place
        ASSERT_EQ(keys(node), range(0, n));
        for (int i = 0; i < n; ++i) EXPECT_EQ(node.destField[static_cast<size_t>(i)].field, f[i + 1]);

        // The first half taken out (as a copy's links are), then every key
        // again: the half still there is replaced, the other comes back once
        // at the end.
        node.destField.erase(node.destField.begin(), node.destField.begin() + n / 2);
        putRange(node, f, 0, n, 2);
        std::vector<std::string_view> expected = range(n / 2, n);
        for (std::string_view k : range(0, n / 2)) expected.push_back(k);
        EXPECT_EQ(keys(node), expected);
        for (const SrcEntry& e : node.destField) EXPECT_EQ(e.field, f[number(e.key.view()) + 2]);
    }
}

TEST(Links, ANodeMovedOrMadeWhereAnotherWasKeepsOneEntryPerKey) {
    Fields f;
    SrcFields elder;   // a long list alive throughout: what the others leave behind is not cleared away
    putRange(elder, f, 500, 600);
    elder.setDestKey(key(500), f[0]);

    alignas(SrcFields) unsigned char room[sizeof(SrcFields)];
    auto* first = new (room) SrcFields;
    putRange(*first, f, 0, 100);
    putRange(*first, f, 0, 100);
    first->~SrcFields();

    // Another node in the same place: the keys the first held are not its own.
    auto* second = new (room) SrcFields;
    putRange(*second, f, 50, 150);
    putRange(*second, f, 0, 150);
    EXPECT_EQ(keys(*second), [] {
        std::vector<std::string_view> k = range(50, 150);
        for (std::string_view x : range(0, 50)) k.push_back(x);
        return k;
    }());

    SrcFields moved(std::move(*second));
    second->~SrcFields();
    EXPECT_EQ(moved.destField.size(), 150u);
    putRange(moved, f, 0, 200);
    EXPECT_EQ(moved.destField.size(), 200u);

    SrcFields assigned;
    putRange(assigned, f, 700, 730);
    assigned = std::move(moved);
    putRange(assigned, f, 0, 200, 3);
    EXPECT_EQ(assigned.destField.size(), 200u);
    EXPECT_EQ(assigned.destField[0].field, f[53]);

    EXPECT_EQ(keys(elder), range(500, 600));
    EXPECT_EQ(elder.destField[0].field, f[0]);
}

TEST(Links, FiguresKeptBesideANodeFollowItAlone) {
    Fields f;
    alignas(SrcFields) unsigned char room[sizeof(SrcFields)];
    auto* first = new (room) SrcFields;
    EXPECT_EQ(first->copiesFigures(), nullptr);
    CopiesFigures& kept = first->keepCopiesFigures();
    kept.value[CopiesFigures::kSum] = 42;
    kept.copies[CopiesFigures::kSum] = 3;
    // A long list of dependants (its keys indexed) beside the figures:
    // neither takes the other's place.
    putRange(*first, f, 0, 100);
    putRange(*first, f, 0, 100, 1);
    EXPECT_EQ(keys(*first), range(0, 100));
    ASSERT_EQ(first->copiesFigures(), &kept);
    EXPECT_EQ(kept.copies[CopiesFigures::kSum], 3u);

    SrcFields moved(std::move(*first));
    EXPECT_EQ(first->copiesFigures(), nullptr);
    ASSERT_NE(moved.copiesFigures(), nullptr);
    EXPECT_EQ(moved.copiesFigures()->value[CopiesFigures::kSum], 42);
    moved.numberChanged();
    EXPECT_EQ(moved.copiesFigures()->copies[CopiesFigures::kSum], 0u) << "a number changed: stale";
    first->~SrcFields();

    // A node made where one with figures was, or where one was moved from,
    // keeps none; one assigned over drops its own.
    auto* second = new (room) SrcFields;
    EXPECT_EQ(second->copiesFigures(), nullptr);
    second->keepCopiesFigures();
    second->~SrcFields();
    auto* third = new (room) SrcFields;
    EXPECT_EQ(third->copiesFigures(), nullptr);
    SrcFields assigned;
    assigned.keepCopiesFigures().value[CopiesFigures::kSum] = 7;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.copiesFigures()->value[CopiesFigures::kSum], 42);
    EXPECT_EQ(keys(assigned), range(0, 100));
    third->~SrcFields();
}

// "LD": total reads a twice on one row and b on a second row of its own.
class FormLD : public FormData {
public:
    void add_fields() override {
        FormData::add_fields();
        new_fields({{"a", kMoney}, {"b", kMoney}, {"c", kMoney}, {"total", kMoney}});
    }
};
const LineDecl kLDLines[] = {{"total", "a a b"}, {"total", "b c"}};
class FormLDs : public FormDef<FormLD> {
public:
    void init() override { formName = "LD"; add_formData(); }
    void add_cal_srcs() override { declareLines(*this, kLDLines); }
};
std::unique_ptr<FormBase> makeLD(const FormRegistration&) { return std::make_unique<FormLDs>(); }

TEST(Links, ASourceListedTwiceIsLinkedOnce) {
    platform::testing::ScriptedPlatform ui;
    static const Registry reg = {{"LD", "D", false, "LD", false, &makeLD}};
    for (int build = 0; build < 2; ++build) {
        resetModel();
        ModelOptions o;
        o.registry = &reg;
        o.catalogue = catalogueText(reg);
        buildModel(o);
        FormData* c = session().taxpayers[0]->form("LD")->copy(0);
        FieldData* total = c->field("total");
        std::vector<std::string_view> srcs;
        for (const SrcEntry& e : total->calculationLocal.srcField) srcs.push_back(e.key.view());
        EXPECT_EQ(srcs, (std::vector<std::string_view>{"a", "b", "c"}));
        for (const char* s : {"a", "b", "c"}) {
            const LinkList& dests = c->field(s)->calculation->destField;
            ASSERT_EQ(dests.size(), 1u) << s;
            EXPECT_EQ(dests[0].field, total);
        }
    }
    resetModel();
}

} // namespace
} // namespace t1::test
