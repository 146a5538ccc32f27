#include "model/Session.h"
#include "tests/support/ModelFixture.h"

#include "tests/support/TestForms.h"
#include "document/Resources.h"
#include "document/Session.h"

namespace t1::test {

void RegistryModel::buildWith(const Registry& reg) {
    ui = std::make_unique<platform::testing::ScriptedPlatform>();
    resetModel();
    init_define();
    ModelOptions o;
    o.registry = &reg;
    o.catalogue = catalogueText(reg);
    buildModel(o);
}

void RegistryModel::TearDown() {
    resetModel();
    ui.reset();
}

void TestModel::SetUp() { buildWith(testRegistry()); }

FormBase* RegistryModel::def(const std::string& form, int ret) {
    Taxpayer* t = taxpayerAt(ret);
    return t ? t->form(form) : nullptr;
}

FieldData* RegistryModel::field(const std::string& form, const std::string& name, int copy, int ret) {
    FormBase* d = def(form, ret);
    FormData* c = d ? d->copy(static_cast<size_t>(copy)) : nullptr;
    return c ? c->field(name) : nullptr;
}

void AppModel::SetUp() {
    // Test programs open the same fixtures from many processes at once.
    lockDocumentFiles(false);
    ui = std::make_unique<platform::testing::ScriptedPlatform>();
    resetModel();
    myAppDirectory = T1_BUILD_DIR;
    init_define();
    trace = std::make_unique<SourceTrace>();
    buildModel();
}

void AppModel::TearDown() {
    if (trace) {
        EXPECT_TRUE(trace->undeclared().empty()) << "formulas read sources their lines do not declare:\n"
                                                 << trace->report();
        trace.reset();
    }
    resetModel();
    ui.reset();
}

FieldData* AppModel::field(const std::string& form, const std::string& name, int copy, int ret) {
    Taxpayer* t = taxpayerAt(ret);
    FormBase* d = t ? t->form(form) : nullptr;
    FormData* c = d ? d->copy(static_cast<size_t>(copy)) : nullptr;
    return c ? c->field(name) : nullptr;
}

} // namespace t1::test
