// The T1's own entry checks, run after the check by field type and before
// the entry is stored, and its reactions to a stored edit.
#include "forms/federal/T1.h"

#include "forms/Dollars.h"
#include "forms/credits/Credits.h"

#include "model/Accessors.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"

namespace t1 {

bool FormT1::form_validate(FieldData& f, const std::string& typedText) {
    const std::string& name = f.fieldName;
    const double entered = numberOf(typedText);
    const int ret = f.ownerIndex();

    if (name == "line11600" && entered != 0 && session().taxpayerNumber == 1) {
        setMsgBox("To claim line 11600, you must first add your spouse tax return (as joint spousal tax returns).\n"
                  "Add form T1032 in your spouse's tax return to split his/her pension income to you.");
        return false;
    }
    if (name == "line11700" && entered != 0) {
        const bool partner = !getFieldValue("married", "ID", 0, ret).str().empty() ||
                             !getFieldValue("common_law", "ID", 0, ret).str().empty();
        if (partner && getFieldValue("spouse_UCCB", "ID", 0, ret).num() != 0) {
            setMsgBox("You can't claim UCCB since your spouse has claimed it.\n"
                      "UCCB claimed by spouse can be found in chart \"Information about your spouse or "
                      "common-law partner\" on form ID.");
            return false;
        }
    }
    if (name == "line31270" && !credits::withinSharedCap(f, typedText, fed::kHomeBuyersMaximum, "31270"))
        return false;
    if (name == "line31350" && entered > fed::kDigitalNewsMaximum) {
        setMsgBox("Line 31350 can't be greater than " + dollars(fed::kDigitalNewsMaximum) + ".");
        return false;
    }
    if (name == "line43800_QC" && entered > quebecTransferLimit()) {
        setMsgBox("Line 43800 cannot exceed " + fmtFixed(fed::kQuebecAbatementCap * 100, 0) +
                  "% of the tax deducted on line 43700 by payers outside Quebec.");
        return false;
    }
    if (name == "line46800" && entered > fed::kSchoolSuppliesMaximum) {
        MsgBox("Line 46800 cannot be greater than " + dollars(fed::kSchoolSuppliesMaximum) + ".");
        return false;
    }
    return true;
}

void FormT1::Form_Change(FieldData& f) {
    const std::string& name = f.fieldName;
    const int ret = f.ownerIndex();

    // The spouse amount can be claimed on one return of the couple only.
    if (name == "claim30300" && !f.value.empty() && session().taxpayerNumber > 1) {
        if (!getFieldValue("claim30300", "T1", 0, 1 - ret).str().empty()) {
            MsgBox("You cannot claim the credit since your spouse has claimed. (form S1)");
            setFieldValue("", "claim30300", "T1", 0, ret);
        }
    }
    // The disability amount tick is mirrored on Schedule 6.
    if (name == "claim31600") {
        setFieldValue(f.value, "line38103_yes", "S6", 0, ret);
        if (!f.value.empty()) setFieldValue("", "line38103_no", "S6", 0, ret);
    }
    // Lines 31220 and 31240 exclude each other.
    if (name == "line31220" && f.numValue != 0) {
        if (FieldData* other = field("line31240"); other && other->numValue != 0)
            setFieldValue("", "line31240", "T1", 0, ret);
    }
    if (name == "line31240" && f.numValue != 0) {
        if (FieldData* other = field("line31220"); other && other->numValue != 0)
            setFieldValue("", "line31220", "T1", 0, ret);
    }
    optionBox("fee_yes", "fee_no", f);
}

} // namespace t1
