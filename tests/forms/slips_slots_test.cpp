// The other-information slots of the slips: codes entered in slots reach the
// box fields of their copy, duplicates add up, copies are summed by readers,
// unknown codes are refused at entry, and a loaded copy recounts once.
#include "tests/forms/SlipTestSupport.h"
#include "tests/support/ModelFixture.h"

#include "forms/slips/SlipKit.h"
#include "model/Entry.h"
#include "model/Globals.h"
#include "model/Messages.h"

#include <string>
#include <vector>

namespace t1::test {
namespace {

class Slots : public SlipTest {
protected:
    bool enter(const std::string& form, const std::string& name, const std::string& text, int copy = 0) {
        FieldData* f = slip(form, copy)->field(name);
        EXPECT_NE(f, nullptr) << form << "." << name;
        return f && applyUserEntry(*f, text);
    }
    double amount(const std::string& form, const std::string& name, int copy = 0) {
        FieldData* f = slip(form, copy)->field(name);
        EXPECT_NE(f, nullptr) << form << "." << name;
        return f ? f->numValue : -1;
    }
};

std::string num(int i) { return "add_box" + std::to_string(i) + "_num"; }
std::string amt(int i) { return "add_box" + std::to_string(i) + "_amount"; }

struct Family {
    const char* form;
    const char* code;       // a code of the slip's list
    const char* box;        // the box field it totals into
    const char* other;      // another code of the list
    const char* otherBox;
    const char* unknown;    // a code that names no total
    const char* refusal;    // the message that refuses it
    bool toldOnRecount;     // a recount of imported data tells about it too
};

const Family kFamilies[] = {
    {"T4", "40", "box40", "87", "box87", "99", "Can't find field ibox99.", true},
    {"T4A", "105", "box105", "028", "box028", "28", "Can't find field ibox28.", true},
    {"T4E", "18", "box18", "30", "box30", "99", "Can't find field box99.", false},
    {"T3", "22", "box22", "47", "box47", "99", "Can't find field ibox99.", false},
    {"T5", "15", "box15", "17-104", "box17-104", "99", "Can't find field ibox99.", false},
    {"T5013", "116", "box116", "168", "box168", "0116", "Can't find field ibox0116.", false},
};

TEST_F(Slots, CodesReachTheirBoxesPerCopyAndAddUp) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.form);
        // Copy 0: one slot. Copy 1: the same code twice, another code once.
        ASSERT_TRUE(enter(f.form, num(2), f.code, 0));
        ASSERT_TRUE(enter(f.form, amt(2), "10", 0));
        ASSERT_TRUE(enter(f.form, num(1), f.code, 1));
        ASSERT_TRUE(enter(f.form, amt(1), "100.00", 1));
        ASSERT_TRUE(enter(f.form, num(3), f.code, 1));
        ASSERT_TRUE(enter(f.form, amt(3), "50.25", 1));
        ASSERT_TRUE(enter(f.form, num(2), f.other, 1));
        ASSERT_TRUE(enter(f.form, amt(2), "7", 1));
        EXPECT_DOUBLE_EQ(amount(f.form, f.box, 1), 150.25);
        EXPECT_DOUBLE_EQ(amount(f.form, f.otherBox, 1), 7);
        EXPECT_DOUBLE_EQ(amount(f.form, f.box, 0), 10);
        EXPECT_DOUBLE_EQ(amount(f.form, f.otherBox, 0), 0);
        EXPECT_DOUBLE_EQ(getFieldSumValue(f.box, f.form, 0), 160.25);
        // A slot with an amount and no code counts nowhere.
        ASSERT_TRUE(enter(f.form, amt(3), "999", 0));
        EXPECT_DOUBLE_EQ(amount(f.form, f.box, 0), 10);
        // Clearing a code takes its amount out at once.
        ASSERT_TRUE(enter(f.form, num(1), "", 1));
        EXPECT_DOUBLE_EQ(amount(f.form, f.box, 1), 50.25);
        ASSERT_TRUE(enter(f.form, num(3), "", 1));
        EXPECT_DOUBLE_EQ(amount(f.form, f.box, 1), 0);
        EXPECT_DOUBLE_EQ(amount(f.form, f.otherBox, 1), 7);
    }
}

TEST_F(Slots, UnknownCodesAreRefusedAtEntry) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.form);
        ASSERT_TRUE(enter(f.form, num(1), f.code));
        ASSERT_TRUE(enter(f.form, amt(1), "20"));
        ui->alertsShown.clear();
        EXPECT_FALSE(enter(f.form, num(2), f.unknown));
        ASSERT_EQ(ui->alertsShown.size(), 1u);
        EXPECT_EQ(ui->lastAlertBody(), f.refusal);
        EXPECT_EQ(slip(f.form)->field(num(2))->value, "");
        EXPECT_DOUBLE_EQ(amount(f.form, f.box), 20);
    }
}

// Codes 68 (a status Indian's exempt eligible retiring allowance), 72
// (section 122.3 income) and 73 (its days outside Canada) are on 2024 T4
// slips: a slip is entered as printed.
TEST_F(Slots, T4InformationCodesOf2024AreTaken) {
    for (const char* code : {"68", "72", "73"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(enter("T4", num(1), code));
        ASSERT_TRUE(enter("T4", amt(1), "1000"));
        EXPECT_DOUBLE_EQ(amount("T4", std::string("box") + code), 1000);
    }
}

TEST_F(Slots, CodesOfBoxesOnTheSlipsFacePointToTheirField) {
    const std::pair<const char*, const char*> faceBoxes[] = {{"T4E", "15"}, {"T4", "14"}, {"T3", "26"}};
    for (const auto& [form, code] : faceBoxes) {
        SCOPED_TRACE(form);
        ui->alertsShown.clear();
        EXPECT_FALSE(enter(form, num(1), code));
        EXPECT_EQ(ui->lastAlertBody(), "Box " + std::string(code) +
                                           " has its own field on the slip. Enter its amount there, not in the "
                                           "other information area.");
        EXPECT_EQ(slip(form)->field(num(1))->value, "");
    }
}

TEST_F(Slots, ImportedUnknownCodesCountNowhere) {
    // The download writes slot fields by name, without the entry check.
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.form);
        FormData* c = slip(f.form);
        c->field(num(1))->setFieldValue(f.code);
        c->field(amt(1))->setFieldValue("20");
        c->field(amt(2))->setFieldValue("5");
        ui->alertsShown.clear();
        c->field(num(2))->setFieldValue(f.unknown);
        EXPECT_DOUBLE_EQ(amount(f.form, f.box), 20);
        if (f.toldOnRecount) {
            ASSERT_FALSE(ui->alertsShown.empty());
            EXPECT_EQ(ui->lastAlertBody(), f.refusal);
        } else {
            EXPECT_TRUE(ui->alertsShown.empty()) << ui->lastAlertBody();
        }
    }
}

TEST_F(Slots, T4ATellsCraOnlyCodesApart) {
    for (const char* code : {"014", "036"}) {
        EXPECT_FALSE(enter("T4A", num(5), code));
        EXPECT_EQ(ui->lastAlertBody(), "Don't enter box 014 or box 036. These boxes are used by CRA only.");
    }
    EXPECT_DOUBLE_EQ(amount("T4A", "box014"), 0);
}

TEST_F(Slots, ReadersInsideTheCopyFollowTheRecount) {
    // T4 box87 reaches box14_1 when the T1 claims a volunteer amount; an
    // edit in copy 1 leaves copy 0 alone.
    field("T1", "line31220")->setFieldValue("3000");
    ASSERT_TRUE(enter("T4", "box14", "50000.00", 1));
    ASSERT_TRUE(enter("T4", num(6), "87", 1));
    ASSERT_TRUE(enter("T4", amt(6), "3000.00", 1));
    EXPECT_DOUBLE_EQ(amount("T4", "box14_1", 1), 53000);
    EXPECT_DOUBLE_EQ(amount("T4", "box14_1", 0), 0);
    field("T1", "line31220")->setFieldValue("0");
    EXPECT_DOUBLE_EQ(amount("T4", "box14_1", 1), 50000);
}

// A later copy leaves the totals its recount finds zero unmade, and makes
// one as the first copy holds it: the same zero, display, links and node.
TEST_F(Slots, ALaterCopysTotalsWaitUntilLookedUpAndAreTheFirstCopys) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.form);
        FormData* first = slip(f.form, 0);
        FormData* later = slip(f.form, 2);
        ASSERT_TRUE(enter(f.form, num(1), f.code, 0));
        ASSERT_TRUE(enter(f.form, amt(1), "5", 0));
        ASSERT_TRUE(enter(f.form, num(1), f.other, 2));
        ASSERT_TRUE(enter(f.form, amt(1), "7", 2));
        // Copy 1 was never recounted; copy 2 was, and its one total is made.
        EXPECT_NE(later->fieldDatas.findMade(f.otherBox), nullptr);
        std::vector<std::string> totals;
        for (const FieldData* x : first->fieldDatas)
            if (x->hasCalculation() && !x->inChart && x->calc == &writtenElsewhere) totals.emplace_back(x->fieldName);
        ASSERT_FALSE(totals.empty());
        // (The T4's and T4A's recount writes only totals; the others' write
        // more of the copy.)
        const bool countsOnly = f.form == std::string("T4") || f.form == std::string("T4A");
        size_t waiting = 0;
        for (const std::string& name : totals) waiting += later->fieldDatas.findMade(name) == nullptr;
        if (countsOnly) { EXPECT_GE(waiting, 20u) << "of " << totals.size(); }

        for (const std::string& name : totals) {
            if (name == f.box || name == f.otherBox) continue;
            SCOPED_TRACE(name);
            const FieldData* a = first->field(name);
            const FieldData* b = later->field(name);
            ASSERT_TRUE(a && b);
            EXPECT_EQ(b->parent, later);
            EXPECT_EQ(a->value, b->value);
            EXPECT_EQ(a->dispValue, b->dispValue);
            EXPECT_EQ(a->numValue, b->numValue);
            EXPECT_EQ(a->roundValue, b->roundValue);
            EXPECT_EQ(a->calc, b->calc);
            EXPECT_EQ(a->calculation, b->calculation);
            ASSERT_EQ(a->calculationLocal.srcField.size(), b->calculationLocal.srcField.size());
            for (size_t k = 0; k < a->calculationLocal.srcField.size(); ++k) {
                const SrcEntry& sa = a->calculationLocal.srcField[k];
                const SrcEntry& sb = b->calculationLocal.srcField[k];
                EXPECT_EQ(sa.key, sb.key);
                // (A field of the copy may be listed by name, and not made.)
                const FieldData* fa = sourceOf(sa, *a);
                const FieldData* fb = sourceOf(sb, *b);
                ASSERT_NE(fa, nullptr);
                if (!fb) continue;
                EXPECT_EQ(fa->fieldName, fb->fieldName);
                EXPECT_EQ(fb->parent == later, fa->parent == first) << "a source of its own copy";
            }
        }
        // A copy nothing was entered in keeps the totals nothing reads unmade.
        if (f.form == std::string("T4")) { EXPECT_EQ(slip(f.form, 1)->fieldDatas.findMade(f.box), nullptr); }
    }
}

// A later copy's calculated line that reads its own copy alone waits unmade
// until a source of it changes, and is then worked out as the first copy's.
TEST_F(Slots, ALaterCopysOwnLinesWaitUntilASourceChanges) {
    FormData* first = slip("T4", 0);
    FormData* idle = slip("T4", 1);
    FormData* later = slip("T4", 2);
    EXPECT_EQ(later->fieldDatas.findMade("line50340"), nullptr);
    // An entry in the first copy works out the first copy alone.
    ASSERT_TRUE(enter("T4", "box16", "500.00", 0));
    EXPECT_EQ(idle->fieldDatas.findMade("line50340"), nullptr);
    EXPECT_EQ(later->fieldDatas.findMade("line50340"), nullptr);
    // Looked up, it holds nothing, as a line never worked out, and is linked.
    FieldData* looked = idle->field("line50340");
    EXPECT_EQ(looked->value, "");
    EXPECT_EQ(looked->calc, first->field("line50340")->calc);
    EXPECT_FALSE(looked->calculationLocal.srcField.empty());

    ASSERT_TRUE(enter("T4", "box16", "500.00", 2));
    const FieldData* made = later->fieldDatas.findMade("line50340");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->value, "");
    EXPECT_EQ(made->value, first->field("line50340")->value);
}

TEST_F(Slots, ALoadedCopyRecountsOnce) {
    // A return file restores the slot fields with recalculation held back,
    // then asks each copy to recount; the totals equal those of live entries.
    FormData* t4 = slip("T4", 1);
    FormData* t5 = slip("T5");
    {
        FlagScope hold(calculation_inited, false);
        t4->field(num(1))->setFieldValue("40");
        t4->field(amt(1))->setFieldValue("100");
        t4->field(num(4))->setFieldValue("40");
        t4->field(amt(4))->setFieldValue("25.50");
        t5->field("percentage")->setFieldValue("40");
        t5->field(num(1))->setFieldValue("15");
        t5->field(amt(1))->setFieldValue("1000");
        t5->field("box13")->setFieldValue("500");
    }
    EXPECT_DOUBLE_EQ(t4->field("box40")->numValue, 0);
    EXPECT_TRUE(slips::recountCopy(*t4));
    EXPECT_DOUBLE_EQ(t4->field("box40")->numValue, 125.50);
    EXPECT_TRUE(slips::recountCopy(*t5));
    EXPECT_DOUBLE_EQ(t5->field("box15")->numValue, 400);   // 40 % of 1,000
    EXPECT_DOUBLE_EQ(t5->field("box13")->numValue, 200);   // 40 % of 500
    EXPECT_EQ(t5->field("box15")->value.substr(0, 4), "1000");
    EXPECT_FALSE(slips::recountCopy(*slip("T101")));
}

} // namespace
} // namespace t1::test
