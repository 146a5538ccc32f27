/*
 * Fills the entity rows of Part I, Section 3.A from the key table and lists their account numbers
 * below them. A typed pair passes form_validate, then the cell methods fetch the name and account
 * it refers to. A change in an account cell reaches trigger, which has listAccounts rewrite the
 * list once the calculation has settled. acctSeqNum goes the other way, from a listed account back
 * to its entity row and that row's sequence number. The field names in kKinds tie together the
 * links, the field building and these lookups.
 */
#include "forms/foreign/T1134s1.h"

#include "forms/Lines.h"
#include "forms/foreign/T1134.h"
#include "forms/foreign/T1134KEY.h"
#include "forms/foreign/T1134Ref.h"
#include "forms/foreign/T1134Text.h"
#include "model/FieldData.h"

#include <cmath>
#include <tuple>
#include <vector>

namespace t1 {

using t1134::rowName;

namespace {

constexpr int kRows = 3;
// Four kinds of kRows rows each: this must stay at least 4 * kRows, or listAccounts would run past
// the last list row.
constexpr int kAccountRows = 12;
// The kinds of entity rows: prefix, name column, account column, pair base.
struct Kind {
    const char* prefix;
    const char* name;
    const char* account;
    // Each kind owns ten key rows from here. The values 1 and 31 also serve as tests for
    // individuals and partnerships in the loops below.
    int firstKey;
};
// The order matters: listAccounts lists accounts in it, and add_internal_fields relies on
// partnerships coming last. The name column is also the base of the pair fields.
constexpr Kind kKinds[] = {{"person", "person_first_name", "person_SIN", 1},
                           {"corp", "corp_name", "corp_BN", 11},
                           {"trust", "trust_name", "trust_acct_num", 21},
                           {"partnership", "partnership_name", "partnership_acct_num", 31}};
// The row is appended directly, giving names such as "section85.1_3".
constexpr const char* kSections[] = {"section85_", "section85.1_", "section86.1_", "section87_", "section88.1_"};

std::string own(const FormData& c, const std::string& name) {
    const FieldData* f = c.field(name);
    return f ? f->value : std::string();
}
int whole(const FormData& c, const std::string& name) {
    const FieldData* f = c.field(name);
    return f ? static_cast<int>(std::lround(f->numValue)) : 0;
}

std::span<const LineDecl> lines() {
    // Built once on the first call and not changed afterwards, so the returned span stays valid.
    static const std::vector<LineDecl> out = [] {
        std::vector<LineDecl> v;
        using t1134::addReferringLines;
        // The individuals read the filer's fields too (key copy 1, row 1).
        for (const auto& [cell, key, filer] : {std::tuple{"person_first_name", "person_first_name", "taxpayer_first_name"},
                                               {"person_initial", "person_initial", "taxpayer_initial"},
                                               {"person_last_name", "person_last_name", "taxpayer_last_name"},
                                               {"person_SIN", "re_acct_num", "taxpayer_SIN"}}) {
            // The rows go to a temporary list first so that the filer's field can be put in front
            // of their sources. The four columns share the pair of person_first_name, the only
            // individual column with "_idx" and "_seq" fields.
            std::vector<LineDecl> rows;
            addReferringLines(rows, cell, kRows, key, 1, 10, "person_first_name");
            for (LineDecl& d : rows)
                v.push_back({d.name, t1134::kept(std::string("T1134KEY:") + filer + " " + d.sources)});
        }
        for (const Kind& k : kKinds) {
            if (k.firstKey == 1) continue;
            addReferringLines(v, k.name, kRows, "re_name", k.firstKey, k.firstKey + 9);
            // The account cells have no pair of their own; corp_BN2 follows corp_name2_idx and
            // corp_name2_seq, hence the name column as pair base.
            addReferringLines(v, k.account, kRows, "re_acct_num", k.firstKey, k.firstKey + 9, k.name);
        }
        std::string trigger;
        // Naming the twelve account cells as sources makes a change in one of them recalculate
        // trigger, and with it the list.
        for (const Kind& k : kKinds)
            for (int r = 1; r <= kRows; ++r) trigger += rowName(k.account, r) + " ";
        v.push_back({"trigger", t1134::kept(trigger)});
        for (int r = 1; r <= kAccountRows; ++r) v.push_back({t1134::kept(rowName("acct_num", r)), "trigger"});
        v.push_back({"acct_num0", "T1134:SIN"});
        return v;
    }();
    return out;
}

} // namespace

void FormT1134s1s::init() { t1134::initSection(*this, FormT1134s1::kName, "T1134 E", "T1134"); }
void FormT1134s1s::add_cal_srcs() {
    // Under internalField the links wait, as the fields do in buildRestUnlessLazy; links and
    // fields must be put off together.
    if (!internalField) add_internal_srcs();
}
void FormT1134s1s::add_internal_srcs() { declareLines(*this, lines()); }

const CalcTable& FormT1134s1::calcTable() const {
    // Rows 1 to 12 of acct_num have no method here, since listAccounts writes them; only row 0 is
    // calculated.
    static const CalcTable t{{CALC(trigger), CALC(acct_num0)},
                             {CHART(person_first_name), CHART(person_initial), CHART(person_last_name),
                              CHART(person_SIN), CHART(corp_name), CHART(corp_BN), CHART(trust_name),
                              CHART(trust_acct_num), CHART(partnership_name), CHART(partnership_acct_num)}};
    return t;
}

void FormT1134s1::add_fields() {
    FormDataSub::add_fields();
    pageNum = 0;
    pageNum = 1;
    pageNum = 2;
    t1134::buildRestUnlessLazy(*this);
}

// Makes the fields that the links, cell methods and lookups find by name, so a name changed here
// must change there too. The pair fields are built from the name cell, as in "trust_name1_idx".
void FormT1134s1::add_internal_fields() {
    auto chart = [this](const std::string& n) { new_field(n, kText, 0, -1, nullptr, true); };
    auto address = [this](const std::string& p, int r) {
        for (const char* c : {"_number", "_street", "_city", "_province_CAN", "_province_USA", "_province_OTH",
                              "_province_prt"})
            new_field(rowName(p + c, r), kText);
        new_field(rowName(p + "_postal_code_CAN", r), kText, 5);
        new_field(rowName(p + "_zip_code_USA", r), kText, 14);
        new_field(rowName(p + "_postal_code_OTH", r), kText);
        new_field(rowName(p + "_postal_code_prt", r), kText);
        new_field(rowName(p + "_country_code", r), kText);
    };
    pageNum = 0;
    new_field("trigger", kText);
    pageNum = 1;
    for (int r = 1; r <= kRows; ++r) {
        const std::string b = rowName("person_first_name", r);
        chart(b);
        new_field(b + "_idx", kNumber);
        new_field(b + "_seq", kNumber);
        chart(rowName("person_initial", r));
        chart(rowName("person_last_name", r));
        address("person", r);
        chart(rowName("person_SIN", r));
    }
    for (const Kind& k : kKinds) {
        if (k.firstKey == 1) continue;
        // Partnerships start page 2. Being last in kKinds, they leave no later kind to be carried
        // onto that page.
        if (k.firstKey == 31) pageNum = 2;
        for (int r = 1; r <= kRows; ++r) {
            const std::string b = rowName(k.name, r);
            chart(b);
            new_field(b + "_idx", kNumber);
            new_field(b + "_seq", kNumber);
            address(k.prefix, r);
            chart(rowName(k.account, r));
            if (k.firstKey == 31) new_field(rowName("partnership_code", r), kText);
            // Row and position are joined without a separator: "corp_NAICS23" is row 2, code 3.
            // This stays unambiguous while both are single digits.
            for (int n = 1; n <= 4; ++n) new_field(rowName(rowName(std::string(k.prefix) + "_NAICS", r), n), kText);
        }
    }
    pageNum = 2;
    // Starts at 0 because the filer has a row of its own ahead of the twelve listed ones.
    for (int r = 0; r <= kAccountRows; ++r) {
        new_field(rowName("acct_num", r), kText);
        for (const char* s : kSections) new_field(rowName(s, r), kText);
    }
}

bool FormT1134s1::form_validate(FieldData& f, const std::string& typedText) {
    // The copy number is checked before the groups, so a number beyond the key table gets its own
    // message rather than a duplicate one.
    if (!t1134::keyCopyNumberAccepted(f, typedText)) return false;
    static constexpr t1134::UniqueGroup kGroups[] = {{"person_first_name", kRows, "Part I, Section 3.A.I"},
                                                     {"corp_name", kRows, "Part I, Section 3.A.II"},
                                                     {"trust_name", kRows, "Part I, Section 3.A.III"},
                                                     {"partnership_name", kRows, "Part I, Section 3.A.IV"}};
    // The group bases differ, so a pair field is compared within its own kind only, and a field
    // outside the groups passes all four calls.
    for (const t1134::UniqueGroup& g : kGroups)
        if (!t1134::uniqueInGroup(*this, f, typedText, g)) return false;
    return true;
}

// ---------------------------------------------------------------- entity rows

namespace {
// An individual's field: the filer's own for key copy 1, row 1.
std::string person(const FormData& c, int r, const char* keyColumn, const char* filer) {
    const std::string b = rowName("person_first_name", r);
    const int idx = whole(c, b + "_idx"), seq = whole(c, b + "_seq");
    // The filer's names and SIN sit in the taxpayer fields of the key table, not in the numbered
    // columns, so this pair must be caught before keyText looks for "person_first_name1".
    if (idx == 1 && seq == 1) {
        const FormData* k = t1134::keyCopy(1);
        const FieldData* f = k ? k->field(filer) : nullptr;
        return f ? f->value : std::string();
    }
    return t1134::keyText(c, idx, seq, keyColumn);
}
} // namespace

void FormT1134s1::person_first_name_cal(int r) { resultText(person(*this, r, "person_first_name", "taxpayer_first_name")); }
void FormT1134s1::person_initial_cal(int r) { resultText(person(*this, r, "person_initial", "taxpayer_initial")); }
void FormT1134s1::person_last_name_cal(int r) { resultText(person(*this, r, "person_last_name", "taxpayer_last_name")); }
// The SIN comes from the account column that the other kinds use too, except for the filer.
void FormT1134s1::person_SIN_cal(int r) { resultText(person(*this, r, "re_acct_num", "taxpayer_SIN")); }
void FormT1134s1::corp_name_cal(int r) { resultText(t1134::referred(*this, rowName("corp_name", r), "re_name")); }
// The pair is looked up under corp_name, matching the pair base given in lines().
void FormT1134s1::corp_BN_cal(int r) { resultText(t1134::referred(*this, rowName("corp_name", r), "re_acct_num")); }
void FormT1134s1::trust_name_cal(int r) { resultText(t1134::referred(*this, rowName("trust_name", r), "re_name")); }
void FormT1134s1::trust_acct_num_cal(int r) {
    resultText(t1134::referred(*this, rowName("trust_name", r), "re_acct_num"));
}
void FormT1134s1::partnership_name_cal(int r) {
    resultText(t1134::referred(*this, rowName("partnership_name", r), "re_name"));
}
void FormT1134s1::partnership_acct_num_cal(int r) {
    resultText(t1134::referred(*this, rowName("partnership_name", r), "re_acct_num"));
}

// ---------------------------------------------------------------- other-information rows

void FormT1134s1::trigger_cal() {
    // The field's own value stays blank; it exists to be recalculated. The listing waits for
    // settling because it reads several account cells at once and writes other fields.
    resultText("");
    afterSettling([this] { listAccounts(); });
}

// Rows 1 to 12 list the entity rows' account numbers, without gaps.
void FormT1134s1::listAccounts() {
    int n = 0;
    for (const Kind& k : kKinds)
        for (int r = 1; r <= kRows; ++r) {
            const FieldData* a = field(rowName(k.account, r));
            // Skipped rows do not advance n, which closes the gaps: with only person_SIN1 and
            // corp_BN2 filled, they land in acct_num1 and acct_num2.
            if (!a || a->dispValue.empty()) continue;
            // An unchanged row is not written again, so a repeated listing sets no field
            // needlessly.
            if (FieldData* row = field(rowName("acct_num", ++n)); row && row->value != a->dispValue)
                row->setFieldValue(a->dispValue);
        }
    // Clears what a longer earlier list left behind: after two accounts, rows 3 to 12 are emptied.
    for (int r = n + 1; r <= kAccountRows; ++r)
        if (FieldData* row = field(rowName("acct_num", r)); row && !row->value.empty()) row->setFieldValue("");
}

// Row 0 is the filer, on the return's first section 3.A only.
void FormT1134s1::acct_num0_cal() {
    // Compares addresses, so just the copy at index 0 of its parent shows the filer; later copies
    // leave row 0 blank.
    const bool first = parent && parent->copy(0) == this;
    resultText(first ? t1134::sinShown(text("SIN", "T1134")) : "");
}

double FormT1134s1::acctSeqNum(int r) const {
    // The filer is row 1 of the first key copy and so heads the numbering.
    if (r == 0) return 1;
    // A list row holds only the account text, so the entity is found by comparing it with the
    // account cells. An account matching corp_BN1 gives the base corp_name1, whose pair leads to
    // re_seqNum in the key table. The scan does not stop at a match, so the last of several equal
    // accounts counts.
    const std::string account = own(*this, rowName("acct_num", r));
    std::string base;
    for (const Kind& k : kKinds)
        for (int i = 1; i <= kRows; ++i)
            if (own(*this, rowName(k.account, i)) == account) base = rowName(k.name, i);
    // 0 means that no entity row carries the account, or that its pair names no key row.
    return base.empty() ? 0 : t1134::referredSeqNum(*this, base, "re_seqNum");
}

} // namespace t1
