// The notes an imported value adds to its copy's "AFRMsg": a box that
// belongs on another form, a carry-forward the CRA gives only in part, a
// province that differs from last year's.
#include "cra/Import.h"

#include "forms/federal/ID.h"
#include "forms/slips/DeathBenefit.h"
#include "model/Accessors.h"
#include "model/Numbers.h"

namespace t1::cra {

namespace {

constexpr const char* kGstHstNote =
    "Outstanding GST/HST returns:\nAll future refunds will be held until all outstanding returns have been "
    "filed. This may include, but is not limited to any outstanding GST/HST returns.\nFor information on how to "
    "file your business GST/HST returns, visit https://www.canada.ca/gst-hst-filing.";
constexpr const char* kTuitionNote =
    "We have detected the current province of residence is different from that of the preceding tax year. To "
    "ensure you are correctly including unused amounts in calculating the claim for provincial tuition and "
    "education amounts, please refer to the note at the bottom of the provincial schedule 11 for the current "
    "province of residence.";

bool isBoxCodeField(const std::string& f) {
    return f.size() > 6 && f.compare(0, 3, "add") == 0 && f.compare(f.size() - 3, 3, "num") == 0;
}

// What the person is told of a note that found no room in its copy's
// notes (the note itself comes with it), while notes are added.
std::string* untold = nullptr;

void note(const std::string& text, const std::string& form, int copy) {
    const IdentificationLinks& links = identificationLinks();
    const bool kept = links.appendAFRMsg ? links.appendAFRMsg(text, form, copy) : appendAFRMsg(text, form, copy);
    if (!kept && untold) *untold = notesFullMessage(form, copy, "import the data again") + "\n\nThe note:\n" + text;
}

bool empty(const std::string& form, int copy) { return getFieldValue("AFRMsg", form, copy).str().empty(); }

void addNotes(const std::string& form, const std::string& field, const std::string& value, int copy);

} // namespace

std::string applyAutoFillNotes(const std::string& form, const std::string& field, const std::string& value,
                               int copy) {
    std::string told;
    untold = &told;
    addNotes(form, field, value, copy);
    untold = nullptr;
    return told;
}

namespace {

void addNotes(const std::string& form, const std::string& field, const std::string& value, int copy) {
    const double number = numberOf(value);
    if (form == "CARRY") {
        if (field == "provincialTuition1" && number != 0) {
            const std::string now = getFieldValue("dec31_province", "ID").str();
            const std::string prior = getFieldValue("dec31_province_prior", "CARRY").str();
            if (!now.empty() && !prior.empty() && now != prior) note(kTuitionNote, form, 0);
        } else if (field == "gsthstReturn" && !value.empty()) note(kGstHstNote, form, 0);
        return;
    }
    if (form == "LOSS") {
        if (field.rfind("capital_amount", 0) == 0 && number != 0 && empty(form, 0))
            note("CRA capital loss data is not exhaustive. Manual adjustment may be required.", form, 0);
        return;
    }
    if (form == "T657") {
        static const char* kFields[] = {"step2_line1", "step2_line2", "step2_line3", "step2_line4",
                                        "step2_line5", "step2_line6", "step2_line7", "step2_line8_1"};
        for (const char* f : kFields)
            if (field == f && number != 0 && empty(form, 0)) {
                note("CRA capital gain data is not exhaustive. Manual adjustment may be required.", form, 0);
                break;
            }
        return;
    }
    const bool code = isBoxCodeField(field);
    if (form == "T3" && code) {
        if (value == "24")
            note("Box 24: Please also use form T2125 to add the foreign business income to your tax return. Enter "
                 "following info on T2125.\n 1. Business name - your name\n 2. Fiscal period - January 1st to "
                 "December 31st\n 3. Industry code - 526912\n 4. Only enter on line 8000 of T2125 the amount from "
                 "box 24 of T3 and don't enter other lines on T2125.",
                 form, copy);
        else if (value == "35")
            note("Box 35: " + slips::deathBenefitNote(slips::DeathBenefitBox::T3Box35), form, copy);
    } else if (form == "T4" && code) {
        const int box = static_cast<int>(number);
        if (number != box) return;
        if (box >= 78 && box <= 80)
            note("Box " + std::to_string(box) + ": Use form T2121 to calculate your net fishing income.", form, copy);
        else if (box >= 81 && box <= 83)
            note("Box " + std::to_string(box) +
                     ": Use form T2125 to calculate your net business income. Also, select the same Employer ID on "
                     "this T4 and corresponding T2125.",
                 form, copy);
        else if (box == 85)
            note("Box 85: Use form MEDICAL to enter premiums for private health services plans.", form, copy);
    } else if (form == "T4A") {
        if (field == "box020" && number != 0)
            note("Box 020: You need to use form T2125 to calculate your net commission income.", form, copy);
        else if (field == "box048" && number != 0)
            note("Box 048: You need to use form T2125 to calculate your net business/commission income.", form, copy);
        else if (code) {
            static const std::pair<const char*, const char*> kCodes[] = {
                {"028", "Box 028: If the amount of box 028 has been claimed on a line of T1 other than 13000, check "
                        "the flag below."},
                {"030", "Box 030: Do not enter box 030 if it was for goods or services you consumed and for which "
                        "you cannot deduct the cost when you calculate your income."},
                {"104", "Box 104: Subtract your expenses from the grant you received and enter the net amount in "
                        "box 104."},
                {"105", "Box 105: If you received the amount in box 105 (other than an artist's project grant) for "
                        "a program for which you can claim the education amount for this tax year, you can claim "
                        "some deduction for the income.\nTo claim the deduction, check box Education Amount "
                        "Eligible\n\nIf you are self-employed, tick the corrsponding checkbox on the slip and use "
                        "form T2125 to enter the income.."},
                {"107", "Box 107: Enter in box 107 the amount you received, minus contributions you made to the "
                        "plan after 1967, if you did not use them on a previous year's return."},
                {"135", "Box 135: Please add form MEDICAL to enter the medical expenses."}};
            for (const auto& [c, text] : kCodes)
                if (value == c) note(text, form, copy);
            if (value == "106")
                note("Box 106: " + slips::deathBenefitNote(slips::DeathBenefitBox::T4ABox106), form, copy);
        }
    } else if (form == "T4A(P)" && field == "box18" && number != 0) {
        note("Box 18: Note: A T4A(P) slip with an amount in box 18 - Death Benefits and the individual is deceased, "
             "this income should not be claimed on the deceased taxpayer's T1 final return, but on either a T3 "
             "Estate return or the beneficiary\u2019s T1 return.\nFor further information, please visit Preparing "
             "Returns for Deceased Persons (https://www.canada.ca/en/revenue-agency/services/forms-publications/"
             "publications/t4011/preparing-returns-deceased-persons-2016.html) or how to prepare a final return "
             "(https://www.canada.ca/en/revenue-agency/services/tax/individuals/life-events/"
             "what-when-someone-died/final-return.html).",
             form, copy);
    } else if (form == "T4RSP") {
        if (field == "box24_yes" && !value.empty())
            note("Box 24: Your spouse or common-law partner may have to include in income part or all of the "
                 "amounts in boxes 20, 22, or 26.\nUse form T2205 to calculate the income.",
                 form, copy);
        else if (field == "box34" && !value.empty())
            note("Box 34: The amount reported on the deceased annuitant's final return may be reduced.\nFor more "
                 "information, refer to CRA Guide T4040, RRSPs and Other Registered Plans for Retirement.",
                 form, copy);
    } else if (form == "T4RIF") {
        if (field == "box18" && number != 0)
            note("Box 18: This is the fair market value of all the property held by the RRIF at the time of the "
                 "annuitant's death.\nFor more information on how to report this amount, see Guide T4040, RRSPs "
                 "and Other Registered Plans for Retirement.",
                 form, copy);
        else if (field == "box26" && !value.empty())
            note("Box 26: Your spouse or common-law partner may have to include in income part or all of the "
                 "amounts in boxes 20 or 24.\nUse form T2205 to calculate the income.",
                 form, copy);
    } else if (form == "T5" && (field == "add_box1_num" || field == "add_box2_num" || field == "add_box3_num") &&
               value == "17-104") {
        note("Box 17: If royalties are from a work or invention of yours with no associated expenses, enter the "
             "amount on line line10400 of your return.\nEnter on line 13500 your royalties that have expenses "
             "associated with them. You need to use form T2125 to claim your royalties that have expenses "
             "associated with them.\nEnter on line 12100 all other royalties.",
             form, copy);
    } else if (form == "T5013" && field == "box002" && !value.empty()) {
        note("CRA's Auto-fill online service only provides limited data for T5013 slip. Please refer to your paper "
             "T5013 slip or use CRA My Account online service to retrieve all data for T5013.",
             form, copy);
    }
}

} // namespace

} // namespace t1::cra
