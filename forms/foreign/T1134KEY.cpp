/*
 * Holds ten rows each of persons, corporations, trusts, partnerships and foreign affiliates per
 * copy, and maps them onto one scale of key rows: 1 to 40 for the reporting entities, 81 to 90 for
 * the affiliates. Typed cells such as corp_name3 feed the computed re_ and fa_ cells through the
 * links built in allLines(), and the _cal methods turn a key row back into a kind and a row. The
 * Is... tests take the row within a kind, tell whether it is filled in, and number it from one
 * shared counter, so their call order sets the numbering and a repeated call renumbers the row.
 * Entries are checked for duplicates across all copies of the form.
 */
#include "forms/foreign/T1134KEY.h"

#include "forms/Formula.h"
#include "forms/Lines.h"
#include "forms/foreign/T1134Text.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <deque>
#include <string>
#include <vector>

namespace t1 {

using t1134::KeyKind;

namespace {

constexpr const char* kSudo = "Make sure T1134KEY is saved and opended correctly as long as it is added to a return.";

// Each kind owns ten key rows counted from its first, so 41 to 80 belong to none. The person kind
// has no name column because its name is spread over three cells; code must branch on first == 1
// before using name.
constexpr KeyKind kKinds[] = {
    {1, "person", "", "person_SIN"},
    {11, "corp", "corp_name", "corp_BN"},
    {21, "trust", "trust_name", "trust_acct_num"},
    {31, "partnership", "partnership_name", "partnership_acct_num"},
    {81, "fa", "fa_name", "fa_tax_id"},
};

std::string cell(std::string_view column, int row) { return std::string(column) + std::to_string(row); }

// Every line and chart cell with what it reads.
std::span<const LineDecl> allLines() {
    // Built once, on the first call, and kept for the life of the program, so the returned span
    // stays valid.
    static const std::vector<LineDecl> lines = [] {
        // The declarations are given pointers into these strings. A deque does not move its
        // elements when it grows at the end; a vector would, and short strings would leave
        // dangling pointers.
        static std::deque<std::string> text;
        auto keep = [](std::string s) { return text.emplace_back(std::move(s)).c_str(); };
        std::vector<LineDecl> out{{"taxpayer_first_name", "ID:first_name"},
                                  {"taxpayer_initial", "ID:first_name"},
                                  {"taxpayer_last_name", "ID:last_name"},
                                  {"taxpayer_SIN", "ID:SIN"}};
        for (int n = 1; n <= 10; ++n) {
            const std::string person = cell("person_first_name", n) + " " + cell("person_initial", n) + " " +
                                       cell("person_last_name", n);
            // Key row 1 is linked to both the taxpayer's name and person row 1, because the links
            // are shared by all copies and only the first copy shows the taxpayer there.
            out.push_back({keep(cell("re_name", n)),
                           keep(n == 1 ? "taxpayer_first_name taxpayer_last_name " + person : person)});
            out.push_back({keep(cell("re_acct_num", n)),
                           keep(n == 1 ? "taxpayer_SIN person_SIN1" : cell("person_SIN", n))});
            out.push_back({keep(cell("re_seqNum", n)), keep(cell("person_seqNum", n))});
        }
        for (const KeyKind& k : kKinds) {
            // Persons were linked in the loop above, with their three-part names.
            if (k.first == 1) continue;
            const bool fa = k.first == 81;
            for (int i = 1; i <= 10; ++i) {
                // Corporation row 3 gives 11 + 3 - 1 = 13, so re_name13 reads corp_name3;
                // affiliate row 3 gives 83, so fa_name83 reads fa_name3.
                const int n = k.first + i - 1;
                const std::string seq = cell(std::string(k.prefix) + "_seqNum", i);
                out.push_back({keep(cell(fa ? "fa_name" : "re_name", n)), keep(cell(k.name, i))});
                out.push_back({keep(cell(fa ? "fa_tax_id" : "re_acct_num", n)), keep(cell(k.account, i))});
                out.push_back({keep(cell(fa ? "fa_seqNum" : "re_seqNum", n)), keep(seq)});
            }
        }
        return out;
    }();
    return lines;
}

// Reads the stored value straight from the given copy; a field that does not exist reads as empty.
std::string own(const FormData& c, std::string_view name) {
    const FieldData* f = c.field(name);
    return f ? f->fieldValue().str() : std::string();
}

} // namespace

namespace t1134 {
// One counter for the whole program, handed out by reference so that callers can also set it. It
// holds the last number given: number() raises it before use, so a count starting from 0 gives 1
// first.
int& seqNum() {
    static int n = 0;
    return n;
}

// Null for a key row outside every block, such as 0, 45 or 91; callers must test for it.
const KeyKind* keyKind(int keyRow) {
    for (const KeyKind& k : kKinds)
        if (keyRow >= k.first && keyRow < k.first + 10) return &k;
    return nullptr;
}

// Zero when there is no current return or the return has no such form.
int keyCopies() {
    Taxpayer* tp = currentReturn();
    FormBase* d = tp ? tp->form(FormT1134KEY::kName) : nullptr;
    return d ? static_cast<int>(d->formDatas.size()) : 0;
}

FormData* keyCopy(int number) {
    Taxpayer* tp = currentReturn();
    FormBase* d = tp ? tp->form(FormT1134KEY::kName) : nullptr;
    // Copies are numbered from 1 here but from 0 in the form. Testing number first keeps 0 from
    // becoming a huge unsigned index.
    return d && number >= 1 ? d->copy(static_cast<size_t>(number - 1)) : nullptr;
}
} // namespace t1134

void FormT1134KEYs::init() {
    formName = FormT1134KEY::kName;
    if (!session().initAllForm) internalField = true;
    add_formData();
}

// Every link is declared at once: the copies have every field from their start.
void FormT1134KEYs::add_cal_srcs() { declareLines(*this, allLines()); }

const CalcTable& FormT1134KEY::calcTable() const {
    // CALC entries are single fields; CHART entries name columns whose _cal method is given the
    // key row.
    static const CalcTable t{{CALC(taxpayer_first_name), CALC(taxpayer_initial), CALC(taxpayer_last_name),
                              CALC(taxpayer_SIN)},
                             {CHART(re_name), CHART(re_acct_num), CHART(re_seqNum), CHART(fa_name),
                              CHART(fa_tax_id), CHART(fa_seqNum)}};
    return t;
}

void FormT1134KEY::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("T1134Netfiled", kText);
    new_field("sudo_fa_name", kText, 0, -1, kSudo);
    // Computed cells exist only for key rows that have a kind, so there are none for 41 to 80.
    for (int n = 1; n <= 40; ++n) {
        new_field(cell("re_name", n), kText, 0, -1, nullptr, true);
        new_field(cell("re_acct_num", n), kText, 0, -1, nullptr, true);
        new_field(cell("re_seqNum", n), kNumber, 0, -1, nullptr, true);
    }
    for (int n = 81; n <= 90; ++n) {
        new_field(cell("fa_name", n), kText, 0, -1, nullptr, true);
        new_field(cell("fa_tax_id", n), kText, 0, -1, nullptr, true);
        new_field(cell("fa_seqNum", n), kNumber, 0, -1, nullptr, true);
    }
    for (int i = 1; i <= 10; ++i)
        for (const char* p : {"person_seqNum", "corp_seqNum", "trust_seqNum", "partnership_seqNum", "fa_seqNum"})
            new_field(cell(p, i), kNumber);
    pageNum = 1;
    new_fields({{"taxpayer_first_name", kText},
                {"taxpayer_initial", kText},
                {"taxpayer_last_name", kText},
                {"taxpayer_SIN", kSIN}});
    for (int i = 1; i <= 10; ++i) {
        new_field(cell("person_first_name", i), kText);
        new_field(cell("person_initial", i), kText);
        new_field(cell("person_last_name", i), kText);
        new_field(cell("person_SIN", i), kSIN);
    }
    for (int i = 1; i <= 10; ++i) {
        new_field(cell("corp_name", i), kText);
        new_field(cell("corp_BN", i), kBusinessNumber17);
    }
    for (int i = 1; i <= 10; ++i) {
        new_field(cell("trust_name", i), kText);
        new_field(cell("trust_acct_num", i), kTrustNumber);
    }
    for (int i = 1; i <= 10; ++i) {
        new_field(cell("partnership_name", i), kText);
        new_field(cell("partnership_acct_num", i), kBusinessNumber18);
    }
    // These typed cells share their column names with the computed ones above; only the row tells
    // them apart, 1 to 10 here against 81 to 90 there.
    for (int i = 1; i <= 10; ++i) {
        new_field(cell("fa_name", i), kText);
        new_field(cell("fa_tax_id", i), kText, 17);
    }
    pageNum = 2;
}

// Compares identity, not content: the copy at position 0 is the one that stands for the taxpayer.
// A copy without a parent is never first.
bool FormT1134KEY::isFirstCopy() const { return parent && parent->copy(0) == this; }

// ---------------------------------------------------------------- computed fields

void FormT1134KEY::taxpayer_first_name_cal() { resultText(t1134::namePiece(text("first_name", "ID"), 0)); }
// The ID form's first_name supplies both fields: piece 0 goes to taxpayer_first_name, piece 1 to
// this one.
void FormT1134KEY::taxpayer_initial_cal() { resultText(t1134::namePiece(text("first_name", "ID"), 1)); }
void FormT1134KEY::taxpayer_last_name_cal() { resultText(text("last_name", "ID")); }
void FormT1134KEY::taxpayer_SIN_cal() { resultText(text("SIN", "ID")); }

void FormT1134KEY::re_name_cal(int n) {
    const KeyKind* k = t1134::keyKind(n);
    // Affiliates have their own fa_ columns, so their key rows stay empty here.
    if (!k || k->first == 81) return resultText("");
    // Key row 23 falls in the block starting at 21, so i is 3 and the name comes from trust_name3.
    const int i = n - k->first + 1;
    if (k->first != 1) return resultText(text(cell(k->name, i)));
    // Only the first copy gives key row 1 to the taxpayer; in later copies it is an ordinary
    // person row.
    if (n == 1 && isFirstCopy()) return resultText(text("taxpayer_first_name") + " " + text("taxpayer_last_name"));
    const std::string first = text(cell("person_first_name", i)), initial = text(cell("person_initial", i)),
                      last = text(cell("person_last_name", i));
    // Leaving out an empty initial avoids a double space between first and last name.
    resultText(initial.empty() ? first + " " + last : first + " " + initial + " " + last);
}

// Follows the same choice of source as re_name_cal(), so name and number describe the same entity.
// Only SINs go through sinShown(); other account numbers are shown as stored.
void FormT1134KEY::re_acct_num_cal(int n) {
    const KeyKind* k = t1134::keyKind(n);
    if (!k || k->first == 81) return resultText("");
    const int i = n - k->first + 1;
    if (k->first != 1) return resultText(text(cell(k->account, i)));
    if (n == 1 && isFirstCopy()) return resultText(t1134::sinShown(text("taxpayer_SIN")));
    resultText(t1134::sinShown(text(cell("person_SIN", i))));
}

void FormT1134KEY::re_seqNum_cal(int n) {
    const KeyKind* k = t1134::keyKind(n);
    if (!k || k->first == 81) return result(0);
    // Key row 34 reads partnership_seqNum4, which stays unset until IsREPartnership(4) has
    // numbered that row.
    result(num(cell(std::string(k->prefix) + "_seqNum", n - k->first + 1)));
}

// Key row 85 shows the typed fa_name5; rows outside 81 to 90 give an empty result.
void FormT1134KEY::fa_name_cal(int n) { resultText(n >= 81 && n <= 90 ? text(cell("fa_name", n - 80)) : ""); }
void FormT1134KEY::fa_tax_id_cal(int n) { resultText(n >= 81 && n <= 90 ? text(cell("fa_tax_id", n - 80)) : ""); }
void FormT1134KEY::fa_seqNum_cal(int n) { result(n >= 81 && n <= 90 ? num(cell("fa_seqNum", n - 80)) : 0); }

// ---------------------------------------------------------------- row tests

namespace {
// Gives the row its number: the next of the document's count.
void number(FormData& c, const std::string& field) {
    // The counter moves only when the field exists, so a missing field leaves no gap in the
    // numbering.
    if (FieldData* f = c.field(field)) f->setFieldValue(std::to_string(++t1134::seqNum()));
}
bool anyTyped(const FormData& c, std::initializer_list<std::string> names) {
    for (const std::string& n : names)
        if (!own(c, n).empty()) return true;
    return false;
}
} // namespace

bool FormT1134KEY::IsREIndividual(int i) {
    // The taxpayer's row counts as filled even when nothing is typed in person row 1.
    if (i == 1 && isFirstCopy()) {
        number(*this, "person_seqNum1");
        // Stores the taxpayer's SIN in the person row too, so that code reading person_SIN1 finds
        // it there.
        if (FieldData* f = field("person_SIN1")) f->setFieldValue(own(*this, "taxpayer_SIN"));
        return true;
    }
    // One filled cell is enough. Blank rows return before number(), so they use up no number: with
    // the taxpayer as 1 and person row 2 blank, the next filled row tested gets 2.
    if (!anyTyped(*this, {cell("person_SIN", i), cell("person_first_name", i), cell("person_initial", i),
                          cell("person_last_name", i)}))
        return false;
    number(*this, cell("person_seqNum", i));
    return true;
}
bool FormT1134KEY::IsRECorporation(int i) {
    if (!anyTyped(*this, {cell("corp_BN", i), cell("corp_name", i)})) return false;
    number(*this, cell("corp_seqNum", i));
    return true;
}
bool FormT1134KEY::IsRETrust(int i) {
    if (!anyTyped(*this, {cell("trust_acct_num", i), cell("trust_name", i)})) return false;
    number(*this, cell("trust_seqNum", i));
    return true;
}
bool FormT1134KEY::IsREPartnership(int i) {
    if (!anyTyped(*this, {cell("partnership_acct_num", i), cell("partnership_name", i)})) return false;
    number(*this, cell("partnership_seqNum", i));
    return true;
}
bool FormT1134KEY::IsFA(int i) {
    // The name alone decides; an affiliate row with only a tax id is not counted as filled.
    if (!anyTyped(*this, {cell("fa_name", i)})) return false;
    number(*this, cell("fa_seqNum", i));
    return true;
}

// ---------------------------------------------------------------- entry checks

// An entity or affiliate is typed once in the whole key table: its number
// (or, for an affiliate, its name) names it.
bool FormT1134KEY::form_validate(FieldData& f, const std::string& typedText) {
    // Clearing a cell is always accepted.
    if (typedText.empty()) return true;
    const std::string& name = f.fieldName;
    struct Check {
        const char* column;
        const char* what;
    };
    static constexpr Check kChecks[] = {
        {"person_SIN", "SIN"},
        {"corp_BN", "Business Number"},
        {"trust_acct_num", "Trust Number"},
        {"partnership_acct_num", "Partnership's Account Number"},
        {"fa_name", "Foreign Affiliate's Name"},
    };
    const Check* check = nullptr;
    // Searching within the name ignores the row suffix, so corp_BN7 finds corp_BN. Fields that
    // match no column are accepted unchecked.
    for (const Check& c : kChecks)
        if (name.find(c.column) != std::string::npos) check = &c;
    if (!check) return true;
    const std::string column = check->column;
    const bool sin = column == "person_SIN";
    // Brings the entry to the form it is compared in: a SIN without hyphens, anything else in
    // upper case.
    const std::string entry = sin ? t1134::withoutHyphens(typedText) : t1134::upper(typedText);
    auto refuse = [&](int copy) {
        setMsgBox("The same " + std::string(check->what) + " has already existed on form T1134KEY (" +
                  std::to_string(copy) + ").");
        return false;
    };
    if (!parent) return true;
    // The taxpayer's SIN has a field of its own, outside the person_SIN rows searched below, so it
    // is compared separately and reported as copy 1.
    if (sin)
        if (FormData* first = parent->copy(0); first && entry == own(*first, "taxpayer_SIN")) return refuse(1);
    for (size_t c = 1; c <= parent->formDatas.size(); ++c) {
        FormData* copy = parent->formDatas[c - 1];
        for (int i = 1; i <= 10; ++i) {
            const FieldData* other = copy->field(cell(column, i));
            // Skips the field being edited, so typing its present value again is not refused as a
            // duplicate of itself.
            if (!other || other == &f) continue;
            const std::string stored = other->fieldValue().str();
            // Affiliate names are compared without regard to case; for the other columns the
            // stored value must already be in the same form as entry to match.
            const bool same = column == "fa_name" ? t1134::upper(stored) == entry : stored == entry;
            // Without the test for an empty stored value, a SIN typed as hyphens only would become
            // empty and match every blank row.
            if (same && !stored.empty()) return refuse(static_cast<int>(c));
        }
    }
    return true;
}

} // namespace t1
