// Cases of entries across the forms of one return, each in a fresh model:
// entries are "FORM.field" or "FORM#copy.field" (copies added and forms
// opened as the user's commands do) applied as a user's; expectations
// name fields the same way.
#pragma once

#include "tests/forms/SlipTestSupport.h"

#include "model/Entry.h"
#include "model/Session.h"

#include <string>
#include <utility>
#include <vector>

namespace t1::test {

using Entries = std::vector<std::pair<std::string, std::string>>;
using Expected = std::vector<std::pair<std::string, double>>;

struct FormCase {
    const char* what;
    Entries entries;
    Expected expected;
};

class FormCases : public SlipTest {
protected:
    // A fresh model for the next case.
    void fresh() {
        AppModel::TearDown();
        AppModel::SetUp();
    }
    // The copy a reference names, the form opened first when it is built
    // on first use.
    FieldData* at(const std::string& ref, int ret = 0) {
        const size_t dot = ref.find('.');
        std::string form = ref.substr(0, dot);
        int copy = 0;
        if (const size_t hash = form.find('#'); hash != std::string::npos) {
            copy = std::stoi(form.substr(hash + 1));
            form = form.substr(0, hash);
        }
        Taxpayer* tp = taxpayerAt(ret);
        FormBase* d = tp ? tp->form(form) : nullptr;
        EXPECT_NE(d, nullptr) << form;
        if (!d) return nullptr;
        if (d->internalField) {
            TaxpayerScope scope(ret);
            tp->addForm(form);
        }
        FormData* c = slip(form, copy, ret);
        FieldData* f = c ? c->field(ref.substr(dot + 1)) : nullptr;
        EXPECT_NE(f, nullptr) << ref;
        return f;
    }
    bool enter(const std::string& ref, const std::string& text, int ret = 0) {
        FieldData* f = at(ref, ret);
        return f && applyUserEntry(*f, text);
    }
    double value(const std::string& ref, int ret = 0) {
        FieldData* f = at(ref, ret);
        return f ? f->numValue : -1;
    }
    std::string shown(const std::string& ref, int ret = 0) {
        FieldData* f = at(ref, ret);
        return f ? f->dispValue.str() : "?";
    }
    // An entry on either return of a couple, made while that return is current.
    bool enterOn(int ret, const std::string& ref, const std::string& text) {
        TaxpayerScope scope(ret);
        return enter(ref, text, ret);
    }
    // Both returns of a married couple resident in `province`, prepared
    // together.
    void coupleIn(const std::string& province) {
        for (int ret = 0; ret < 2; ++ret) {
            EXPECT_TRUE(enterOn(ret, "ID.dec31_province", province));
            EXPECT_TRUE(enterOn(ret, "ID.married", "X"));
        }
        session().taxpayerNumber = 2;
    }
    void run(const FormCase& c) {
        SCOPED_TRACE(c.what);
        fresh();
        for (const auto& [ref, text] : c.entries) EXPECT_TRUE(enter(ref, text)) << ref << "=" << text;
        for (const auto& [ref, x] : c.expected) EXPECT_NEAR(value(ref), x, 0.005) << ref;
    }
};

} // namespace t1::test
