// Every formula of every form, run with read tracing (the AppModel fixture
// fails the test on a read of a source the line did not declare), over a
// couple whose entries are all filled, in three provinces. And the rows of
// the line tables name fields that exist.
#include "forms/FormsState.h"
#include "forms/Lines.h"
#include "forms/stubs/StubForms.h"
#include "tests/support/ModelFixture.h"

#include <string>
#include <vector>

namespace t1::test {
namespace {

class LineSources : public AppModel {
protected:
    // Every copy of every form that has calculations, in both returns. A
    // form still waiting for its first use has neither its fields nor its
    // links yet: its formulas run once it is switched on.
    std::vector<FormData*> copies(int ret) {
        std::vector<FormData*> out;
        Taxpayer* t = taxpayerAt(ret);
        for (size_t i = 0; i < t->allForms.count(); ++i) {
            FormBase* d = t->allForms.objectAtIndex(i);
            if (dynamic_cast<FormStubs*>(d) || d->internalField) continue;
            for (FormData* c : d->formDatas) out.push_back(c);
        }
        return out;
    }
    // Fills every entry field (a field without a formula) with `amount`, or
    // the text "X" for text fields.
    void fillEntries(int ret, const char* amount) {
        for (FormData* c : copies(ret))
            for (FieldData* f : c->fieldDatas)
                if (!f->hasCalculation() && !f->spouse_field) f->setFieldValue(f->isTextKind() ? "X" : amount);
    }
    void province(const char* code, int ret) {
        field("ID", "dec31_province", 0, ret)->setFieldValue(code);
        field("ID", "dec31_province_internal", 0, ret)->setFieldValue(code);
        currProvince = code;
    }
    // Builds every form that is built on first use, as opening it would.
    void buildAll(int ret) {
        Taxpayer& tp = *taxpayerAt(ret);
        TaxpayerScope scope(ret);
        for (int i = 0; i < tp.formList.iFormcount(); ++i)
            if (FormBase* d = tp.form(tp.formList.getForm(i)); d && d->internalField) tp.formList.setFormUsed(i, true);
    }
    void calculateAll(int ret) {
        TaxpayerScope shown(1 - ret);   // the other return is the one on screen
        for (FormData* c : copies(ret)) {
            std::vector<FieldData*> all(c->fieldDatas.begin(), c->fieldDatas.end());
            for (FieldData* f : all)
                if (f->hasCalculation()) f->calculate();
        }
    }
};

TEST_F(LineSources, EveryFormulaReadsOnlyWhatItsLineDeclares) {
    session().taxpayerNumber = 2;
    // The forms built on first use are switched on, as opening them does.
    for (int ret = 0; ret < 2; ++ret) {
        formlist& fl = taxpayerAt(ret)->formList;
        for (int i = 0; i < fl.iFormcount(); ++i) {
            FormBase* d = taxpayerAt(ret)->form(fl.getForm(i));
            if (d && d->internalField && !dynamic_cast<FormStubs*>(d)) fl.setFormUsed(i, true);
        }
    }
    const long thrown = engineFaults().calcException;
    struct Setup {
        const char* province;
        const char* amount;
    };
    for (int ret = 0; ret < 2; ++ret) buildAll(ret);
    for (const Setup& s : {Setup{"ON", "100"}, Setup{"QC", "250000"}, Setup{"BC", "-50"}, Setup{"ON", ""}}) {
        for (int ret = 0; ret < 2; ++ret) {
            fillEntries(ret, s.amount);
            province(s.province, ret);
        }
        for (int ret = 0; ret < 2; ++ret) calculateAll(ret);
    }
    EXPECT_EQ(engineFaults().calcException, thrown);
}

TEST_F(LineSources, RowsNameFieldsThatExist) {
    const long missing = engineFaults().missingSource;
    for (std::string_view form : formsWithLines()) {
        FormBase* def = taxpayerAt(0)->form(form);
        // A form built on first use is opened first, as the user would.
        if (def->internalField) {
            TaxpayerScope scope(0);
            taxpayerAt(0)->addForm(form);
        }
        FormData* c = def->copy(0);
        if (!c && def->isChild()) continue;   // no copy until one is attached to a parent
        ASSERT_NE(c, nullptr) << form;
        const CalcTable& calcs = c->calcTable();
        for (std::string_view name : calcs.names()) {
            const LineDecl* row = findLine(form, name);
            ASSERT_NE(row, nullptr) << form << "." << name << " has a formula and no row";
            EXPECT_NE(c->field(name), nullptr) << form << "." << name << " has a row and no field";
            for (const SourceRef& s : parseSources(row->sources))
                if (s.form.empty()) {
                    EXPECT_NE(c->field(s.field), nullptr) << form << "." << name << " reads " << s.field;
                }
        }
    }
    EXPECT_EQ(engineFaults().missingSource, missing);
}

TEST(LineRows, SourcesParseWithTheirMarks) {
    const auto s = parseSources("line10100  T4:box14_1 ~T1:line23600 ?T4A(OAS):box18 parent:first_name");
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].field, "line10100");
    EXPECT_TRUE(s[0].form.empty());
    EXPECT_EQ(s[1].form, "T4");
    EXPECT_EQ(s[1].field, "box14_1");
    EXPECT_EQ(s[2].kind, SourceRef::kTrigger);
    EXPECT_EQ(s[2].form, "T1");
    EXPECT_EQ(s[3].kind, SourceRef::kUntracked);
    EXPECT_EQ(s[3].form, "T4A(OAS)");
    EXPECT_EQ(s[3].field, "box18");
    EXPECT_EQ(s[4].form, "parent");
    EXPECT_TRUE(parseSources("").empty());
}

} // namespace
} // namespace t1::test
