// Review rules of the provincial forms of the Atlantic provinces, Quebec's
// RL-1 slips and Ontario, with their multiple-jurisdiction forms.
#include "review/RuleKit.h"

#include "model/Globals.h"

#include <string>

namespace t1::review {
namespace {

enum Text {
    kResidentOnly, kDonationCap, kEntryDate, kChildUnder6, kMaritalCredit, kQCOver, kQCBoth, kONSeparation,
    kONBenSeparation, kRDSP55370, kRDSP55380, kBen61070, kBen61020, kBen61040, kBenNorthern, kBenNeedsApp,
    kBenDeceased, kCoopYesNo70, kCoopNeeds300, kCoopNeeds265, kCoopSelfEmployed, kSenior63100, kT224Age, kT225Age,
    kPENot59020, kPENot59070, kNBTotal, kNLTotal,
};

const char* const kTexts[] = {
    "Only %@ resident can claim line %@ of %@.",
    "Line %@ of %@ can't be greater than line 34000 of S9.",
    "You have entered entry date on form ID. You can't claim line %@ of %@.",
    "You can only claim line 58229 of %@ for child under 6 years old.",
    "To claim line %@ of %@, you should be:\n\n. Married or living common-law (form ID); or\n. Widowed (form ID) "
    "but married or living common-law at sometime during this year (form APPENDIX)",
    "Quebec tax deducted cannot exceed the income on which Quebec tax was withheld.",
    "Quebec tax deducted and income on which Quebec tax was withheld must be both entered, or neither of them.",
    "You claim involuntary separation on form ON479.\nYou also indicate that your spouse or common-law partner was a "
    "non-resident in year %@ on form APPENDIX.\nYou can only claim one of them.",
    "Your marital status is not married or living common-law. You can't claim involuntary separation on form "
    "ON-BEN.",
    "Your marital status is married or living common-law, or you designate marital status change on form APPENDIX. "
    "But you don't enter Line 55370, RDSP income on line 12500 of your spouse's or common-law partner's return, on "
    "form APPENDIX.\nPlease enter it on form APPENDIX. If RDSP income is NIL, enter 0.",
    "Your marital status is married or living common-law, or you designate marital status change on form APPENDIX. "
    "But you don't enter Line 55380, RDSP income repayment included on line 23200 of your spouse's or common-law "
    "partner's return, on form APPENDIX.\nPlease enter it on form APPENDIX. If RDSP repayment is NIL, enter 0.",
    "To claim line 61070 on ON-BEN, line 61120 on ON-BEN is needed.",
    "To claim line 61020 on ON-BEN, at least one of the lines 61100, 61120, 61140, 61210, and 61230 on ON-BEN is "
    "needed.",
    "To claim line 61040 on ON-BEN, at least one of the lines 61100, 61120, 61210, and 61230 on ON-BEN is needed.",
    "To claim line 61040 on ON-BEN, please confirm you live in a principal residence in Northern Ontario on "
    "December 31, 2024.",
    "To claim line %@ on ON-BEN, at least one of the lines 61070, 61020 and 61040 on ON-BEN is needed.",
    "Line %@ of form ON-BEN cannot be claimed since the return is for a deceased taxpayer (form ID).",
    "You claim line 63265 to Yes without line 63270 on form ON479.",
    "You claim line 63265 or line 63270 without line 63300 on form ON479.",
    "You claim line 63300 without line 63265 on form ON479.",
    "You must be self-employed in year %@ to claim Ontario co-operative education tax credit on form ON479.\nYou "
    "also need to designate your province of self-employment on form ID.",
    "Line 63100 of ON479 can only be claimed by a taxpayer who are 65 or older on January 1st, %@.",
    "Line 62300 of form T224 can't be claimed for taxpayer who is less than 19 years old.",
    "Line 62250 of form T225 can't be claimed for taxpayer who is less than 19 years old.",
    "You indicate that your spouse is not PEI resident on form PE(S2). In this case, line 59020 of PE(S2) must be "
    "equal to line 35200 of S2.",
    "You indicate that your spouse is not PEI resident on form PE(S2). In this case, line 59070 of PE(S2) must be "
    "equal to line 35700 of S2.",
    "The total of line 60360 of NB(S12) on both returns can't be greater than $10,000 unless line 60890 applies to "
    "both returns.",
    "The total of line 62000 of NL479 on both returns can't be greater than $2,000.",
};
std::string T(Text t) { return kTexts[t]; }
const std::string Y = std::to_string(currTaxYear);

// A line's number from its field name ("line60970" gives "60970").

// Lines of a province's allocation form that only its residents claim.
void residentOnly(const char* prov, const char* form, std::initializer_list<const char*> lines) {
    if (province() == prov) return;
    for (const char* l : lines)
        if (num(l, form) != 0) error(fill(T(kResidentOnly), {prov, lineNo(l), form}), l, form);
}

void donationCap(const char* form) {
    if (num("line62150", form) > num("line34000", "S9"))
        error(fill(T(kDonationCap), {"62150", form}), "line62150", form);
}

bool enteredThisYear() {
    const long m = intOf("entry_month", "ID"), d = intOf("entry_day", "ID");
    return m != 0 && d != 0 && !(m == 1 && d == 1);
}

void entryDate(const char* form) {
    if (!enteredThisYear()) return;
    for (const char* l : {"line60969", "line60970"})
        if (num(l, form) != 0) error(fill(T(kEntryDate), {lineNo(l), form}), l, form);
}

// Children of line 58229 must be under 6; Nova Scotia also counts the
// months of the sixth year after the birth month.
void childUnder6(const char* form, const char* monthsField, bool novaScotia) {
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        const double months = num("child" + n + monthsField, form);
        if (months == 0) continue;
        const long age = currTaxYear - intOf("child" + n + "_year", form);
        const bool fails = age > 6 || (novaScotia && age == 6 && months > num("child" + n + "_month", form));
        if (fails) error(fill(T(kChildUnder6), {form}), "child" + n + "_year", form);
    }
}

void maritalCredit(const char* field, const char* form) {
    if (num(field, form) == 0 || filled("married", "ID") || filled("common_law", "ID")) return;
    if (filled("widowed", "ID") && (filled("marriedThisYear", "APPENDIX") || filled("commonLawThisYear", "APPENDIX")))
        return;
    error(fill(T(kMaritalCredit), {lineNo(field), form}), field, form);
}

bool EPSQC() {
    const double e = sum("boxE", "RL-1"), ao = sum("boxA", "RL-1") + sum("boxO", "RL-1");
    if (e > ao) error(T(kQCOver), "boxE", "RL-1");
    if ((e == 0) != (ao == 0)) error(T(kQCBoth), "boxA", "RL-1");
    return true;
}

bool EPSON428() {
    if (province() != "ON") return true;
    if (filled("line61080", "ON479") && filled("spouseNonResident", "APPENDIX"))
        error(fill(T(kONSeparation), {Y}), "line61080", "ON479");
    if (filled("line61080", "ON-BEN") && !filled("married", "ID") && !filled("common_law", "ID"))
        error(T(kONBenSeparation), "line61080", "ON-BEN");
    donationCap("ON428");
    entryDate("ON428");
    if (num("line62140", "ON428") != 0 &&
        (filled("married", "ID") || filled("common_law", "ID") || filled("marriageChange", "APPENDIX")) &&
        !couple()) {
        if (!shown(taxpayerReturn(), "line55370", "APPENDIX")) error(T(kRDSP55370), "line55370", "APPENDIX");
        if (!shown(taxpayerReturn(), "line55380", "APPENDIX")) error(T(kRDSP55380), "line55380", "APPENDIX");
    }
    return true;
}

bool EPSON428MJ() {
    if (!allocated("ON")) return true;
    residentOnly("ON", "ON428MJ", {"line60970", "line62150", "line62140", "line60969"});
    donationCap("ON428MJ");
    entryDate("ON428MJ");
    return true;
}

bool EPSON_BEN() {
    if (province() != "ON") return true;
    const char* F = "ON-BEN";
    auto amount = [&](const char* l) { return num(l, F) != 0; };
    auto entry = [&](const char* l) { return filled(l, F); };
    const bool anyAmount = amount("line61100") || amount("line61120") || amount("line61210") || amount("line61230");
    if (entry("line61070") && !amount("line61120")) error(T(kBen61070), "line61070", F);
    if (entry("line61020") && !anyAmount && !entry("line61140")) error(T(kBen61020), "line61020", F);
    if (entry("line61040") && !anyAmount) error(T(kBen61040), "line61040", F);
    if (entry("line61040") && !entry("northern_residence")) error(T(kBenNorthern), "northern_residence", F);
    const char* lines[] = {"line61100", "line61120", "line61140", "line61210", "line61230"};
    auto claimed = [&](const char* l) { return std::string(l) == "line61140" ? entry(l) : amount(l); };
    const bool noApp = !entry("line61070") && !entry("line61020") && !entry("line61040");
    for (const char* l : lines)
        if (claimed(l) && noApp) error(fill(T(kBenNeedsApp), {lineNo(l)}), l, F);
    for (const char* l : lines)
        if (claimed(l) && deceased()) error(fill(T(kBenDeceased), {lineNo(l)}), l, F);
    return true;
}

bool EPSON479() {
    if (province() != "ON") return true;
    const char* F = "ON479";
    const bool yes = filled("line63265_yes", F), no = filled("line63265_no", F), l270 = filled("line63270", F);
    if (yes && !l270) error(T(kCoopYesNo70), "line63265_yes", F);
    if ((yes || no || l270) && num("line63300", F) == 0) error(T(kCoopNeeds300), "line63265_yes", F);
    if (!yes && !no && num("line63300", F) != 0) error(T(kCoopNeeds265), "line63300", F);
    const bool inUse = num("line63260", F) != 0 || num("line63300", F) != 0 || yes || no || l270;
    const bool noProvince = !filled("self_employ_province", "ID");
    if (inUse && (noProvince || !selfEmployed()))
        error(fill(T(kCoopSelfEmployed), {Y}), noProvince ? "self_employ_province" : "line63260",
              noProvince ? "ID" : F);
    if (num("line63100", F) != 0) {
        const long age = currTaxYear - intOf("DOB_year", "ID");
        const bool janFirst = intOf("DOB_month", "ID") == 1 && intOf("DOB_day", "ID") == 1;
        if (age < 65 || (age == 65 && !janFirst)) error(fill(T(kSenior63100), {Y}), "line63100", F);
    }
    return true;
}

bool EPSNS428() {
    if (province() != "NS") return true;
    donationCap("NS428");
    childUnder6("NS428", "_month1", true);
    return true;
}

bool EPSNS428MJ() {
    if (!allocated("NS")) return true;
    residentOnly("NS", "NS428MJ", {"line62150", "line60999", "line61950"});
    donationCap("NS428MJ");
    childUnder6("NS428MJ", "_month1", true);
    return true;
}

bool EPST224() {
    const long age = currTaxYear - intOf("DOB_year", "ID");
    if (num("line62300", "T224") != 0 && age < 19) error(T(kT224Age), "line62300", "T224");
    if (num("line62250", "T225") != 0 && age < 19) error(T(kT225Age), "line62250", "T225");
    return true;
}

bool EPSPE_S2() {
    if (province() != "PE" || !filled("spouse_not_PE", "PE(S2)")) return true;
    if (num("line59020", "PE(S2)") != num("line35200", "S2")) error(T(kPENot59020), "line59020", "PE(S2)");
    if (num("line59070", "PE(S2)") != num("line35700", "S2")) error(T(kPENot59070), "line59070", "PE(S2)");
    return true;
}

bool EPSPE428() {
    if (province() == "PE") childUnder6("PE428", "_months", false);
    return true;
}

bool EPSPE428MJ() {
    if (!allocated("PE")) return true;
    residentOnly("PE", "PE428MJ", {"line60999", "line63370", "line63360"});
    childUnder6("PE428MJ", "_months", false);
    return true;
}

// Line 60890 applies to a return: one of its fields has an entry and the
// spouse was not a non-resident.
bool line60890Applies(const Taxpayer& tp, const char* form, std::initializer_list<const char*> fields) {
    bool any = false;
    for (const char* f : fields) any = any || filled(tp, f, form);
    return any && !filled(tp, "spouseNonResident", "APPENDIX");
}

bool EPSNB428() {
    if (province() != "NB") return true;
    maritalCredit("line61560", "NB428");
    if (!couple()) return true;
    const auto fields = {"line60890", "line60890_1", "line60890_2"};
    const Taxpayer& taxpayer = taxpayerReturn();
    const Taxpayer& spouse = spouseReturn();
    const bool both = line60890Applies(taxpayer, "NB(S12)", fields) && line60890Applies(spouse, "NB(S12)", fields);
    if (!both && num(taxpayer, "line60360", "NB(S12)") + num(spouse, "line60360", "NB(S12)") > 10000)
        error(T(kNBTotal), "line60360", "NB(S12)");
    return true;
}

bool EPSNL428() {
    if (province() == "NL") maritalCredit("line61860", "NL428");
    return true;
}

bool EPSNL428MJ() {
    if (allocated("NL")) residentOnly("NL", "NL428MJ", {"line61860", "line61870"});
    return true;
}

bool EPSNL479() {
    if (province() != "NL" || !couple()) return true;
    if (num(taxpayerReturn(), "line62000", "NL479") + num(spouseReturn(), "line62000", "NL479") > 2000)
        error(T(kNLTotal), "line62000", "NL479");
    return true;
}

} // namespace

const RuleEntry kProvincialEastRules[] = {
    {"EPSQC", rule<EPSQC>},           {"EPSON428", rule<EPSON428>},     {"EPSON428MJ", rule<EPSON428MJ>}, {"EPSON_BEN", rule<EPSON_BEN>},
    {"EPSON479", rule<EPSON479>},     {"EPSNS428", rule<EPSNS428>},     {"EPSNS428MJ", rule<EPSNS428MJ>}, {"EPST224", rule<EPST224>},
    {"EPSPE_S2", rule<EPSPE_S2>},     {"EPSPE428", rule<EPSPE428>},     {"EPSPE428MJ", rule<EPSPE428MJ>}, {"EPSNB428", rule<EPSNB428>},
    {"EPSNL428", rule<EPSNL428>},     {"EPSNL428MJ", rule<EPSNL428MJ>}, {"EPSNL479", rule<EPSNL479>},
};
std::span<const RuleEntry> provincialEastRules() { return kProvincialEastRules; }

} // namespace t1::review
