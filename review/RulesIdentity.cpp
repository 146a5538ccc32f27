// Identification, residency and filing-eligibility rules: the SIN and
// e-mail, the dates on the ID, the mailing address and residency status, the
// northern residence questions, and the APPENDIX questions on instalments,
// prior years and having no income.
#include "review/RuleKit.h"

#include "document/Product.h"
#include "forms/FormsState.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Session.h"

#include <cmath>

namespace t1::review {

namespace {

// Message texts for the rules below, held in one unnamed constant so a rule reads as kText.name. A
// text containing %@ has exactly one such slot and is passed through fill before it is reported;
// the others go to error as they stand. A text that gains or loses its %@ needs the matching
// change at the place it is raised.
constexpr struct {
    const char* sinZero =
        "First digit of SIN is 0 (form ID) and you are not a newcomer to Canada (no date of entry on form ID). You "
        "are not eligible to NETFILE. Please print out your tax return and mail it to CRA.";
    const char* emailConfirm = "The confirmation email does not match your email address.";
    const char* noResidence =
        "The province or territory where you resided on December 31 %@ is not entered on form ID. Your provincial "
        "tax and credits depend on it.";
    const char* unknownResidence =
        "The province or territory of residence on December 31 %@ on form ID is not one of AB, BC, MB, NB, NL, NS, "
        "NT, NU, ON, PE, QC, SK and YT. Your provincial tax and credits depend on it.";
    const char* provinceDiffers =
        "You claimed different province or territory of self-employment than the province or territory where you "
        "reside on December 31 %@.\nPlease select Multiple Jurisdictions instead.";
    // Unlike most of the other slots, the %@ here takes the application name, not a year.
    const char* priorYear =
        "NETFILE now accepts the current year and up to seven prior-year returns. If you intend to file more than "
        "one of these returns today or within the next two days indicate \"YES\" on form APPENDIX. Please also tick "
        "\"YES\" to this message on EACH prior year return you file. In order to accurately assess your returns, "
        "please file your returns in order, oldest return first.\n(To file prior year return, please use %@ for "
        "that year.)";
    const char* birthFormat = "Date of birth on form ID has a wrong format.";
    const char* foreignNotResident =
        "Use a non-Canadian mailing address only if you are a resident in Canada, a factual resident, or an "
        "immigrant of Canada.";
    const char* foreignNotOnFile =
        "Non-Canadian mailing address is entered on form ID. Please confirm that you have a non-Canadian mailing "
        "address on file with the Canada Revenue Agency.\nOtherwise, you are not eligible to NETFILE. Please print "
        "out your tax return and mail it to CRA.";
    const char* canadaButForeign =
        "Country code in mailing address is Canada. Don't select that you have a non-Canadian mailing address on "
        "file with the Canada Revenue Agency(form ID).";
    const char* factualT1248 =
        "Factual resident has been indicated as your residency status on form ID. Form T1248 needs to be completed "
        "accordingly.";
    const char* immigrantEntry =
        "Immigrant has been indicated as your residency status on form ID. Please enter your date of entry on form "
        "ID.";
    const char* deceased =
        "You have entered date of death on form ID.\nYou are not eligible to NETFILE. Please print out your tax "
        "return and mail it to CRA.";
    const char* bothDeceased =
        "You have entered date of death on form ID for both your and your spouse's return.\nPlease make sure to "
        "enter the date only on the correct return.";
    const char* moveFormat = "Date of move on form ID has a wrong format.";
    const char* moveFuture = "Date of move on form ID can't be greater than today.";
    const char* entryFormat = "Date of entry on form ID has a wrong format.";
    const char* entryFuture = "Date of entry on form ID can't be greater than today.";
    const char* entryAppendix =
        "You have entered entry date on form ID.\nPlease enter lines 52920 and 52930 on form APPENDIX. If "
        "corresponding non-resident income is NIL, enter 0.";
    const char* entryIncome =
        "You have claimed amount on line %@ of form T1.\nSince you have indicated that you are an immigrant to "
        "Canada (entry date on form ID), please ensure that ONLY the income earned while living in Canada, after "
        "your date of entry, is claimed at this line.";
    const char* entryConfirm = "Please confirm that the date you immigrated is in tax year %@.";
    const char* incomeButNoIncome =
        "You indicated you have no income at line 9915 on form APPENDIX but you also claimed income at line 10100 "
        "to line 15000.";
    const char* noIncomeConfirm =
        "There is no income from line 10100 to line 15000 of form T1. Please confirm this at line 9915 on form "
        "APPENDIX.";
    const char* foreignProperty =
        "Did you own or hold foreign property at any time in this tax year with a total cost of more than "
        "CAN$100,000?";
    const char* ntBoth =
        "You can reside either in a T\u00e5\u00eech\u00f4 community or on T\u00e5\u00eech\u00f4 lands or, on "
        "D\u00e9lin\u00ea Settlement Lands or in the community of D\u00e9lin\u00ea. But not both.";
    const char* ntCitizen =
        "If yes, are you a D\u00e9l\u00een\u00ea First Nation (DFN) Citizen represented by the D\u00e9l\u00een\u00ea "
        "Got'\u00een\u00ea Government?";
    const char* ntCitizenOnly =
        "Answer the question if you are a D\u00e9l\u00een\u00ea First Nation (DFN) Citizen only if you reside on "
        "D\u00e9lin\u00ea Settlement Lands or in the community of D\u00e9lin\u00ea.";
    const char* ytSettlement =
        "Did you reside on the Settlement Land of a Self-Governing Yukon First Nation on December 31 of this tax "
        "year?";
    const char* ytNumberOnly =
        "Enter identification number of Self-Governing First Nation only if you reside on the Settlement Land of a "
        "Self-Governing Yukon First Nation.";
    const char* ytNumber = "Please enter identification number of Self-Governing First Nation.";
    const char* ytCitizenOnly =
        "Select if you are a citizen of the Self-Governing Yukon First Nation only if you reside on the Settlement "
        "Land of a Self-Governing Yukon First Nation.";
    const char* ytCitizen = "Please select if you are a citizen of the Self-Governing Yukon First Nation.";
    const char* instalment =
        "Instalments are periodic income tax payments that some individuals have to pay to the Canada Revenue "
        "Agency. If you have to pay your taxes by instalments and you want to transfer your full refund to your CRA "
        "%@ instalment account, select Yes on form APPENDIX.";
    const char* noProvince =
        "You claimed self-employment income on line %@ but did not enter the province or territory of "
        "self-employment on form ID.";
} kText;

// Drops the fraction towards zero, so 3.9 gives 3 and -0.5 gives 0. The value has to fit in an
// int, since the cast is undefined outside that range.
int wholeOf(double x) { return static_cast<int>(std::trunc(x)); }
// Reads a field as a whole number, from form ID unless another form is named. The date rules below
// take a result of 0 to mean that the part has not been entered.
int wholeOf(const char* field, const char* form = "ID") { return wholeOf(num(field, form)); }
std::string year(int y) { return std::to_string(y); }

// Like the other rules here, it hands its findings to error or reviewItem and returns true even
// when it has reported something, so the result does not tell whether the return passed.
bool EPSSIN() {
    const std::string sin = text("SIN", "ID");
    // An entry date counts only when month and day are both there: a SIN starting with 0 with
    // month 5 and day 0 is still reported. The empty test leaves a missing SIN out of this check.
    if (!sin.empty() && sin[0] == '0' && (wholeOf("entry_month") == 0 || wholeOf("entry_day") == 0))
        error(kText.sinZero, "SIN", "ID");
    // Compares the two texts exactly, so a difference in case alone is reported, while two empty
    // fields match and pass.
    if (text("email_address", "ID") != text("email_confirm", "ID")) error(kText.emailConfirm, "email_confirm", "ID");
    return true;
}

bool EPSProvince1() {
    // A return without a province of residence it knows has no provincial
    // tax: whatever brought the value, it is not filed so.
    const std::string home = text("dec31_province", "ID");
    // Empty is tested first so that a missing province gets its own message instead of the one
    // listing the accepted codes.
    if (home.empty()) error(fill(kText.noResidence, {year(currTaxYear)}), "dec31_province", "ID");
    else if (!isProvinceCode(home)) error(fill(kText.unknownResidence, {year(currTaxYear)}), "dec31_province", "ID");
    const std::string prov = text("self_employ_province", "ID");
    // MJ stands for multiple jurisdictions and is accepted with any home province. Otherwise the
    // two codes have to be equal: home ON with BC is reported, ON with ON is not. With the home
    // province empty, a code other than MJ is reported here as well as above.
    if (!prov.empty() && prov != "MJ" && prov != text("dec31_province", "ID"))
        error(fill(kText.provinceDiffers, {year(currTaxYear)}), "self_employ_province", "ID");
    return true;
}

bool EPSPriorYear() {
    // Asks only while neither box is filled; either answer silences it. It is raised as a review
    // item, not an error.
    if (!filled("priorYear", "APPENDIX") && !filled("NoPriorYear", "APPENDIX"))
        reviewItem(fill(kText.priorYear, {kApplicationName}), "priorYear", "APPENDIX");
    return true;
}

bool EPSDOB() {
    const int y = wholeOf("DOB_year"), m = wholeOf("DOB_month"), d = wholeOf("DOB_day");
    // A date with a part missing is passed over here. Only a complete one is tested, so 30
    // February is reported but a year with no month is not.
    if (y && m && d && !isDate(y, m, d)) error(kText.birthFormat, "DOB_year", "ID");
    return true;
}

bool EPSGlobal() {
    const std::string country = text("country_code", "ID");
    // An empty country code is neither foreign nor Canadian, so none of the three address checks
    // below fires for it.
    const bool foreign = !country.empty() && country != "CAN";
    // Any one of the three statuses is enough. This check and the next are independent, so a
    // foreign address with no status and no confirmation gives two errors.
    if (foreign && !filled("resident", "ID") && !filled("factualResident", "ID") && !filled("immigrant", "ID"))
        error(kText.foreignNotResident, "resident", "ID");
    if (foreign && !filled("foreignMailing_yes", "ID")) error(kText.foreignNotOnFile, "foreignMailing_yes", "ID");
    if (country == "CAN" && filled("foreignMailing_yes", "ID"))
        error(kText.canadaButForeign, "foreignMailing_yes", "ID");
    // The error is placed on form T1248, where the missing entry has to be made, though the status
    // that calls for it is on form ID.
    if (filled("factualResident", "ID") && !filled("factual", "T1248")) error(kText.factualT1248, "factual", "T1248");
    if (filled("immigrant", "ID") && (num("entry_month", "ID") == 0 || num("entry_day", "ID") == 0))
        error(kText.immigrantEntry, "immigrant", "ID");
    return true;
}

// One non-zero part is enough, so a half-entered date of death already counts. The return is a
// parameter so that the same test serves both spouses.
bool diedOn(const Taxpayer& tp) {
    return num(tp, "deceased_year", "ID") != 0 || num(tp, "deceased_month", "ID") != 0 ||
           num(tp, "deceased_day", "ID") != 0;
}

bool EPSDeceased() {
    if (!diedOn(thisReturn())) return true;
    error(kText.deceased, "deceased_year", "ID");
    // Adds to the error above and does not replace it. couple() is tested first so that the other
    // return is only looked at when there is one.
    if (couple() && diedOn(otherReturn())) error(kText.bothDeceased, "deceased_year", "ID");
    return true;
}

bool EPSMoveDate() {
    const int y = wholeOf("move_year"), m = wholeOf("move_month"), d = wholeOf("move_day");
    if (!y || !m || !d) return true;
    // The calendar check comes first, so afterToday only ever compares a real date: 31 June gets
    // the format message and is not compared with today.
    if (!isDate(y, m, d))
        error(kText.moveFormat, "move_year", "ID");
    else if (afterToday(y, m, d))
        error(kText.moveFuture, "move_year", "ID");
    return true;
}

bool EPSEntryDate() {
    const int m = wholeOf("entry_month"), d = wholeOf("entry_day");
    // Without both month and day there is no entry date to check. EPSGlobal is the rule that
    // reports the gap when the immigrant status is filled.
    if (!m || !d) return true;
    // No year is entered for this date; the tax year is used. 29 February is therefore accepted
    // only when the tax year is a leap year.
    if (!isDate(currTaxYear, m, d))
        error(kText.entryFormat, "entry_month", "ID");
    else if (afterToday(currTaxYear, m, d))
        error(kText.entryFuture, "entry_month", "ID");
    const bool has52920 = shown("line52920", "APPENDIX"), has52930 = shown("line52930", "APPENDIX");
    if (!has52920 || !has52930) error(kText.entryAppendix, has52920 ? "line52930" : "line52920", "APPENDIX");
    // Each code serves twice, as the number shown in the message and, with "line" in front, as the
    // T1 field name. Every non-zero line gets its own review item, negative amounts included.
    for (const char* code : {"11300", "11400", "11500", "11900", "12600", "12900"}) {
        const std::string line = std::string("line") + code;
        if (num(line, "T1") != 0) reviewItem(fill(kText.entryIncome, {code}), line, "T1");
    }
    // Raised for every complete entry date, even when an error was reported above, because the
    // year is assumed and not entered.
    reviewItem(fill(kText.entryConfirm, {year(currTaxYear)}), "entry_month", "ID");
    return true;
}

// No income on lines 10100 to 15000 of the T1 (a loss counts as income).
bool noIncome() {
    // Field names on the T1, nearly all built from the line number; capital_gain is the exception.
    // A line left out of this list is not seen as income by EPSNoIncome.
    static const char* const kLines[] = {
        "line10100", "line10400", "line11300", "line11400", "line11500", "line11900", "line12000", "line12100",
        "line12200", "line12600", "capital_gain", "line12800", "line12900", "line12905", "line12906", "line13000",
        "line13010", "line13500", "line13700", "line13900", "line14100", "line14300", "line14700", "line15000",
    };
    // Each line is tested by itself and nothing is summed, so 1,000 on one line and -1,000 on
    // another still count as income.
    for (const char* line : kLines)
        if (num(line, "T1") != 0) return false;
    return true;
}

bool EPSNoIncome() {
    const bool none = noIncome(), said = filled("noIncome", "APPENDIX");
    // The box and the amounts have to agree. Income with the box filled and no income with it
    // empty are the two mismatches; they exclude each other, so at most one error is raised.
    if (!none && said) error(kText.incomeButNoIncome, "noIncome", "APPENDIX");
    if (none && !said) error(kText.noIncomeConfirm, "noIncome", "APPENDIX");
    return true;
}

bool EPSF266() {
    // Checks only that the question was answered; which answer was given makes no difference here.
    if (!filled("foreign_property_yes", "ID") && !filled("foreign_property_no", "ID"))
        error(kText.foreignProperty, "foreign_property_yes", "ID");
    return true;
}

// Has nothing to check, but keeps its name present in the rule table.
bool EPSBC() { return true; }

bool EPSNT() {
    const bool lands = filled("NT_first_nation_yes", "ID"), deline = filled("NT_first_nation1_yes", "ID");
    const bool citizenAnswered = filled("NT_first_nation2_yes", "ID") || filled("NT_first_nation2_no", "ID");
    if (lands && deline) error(kText.ntBoth, "NT_first_nation_yes", "ID");
    // The citizenship question belongs to the second residence question alone. Once that is yes,
    // either answer satisfies it; without it, either answer is reported by the next check, which
    // points at the residence question and not at the answer.
    if (deline && !citizenAnswered) error(kText.ntCitizen, "NT_first_nation2_yes", "ID");
    if (!deline && citizenAnswered) error(kText.ntCitizenOnly, "NT_first_nation1_yes", "ID");
    return true;
}

bool EPSYT() {
    // The Yukon questions are skipped for any other current province, so answers left in these
    // fields are then not reported.
    if (currProvince != "YT") return true;
    const bool yes = filled("YT_first_nation_yes", "ID"), no = filled("YT_first_nation_no", "ID");
    const bool number = filled("YT_first_nation_ID", "ID");
    if (!yes && !no) error(kText.ytSettlement, "YT_first_nation_yes", "ID");
    // Tests for the absence of yes, not for no. An identification number with the question
    // unanswered therefore gives two errors on the same field, this one and the one above.
    if (!yes && number) error(kText.ytNumberOnly, "YT_first_nation_yes", "ID");
    if (yes && !number) error(kText.ytNumber, "YT_first_nation_ID", "ID");
    // Only a yes to citizenship conflicts with not living on settlement land; a no may stay.
    if (!yes && filled("YT_citizen_yes", "ID")) error(kText.ytCitizenOnly, "YT_first_nation_yes", "ID");
    if (yes && !filled("YT_citizen_yes", "ID") && !filled("YT_citizen_no", "ID"))
        error(kText.ytCitizen, "YT_citizen_yes", "ID");
    return true;
}

bool EPSInstalment() {
    // The account named is that of the following year: for tax year 2023 the message says 2024.
    if (!filled("refundCarry", "APPENDIX") && !filled("noRefundCarry", "APPENDIX"))
        reviewItem(fill(kText.instalment, {year(currTaxYear + 1)}), "refundCarry", "APPENDIX");
    return true;
}

// Pairs each rule's name with its function, wrapped by the rule template. A new rule has to be
// added here to be part of what identityRules returns. EPSProvince is absent because it needs a
// line label from its caller.
const RuleEntry kRules[] = {
    {"EPSSIN", rule<EPSSIN>},         {"EPSProvince1", rule<EPSProvince1>}, {"EPSPriorYear", rule<EPSPriorYear>},
    {"EPSDOB", rule<EPSDOB>},         {"EPSGlobal", rule<EPSGlobal>},       {"EPSDeceased", rule<EPSDeceased>},
    {"EPSMoveDate", rule<EPSMoveDate>}, {"EPSEntryDate", rule<EPSEntryDate>}, {"EPSNoIncome", rule<EPSNoIncome>},
    {"EPSF266", rule<EPSF266>},       {"EPSBC", rule<EPSBC>},               {"EPSNT", rule<EPSNT>},
    {"EPSYT", rule<EPSYT>},           {"EPSInstalment", rule<EPSInstalment>},
};

} // namespace

// Does not look at any income itself, so the caller should use it only when self-employment income
// is claimed on the line it names. It reports a missing province; whether an entered one agrees
// with the home province is left to EPSProvince1.
bool EPSProvince(std::string_view lineLabel) {
    if (!filled("self_employ_province", "ID"))
        error(fill(kText.noProvince, {lineLabel}), "self_employ_province", "ID");
    return true;
}

// The span refers to the table without copying it. The table lives as long as the program, so
// callers may keep the span.
std::span<const RuleEntry> identityRules() { return kRules; }

} // namespace t1::review
