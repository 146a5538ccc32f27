// Runs one rule of the chains on a small return and keeps the texts of
// the rows it added, Errors and Review items apart.
#pragma once

#include "tests/review/ReviewFixture.h"

#include "review/Chains.h"
#include "review/Rules.h"

#include <string>
#include <vector>

namespace t1::test {

class OneRule : public ReviewModel {
protected:
    void TearDown() override {
        review::reviewNow() = nullptr;
        currProvince.clear();
        ReviewModel::TearDown();
    }
    // The province of residence of the return shown.
    void liveIn(const std::string& prov) {
        set("ID", "dec31_province", prov);
        currProvince = prov;
    }
    // The returns of a couple (both are always built).
    void coupleUp() { taxpayerNumber = 2; }
    void runRule(const char* name) {
        review::ReviewList& l = review::reviewRun().list;
        l.clear();
        review::Review r(l);
        review::RuleFn fn = review::findRule(name);
        ASSERT_NE(fn, nullptr) << name;
        EXPECT_TRUE(fn(r));
        errors = texts(l, true);
        reviews = texts(l, false);
    }
    // The field the n-th row (from 0, window order) leads to.
    FieldData* target(size_t row) const {
        const review::ReviewList& l = review::reviewRun().list;
        return row < l.rows().size() ? l.target(l.rows()[row].key) : nullptr;
    }
    std::vector<std::string> errors, reviews;
};

} // namespace t1::test
