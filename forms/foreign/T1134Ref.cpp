/*
 * Follows a row's "_idx" and "_seq" pair to a field of the T1134KEY table and hands back its text
 * or sequence number. The reading functions end in keyField, where a half that is 0 or a copy that
 * does not exist becomes a null pointer, turned into "" or 0 for the caller. The entry checks work
 * on the text being typed, before it is stored. The rest declares the links of referring cells and
 * sets up section forms.
 */
#include "forms/foreign/T1134Ref.h"

#include "forms/foreign/T1134KEY.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormDataSFD.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <cmath>
#include <deque>

namespace t1::t1134 {

namespace {
// The return that owns the copy is asked first; the current return only serves a copy without an
// owner.
FormBase* keyDef(const FormData& c) {
    Taxpayer* tp = c.owner();
    if (!tp) tp = currentReturn();
    return tp ? tp->form(FormT1134KEY::kName) : nullptr;
}
int whole(const FieldData* f) { return f ? static_cast<int>(std::lround(f->numValue)) : 0; }
int pairHalf(const FormData& c, std::string_view base, const char* half) {
    return whole(c.field(std::string(base) + half));
}
} // namespace

const FormData* keyCopy(const FormData& c, int idx) {
    // Tested before the subtraction below, since 0 - 1 converted to size_t would ask for a huge
    // copy number.
    if (idx <= 0) return nullptr;
    FormBase* d = keyDef(c);
    return d ? d->copy(static_cast<size_t>(idx - 1)) : nullptr;
}

namespace {
const FieldData* keyField(const FormData& c, int idx, int seq, std::string_view column) {
    if (seq <= 0) return nullptr;
    const FormData* k = keyCopy(c, idx);
    return k ? k->field(rowName(column, seq)) : nullptr;
}
} // namespace

void buildRestUnlessLazy(FormData& c) {
    if (c.parent && c.parent->internalField) return;
    FormData* saved = currInitForm;
    // currInitForm names this copy only while its fields are made, then goes back, so a build
    // already under way carries on with its own copy.
    currInitForm = &c;
    c.add_internal_fields();
    currInitForm = saved;
}

void initSection(FormBaseSub& d, const char* name, const char* number, const char* owner) {
    d.formName = name;
    d.formNumber = std::string(number) + " (" + currFormYear + ")";
    d.supFormName = owner;
    // Set before the first copy is added, because buildRestUnlessLazy reads this flag from the
    // copy's parent to decide whether to put off the fields.
    if (!session().initAllForm) d.internalField = true;
    d.add_formData();
}

std::string rowName(std::string_view column, int row) { return std::string(column) + std::to_string(row); }

const char* kept(std::string text) {
    // A deque leaves its elements in place when it grows at the end, so pointers handed out
    // earlier stay valid; a vector would move the strings. Each call adds an entry, even for a
    // text kept before.
    static std::deque<std::string> all;
    return all.emplace_back(std::move(text)).c_str();
}

std::string keyText(const FormData& c, int idx, int seq, std::string_view column) {
    const FieldData* f = keyField(c, idx, seq, column);
    return f ? f->value : std::string();
}

std::string referred(const FormData& c, std::string_view base, std::string_view column) {
    return keyText(c, pairHalf(c, base, "_idx"), pairHalf(c, base, "_seq"), column);
}

double referredSeqNum(const FormData& c, std::string_view base, std::string_view seqColumn) {
    const FieldData* f = keyField(c, pairHalf(c, base, "_idx"), pairHalf(c, base, "_seq"), seqColumn);
    return f ? f->numValue : 0;
}

bool keyCopyNumberAccepted(const FieldData& f, const std::string& typedText) {
    const std::string& name = f.fieldName;
    if (name.size() <= 4 || !name.ends_with("_idx")) return true;
    Taxpayer* tp = currentReturn();
    if (!tp) return true;
    const int at = tp->formList.indexOf(FormT1134KEY::kName);
    // An index below 0 skips this test, and the copy count below then decides.
    if (at >= 0 && !tp->formList.getFormUsed(at)) {
        setMsgBox("First add form T1134KEY to enter each reporting entities (RE) and foreign affiliates (FA).");
        return false;
    }
    FormBase* d = tp->form(FormT1134KEY::kName);
    const long long copies = d ? static_cast<long long>(d->formDatas.size()) : 0;
    const long long n = std::llround(numberOf(typedText));
    // 0 is accepted and leaves the pair naming nothing. With two copies, 1 and 2 pass and 3 is
    // refused.
    if (n < 0 || n > copies) {
        setMsgBox("Form T1134KEY only have " + std::to_string(copies) + " copy(ies).");
        return false;
    }
    return true;
}

bool uniqueInGroup(FormDataSub& s, const FieldData& f, const std::string& typedText, const UniqueGroup& g) {
    const std::string& name = f.fieldName;
    if (name.size() <= 4) return true;
    const bool isIdx = name.ends_with("_idx");
    if (!isIdx && !name.ends_with("_seq")) return true;
    // "corp_name2_idx" leaves the stem "corp_name2", which splits into the base "corp_name" and
    // row 2. Two digits are tried only for groups of ten or more rows, and only when both last
    // characters are numeric.
    const std::string stem = name.substr(0, name.size() - 4);
    size_t digits = 1;
    if (g.rows >= 10 && stem.size() >= 2 && isNumeric(stem.substr(stem.size() - 2))) digits = 2;
    if (stem.size() <= digits || stem.substr(0, stem.size() - digits) != g.base) return true;
    const int row = std::atoi(stem.c_str() + stem.size() - digits);
    const int typed = static_cast<int>(std::llround(numberOf(typedText)));
    // The typed half is not in its field yet, so it comes from the text while the other half is
    // read from the stored row.
    const int other = pairHalf(s, stem, isIdx ? "_seq" : "_idx");
    if (other == 0) return true;
    const int idx = isIdx ? typed : other, seq = isIdx ? other : typed;
    auto* owner = dynamic_cast<FormDataSup*>(s.supFormData);
    const FormDataSup::SubFormList* copies = owner ? owner->subFormList(s.formName()) : nullptr;
    if (!copies) return true;
    // The list includes this copy too, so its other rows are compared as well as those of its
    // sibling copies.
    for (const FormData* c : *copies)
        for (int r = 1; r <= g.rows; ++r) {
            // The row being entered does not collide with itself.
            if (c == &s && r == row) continue;
            const std::string base = rowName(g.base, r);
            if (pairHalf(*c, base, "_idx") != idx || pairHalf(*c, base, "_seq") != seq) continue;
            const int k = s.parent ? s.parent->indexOf(c) + 1 : 0;
            setMsgBox("The same (formIdx=" + std::to_string(idx) + ")+(seqNum=" + std::to_string(seq) +
                      ") combination has been used at " + g.location + " on form " + s.formName() + "(" +
                      std::to_string(k) + ").");
            return false;
        }
    return true;
}

void addReferringLines(std::vector<LineDecl>& out, std::string_view cell, int rows, std::string_view keyColumn,
                       int firstKey, int lastKey, std::string_view pairBase, std::string_view extra) {
    const std::string_view base = pairBase.empty() ? cell : pairBase;
    for (int r = 1; r <= rows; ++r) {
        std::string sources;
        // The pair can come to name another key row at any time, so each candidate row is a
        // source. For "corp_name" row 2 with keys 11 to 20 the list runs from T1134KEY:re_name11
        // to T1134KEY:re_name20, then corp_name2_idx and corp_name2_seq.
        for (int k = firstKey; k <= lastKey; ++k) sources += "T1134KEY:" + rowName(keyColumn, k) + " ";
        if (!extra.empty()) sources += std::string(extra) + " ";
        const std::string pair = rowName(base, r);
        sources += pair + "_idx " + pair + "_seq";
        out.push_back({kept(rowName(cell, r)), kept(sources)});
    }
}

} // namespace t1::t1134
