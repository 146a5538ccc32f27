// The application's registry of forms, its catalogue and its vocabulary.
#include "tests/support/ModelFixture.h"

#include "forms/Registry.h"
#include "forms/stubs/StubForms.h"
#include "platform/testing/ScriptedPlatform.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace t1::test {
namespace {

// These tests check the application's form registry and the catalogue derived from it, first as a
// built model holds them and then as plain text parsing. The AppModel tests compare each return's
// forms with the registry, by position and by name, and look for links or calculations that failed
// while the model was built. The Catalogue tests need no model: they feed short texts to
// loadFormList and read the entries back by index or by name. Several expected counts are fixed
// numbers, so registering or removing a form means updating them here.
TEST_F(AppModel, BothReturnsHoldEveryForm) {
    const Registry& reg = formRegistry();
    ASSERT_EQ(reg.size(), 269u);
    int lazy = 0;
    for (int r = 0; r < 2; ++r) {
        Taxpayer* tp = session().taxpayers[r].get();
        EXPECT_EQ(tp->allForms.count(), 269u);
        for (size_t i = 0; i < reg.size(); ++i) {
            FormBase* d = tp->allForms.objectAtIndex(i);
            EXPECT_EQ(d->formName, reg[i].name);
            EXPECT_EQ(d->parent, tp);
            // Only the first return is counted, so the total below is per return and not doubled
            // by the outer loop.
            if (r == 0 && d->internalField) ++lazy;
        }
    }
    EXPECT_EQ(lazy, 133);
    EXPECT_EQ(std::string(reg.front().name), "BLANK");
    EXPECT_EQ(std::string(reg.back().name), "X12");
    // BLANK holds nothing; child forms have no copy until a parent asks.
    EXPECT_TRUE(session().taxpayers[0]->form("BLANK")->copy(0)->fieldDatas.empty());
    EXPECT_TRUE(session().taxpayers[0]->form("MOTOR")->formDatas.empty());
    EXPECT_EQ(session().taxpayers[0]->form("T777s1")->isSubForm, true);
    EXPECT_EQ(session().taxpayers[0]->form("T777")->isSupForm, true);
}

TEST_F(AppModel, CatalogueIsTheRegistryAndSetsTypes) {
    // Opened as binary so that line ends reach the comparison unchanged; the catalogue's lines end
    // in a carriage return and a line feed.
    std::ifstream in(std::string(T1_BUILD_DIR) + "/config/form.lst", std::ios::binary);
    ASSERT_TRUE(in) << "config/form.lst is generated at build time";
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), catalogueText(formRegistry()));

    const formlist& fl = session().taxpayers[0]->formList;
    // Five of the 269 registered forms are internal, which leaves 264 catalogue entries.
    EXPECT_EQ(fl.iFormcount(), 264) << "the internal forms stay out of the catalogue";
    for (int i = 0; i < fl.iFormcount(); ++i) {
        FormBase* d = session().taxpayers[0]->form(fl.getForm(i));
        ASSERT_NE(d, nullptr) << fl.getForm(i);
        EXPECT_EQ(d->formType, fl.getFormType(i));
        // Whatever is not "N" in the third field means the form may have several copies.
        EXPECT_EQ(d->formMultiFormData, fl.getMulti(i) != "N");
        // A catalogue line is split at spaces and its title is the fourth piece, so a title
        // containing a space would lose everything after its first word.
        EXPECT_EQ(fl.getFormTitle(i).find(' '), std::string::npos);
        EXPECT_FALSE(fl.getFormUsed(i));
    }
    EXPECT_EQ(session().taxpayers[0]->form("T1")->formType, "D");
    EXPECT_FALSE(session().taxpayers[0]->form("T1")->formMultiFormData);
    EXPECT_TRUE(session().taxpayers[0]->form("T4")->formMultiFormData);
    EXPECT_EQ(session().taxpayers[0]->form("ON428")->formType, "P");
    EXPECT_EQ(session().taxpayers[0]->form("Field")->formType, "") << "not in the catalogue";
}

// The fault counters cover what went wrong during the build, and the loop then inspects each field
// of the copies that exist. Forms without a copy contribute nothing to the loop.
TEST_F(AppModel, VocabularyResolves) {
    // Every field that reads sources has a calculation, every declared link
    // found its field, and nothing was reported while the model was built.
    EXPECT_EQ(engineFaults().missingSource, 0);
    EXPECT_EQ(engineFaults().missingCalc, 0);
    for (int r = 0; r < 2; ++r)
        session().taxpayers[r]->allForms.forEachKeyed([&](const std::string& name, FormBase* d) {
            for (FormData* c : d->formDatas)
                for (FieldData* f : c->fieldDatas) {
                    if (!f->calculationLocal.srcField.empty()) {
                        EXPECT_TRUE(f->hasCalculation())
                            << name << "." << f->fieldName << " has sources but no calculation";
                    }
                }
        });
    // The stub table names only registered forms.
    std::set<std::string> names;
    for (const auto& r : formRegistry()) names.insert(r.name);
    // A stub naming an unregistered form fails here, with that name in the message.
    for (const auto& f : allStubFields()) EXPECT_TRUE(names.count(f.form)) << f.form;
}

TEST_F(AppModel, FormsOtherFormsReadAreRegisteredWithThoseFields) {
    // A few of the links the T1 and the slips rely on.
    EXPECT_NE(field("T4", "box14_1"), nullptr);
    EXPECT_NE(field("T2203", "line52150"), nullptr);
    EXPECT_NE(field("S5A", "chart2_amount30450"), nullptr);
    EXPECT_NE(field("APPENDIX", "medicalToSpouse"), nullptr);
    EXPECT_EQ(field("T4", "box14_1")->fieldType, kMoney);
}

// internalField stays true until addForm builds the form. Reading a field of the unbuilt form
// gives empty text, even for a name it may not have, and addForm also marks the form as used in
// the return's catalogue.
TEST_F(AppModel, LazyFormsBuildOnFirstUse) {
    Taxpayer* tp = session().taxpayers[0].get();
    FormBase* sum = tp->form("SUM");
    ASSERT_TRUE(sum->internalField);
    EXPECT_EQ(getFieldValue("anything", "SUM").str(), "");
    tp->addForm("SUM");
    EXPECT_FALSE(sum->internalField);
    EXPECT_TRUE(tp->formList.getFormUsed(tp->formList.indexOf("SUM")));
}

// One catalogue text with the form names it should give, in order. An empty list of names means
// that no entry may be read.
struct CatCase {
    const char* text;
    std::vector<std::string> names;
    std::string fourth;   // title of the first entry
};

TEST(Catalogue, ReadsLinesUpToTheFirstEmptyOne) {
    // Lines end only at the pair \r\n, so a lone \n stays inside the title, as in "Title\nB". A
    // line with too few fields is skipped and reading goes on, whereas an empty line stops it. Two
    // spaces in a row enclose an empty field, so "A  N Title" still has four and is kept.
    const CatCase cases[] = {
        {"A N N Title\r\nB P Y Other\r\n", {"A", "B"}, "Title"},
        {"A N N Title\r\nB P Y Other", {"A", "B"}, "Title"},
        {"A N N Title\r\n\r\nB P Y Other\r\n", {"A"}, "Title"},
        {"A N N Title\nB P Y Other\r\n", {"A"}, "Title\nB"},
        {"A N N Title extra words\r\n", {"A"}, "Title"},
        {"A N\r\nB P Y Other\r\n", {"B"}, "Other"},
        {"A  N Title\r\n", {"A"}, "Title"},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        formlist fl;
        fl.loadFormList(c.text);
        std::vector<std::string> got;
        for (int i = 0; i < fl.iFormcount(); ++i) got.push_back(fl.getForm(i));
        EXPECT_EQ(got, c.names) << c.text;
        // With no entries there is no title at index 0 to ask for.
        if (!c.names.empty()) { EXPECT_EQ(fl.getFormTitle(0), c.fourth) << c.text; }
    }
    formlist big;
    std::string many;
    // 450 well-formed lines are offered and the list stops at its limit of 400 entries.
    for (int i = 0; i < 450; ++i) many += "F" + std::to_string(i) + " N N T\r\n";
    big.loadFormList(many);
    EXPECT_EQ(big.iFormcount(), 400);
}

// Both returns of a model, and each model after, read the same catalogue:
// every reading gives the same entries, unused, and logs the same.
TEST(Catalogue, ReadingTheSameTextAgainGivesTheSameEntriesAndMessages) {
    platform::testing::ScriptedPlatform ui;
    const char* text = "A N N One\r\nB P\r\nC P Y Three\r\n";
    formlist first, second;
    first.loadFormList(text);
    // The used mark belongs to one list. Setting it on the first must not show in the second, even
    // though both read identical text.
    first.setFormUsed(1, true);
    second.loadFormList(text);
    // "B P" has two fields and is dropped, so C moves up to index 1.
    ASSERT_EQ(second.iFormcount(), 2);
    EXPECT_EQ(second.getForm(1), "C");
    EXPECT_EQ(second.getFormTitle(1), "Three");
    EXPECT_FALSE(second.getFormUsed(1));
    EXPECT_TRUE(first.getFormUsed(1));
    const std::string skipped = "form.lst: line with fewer than four fields skipped: B P";
    // One message per reading: a result remembered from the first reading must still log its
    // skipped lines the second time.
    EXPECT_EQ(std::count(ui.logLines.begin(), ui.logLines.end(), skipped), 2);
    // Another text is read anew.
    second.loadFormList("D N N Four\r\n");
    EXPECT_EQ(second.indexOf("D"), 0);
    EXPECT_EQ(first.indexOf("A"), 0);
}

TEST(Catalogue, FindsAFormByNameInTheCatalogueReadLast) {
    formlist fl;
    fl.loadFormList("A N N One\r\nB P Y Two\r\nA N N Again\r\n");
    EXPECT_EQ(fl.indexOf("A"), 0);   // a name listed twice: its first entry
    EXPECT_EQ(fl.indexOf("B"), 1);
    EXPECT_EQ(fl.indexOf("C"), -1);
    // The copy has to answer from its own entries, because the original is loaded with another
    // text next and the copy is asked again afterwards.
    const formlist copy = fl;
    EXPECT_EQ(copy.indexOf("B"), 1);
    // Read again, the catalogue answers from its new entries only.
    fl.loadFormList("C N N Three\r\nB P Y Two\r\n");
    EXPECT_EQ(fl.indexOf("A"), -1);
    // B is at index 1 in both texts; A and C are the names that show the old index is gone.
    EXPECT_EQ(fl.indexOf("B"), 1);
    EXPECT_EQ(fl.indexOf("C"), 0);
    EXPECT_EQ(copy.indexOf("A"), 0);
    // Loading empty text empties the list and its lookup by name.
    fl.loadFormList("");
    EXPECT_EQ(fl.indexOf("C"), -1);
}

} // namespace
} // namespace t1::test
