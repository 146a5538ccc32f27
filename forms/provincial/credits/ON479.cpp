#include "forms/provincial/credits/ON479.h"

#include "forms/Dollars.h"
#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"
#include "forms/figures/provinces/ON.h"
#include "model/Accessors.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>

namespace t1 {

using formula::floorZero;

std::span<const LineDecl> FormON479::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/credits/ON479Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormON479::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/credits/ON479Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// What other forms read exists from the start.
void FormON479::startFields() {
    pageNum = 0;
    new_field("line61080", kMoney);
    pageNum = 1;
    new_fields({{"line63050", kMoney}, {"line63095", kMoney}, {"line63100", kMoney}, {"line63100_1", kMoney}});
    pageNum = 2;
    new_fields({{"line63110", kMoney, 0, 0},
                {"political", kMoney},
                {"line63220", kMoney},
                {"line63220_1", kMoney},
                {"line63260", kNumber},
                {"line63265_yes", kText},
                {"line63265_no", kText},
                {"line63270", kPartnership},
                {"line63300", kMoney},
                {"line20", kMoney}});
}

void FormON479::internalFields() {
    // The rates and thresholds shown on the form are preset from the same figures the calculations
    // use, so a yearly change belongs in the figures and not here.
    const auto& f = on::k479;
    pageNum = 1;
    new_fields({{"line2", kMoney},
                {"line3", kPercent, 0, 0, f.seniorsRatePercent.text},
                {"line4", kMoney},
                {"line5", kMoney},
                {"line6", kMoney},
                {"line7", kMoney},
                {"line8", kMoney, 0, -1, f.seniorsThreshold.text},
                {"line9", kMoney},
                {"line10", kPercent, 0, 0, f.seniorsReductionPercent.text},
                {"line11", kMoney},
                {"line11_1", kMoney},
                {"line63095_1", kMoney},
                {"line14", kMoney}});
    pageNum = 2;
    new_fields({{"line15", kMoney}, {"line63105", kMoney}, {"line63105_1", kMoney}});
}

bool FormON479::form_validate(FieldData& f, const std::string& typedText) {
    // Clearing a field is accepted before any other test, so a user can undo an entry whatever the
    // other fields hold.
    if (typedText.empty()) return true;
    if (f.fieldName == "line63100" && numberOf(typedText) > on::k479.transitMax) {
        setMsgBox("You can claim maximum " + dollars(on::k479.transitMax) + " on line 63100.");
        return false;
    }
    if (f.fieldName == "line63270") {
        if (typedText.size() != 9) {
            setMsgBox("Enter 9 digits.");
            return false;
        }
        // Yes must be marked before the number is typed; Form_Change empties the number again when
        // Yes is taken off.
        if (getFieldValue("line63265_yes", "ON479").str().empty()) {
            setMsgBox("Select Yes in line 63265.");
            return false;
        }
    }
    return true;
}

// Line 63265 is Yes or No; the number of line 63270 goes with Yes only.
void FormON479::Form_Change(FieldData& f) {
    // The pair is settled first, so the Yes read below is its state after the change.
    optionBox("line63265_yes", "line63265_no", f);
    if (f.fieldName != "line63265_yes" && f.fieldName != "line63265_no") return;
    // Both fields are looked up and tested for null, because either may not exist yet.
    if (FieldData* yes = field("line63265_yes"); yes && yes->dispValue.empty())
        if (FieldData* number = field("line63270")) number->setFieldValue("");
}

void FormON479::line63050_cal() { result(fieldSumValue("line8", "ON479-A")); }

void FormON479::line4_cal() { result(std::min(num("line2") * num("line3"), on::k479.seniorsMax)); }

// The spouse's net income counts for a spouse alive at the end of the year
// (a widowed person's only when the spouse died on December 31), and not on
// the return of a person who died in the year.
void FormON479::line6_cal() {
    const auto asInt = [](const char* name, const char* form) { return static_cast<int>(num(name, form)); };
    // The spouse's death is read from the decease_ fields of APPENDIX, the person's own from the
    // deceased_ fields of ID; the names are close and must not be exchanged.
    const bool spouseDiedDec31 = asInt("decease_year", "APPENDIX") == fed::kTaxYear &&
                                 asInt("decease_month", "APPENDIX") == 12 && asInt("decease_day", "APPENDIX") == 31;
    // The widowed case returns on both paths, so the test of the person's own death below applies
    // only to someone not marked widowed.
    if (!text("widowed", "ID").empty()) {
        if (spouseDiedDec31) return result(num("spouse_net_income_TOSI_negative", "ID"));
        return resultWhole(0);
    }
    const int y = asInt("deceased_year", "ID");
    // The death counts only when year, month and day are all filled in; with a part left at zero
    // the spouse's income is still used.
    if (y != 0 && asInt("deceased_month", "ID") != 0 && asInt("deceased_day", "ID") != 0 && y == fed::kTaxYear)
        return resultWhole(0);
    result(num("spouse_net_income_TOSI_negative", "ID"));
}

// For a resident of Ontario aged 70 or older at the end of the year, or
// with a spouse who is.
void FormON479::line63095_cal() {
    const double credit = floorZero(num("line4") - num("line11_1"));
    if (!credits::residentOf("ON")) return resultWhole(0);
    // A year of birth not given makes no one 70.
    const auto ageOf = [](const char* year) {
        // Without the test a year of 0 would give an age equal to the tax year itself, far past
        // the minimum.
        const int y = static_cast<int>(num(year, "ID"));
        return y > 0 ? fed::kTaxYear - y : 0;
    };
    // Age is a difference of years, so a person whose seventieth birthday is on any day of the tax
    // year counts as 70.
    const int age = ageOf("DOB_year");
    const int spouseAge = ageOf("spouse_DOB_year");
    const bool spouseDiedInYear = static_cast<int>(num("decease_year", "APPENDIX")) == fed::kTaxYear &&
                                  num("decease_month", "APPENDIX") != 0 && num("decease_day", "APPENDIX") != 0;
    const bool couple = !text("married", "ID").empty() || !text("common_law", "ID").empty() ||
                        (!text("widowed", "ID").empty() && spouseDiedInYear);
    const int minAge = on::k479.seniorsAge;
    // The spouse's age is looked at only for a couple, so a birth year left on the return of a
    // single person gives no claim.
    const bool eligible = couple ? (age >= minAge || spouseAge >= minAge) : age >= minAge;
    result(eligible ? credit : 0);
}

void FormON479::line63100_1_cal() { result(num("line63100") * on::k479.transitRate); }

void FormON479::political_cal() {
    const auto& f = on::k479;
    // Contributions above the ceiling fall in no column of ON479WS, so the chart would add up to
    // zero; the maximum is given directly instead.
    if (num("line63110") > f.politicalCeiling) return result(f.politicalMax);
    // At most one column holds an amount, since the bands do not overlap, so the sum is simply
    // that column's credit.
    const double chart = num("political_col1_line7", "ON479WS") + num("political_col2_line7", "ON479WS") +
                         num("political_col3_line7", "ON479WS");
    result(std::min(chart, f.politicalMax));
}

void FormON479::line63220_cal() {
    if (!text("preBankrupt", "APPENDIX").empty()) return resultWhole(0);
    result(num("line11", "T1221"));
}
void FormON479::line63220_1_cal() { result(num("line63220") * on::k479.resourceRate); }
void FormON479::line63260_cal() { result(fieldSumValue("CETC_line13_2", "ON-WSA")); }
void FormON479::line63300_cal() { result(fieldSumValue("CETC_line13_1", "ON-WSA")); }

} // namespace t1
