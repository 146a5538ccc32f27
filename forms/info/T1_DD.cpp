/*
 * Holds the direct deposit form, whose fields are added only once its definition is no longer
 * marked internal. Formulas then copy the taxpayer's identity from the ID form, while the account
 * lines are typed in and checked against one table of lengths. Form_Change passes each changed
 * field to the groups of option boxes it may belong to.
 */
#include "forms/info/T1_DD.h"

#include "model/Globals.h"
#include "model/Messages.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace t1 {

namespace {

// An account line: its field, the digits it takes (min..max) and the
// form's message when the entry does not fit.
struct AccountLine {
    const char* field;
    // Equal minimum and maximum demand an exact length; a range such as 1 to 12 only bounds it.
    size_t minDigits;
    size_t maxDigits;
    const char* message;
};
// The three accounts repeat one pattern: 5 digits, 3 digits, then 1 to 12. Each message states its
// row's limits in words, so change the two together.
constexpr AccountLine kAccountLines[] = {
    {"line460", 5, 5, "Line 460 must be 5 digits."},
    {"line461", 3, 3, "Line 461 must be 3 digits."},
    {"line462", 1, 12, "Line 462 can only be maximum 12 digits."},
    {"line471", 5, 5, "Line 471 must be 5 digits."},
    {"line472", 3, 3, "Line 472 must be 3 digits."},
    {"line473", 1, 12, "Line 473 can only be maximum 12 digits."},
    {"line493", 5, 5, "Line 493 must be 5 digits."},
    {"line494", 3, 3, "Line 494 must be 3 digits."},
    {"line495", 1, 12, "Line 495 can only be maximum 12 digits."},
};

// The unsigned char parameter matters because std::isdigit is undefined for negative values, which
// accented characters can give where char is signed. An empty string counts as all digits here;
// form_validate deals with it beforehand.
bool allDigits(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

} // namespace

const CalcTable& FormT1_DD::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/info/T1_DDLines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormT1_DD::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/info/T1_DDLines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

// Until the form is first opened its copy holds no fields.
void FormT1_DD::add_fields() {
    FormData::add_fields();
    // InfoDef::init marks a kLazy form as internal unless the session builds all forms. While the
    // mark is set, only the base class's fields are added here, and add_cal_srcs declares no links
    // either.
    if (parent && parent->internalField) return;
    currInitForm = this;
    add_internal_fields();
}

void FormT1_DD::add_internal_fields() {
    pageNum = 1;
    // The account lines are text, not numbers, so leading zeros count: 00123 must remain five
    // characters to pass the length check.
    new_fields({{"first_name", kText}, {"last_name", kText}, {"SIN", kSIN}, {"address", kText},
                {"new_address_yes", kText}, {"new_address_no", kText}, {"PObox", kText}, {"RR", kText},
                {"city", kText}, {"prov", kText}, {"postal_code", kText}, {"move_year", kText},
                {"move_month", kText}, {"move_day", kText}, {"income_tax_gst", kText},
                {"line460", kText}, {"line461", kText}, {"line462", kText},
                {"line463_same_account", kText}, {"line463_diff_account", kText},
                {"line471", kText}, {"line472", kText}, {"line473", kText},
                {"line491_same_GST_account", kText}, {"line492_same_CCTB_account", kText},
                {"line492_diff_account", kText},
                {"line493", kText}, {"line494", kText}, {"line495", kText}});
}

void FormT1_DD::first_name_cal() { resultText(text("first_name", "ID")); }
void FormT1_DD::last_name_cal() { resultText(text("last_name", "ID")); }
void FormT1_DD::SIN_cal() { resultText(text("SIN", "ID")); }
// Some names differ between the two forms: address reads street, and PObox reads PO_box.
void FormT1_DD::address_cal() { resultText(text("street", "ID")); }
void FormT1_DD::PObox_cal() { resultText(text("PO_box", "ID")); }
void FormT1_DD::RR_cal() { resultText(text("RR", "ID")); }
void FormT1_DD::city_cal() { resultText(text("city", "ID")); }
void FormT1_DD::prov_cal() { resultText(text("prov", "ID")); }
void FormT1_DD::postal_code_cal() { resultText(text("postal_code", "ID")); }

// Branch, institution and account numbers are digits only, of the lengths
// the CRA takes. The message names the line, never the number typed.
bool FormT1_DD::form_validate(FieldData& f, const std::string& typedText) {
    // An empty entry passes although every row asks for at least one digit; otherwise a line once
    // filled could not be cleared.
    if (typedText.empty()) return true;
    for (const AccountLine& a : kAccountLines) {
        if (f.fieldName != a.field) continue;
        const size_t n = typedText.size();
        // Length is counted in typed characters, and a space or hyphen fails the digit test. On
        // line460, 1234 is refused as too short and 12345 is accepted.
        if (!allDigits(typedText) || n < a.minDigits || n > a.maxDigits) {
            MsgBox(a.message);
            return false;
        }
        return true;
    }
    return true;
}

void FormT1_DD::Form_Change(FieldData& f) {
    // During a batch the boxes keep the values they are given, without one box acting on another.
    if (inBatch) return;
    optionBox("new_address_yes", "new_address_no", f);
    optionBox("line463_same_account", "line463_diff_account", f);
    multiOptionBox1(f, "line491_same_GST_account", "line492_same_CCTB_account", "line492_diff_account");
}

} // namespace t1
