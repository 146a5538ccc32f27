// Checking a user's entry before it is stored: by field type and sub-type
// (enterValid), then by the form (form_validate of the copy that owns the
// field). A check that fails has shown its message with setMsgBox and
// answers false.
//
// The text checked is handed in. It holds the entry in the model's C form:
// the user's own separators were taken out where the text came in
// (applyUserEntry), so the only group separator the checks remove is ",".
// A "." in it is always a decimal point.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace t1 {

class FieldData;

// The whole check of a text for the field: enterValid and valueAllowed,
// then form_validate of the copy that owns the field with the text as the
// form sees it (formEntryText, model/TypedText.h).
bool validate_call(FieldData& f, std::string_view text);
// The check by type and sub-type.
bool enterValid(const FieldData& f, std::string_view text);
// What the copy that owns the field allows it to hold at all
// (FormData::valueAllowed), whatever brings the text.
bool valueAllowed(const FieldData& f, std::string_view text);

// The guards of menu commands and navigation: the pending entry, if any, is
// committed at once (commitPendingEntry, model/Entry.h); true when nothing
// refused is pending. validateField also closes the review window first.
bool validateField();
bool validateField1();
// The shell installs what closes the review window (nothing by default).
void setReviewWindowCloser(std::function<void()> fn);

bool SINValid(std::string_view text);
bool NISAPINValid(std::string_view text);
bool moneyValid(std::string_view text, int subType, int sourceCount, bool spouseField);
bool numberValid(std::string_view text, int subType, int sourceCount, bool spouseField);
bool percentValid(std::string_view text, int subType, int sourceCount, bool spouseField);
bool textValid(std::string_view text, int subType);
// At most kMaxEntryCharacters characters (model/TypedText.h), whatever the
// field's type.
bool lengthValid(std::string_view text);
bool charValid(std::string_view text);
bool nameValid(std::string_view text);
bool spouseNameValid(std::string_view text);
bool streetValid(std::string_view text);
bool careOfLineValid(std::string_view text);
bool cityValid(std::string_view text);
bool postalCodeValid(std::string_view text);
bool USZipCode5Plus4Valid(std::string_view text);
bool InternationalPhoneValid(std::string_view text);
bool InternationalPostalCodeValid(std::string_view text);
bool emailValid(std::string_view text);
bool phoneNumberValid(std::string_view text);
bool yearValid(std::string_view text);
bool year2dValid(std::string_view text);
bool monthValid(std::string_view text);
bool dayValid(std::string_view text);
bool PartnerNumValid(std::string_view text);
bool PartnerNumDualValid(std::string_view text);
bool BusinessNumValid(std::string_view text);
bool TaxShelterNumValid(std::string_view text);
bool TrustNumValid(std::string_view text);
// Expected check digits (0 to 9) of a text of digits (Luhn).
// mod10: the SIN rule: padded on the left with zeros to nine characters,
// the check digit of the first eight.
// mod10_1: the check digit of every character but the last.
int mod10(std::string_view digits);
int mod10_1(std::string_view digits);

} // namespace t1
