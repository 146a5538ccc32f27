// The forms' own rules as the model applies them: what deleting a copy
// switches off and stamps, and which forms a province of residence switches.
#include "tests/forms/SlipTestSupport.h"

#include "document/SubForms.h"
#include "forms/FormRules.h"
#include "model/Clearing.h"
#include "model/FieldData.h"
#include "model/FormData.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <string>

namespace t1::test {
namespace {

class FormRulesTest : public SlipTest {
protected:
    formlist& forms() { return session().taxpayers[0]->formList; }
    bool used(const char* form) { return forms().getFormUsed(forms().indexOf(form)); }
    void use(const char* form, bool on = true) { forms().setFormUsed(forms().indexOf(form), on); }
    FieldData* id(const char* field) { return slip("ID")->field(field); }
};

TEST_F(FormRulesTest, DeletingTheOnlyAllocationSwitchesOffTheMultipleJurisdictionForms) {
    slip("T2203");
    for (const char* f : {"T2203", "ON428MJ", "AB428MJ", "S5AMJ"}) use(f);
    ASSERT_TRUE(deleForm("T2203", 0));
    EXPECT_FALSE(used("T2203"));
    EXPECT_FALSE(used("ON428MJ"));
    EXPECT_FALSE(used("AB428MJ"));
    EXPECT_TRUE(used("S5AMJ"));   // the dependants' form goes by its own copies
}

// A deleted copy amends the filing it belongs to: T1135 and T1134 have
// their own, every other form the return's.
TEST_F(FormRulesTest, ADeletedCopyStampsTheFilingItBelongsTo) {
    struct Case {
        const char* form;
        const char* filed;
        const char* stamped;
    } cases[] = {
        {"T1135", "T1135Netfiled", "T1135Amended"},
        {"T1134KEY", "T1134Netfiled", "T1134Amended"},
        {"T4", "returnNetfiled", "returnAmended"},
    };
    const char* const stamps[] = {"T1135Amended", "T1134Amended", "returnAmended"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        for (const char* s : stamps) id(s)->setFieldValue("");
        id(c.filed)->setFieldValue("2024-06-01");
        slip(c.form, 1);
        ASSERT_TRUE(deleForm(c.form, 1));
        for (const char* s : stamps)
            EXPECT_EQ(id(s)->value.empty(), std::string(s) != c.stamped) << s;
        id(c.filed)->setFieldValue("");
    }
    // Not filed: nothing is stamped.
    for (const char* s : stamps) id(s)->setFieldValue("");
    slip("T1135", 1);
    ASSERT_TRUE(deleForm("T1135", 1));
    for (const char* s : stamps) EXPECT_EQ(id(s)->value, "") << s;
}

// A section of the T1134 summary stamps the summary it belongs to.
TEST_F(FormRulesTest, ADeletedSectionStampsItsSummary) {
    id("T1134Netfiled")->setFieldValue("2024-06-01");
    FormData* summary = slip("T1134");
    setSupFormData(slip("T1134s1", 0), summary);
    setSupFormData(slip("T1134s1", 1), summary);
    ASSERT_TRUE(deleForm("T1134s1", 1));
    EXPECT_FALSE(id("T1134Amended")->value.empty());
    EXPECT_EQ(summary->field("T1134Amended")->value, id("T1134Amended")->value);
    EXPECT_EQ(id("returnAmended")->value, "");
}

// Schedule 10 is Quebec's; ABIL and ON-WSA follow no province.
TEST_F(FormRulesTest, TheProvinceOfResidenceSwitchesItsOwnSet) {
    for (const char* f : {"ABIL", "ON-WSA"}) use(f, false);
    adjustSheets("QC");
    EXPECT_TRUE(used("S10"));
    EXPECT_FALSE(used("ON428"));
    adjustSheets("ON");
    EXPECT_FALSE(used("S10"));
    EXPECT_TRUE(used("ON428"));
    EXPECT_FALSE(used("AB428"));
    EXPECT_FALSE(used("ABIL"));
    EXPECT_FALSE(used("ON-WSA"));
    use("ABIL");
    adjustSheets("QC");
    EXPECT_TRUE(used("ABIL"));
}

} // namespace
} // namespace t1::test
