// Checking a user's entry before it is stored: by field type and sub-type
// (enterValid), then by the form (form_validate). A check that fails has
// shown its message with setMsgBox and answers false.
#pragma once

#include <string>
#include <string_view>

namespace t1 {

class FieldData;

bool validate_call(FieldData& f);
bool enterValid(FieldData& f);
// The guards of menu commands and navigation: true when the entry being
// edited, if any, was accepted.
bool validateField();
bool validateField1();

bool SINValid(std::string_view text);
bool NISAPINValid(std::string_view text);
bool moneyValid(std::string_view text, int subType, int sourceCount, bool spouseField);
bool numberValid(std::string_view text, int subType, int sourceCount, bool spouseField);
bool percentValid(std::string_view text, int subType, int sourceCount, bool spouseField);
bool textValid(std::string_view text, int subType);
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
// Expected check digits (0 to 9) of a text of digits.
int mod10(std::string_view digits);
int mod10_1(std::string_view digits);

} // namespace t1
