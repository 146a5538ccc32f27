// A user's entry into a field, as the form view applies it: the text comes
// in with the user's separators, is checked, stored (recalculating what
// depends on it) and the form reacts to the change.
#pragma once

#include <string>
#include <string_view>

namespace t1 {

class FieldData;

// Checks a model-form text for the field (validate_call); an entry that is blank once trimmed is accepted without
// checks. A refusal has already told the user.
bool validateEntry(FieldData& f, const std::string& modelText);

// The whole road of one entry typed into a field:
//  1. the user's separators come out (entryToModel, model/TypedText.h);
//     the text is checked exactly as typed otherwise (not trimmed);
//  2. a text that is blank once trimmed is stored without checks (as typed
//     for a noAutoClear field, else as the empty text);
//  3. otherwise validate_call: the type check, then form_validate of the
//     copy that owns the field; a refusal stores nothing;
//  4. the trimmed text is stored with setFieldValue (a right single
//     quotation mark in the stored text becomes an apostrophe);
//  5. Form_Change of the owning copy when the display value changed.
// validation / validationError follow the form view's rules: a refused
// input leaves validation 0 and validationError set; a refused choice of a
// select (select = true) leaves nothing pending. Answers false when refused.
bool applyUserEntry(FieldData& f, std::string_view userText, bool select = false);

// The entry being typed: the form view reports the input's text as it
// changes, so a guard (validateField, validateField1) can commit it at once.
void notePendingEntry(FieldData& f, std::string_view userText);
void dropPendingEntry();
bool hasPendingEntry();
// Applies the pending entry, if any, through applyUserEntry. An accepted
// entry is no longer pending; a refused one stays pending (the input still
// holds it). True when nothing was pending or the entry was accepted.
bool commitPendingEntry();

// Makes a field's return current (currTaxpayer) for a while, as it is when
// the user edits a copy of that return. On leaving, a return the form's own
// code switched to meanwhile is left as it set it; otherwise the previous one
// is put back. The copy is the form code's own (the field's parent).
class EntryScope {
public:
    explicit EntryScope(const FieldData& f);
    ~EntryScope();
    EntryScope(const EntryScope&) = delete;
    EntryScope& operator=(const EntryScope&) = delete;

private:
    int ret_;
    bool active_ = false;
    int setRet_ = 0;
};

} // namespace t1
