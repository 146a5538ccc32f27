#include "forms/foreign/T11341s2.h"

#include "model/FieldData.h"

#include <vector>

namespace t1 {

using t1134::rowName;

namespace {

constexpr int kRows = 3;
constexpr t1134::UniqueGroup kUnique[] = {
    {"re_acct_num", kRows, "Part II, Section 1.C"},
    {"fa_dump_re_acct_num", kRows, "Part II, Section 1.D"},
};
// The Y/N answers of section 1.D, in the order of the form.
constexpr const char* kDumping[] = {"fa_sub_2123",    "fa_sub_212310",   "fa_sub_212316", "fa_sub_212318",
                                    "fa_sub_21237di", "fa_sub_21237dii", "fa_sub_21239",  "fa_sub_212319"};

} // namespace

std::span<const LineDecl> FormT11341s2::lines() {
    static const std::vector<LineDecl> all = [] {
        std::vector<LineDecl> out;
        addSectionHeaderLines(out);
        t1134::addReferringLines(out, "re_acct_num", kRows, "re_acct_num", 1, 40);
        t1134::addReferringLines(out, "fa_dump_re_acct_num", kRows, "re_acct_num", 1, 40);
        return out;
    }();
    return all;
}

const CalcTable& FormT11341s2::calcTable() const {
    static const CalcTable t{{T1_SECTION_HEADER_CALCS}, {CHART(re_acct_num), CHART(fa_dump_re_acct_num)}};
    return t;
}

void FormT11341s2::add_internal_fields() {
    addHeader();
    auto answer = [this](const char* column, int r) { new_field(rowName(column, r), kText); };
    for (int r = 1; r <= kRows; ++r) {
        addReference(rowName("re_acct_num", r));
        new_field(rowName("fa_equity_year_start", r), kPercent, 0, 2);
        new_field(rowName("fa_equity_year_end", r), kPercent, 0, 2);
        answer("fa_interest_year_start", r);
        answer("fa_interest_year_end", r);
        answer("re_debt_on_T106", r);
        addAmount(rowName("re_debt_amount", r));
        answer("fa_debt_on_T106", r);
        addAmount(rowName("fa_debt_amount", r));
        for (const char* a : {"fa_debt_election", "re_track_interest_sub958", "re_track_interest_sub9511",
                              "re_track_interest_sub9512", "re_track_interest_sub9514"})
            answer(a, r);
    }
    for (int r = 1; r <= kRows; ++r) {
        addReference(rowName("fa_dump_re_acct_num", r));
        for (const char* a : kDumping) answer(a, r);
    }
}

bool FormT11341s2::form_validate(FieldData& f, const std::string& typedText) {
    return referencesAccepted(f, typedText, kUnique);
}

void FormT11341s2::re_acct_num_cal(int r) { lookUp("re_acct_num", r, "re_acct_num"); }
void FormT11341s2::fa_dump_re_acct_num_cal(int r) { lookUp("fa_dump_re_acct_num", r, "re_acct_num"); }

} // namespace t1
