/*
 * Makes a couple out of a single return in two steps: checkSpouseReturn either refuses or gives a
 * marital code, and addSpouseReturn takes that code and does the work. The work leans on shared
 * session state: a field written without naming a return goes to the current one, so the point
 * where currTaxpayer changes decides which return each line fills. Values are read from return 0
 * by number and written to return 1 as the current one. Recalculation of what reads the other
 * return comes last, when both are filled.
 */
#include "document/Couple.h"

#include "document/WorkBook.h"
#include "forms/FormRules.h"
#include "forms/FormsState.h"
#include "forms/figures/Provinces.h"
#include "model/Accessors.h"
#include "model/Clearing.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <string>

namespace t1 {

namespace {

// The order is the code: index + 1 is the status digit, so "divorced" is 4, and addSpouseReturn
// turns the digit back into a name here.
const char* const kStatus[] = {"married", "common_law", "widowed", "divorced", "separated", "single"};

std::string text(const std::string& field, const std::string& form, int ret = -1) {
    return getFieldValue(field, form, 0, ret).str();
}

// The size test comes first because the subtraction is unsigned and would wrap for a string
// shorter than p.
bool endsWith(const std::string& s, const std::string& p) {
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

} // namespace

// Stops at the first check that fails, leaving maritalCode at 0. It reads the current return, so
// it belongs before addSpouseReturn, which switches to the spouse's.
SpouseReturnCheck checkSpouseReturn() {
    SpouseReturnCheck out;
    int status = 0;
    for (int k = 0; k < 6 && status == 0; ++k)
        if (!text(kStatus[k], "ID").empty()) status = k + 1;
    if (status == 0) {
        out.refusal = "Enter your marital status on form ID.";
        return out;
    }
    const bool changeThisYear = !text("marriageChange", "APPENDIX").empty();
    const bool marriedThisYear = !text("marriedThisYear", "APPENDIX").empty();
    const bool commonLawThisYear = !text("commonLawThisYear", "APPENDIX").empty();
    // Statuses 3 to 6 need the change mark and one of the two marks for this year: a widowed
    // person with only marriageChange is refused.
    if (status > 2 && (!changeThisYear || (!marriedThisYear && !commonLawThisYear))) {
        out.refusal = "Your marital status on December 31 is not married or living common-law on form ID. You can add "
                      "spousal return if you meet the following criteria.\n\n1. Your marital status changed in this "
                      "year.\n2. Your marital status is married or living common-law at any time during the "
                      "year.\n\nPlease enter above information on form APPENDIX (if applicable).";
        return out;
    }
    // addSpouseReturn uses currProvince for the one-spouse credits and the sheets, so it can't be
    // empty by then.
    if (currProvince.empty()) {
        out.refusal = "Select your residence on December 31 on form ID. You cannot change the field after adding "
                      "spousal return.";
        return out;
    }
    // Separated (5) and married this year gives 51; single (6) and common-law this year gives 62.
    // If both marks are set, married wins.
    out.maritalCode = 10 * status + (marriedThisYear ? 1 : (commonLawThisYear ? 2 : 0));
    return out;
}

// Pass only a code that came with an empty refusal: 0 would index kStatus at -1. Either callback
// may be empty.
void addSpouseReturn(int code, const std::function<void()>& coupled, const std::function<void()>& listChanged) {
    {
        FlagScope batch(inBatch, true);
        // The spouse amount is claimed when the spouse has no income.
        if (getFieldValue("spouse_net_income", "ID").num() == 0 && text("claim30300", "T1").empty())
            setFieldValue("X", "claim30300", "T1");
        // Set before the callback and the renewed claim, so both already see a couple;
        // currTaxpayer is still unchanged, so the claim is written on the taxpayer's own return.
        session().taxpayerNumber = 2;
        if (coupled) coupled();
        // Everything that reads the claim is worked again for the couple.
        if (!text("claim30300", "T1").empty()) {
            setFieldValue("", "claim30300", "T1");
            setFieldValue("X", "claim30300", "T1");
        }
        // The spouse's return is current from here on.
        session().currTaxpayer = 1;
        interviewIndexes().interviewFormIndex = 0;
        // Identification data shared with the spouse.
        auto whole = [](const std::string& field) {
            // Goes through int, so a day held as the number 5 is written as "5", without decimals.
            return std::to_string(static_cast<int>(getFieldValue(field, "ID", 0, 0).num()));
        };
        // Return 0 is named for the read, since the write goes to the spouse's return, now
        // current.
        setFieldValue(text("dec31_province", "ID", 0), "dec31_province", "ID");
        setFieldValue(text("spouse_SIN", "ID", 0), "SIN", "ID");
        setFieldValue(text("spouse_first_name", "ID", 0), "first_name", "ID");
        setFieldValue(whole("spouse_DOB_year"), "DOB_year", "ID");
        setFieldValue(whole("spouse_DOB_month"), "DOB_month", "ID");
        setFieldValue(whole("spouse_DOB_day"), "DOB_day", "ID");
        // The whole mailing address: the province and postal code shown
        // are worked out from the country's entries, which come along.
        for (const char* f : {"street", "PO_box", "RR", "city", "foreignMailing_yes", "foreignMailing_no",
                              "country_code", "province_CAN", "province_USA", "province_OTH", "postal_code_CAN",
                              "zip_code_USA", "postal_code_OTH", "prov", "postal_code"})
            setFieldValue(text(f, "ID", 0), f, "ID");
        for (const char* f : {"move_year", "move_month", "move_day"}) setFieldValue(whole(f), f, "ID");
        for (const char* f : {"sameAddress_yes", "sameAddress_no"}) setFieldValue(text(f, "ID", 0), f, "ID");
        // The spouse's provincial forms, and what reads the other return.
        const std::string prov = text("dec31_province", "ID", 0);
        Taxpayer* spouse = taxpayerAt(1);
        formlist& cat = spouse->formList;
        for (int i = 0; i < cat.iFormcount(); ++i) {
            const std::string n = cat.getForm(i);
            const bool mj = endsWith(n, "MJ");
            // A form belongs to the province when its name begins with prov. ABIL and ON-WSA are
            // named because they would match "AB" and "ON" by their first letters alone; they and
            // the MJ forms can still be recalculated by the branch below.
            if (!prov.empty() && n.rfind(prov, 0) == 0 && !mj && n != "ABIL" && n != "ON-WSA") {
                cat.setFormUsed(i, true);
                calExternal(n, 0);
            } else if (cat.getFormType(i) != "C" && (cat.getFormType(i) != "P" || mj)) {
                FormBase* d = spouse->form(n);
                FormData* c0 = d ? d->copy(0) : nullptr;
                // Only forms whose first copy has a spouseField are worked again here.
                if (c0 && c0->spouseField) calExternal(n, 0);
            }
        }
        // The spouse's marital status.
        setFieldValue("X", kStatus[code / 10 - 1], "ID");
        const int units = code % 10;
        if (units == 1 || units == 2) {
            // The form is added before its fields are written.
            spouse->addForm("APPENDIX");
            setFieldValue("X", "marriageChange", "APPENDIX");
            setFieldValue("X", units == 1 ? "marriedThisYear" : "commonLawThisYear", "APPENDIX");
        }
        // Schedule 6.
        if (!text("line38102_yes", "S6", 0).empty()) {
            // The answer is read from the taxpayer's return but cleared on the spouse's; with a
            // change this year, line38101_yes is then ticked on both, the last call naming return
            // 0.
            setFieldValue("", "line38102_yes", "S6");
            if (units == 1 || units == 2) {
                setFieldValue("X", "line38101_yes", "S6");
                setFieldValue("X", "line38101_yes", "S6", 0, 0);
            }
        }
        // Credits only one spouse may claim.
        for (const prov::OneSpouseCredit& c : prov::kOneSpouseCredits)
            if (currProvince == c.province && getFieldValue(c.line, c.form, 0, 0).num() != 0)
                setFieldValue("0", c.line, c.form);
        // The province's forms on the spouse's return, and the list.
        adjustSheets(currProvince);
        // Comes after adjustSheets, so a list drawn now reflects the sheets it set.
        if (listChanged) listChanged();
        // Everything that reads the other return.
        recal_spouse();
    }
    // Interview flags of both returns.
    for (int r = 0; r < 2; ++r) {
        Taxpayer* t = taxpayerAt(r);
        // A return without this flag gives null and is passed over.
        if (InterviewFlags* f = t->interviewFlags("spouse_together")) {
            f->flag = true;
            f->disabled = true;
        }
        if (InterviewFlags* f = t->interviewFlags("only_person")) f->flag = false;
    }
    if (thisWorkBook) thisWorkBook->saved = false;
}

} // namespace t1
