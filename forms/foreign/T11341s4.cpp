#include "forms/foreign/T11341s4.h"

#include "forms/foreign/T1134Text.h"
#include "model/FieldData.h"

#include <cmath>
#include <vector>

namespace t1 {

using t1134::rowName;

namespace {

constexpr int kRows = 3;
constexpr const char* kFiler = "T1134KEY:taxpayer_first_name T1134KEY:taxpayer_initial T1134KEY:taxpayer_last_name";
constexpr const char* kMarks[] = {"provision883", "provision8831", "provision8833", "provision8835", "provision51"};
constexpr const char* kChanges[] = {"re_surplus_percent_change", "re_fa_equity_percent_change",
                                    "fa_fa_equity_percent_change"};
constexpr t1134::UniqueGroup kUnique[] = {
    {"trans_re_acct_num", kRows, "Part II, Section 3.B.1"},
    {"acquisition_re_acct_num", kRows, "Part II, Section 3.B.2"},
    {"percent_re_acct_num", kRows, "Part II, Section 3.B.3"},
    {"fa_other_type_re_acct_num", kRows, "Part II, Section 3.B.5"},
};

// The question of the supplement ("yes" box) each provision mark answers.
const char* questionOf(std::string_view mark) {
    if (mark == "provision883") return "re_sub_883_yes";
    if (mark == "provision51") return "re_section_51_yes";
    return "re_sub_8831_yes";
}

int whole(const FormData& c, const std::string& name) {
    const FieldData* f = c.field(name);
    return f ? static_cast<int>(std::lround(f->numValue)) : 0;
}
std::string keyOwn(const FormData* k, const char* name) {
    const FieldData* f = k ? k->field(name) : nullptr;
    return f ? f->value : std::string();
}

} // namespace

std::span<const LineDecl> FormT11341s4::lines() {
    static const std::vector<LineDecl> all = [] {
        std::vector<LineDecl> out;
        using t1134::addReferringLines;
        addSectionHeaderLines(out);
        addReferringLines(out, "trans_re_acct_num", kRows, "re_acct_num", 1, 40);
        addReferringLines(out, "trans_re_name", kRows, "re_name", 1, 40, "trans_re_acct_num");
        addReferringLines(out, "acquisition_re_acct_num", kRows, "re_acct_num", 1, 40);
        addReferringLines(out, "acquisition_re_name", kRows, "re_name", 1, 40, "acquisition_re_acct_num", kFiler);
        addReferringLines(out, "percent_re_acct_num", kRows, "re_acct_num", 1, 40);
        addReferringLines(out, "fa_other_type_re_acct_num", kRows, "re_acct_num", 1, 40);
        addReferringLines(out, "fa_other_type_re_name", kRows, "re_name", 1, 40, "fa_other_type_re_acct_num", kFiler);
        return out;
    }();
    return all;
}

const CalcTable& FormT11341s4::calcTable() const {
    static const CalcTable t{{T1_SECTION_HEADER_CALCS},
                             {CHART(trans_re_acct_num), CHART(trans_re_name), CHART(acquisition_re_acct_num),
                              CHART(acquisition_re_name), CHART(percent_re_acct_num), CHART(fa_other_type_re_acct_num),
                              CHART(fa_other_type_re_name)}};
    return t;
}

void FormT11341s4::add_internal_fields() {
    addHeader();
    for (int r = 1; r <= kRows; ++r) {
        addCell(rowName("trans_re_name", r));
        addReference(rowName("trans_re_acct_num", r));
        for (const char* m : kMarks) new_field(rowName(m, r), kText);
    }
    for (int r = 1; r <= kRows; ++r) {
        addCell(rowName("acquisition_re_name", r));
        addReference(rowName("acquisition_re_acct_num", r));
    }
    for (int r = 1; r <= kRows; ++r) {
        addReference(rowName("percent_re_acct_num", r));
        for (const char* a : kChanges) new_field(rowName(a, r), kText);
    }
    for (int r = 1; r <= kRows; ++r) {
        addCell(rowName("fa_other_type_re_name", r));
        addReference(rowName("fa_other_type_re_acct_num", r));
    }
}

bool FormT11341s4::form_validate(FieldData& f, const std::string& typedText) {
    return referencesAccepted(f, typedText, kUnique);
}

void FormT11341s4::trans_re_acct_num_cal(int r) { lookUp("trans_re_acct_num", r, "re_acct_num"); }
void FormT11341s4::trans_re_name_cal(int r) { lookUp("trans_re_acct_num", r, "re_name"); }
void FormT11341s4::acquisition_re_acct_num_cal(int r) { lookUp("acquisition_re_acct_num", r, "re_acct_num"); }
void FormT11341s4::acquisition_re_name_cal(int r) { nameWithFiler("acquisition_re_acct_num", r); }
void FormT11341s4::percent_re_acct_num_cal(int r) { lookUp("percent_re_acct_num", r, "re_acct_num"); }
void FormT11341s4::fa_other_type_re_acct_num_cal(int r) { lookUp("fa_other_type_re_acct_num", r, "re_acct_num"); }
void FormT11341s4::fa_other_type_re_name_cal(int r) { nameWithFiler("fa_other_type_re_acct_num", r); }

void FormT11341s4::nameWithFiler(const char* pairBase, int r) {
    const std::string base = rowName(pairBase, r);
    if (whole(*this, base + "_idx") != 1 || whole(*this, base + "_seq") != 1) return lookUp(pairBase, r, "re_name");
    const FormData* k = t1134::keyCopy(*this, 1);
    const std::string first = keyOwn(k, "taxpayer_first_name"), initial = keyOwn(k, "taxpayer_initial"),
                      last = keyOwn(k, "taxpayer_last_name");
    resultText(initial.empty() ? first + " " + last : first + " " + initial + " " + last);
}

// ---------------------------------------------------------------- the document's reads

bool FormT11341s4::IsTransactionInvolvedEntity(int r) const { return !rowText("trans_re_acct_num", r).empty(); }
bool FormT11341s4::IsForeignAffiliateTransactionInvolvedEntity(int r) const {
    return !supplementText("re_fa_share_yes").empty() && !rowText("acquisition_re_acct_num", r).empty();
}
bool FormT11341s4::IsEquityAndSurplusEntitlementChange(int r) const { return !rowText("percent_re_acct_num", r).empty(); }
bool FormT11341s4::IsOtherTransactionInvolvedEntityList(int r) const {
    return !supplementText("fa_other_type_yes").empty() && !rowText("fa_other_type_re_acct_num", r).empty();
}
std::string FormT11341s4::mark(const char* column, int r) const { return rowText(column, r).empty() ? "" : "1"; }

bool FormT11341s4::provisionIndicator(const char* mark, int r) const {
    if (supplementText(questionOf(mark)).empty()) return false;
    if (!rowText(mark, r).empty()) return true;
    auto* owner = dynamic_cast<const FormDataSup*>(supFormData);
    const FormDataSup::SubFormList* copies = owner ? owner->subFormList(kName) : nullptr;
    if (!copies) return true;
    for (const FormData* c : *copies)
        for (int row = 1; row <= kRows; ++row)
            for (const char* m : kMarks) {
                if (supplementText(questionOf(m)).empty()) continue;
                const FieldData* f = c->field(rowName(m, row));
                if (f && !f->value.empty()) return false;
            }
    return true;
}

} // namespace t1
