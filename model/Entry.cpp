#include "model/Entry.h"

#include "model/FieldData.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Numbers.h"

namespace t1 {

bool validateEntry(FieldData& f, const std::string& modelText) {
    validValue = modelText;
    if (modelText.empty()) return true;   // an empty entry is stored without checks
    // The copy that owns the field checks it.
    return f.parent ? f.parent->form_validate(f) : true;
}

bool applyUserEntry(FieldData& f, std::string_view userText) {
    const bool numeric = !f.isTextKind() && f.fieldType != kPhone && f.fieldType != kSIN;
    std::string text = numeric ? userToModel(userText, decimalSep, groupSep) : std::string(userText);
    if (!validateEntry(f, text)) {
        validationError = true;
        validation = 0;
        return false;
    }
    validationError = false;
    validation = 1;
    std::string before = f.dispValue;
    f.setFieldValue(text);
    if (f.dispValue != before && f.parent) f.parent->Form_Change(f);
    return true;
}

} // namespace t1
