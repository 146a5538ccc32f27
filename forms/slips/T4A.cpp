/*
 * Derives the amounts that one slip gives to the T1 and other forms. The code and amount pairs in
 * the slots are first counted into one box field per code, and the line formulas then add fixed
 * groups of those boxes. The annuity group moves between line11500, line11500_1 and line13000 by
 * age and the death_of_spouse tick, so the conditions of these three formulas must change
 * together. Other ticks on the slip, such as selfEmploy, no130 and SPP, let an amount in or keep
 * it out.
 */
#include "forms/slips/T4A.h"
#include "forms/Lines.h"
#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/slips/DeathBenefit.h"

#include "model/Messages.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace t1 {

namespace {

#define T4A_CODE_TEXT(c) c,
constexpr const char* kCodes[] = {T4A_CODES(T4A_CODE_TEXT)};
#undef T4A_CODE_TEXT

const slips::SlotScheme kScheme{kCodes, FormT4A::kSlots, /*numericCodes*/ false, /*resetAll*/ true,
                                /*reportUnknown*/ true};

using Boxes = std::initializer_list<const char*>;
// No box of this group is in kOther as well, so line10400 and line13000 don't both take it.
const Boxes kLine10400 = {"box104", "box107", "box118", "box119", "box127", "box132", "box152", "box156"};
const Boxes kCovid = {"box197", "box198", "box199", "box200", "box202", "box203", "box204", "box211"};
const Boxes kAnnuity = {"box024", "box133", "box194"};
// line13000 without box028, the death benefits and the annuity boxes. Box
// 018 is the total of the lump sums the slip breaks down under codes 102,
// 108, 110, 158, 180 and 190, which add nothing more.
const Boxes kOther = {"box018", "box030", "box040", "box042", "box109", "box117", "box123", "box125",
                      "box129", "box130", "box134", "box136", "box150", "box154", "box205"};
// Gross amounts: box 106 counts here in full, while line13000 takes only its taxable part.
const Boxes kWithheld = {"box018", "box020", "box028", "box030", "box040", "box042", "box104", "box106",
                         "box107", "box109", "box117", "box118", "box119", "box123", "box125", "box127",
                         "box129", "box130", "box132", "box134", "box136", "box150", "box152", "box154",
                         "box156", "box202", "box203", "box204", "box211"};

using formula::n;
bool empty(const char* name) { return FormData::text(name).empty(); }
double sum(Boxes boxes) {
    double s = 0;
    for (const char* b : boxes) s += n(b);
    return s;
}
void zero() { FormData::resultWhole(0); }
// Callers use this only as a yes or no: a nonzero line on T1WS counts as 65 or over.
double age65() { return FormData::num("line30100_line1", "T1WS"); }

// Death benefits (box 106) less what is left of the tax-free amount for the
// death (forms/slips/DeathBenefit.h).
double taxableDeathBenefit() {
    const double box106 = n("box106");
    // With box 106 at 15,000 and a tax-free part of 10,000, 5,000 is taxable. The floor at zero
    // keeps a larger tax-free part from reducing line13000.
    return std::max(0.0, box106 - slips::taxFreeDeathBenefit(box106, n(slips::kDeathBenefitClaimedByOthers)));
}

} // namespace

std::span<const char* const> FormT4A::codes() { return kCodes; }

void FormT4A::add_fields() {
    FormData::add_fields();
    new_fields({{"CRATDDHTML", kText}, {"line10400", kMoney}, {"line11500", kMoney}, {"line11500_1", kMoney},
                {"line12500", kMoney}, {"line13000", kMoney}, {"covid_benefit", kMoney},
                {"educationAmount", kMoney}, {"tuitionAssistance", kMoney}, {"line53450", kMoney},
                {"line68280", kMoney}, {"line68270", kMoney}, {"earnedIncome", kMoney},
                {"nonPensionAmount", kMoney}});
    new_field("spouse_line30100_line1", kMoney, 0, -1, nullptr, false, true);
    new_fields({{"spouse_nonPensionAmount", kMoney}, {"pension_tax", kMoney}, {"SPP_pension", kMoney}});
    for (const char* c : kCodes) new_field(std::string("ibox") + c, kMoney);
    new_field("trigger", kMoney);
    for (const char* c : kCodes) {
        const std::string box = std::string("box") + c;
        new_field(box, box == "box036" ? kNumber : kMoney);
    }
    new_field("AFRMsg", kText);

    pageNum = 1;
    new_fields({{"payer_name1", kText}, {"payer_name2", kText}, {"payer_name3", kText}, {"payer_name4", kText},
                {"payer_name5", kText}, {"account_number", kText}, {"year", kText}, {"SIN", kSIN},
                {"box061", kText}, {"box013", kText}, {"recipient_last_name", kText},
                {"recipient_first_name", kText}, {"recipient_initiales", kText}, {"dental_benefits", kText},
                {"box016", kMoney}, {"box018", kMoney}, {"box020", kMoney}, {"box022", kMoney},
                {"box024", kMoney}, {"box048", kMoney}});
    for (int i = 1; i <= kSlots; ++i) {
        // Slot codes are text so that 028 keeps its leading zero and matches the name box028.
        new_field(slips::slotNum(i), kText);
        new_field(slips::slotAmount(i), kMoney);
    }
    new_fields({{"education_amount_eligible", kText}, {"amount_tax_withheld", kMoney}, {"selfEmploy", kText},
                {"SPP", kText}, {"no130", kText}, {"death_of_spouse", kText}, {"non_pension_tax", kMoney},
                {slips::kDeathBenefitClaimedByOthers, kMoney}});
}

const CalcTable& FormT4A::calcTable() const {
#define T4A_BOX_CALC(c) RECOUNTED("box" c),
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/slips/T4ALines.inc"
#include "forms/Rows.inc"
        T4A_CODES(T4A_BOX_CALC)}};
#undef T4A_BOX_CALC
    return t;
}

void FormT4A::trigger_cal() {
    if (slips::countsOnEdit(*this)) recount();
}

void FormT4A::recount() { slips::countSlots(*this, kScheme); }

bool FormT4A::form_validate(FieldData& f, const std::string& typedText) {
    if (f.fieldName == slips::kDeathBenefitClaimedByOthers) return slips::claimedByOthersAccepted(typedText);
    if (!slips::isSlotCode(f.fieldName)) return true;
    // Both codes have box fields like the others, so they are refused here by name, before the
    // general slot check. The match is on the typed text, leading zero included.
    if (typedText == "014" || typedText == "036") {
        setMsgBox("Don't enter box 014 or box 036. These boxes are used by CRA only.");
        return false;
    }
    return slips::slotCodeAccepted(*this, typedText, false, "ibox");
}

void FormT4A::Form_Change(FieldData& f) {
    const std::string& name = f.fieldName;
    if (name == "box020" && f.numValue != 0)
        MsgBox("You need to use form T2125 to calculate your net commission income.");
    if (name == "box048" && f.numValue != 0)
        MsgBox("You need to use form T2125 to calculate your net business/commission income.");
    // Boxes 020 and 048 are fields of the slip itself and not slot codes, so their reminders must
    // come before this return.
    if (!slips::isSlotCode(name)) return;
    const std::string& code = f.value;
    if (code == "028")
        MsgBox("If the amount of box 028 has been claimed on a line of T1 other than 13000, check the flag below.");
    else if (code == "030")
        MsgBox("Do not enter box 030 if it was for goods or services you consumed and for which you cannot deduct "
               "the cost when you calculate your income.");
    else if (code == "104")
        MsgBox("Subtract your expenses from the grant you received and enter the net amount in box 104.");
    else if (code == "105")
        MsgBox("If you received the amount in box 105 (other than an artist's project grant) for a program for "
               "which you can claim the education amount for this tax year, you can claim some deduction for the "
               "income.\nTo claim the deduction, check box Education Amount Eligible.\n\nIf you are "
               "self-employed, tick the corrsponding checkbox on the slip and use form T2125 to enter the "
               "income.");
    else if (code == "106")
        MsgBox(slips::deathBenefitNote(slips::DeathBenefitBox::T4ABox106));
    else if (code == "107")
        MsgBox("Enter in box 107 the amount you received, minus contributions you made to the plan after 1967, if "
               "you did not use them on a previous year's return.");
    else if (code == "135")
        MsgBox("Please add form MEDICAL to enter the medical expenses.");
}

void FormT4A::SIN_cal() { resultText(text("SIN", "ID")); }

void FormT4A::line10400_cal() { result(sum(kLine10400)); }

void FormT4A::educationAmount_cal() {
    // Box 105 passes only if neither tick is set; with 2,000 in the box, either one makes this
    // zero.
    result(empty("selfEmploy") && empty("education_amount_eligible") ? n("box105") : 0);
}

void FormT4A::tuitionAssistance_cal() { result(empty("education_amount_eligible") ? n("box196") : 0); }

void FormT4A::earnedIncome_cal() { result(n("box130") + sum(kCovid)); }

void FormT4A::covid_benefit_cal() { result(sum(kCovid)); }

// Exactly one of three lines takes the annuity boxes. With 6,000 in them, the death_of_spouse tick
// puts 6,000 on line11500_1 at any age; without it, 6,000 goes to line11500 at 65 or over and to
// line13000 before that.
void FormT4A::line11500_cal() {
    if (empty("death_of_spouse") && age65() != 0) return result(sum(kAnnuity));
    zero();
}

void FormT4A::line11500_1_cal() {
    if (!empty("death_of_spouse")) return result(sum(kAnnuity));
    zero();
}

// Applies the same age and death test as line13000, but reports box 024 alone, without boxes 133
// and 194.
void FormT4A::nonPensionAmount_cal() {
    if (age65() == 0 && empty("death_of_spouse")) return result(n("box024"));
    zero();
}

void FormT4A::spouse_nonPensionAmount_cal() {
    if (n("spouse_line30100_line1") == 0 && empty("death_of_spouse")) return result(n("box024"));
    zero();
}

// The tax deducted from the pension income that may be split. Before 65 a
// Saskatchewan Pension Plan payment is none.
void FormT4A::pension_tax_cal() {
    const bool planUnder65 = !empty("SPP") && !formula::sixtyFiveOrOlder();
    const double box016 = planUnder65 ? 0 : n("box016");
    // The box016 set to zero above matters only for this test. If no pension income is left, the
    // result is zero even when box 022 holds an amount.
    if (box016 == 0 && n("line11500") == 0 && n("line11500_1") == 0) return zero();
    if (n("non_pension_tax") == 0) return result(n("box022"));
    // Box 022 at 900 less 200 of non_pension_tax gives 700; less 1,000 it gives zero, not -100.
    result(std::max(n("box022") - n("non_pension_tax"), 0.0));
}

void FormT4A::line13000_cal() {
    double v = sum(kOther) + taxableDeathBenefit();
    // With 3,000 in the other boxes and 500 in box 028, the line is 3,500, or 3,000 once no130 is
    // ticked.
    if (empty("no130")) v += n("box028");
    if (empty("death_of_spouse") && age65() == 0) v += sum(kAnnuity);
    result(v);
}

void FormT4A::line53450_cal() {
    // An amount entered in amount_tax_withheld wins over the sum. Without one, the slip's income
    // counts only if box 022 isn't zero, and then in full: 100 in box 022 and 5,000 in box 018
    // give 5,000.
    if (n("amount_tax_withheld") != 0) return result(n("amount_tax_withheld"));
    if (n("box022") == 0) return result(0);
    result(sum(kWithheld));
}

void FormT4A::SPP_pension_cal() { result(empty("SPP") ? 0 : n("box016")); }

std::span<const LineDecl> FormT4A::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/slips/T4ALines.inc"
#include "forms/Rows.inc"
        T4A_CODES(T1_RECOUNTED_ROW)
    };
    return kLines;
}

} // namespace t1
