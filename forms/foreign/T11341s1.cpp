/*
 * Defines the first section of the supplement, with three rows each for reporting entities, common
 * shares, preferred shares and lower-tier entities. Every row starts from a reference into key
 * rows 1 to 40, and lines() links the looked-up columns to those rows while the _cal methods fill
 * them through lookUp. An entity's account number appears in one of four columns, chosen by the
 * block of ten its key row falls in. Those blocks are written both in kKinds and in the _cal
 * methods, and the two must agree.
 */
#include "forms/foreign/T11341s1.h"

#include "model/FieldData.h"

#include <vector>

namespace t1 {

using t1134::rowName;

namespace {

constexpr int kRows = 3;
// Each group is named by its reference column and carries the caption of its part of the form. The
// four are separate, so a reference is compared within its own group's three rows.
constexpr t1134::UniqueGroup kUnique[] = {
    {"re_name", kRows, "Part II, Section 1.B.I"},
    {"re_common_share_acct_num", kRows, "Part II, Section 1.B.II"},
    {"re_prefer_share_acct_num", kRows, "Part II, Section 1.B.III"},
    {"low_tier_re_name", kRows, "Part II, Section 1.B.IV"},
};

// The four kinds of account number a reporting entity's key row holds: the
// column's suffix and the key rows of the kind.
struct Kind {
    const char* column;
    int lo, hi;
};
// The four blocks cover rows 1 to 40 without gap or overlap, so a valid reference fills exactly
// one kind column. Row 25, for example, fills trust_number and leaves the other three empty.
constexpr Kind kKinds[] = {{"BN", 11, 20}, {"SIN", 1, 10}, {"trust_number", 21, 30}, {"partnership_number", 31, 40}};

// The name column of a group of entities ("re_name") and its kind columns
// ("re_BN" ...), each read through the name column's pair.
void addEntityLines(std::vector<LineDecl>& out, const char* prefix) {
    using t1134::addReferringLines;
    // The prefix belongs to this form's columns only; the key columns stay "re_name" and
    // "re_acct_num" for the lower-tier group too.
    const std::string name = std::string(prefix) + "name";
    addReferringLines(out, name, kRows, "re_name", 1, 40);
    // The name column is passed last because the kind columns are plain cells with no _idx and
    // _seq of their own.
    for (const Kind& k : kKinds)
        addReferringLines(out, std::string(prefix) + k.column, kRows, "re_acct_num", k.lo, k.hi, name);
}

} // namespace

std::span<const LineDecl> FormT11341s1::lines() {
    static const std::vector<LineDecl> all = [] {
        std::vector<LineDecl> out;
        addSectionHeaderLines(out);
        addEntityLines(out, "re_");
        t1134::addReferringLines(out, "re_common_share_acct_num", kRows, "re_acct_num", 1, 40);
        t1134::addReferringLines(out, "re_prefer_share_acct_num", kRows, "re_acct_num", 1, 40);
        addEntityLines(out, "low_tier_re_");
        return out;
    }();
    return all;
}

const CalcTable& FormT11341s1::calcTable() const {
    // The 12 chart columns are the same 12 that lines() links: five for each entity group and one
    // for each kind of share. A new looked-up column needs an entry in both.
    static const CalcTable t{{T1_SECTION_HEADER_CALCS},
                             {CHART(re_name), CHART(re_BN), CHART(re_SIN), CHART(re_trust_number),
                              CHART(re_partnership_number), CHART(re_common_share_acct_num),
                              CHART(re_prefer_share_acct_num), CHART(low_tier_re_name), CHART(low_tier_re_BN),
                              CHART(low_tier_re_SIN), CHART(low_tier_re_trust_number),
                              CHART(low_tier_re_partnership_number)}};
    return t;
}

void FormT11341s1::add_internal_fields() {
    addHeader();
    for (int r = 1; r <= kRows; ++r) {
        addReference(rowName("re_name", r));
        for (const Kind& k : kKinds) addCell(rowName(std::string("re_") + k.column, r));
        new_field(rowName("fa_year", r), kYear);
        new_field(rowName("fa_final_year", r), kText);
        new_field(rowName("sec_931_elect", r), kText);
        addAmount(rowName("sec_931_elect_amt", r));
        new_field(rowName("fa_currency", r), kText);
    }
    // Both kinds of share have the same fields, so the prefix alone tells them apart. The account
    // number is a full reference with its own pair, independent of the entity named in the same
    // row above.
    for (const char* shares : {"re_common_share", "re_prefer_share"})
        for (int r = 1; r <= kRows; ++r) {
            const std::string s = shares;
            addReference(rowName(s + "_acct_num", r));
            new_field(rowName(s + "_percent", r), kPercent, 0, 2);
            addAmount(rowName(s + "_ACB", r));
            new_field(rowName(s + "_ACB_increase", r), kText);
            new_field(rowName(s + "_ACB_decrease", r), kText);
        }
    // Lower-tier rows hold the reference and the four looked-up cells, with no entered amounts.
    for (int r = 1; r <= kRows; ++r) {
        addReference(rowName("low_tier_re_name", r));
        for (const Kind& k : kKinds) addCell(rowName(std::string("low_tier_re_") + k.column, r));
    }
}

bool FormT11341s1::form_validate(FieldData& f, const std::string& typedText) {
    return referencesAccepted(f, typedText, kUnique);
}

void FormT11341s1::re_name_cal(int r) { lookUp("re_name", r, "re_name"); }
// Passes "re_name", not "re_BN", because lookUp takes the pair from the column it is given.
// "re_BN" has no _seq field, so it would read as 0 and the cell would stay empty.
void FormT11341s1::re_BN_cal(int r) { lookUp("re_name", r, "re_acct_num", 11, 20); }
void FormT11341s1::re_SIN_cal(int r) { lookUp("re_name", r, "re_acct_num", 1, 10); }
void FormT11341s1::re_trust_number_cal(int r) { lookUp("re_name", r, "re_acct_num", 21, 30); }
void FormT11341s1::re_partnership_number_cal(int r) { lookUp("re_name", r, "re_acct_num", 31, 40); }
// Takes any key row from 1 to 40, lookUp's default range, so one column shows the account number
// whatever its kind.
void FormT11341s1::re_common_share_acct_num_cal(int r) { lookUp("re_common_share_acct_num", r, "re_acct_num"); }
void FormT11341s1::re_prefer_share_acct_num_cal(int r) { lookUp("re_prefer_share_acct_num", r, "re_acct_num"); }
// Same look-ups as for the reporting entities, but through the pair of low_tier_re_name, so the
// two groups can point at different key rows.
void FormT11341s1::low_tier_re_name_cal(int r) { lookUp("low_tier_re_name", r, "re_name"); }
void FormT11341s1::low_tier_re_BN_cal(int r) { lookUp("low_tier_re_name", r, "re_acct_num", 11, 20); }
void FormT11341s1::low_tier_re_SIN_cal(int r) { lookUp("low_tier_re_name", r, "re_acct_num", 1, 10); }
void FormT11341s1::low_tier_re_trust_number_cal(int r) { lookUp("low_tier_re_name", r, "re_acct_num", 21, 30); }
void FormT11341s1::low_tier_re_partnership_number_cal(int r) {
    lookUp("low_tier_re_name", r, "re_acct_num", 31, 40);
}

} // namespace t1
