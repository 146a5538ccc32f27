// A fresh model per test with the review's state cleared, and helpers to
// enter values and read the findings of a run.
#pragma once

#include "tests/support/ModelFixture.h"

#include "document/Session.h"
#include "model/FormData.h"
#include "model/Session.h"
#include "review/Chains.h"
#include "review/Rules.h"
#include "review/Run.h"

#include <functional>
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
        session().developing = false;
        AppModel::TearDown();
    }
    // Switches a form built on first use on.
    void use(const std::string& form, int ret = 0) {
        formlist& fl = taxpayerAt(ret)->formList;
        const int i = fl.indexOf(form);
        ASSERT_GE(i, 0) << form;
        fl.setFormUsed(i, true);
    }
    // Stores a value (copy counted from 0). The form is switched on and
    // missing copies are added as the navigator does.
    void set(const std::string& form, const std::string& name, const std::string& v, int copy = 0, int ret = 0) {
        Taxpayer* tp = taxpayerAt(ret);
        FormBase* d = tp->form(form);
        ASSERT_NE(d, nullptr) << form;
        TaxpayerScope s(ret);
        const int entry = tp->formList.indexOf(form);
        if (d->internalField || (entry >= 0 && !tp->formList.getFormUsed(entry) && tp->formList.getFormType(entry) != "D"))
            tp->addForm(form);
        while (d->formDatas.size() <= static_cast<size_t>(copy)) {
            const size_t before = d->formDatas.size();
            tp->addForm(form);
            ASSERT_GT(d->formDatas.size(), before) << "cannot add a copy of " << form;
        }
        FieldData* f = field(form, name, copy, ret);
        ASSERT_NE(f, nullptr) << form << "." << name;
        f->setFieldValue(v);
    }
    // A new pair of returns (between the cases of a table).
    void fresh() {
        resetModel();
        init_define();
        buildModel();
        review::reviewRun().list.clear();
    }
    struct Entry {
        std::string form, field, value;
        int copy = 0;
        int ret = 0;
    };
    void enter(const std::vector<Entry>& entries) {
        for (const Entry& e : entries) set(e.form, e.field, e.value, e.copy, e.ret);
    }
    // Where a row leads: "FORM.field", "FORM#copy.field" past the first copy,
    // "?" for no field.
    static std::string where(const review::ReviewList& l, const review::Row& row) {
        FieldData* f = l.target(row.key);
        if (!f) return "?";
        const int copy = f->parent ? f->parent->copyIndex() : 0;
        return f->formName() + (copy > 0 ? "#" + std::to_string(copy) : "") + "." + std::string(f->fieldName);
    }
    // One rule on the return shown: each row as "E FORM.field" or
    // "R FORM.field", in the window's order; `messages` gets the texts.
    std::vector<std::string> check(const char* rule, std::vector<std::string>* messages = nullptr) {
        review::ReviewList l;
        l.clear();
        review::Review r(l);
        review::RuleFn fn = review::findRule(rule);
        EXPECT_NE(fn, nullptr) << rule;
        if (!fn) return {};
        EXPECT_TRUE(fn(r));
        std::vector<std::string> out;
        for (const auto& row : l.rows()) {
            out.push_back((row.error ? "E " : "R ") + where(l, row));
            if (messages) messages->push_back(review::tickKey(row.text));
        }
        return out;
    }
    // A table of small returns: each case enters its values on a new pair
    // of returns and runs one rule; `rows` are what check() gives.
    struct RuleCase {
        const char* name;
        const char* rule;
        std::vector<Entry> entries;
        std::vector<std::string> rows;
    };
    // `prepare` runs on each new pair of returns before the entries.
    void runTable(const std::vector<RuleCase>& cases, const std::function<void()>& prepare = {}) {
        for (const RuleCase& c : cases) {
            fresh();
            if (prepare) prepare();
            enter(c.entries);
            EXPECT_EQ(check(c.rule), c.rows) << c.name;
        }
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
