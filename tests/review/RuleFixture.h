// Runs one rule of the chains on a small return and keeps the texts of
// the rows it added, Errors and Review items apart.
#pragma once

#include "tests/review/ReviewFixture.h"

#include "forms/FormsState.h"
#include "review/Rules.h"

#include <string>
#include <vector>

namespace t1::test {

class OneRule : public ReviewModel {
protected:
    void SetUp() override {
        ReviewModel::SetUp();
        // The rules are under test here, not the formulas the entries set
        // off (the forms' own tests trace those).
        trace.reset();
    }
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
    void coupleUp() { session().taxpayerNumber = 2; }
    // One rule: the texts of its Errors and Review items apart, and where
    // each row leads ("E FORM#copy.field", window order) in `rows`.
    void runRule(const char* name) {
        std::vector<std::string> messages;
        rows = check(name, &messages);
        errors.clear();
        reviews.clear();
        for (size_t i = 0; i < rows.size(); ++i) (rows[i][0] == 'E' ? errors : reviews).push_back(messages[i]);
    }
    std::vector<std::string> errors, reviews, rows;
};

} // namespace t1::test
