// The identification form: entry checks and reactions to edits.
#include "forms/federal/ID.h"
#include "forms/mj/T2203.h"

#include "forms/FormRules.h"
#include "forms/FormsState.h"
#include "forms/figures/Provinces.h"
#include "model/Context.h"
#include "model/Accessors.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "model/Trim.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace t1 {

namespace {

// The order is part of the data: checkMSEntry turns a status digit from 1 to 6 into an index here,
// so 1 is married and 6 is single. Moving an entry would tick the wrong box on a coupled return.
const char* const kMarital[] = {"married", "common_law", "widowed", "divorced", "separated", "single"};

bool isMarital(std::string_view n) {
    for (const char* m : kMarital)
        if (n == m) return true;
    return false;
}

// No length check is needed, because substr cuts the count to what the text holds; a text shorter
// than the prefix simply compares unequal.
bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// Length in UTF-16 units, as the user's text is measured.
size_t utf16Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) {
        // Continuation bytes (10xxxxxx) belong to a character already counted by its lead byte.
        if ((c & 0xC0) == 0x80) continue;
        // A lead byte from 0xF0 up starts a four-byte character, which takes a surrogate pair in
        // UTF-16. So "é" (two bytes) counts 1 and an emoji of four bytes counts 2.
        n += c >= 0xF0 ? 2 : 1;
    }
    return n;
}

// The same text is shown in a message and stored in the notes, and notesSource recognises it by
// exact match. After a change of wording, notes stored with the earlier text would count as
// imported.
const char* const kForeignPropertyNotice =
    "You answered \"yes\" to the question, \"Did you own or hold specified foreign property where the total cost "
    "amount of all such property, at any time in the year, was more than CAN$100,000?\" Therefore, you are required "
    "to file Form T1135, Foreign Income Verification Statement, if you have not already done so.\n\n"
    "There are substantial penalties for not completing and filing Form T1135 by the due date. If you have provided "
    "incomplete information, omitted information, or have not filed Form T1135 in prior years, the Canada Revenue "
    "Agency (CRA) encourages you to come forward and correct your tax affairs through the Voluntary Disclosures "
    "Program (VDP). For more information see Form T1135.";

// The program's own notices that a copy's notes may hold.
const char* const kOwnNotices[] = {kForeignPropertyNotice};

std::string onlineMailNotice() {
    return std::string(
               "By providing an email address, I understand I am registering for online mail and accept the "
               "following Terms and Conditions.\n\n"
               "Terms and Conditions\n\n"
               "By providing your email address, you are registering for online mail and authorizing the Canada "
               "Revenue Agency (CRA) to send you email notifications when there is mail for you to view on My "
               "Account. Any notices and correspondence delivered online on My Account will be presumed to have been "
               "sent on the date of that email notification. You understand and agree that your notice of assessment "
               "and notice of reassessment and any future correspondence eligible for online delivery will no longer "
               "be printed and mailed.\n\n"
               "Once we have processed your return, CRA will send you a registration email notification to the email "
               "address you have provided. CRA usually processes paper returns in four to six weeks and returns filed "
               "electronically in as little as eight business days. Please add ") +
           kCRANoReplyAddress + " to your address book, contact list, or safe senders list.";
}

const char* const kDeceasedSIN = "Ensure the SIN information is for the deceased person.";

// The federal and provincial S2 forms, in the order they are cleared.
const char* const kS2Forms[] = {"S2",     "AB(S2)", "BC(S2)", "MB(S2)", "NB(S2)", "NL(S2)",
                                "NS(S2)", "NT(S2)", "NU(S2)", "ON(S2)", "PE(S2)", "SK(S2)"};

// Returns false so that a check can show its message and reject the entry in one return statement.
bool refuse(const std::string& message) {
    setMsgBox(message);
    return false;
}

} // namespace

// ---------------------------------------------------------------- entry checks

bool FormID::codeValid(std::string_view code) {
    for (char c : code) {
        // The ranges are spelled out instead of using isalnum, so the result does not depend on
        // the locale, and each byte of an accented letter fails.
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!ok) return false;
    }
    return true;
}

bool FormID::valueAllowed(const FieldData& f, std::string_view text) const {
    const std::string& n = f.fieldName;
    // The two residence fields share a rule; only self_employ_province may also hold MJ, and the
    // message is worded to match.
    const bool residence = n == "dec31_province" || n == "curr_province";
    if (text.empty() || !(residence || n == "self_employ_province")) return true;
    // A province or territory code (or MJ for Form T2203): the provincial
    // forms, the tax and the credits go by it, and a code the program does
    // not know would leave the return without any.
    if (prov::listed(prov::kResidence, text) || (!residence && text == "MJ")) return true;
    return refuse(std::string("Enter the code of the province or territory (AB, BC, MB, NB, NL, NS, NT, NU, ON, PE, "
                              "QC, SK or YT)") +
                  (residence ? "." : ", or MJ for more than one jurisdiction."));
}

bool FormID::form_validate(FieldData& f, const std::string& typedText) {
    const std::string& n = f.fieldName;
    const std::string& entry = typedText;

    if (n == "SIN" || n == "spouse_SIN") {
        const char* other = n == "SIN" ? "spouse_SIN" : "SIN";
        // Hyphens are dropped from the typed text before the compare, so 123-456-789 matches a
        // stored 123456789. The check works from either field, whichever of the two is typed last.
        if (removeAll(entry, "-") == field(other)->value) return refuse("Your SIN cannot be same as your spouse's.");
    } else if (n == "dec31_province") {
        // The two returns of a couple are numbered 0 and 1, so 1 - ret() is the other one. Its
        // province is the only entry accepted here.
        if (session().taxpayerNumber == 2 && entry != getFieldValue("dec31_province", "ID", 0, 1 - ret()).str())
            return refuse("You cannot change province of residence since you have spousal return.");
    } else if (n == "spouse_UCCB") {
        if (numberOf(entry) != 0 && (ticked("married") || ticked("common_law")) &&
            getFieldValue("line11700", "T1", 0, ret()).num() != 0)
            return refuse("Your spouse can't claim UCCB since you've claimed (line 11700 of form T1).");
    } else if (n == "move_year") {
        const int year = static_cast<int>(numberOf(entry));
        // For a tax year of 2023, only 2023 and 2024 pass.
        if (year != currTaxYear && year != currTaxYear + 1) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "Year of move can only be %i or %i.", currTaxYear, currTaxYear + 1);
            return refuse(buf);
        }
    } else if (n == "NAC") {
        // The code itself never goes into a message or the log.
        const size_t length = utf16Length(trim(entry, kWhiteSpace));
        // A length of 0 passes, so the code can be removed again. Any other length but 8 stops
        // here, before the characters are looked at.
        if (length != 0 && length != 8) return refuse("The length of NETFILE Access Code must be 8.");
        if (length == 8 && !codeValid(entry))
            return refuse("Only alphanumeric characters can be included in NETFILE Access Code.");
    } else if (n == "self_employ_province") {
        // A business whose only permanent establishment is in another
        // jurisdiction than the residence still has its income allocated
        // there on T2203, through MJ.
        if (entry.empty() || entry == "MJ") return true;
        // While no province of residence is entered there is nothing to compare with, and the
        // entry passes. Otherwise it must equal the residence: with ON as home, ON passes and BC
        // is sent to MJ.
        const std::string home = getFieldValue("dec31_province", "ID", 0, ret()).str();
        if (!home.empty() && entry != home)
            return refuse("Your business had its permanent establishment outside your province or territory of "
                          "residence on December 31, " + std::to_string(currTaxYear) +
                          ". Enter MJ (multiple jurisdictions) and allocate the business income to " + entry +
                          " on Form T2203.");
    } else if (n == "nonResident" || n == "emigrant") {
        // The typed text is not looked at: whatever is entered in these two fields is refused.
        return refuse("The software does not support non-resident or emigrant returns.");
    }
    // A field without a rule above is accepted.
    return true;
}

// ---------------------------------------------------------------- reactions to an edit

void FormID::Form_Change(FieldData& f) {
    // The return that owns this copy is the current one while the form reacts.
    const int me = ret();
    // Many calls below name no return and so work on the current one. The scope has to be in place
    // before the first of them.
    TaxpayerScope scope(me);
    const int other = getSavedTaxpayer();
    const std::string& n = f.fieldName;
    // For a box, a non-empty value means ticked. The reactions to a status need this, since
    // clearing a box is an edit too and must not erase the spouse's data.
    const bool nowTicked = !f.value.empty();
    IdentificationLinks& links = identificationLinks();

    // In a batch, the groups of exclusive boxes and the foreign property notice are left alone;
    // the steps after this block run in a batch too unless they test inBatch themselves.
    if (!inBatch) {
        optionBox("foreignMailing_yes", "foreignMailing_no", f);
        multiOptionBox1(f, "resident", "factualResident", "immigrant", "nonResident", "emigrant");
        optionBox("sameAddress_yes", "sameAddress_no", f);
        optionBox("language_english", "language_french", f);
        optionBox("NT_first_nation_yes", "NT_first_nation_no", f);
        optionBox("NT_first_nation1_yes", "NT_first_nation1_no", f);
        optionBox("NT_first_nation2_yes", "NT_first_nation2_no", f);
        optionBox("NL_Inuit_land_yes", "NL_Inuit_land_no", f);
        optionBox("YT_first_nation_yes", "YT_first_nation_no", f);
        optionBox("YT_citizen_yes", "YT_citizen_no", f);
        optionBox("citizen_yes", "citizen_no", f);
        optionBox("election_canada_yes", "election_canada_no", f);
        optionBox("foreign_property_yes", "foreign_property_no", f);
        optionBox("donor_yes", "donor_no", f);

        if (n == "foreign_property_yes" && nowTicked) {
            MsgBox(kForeignPropertyNotice);
            // The notice goes to copy 0 of the current return, through the installed handler if
            // there is one. A false result means it was not stored, and the person must be told
            // because the message box alone leaves no trace.
            const bool kept = links.appendAFRMsg ? links.appendAFRMsg(kForeignPropertyNotice, "ID", 0)
                                                 : appendAFRMsg(kForeignPropertyNotice, "ID", 0);
            if (!kept) MsgBox(notesFullMessage("ID", 0, "answer the question again"));
        }

        multiOptionBox("married", "common_law", "widowed", "divorced", "separated", "single", f);
    }

    if (n == "dec31_province") provinceChanged(f.value);
    // Passes true for MJ only; any other province, or an emptied field, passes false.
    if (n == "self_employ_province") FormT2203::jurisdictionsChanged(f.value == "MJ");

    // On a coupled return the old status has just been put back, so the reaction ends here. Going
    // on would change the claim and clear spouse data for a status that was not accepted.
    if (isMarital(n) && checkMSEntry()) return;

    if ((n == "married" || n == "common_law") && nowTicked) {
        // Covers the income having been entered before the status. The opposite order is handled
        // under spouse_net_income below.
        if (field("spouse_net_income")->numValue != 0 && !inBatch) setFieldValue("X", "claim30300", "T1");
        // Unlike the claim above, this amount is written in a batch as well, and so are the
        // emptied indicators.
        setFieldValue("195", "line7", "MB479");
        clearSpouseIndicators();
    }

    // Without a spouse, the claim and the amounts that depend on one have to go, in a batch too.
    // Only a return that is not coupled gets this far.
    if ((n == "widowed" || n == "divorced" || n == "separated" || n == "single") && nowTicked) {
        setFieldValue("", "claim30300", "T1");
        clearSpouseIndicators();
        clearSpouseFields();
        clearS2();
    }

    if (n == "DOB_year") {
        // The tests compare the age reached by the end of the tax year. For 2023 and the limit of
        // 18, a birth year of 2006 is above 2005 and zeroes the line, while 2005 keeps it.
        const int y = static_cast<int>(f.numValue);
        if (y > currTaxYear - 18 || y == 0) setFieldValue("0", "line61770", "T1272");
        // A year of 0 is never above the limit, so an emptied birth year leaves this line, NS428
        // and NT479 as they are; T1272 and YT428 test for 0 themselves and are zeroed.
        if (y > currTaxYear - 14) setFieldValue("0", "line60330", "BC479");
        if (y > currTaxYear - 19 || y == 0) setFieldValue("0", "line63810", "YT428");
        if (y > currTaxYear - 14) setFieldValue("0", "line61950", "NS428");
        if (y > currTaxYear - 18) setFieldValue("0", "line7", "NT479");
    }

    if (n == "spouse_DOB_year") spouse_DOB(static_cast<int>(f.numValue));

    if ((n == "first_name" || n == "last_name") && !inBatch) retitleTaxpayer();

    if (n == "spouse_net_income") {
        // The displayed text decides whether an income is entered, not its number.
        if (!f.dispValue.empty()) {
            if (ticked("married") || ticked("common_law")) {
                if (session().taxpayerNumber == 2) {
                    // Of a couple, this return takes the claim only if the other return's T1 does
                    // not hold it, so that the edit does not add a second claim.
                    if (getFieldValue("claim30300", "T1", 0, other).str().empty() && !inBatch)
                        setFieldValue("X", "claim30300", "T1");
                } else if (!inBatch) {
                    setFieldValue("X", "claim30300", "T1");
                }
            }
        } else if (!inBatch) {
            // Without an income for the spouse the claim is withdrawn, whatever the marital
            // status.
            setFieldValue("", "claim30300", "T1");
        }
    }

    if (n == "entry_day" && static_cast<int>(f.numValue) != 0)
        MsgBox("Make sure to enter different types of income at section Newcomers to Canada on form APPENDIX.");

    if (n == "email_address" && !f.value.empty()) {
        const int answer = platform::alerts().runAlert("", "Go green by going online!", onlineMailNotice(),
                                                        {"I agree", "I don't agree"});
        if (answer == 1) f.setFieldValue("");
    }

    const bool deceased = static_cast<int>(field("deceased_year")->numValue) != 0;
    const bool sinGiven = !field("SIN")->value.empty();
    // The SIN and the year of death can be entered in either order, so the question is asked on
    // whichever completes the pair. An answer of 0 empties the SIN.
    if ((n == "SIN" && sinGiven && deceased) || (n == "deceased_year" && deceased && sinGiven)) {
        if (getMsgBox(kDeceasedSIN) == 0) field("SIN")->setFieldValue("");
    }
}

// Called from Form_Change with this copy's return as the current one, which the calls below that
// name no return rely on. Data and sheets are settled first, then the form list, and the windows
// last.
void FormID::provinceChanged(const std::string& province) {
    const int me = ret();
    Taxpayer* tp = taxpayerAt(me);
    IdentificationLinks& links = identificationLinks();

    setFieldValue("", "spouseNonResident", "APPENDIX");
    if (FormBase* s5 = tp->form("S5"))
        for (size_t k = 0; k < s5->formDatas.size(); ++k)
            setFieldValue("0", "chart2_amount58330", "S5", static_cast<int>(k));
    visitedProvince.addProv(province);
    adjustSheets(province);

    // Other provinces that take part in the allocation get their credit forms.
    if (FormBase* t2203 = tp->form("T2203"))
        if (FormData* c0 = t2203->copy(0))
            for (const char* code : prov::kResidence) {
                const std::string p(code);
                FieldData* col2 = c0->field("column2_" + p);
                FieldData* col3 = c0->field("column3_" + p);
                // A column that the form does not have counts as not entered. An entry in either
                // column is enough for the province to take part.
                const bool entered = (col2 && !col2->dispValue.empty()) || (col3 && !col3->dispValue.empty());
                if (!entered) continue;
                if (links.addForm479) links.addForm479(c0, p);
                else FormT2203::addForm479(p);
            }

    // Comes after the sheets are adjusted and the credit forms added, so that the list is built
    // from the new set of forms.
    platform::navigator().generateFormList();

    // An interview page of the previous province gives way.
    bool moved = false;
    // Without a handler the page name is empty, none of the prefixes match, and the interview is
    // left alone.
    const std::string page = links.interviewPage ? links.interviewPage(me) : std::string();
    const bool otherPages = startsWith(page, "I5") || startsWith(page, "I6");
    const bool provincial = (page.size() == 8 && startsWith(page, "I4mn4")) || startsWith(page, "I4mn5") ||
                            startsWith(page, "I4mn6") || startsWith(page, "I4mn7") || otherPages;
    // The last two characters of a page are compared with the province: a page ending in ON stays
    // for Ontario and gives way for BC. I5 and I6 pages give way in either case. Testing
    // provincial first matters, as it guarantees at least two characters for substr.
    if (provincial && (page.substr(page.size() - 2) != provinceOf(tp) || otherPages) && links.nextPage &&
        links.showInterviewPage) {
        links.showInterviewPage(links.nextPage("I4mn30"));
        moved = true;
    }

    if (links.hideQuickJump) links.hideQuickJump();
    if (links.closeReview) links.closeReview();
    // The identification page is loaded only when the interview has not just been moved to another
    // page.
    if (!moved && links.loadID) links.loadID();
}

NotesSource notesSource(const std::string& notes) {
    // What is left once every own notice (with the blank line after it) is
    // taken out holds the imported notes.
    std::string rest = notes;
    bool own = false;
    for (const char* notice : kOwnNotices) {
        const std::string n = notice;
        // Each pass removes one whole notice, so the loop ends even when the notes hold it several
        // times. The line breaks after it go too.
        for (size_t at; (at = rest.find(n)) != std::string::npos;) {
            size_t end = at + n.size();
            while (end < rest.size() && rest[end] == '\n') ++end;
            rest.erase(at, end - at);
            own = true;
        }
    }
    const bool imported = !trim(rest, kWhiteSpace).empty();
    if (own && imported) return NotesSource::Both;
    // A notice followed by blank lines gives Own, and one followed by other text gives Both. Empty
    // notes hold no own notice and so give Imported.
    return own ? NotesSource::Own : NotesSource::Imported;
}

void FormID::retitleTaxpayer() {
    std::string title = field("first_name")->value + " " + field("last_name")->value;
    // With both names empty the title is a single blank, which trims to nothing; return 0 is then
    // shown as "Taxpayer 1".
    if (trim(title, kWhiteSpace).empty()) title = "Taxpayer " + std::to_string(ret() + 1);
    IdentificationLinks& links = identificationLinks();
    // Returns count from 0, while their items in the selector start at 1.
    if (links.retitleTaxpayer) links.retitleTaxpayer(ret() + 1, title);
}

// ---------------------------------------------------------------- the couple and the spouse's traces

bool FormID::checkMSEntry() {
    if (session().taxpayerNumber != 2) return false;
    MsgBox("You cannot change marital status since you have spousal return.");
    // All six boxes are emptied first, so that only the couple's status is ticked afterwards.
    for (const char* m : kMarital) field(m)->setFieldValue("");
    // The document keeps the status on 31 December as the tens digit of a
    // two-digit code (the units say whether the union began this year).
    int status = fileMaritalStatus;
    // A code of 21 becomes 2, common_law, while a single digit such as 3 is used as it is. A
    // result outside 1 to 6 leaves all boxes empty.
    if (status >= 10) status /= 10;
    if (status >= 1 && status <= 6) field(kMarital[status - 1])->setFieldValue("X");
    return true;
}

void FormID::clearSpouseFields() {
    const int me = ret();
    // The return is named in the call, so this works whichever return is current.
    setFieldValue("0", "line63360", "PE428", 0, me);
    setFieldValue("0", "line62480", "NT479", 0, me);
}

void FormID::clearSpouseIndicators() {
    static const char* const kIndicators[] = {
        "spouseNoIncome",     "marriageChange",    "marriedLastYear",  "commonLawLastYear", "widowedLastYear",
        "divorcedLastYear",   "separatedLastYear", "singleLastYear",   "marriedThisYear",   "commonLawThisYear",
        "widowedThisYear",    "divorcedThisYear",  "separatedThisYear", "singleThisYear",   "currYearSeparation"};
    const int me = ret();
    // Last year's and this year's indicators are emptied together, as both describe a change that
    // the new status replaces.
    for (const char* n : kIndicators) setFieldValue("", n, "APPENDIX", 0, me);
}

void FormID::clearS2() {
    Taxpayer* tp = taxpayerAt(ret());
    if (!tp) return;
    for (const char* name : kS2Forms) {
        FormBase* def = tp->form(name);
        // A form that is not built for this return, or exists only internally, is passed over.
        if (!def || def->internalField) continue;
        FormData* c0 = def->copy(0);
        if (!c0) continue;
        for (FieldData* f : c0->fieldDatas) {
            // Only fields flagged as the spouse's are touched; the person's own figures on the
            // same form stay.
            if (!f->spouse_field) continue;
            f->setFieldValue("0");
            // Emptied after the zero is stored, so that the cell shows blank and not 0.
            f->dispValue.clear();
        }
    }
}

void FormID::spouse_DOB(int y) {
    const int me = ret();
    static const char* const kProvincialS2[] = {"AB(S2)", "BC(S2)", "MB(S2)", "NB(S2)", "NL(S2)", "NS(S2)",
                                                "NT(S2)", "NU(S2)", "ON(S2)", "PE(S2)", "SK(S2)"};
    // Not yet 65 at the end of the year: no age amount to transfer.
    if (y == 0 || y > currTaxYear - fed::kSeniorAge) {
        setFieldValue("0", "line35200", "S2", 0, me);
        // Saskatchewan has this line in addition to line59020, which the loop zeroes on each
        // provincial form.
        setFieldValue("0", "line59030", "SK(S2)", 0, me);
        for (const char* form : kProvincialS2) setFieldValue("0", "line59020", form, 0, me);
    }
    // An adult spouse: the transferred amounts stay within their maximums.
    if (y == 0 || y <= currTaxYear - fed::kAdultAge) {
        for (const prov::SpouseTransferCap& c : prov::kDisabilityTransferCaps)
            if (getFieldValue(c.line, c.form, 0, me).num() > c.max) setFieldValue(c.max.text, c.line, c.form, 0, me);
    }
}

} // namespace t1
