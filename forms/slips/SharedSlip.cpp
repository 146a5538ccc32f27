/*
 * Keeps the two copies of a jointly held slip in step and applies each return's share to its
 * amounts. A new percentage is first stored as the result, then the share fields are stored again
 * under it; other edits go across to the spouse's copy.
 */
#include "forms/slips/SharedSlip.h"

#include "forms/slips/SlipKit.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <string>
#include <vector>

namespace t1::slips {

void shareFromPercentage() {
    // The field holds a fraction, so 0.4 gives 40. The result must be set before rescaleShares
    // runs, or the amounts would be scaled by the former share.
    double p = FormData::num("percentage") * 100;
    if (p == 0) p = 100;
    FormData::result(p);
    if (FieldData* self = currCalculationField)
        if (self->parent) rescaleShares(*self->parent);
}

void rescaleShares(FormData& c) {
    // The fields are gathered first so that nothing is stored during the walk over the container.
    std::vector<FieldData*> shares;
    // (A share not made yet holds nothing to scale.)
    c.fieldDatas.forEachMade([&](FieldData* f) {
        if (f->isShare()) shares.push_back(f);
    });
    for (FieldData* f : shares) {
        const std::string full = f->value;
        f->setFieldValue(full);
    }
}

bool percentageAccepted(std::string_view entry) {
    // The entry is typed in percent, with or without the sign; exactly 100 passes.
    if (numberOf(removeChars(entry, "%")) > 100) {
        setMsgBox("Can't be greater than 100%.");
        return false;
    }
    return true;
}

void mirrorToSpouse(FormData& c, FieldData& f, std::string_view slip) {
    if (!c.spouseForm) return;
    if (f.fieldName == "percentage") {
        MsgBox("You might need to adjust the percentage of corresponding " + std::string(slip) +
               " in your spousal return as well.");
        return;
    }
    if (FieldData* other = c.spouseForm->field(f.fieldName)) other->setFieldValue(f.dispValue);
}

void splitByCountry(FormData& c, std::initializer_list<const char*> codes) {
    const int k = static_cast<int>(ownNum(c, "foreign_country"));
    for (const char* code : codes) {
        const std::string base = std::string("box") + code + "_country";
        // With foreign_country 2 and 500 in box24, box24_country2 takes 500 and the others 0.
        // Writing the zeros clears the amount from a country chosen before.
        for (int j = 0; j <= 4; ++j)
            if (j != k) store(c, base + std::to_string(j), "0");
        if (k >= 0 && k <= 4) storeAmount(c, base + std::to_string(k), ownNum(c, std::string("box") + code));
    }
}

} // namespace t1::slips
