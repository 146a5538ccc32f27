#include "forms/tax/T1032.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/credits/Credits.h"
#include "forms/figures/Federal.h"

#include "model/Accessors.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>

namespace t1 {

using formula::floorZero;
using fed::t1032::kSpecifiedLimit;

const CalcTable& FormT1032::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/tax/T1032Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormT1032::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/tax/T1032Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

// The fields the T1, APPENDIX and the filing read exist in every copy.
void FormT1032::add_fields() {
    FormData::add_fields();
    new_fields({{"split_rate", kPercent, 0, 6}, {"line53440", kMoney}, {"line33_internal", kMoney}});
    pageNum = 1;
    new_fields({{"line68020", kMoney, 0, 0}, {"line68025", kMoney, 0, 0}});
    pageNum = 2;
    new_fields({{"line68026", kMoney}, {"line68030", kMonth}, {"line17", kMoney}, {"line19", kMoney},
                {"line20", kPercent, 0, -1, fed::t1032::kSplitPercent.text}, {"line21", kMoney},
                {"line22", kMoney}});
    pageNum = 3;
    new_fields({{"line31", kMoney}, {"line33", kMoney}, {"line34", kMoney}});
    pageNum = 4;
    new_fields({{"line68040", kMoney}, {"line68050", kMoney}});
    if (parent && parent->internalField) return;
    currInitForm = this;
    add_internal_fields();
}

void FormT1032::add_internal_fields() {
    pageNum = 0;
    new_fields({{"line8_1", kMoney}, {"line17_2", kMoney}, {"line18_1", kMoney}, {"line19_2", kMoney},
                {"line21_1", kMoney}, {"line33_eligible", kNumber, 0, 0},
                {"line33_eligible_internal", kNumber, 0, 0}});
    pageNum = 1;
    new_fields({{"year", kText}, {"last_name", kText, 1}, {"first_name", kText, 1}, {"SIN", kSIN},
                {"address", kText}, {"postal_code", kText, 5},
                {"spouse_last_name", kText, 1, -1, nullptr, false, true},
                {"spouse_first_name", kText, 1, -1, nullptr, false, true},
                {"spouse_SIN", kSIN, 0, -1, nullptr, false, true}, {"spouse_address", kText},
                {"spouse_postal_code", kText, 5}, {"line3", kMoney}});
    pageNum = 2;
    new_fields({{"line68026_2", kMoney}, {"line5", kMoney}, {"line6", kMoney}, {"line7_1", kMoney},
                {"line7", kMoney}, {"line8", kMoney}, {"line9", kMoney}, {"line10", kMoney}, {"line11", kMoney},
                {"line12", kMoney}, {"line13", kMoney}, {"line14", kMoney}, {"line15", kMoney},
                {"line16", kMoney}, {"line16_1", kMoney}, {"line17_1", kMoney}, {"line18", kMoney}});
    pageNum = 3;
    new_fields({{"line23", kMoney}, {"line24", kMoney}, {"line25", kMoney}, {"line26", kMoney},
                {"line27", kNumber, 0, 6}, {"line28", kMoney}, {"line29_1", kMoney}, {"line29", kMoney},
                {"line30_1", kMoney}, {"line30", kMoney},
                {"line32", kMoney, 0, -1, nullptr, false, true}});
    pageNum = 4;
    new_fields({{"line68040_1", kMoney}, {"line22_1", kMoney}, {"line17_3", kMoney}, {"line37", kMoney},
                {"line38", kMoney}, {"line39", kMoney},
                {"line40", kMoney, 0, -1, nullptr, false, true}, {"line41", kMoney}, {"line42", kMoney}});
}

int FormT1032::printNum() { return printWhenAny(*this, {"line22"}); }

bool FormT1032::form_validate(FieldData& f, const std::string& typedText) {
    if (f.fieldName == "line22" && !typedText.empty()) {
        const FieldData* most = field("line21");
        if (numberOf(removeChars(typedText, ",$")) > (most ? most->numValue : 0)) {
            setMsgBox("Line 22 cannot exceed line 21.");
            return false;
        }
    }
    if (f.fieldName == "line68030" && !typedText.empty() && numberOf(typedText) >= 12) {
        setMsgBox("Line 68030 must be less than 12.");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- identification

void FormT1032::last_name_cal() { resultText(text("last_name", "ID")); }
void FormT1032::first_name_cal() { resultText(text("first_name", "ID")); }
void FormT1032::SIN_cal() { resultText(text("SIN", "ID")); }
// The other return's identification (spouse fields).
void FormT1032::spouse_last_name_cal() { resultText(text("last_name", "ID")); }
void FormT1032::spouse_first_name_cal() { resultText(text("first_name", "ID")); }
void FormT1032::spouse_SIN_cal() { resultText(text("SIN", "ID")); }

// ---------------------------------------------------------------- the most that may be split

// The pensioner's pension income amount base for the pensioner's age:
// under 65, only what qualifies at that age.
void FormT1032::line68020_cal() { result(formula::qualifyingPensionIncome()); }
void FormT1032::line68025_cal() { result(fieldSumValue("box128", "T4A")); }

// The retirement compensation arrangement amounts (T4A-RCA box 17) and the
// box 128 amounts count only for a pensioner 65 or older (the age amount
// of the worksheet is not 0 exactly then); with line 3 they share one limit.
void FormT1032::line68026_cal() {
    if (num("line30100_line1", "T1WS") == 0) return resultWhole(0);
    result(fieldSumValue("box17", "T4A-RCA"));
}
void FormT1032::line68026_2_cal() {
    if (num("line30100_line1", "T1WS") == 0) return resultWhole(0);
    result(num("line68025"));
}
void FormT1032::line5_cal() { result(num("line68026") != 0 ? kSpecifiedLimit : 0.0); }
void FormT1032::line6_cal() { result(num("line68026") != 0 ? num("line3") : 0.0); }
void FormT1032::line8_cal() { result(std::min(num("line68026"), num("line7"))); }
void FormT1032::line9_cal() {
    if (num("line30100_line1", "T1WS") == 0) return resultWhole(0);
    result(num("line68025"));
}
void FormT1032::line10_cal() { result(num("line9") != 0 ? num("line3") : 0.0); }
void FormT1032::line11_cal() { result(num("line9") != 0 ? num("line8") : 0.0); }
void FormT1032::line13_cal() { result(num("line9") != 0 ? kSpecifiedLimit : 0.0); }
void FormT1032::line16_cal() { result(std::min(num("line9"), num("line15"))); }
// Prorated when the couple were spouses for only part of the year.
void FormT1032::line18_cal() { result(num("line68030") / 12 * num("line17_1")); }
void FormT1032::line19_cal() { result(num("line68030") != 0 ? num("line18") : num("line17")); }
// The amount elected (line 22) follows the most that may be split down
// when what is eligible falls after the election.
void FormT1032::line21_cal() {
    result(num("line19") * num("line20"));
    credits::lowerToBound(*this, "line22", "line21");
}

// ---------------------------------------------------------------- the same for a pensioner under 65

// A1 is the pension income that would be eligible for a person under 65.
void FormT1032::line8_1_cal() {
    const double t = floorZero(num("line31400_lineA_1", "T1WS") - num("line68025"));
    result(std::min(num("line68026"), floorZero(num("line5") - t)));
}
void FormT1032::line16_1_cal() {
    const double t = floorZero(num("line31400_lineA_1", "T1WS") - num("line68025"));
    result(std::min(num("line68025"), floorZero(num("line13") - (t + num("line8_1")))));
}
void FormT1032::line17_2_cal() {
    result(num("line31400_lineA_1", "T1WS") - num("line68025") + num("line8_1") + num("line16_1"));
}
void FormT1032::line18_1_cal() { result(num("line68030") / 12 * num("line17_2")); }
void FormT1032::line19_2_cal() { result(num("line68030") != 0 ? num("line18_1") : num("line17_2")); }

// ---------------------------------------------------------------- the pensioner after the split

void FormT1032::line27_cal() {
    const double d = num("line26");
    if (d == 0) return resultWhole(0);
    result(num("line25") / d);
}
void FormT1032::line30_cal() { result(num("line8") != 0 ? num("line30_1") : num("line22")); }

// ---------------------------------------------------------------- the transferee

// The other return's eligible pension income, none when it reports no
// pension (lines 11500 and 12900 both 0); under 65, only what qualifies at
// that age. (A spouse field: its sources are the other return's.)
void FormT1032::line32_cal() {
    if (num("line11500", "T1") == 0 && num("line12900", "T1") == 0) return resultWhole(0);
    result(formula::qualifyingPensionIncome());
}

namespace {
// Age at the end of the year; no year of birth counts as born this year.
int ageOf(double born) {
    const int year = static_cast<int>(born);
    return currTaxYear - (year == 0 ? currTaxYear : year);
}
} // namespace

// A pensioner 65 or older splitting with a transferee under 65 who has
// little pension income of their own: only what would be eligible for a
// person under 65 counts as the transferee's eligible pension income.
void FormT1032::line33_eligible_cal() {
    const bool ages = ageOf(num("DOB_year", "ID")) >= fed::kSeniorAge &&
                      ageOf(num("spouse_DOB_year", "ID")) < fed::kSeniorAge;
    const bool small = num("line31400_lineA_1", "T1WS") < fed::t1032::kUnderSixtyFiveTest || num("line9") != 0;
    resultWhole(num("line32") < fed::kPensionAmountMaximum && ages && small ? 1 : 0);
}
void FormT1032::line33_eligible_internal_cal() {
    const bool ages = ageOf(num("DOB_year", "ID")) >= fed::kSeniorAge &&
                      ageOf(num("spouse_DOB_year", "ID")) < fed::kSeniorAge;
    resultWhole(num("line32") < fed::kPensionAmountMaximum && ages ? 1 : 0);
}

// The split amount less the part that comes from amounts only a person 65
// or older may count (box 128 and the retirement compensation arrangement).
double FormT1032::underSixtyFiveSplit() {
    const double b = std::min(num("line22"), num("line21_1"));
    const double base = num("line17_2");
    if (base == 0) return 0;
    return floorZero(b - b * (num("line8_1") + num("line16_1")) / base);
}
void FormT1032::line33_cal() {
    if (num("line33_eligible") != 1) return result(num("line30"));
    result(underSixtyFiveSplit());
}
void FormT1032::line33_internal_cal() {
    if (num("line33_eligible_internal") != 1) return result(num("line30"));
    result(std::min(underSixtyFiveSplit(), num("line22")));
}
void FormT1032::line53440_cal() {
    const double split = num("line22");
    const double counted = num("line33_internal");
    if (num("line33_eligible_internal") == 1 && split > counted) return result(split - counted);
    resultWhole(0);
}
void FormT1032::split_rate_cal() {
    const double whole = num("line17");
    if (whole == 0) return resultWhole(0);
    result(num("line22") / whole * 100);
}

// ---------------------------------------------------------------- income tax deducted

void FormT1032::line68040_cal() {
    double tax = fieldSumValue("pension_tax", "T4A") + fieldSumValue("pension_tax", "T4RIF") +
                 fieldSumValue("pension_tax", "T4RSP");
    if (num("line8") != 0) tax += fieldSumValue("pension_tax", "T4A-RCA");
    result(tax);
}
// The tax deducted follows the split amount in proportion.
void FormT1032::line68050_cal() {
    const double whole = num("line17_3");
    if (whole == 0) return resultWhole(0);
    result(num("line68040_1") * num("line22_1") / whole);
}

namespace {
double taxDeducted() {
    const bool quebec = FormData::text("dec31_province_internal", "ID") == "QC";
    return FormData::num(quebec ? "line43700_QC_before_pension_split" : "line43700_before_pension_split", "T1");
}
} // namespace

void FormT1032::line37_cal() { result(taxDeducted()); }
void FormT1032::line40_cal() { result(taxDeducted()); }   // the other return's

} // namespace t1
