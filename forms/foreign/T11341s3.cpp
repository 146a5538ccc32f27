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

std::span<const LineDecl> s3Lines() {
    static const std::vector<LineDecl> lines = [] {
        std::vector<LineDecl> out;
        addSectionHeaderLines(out);
        for (const Group& g : kGroups) t1134::addReferringLines(out, g.account, kRows, "re_acct_num", 1, 40);
        return out;
    }();
    return lines;
}

} // namespace

// ---------------------------------------------------------------- the shared section

void addSectionHeaderLines(std::vector<LineDecl>& out) {
    // The formulas read the owning supplement itself (every copy has its own):
    // the links only recalculate.
    for (const char* name : {"supp_num", "fa_name", "fa_from_year", "fa_from_month", "fa_from_day", "fa_to_year",
                             "fa_to_month", "fa_to_day"})
        out.push_back({name, t1134::kept(std::string("~T11341:") + name)});
}

void FormT11341Section::addHeader() {
    pageNum = 1;
    new_fields({{"supp_num", kNumber},
                {"fa_name", kText},
                {"fa_from_year", kYear},
                {"fa_from_month", kMonth},
                {"fa_from_day", kDay},
                {"fa_to_year", kYear},
                {"fa_to_month", kMonth},
                {"fa_to_day", kDay}});
}

std::string FormT11341Section::supplementText(const char* name) const {
    const FieldData* f = supFormData ? supFormData->field(name) : nullptr;
    return f ? f->value : std::string();
}

void FormT11341Section::headerNumber(const char* name) { result(numberOf(supplementText(name))); }

void FormT11341Section::supp_num_cal() {
    if (!supFormData) return resultText("");
    headerNumber("supp_num");
}
void FormT11341Section::fa_name_cal() { resultText(supplementText("fa_name")); }
void FormT11341Section::fa_from_year_cal() { headerNumber("fa_from_year"); }
void FormT11341Section::fa_from_month_cal() { headerNumber("fa_from_month"); }
void FormT11341Section::fa_from_day_cal() { headerNumber("fa_from_day"); }
void FormT11341Section::fa_to_year_cal() { headerNumber("fa_to_year"); }
void FormT11341Section::fa_to_month_cal() { headerNumber("fa_to_month"); }
void FormT11341Section::fa_to_day_cal() { headerNumber("fa_to_day"); }

std::string FormT11341Section::rowText(const char* column, int r) const {
    const FieldData* f = field(rowName(column, r));
    return f ? f->value : std::string();
}
std::string FormT11341Section::account(const char* column, int r) const {
    return t1134::withoutHyphens(rowText(column, r));
}
double FormT11341Section::seqNum(const char* column, int r) const {
    return t1134::referredSeqNum(*this, rowName(column, r), "re_seqNum");
}

void FormT11341Section::lookUp(const char* column, int r, const char* keyColumn) {
    resultText(t1134::referred(*this, rowName(column, r), keyColumn));
}

bool FormT11341Section::referencesAccepted(FieldData& f, const std::string& typedText,
                                           std::span<const t1134::UniqueGroup> groups) {
    if (!t1134::keyCopyNumberAccepted(f, typedText)) return false;
    for (const t1134::UniqueGroup& g : groups)
        if (!t1134::uniqueInGroup(*this, f, typedText, g)) return false;
    return true;
}

// ---------------------------------------------------------------- T11341s3

void FormT11341s3s::init() { t1134::initSection(*this, FormT11341s3::kName, "T1134-1 E", "T11341"); }
void FormT11341s3s::add_cal_srcs() {
    if (!internalField) add_internal_srcs();
}
void FormT11341s3s::add_internal_srcs() { declareLines(*this, s3Lines()); }

const CalcTable& FormT11341s3::calcTable() const {
    static const CalcTable t{{T1_SECTION_HEADER_CALCS},
                             {CHART(exempt_surplus_re_acct_num), CHART(hybrid_surplus_re_acct_num),
                              CHART(taxable_surplus_re_acct_num), CHART(acquisition_surplus_re_acct_num),
                              CHART(loan_rule_re_acct_num)}};
    return t;
}

void FormT11341s3::add_fields() {
    FormDataSub::add_fields();
    pageNum = 1;
    t1134::buildRestUnlessLazy(*this);
}

void FormT11341s3::add_internal_fields() {
    addHeader();
    for (const Group& g : kGroups)
        for (int r = 1; r <= kRows; ++r) {
            if (g.amount) new_field(rowName(g.amount, r), kMoney, kSignedMoney, 0);   // a deficit is negative
            const std::string base = rowName(g.account, r);
            new_field(base, kText, 0, -1, nullptr, true);
            new_field(base + "_idx", kNumber);
            new_field(base + "_seq", kNumber);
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

std::string FormT11341s3::answer(const char* column, int r) const { return t1134::ynCode(rowText(column, r)); }

bool FormT11341s3::IsSubsection90_6_ApplyIndicator(int r) const { return rowText("loan_rule41", r) == "Y"; }
bool FormT11341s3::IsSubsection90_8_ApplyIndicator(int r) const {
    if (rowText("loan_rule41", r) == "Y" && rowText("loan_rule41_section906", r) == "N") return true;
    return !rowText("loan_rule41_section908", r).empty();
}
bool FormT11341s3::IsLoanToReportingEntityIndicator(int r) const {
    return rowText("loan_rule42", r) == "Y" || !rowText("loan_rule42_section908", r).empty();
}

} // namespace t1
