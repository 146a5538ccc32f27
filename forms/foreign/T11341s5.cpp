#include "forms/foreign/T11341s5.h"

#include "model/FieldData.h"

#include <vector>

namespace t1 {

using t1134::rowName;

namespace {

constexpr t1134::UniqueGroup kUnique[] = {{"re_acct_num", FormT11341s5::kRows, "Part III, Section 3.III"}};

} // namespace

std::span<const LineDecl> FormT11341s5::lines() {
    static const std::vector<LineDecl> all = [] {
        std::vector<LineDecl> out;
        addSectionHeaderLines(out);
        t1134::addReferringLines(out, "re_acct_num", FormT11341s5::kRows, "re_acct_num", 1, 40);
        return out;
    }();
    return all;
}

const CalcTable& FormT11341s5::calcTable() const {
    static const CalcTable t{{T1_SECTION_HEADER_CALCS}, {CHART(re_acct_num)}};
    return t;
}

void FormT11341s5::add_internal_fields() {
    addHeader();
    for (int r = 1; r <= kRows; ++r) {
        addReference(rowName("re_acct_num", r));
        new_field(rowName("re_percent", r), kPercent, 0, 2);
        new_field(rowName("re_percent_change", r), kText);
    }
}

bool FormT11341s5::form_validate(FieldData& f, const std::string& typedText) {
    return referencesAccepted(f, typedText, kUnique);
}

void FormT11341s5::re_acct_num_cal(int r) { lookUp("re_acct_num", r, "re_acct_num"); }

} // namespace t1
