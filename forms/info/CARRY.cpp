/*
 * Lays out the amounts that cross from one tax year to the next on two pages of fields, and
 * computes the ones that need more than a plain row. Moving expenses run through several methods:
 * form_validate refuses a typed moving2 above moving1, Form_Change lowers moving2 when moving1
 * drops below it, and moving3_cal works out what goes on to next year, adding what T1-M could not
 * deduct. The provincial tuition lines read the Schedule 11 of the province held in the ID form.
 */
#include "forms/info/CARRY.h"

#include "forms/Rows.h"

#include "model/Accessors.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <string>
#include <string_view>

namespace t1 {

namespace {

// The CRA's HBP and LLP statements: rows of year and required repayment.
constexpr int kHBPRows = 15;
constexpr int kLLPRows = 10;
constexpr int kUnfiledYears = 10;

constexpr FieldDecl kAccount[] = {
    {"gsthstReturn", kText}, {"CERBDebt", kText}, {"onlineEmail", kText}, {"directDeposit", kText},
    {"foreignProperty", kText}, {"returnedMail", kText}, {"dec31_province_prior", kText},
    {"mailing_postal_code", kText}, {"home_postal_code", kText},
    {"disabilityAmtCode1", kText}, {"disabilityAmtCode2", kText}, {"disabilityAmtCode3", kText},
    {"RRSP1", kMoney}, {"RRSP2", kMoney}, {"RRSP3", kMoney},
    {"HBPDate", kText}, {"HBPBalance", kMoney}, {"HBPRepay", kMoney},
};

// LOSS reads IR by name and divides a capital balance by twice its value; an IR of 0 gives a 0
// balance there.
constexpr FieldDecl kPage2[] = {
    {"moving1", kMoney}, {"moving2", kMoney}, {"moving3", kMoney},
    {"GST1", kMoney}, {"GST2", kMoney}, {"GST3", kMoney},
    {"training_credit", kMoney},
    {"federalTuition1", kMoney}, {"federalTuition2", kMoney}, {"federalTuition3", kMoney},
    {"provincialTuition1", kMoney}, {"provincialTuition2", kMoney}, {"provincialTuition3", kMoney},
    {"CNIL1", kMoney}, {"CNIL2", kMoney}, {"CNIL3", kMoney}, {"CNIL4", kMoney},
    {"IR", kPercent, 0, 4},
    {"AMT1", kMoney}, {"AMT2", kMoney}, {"AMT3", kMoney},
};

// Provincial Schedule 11 lines: the amount used this year and the amount
// carried to next year, by province of residence.
struct TuitionLines {
    // Serves twice: it is compared exactly with the province code from ID, and it begins the name
    // of the form to read, as in "ON(S11)".
    const char* province;
    const char* used;
    const char* carried;
};
// Line numbers differ between provinces, so each needs its own pair. A code with no row here gets
// 0 from provincialTuition.
constexpr TuitionLines kTuition[] = {
    {"AB", "line5", "line8"},   {"BC", "line7", "line18"},  {"MB", "line10", "line21"}, {"NB", "line7", "line18"},
    {"NL", "line10", "line21"}, {"NS", "line10", "line21"}, {"NT", "line10", "line21"}, {"NU", "line14", "line25"},
    {"ON", "line5", "line8"},   {"PE", "line10", "line21"}, {"SK", "line5", "line8"},   {"YT", "line9", "line20"},
};

} // namespace

// ---------------------------------------------------------------- tables

const CalcTable& FormCARRY::calcTable() const {
    // The same row file is expanded here into calculations and in lines() into link declarations,
    // so both follow from one edit to a row.
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/info/CARRYLines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormCARRY::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/info/CARRYLines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

// ---------------------------------------------------------------- fields

void FormCARRY::add_fields() {
    FormData::add_fields();
    new_field("AFRMsg", kText);
    pageNum = 1;
    new_fields(kAccount);
    // The numbers in these names start at 1 and are not padded: HBPRequiredYear1 and HBPRequired1
    // up to HBPRequiredYear15 and HBPRequired15.
    for (int i = 1; i <= kHBPRows; ++i) {
        new_field("HBPRequiredYear" + std::to_string(i), kYear);
        new_field("HBPRequired" + std::to_string(i), kMoney);
    }
    new_fields({{"HBPRemainYear", kYear}, {"HBPRemain", kMoney}, {"LLPDate", kText}, {"LLPBalance", kMoney},
                {"LLPRepay", kMoney}});
    for (int i = 1; i <= kLLPRows; ++i) {
        new_field("LLPRequiredYear" + std::to_string(i), kYear);
        new_field("LLPRequired" + std::to_string(i), kMoney);
    }
    new_fields({{"LLPRemainYear", kYear}, {"LLPRemain", kMoney},
                {"FHSA1", kMoney}, {"FHSA2", kMoney}, {"FHSA3", kMoney}});
    pageNum = 2;
    new_fields(kPage2);
    for (int i = 1; i <= kUnfiledYears; ++i) new_field("unfiledYear" + std::to_string(i), kYear);
}

void FormCARRY::init_value() {
    // A repayment required of 0 is an answer and still reaches Schedule 7.
    for (const char* n : {"HBPRepay", "LLPRepay"})
        if (FieldData* f = field(n)) f->noAutoClear = true;
}

// ---------------------------------------------------------------- formulas

// Unused moving expenses: what was left, less what is claimed now, plus
// what this year's moves could not deduct.
void FormCARRY::moving3_cal() {
    // With 1,000 left from earlier years, 400 claimed now and 250 from T1-M, 850 goes on. The
    // difference has no floor of its own; it relies on moving2 being held to moving1 by
    // form_validate and Form_Change.
    result(num("moving1") - num("moving2") + fieldSumValue("carryForward", "T1-M"));
}

void FormCARRY::provincialTuition(bool carried) {
    const std::string province = text("dec31_province_internal", "ID");
    // For ON, the used amount is line5 of "ON(S11)" and the carried amount is line8 of the same
    // form. The first match stores the result and leaves the method.
    for (const TuitionLines& t : kTuition)
        if (province == t.province) return result(num(carried ? t.carried : t.used, province + "(S11)"));
    // Storing 0 explicitly keeps the amount of a previously chosen province from staying in the
    // field.
    result(0);
}

void FormCARRY::provincialTuition2_cal() { provincialTuition(false); }
void FormCARRY::provincialTuition3_cal() { provincialTuition(true); }

// ---------------------------------------------------------------- entries

bool FormCARRY::form_validate(FieldData& f, const std::string& typedText) {
    // Emptying moving2 is accepted, so a claim can be withdrawn whatever moving1 holds.
    if (f.fieldName != "moving2" || typedText.empty()) return true;
    if (numberOf(typedText) > amountOf(*this, "moving1")) {
        setMsgBox("Can't be greater than the unused amount carry forward from last year.");
        return false;
    }
    return true;
}

// The part claimed never exceeds what is left from earlier years.
void FormCARRY::Form_Change(FieldData& f) {
    // If moving1 falls from 1,000 to 300 while 800 is claimed, the claim becomes 300. Raising
    // moving1 again does not restore the 800.
    if (f.fieldName != "moving1") return;
    FieldData* claimed = field("moving2");
    if (claimed && claimed->numValue > f.numValue) claimed->setFieldValue(fmtF(f.numValue));
}

} // namespace t1
