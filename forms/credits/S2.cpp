#include "forms/credits/S2.h"

#include "forms/Dollars.h"
#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"
#include "forms/figures/Provinces.h"
#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"

#include <algorithm>

namespace t1 {

using formula::floorZero;
using formula::n;

std::span<const LineDecl> FormS2::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/credits/S2Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormS2::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/credits/S2Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormS2::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_fields({
        {"line35200", kMoney, 0, 0, nullptr, false, true},
        {"line35300", kMoney, 0, 0, nullptr, false, true},
        {"line35500", kMoney, 0, 0, nullptr, false, true},
        {"line35700", kMoney, 0, 0, nullptr, false, true},
        {"line36000", kMoney, 0, 0, nullptr, false, true},
        {"line5", kMoney},
        {"line6", kMoney},
        {"line7", kMoney, 0, -1, nullptr, false, true},
        {"line8", kMoney, 0, -1, nullptr, false, true},
        {"line9", kMoney, 0, -1, nullptr, false, true},
        {"line10", kMoney, 0, -1, nullptr, false, true},
        {"line11", kMoney},
        {"line11_1", kMoney},
        {"line36100", kMoney, 0, 0},
        {"line36100_1", kMoney},
        {"line13", kMoney},
    });
}

// An entered 0 of the spouse's taxable income stays shown.
void FormS2::init_value() {
    if (FieldData* f = field("line7")) f->noAutoClear = true;
}

int FormS2::printNum() {
    FieldData* f = field("line13");
    return f && f->numValue != 0 ? 0 : -1;
}

// ---------------------------------------------------------------- the spouse's amounts

// The disability amount passes only with the approved certificate for the
// spouse that this person's APPENDIX designates.
void FormS2::line35700_cal() {
    if (text("spouseT2201_spouse", "APPENDIX").empty()) return resultWhole(0);
    result(num("line31600", "T1"));
}
// Nothing when the spouse transfers the tuition amount to someone else.
void FormS2::line36000_cal() {
    if (!text("line32700_1", "S11").empty()) return resultWhole(0);
    result(num("line32700", "S11"));
}
void FormS2::line7_cal() { result(credits::incomeToCover()); }
void FormS2::line9_cal() { result(credits::contributionCredits()); }

// ---------------------------------------------------------------- this return

void FormS2::line6_cal() {
    const double rate = num("rateS2", "ID");
    result(n("line35200") * rate + n("line35300") * rate + n("line35500") + n("line35700") + n("line36000"));
}

// In a couple, nothing is transferred when this person's own credits
// already bring federal tax to nil and the province transfers nothing.
void FormS2::line13_cal() {
    double amount = floorZero(n("line6") - n("line36100_1"));
    if (session().taxpayerNumber == 2 && fed::kLowestRate * num("line33500_noSpouse", "T1") >= num("line40400", "T1")) {
        const std::string& province = calcProvince();
        if (prov::listed(prov::kWith428, province) && num("line58640", province + "428") == 0) amount = 0;
    }
    result(amount);
}

// ---------------------------------------------------------------- entry checks

bool FormS2::form_validate(FieldData& f, const std::string& typedText) {
    const double entered = numberOf(typedText);
    if (entered == 0) return true;
    const std::string& name = f.fieldName;
    const int ret = f.ownerIndex();
    const int spouseBorn = static_cast<int>(getFieldValue("spouse_DOB_year", "ID", 0, ret).num());
    auto refuse = [](const std::string& message) {
        setMsgBox(message);
        return false;
    };

    if (name == "line35200") {
        if (spouseBorn == 0) return refuse("Date of birth for your spouse on form ID has not been entered.");
        if (spouseBorn > currTaxYear - fed::kSeniorAge) return refuse("Your spouse must be 65 or older to claim the credit. (Form ID)");
        if (entered > fed::kAgeAmount) return refuse("Line 35200 can't be more than " + dollars(fed::kAgeAmount) + ".");
        return credits::marriedOrRefuse(ret);
    }
    if (name == "line35300") {
        if (entered > fed::kInfirmAddition * fed::kInfirmChildrenMaximum)
            return refuse("You can't claim more than " + std::to_string(fed::kInfirmChildrenMaximum) +
                          " children (maximum " + dollars(fed::kInfirmAddition) + " for each child).");
        return true;
    }
    if (name == "line35500") {
        if (entered > fed::kPensionAmountMaximum)
            return refuse("Line 35500 can't be more than " + dollars(fed::kPensionAmountMaximum) + ".");
        return credits::marriedOrRefuse(ret);
    }
    if (name == "line35700") {
        if (spouseBorn == 0) return refuse("Date of birth for your spouse on form ID has not been entered.");
        if (spouseBorn > currTaxYear - fed::kAdultAge) {
            if (entered > fed::kDisabilityWithSupplementMaximum)
                return refuse("Line 35700 can't be more than " + dollars(fed::kDisabilityWithSupplementMaximum) + ".");
        } else if (entered > fed::kDisabilityAmount) {
            return refuse("Line 35700 can't be more than " + dollars(fed::kDisabilityAmount) + ".");
        }
        return credits::marriedOrRefuse(ret);
    }
    if (name == "line36000") {
        if (entered > fed::kTuitionTransferMaximum)
            return refuse("Line 36000 can't be more than " + dollars(fed::kTuitionTransferMaximum) + ".");
        return credits::marriedOrRefuse(ret);
    }
    if (name == "line7" || name == "line8" || name == "line9" || name == "line10") return credits::marriedOrRefuse(ret);
    return true;
}

} // namespace t1
