// Deleting copies and clearing whole returns: what goes, what stays, the
// links that move, and the ReFILE log of a filed return.
#include "model/Clearing.h"
#include "model/Session.h"

#include "document/WorkBook.h"
#include "model/FormDataSFD.h"
#include "model/Messages.h"
#include "tests/support/ModelFixture.h"
#include "forms/FormRules.h"

#include <string>

namespace t1::test {
namespace {

// ID: filing marks. SL: a multi-copy slip (amt entered, twice = amt * 2,
// percentage). TOT: total = SL.amt over all copies, extra (entered), preset
// (a preset value on a page). SP: mine, other = the spouse's mine (spouse
// field). OWN: owns PART copies; sum = PART.v over its own PART copies.
// D1: catalogue type D.
class CId : public FormData {
public:
    // The base call comes first, here and in the classes below, so the form's own fields are added
    // to those the base class sets up.
    void add_fields() override {
        FormData::add_fields();
        pageNum = 1;
        new_fields({{"ReFile", kText}, {"returnNetfiled", kText}, {"returnAmended", kText}});
    }
};
class CIds : public FormDef<CId> {
public:
    void init() override { formName = "ID"; add_formData(); }
};

class CSlip : public FormData {
public:
    using Self = CSlip;
    // twice is the only calculated field: amt, percentage and name change only when a test or a
    // clearing stores into them.
    void add_fields() override {
        FormData::add_fields();
        pageNum = 1;
        new_fields({{"amt", kMoney}, {"twice", kMoney}, {"percentage", kPercent, 0, 2}, {"name", kText}});
    }
    const CalcTable& calcTable() const override {
        // A static local is built on the first call and shared by every copy of the form, so the
        // table must not hold anything that belongs to one copy.
        static const CalcTable t{{CALC(twice)}};
        return t;
    }
    void twice_cal() { result(num("amt") * 2); }
};
class CSlips : public FormDef<CSlip> {
public:
    void init() override { formName = "SL"; add_formData(); }
    // Names the result first and then the field its formula reads. Keep it in step with twice_cal:
    // a source left out here would not be known to feed twice.
    void add_cal_srcs() override { declare({{"twice", "amt"}}); }
};

class CTot : public FormData {
public:
    using Self = CTot;
    void add_fields() override {
        FormData::add_fields();
        pageNum = 1;
        new_fields({{"total", kMoney}, {"extra", kMoney}, {"preset", kMoney, 0, -1, "5"}});
    }
    const CalcTable& calcTable() const override {
        static const CalcTable t{{CALC(total)}};
        return t;
    }
    // Adds amt over all SL copies, so three slips of 10, 20 and 30 give 60, and the total must
    // fall when one of them is deleted.
    void total_cal() { result(fieldSumValue("amt", "SL")); }
};
class CTots : public FormDef<CTot> {
public:
    void init() override { formName = "TOT"; add_formData(); }
    // The third name is the form that holds the source; without it, as in CSlips, the source is a
    // field of the same form.
    void add_cal_srcs() override { declare({{"total", "amt", "SL"}}); }
};

class CSp : public FormData {
public:
    using Self = CSp;
    void add_fields() override {
        FormData::add_fields();
        pageNum = 1;
        new_fields({{"mine", kMoney}, {"other", kMoney, 0, -1, nullptr, false, true}});
    }
    const CalcTable& calcTable() const override {
        static const CalcTable t{{CALC(other)}};
        return t;
    }
    // The formula names mine plainly, yet other is a spouse field, so the read goes to the other
    // return: 300 stored in return 1 gives other = 300 in return 0.
    void other_cal() { result(num("mine")); }
};
class CSps : public FormDef<CSp> {
public:
    void init() override { formName = "SP"; add_formData(); }
    void add_cal_srcs() override { declare({{"other", "mine"}}); }
};

class COwn : public FormDataSup {
public:
    using Self = COwn;
    void add_fields() override {
        FormDataSup::add_fields();
        pageNum = 1;
        new_fields({{"sum", kMoney}});
        // Opens the list under the name that attachSubFormCopy and subFormList use later; the
        // three must agree on "PART".
        addSubFormList("PART");
    }
    const CalcTable& calcTable() const override {
        static const CalcTable t{{CALC(sum)}};
        return t;
    }
    // Passing this limits the sum to the PART copies attached to this owner. A plain fieldSumValue
    // would give two owners the same total.
    void sum_cal() { result(fieldSumValueSubForm("v", "PART", this)); }
};
class COwns : public FormDef<COwn, FormBaseSup> {
public:
    void init() override { formName = "OWN"; add_formData(); }
    // The source is declared for PART as a whole; which copies count for an owner is settled only
    // in sum_cal.
    void add_cal_srcs() override { declare({{"sum", "v", "PART"}}); }
};

class CPart : public FormDataSub {
public:
    void add_fields() override {
        FormDataSub::add_fields();
        pageNum = 1;
        new_fields({{"v", kMoney}});
    }
};
class CParts : public FormDef<CPart, FormBaseSub> {
public:
    // supFormName must match the formName that COwns sets, since it ties each PART copy to its
    // owning form.
    void init() override {
        formName = "PART";
        supFormName = "OWN";
        add_formData();
    }
};

class CD1 : public FormData {
public:
    // Sets no pageNum, unlike the other forms here, and so keeps what the base class gives.
    void add_fields() override {
        FormData::add_fields();
        new_fields({{"v", kMoney}});
    }
};
class CD1s : public FormDef<CD1> {
public:
    void init() override { formName = "D1"; add_formData(); }
};

const Registry& clearRegistry() {
    // Static, because a reference to it is returned and must outlive the call. Type and order
    // matter to the tests: D1, the only type D entry, is visible without being added and is where
    // the view goes once SL is switched off.
    static const Registry reg = {
        {"ID", "N", false, "Identification", false, &makeForm<CIds>},
        {"SL", "N", true, "Slip", false, &makeForm<CSlips>},
        {"TOT", "N", false, "Totals", false, &makeForm<CTots>},
        {"SP", "N", false, "Spouse", false, &makeForm<CSps>},
        {"OWN", "N", true, "Owner", false, &makeForm<COwns>},
        {"PART", "N", true, "Part", false, &makeForm<CParts>},
        {"D1", "D", true, "Always", false, &makeForm<CD1s>},
    };
    return reg;
}

class Clearing : public RegistryModel {
protected:
    void SetUp() override {
        buildWith(clearRegistry());
    }
    void TearDown() override {
        // The hooks are shared beyond one test, so they are put back to their defaults before the
        // model goes, and none set here reaches the next test.
        clearingHooks() = ClearingHooks{};
        RegistryModel::TearDown();
    }
    // ret is the return's index, 0 for the taxpayer and 1 for the spouse. It does not depend on
    // taxpayerNumber, so return 1 can be reached while the document is single.
    FormBase* def(const char* form, int ret = 0) { return session().taxpayers[ret]->form(form); }
    FormData* copy(const char* form, int i = 0, int ret = 0) { return def(form, ret)->copy(i); }
    FieldData* f(const char* form, const char* name, int i = 0, int ret = 0) { return copy(form, i, ret)->field(name); }
    // n copies of a form in a return (the first addForm switches it on).
    void copies(const char* form, int n, int ret = 0) {
        TaxpayerScope s(ret);
        // Makes n calls in all. On an unused form the first only switches copy 0 on, leaving n
        // copies; on a form already in use every call adds one, so copies("SL", 1) after
        // copies("SL", 3) gives a fourth.
        session().taxpayers[ret]->addForm(form);
        for (int i = 1; i < n; ++i) session().taxpayers[ret]->addForm(form);
    }
    void set(const char* form, const char* name, const char* v, int i = 0, int ret = 0) {
        f(form, name, i, ret)->setFieldValue(v);
    }
    // Also false when there is no workbook, so a false answer alone does not prove that a document
    // is saved.
    bool unsaved() const { return thisWorkBook && !thisWorkBook->saved; }
};

TEST_F(Clearing, ACoupleThatBecameSingleKeepsNothingOfTheSpouse) {
    session().taxpayerNumber = 2;
    for (int r = 0; r < 2; ++r) {
        copies("SL", 3, r);
        copies("OWN", 1, r);
        copies("PART", 2, r);
        set("SL", "amt", "100", 0, r);
        set("SL", "amt", "20", 2, r);
        set("SL", "name", "Bank", 1, r);
        set("TOT", "extra", "9", 0, r);
        set("SP", "mine", "1000", 0, r);
        auto* own = static_cast<FormDataSup*>(copy("OWN", 0, r));
        // Copy 1 is attached for real while copy 0 only gets the owner's name used in loading.
        // Copy 0 is the one expected to survive the clearing, so its leftover link data can be
        // checked afterwards.
        own->attachSubFormCopy("PART", static_cast<FormDataSub*>(copy("PART", 1, r)));
        static_cast<FormDataSub*>(copy("PART", 0, r))->supFormDataNameLoading = "OWN";
        set("PART", "v", "7", 1, r);
        session().taxpayers[r]->interviewFlagsTree->addChild("HasSlips")->flag = true;
    }
    // The link is one pointer in each copy, so both directions have to be set by hand.
    copy("SL", 1, 0)->spouseForm = copy("SL", 1, 1);
    copy("SL", 1, 1)->spouseForm = copy("SL", 1, 0);
    ASSERT_DOUBLE_EQ(f("SP", "other", 0, 1)->numValue, 1000);
    // 100 from copy 0 and 20 from copy 2; copy 1 holds only a name and adds nothing.
    ASSERT_DOUBLE_EQ(f("TOT", "total", 0, 1)->numValue, 120);
    ASSERT_DOUBLE_EQ(f("OWN", "sum", 0, 1)->numValue, 7);
    def("SL", 1)->delFormData4ReFile = "1=<x/>";

    session().taxpayerNumber = 1;   // the couple split before the next file is started
    // Emptied so that the first text found below comes from clearForms and not from the setup.
    ui->statusTexts.clear();
    clearForms();

    EXPECT_FALSE(clearing);
    EXPECT_FALSE(inBatch);
    ASSERT_FALSE(ui->statusTexts.empty());
    EXPECT_EQ(ui->statusTexts.front(), "Clearing forms...");
    // Runs over both returns although taxpayerNumber is now 1. Clearing that went by that count
    // would leave the spouse's data in place for the next couple.
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE("return " + std::to_string(r));
        for (FormBase* d : session().taxpayers[r]->allForms) {
            // A cleared form keeps one empty copy, never none, so copy 0 can still be reached.
            EXPECT_EQ(d->formDatas.size(), 1u) << d->formName;
            EXPECT_TRUE(d->delFormData4ReFile.empty());
            for (FormData* c : d->formDatas) {
                EXPECT_EQ(c->spouseForm, nullptr);
                for (FieldData* fd : c->fieldDatas) {
                    // Fields of this value type may still show text after clearing, so they are
                    // left out of the blank check.
                    if (fd->valueType == 2) continue;
                    EXPECT_TRUE(fd->dispValue.empty()) << d->formName << "." << fd->fieldName;
                }
            }
        }
        EXPECT_DOUBLE_EQ(f("TOT", "total", 0, r)->numValue, 0);
        EXPECT_EQ(f("TOT", "preset", 0, r)->value, "5");
        EXPECT_TRUE(static_cast<FormDataSup*>(copy("OWN", 0, r))->subFormList("PART")->empty());
        auto* part = static_cast<FormDataSub*>(copy("PART", 0, r));
        EXPECT_EQ(part->supFormData, nullptr);
        EXPECT_TRUE(part->supFormDataNameLoading.empty());
        EXPECT_EQ(part->supFormDataIndexLoading, -1);
        const formlist& fl = session().taxpayers[r]->formList;
        EXPECT_FALSE(fl.getFormUsed(fl.indexOf("SL")));
        EXPECT_FALSE(session().taxpayers[r]->interviewFlags("HasSlips")->flag);
    }
}

TEST_F(Clearing, DeletingCopiesOfAMultiCopyForm) {
    copies("SL", 3);
    set("SL", "amt", "10", 0);
    set("SL", "amt", "20", 1);
    set("SL", "amt", "30", 2);
    ASSERT_DOUBLE_EQ(f("TOT", "total")->numValue, 60);
    // The addresses are kept so that later checks can tell whether a copy has moved or been
    // replaced by a new one.
    FormData* first = copy("SL", 0);
    FormData* second = copy("SL", 1);

    // The last of three: the one before it is shown.
    ASSERT_FALSE(unsaved());
    // The index counts from 0, so 2 is the third slip. The answer names the form, copy and page to
    // show next.
    auto next = deleForm("SL", 2);
    EXPECT_EQ(def("SL")->formDatas.size(), 2u);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->form, "SL");
    EXPECT_EQ(next->copy, 1);
    EXPECT_EQ(next->page, 1);
    EXPECT_DOUBLE_EQ(f("TOT", "total")->numValue, 30);
    EXPECT_EQ(ui->chartRedraws, 1);
    EXPECT_TRUE(unsaved());

    // Copy 0: its links move to the former copy 1, which is now copy 0.
    next = deleForm("SL", 0);
    ASSERT_EQ(def("SL")->formDatas.size(), 1u);
    EXPECT_EQ(copy("SL", 0), second);
    EXPECT_EQ(next->copy, 0);
    // calculationForm still points at the deleted first copy, while TOT's source link has moved to
    // the new copy 0. Code that uses calculationForm must not take it for the copy now at index 0.
    EXPECT_EQ(def("SL")->calculationForm, first);
    EXPECT_EQ(f("TOT", "total")->calculationLocal.findSrc("amt", "SL"), f("SL", "amt"));
    EXPECT_DOUBLE_EQ(f("TOT", "total")->numValue, 20);
    set("SL", "amt", "50", 0);
    // A new store proves the moved links work: total follows to 50, and twice to 100, where a
    // stale link would leave the old 20.
    EXPECT_DOUBLE_EQ(f("TOT", "total")->numValue, 50);
    EXPECT_DOUBLE_EQ(f("SL", "twice")->numValue, 100);

    // The only copy stays, emptied, and the form is switched off; the view
    // moves on to the next form the catalogue gives.
    next = deleForm("SL", 0);
    ASSERT_EQ(def("SL")->formDatas.size(), 1u);
    // The last copy is emptied in place, the same object as before, so pointers to it stay valid.
    EXPECT_EQ(copy("SL", 0), second);
    EXPECT_TRUE(f("SL", "amt")->value.empty());
    EXPECT_DOUBLE_EQ(f("TOT", "total")->numValue, 0);
    const formlist& fl = session().taxpayers[0]->formList;
    EXPECT_FALSE(fl.getFormUsed(fl.indexOf("SL")));
    EXPECT_EQ(next->form, "D1");
    EXPECT_EQ(next->copy, 0);

    // No such copy: nothing is deleted and no place is answered.
    EXPECT_FALSE(deleForm("SL", 5));
}

TEST_F(Clearing, AFiledReturnLogsEachDeletedCopyOnceAndStampsTheAmendment) {
    copies("SL", 3);
    set("ID", "ReFile", "Ready");
    set("ID", "returnNetfiled", "2025-02-20");
    copies("SL", 1);   // a fourth copy, added after filing
    ASSERT_TRUE(copy("SL", 3)->add4ReFile);

    deleForm("SL", 3);
    // The fourth copy was not part of what was filed, so its deletion leaves no log entry.
    EXPECT_TRUE(def("SL")->delFormData4ReFile.empty());
    deleForm("SL", 2);
    deleForm("SL", 1);
    const std::string log = def("SL")->delFormData4ReFile.text();
    // Log entries carry the copy number counted from 1 and are joined by a bar in the order of
    // deletion: index 2 is logged as 3, then index 1 as 2. The rfind from position 0 tests that
    // the text starts with "3=".
    EXPECT_EQ(log.rfind("3=", 0), 0u) << log;
    EXPECT_NE(log.find("|2="), std::string::npos) << log;
    EXPECT_EQ(log.find("4="), std::string::npos) << log;
    EXPECT_EQ(f("ID", "returnAmended")->value, "2025-03-01");
}

TEST_F(Clearing, ACopySplitWithTheSpouse) {
    session().taxpayerNumber = 2;
    copies("SL", 2, 0);
    copies("SL", 2, 1);
    // Called again after a copy is added, because a new copy starts without the link to the
    // spouse's.
    auto link = [&] {
        copy("SL", 1, 0)->spouseForm = copy("SL", 1, 1);
        copy("SL", 1, 1)->spouseForm = copy("SL", 1, 0);
    };
    link();
    set("SL", "percentage", "40", 1, 1);

    // No: the spouse's copy stays, unlinked, its share emptied.
    ui->alertAnswers = {1};
    FormData* spouseCopy = copy("SL", 1, 1);
    // The scripted answer is the button's index: 1 stands for No and 0 for Yes.
    deleForm("SL", 1);
    EXPECT_EQ(ui->alertsShown.size(), 1u);
    EXPECT_EQ(ui->lastAlertBody(),
              "You have split the SL with your spouse. Do you also want to delete it from your spouse return?");
    EXPECT_EQ(def("SL", 0)->formDatas.size(), 1u);
    EXPECT_EQ(def("SL", 1)->formDatas.size(), 2u);
    EXPECT_EQ(spouseCopy->spouseForm, nullptr);
    EXPECT_TRUE(spouseCopy->field("percentage")->value.empty());

    // Yes: both go, with one question.
    copies("SL", 1, 0);
    link();
    ui->alertsShown.clear();
    ui->alertAnswers = {0};
    deleForm("SL", 1);
    // Deleting the spouse's copy along with this one must not ask the same question from the other
    // side.
    EXPECT_EQ(ui->alertsShown.size(), 1u);
    EXPECT_EQ(def("SL", 0)->formDatas.size(), 1u);
    EXPECT_EQ(def("SL", 1)->formDatas.size(), 1u);
    // The spouse's return was worked on in between, so the current return has to be put back.
    EXPECT_EQ(session().currTaxpayer, 0);
}

TEST_F(Clearing, ASubFormCopyLeavesItsOwner) {
    copies("OWN", 2);
    copies("PART", 3);
    auto* own0 = static_cast<FormDataSup*>(copy("OWN", 0));
    auto* own1 = static_cast<FormDataSup*>(copy("OWN", 1));
    // Ownership is interleaved, copies 0 and 2 here and copy 1 with the other owner, so a sum
    // taken by position instead of by owner would show up.
    own0->attachSubFormCopy("PART", static_cast<FormDataSub*>(copy("PART", 0)));
    own0->attachSubFormCopy("PART", static_cast<FormDataSub*>(copy("PART", 2)));
    own1->attachSubFormCopy("PART", static_cast<FormDataSub*>(copy("PART", 1)));
    set("PART", "v", "5", 0);
    set("PART", "v", "6", 1);
    set("PART", "v", "7", 2);
    // Each owner sums only its own sub-form copies.
    EXPECT_DOUBLE_EQ(f("OWN", "sum", 0)->numValue, 12);
    EXPECT_DOUBLE_EQ(f("OWN", "sum", 1)->numValue, 6);

    FormData* gone = copy("PART", 2);
    deleForm("PART", 2);
    // gone is only compared by address here, never read, since its copy has been deleted.
    EXPECT_FALSE(own0->ownsSubFormCopy("PART", gone));
    EXPECT_EQ(own0->subFormList("PART")->size(), 1u);
    // 12 less the deleted 7 leaves 5, and the other owner's 6 is untouched.
    EXPECT_DOUBLE_EQ(f("OWN", "sum", 0)->numValue, 5);
    EXPECT_DOUBLE_EQ(f("OWN", "sum", 1)->numValue, 6);
}

TEST_F(Clearing, SpouseFieldsAreRecalculatedOnlyForACouple) {
    set("SP", "mine", "300", 0, 1);
    // A direct store with setFieldValue does not mark the document unsaved, so the mark checked
    // below comes from recal_spouse.
    ASSERT_FALSE(unsaved());
    recal_spouse();   // single: nothing changes, but the document is unsaved
    EXPECT_TRUE(f("SP", "other", 0, 0)->value.empty());
    EXPECT_TRUE(unsaved());
    session().taxpayerNumber = 2;
    recal_spouse();
    EXPECT_DOUBLE_EQ(f("SP", "other", 0, 0)->numValue, 300);
}

TEST_F(Clearing, Lookups) {
    EXPECT_EQ(extractNumber("S3 (12)"), 12);
    // Failure has two answers, -1 here and 0 for the next two texts, so a caller that tests for
    // only one of them misses the other.
    EXPECT_EQ(extractNumber("T4"), -1);
    EXPECT_EQ(extractNumber("Form S3"), 0);
    EXPECT_EQ(extractNumber("S3 )1("), 0);

    EXPECT_TRUE(formVisible(0, "D1"));
    // A type N form is visible only once it is in use, and an unknown name is answered with false.
    EXPECT_FALSE(formVisible(0, "SL"));
    copies("SL", 1);
    EXPECT_TRUE(formVisible(0, "SL"));
    EXPECT_FALSE(formVisible(0, "NOPE"));

    for (const char* s : {"T3", "T4", "T4A", "T4A(P)", "T4RSP", "T4RIF", "T5", "T5013"}) EXPECT_TRUE(isAFRMsgSlip(s));
    // The name must match as a whole: T4A is in the set, but a name that merely begins with it is
    // not.
    EXPECT_FALSE(isAFRMsgSlip("T4A(OAS)"));

    interviewIndexes() = {2, 5};
    EXPECT_EQ(getInterviewFormIndex("SL"), 2);
    EXPECT_EQ(getInterviewFormIndex("PART"), 5);
    // The list is shared state set by hand above, so it is emptied again for whatever runs next.
    interviewIndexes() = {};

    std::vector<FormData*> list = def("SL")->formDatas;
    // The lookup goes by the copy's address, so a copied list works as well, and a copy of another
    // form gives -1.
    EXPECT_EQ(getFormIndex(list, copy("SL", 0)), 0);
    EXPECT_EQ(getFormIndex(list, copy("TOT", 0)), -1);
}

} // namespace
} // namespace t1::test
