// A fresh model per test with the review's state cleared, and helpers to
// enter values and read the findings of a run.
#pragma once

#include "tests/support/ModelFixture.h"

#include "model/FormData.h"
#include "review/Run.h"

#include <string>
#include <vector>

namespace t1::test {

class ReviewModel : public AppModel {
protected:
    void SetUp() override {
        AppModel::SetUp();
        review::reviewRun().list.clear();
    }
    void TearDown() override {
        review::reviewRun().list.clear();
        developing = false;
        AppModel::TearDown();
    }
    // Switches a form built on first use on.
    void use(const std::string& form, int ret = 0) {
        formlist& fl = taxpayerAt(ret)->formList;
        const int i = fl.indexOf(form);
        ASSERT_GE(i, 0) << form;
        fl.setFormUsed(i, true);
    }
    // Stores a value (copy counted from 0; missing copies are added).
    void set(const std::string& form, const std::string& name, const std::string& v, int copy = 0, int ret = 0) {
        FormBase* d = taxpayerAt(ret)->form(form);
        ASSERT_NE(d, nullptr) << form;
        if (d->internalField) use(form, ret);
        while (d->formDatas.size() <= static_cast<size_t>(copy)) d->add_formData();
        FieldData* f = field(form, name, copy, ret);
        ASSERT_NE(f, nullptr) << form << "." << name;
        TaxpayerScope s(ret);
        f->setFieldValue(v);
    }
    const review::ReviewList& run() {
        review::reviewRun().review_return();
        return review::reviewRun().list;
    }
    // The texts of the rows (Review rows without their tail) of a given kind.
    static std::vector<std::string> texts(const review::ReviewList& l, bool errors) {
        std::vector<std::string> out;
        for (const auto& r : l.rows())
            if (r.error == errors) out.push_back(review::tickKey(r.text));
        return out;
    }
    static bool has(const review::ReviewList& l, const std::string& text) {
        for (const auto& r : l.rows())
            if (review::tickKey(r.text) == text || r.text == text) return true;
        return false;
    }
};

} // namespace t1::test
