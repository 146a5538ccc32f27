#include "forms/foreign/T11341s3.h"

#include "forms/foreign/T1134Text.h"
#include "model/FieldData.h"
#include "model/Numbers.h"

#include <iterator>
#include <vector>

namespace t1 {

using t1134::rowName;

namespace {

constexpr int kRows = 3;
// A money field's sub-type that takes a negative entry.
constexpr int kSignedMoney = 7;

// The five groups of section 3.A, in the order of the form: the amount (none
// for the loans), the account number (the row's pair base) and the answers.
struct Group {
    const char* amount;
    const char* account;
    std::vector<const char*> answers;
};
const Group kGroups[] = {
    {"exempt_surplus", "exempt_surplus_re_acct_num", {}},
    {"hybrid_surplus", "hybrid_surplus_re_acct_num", {}},
    {"taxable_surplus",
     "taxable_surplus_re_acct_num",
     {"taxable_surplus_election5900", "taxable_surplus_election5901"}},
    {"acquisition_surplus",
     "acquisition_surplus_re_acct_num",
     {"acquisition_surplus_election59012b", "acquisition_surplus_election590121", "acquisition_surplus_election59116"}},
    {nullptr,
     "loan_rule_re_acct_num",
     {"loan_rule41", "loan_rule41_section906", "loan_rule41_section908", "loan_rule42", "loan_rule42_section908",
      "loan_rule43", "loan_rule44"}},
};
constexpr t1134::UniqueGroup kUnique[] = {
    {"exempt_surplus_re_acct_num", kRows, "Part II, Section 3.A.1, Exempt Surplus"},
    {"hybrid_surplus_re_acct_num", kRows, "Part II, Section 3.A.1, Hybrid Surplus"},
    {"taxable_surplus_re_acct_num", kRows, "Part II, Section 3.A.1, Taxable Surplus"},
    {"acquisition_surplus_re_acct_num", kRows, "Part II, Section 3.A.1, Pre-acquisition Surplus"},
    {"loan_rule_re_acct_num", kRows, "Part II, Section 3.A.4"},
};

} // namespace

std::span<const LineDecl> FormT11341s3::lines() {
    static const std::vector<LineDecl> all = [] {
        std::vector<LineDecl> out;
        addSectionHeaderLines(out);
        for (const Group& g : kGroups) t1134::addReferringLines(out, g.account, kRows, "re_acct_num", 1, 40);
        return out;
    }();
    return all;
}

// ---------------------------------------------------------------- T11341s3

const CalcTable& FormT11341s3::calcTable() const {
    static const CalcTable t{{T1_SECTION_HEADER_CALCS},
                             {CHART(exempt_surplus_re_acct_num), CHART(hybrid_surplus_re_acct_num),
                              CHART(taxable_surplus_re_acct_num), CHART(acquisition_surplus_re_acct_num),
                              CHART(loan_rule_re_acct_num)}};
    return t;
}

void FormT11341s3::add_internal_fields() {
    addHeader();
    for (const Group& g : kGroups)
        for (int r = 1; r <= kRows; ++r) {
            if (g.amount) new_field(rowName(g.amount, r), kMoney, kSignedMoney, 0);   // a deficit is negative
            addReference(rowName(g.account, r));
            for (const char* a : g.answers) new_field(rowName(a, r), kText);
        }
}

bool FormT11341s3::form_validate(FieldData& f, const std::string& typedText) {
    return referencesAccepted(f, typedText, kUnique);
}

void FormT11341s3::exempt_surplus_re_acct_num_cal(int r) { lookUp("exempt_surplus_re_acct_num", r, "re_acct_num"); }
void FormT11341s3::hybrid_surplus_re_acct_num_cal(int r) { lookUp("hybrid_surplus_re_acct_num", r, "re_acct_num"); }
void FormT11341s3::taxable_surplus_re_acct_num_cal(int r) { lookUp("taxable_surplus_re_acct_num", r, "re_acct_num"); }
void FormT11341s3::acquisition_surplus_re_acct_num_cal(int r) {
    lookUp("acquisition_surplus_re_acct_num", r, "re_acct_num");
}
void FormT11341s3::loan_rule_re_acct_num_cal(int r) { lookUp("loan_rule_re_acct_num", r, "re_acct_num"); }

bool FormT11341s3::IsSubsection90_6_ApplyIndicator(int r) const { return rowText("loan_rule41", r) == "Y"; }
bool FormT11341s3::IsSubsection90_8_ApplyIndicator(int r) const {
    if (rowText("loan_rule41", r) == "Y" && rowText("loan_rule41_section906", r) == "N") return true;
    return !rowText("loan_rule41_section908", r).empty();
}
bool FormT11341s3::IsLoanToReportingEntityIndicator(int r) const {
    return rowText("loan_rule42", r) == "Y" || !rowText("loan_rule42_section908", r).empty();
}

} // namespace t1
