/*
 * Turns one slip into the pensionable earnings, insurable earnings and contributions that other
 * forms read. The code and amount pairs in the slots are first counted into box fields, by recount
 * after a load or through trigger_cal on an edit, and the line formulas then read those boxes.
 * Many of them start from box14_1, the adjusted employment income, and not from box14. The
 * exemption ticks, the province, the RCMP tick and the employer number decide which lines get an
 * amount; a line that doesn't apply gets zero.
 */
#include "forms/slips/T4.h"
#include "forms/Lines.h"
#include "forms/figures/Federal.h"
#include "forms/Formula.h"

#include "model/Context.h"
#include "model/Accessors.h"
#include "model/Globals.h"
#include "model/Messages.h"

#include <algorithm>
#include <string>

namespace t1 {

namespace {

// The code texts, the fields, the calculation table and the declared lines all expand from
// T4_CODES, so a code added there reaches all four. Each entry must stay a string literal, because
// the table joins it to "box" at compile time.
#define T4_CODE_TEXT(c) c,
constexpr const char* kCodes[] = {T4_CODES(T4_CODE_TEXT)};
#undef T4_CODE_TEXT

const slips::SlotScheme kScheme{kCodes, FormT4::kSlots, /*numericCodes*/ true, /*resetAll*/ false,
                                /*reportUnknown*/ true};

// Inside a calculation of the copy.
bool set(const char* tick) { return !FormData::text(tick).empty(); }
using formula::n;
// The slip's province of employment is Quebec, and it is not an RCMP slip.
bool quebecSlip() { return FormData::text("province") == "QC" && !set("RCMP"); }
// A zero box 26 falls back to box14_1. With box 26 at 40,000 and box14_1 at 52,000 the base is
// 40,000.
double earningsBase() { return n("box26") != 0 ? n("box26") : n("box14_1"); }
double selfEmployment() { return n("box78") + n("box79") + n("box81") + n("box82") + n("box83"); }
// The smaller of a and b; b when they are equal.
double smaller(double a, double b) { return a > b ? b : a; }
// Each box is tested by itself, so amounts of 500 and -500 still count as earnings where their sum
// would not. It reads box14 and not box14_1, so box 87 alone doesn't make a slip count.
bool anyEarnings() {
    for (const char* b : {"box14", "box71", "box78", "box79", "box80", "box81", "box82", "box83"})
        if (n(b) != 0) return true;
    return false;
}
void zero() { FormData::resultWhole(0); }

} // namespace

std::span<const char* const> FormT4::codes() { return kCodes; }

void FormT4::add_fields() {
    FormData::add_fields();
    // Page 0: internal.
    new_field("CRATDDHTML", kText);
    for (const char* c : kCodes) new_field(std::string("ibox") + c, kMoney);
    new_field("trigger", kMoney);
    for (const char* c : kCodes) {
        std::string box = std::string("box") + c;
        new_field(box, kMoney);
        // These two codes get a second field, which holds the box amount or, when P2RateNotUsed is
        // ticked, zero.
        if (box == "box91" || box == "box92") new_field(box + "Adj", kMoney);
    }
    new_fields({{"line50270", kMoney}, {"line50330", kMoney}, {"line50331", kMoney}, {"line50340", kMoney},
                {"line50341", kMoney}, {"line53450", kMoney}, {"line53470", kMoney}, {"line54493", kMoney},
                {"line5548Count", kNumber}, {"line50329", kMoney}, {"line50329_RC381", kMoney},
                {"line50339Count", kNumber}, {"line50339", kMoney}, {"line50339_RC381", kMoney},
                {"line5554", kMoney}, {"line5554_1", kMoney}, {"line54780", kMoney},
                {"CPPQPPContribution", kMoney}, {"CPPQPPContribution2nd", kMoney}, {"EIpremium", kMoney},
                {"box14noQC", kMoney}, {"box14noQC_1", kMoney}, {"PPIP_insurable_earning", kMoney},
                {"PPIP_insurable_earning_QC", kMoney}, {"EI1", kMoney}, {"EI2", kMoney}, {"EI3", kMoney},
                {"noLine5554_1", kMoney}, {"noLine5554_2", kMoney}, {"noLine5554_3", kMoney},
                {"box14_1", kMoney}, {"AFRMsg", kText}});
    // Page 1: the slip.
    pageNum = 1;
    new_fields({{"RCMP", kText}, {"dental_benefits", kText}, {"employer_id", kText}, {"box26_reduce", kText},
                {"employer_name1", kText}, {"employer_name2", kText}, {"employer_name3", kText},
                {"year", kText}, {"box14", kMoney}, {"box16", kMoney}, {"box17", kMoney}, {"box16A", kMoney},
                {"box17A", kMoney}, {"box18", kMoney}, {"box20", kMoney}, {"box22", kMoney}, {"box24", kMoney},
                {"box26", kMoney}, {"box44", kMoney}, {"box46", kMoney}, {"box50", kText}, {"box52", kMoney},
                {"box55", kMoney}, {"box56", kMoney}, {"business_number", kText}, {"SIN", kSIN},
                {"CPP_exempt", kText}, {"EI_exempt", kText}, {"PPIP_exempt", kText}, {"province", kText},
                {"employment_code", kText}, {"employee_last_name", kText}, {"employee_first_name", kText},
                {"employee_initiales", kText}, {"CPP_withheld_on_tax_exempt_income", kText},
                {"EI_withheld_on_tax_exempt_income", kText}});
    for (int i = 1; i <= kSlots; ++i) {
        new_field(slips::slotNum(i), kNumber);
        new_field(slips::slotAmount(i), kMoney);
    }
    new_fields({{"voting_shares", kText}, {"P2RateNotUsed", kText}});
}

const CalcTable& FormT4::calcTable() const {
#define T4_BOX_CALC(c) RECOUNTED("box" c),
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/slips/T4Lines.inc"
#include "forms/Rows.inc"
        T4_CODES(T4_BOX_CALC)}};
#undef T4_BOX_CALC
    return t;
}

void FormT4::recount() { slips::countSlots(*this, kScheme); }

bool FormT4::form_validate(FieldData& f, const std::string& typedText) {
    if (slips::isSlotCode(f.fieldName)) return slips::slotCodeAccepted(*this, typedText, true, "ibox");
    return true;
}

void FormT4::Form_Change(FieldData& f) {
    const std::string& name = f.fieldName;
    if (name == "CPP_exempt" && !f.value.empty())
        MsgBox("If you select this box, amounts from this T4 slip will not be used to calculate CPP over payment. "
               "For more detail, see S8.");
    if (name == "EI_exempt" && !f.value.empty())
        MsgBox("If you select this box, amounts from this T4 slip will not be used to calculate EI over payment. "
               "For more detail, see form T2204.");
    if (slips::isSlotCode(name)) {
        const int code = static_cast<int>(f.numValue);
        // The cast drops decimals, so 78.5 would become 78; comparing back with numValue lets only
        // whole codes bring up a reminder.
        if (f.numValue == code) {
            if (code == 78 || code == 79 || code == 80)
                MsgBox("Use form T2121 to calculate your net fishing income.");
            else if (code == 81 || code == 82 || code == 83)
                MsgBox("Use form T2125 to calculate your net business income. Also, select the same Employer ID on "
                       "this T4 and corresponding T2125.");
            else if (code == 85)
                MsgBox("Use form MEDICAL to enter premiums for private health services plans.");
        }
    }
}

// ---------------------------------------------------------------- slip lines

void FormT4::trigger_cal() {
    if (slips::countsOnEdit(*this)) recount();
}
// The next six lines spread box18 and line5554_1 over three employer numbers. With employer_id 2
// and box18 at 600, EI2 is 600 while EI1 and EI3 are zero; a slip with another number, or none,
// adds to none of them.
void FormT4::EI1_cal() { employerShare("1", "box18"); }
void FormT4::EI2_cal() { employerShare("2", "box18"); }
void FormT4::EI3_cal() { employerShare("3", "box18"); }
void FormT4::noLine5554_1_cal() { employerShare("1", "line5554_1"); }
void FormT4::noLine5554_2_cal() { employerShare("2", "line5554_1"); }
void FormT4::noLine5554_3_cal() { employerShare("3", "line5554_1"); }
void FormT4::CPPQPPContribution_cal() { contribution("box16", "box17"); }
void FormT4::CPPQPPContribution2nd_cal() { contribution("box16A", "box17A"); }
void FormT4::line50340_cal() { contributionLine("box16"); }
void FormT4::line50330_cal() { contributionLine("box17"); }

void FormT4::SIN_cal() { resultText(text("SIN", "ID")); }

void FormT4::box14_1_cal() {
    double v = n("box14");
    if (num("line31220", "T1") != 0 || num("line31240", "T1") != 0) v += n("box87");
    result(v);
}

void FormT4::box91Adj_cal() {
    if (set("P2RateNotUsed")) return zero();
    result(n("box91"));
}

void FormT4::box92Adj_cal() {
    if (set("P2RateNotUsed")) return zero();
    result(n("box92"));
}

// A slip with a blank province passes as outside Quebec here, and the RCMP tick plays no part,
// unlike in quebecSlip. This total includes box 71; box14noQC_1 leaves it out.
void FormT4::box14noQC_cal() {
    if (text("province") == "QC") return zero();
    result(n("box14_1") + n("box71"));
}

void FormT4::box14noQC_1_cal() {
    if (text("province") == "QC") return zero();
    result(n("box14_1"));
}

void FormT4::line53450_cal() { result(n("box22") != 0 ? n("box78") : 0); }

// Box 81 joins box 71 only for employment code 11, on a slip with no box14_1 earnings but an
// amount in box 16, 17 or 18. Box 71 at 1,000 and box 81 at 9,000 then give 10,000.
void FormT4::line53470_cal() {
    double v = n("box71");
    if (text("employment_code") == "11" && n("box14_1") == 0 &&
        (n("box16") != 0 || n("box17") != 0 || n("box18") != 0))
        v += n("box81");
    result(v);
}

void FormT4::employerShare(const char* id, const char* amount) {
    if (text("employer_id") == id) result(n(amount));
    else zero();
}

// ---------------------------------------------------------------- pensionable earnings

void FormT4::line5554_cal() {
    if (set("CPP_exempt")) return zero();
    // Box 26 counts here or in line5554_1, not in both. With box 26 at 40,000 and box 82 at
    // 15,000, this line is zero and line5554_1 is 15,000; with no self-employment amount, this
    // line is 40,000.
    if (n("box26") != 0) {
        if (selfEmployment() == 0) result(n("box26"));
        else zero();
        return;
    }
    double v = n("box14_1");
    // Box 71 is reached only on a slip without box 26, since that case has already returned.
    if (set("CPP_withheld_on_tax_exempt_income")) v += n("box71");
    result(v);
}

void FormT4::line5554_1_cal() {
    const double se = selfEmployment();
    if (se == 0 || n("box26") == 0) return zero();
    result(smaller(se, n("box26")));
}

// The contributions deducted, as the slip shows them: Schedule 8 and RC381
// compare the slips' total with what the year's earnings require, so an
// employer's deduction above the slip's earnings comes back in full.
void FormT4::contribution(const char* cpp, const char* qpp) {
    if (set("CPP_exempt")) return zero();
    result(n(cpp) + n(qpp));
}

void FormT4::contributionLine(const char* box) {
    if (set("CPP_exempt")) return zero();
    result(n(box));
}

// The second contribution, box16A, passes only beside a first one in box16; line50331 treats
// box17A and box17 the same way. CPPQPPContribution2nd has no such condition.
void FormT4::line50341_cal() {
    if (set("CPP_exempt") || n("box16") == 0) return zero();
    result(n("box16A"));
}

void FormT4::line50331_cal() {
    if (set("CPP_exempt") || n("box17") == 0) return zero();
    result(n("box17A"));
}

// ---------------------------------------------------------------- earnings by jurisdiction

void FormT4::line50339_cal() {
    if (set("CPP_exempt")) return zero();
    // Needs a box 16 contribution as well as a slip that isn't a Quebec one, and caps the earnings
    // at the Schedule 8 maximum. line50339_RC381 keeps the cap but doesn't ask for box 16.
    if (!quebecSlip() && n("box16") != 0) return result(smaller(earningsBase(), num("CPPAddMaxPensionableEarning", "S8")));
    zero();
}

void FormT4::line50339_RC381_cal() {
    if (set("CPP_exempt")) return zero();
    if (quebecSlip()) return zero();
    // The box26_reduce tick sets box 26 aside even when it holds an amount.
    double a = (n("box26") == 0 || set("box26_reduce")) ? n("box14_1") : n("box26");
    result(smaller(a, num("CPPAddMaxPensionableEarning", "S8")));
}

void FormT4::line50329_cal() {
    if (set("CPP_exempt")) return zero();
    if (quebecSlip() && n("box17") != 0) return result(earningsBase());
    zero();
}

void FormT4::line50329_RC381_cal() {
    if (set("CPP_exempt")) return zero();
    if (!quebecSlip() && n("box17") == 0) return zero();
    const double born = num("DOB_year", "ID");
    double months = 12;
    // The maximum is prorated by month. Someone who reaches the start age in April gets 12 - 4 = 8
    // months, so 8/12 of the maximum; in December, none. A later birth year gives no months and an
    // earlier one keeps all twelve.
    if (born > currTaxYear - fed::kCppStartAge) months = 0;
    else if (born == currTaxYear - fed::kCppStartAge) months = 12 - num("DOB_month", "ID");
    result(smaller(earningsBase(), num("CPPAddMaxPensionableEarning", "S8") / 12 * months));
}

void FormT4::line5548Count_cal() { resultWhole(quebecSlip() && anyEarnings() ? 1 : 0); }

void FormT4::line50339Count_cal() {
    const std::string p = text("province");
    // A slip is counted here or in line5548Count, not in both: an RCMP slip with province QC
    // counts here. A blank province without the RCMP tick is counted in neither.
    const bool outsideQuebec = (!p.empty() && p != "QC") || set("RCMP");
    resultWhole(outsideQuebec && anyEarnings() ? 1 : 0);
}

// ---------------------------------------------------------------- insurable earnings

void FormT4::line54780_cal() {
    double v = 0;
    if (!set("EI_exempt")) {
        if (n("box24") != 0) {
            v = n("box24");
        } else {
            const bool code11 = text("employment_code") == "11";
            if (n("box14_1") == 0 && code11 && (n("box16") != 0 || n("box17") != 0) && n("box18") != 0)
                v = n("box81");
            else
                v = n("box14_1");
            if (set("EI_withheld_on_tax_exempt_income")) v += n("box71");
        }
    }
    // This test comes last so that it overrides the amount worked out above, box 24 included: with
    // box 81 filled and a code other than 11, no insurable earnings remain without an agreement on
    // S13.
    if (n("box81") != 0 && text("employment_code") != "11" && text("agreement", "S13").empty()) return zero();
    result(v);
}

void FormT4::EIpremium_cal() {
    // Declares ID dec31_province_internal so that a move recalculates it;
    // the province itself is the return's, from the calculation's context.
    if (set("EI_exempt")) return zero();
    // With box 18 at 600 and box 55 at 300, a Quebec return gets 600 and another province's gets
    // 900.
    if (calcProvince() == "QC") return result(n("box18"));
    result(n("box18") + n("box55"));
}

void FormT4::PPIP_insurable_earning_cal() { result(n("box56") != 0 ? n("box56") : n("box14_1")); }

void FormT4::PPIP_insurable_earning_QC_cal() {
    if (text("province") == "QC") return result(n("PPIP_insurable_earning"));
    zero();
}

void FormT4::line50270_cal() {
    if (!set("EI_exempt")) return result(n("box55"));
    // An EI-exempt slip keeps box 55 only with both the voting_shares tick and an agreement on
    // S13.
    if (set("voting_shares") && !text("agreement", "S13").empty()) return result(n("box55"));
    zero();
}

void FormT4::line54493_cal() {
    if (set("EI_exempt") && set("voting_shares")) return result(n("box14_1"));
    zero();
}

// ---------------------------------------------------------------- definition

std::span<const LineDecl> FormT4::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/slips/T4Lines.inc"
#include "forms/Rows.inc"
        T4_CODES(T1_RECOUNTED_ROW)
    };
    return kLines;
}

} // namespace t1
