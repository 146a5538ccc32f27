// Identification, residency and filing-eligibility rules: the SIN and
// e-mail, the dates on the ID, the mailing address and residency status, the
// northern residence questions, and the APPENDIX questions on instalments,
// prior years and having no income.
#include "review/Rules.h"

#include "model/Globals.h"
#include "model/Helpers.h"

#include <cmath>

namespace t1::review {

namespace {

// The %@ in a text is replaced through fill. The line breaks inside these texts are single ones:
// tickKey cuts at the first blank line, so a text containing one would be remembered by its first
// part only.
constexpr struct {
    const char* sinZero =
        "First digit of SIN is 0 (form ID) and you are not a newcomer to Canada (no date of entry on form ID). You "
        "are not eligible to NETFILE. Please print out your tax return and mail it to CRA.";
    const char* emailConfirm = "The confirmation email does not match your email address.";
    const char* provinceDiffers =
        "You claimed different province or territory of self-employment than the province or territory where you "
        "reside on December 31 %@.\nPlease select Multiple Jurisdictions instead.";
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

// Cuts toward zero, so 2.9 becomes 2 and 0.5 becomes 0, which the date rules below take as not
// entered. The value must fit an int.
int wholeOf(double x) { return static_cast<int>(std::trunc(x)); }
int wholeOf(const Review& r, const char* field, const char* form = "ID") { return wholeOf(r.num(field, form)); }
std::string year(int y) { return std::to_string(y); }

bool EPSSIN(Review& r) {
    const std::string sin = r.text("SIN", "ID");
    // The test for an empty SIN must come first, as sin[0] is read next. An entry date counts only
    // with both month and day: month 5 with day 0 still raises the error.
    if (!sin.empty() && sin[0] == '0' && (wholeOf(r, "entry_month") == 0 || wholeOf(r, "entry_day") == 0))
        r.error(kText.sinZero, "SIN", "ID");
    // The comparison is exact, capital letters included. Two blank fields are equal and pass; an
    // address without its confirmation does not.
    if (r.text("email_address", "ID") != r.text("email_confirm", "ID")) r.error(kText.emailConfirm, "email_confirm", "ID");
    return true;
}

// A blank province and "MJ" are left alone. Otherwise the two must agree: "ON" for self-employment
// with "AB" on December 31 is an error, while "ON" with "ON" passes.
bool EPSProvince1(Review& r) {
    const std::string prov = r.text("self_employ_province", "ID");
    if (!prov.empty() && prov != "MJ" && prov != r.text("dec31_province", "ID"))
        r.error(fill(kText.provinceDiffers, {year(currTaxYear)}), "self_employ_province", "ID");
    return true;
}

// Either tick answers the question, so the item appears only while both boxes are empty.
bool EPSPriorYear(Review& r) {
    if (!r.ticked("priorYear", "APPENDIX") && !r.ticked("NoPriorYear", "APPENDIX"))
        r.review(fill(kText.priorYear, {kApplicationName}), "priorYear", "APPENDIX");
    return true;
}

// Judges a complete date only. Year 1980, month 13, day 5 is refused, but with the month left at 0
// this rule reports nothing.
bool EPSDOB(Review& r) {
    const int y = wholeOf(r, "DOB_year"), m = wholeOf(r, "DOB_month"), d = wholeOf(r, "DOB_day");
    if (y && m && d && !isDate(y, m, d)) r.error(kText.birthFormat, "DOB_year", "ID");
    return true;
}

bool EPSGlobal(Review& r) {
    const std::string country = r.text("country_code", "ID");
    // A blank country code is neither foreign nor Canada, so it raises none of the three mailing
    // address findings.
    const bool foreign = !country.empty() && country != "CAN";
    // One of the three statuses is enough. This check and the next are independent: a foreign
    // address with no status and no foreignMailing_yes tick gives two errors.
    if (foreign && !r.ticked("resident", "ID") && !r.ticked("factualResident", "ID") && !r.ticked("immigrant", "ID"))
        r.error(kText.foreignNotResident, "resident", "ID");
    if (foreign && !r.ticked("foreignMailing_yes", "ID")) r.error(kText.foreignNotOnFile, "foreignMailing_yes", "ID");
    if (country == "CAN" && r.ticked("foreignMailing_yes", "ID"))
        r.error(kText.canadaButForeign, "foreignMailing_yes", "ID");
    if (r.ticked("factualResident", "ID") && !r.ticked("factual", "T1248")) r.error(kText.factualT1248, "factual", "T1248");
    // Month and day are both needed, the same measure of an entry date that EPSSIN uses.
    if (r.ticked("immigrant", "ID") && (r.num("entry_month", "ID") == 0 || r.num("entry_day", "ID") == 0))
        r.error(kText.immigrantEntry, "immigrant", "ID");
    return true;
}

// One part other than 0 is enough, so a half-entered date of death counts as well. The argument
// ret chooses the return: EPSDeceased passes -1 for its own and 0 or 1 for the spouse's.
bool diedOn(const Review& r, int ret) {
    return r.num("deceased_year", "ID", 0, ret) != 0 || r.num("deceased_month", "ID", 0, ret) != 0 ||
           r.num("deceased_day", "ID", 0, ret) != 0;
}

bool EPSDeceased(Review& r) {
    if (!diedOn(r, -1)) return true;
    r.error(kText.deceased, "deceased_year", "ID");
    // The spouse's return is the other of the two, 1 when currTaxpayer is 0 and 0 otherwise.
    // couple() is asked first, so that return is read only when there is one. When both have a
    // date, this error comes on top of the one above, on the same field.
    if (r.couple() && diedOn(r, session().currTaxpayer == 0 ? 1 : 0)) r.error(kText.bothDeceased, "deceased_year", "ID");
    return true;
}

bool EPSMoveDate(Review& r) {
    const int y = wholeOf(r, "move_year"), m = wholeOf(r, "move_month"), d = wholeOf(r, "move_day");
    // An incomplete date of move ends the rule without a finding.
    if (!y || !m || !d) return true;
    // The order matters: only a date that exists is compared with today, so at most one of the two
    // errors is reported.
    if (!isDate(y, m, d))
        r.error(kText.moveFormat, "move_year", "ID");
    else if (afterToday(y, m, d))
        r.error(kText.moveFuture, "move_year", "ID");
    return true;
}

// Only a month and a day are read; the year is taken to be the tax year. That is why the dates are
// tested against currTaxYear and why the rule ends by asking the person to confirm the year. A
// wrong or future date does not stop the rule, and the checks after it still run.
bool EPSEntryDate(Review& r) {
    const int m = wholeOf(r, "entry_month"), d = wholeOf(r, "entry_day");
    if (!m || !d) return true;
    if (!isDate(currTaxYear, m, d))
        r.error(kText.entryFormat, "entry_month", "ID");
    else if (afterToday(currTaxYear, m, d))
        r.error(kText.entryFuture, "entry_month", "ID");
    const bool has52920 = r.entered("line52920", "APPENDIX"), has52930 = r.entered("line52930", "APPENDIX");
    if (!has52920 || !has52930) r.error(kText.entryAppendix, has52920 ? "line52930" : "line52920", "APPENDIX");
    // Each line with an amount gets its own Review item, so several can come from one entry date.
    // The code serves twice: "11300" is put into the message and, as "line11300", names the field.
    for (const char* code : {"11300", "11400", "11500", "11900", "12600", "12900"}) {
        const std::string line = std::string("line") + code;
        if (r.num(line, "T1") != 0) r.review(fill(kText.entryIncome, {code}), line, "T1");
    }
    // Asked whenever month and day are filled in, even if nothing else was found.
    r.review(fill(kText.entryConfirm, {year(currTaxYear)}), "entry_month", "ID");
    return true;
}

// No income on lines 10100 to 15000 of the T1 (a loss counts as income).
bool noIncome(const Review& r) {
    // These are field names of the T1, not just line numbers; the capital gain has a field name of
    // its own. An income line left out of this list would be treated as no income by EPSNoIncome.
    static const char* const kLines[] = {
        "line10100", "line10400", "line11300", "line11400", "line11500", "line11900", "line12000", "line12100",
        "line12200", "line12600", "capital_gain", "line12800", "line12900", "line12905", "line12906", "line13000",
        "line13010", "line13500", "line13700", "line13900", "line14100", "line14300", "line14700", "line15000",
    };
    // Each line is tested by itself instead of adding them up: a profit of 500 and a loss of -500
    // would add up to 0 and wrongly look like no income.
    for (const char* line : kLines)
        if (r.num(line, "T1") != 0) return false;
    return true;
}

// The tick must agree with the amounts, so at most one of the two errors appears. With no income
// and no tick the second is raised; a return without income passes only once noIncome is ticked.
bool EPSNoIncome(Review& r) {
    const bool none = noIncome(r), said = r.ticked("noIncome", "APPENDIX");
    if (!none && said) r.error(kText.incomeButNoIncome, "noIncome", "APPENDIX");
    if (none && !said) r.error(kText.noIncomeConfirm, "noIncome", "APPENDIX");
    return true;
}

// Yes and no are separate boxes, and the error stays until one of them is ticked; which one makes
// no difference here.
bool EPSF266(Review& r) {
    if (!r.ticked("foreign_property_yes", "ID") && !r.ticked("foreign_property_no", "ID"))
        r.error(kText.foreignProperty, "foreign_property_yes", "ID");
    return true;
}

// Finds nothing, but its row gives the chain's name a function; without it rulesWithoutFunction
// would list EPSBC.
bool EPSBC(Review&) { return true; }

// Works from the ticks alone, without looking at the province, unlike EPSYT. The checks do not
// exclude each other: both residence boxes ticked and no citizen answer give two errors.
bool EPSNT(Review& r) {
    const bool lands = r.ticked("NT_first_nation_yes", "ID"), deline = r.ticked("NT_first_nation1_yes", "ID");
    const bool citizenAnswered = r.ticked("NT_first_nation2_yes", "ID") || r.ticked("NT_first_nation2_no", "ID");
    if (lands && deline) r.error(kText.ntBoth, "NT_first_nation_yes", "ID");
    if (deline && !citizenAnswered) r.error(kText.ntCitizen, "NT_first_nation2_yes", "ID");
    // Leads to the residence question rather than the citizen answer, although either could be the
    // one to change.
    if (!deline && citizenAnswered) r.error(kText.ntCitizenOnly, "NT_first_nation1_yes", "ID");
    return true;
}

bool EPSYT(Review& r) {
    // Without this return, everyone outside Yukon would get the error for the unanswered
    // settlement question.
    if (currProvince != "YT") return true;
    const bool yes = r.ticked("YT_first_nation_yes", "ID"), no = r.ticked("YT_first_nation_no", "ID");
    const bool number = r.ticked("YT_first_nation_ID", "ID");
    if (!yes && !no) r.error(kText.ytSettlement, "YT_first_nation_yes", "ID");
    // Here !yes covers both "no" and no answer, so an identification number with the question
    // still open raises this error as well as the one above.
    if (!yes && number) r.error(kText.ytNumberOnly, "YT_first_nation_yes", "ID");
    if (yes && !number) r.error(kText.ytNumber, "YT_first_nation_ID", "ID");
    if (!yes && r.ticked("YT_citizen_yes", "ID")) r.error(kText.ytCitizenOnly, "YT_first_nation_yes", "ID");
    // Once residence is "yes", the citizen question needs an answer, and "no" is as good as "yes".
    // Without residence, only a "yes" is objected to, by the check above.
    if (yes && !r.ticked("YT_citizen_yes", "ID") && !r.ticked("YT_citizen_no", "ID"))
        r.error(kText.ytCitizen, "YT_citizen_yes", "ID");
    return true;
}

// The account named is that of the year after the tax year: for 2024 the message speaks of the
// 2025 instalment account. Either box settles the item.
bool EPSInstalment(Review& r) {
    if (!r.ticked("refundCarry", "APPENDIX") && !r.ticked("noRefundCarry", "APPENDIX"))
        r.review(fill(kText.instalment, {year(currTaxYear + 1)}), "refundCarry", "APPENDIX");
    return true;
}

// The first three names stand in the NETFILE chain and the others in the chain for the whole
// return, so one table serves both. Names must match the chains letter for letter.
const RuleEntry kRules[] = {
    {"EPSSIN", EPSSIN},         {"EPSProvince1", EPSProvince1}, {"EPSPriorYear", EPSPriorYear},
    {"EPSDOB", EPSDOB},         {"EPSGlobal", EPSGlobal},       {"EPSDeceased", EPSDeceased},
    {"EPSMoveDate", EPSMoveDate}, {"EPSEntryDate", EPSEntryDate}, {"EPSNoIncome", EPSNoIncome},
    {"EPSF266", EPSF266},       {"EPSBC", EPSBC},               {"EPSNT", EPSNT},
    {"EPSYT", EPSYT},           {"EPSInstalment", EPSInstalment},
};

} // namespace

// Stands outside the unnamed namespace so that rules in other files can call it, and has no row in
// kRules because it needs the label of the line with the income, which goes into the message.
bool EPSProvince(Review& r, std::string_view lineLabel) {
    if (!r.ticked("self_employ_province", "ID"))
        r.error(fill(kText.noProvince, {lineLabel}), "self_employ_province", "ID");
    return true;
}

std::span<const RuleEntry> identityRules() { return kRules; }

} // namespace t1::review
