/*
 * Sets up the fields, calculations and document reads for two parts of the T1134 summary: the
 * affiliate lists of T1134s2 and the lower-tier affiliates of T1134s3. An affiliate is held as a
 * name cell with an _idx and _seq pair beside it, and tax ids and sequence numbers are looked up
 * from that name cell's base. In T1134s2 a changed answer or name runs trigger_cal, which puts off
 * listDormant until the edit has settled. listDormant then rewrites dormant rows 1 to 6 of its
 * copy and can empty references in the typed rows 7 to 12 of the group's copies.
 */
#include "forms/foreign/T1134s2.h"

#include "forms/foreign/T1134Ref.h"
#include "forms/foreign/T1134Text.h"
#include "model/FieldData.h"
#include "model/Taxpayer.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace t1 {

using t1134::rowName;

namespace {

constexpr int kRows = 3;
constexpr int kDormantRows = 12;
// Two lists of kRows rows feed the automatic rows, 3 + 3 = 6, so there is room for each "Y" answer
// of a copy. Raising kRows alone would make listDormant drop the last ones.
constexpr int kAutoRows = 6;

// A dormant row's own entries: amounts and ticks (what a user types about
// the affiliate the row lists).
constexpr const char* kDormantEntries[] = {
    "dormant_fa_cost_amount", "dormant_fa_gross_receipts", "dormant_fa_gross_revenue", "dormant_fa_fund",
    "dormant_fa_shares",      "dormant_fa_indebt_owed",    "dormant_fa_interest",      "dormant_fa_real_property",
    "dormant_fa_other_property", "dormant_fa_property_cohold"};
// These seven also stand in kDormantEntries, and a new tick has to go into both: this list makes
// the field and tells whether an asset is held, the other carries the tick along when its
// affiliate changes rows.
constexpr const char* kDormantTicks[] = {"dormant_fa_fund",          "dormant_fa_shares",
                                         "dormant_fa_indebt_owed",   "dormant_fa_interest",
                                         "dormant_fa_real_property", "dormant_fa_other_property",
                                         "dormant_fa_property_cohold"};

// A name the copy has no field for reads as empty text, so a misspelt column looks just like an
// unanswered one.
std::string own(const FormData& c, const std::string& name) {
    const FieldData* f = c.field(name);
    return f ? f->value : std::string();
}
// Rounds the stored number to the nearest whole one, so that the halves of a reference can be
// compared exactly. A missing field gives 0, which the callers take as no reference.
int whole(const FormData& c, const std::string& name) {
    const FieldData* f = c.field(name);
    return f ? static_cast<int>(std::lround(f->numValue)) : 0;
}
// A missing field is passed over, and a cell that already holds the text is not set again.
void put(FormData& c, const std::string& name, const std::string& text) {
    if (FieldData* f = c.field(name); f && f->value != text) f->setFieldValue(text);
}

// Built at the first call and kept until the program ends; the returned span needs this, as it
// merely points into the vector.
std::span<const LineDecl> s2Lines() {
    static const std::vector<LineDecl> lines = [] {
        std::vector<LineDecl> out;
        using t1134::addReferringLines;
        addReferringLines(out, "r_corp_fa_name", kRows, "fa_name", 81, 90);
        addReferringLines(out, "r_corp_tax_id", kRows, "fa_tax_id", 81, 90, "r_corp_fa_name");
        addReferringLines(out, "fa_name", kRows, "fa_name", 81, 90);
        addReferringLines(out, "fa_tax_id", kRows, "fa_tax_id", 81, 90, "fa_name");
        addReferringLines(out, "other_fa_name", kRows, "fa_name", 81, 90);
        addReferringLines(out, "other_fa_tax_id", kRows, "fa_tax_id", 81, 90, "other_fa_name");
        addReferringLines(out, "partnership_fa_name", kRows, "fa_name", 81, 90);
        std::string trigger;
        // listDormant reads both the answer and the name of a row, so both are sources: another
        // affiliate in a row already answered "Y" has to rebuild the list just as a new answer
        // does.
        for (int r = 1; r <= kRows; ++r)
            trigger += rowName("r_corp_supp_not_file", r) + " " + rowName("r_corp_fa_name", r) + " ";
        for (int r = 1; r <= kRows; ++r)
            trigger += rowName("fa_supp_not_file", r) + " " + rowName("other_fa_name", r) + " ";
        // The text was put together in a local string that ends with this lambda, so the
        // declaration is given what t1134::kept returns instead.
        out.push_back({"trigger", t1134::kept(trigger)});
        // The automatic rows change only with the list.
        for (int r = 1; r <= kAutoRows; ++r) out.push_back({t1134::kept(rowName("dormant_fa_name", r)), "trigger"});
        std::vector<LineDecl> typed;
        addReferringLines(typed, "dormant_fa_name", kDormantRows, "fa_name", 81, 90);
        // Lines are made for all 12 dormant rows and the first 6 are passed over, which leaves
        // rows 7 to 12. This counts on addReferringLines adding one line per row, in row order.
        out.insert(out.end(), typed.begin() + kAutoRows, typed.end());
        return out;
    }();
    return lines;
}

} // namespace

void FormT1134s2s::init() {
    t1134::initSection(*this, FormT1134s2::kName, "T1134 E", "T1134");
}
void FormT1134s2s::add_cal_srcs() {
    // With internalField set nothing is declared here, and the declarations wait for a separate
    // call of add_internal_srcs.
    if (!internalField) add_internal_srcs();
}
void FormT1134s2s::add_internal_srcs() { declareLines(*this, s2Lines()); }

const CalcTable& FormT1134s2::calcTable() const {
    // The trigger belongs to the copy as a whole and its method takes no row; the CHART methods
    // are handed the row number.
    static const CalcTable t{{CALC(trigger)},
                             {CHART(r_corp_fa_name), CHART(r_corp_tax_id), CHART(fa_name), CHART(fa_tax_id),
                              CHART(other_fa_name), CHART(other_fa_tax_id), CHART(partnership_fa_name),
                              CHART(dormant_fa_name)}};
    return t;
}

void FormT1134s2::add_fields() {
    FormDataSub::add_fields();
    pageNum = 0;
    pageNum = 1;
    t1134::buildRestUnlessLazy(*this);
}

void FormT1134s2::add_internal_fields() {
    auto chart = [this](const std::string& name) { new_field(name, kText, 0, -1, nullptr, true); };
    // The two halves of the key reference. Their names must stay the base plus "_idx" and "_seq",
    // because listDormant and other_fa_seqNum put them together the same way.
    auto pair = [this](const std::string& base) {
        new_field(base + "_idx", kNumber);
        new_field(base + "_seq", kNumber);
    };
    auto pct = [this](const std::string& name) { new_field(name, kPercent, 0, 2); };
    pageNum = 0;
    new_field("trigger", kText);
    pageNum = 1;
    for (int r = 1; r <= kRows; ++r) {
        new_field(rowName("r_corp_name", r), kText);
        new_field(rowName("r_corp_country_code", r), kText);
        chart(rowName("r_corp_fa_name", r));
        pair(rowName("r_corp_fa_name", r));
        chart(rowName("r_corp_tax_id", r));
        new_field(rowName("r_corp_fa_country_code", r), kText);
        pct(rowName("r_corp_equity_percent", r));
        pct(rowName("r_corp_direct_equity_percent", r));
        new_field(rowName("r_corp_supp_not_file", r), kText);
    }
    for (int r = 1; r <= kRows; ++r) {
        chart(rowName("fa_name", r));
        pair(rowName("fa_name", r));
        chart(rowName("fa_tax_id", r));
        new_field(rowName("fa_country_code", r), kText);
        chart(rowName("other_fa_name", r));
        pair(rowName("other_fa_name", r));
        chart(rowName("other_fa_tax_id", r));
        new_field(rowName("other_fa_country_code", r), kText);
        pct(rowName("fa_equity_percent", r));
        pct(rowName("fa_direct_equity_percent", r));
        new_field(rowName("fa_supp_not_file", r), kText);
    }
    for (int r = 1; r <= kRows; ++r)
        for (const char* c : {"partner_name", "partner_addr", "partner_country_code"}) new_field(rowName(c, r), kText);
    for (int r = 1; r <= kRows; ++r) {
        chart(rowName("partnership_name", r));
        new_field(rowName("partnership_addr", r), kText);
        new_field(rowName("partnership_country_code", r), kText);
        chart(rowName("partnership_fa_name", r));
        pair(rowName("partnership_fa_name", r));
        pct(rowName("partnership_fa_interest_percent", r));
    }
    pageNum = 2;
    for (int r = 1; r <= kDormantRows; ++r) {
        chart(rowName("dormant_fa_name", r));
        pair(rowName("dormant_fa_name", r));
        for (const char* m : {"dormant_fa_cost_amount", "dormant_fa_gross_receipts", "dormant_fa_gross_revenue"})
            new_field(rowName(m, r), kMoney, 0, 0);
        for (const char* t : kDormantTicks) new_field(rowName(t, r), kText);
    }
}

bool FormT1134s2::form_validate(FieldData& f, const std::string& typedText) {
    // The search for duplicates runs only once the first check has accepted the text. The range
    // handed to it is all 12 dormant rows, the automatic ones included.
    return t1134::keyCopyNumberAccepted(f, typedText) &&
           t1134::uniqueInGroup(*this, f, typedText, {"dormant_fa_name", kDormantRows, "Part I, Section 3.D"});
}

// ---------------------------------------------------------------- referring cells

void FormT1134s2::r_corp_fa_name_cal(int r) { resultText(t1134::referred(*this, rowName("r_corp_fa_name", r), "fa_name")); }
// Looked up from the base of r_corp_fa_name, so the tax id follows the affiliate chosen in the
// same row. The tax id columns have no reference pair of their own; the other tax id methods work
// alike.
void FormT1134s2::r_corp_tax_id_cal(int r) { resultText(t1134::referred(*this, rowName("r_corp_fa_name", r), "fa_tax_id")); }
void FormT1134s2::fa_name_cal(int r) { resultText(t1134::referred(*this, rowName("fa_name", r), "fa_name")); }
void FormT1134s2::fa_tax_id_cal(int r) { resultText(t1134::referred(*this, rowName("fa_name", r), "fa_tax_id")); }
void FormT1134s2::other_fa_name_cal(int r) { resultText(t1134::referred(*this, rowName("other_fa_name", r), "fa_name")); }
void FormT1134s2::other_fa_tax_id_cal(int r) {
    resultText(t1134::referred(*this, rowName("other_fa_name", r), "fa_tax_id"));
}
void FormT1134s2::partnership_fa_name_cal(int r) {
    resultText(t1134::referred(*this, rowName("partnership_fa_name", r), "fa_name"));
}
void FormT1134s2::dormant_fa_name_cal(int r) {
    resultText(t1134::referred(*this, rowName("dormant_fa_name", r), "fa_name"));
}

// ---------------------------------------------------------------- the automatic dormant rows

// The list is rebuilt once the edit that changed an answer has settled.
void FormT1134s2::trigger_cal() {
    // The trigger's value carries nothing and stays empty; the field exists so that a change in
    // its sources runs this method.
    resultText("");
    // Run directly, listDormant would set cells of this and other copies in the middle of a
    // calculation. The lambda holds a plain this, so the copy must still exist when it runs.
    afterSettling([this] { listDormant(); });
}

// Rows 1 to 6 list, once over all copies, every affiliate of this copy
// answered "no supplement filed"; an affiliate listed here is taken out of
// the typed rows 7 to 12 of every copy. What was typed in a listed row
// (amounts, ticks) stays with its affiliate, in whichever row it lands.
void FormT1134s2::listDormant() {
    struct Slot {
        std::string name, idx, seq;
    };
    std::vector<Slot> slots;
    // Related corporations come first and the other affiliates after them, which is also their
    // order in the dormant rows. An empty answer, or one other than "Y", leaves the affiliate out.
    for (int r = 1; r <= kRows; ++r)
        if (own(*this, rowName("r_corp_supp_not_file", r)) == "Y") {
            const std::string b = rowName("r_corp_fa_name", r);
            slots.push_back({own(*this, b), own(*this, b + "_idx"), own(*this, b + "_seq")});
        }
    for (int r = 1; r <= kRows; ++r)
        if (own(*this, rowName("fa_supp_not_file", r)) == "Y") {
            const std::string b = rowName("other_fa_name", r);
            slots.push_back({own(*this, b), own(*this, b + "_idx"), own(*this, b + "_seq")});
        }
    // At the present sizes there are at most 3 + 3 slots and nothing is cut. The limit keeps m
    // from running past row 6 into the typed rows.
    if (slots.size() > kAutoRows) slots.resize(kAutoRows);

    // The entries of each listed affiliate, by its reference, before the rows empty.
    using Entries = std::array<std::string, std::size(kDormantEntries)>;
    // Keyed by reference and not by row, since the rows close up. If rows 1 and 2 held affiliates
    // (1, 1) and (1, 2) and the first is no longer answered "Y", the second moves to row 1 and
    // finds its amounts here under (1, 2).
    std::map<std::pair<int, int>, Entries> kept;
    for (int r = 1; r <= kAutoRows; ++r) {
        const std::string b = rowName("dormant_fa_name", r);
        const std::pair<int, int> key{whole(*this, b + "_idx"), whole(*this, b + "_seq")};
        Entries e;
        for (size_t k = 0; k < e.size(); ++k) e[k] = own(*this, rowName(kDormantEntries[k], r));
        // A row with either half at 0 has no affiliate to keep entries for. Should two rows share
        // a reference, emplace keeps the entries of the first.
        if (key.first && key.second) kept.emplace(key, e);
        // Must come after the entries are read and before listedAnywhere is used: a name left over
        // from the last run would count as listed and keep its own affiliate out.
        for (const char* suffix : {"", "_idx", "_seq"}) put(*this, b + suffix, "");
        for (const char* c : kDormantEntries) put(*this, rowName(c, r), "");
    }

    std::vector<FormData*> copies;
    // Without a parent this stays empty, and the loops over the copies below do nothing.
    if (parent) copies = parent->formDatas;
    // Compares names over rows 1 to 6 of the group's copies. This copy's rows were emptied above,
    // so a hit in them means an affiliate placed earlier in this same run, such as one answered
    // "Y" in both lists.
    auto listedAnywhere = [&](const std::string& name) {
        for (FormData* c : copies)
            for (int r = 1; r <= kAutoRows; ++r)
                if (own(*c, rowName("dormant_fa_name", r)) == name) return true;
        return false;
    };
    int m = 0;
    for (const Slot& s : slots) {
        // A skipped slot must not use up a row, so m grows after this test. Slots A, blank, A, B
        // within a group give A in row 1 and B in row 2.
        if (s.name.empty() || listedAnywhere(s.name)) continue;
        ++m;
        const std::string b = rowName("dormant_fa_name", m);
        put(*this, b, s.name);
        put(*this, b + "_idx", s.idx);
        put(*this, b + "_seq", s.seq);
        // Read back from the cells just written, so that it is rounded in the same way as the keys
        // in kept.
        const std::pair<int, int> key{whole(*this, b + "_idx"), whole(*this, b + "_seq")};
        // An affiliate new to the list finds nothing, and its amounts and ticks stay empty from
        // the clearing above.
        if (auto it = kept.find(key); it != kept.end())
            for (size_t k = 0; k < it->second.size(); ++k) put(*this, rowName(kDormantEntries[k], m), it->second[k]);
        // Typed rows are matched by reference, not by name. Just the pair is emptied here; the
        // name cell is not written.
        for (FormData* c : copies)
            for (int r = kAutoRows + 1; r <= kDormantRows; ++r) {
                const std::string t = rowName("dormant_fa_name", r);
                if (whole(*c, t + "_idx") == key.first && whole(*c, t + "_seq") == key.second) {
                    put(*c, t + "_idx", "");
                    put(*c, t + "_seq", "");
                }
            }
    }
}

// ---------------------------------------------------------------- the document's reads

namespace {
// Any text counts, even "N": this tells whether a cell is filled, not what it says.
bool has(const FormData& c, const char* column, int r) { return !own(c, rowName(column, r)).empty(); }
} // namespace

bool FormT1134s2::IsRelatedCorporation(int r) const { return has(*this, "r_corp_name", r) || has(*this, "r_corp_fa_name", r); }
bool FormT1134s2::IsRelatedForeignAffiliate(int r) const { return has(*this, "fa_name", r) || has(*this, "other_fa_name", r); }
bool FormT1134s2::IsPartner(int r) const { return has(*this, "partner_name", r); }
bool FormT1134s2::IsPartnershipForeignAffiliate(int r) const {
    return has(*this, "partnership_name", r) || has(*this, "partnership_fa_name", r);
}
bool FormT1134s2::IsDormantForeignAffiliate(int r) const { return has(*this, "dormant_fa_name", r); }
// One of the seven ticks is enough; the three money amounts play no part.
bool FormT1134s2::IsDormantForeignAffiliateHoldingAsset(int r) const {
    for (const char* t : kDormantTicks)
        if (has(*this, t, r)) return true;
    return false;
}
bool FormT1134s2::ticked(const char* column, int r) const { return has(*this, column, r); }
// The result is never empty, so it cannot show whether a row is in use; the Is methods answer
// that.
std::string FormT1134s2::taxId(const char* column, int r) const {
    const std::string id = own(*this, rowName(column, r));
    return id.empty() ? "Not available" : id;
}
std::string FormT1134s2::percent(const char* column, int r) const {
    const FieldData* f = field(rowName(column, r));
    return t1134::percentText(f ? f->numValue : 0);
}
std::string FormT1134s2::suppNotFile(const char* column, int r) const { return t1134::ynCode(own(*this, rowName(column, r))); }
// Whatever text marks the box, the result is "1"; an empty cell gives empty text and not "0".
std::string FormT1134s2::tick(const char* column, int r) const { return has(*this, column, r) ? "1" : ""; }
double FormT1134s2::seqNum(const char* pairColumn, int r) const {
    return t1134::referredSeqNum(*this, rowName(pairColumn, r), "fa_seqNum");
}
// Gives 0 without a lookup when either half of the reference is 0, a test that seqNum does not
// make.
double FormT1134s2::other_fa_seqNum(int r) const {
    const std::string b = rowName("other_fa_name", r);
    if (whole(*this, b + "_idx") == 0 || whole(*this, b + "_seq") == 0) return 0;
    return t1134::referredSeqNum(*this, b, "fa_seqNum");
}
// If automatic row 2 holds the name in other_fa_name row 3, the three r_corp_fa_name rows are
// compared first and then seqNum("other_fa_name", 3) gives the number. A name in both lists takes
// its r_corp_fa_name row, and a name in neither gives 0.
double FormT1134s2::dormant_fa_seqNum(int r) const {
    if (r > kAutoRows) return seqNum("dormant_fa_name", r);
    // An automatic row: the affiliate's own row in the lists above.
    const std::string name = own(*this, rowName("dormant_fa_name", r));
    for (const char* column : {"r_corp_fa_name", "other_fa_name"})
        for (int i = 1; i <= kRows; ++i)
            if (own(*this, rowName(column, i)) == name) return seqNum(column, i);
    return 0;
}

// ================================================================ T1134s3

namespace {
// add_internal_fields makes one text cell per question and row, 9 x 3 = 27. A column passed to
// answered or answer must be spelt as it is here, or it reads as unanswered.
constexpr const char* kLowerTierQuestions[] = {
    "lower_tier_fa_last_year",  "lower_tier_fa_trans",        "lower_tier_fa_percent_change",
    "lower_tier_fa_interest",   "lower_tier_fa_indebt_to",    "lower_tier_fa_indebt_from",
    "lower_tier_fa_212.3_apply", "lower_tier_fa_dividend",    "lower_tier_fa_dividend_bypass"};

std::span<const LineDecl> s3Lines() {
    static const std::vector<LineDecl> lines = [] {
        std::vector<LineDecl> out;
        t1134::addReferringLines(out, "lower_tier_fa_name", kRows, "fa_name", 81, 90);
        t1134::addReferringLines(out, "lower_tier_fa_tax_id", kRows, "fa_tax_id", 81, 90, "lower_tier_fa_name");
        return out;
    }();
    return lines;
}
} // namespace

void FormT1134s3s::init() {
    t1134::initSection(*this, FormT1134s3::kName, "T1134 E", "T1134");
}
void FormT1134s3s::add_cal_srcs() {
    if (!internalField) add_internal_srcs();
}
void FormT1134s3s::add_internal_srcs() { declareLines(*this, s3Lines()); }

const CalcTable& FormT1134s3::calcTable() const {
    // The first list is empty because this section has no calculation for the copy as a whole,
    // just the two that run by row.
    static const CalcTable t{{}, {CHART(lower_tier_fa_name), CHART(lower_tier_fa_tax_id)}};
    return t;
}

void FormT1134s3::add_fields() {
    FormDataSub::add_fields();
    pageNum = 0;
    pageNum = 1;
    t1134::buildRestUnlessLazy(*this);
}

void FormT1134s3::add_internal_fields() {
    pageNum = 1;
    for (int r = 1; r <= kRows; ++r) {
        const std::string b = rowName("lower_tier_fa_name", r);
        new_field(b, kText, 0, -1, nullptr, true);
        new_field(b + "_idx", kNumber);
        new_field(b + "_seq", kNumber);
        new_field(rowName("lower_tier_fa_tax_id", r), kText, 0, -1, nullptr, true);
        new_field(rowName("lower_tier_fa_country_code", r), kText);
        new_field(rowName("lower_tier_fa_year", r), kYear);
        for (const char* q : kLowerTierQuestions) new_field(rowName(q, r), kText);
    }
}

bool FormT1134s3::form_validate(FieldData& f, const std::string& typedText) {
    return t1134::keyCopyNumberAccepted(f, typedText) &&
           t1134::uniqueInGroup(*this, f, typedText, {"lower_tier_fa_name", kRows, "Part I, Section 3.E"});
}

void FormT1134s3::lower_tier_fa_name_cal(int r) {
    resultText(t1134::referred(*this, rowName("lower_tier_fa_name", r), "fa_name"));
}
void FormT1134s3::lower_tier_fa_tax_id_cal(int r) {
    // Uses the base of the name column, where the row's reference pair is.
    resultText(t1134::referred(*this, rowName("lower_tier_fa_name", r), "fa_tax_id"));
}

// Goes by the name cell alone, so a row with answers but no affiliate does not count.
bool FormT1134s3::IsNonControlledForeignAffiliate(int r) const { return !own(*this, rowName("lower_tier_fa_name", r)).empty(); }
double FormT1134s3::lower_tier_fa_seqNum(int r) const {
    return t1134::referredSeqNum(*this, rowName("lower_tier_fa_name", r), "fa_seqNum");
}
std::string FormT1134s3::lower_tier_fa_tax_id(int r) const {
    const std::string id = own(*this, rowName("lower_tier_fa_tax_id", r));
    return id.empty() ? "Not available" : id;
}
// Lets the document tell a question left blank from one answered "N", since both are known here by
// their text.
bool FormT1134s3::answered(const char* column, int r) const { return !own(*this, rowName(column, r)).empty(); }
std::string FormT1134s3::answer(const char* column, int r) const { return t1134::ynCode(own(*this, rowName(column, r))); }

} // namespace t1
