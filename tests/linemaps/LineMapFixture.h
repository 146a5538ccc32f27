// A fresh model of the application's forms per test, with helpers to put
// values into a return and to read the line maps.
#pragma once

#include "document/Session.h"
#include "forms/FormsState.h"
#include "linemaps/CondenseFlags.h"
#include "linemaps/LineReader.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/testing/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace t1::test {

class LineMapModel : public ::testing::Test {
protected:
    void SetUp() override {
        ui = std::make_unique<platform::testing::ScriptedPlatform>();
        resetModel();
        myAppDirectory = T1_BUILD_DIR;
        init_define();
        buildModel();
        linemaps::clearMissedReads();
        condenseField = condenseFieldP = condenseNoField = false;
    }
    void TearDown() override {
        resetModel();
        ui.reset();
    }
    // Copy `copy` of the form in return `ret`, switched on (and added) as
    // the navigator would.
    FormData* copyOf(const std::string& form, int copy = 0, int ret = 0) {
        Taxpayer* tp = taxpayerAt(ret);
        FormBase* d = tp ? tp->form(form) : nullptr;
        if (!d) return nullptr;
        TaxpayerScope scope(ret);
        const int entry = tp->formList.indexOf(form);
        if (d->internalField || (entry >= 0 && tp->formList.getFormType(entry) != "D" && !tp->formList.getFormUsed(entry)))
            tp->addForm(form);
        while (d->formDatas.size() <= static_cast<size_t>(copy)) {
            size_t before = d->formDatas.size();
            tp->addForm(form);
            if (d->formDatas.size() == before) return nullptr;
        }
        return d->copy(static_cast<size_t>(copy));
    }
    void put(const std::string& form, const std::string& name, const std::string& value, int copy = 0, int ret = 0) {
        FormData* c = copyOf(form, copy, ret);
        FieldData* f = c ? c->field(name) : nullptr;
        ASSERT_NE(f, nullptr) << form << "." << name;
        TaxpayerScope scope(ret);
        f->setFieldValue(value);
    }
    void province(const std::string& prov, int ret = 0) {
        put("ID", "dec31_province", prov, 0, ret);
        currProvince = prov;
    }
    // Every form of the return that can be switched on, built.
    void switchOnEverything(int ret) {
        Taxpayer* tp = taxpayerAt(ret);
        TaxpayerScope scope(ret);
        for (size_t i = 0; i < tp->allForms.count(); ++i) {
            FormBase* d = tp->allForms.objectAtIndex(i);
            if (d->internalField && tp->formList.indexOf(d->formName) >= 0) tp->addForm(d->formName);
        }
    }
    template <class Map>
    Map& map(const char* name, int ret = 0) {
        auto* m = dynamic_cast<Map*>(linemaps::mapCopy(*taxpayerAt(ret), name));
        EXPECT_NE(m, nullptr) << name;
        return *m;
    }
    std::unique_ptr<platform::testing::ScriptedPlatform> ui;
};

} // namespace t1::test
