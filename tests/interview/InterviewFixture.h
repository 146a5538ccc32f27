// The application's model with the interview attached, and helpers to fill
// the identification form and walk the interview.
#pragma once

#include "forms/FormsState.h"
#include "interview/Callbacks.h"
#include "interview/Interview.h"
#include "interview/Navigation.h"
#include "interview/PageTree.h"
#include "model/Clearing.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "tests/support/ModelFixture.h"

#include <string>
#include <vector>

namespace t1::test {

class InterviewTest : public AppModel {
protected:
    void SetUp() override {
        AppModel::SetUp();
        interview::attach();
    }
    void set(const std::string& form, const std::string& name, const std::string& text, int ret = 0) {
        FieldData* f = field(form, name, 0, ret);
        ASSERT_NE(f, nullptr) << form << "." << name;
        TaxpayerScope s(ret);
        f->setFieldValue(text);
    }
    // A return whose identification passes: status, date of birth, province.
    void identify(const std::string& status, const std::string& province, int ret = 0) {
        set("ID", status, "X", ret);
        set("ID", "DOB_year", "1970", ret);
        set("ID", "DOB_month", "5", ret);
        set("ID", "DOB_day", "12", ret);
        set("ID", "dec31_province", province, ret);
        if (ret == 0) currProvince = interview::getProvince(0);
    }
    // The page after `from`, with the return it is shown for ("I2mn1@1").
    std::string next(const std::string& from) {
        const std::string page = interview::nextPage(from);
        return page + "@" + std::to_string(session().currTaxpayer);
    }
    std::string prior(const std::string& from) {
        const std::string page = interview::priorPage(from);
        return page + "@" + std::to_string(session().currTaxpayer);
    }
    // Forward `count` times from the page, each page with its return.
    std::vector<std::string> walk(std::string from, int count) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) {
            from = interview::nextPage(from);
            out.push_back(from + "@" + std::to_string(session().currTaxpayer));
        }
        return out;
    }
    interview::PageTree& tree(int ret = 0) { return *interview::pageTree(ret); }
};

} // namespace t1::test
