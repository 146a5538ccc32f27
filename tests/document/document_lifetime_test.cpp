// Whatever a document works out belongs to it. One window serves many
// returns: after File > Open, File > New, Carry Forward and adding the
// spouse's return, every field of every form (every copy, both returns)
// holds what the same steps give on a model just built, whatever was open
// before.
//
// The return files of fixtures/lifetime: A, B and C are the returns of the
// fault report (A: T4 box 14 10,000, a T3 with code 24 of 5,000 and a T4A with
// code 106 of 14,000; B: T4 box 14 70,000; C: a T4A with code 028 of
// 2,000); married is a single return ready for the spouse's; slips holds
// every kind of slip; foreign a T1134 and a T1135; the rest are returns of
// the tools tests (a couple splitting a pension, a couple with child care,
// self-employment, business in two provinces, a final return, Quebec,
// Nunavut, medical expenses and donations, a farm, a landlord), written by
// t1calc and left with what was entered: the reader works the rest out.
#include "tests/document/DocumentTestSupport.h"

#include "document/CarryForward.h"
#include "document/Couple.h"
#include "document/Session.h"
#include "forms/FormsState.h"
#include "model/Accessors.h"
#include "model/Entry.h"
#include "model/Globals.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace t1::test {
namespace {

std::string lifetimeFile(const std::string& name) { return fixture("lifetime/" + name).string(); }

// What the model holds for the document, one line for each thing it holds
// ("what<TAB>value"), in the model's own order: the value of every field of
// every copy of both returns (a field never made holds nothing, as one
// made and empty; a number is written as a number) and what each shows, the
// copies' links and ReFILE marks, the forms in use, the filing results, the
// interview's flags and pages, and the session's switches.
class Listing {
public:
    std::string text;
    Listing() { text.reserve(1 << 19); }
    // A line from the pieces of its key and its value.
    template <class... Key>
    void line(std::string_view value, const Key&... key) {
        (text.append(std::string_view(key)), ...);
        text += '\t';
        text.append(value);
        text += '\n';
    }
};

void flagsOf(const InterviewFlags& node, const std::string& at, Listing& out) {
    node.children.forEachKeyed([&](const std::string& name, InterviewFlags* c) {
        if (c->flag || c->disabled)
            out.line(std::string(c->flag ? "set" : "") + (c->disabled ? " disabled" : ""), at, name);
        flagsOf(*c, at + name + "/", out);
    });
}

std::string wholeModel() {
    Listing out;
    out.line(std::to_string(session().taxpayerNumber), "returns");
    out.line(std::to_string(session().currTaxpayer), "current return");
    out.line(currProvince, "province");
    for (int i = 0; i < visitedProvince.count(); ++i) out.line("Y", "visited ", visitedProvince.at(i));
    out.line(std::to_string(thisWorkBook->maritalStatus), "marital code");
    for (int r = 0; r < 2; ++r) {
        Taxpayer* tp = taxpayerAt(r);
        const std::string ret = std::to_string(r) + "/";
        out.line(tp->NetfileXML + "|" + tp->ReFileXML, ret, "filing");
        out.line(std::to_string(tp->returnReviewed) + std::to_string(tp->reviewDone) +
                     std::to_string(tp->barcodeReviewDone),
                 ret, "reviewed");
        for (const std::string& page : thisWorkBook->shownPages[static_cast<size_t>(r)])
            out.line("Y", ret, "page ", page);
        flagsOf(*tp->interviewFlagsTree, ret + "flag ", out);
        for (int i = 0; i < tp->formList.iFormcount(); ++i)
            if (tp->formList.getFormUsed(i)) out.line("Y", ret, "uses ", tp->formList.getForm(i));
        tp->allForms.forEachKeyed([&](const std::string& name, FormBase* d) {
            if (!d->delFormData4ReFile.empty() || !d->spouse_delFormData4ReFile.empty())
                out.line(d->delFormData4ReFile.text() + "|" + d->spouse_delFormData4ReFile.text(), ret, name, " deleted");
            for (size_t k = 0; k < d->formDatas.size(); ++k) {
                const FormData* c = d->formDatas[k];
                const std::string copy = ret + name + "#" + std::to_string(k);
                const bool marked = c->add4ReFile || c->spouse_add4ReFile || !c->fields4ReFile.empty() ||
                                    !c->spouse_fields4ReFile.empty();
                if (marked)
                    out.line(std::string(c->add4ReFile ? "added" : "") + (c->spouse_add4ReFile ? " spouse added" : "") +
                                 "|" + c->fields4ReFile.text() + "|" + c->spouse_fields4ReFile.text(),
                             copy, " ReFILE");
                if (c->spouseForm) out.line(std::to_string(c->spouseForm->copyIndex()), copy, " spouse copy");
                for (int s = 0; s < 3; ++s)
                    if (c->childForms[s]) out.line(c->childForms[s]->formName(), copy, " child ", std::to_string(s));
                c->fieldDatas.forEachMade([&](const FieldData* f) {
                    const std::string_view field = f->fieldName;
                    if (f->isTextKind() ? !f->value.empty() : f->numValue != 0) {
                        char number[40];
                        const std::string_view value =
                            f->isTextKind()
                                ? std::string_view(f->value)
                                : std::string_view(number, static_cast<size_t>(std::snprintf(
                                                               number, sizeof number, "%.10g", f->numValue)));
                        out.line(value, copy, ".", field);
                    }
                    if (!f->dispValue.empty()) out.line(std::string_view(f->dispValue), copy, ".", field, " shows");
                });
            }
        });
    }
    return std::move(out.text);
}

std::map<std::string, std::string> linesOf(const std::string& text) {
    std::map<std::string, std::string> m;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        const size_t tab = l.find('\t');
        m[l.substr(0, tab)] = tab == std::string::npos ? std::string() : l.substr(tab + 1);
    }
    return m;
}

// The differences, the first few of them, for a readable failure.
std::string firstDifferences(const std::string& fresh, const std::string& got) {
    std::string all = snapshotDiff(linesOf(fresh), linesOf(got)), out;
    if (all.empty()) return "  the same lines in another order\n";
    size_t lines = 0, at = 0;
    while (at < all.size() && lines < 30) {
        size_t end = all.find('\n', at);
        if (end == std::string::npos) end = all.size();
        out += all.substr(at, end - at + 1);
        at = end + 1;
        ++lines;
    }
    if (at < all.size()) out += "  ...\n";
    return out;
}

// Every ordered pair of n states once, each state reached from the one
// before: a walk through every edge of the complete directed graph (n(n-1)
// steps after the first state).
std::vector<int> everyOrderedPair(int n) {
    std::vector<int> used(static_cast<size_t>(n), 0), stack{0}, walk;
    while (!stack.empty()) {
        const int v = stack.back();
        if (used[static_cast<size_t>(v)] < n - 1) {
            stack.push_back((v + ++used[static_cast<size_t>(v)]) % n);
        } else {
            walk.push_back(v);
            stack.pop_back();
        }
    }
    std::reverse(walk.begin(), walk.end());
    return walk;
}

class DocumentLifetime : public DocumentTest {
protected:
    // A model just built, as the application starts.
    void startFresh() {
        resetModel();
        init_define();
        buildModel();
        thisWorkBook->Workbook_Open();
    }
    // File > Open (the document was saved: nothing is asked).
    bool open(const std::string& name) {
        thisWorkBook->saved = true;
        return thisWorkBook->openFile(lifetimeFile(name));
    }
    void fileNew() {
        thisWorkBook->saved = true;
        thisWorkBook->newTaxFile();
    }
    double line(const char* name, int ret = 0) { return getFieldValue(name, "T1", 0, ret).num(); }
};

TEST_F(DocumentLifetime, TheIncomeOfTheReturnOpenedBeforeIsNotCarriedIntoTheNext) {
    // A: employment 10,000 (line 10100), the T3's foreign business income
    // 5,000 (code 24, line 13500), the T4A's death benefit 14,000 less the
    // tax-free 10,000 (code 106, line 13000): total income 19,000.
    ASSERT_TRUE(open("A.X24"));
    EXPECT_EQ(line("line10100"), 10000);
    EXPECT_EQ(line("line13500"), 5000);
    EXPECT_EQ(line("line13000"), 4000);
    EXPECT_EQ(line("line15000"), 19000);

    // B: employment 70,000 and nothing else.
    ASSERT_TRUE(open("B.X24"));
    EXPECT_EQ(line("line10100"), 70000);
    EXPECT_EQ(line("line13000"), 0);
    EXPECT_EQ(line("line13500"), 0);
    EXPECT_EQ(line("line15000"), 70000);
    // What a save writes is B's.
    const std::string saved = tmp.file("B-saved.X24");
    ASSERT_TRUE(thisWorkBook->saveTaxFileLocal(saved));
    EXPECT_NE(slurp(saved).find("<field name=\"line15000\" type=\"1\">70,000.00</field>"), std::string::npos);

    // C's other pension income (a T4A, code 028: 2,000 on line 13000) goes
    // too, whatever came before it.
    ASSERT_TRUE(open("C.X24"));
    EXPECT_EQ(line("line13000"), 2000);
    ASSERT_TRUE(open("B.X24"));
    EXPECT_EQ(line("line13000"), 0);
    EXPECT_EQ(line("line15000"), 70000);

    // File > New after A: an empty return.
    ASSERT_TRUE(open("A.X24"));
    fileNew();
    EXPECT_EQ(line("line15000"), 0);
    EXPECT_EQ(line("line13000"), 0);
    EXPECT_EQ(line("line13500"), 0);
}

TEST_F(DocumentLifetime, AnEntryStillPendingInTheReturnLeftIsNotStoredInTheNext) {
    // Typed into A's T4 and not committed when B is opened (the system
    // hands the application a file): the field, copy 0's, stays.
    ASSERT_TRUE(open("A.X24"));
    notePendingEntry(*field("T4", "box14"), "12,345");
    ASSERT_TRUE(open("B.X24"));
    EXPECT_FALSE(hasPendingEntry());
    EXPECT_TRUE(commitPendingEntry());
    EXPECT_EQ(field("T4", "box14")->numValue, 70000);
    EXPECT_EQ(line("line15000"), 70000);
}

TEST_F(DocumentLifetime, EveryFieldOfEveryFormIsWhatAModelJustBuiltGives) {
    trace.reset();   // the formulas' reads are traced by the other tests
    const std::string prior = fixture("prior.X23").string();
    struct State {
        std::string name;
        std::function<bool()> reach;
    };
    std::vector<State> states;
    for (const char* f : {"A.X24", "B.X24", "C.X24", "slips.X24", "foreign.X24", "couple-pension-split.X24",
                          "couple-child-care.X24", "self-employed.X24", "two-provinces.X24", "final-return.X24",
                          "quebec.X24", "nunavut.X24", "medical-donations.X24", "farm.X24", "landlord.X24"})
        states.push_back({std::string("open ") + f, [this, f] { return open(f); }});
    states.push_back({"File > New", [this] { return fileNew(), true; }});
    states.push_back({"File > New, then Carry Forward", [this, prior] {
                          fileNew();
                          return carryForwardFrom(prior);
                      }});
    states.push_back({"open B.X24, then Carry Forward",
                      [this, prior] { return open("B.X24") && carryForwardFrom(prior); }});
    states.push_back({"open married.X24, then add the spouse's return", [this] {
                          if (!open("married.X24")) return false;
                          const SpouseReturnCheck check = checkSpouseReturn();
                          if (!check.refusal.empty()) return false;
                          thisWorkBook->maritalStatus = check.maritalCode;
                          addSpouseReturn(check.maritalCode);
                          return true;
                      }});

    // Each state reached on a model just built.
    std::vector<std::string> fresh;
    for (const State& s : states) {
        startFresh();
        ui->alertsShown.clear();
        ASSERT_TRUE(s.reach()) << s.name << ": " << ui->lastAlertBody();
        EXPECT_TRUE(ui->alertsShown.empty()) << s.name << ": " << ui->lastAlertBody();
        fresh.push_back(wholeModel());
    }

    // Then one after another in one model, every state after every other.
    startFresh();
    int failures = 0;
    std::string before = "a model just built";
    for (int i : everyOrderedPair(static_cast<int>(states.size()))) {
        const State& s = states[static_cast<size_t>(i)];
        ASSERT_TRUE(s.reach()) << s.name << " after " << before << ": " << ui->lastAlertBody();
        const auto got = wholeModel();
        if (got != fresh[static_cast<size_t>(i)] && ++failures <= 5)
            ADD_FAILURE() << s.name << " after " << before << " differs from a model just built:\n"
                          << firstDifferences(fresh[static_cast<size_t>(i)], got);
        before = s.name;
    }
    EXPECT_EQ(failures, 0) << "states that differ from a model just built";
}

} // namespace
} // namespace t1::test
