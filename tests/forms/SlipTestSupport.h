// What the slip tests share: copies added as the user's command does,
// entries applied as a user's, and a check after every test that no
// calculation read a field it did not declare.
#pragma once

#include "model/Entry.h"
#include "model/Session.h"
#include "tests/support/ModelFixture.h"

#include <string>

namespace t1::test {

class SlipTest : public AppModel {
protected:
    void TearDown() override {
        EXPECT_EQ(engineFaults().undeclaredSource, 0);
        EXPECT_EQ(engineFaults().missingCalc, 0);
        AppModel::TearDown();
    }
    // Copy `i` of a slip in return `ret`, adding copies as needed.
    FormData* slip(const std::string& form, int i = 0, int ret = 0) {
        Taxpayer* tp = taxpayerAt(ret);
        FormBase* d = tp->form(form);
        TaxpayerScope scope(ret);
        for (int guard = 0; static_cast<int>(d->formDatas.size()) <= i && guard < 50; ++guard) tp->addForm(form);
        return d->copy(static_cast<size_t>(i));
    }
    // A user's entry into a field of a copy.
    bool enterIn(FormData* c, const std::string& name, const std::string& text) {
        FieldData* f = c ? c->field(name) : nullptr;
        EXPECT_NE(f, nullptr) << name;
        return f && applyUserEntry(*f, text);
    }
};

} // namespace t1::test
