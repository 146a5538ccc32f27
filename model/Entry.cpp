/*
 * Turns typed text into a stored field value: the text is converted to model form, checked and
 * stored, and the owning copy is told if the display changed. One unfinished entry can be kept
 * with its return, form and field name, and committing it later takes the same path. Global
 * validation flags record the outcome.
 */
#include "model/Entry.h"

#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "model/TypedText.h"
#include "model/Validation.h"

namespace t1 {

namespace {

// Stores and lets the owning copy react when the display changed.
void store(FieldData& f, const std::string& text) {
    const std::string before = f.dispValue;
    f.setFieldValue(text);
    std::string fixed = straightApostrophes(f.value);
    // The second store runs only when straightening changed the value; the display is compared
    // after both, so Form_Change runs at most once.
    if (fixed != f.value) f.setFieldValue(fixed);
    if (f.dispValue != before && f.parent) f.parent->Form_Change(f);
}

// ---------------------------------------------------------------- the pending entry

struct Pending {
    bool set = false;
    FieldData* field = nullptr;   // compared, never followed, until found again
    int ret = 0;
    std::string form;
    std::string name;
    std::string text;
};

Pending& pending() {
    static Pending p;
    return p;
}

// The pending field if it still belongs to a copy of its form.
FieldData* pendingField() {
    const Pending& p = pending();
    Taxpayer* tp = taxpayerAt(p.ret);
    FormBase* d = tp ? tp->form(p.form) : nullptr;
    if (!d) return nullptr;
    for (FormData* c : d->formDatas)
        if (c->field(p.name) == p.field) return p.field;
    // A child copy may sit in the hidden list instead of formDatas; without this search, commit
    // would drop its entry unstored.
    if (auto* child = dynamic_cast<FormBaseChild*>(d))
        for (FormData* c : child->hideFormDatas)
            if (c->field(p.name) == p.field) return p.field;
    return nullptr;
}

} // namespace

EntryScope::EntryScope(const FieldData& f) : ret_(session().currTaxpayer) {
    if (!f.parent || !f.parent->parent) return;
    active_ = true;
    setRet_ = f.ownerIndex();
    session().currTaxpayer = setRet_;
}

EntryScope::~EntryScope() {
    // Restores only while the return set here is still current; a switch to another return made
    // during the entry stands.
    if (active_ && session().currTaxpayer == setRet_) session().currTaxpayer = ret_;
}

bool validateEntry(FieldData& f, const std::string& modelText) {
    if (trimEntry(modelText).empty()) return true;   // an empty entry is stored without checks
    return validate_call(f, modelText);
}

bool applyUserEntry(FieldData& f, std::string_view userText, bool select) {
    const std::string text = entryToModel(f, userText);
    EntryScope scope(f);
    const std::string clean = trimEntry(text);
    if (clean.empty()) {
        // Emptied: stored without checks.
        store(f, f.noAutoClear ? text : clean);
        validation = 1;
        validationError = false;
        return true;
    }
    if (!validate_call(f, text)) {
        // With select, a refused entry leaves the flags as a good one does, so only the false
        // result tells the caller.
        if (select) {
            validation = 1;
            validationError = false;
        } else {
            validation = 0;
            validationError = true;
        }
        return false;
    }
    validationError = false;
    store(f, clean);
    validation = 1;
    return true;
}

void notePendingEntry(FieldData& f, std::string_view userText) {
    Pending& p = pending();
    p.set = true;
    p.field = &f;
    p.ret = f.ownerIndex();
    p.form = f.formName();
    p.name = f.fieldName;
    p.text = std::string(userText);
}

void dropPendingEntry() { pending() = Pending{}; }

bool hasPendingEntry() { return pending().set; }

bool commitPendingEntry() {
    if (!pending().set) return true;
    FieldData* f = pendingField();
    if (!f) {
        dropPendingEntry();
        return true;
    }
    // Copied because applyUserEntry takes a view, which would dangle if the pending entry were
    // replaced during the store.
    const std::string text = pending().text;
    // A refused entry stays pending, so a later commit tries it again.
    if (!applyUserEntry(*f, text)) return false;
    dropPendingEntry();
    return true;
}

} // namespace t1
