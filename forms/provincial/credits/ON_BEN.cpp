/*
 * Sets up the fields of the trillium benefit and senior homeowners' grant application and checks
 * one entry against APPENDIX. The fields are all created together in internalFields, including the
 * rows for residences, and no line is calculated.
 */
#include "forms/provincial/credits/ON_BEN.h"

#include "model/Accessors.h"
#include "model/Messages.h"

namespace t1 {

const CalcTable& FormON_BEN::calcTable() const {
    // The table is empty to agree with lines(), which declares no lines.
    static const CalcTable t;
    return t;
}

void FormON_BEN::internalFields() {
    pageNum = 1;
    new_fields({{"line61060", kText}, {"line61020", kText}, {"northern_residence", kText}, {"line61040", kText}});
    pageNum = 2;
    new_fields({{"line61070", kText}, {"line61080", kText}, {"line61100", kMoney}, {"line61120", kMoney},
                {"line61140", kText}, {"line61210", kMoney}, {"line61230", kMoney}});
    // Rows count from 1 to kResidenceRows, and each field name is the row's cell name plus a
    // suffix; a reader of the chart must build names in the same way.
    for (int r = 1; r <= kResidenceRows; ++r) {
        const std::string row = credits::cell("property", r);
        new_field(row + "_address", kText);
        new_field(row + "_postal_code", kText);
        new_field(row + "_number_of_months", kNumber, 0, 0);
        new_field(row + "_amount_paid", kMoney);
        new_field(row + "_long_term_care", kText);
        new_field(row + "_name_of_landlord", kText);
    }
    new_fields({{"line61080_1", kText}, {"line61080_2", kText}, {"line61080_3", kText}});
}

// Line 61080 (a spouse who lived apart for medical needs) and a spouse who
// was not resident in Canada exclude each other; APPENDIX refuses the
// other order.
bool FormON_BEN::form_validate(FieldData& f, const std::string& typedText) {
    // Only a mark being set is tested, so it can be removed even when the spouse is non-resident.
    if (f.fieldName == "line61080" && !typedText.empty() &&
        !getFieldValue("spouseNonResident", "APPENDIX").str().empty()) {
        setMsgBox("You've indicated on form APPENDIX that your spouse is non-resident therefore you can't select "
                  "line 61080.");
        return false;
    }
    return true;
}

} // namespace t1
