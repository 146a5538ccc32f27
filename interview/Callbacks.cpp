/*
 * Answers the names an interview page calls: page conditions, show predicates, amount texts and
 * button actions. The tables are turned once into three maps of functions, where condition,
 * predicate and amount look a name up; one not found is logged and counts as no or as empty text.
 * Some conditions also act: they copy marks between form and flags, switch forms on or link the
 * provincial pages. Many read the copy given by the current page's form and the interview index,
 * so both must be set first. Answers given on a page go through fieldAnswer and giveAnswer into a
 * form's field.
 */
#include "interview/Callbacks.h"

#include "document/ReFile.h"
#include "forms/FormsState.h"
#include "interview/PageTree.h"
#include "model/Accessors.h"
#include "model/Clearing.h"
#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"

#include <algorithm>
#include <initializer_list>
#include <map>

namespace t1::interview {

namespace {

// ---------------------------------------------------------------- reading

bool flagOf(int ret, std::string_view name) {
    Taxpayer* tp = taxpayerAt(ret);
    // A return that does not exist and a flag name that is not known both read as false, so the
    // callers need no test of their own.
    InterviewFlags* f = tp ? tp->interviewFlags(name) : nullptr;
    return f && f->flag;
}
bool flag(std::string_view name) { return flagOf(session().currTaxpayer, name); }
void putFlag(int ret, std::string_view name, bool value) {
    // With no such return or flag nothing is written, which lets a caller address return 1 without
    // asking whether there is one.
    Taxpayer* tp = taxpayerAt(ret);
    if (InterviewFlags* f = tp ? tp->interviewFlags(name) : nullptr) f->flag = value;
}
// Return 0's flag, or, in a coupled return, return 1's.
bool eitherReturn(std::string_view name) { return flagOf(0, name) || (session().taxpayerNumber == 2 && flagOf(1, name)); }
bool spouseFlag(std::string_view name) { return session().taxpayerNumber == 2 && flagOf(1, name); }

bool provinceIn(std::initializer_list<const char*> codes) {
    return std::any_of(codes.begin(), codes.end(), [](const char* c) { return currProvince == c; });
}

long long interviewCopy() {
    // A negative index falls back to copy 0.
    const int i = interviewIndexes().interviewFormIndex;
    return i < 0 ? 0 : i;
}

// A field of a given copy: its text and number.
Value ofCopy(const FormData* c, std::string_view field) { return c ? fieldValue1_Call(c, field) : Value(); }

// The current page's form and the copy the interview works on.
std::string pageForm() {
    PageTree* t = currentTree();
    return t && t->currPage ? t->currPage->formName : std::string();
}
FormData* statementCopy() {
    // The result can be null at each step, and ofCopy turns a null copy into an empty value:
    // readers need no check, while writers such as mark test it first.
    Taxpayer* tp = currentReturn();
    FormBase* d = tp ? tp->form(pageForm()) : nullptr;
    return d ? d->copy(static_cast<size_t>(interviewCopy())) : nullptr;
}

// ---------------------------------------------------------------- statement pages

void fiscalSync() {
    // Brings the form's two answers into the flags, the opposite way to convertDec31. Any text but
    // "True", also an empty one or a missing copy, sets the flag to false.
    FormData* c = statementCopy();
    putFlag(session().currTaxpayer, "Dec31", ofCopy(c, "Dec31").str() == "True");
    putFlag(session().currTaxpayer, "fiscalYearChange", ofCopy(c, "fiscalYearChange").str() == "True");
}

// Brings the mark field of the statement copy to the wanted state; the
// statement's own reaction attaches or removes the child form.
bool mark(std::string_view field, bool wanted) {
    const std::string form = pageForm();
    // The mark counts as set when its text is not empty. All ways out return the wanted state, so
    // the page follows the answer given even when the field is not found.
    const bool marked = !fieldText(field, form, interviewCopy()).empty();
    // Form_Change must run on a real change only: with the mark already right, the child form
    // stays as it is.
    if (marked == wanted) return wanted;
    FormData* c = statementCopy();
    FieldData* f = c ? c->field(field) : nullptr;
    if (!f) return wanted;
    f->setFieldValue(wanted ? "X" : "");
    platform::formView().refresh();
    platform::screen().page = 1;
    c->Form_Change(*f);
    return wanted;
}

bool convertDec31(PageNode*) {
    // The flags are written to the form first, whatever the answer is. With Dec31 false the page
    // is passed over and the reconciliation mark is left to electOther.
    if (FormData* c = statementCopy()) {
        if (FieldData* f = c->field("Dec31")) f->setFieldValue(flag("Dec31") ? "True" : "False");
        if (FieldData* f = c->field("fiscalYearChange")) f->setFieldValue(flag("fiscalYearChange") ? "True" : "False");
    }
    if (!flag("Dec31")) return false;
    // With Dec31 and fiscalYearChange both true the mark is set and the page shown; with Dec31
    // alone the mark is removed and the page passed over.
    return mark("reconciliation", flag("fiscalYearChange"));
}
bool electOther(PageNode*) {
    if (flag("Dec31")) return false;
    // The reverse of the case in convertDec31: with both flags false the mark is set, with
    // fiscalYearChange alone it is removed.
    return mark("reconciliation", !flag("fiscalYearChange"));
}
bool ifCCA(PageNode*) { return mark("cca", flag("CCA")); }
bool ifMotor(PageNode*) { return mark("motor", flag("Motor")); }
bool motorSync(PageNode*) {
    // Runs the other way to ifMotor: the form's mark is read into the flag, so the question shows
    // what the form holds. It has to be asked before ifMotor, which would otherwise write an old
    // flag over the mark.
    putFlag(session().currTaxpayer, "Motor", !ofCopy(statementCopy(), "motor").str().empty());
    return true;
}
bool ccaMotorSync(PageNode*) {
    FormData* c = statementCopy();
    putFlag(session().currTaxpayer, "CCA", !ofCopy(c, "cca").str().empty());
    putFlag(session().currTaxpayer, "Motor", !ofCopy(c, "motor").str().empty());
    return true;
}

// The marital test of the spouse pages.
bool maritalTest() {
    // A mark in married or common_law is enough. Otherwise marriageChange must be marked, and
    // together with it marriedThisYear or commonLawThisYear; the this-year marks alone count for
    // nothing.
    if (!fieldText("married", "ID").empty() || !fieldText("common_law", "ID").empty()) return true;
    if (fieldText("marriageChange", "APPENDIX").empty()) return false;
    return !fieldText("marriedThisYear", "APPENDIX").empty() || !fieldText("commonLawThisYear", "APPENDIX").empty();
}

// Switches the first unused catalogue entry of the form on.
void switchOn(std::string_view form) {
    Taxpayer* tp = currentReturn();
    if (!tp) return;
    formlist& cat = tp->formList;
    // A name can stand in the catalogue more than once; one unused entry is enough here, whereas
    // farmingPrograms goes through them all.
    for (int i = 0; i < cat.iFormcount(); ++i)
        if (cat.getForm(i) == form && !cat.getFormUsed(i)) {
            cat.setFormUsed(i, true);
            return;
        }
}

bool farmingPrograms(std::initializer_list<const char*> provinces, const char* form) {
    // Flags and province are tested before anything is added, so a "no" leaves the return
    // unchanged.
    if (!flag("Farming") || !flag("CAIS")) return false;
    if (!provinceIn(provinces)) return false;
    Taxpayer* tp = currentReturn();
    formlist& cat = tp->formList;
    for (int i = 0; i < cat.iFormcount(); ++i)
        if (cat.getForm(i) == form && !cat.getFormUsed(i)) tp->addForm(form);
    return true;
}

bool capitalGainPage(const char* flagName, const char* page) {
    if (!flag(flagName)) return false;
    // Bridge::goToForm looks its page up here: after I3mn110 has said yes, "GO_S3" opens I3mn112;
    // after I3mn115 it opens I3mn116. The condition that last said yes decides.
    if (PageTree* t = currentTree()) t->goPageName["S3"] = page;
    return true;
}

// ---------------------------------------------------------------- amounts

double creditValue(const char* form, const char* field) {
    Taxpayer* tp = currentReturn();
    FormBase* d = tp ? tp->form(form) : nullptr;
    FormData* c = d ? d->copy(0) : nullptr;
    return ofCopy(c, field).num();
}

double overContribution(FormData* c) {
    // With a total of 10,000 and line5 at 13,500 the result is 13,500 - 12,000 = 1,500; with line5
    // at 12,000 or less it is 0. A total of zero or less gives 0 without looking at line5.
    double d = ofCopy(c, "line13").num() + ofCopy(c, "line24600").num() + ofCopy(c, "line24620").num() +
               ofCopy(c, "line24640").num();
    if (d < 0) d = 0;
    if (d == 0) return 0;
    const double line5 = ofCopy(c, "line5").num();
    return line5 > d + 2000 ? line5 - (d + 2000) : 0;
}
double excess(FormData* c, const char* withdrawn, const char* repaid) {
    // 5,000 withdrawn and 3,000 repaid give 2,000; a repayment as large as the withdrawal or
    // larger gives 0, not a negative amount.
    const double a = ofCopy(c, withdrawn).num(), b = ofCopy(c, repaid).num();
    return a > b ? a - b : 0;
}
double rppLine24() { return creditValue("RPP", "line24"); }
double reconciliation(FormData* p, const char* line) {
    // Without the mark the child slot is not looked at; with it the line is read from the child in
    // slot 0.
    if (!p || ofCopy(p, "reconciliation").str().empty()) return 0;
    FormData* child = p->childForms[0];
    return child ? ofCopy(child, line).num() : 0;
}

// ---------------------------------------------------------------- the tables

// Page conditions that follow one flag of the current return.
struct FlagRow {
    const char* name;
    const char* flag;
};
// Two pages may share a flag, as I3mn33 and I3mn42 do with moving, but a page repeated would
// replace its earlier row in the map. Spellings such as "OtherEmployementIncome" are keys: one
// that matches no flag reads as false, and the page does not come.
const FlagRow kFlagConditions[] = {
    {"I3mn25", "supportPayments"}, {"I3mn26", "spouseRRSP"}, {"I3mn27", "otherIncome"}, {"I3mn30", "foreign"},
    {"I3mn313", "HBPRepay"}, {"I3mn314", "LLPRepay"}, {"I3mn315", "HBPWD"}, {"I3mn316", "LLPWD"},
    {"I3mn317", "RPPDeduction"}, {"I3mn3111", "foreignPension1"}, {"I3mn3112", "foreignPension2"},
    {"I3mn3113", "foreignPension3"}, {"I3mn3114", "PRPPInfo"}, {"I3mn318", "RRSP"}, {"I2mn41", "maritalStatus"},
    {"I3mn1", "EmploymentExpenses"}, {"I3mn101", "EmploymentExpenses"}, {"I3mn3", "ClergyResidenceDeduction"},
    {"I3mn33", "moving"}, {"I3mn42", "moving"}, {"I3mn34", "disability"}, {"I3mn35", "northern"},
    {"I3mn36", "taxShelter"}, {"I3mn37", "loss"}, {"I3mn38", "ABIL"}, {"I3mn39", "carryBack"},
    {"I3mn40", "supportPayment"}, {"I3mn41", "otherExpense"}, {"I3mn43", "splitPension"},
    {"I3mn45", "FHSADeduction"}, {"I3mn46", "QBTDeduction"}, {"I3mn4", "MealsLodgingExpenses"},
    {"I3mn5", "ElectPayCPP"}, {"I3mn6", "SecurityOptionsBenefits"}, {"I3mn9", "SecurityOptionsBenefits"},
    {"I3mn10", "StopCPPElection"}, {"I3mn12", "StopCPPElection1"}, {"I3mn13", "WageLoss"},
    {"I3mn7", "OtherEmployementIncome"}, {"I3mn021", "Business"}, {"I3mn031", "Professional"},
    {"I3mn041", "Farming"}, {"I3mn051", "Fishing"}, {"I3mn060", "selfEmploymentEI"}, {"I3mn061", "ITC"},
    {"I3mn120", "CapitalReserve"}, {"I3mn121", "CapitalGift"}, {"I3mn122", "Dividends"},
    {"I3mn123", "Interest"}, {"I3mn124", "InterestExpenses"}, {"I3mn125", "CCEE"}, {"I3mn126", "ITC1"},
    {"I3mn127", "principalResidence"}, {"I3mn130", "capital100"}, {"I3mn131", "propFlip"},
    {"I3mn113", "Qualified"}, {"I3mn114", "Qualified"}, {"I3mn21", "Rental"}, {"I4mn02", "AMT"},
    {"I4mn06", "RESPTax"}, {"I4mn07", "splitTax"}, {"I4mn08", "profitSharing"}, {"I4mn09", "box11T5006"},
    {"I4mn15", "spouseAmount"}, {"I4mn16", "disabilityAmount"}, {"I4mn17", "political"}, {"I4mn18", "union"},
    {"I4mn21", "donation"}, {"I4mn211", "donation"}, {"I4mn22", "studentLoan"}, {"I4mn25", "pension"},
    {"I4mn26", "overseas"}, {"I4mn29", "medical"}, {"I4mn28", "labour"}, {"I4mn32", "spouseTransfer"},
    {"I4mn33", "tuition"}, {"I4mn38", "familyCut"}, {"I4mn39", "homeBuyer"},
    {"I4mn40", "educator"}, {"I4mn41", "accessibility"}, {"I4mn42", "digitalNews"}, {"I4mn14", "fireFighter"},
    {"I4mn41AB", "ABRoyalty"}, {"I4mn42AB", "ABPolitical"}, {"I4mn43AB", "ABStock"},
    {"I4mn42BC", "BCPolitical"}, {"I4mn43BC", "BCITC"}, {"I4mn44BC", "BCBasic"}, {"I4mn45BC", "BCVenture"},
    {"I4mn46BC", "BCMining"}, {"I4mn47BC", "BCShare"}, {"I4mn48BC", "BCLogging"}, {"I4mn49BC", "BCTraining1"},
    {"I4mn51BC", "BCTraining2"}, {"I4mn53BC", "BCMining1"}, {"I4mn54BC", "BCRenovation"},
    {"I4mn55BC", "BCShip"}, {"I4mn58BC", "BCFood"}, {"I4mn59BC", "BCClean"}, {"I4mn60BC", "BCRenter"},
    {"I4mn41MB", "MBPolitical"}, {"I4mn42MB", "MBLabour"}, {"I4mn43MB", "MBMineral"},
    {"I4mn44MB", "MBPersonal"}, {"I4mn45MB", "MBSchool"}, {"I4mn46MB", "MBFamily"}, {"I4mn47MB", "MBEducation"},
    {"I4mn48MB", "MBCoop"}, {"I4mn49MB", "MBOdour"}, {"I4mn52MB", "MBGreen"}, {"I4mn53MB", "MBDevelopment"},
    {"I4mn54MB", "MBInvestment"}, {"I4mn55MB", "MBBook"}, {"I4mn56MB", "MBCaregiver"},
    {"I4mn58MB", "MBFertility"}, {"I4mn59MB", "MBFitness"}, {"I4mn60MB", "MBPrinting"},
    {"I4mn62MB", "MBEmployee"}, {"I4mn64MB", "MBTeaching"}, {"I4mn65MB", "MBRenter"},
    {"I4mn41NB", "NBLowIncome"}, {"I4mn42NB", "NBPolitical"}, {"I4mn43NB", "NBSmallBusiness"},
    {"I4mn44NB", "NBCapital"}, {"I4mn45NB", "NBHomeReno"}, {"I4mn41NL", "NLPolitical"},
    {"I4mn42NL", "NLEquity"}, {"I4mn44NL", "NLLowIncome"}, {"I4mn46NL", "NLRD"}, {"I4mn47NL", "NLResort"},
    {"I4mn48NL", "NLDividend"}, {"I4mn49NL", "NLVenture"}, {"I4mn52NL", "NLActivity"},
    {"I4mn41NS", "NSLowIncome"}, {"I4mn42NS", "NSPolitical"}, {"I4mn43NS", "NSLabour"},
    {"I4mn44NS", "NSEquity"}, {"I4mn46NS", "NSYoungChild"}, {"I4mn47NS", "NSGraduate"},
    {"I4mn48NS", "NSFirefighter"}, {"I4mn51NS", "NSFoodBank"}, {"I4mn52NS", "NSVenture"},
    {"I4mn53NS", "NSInnovation"}, {"I4mn54NS", "NSChildSport"}, {"I4mn41NT", "NTCost"},
    {"I4mn42NT", "NTPolitical"}, {"I4mn41NU", "NUCost"}, {"I4mn42NU", "NUPolitical"}, {"I4mn43NU", "NUITC"},
    {"I4mn44NU", "NUYoungChild"}, {"I4mn45NU", "NUFirefighter"}, {"I4mn43ON", "ONPolitical"},
    {"I4mn46ON", "ONSelfEmploy"}, {"I4mn48ON", "ONFund"}, {"I4mn51ON", "ONApplication"},
    {"I4mn52ON", "ONSeniorTransit"}, {"I4mn55ON", "ONFood"}, {"I4mn56ON", "ONChildCare"},
    {"I4mn41PE", "PETeacher"}, {"I4mn42PE", "PELowIncome"}, {"I4mn43PE", "PEPolitical"},
    {"I4mn44PE", "PEYoungChild"}, {"I4mn45PE", "PEEquity"}, {"I4mn41QC", "QCTransfer"},
    {"I4mn42QC", "QCLogging"}, {"I4mn42SK", "SKPolitical"}, {"I4mn43SK", "SKLabour"}, {"I4mn45SK", "SKMineral"},
    {"I4mn47SK", "SKChild"}, {"I4mn49SK", "SKGraduate1"}, {"I4mn51SK", "SKGraduate2"}, {"I4mn52SK", "SKActive"},
    {"I4mn53SK", "SKHomeBuyer"}, {"I4mn54SK", "SKResponder"}, {"I4mn41YT", "YTPolitical"},
    {"I4mn42YT", "YTITC"}, {"I4mn43YT", "YTLabour"}, {"I4mn44YT", "YTMining"}, {"I4mn45YT", "YTRD"},
    {"I4mn46YT", "YTFirstNation"}, {"I4mn47YT", "YTCarbon"}, {"I5mn3", "training"}, {"I5mn4", "educator"},
    {"I5mn5", "refundable"}, {"I5mn6", "instalment"}, {"I5mn7", "multiGen"},
};

// Page conditions over both returns, and the show predicates beside them.
struct BothRow {
    const char* condition;   // return 0's flag, or return 1's in a couple
    const char* first;       // return 0's flag
    const char* second;      // return 1's flag, in a couple
    const char* flag;
};
// The row without a condition defines its two predicates alone: CAIS1 and CAIS2 follow the Farming
// flag. I3mn311 says yes for either return's RRSP, unlike I3mn318, which asks the current return.
const BothRow kBothReturns[] = {
    {"I3mn01", "employment1", "employment2", "Employement"},
    {"I3mn02", "selfEmployment1", "selfEmployment2", "Self-employement"},
    {"I3mn11", "investment1", "investment2", "Investment"},
    {"I3mn111", "capitalGain1", "capitalGain2", "CapitalGains"},
    {nullptr, "CAIS1", "CAIS2", "Farming"},
    {"I3mn311", "RRSP1", "RRSP2", "RRSP"},
};

// Page conditions that answer whether the current page's form is the one named.
struct FormRow {
    const char* name;
    const char* form;
};
const FormRow kFormConditions[] = {
    {"I3mn0421", "T1163"}, {"I3mn0422", "T1163"}, {"I3mn0423", "T1164"}, {"I3mn0427", "T1163"},
    {"I3mn0428", "T1164"}, {"I3mn0441", "T1273"}, {"I3mn0442", "T1273"}, {"I3mn0443", "T1274"},
    {"I3mn0447", "T1273"}, {"I3mn0448", "T1274"}, {"I3mn0449", "T1273"}, {"I3mn0450", "T1274"},
    {"I3mn128", "T2091(IND)"}, {"I3mn129", "T1255"}, {"I5mn13", "T1134"}, {"I5mn14", "T11341"},
};

// Statement pages: a condition that asks the form first, then passes the page on.
struct FormThenRow {
    const char* name;
    const char* form;
    bool (*then)(PageNode*);
};
// The form is compared first and the second test runs only on a match, since ifCCA and ifMotor
// change a mark on the page's form.
const FormThenRow kFormThen[] = {
    {"I3mn0452", "T1163", ifCCA},   {"I3mn0453", "T1164", ifCCA},   {"I3mn0462", "T1273", ifCCA},
    {"I3mn0463", "T1274", ifCCA},   {"I3mn0454", "T1163", ifMotor}, {"I3mn0455", "T1164", ifMotor},
    {"I3mn0464", "T1273", ifMotor}, {"I3mn0465", "T1274", ifMotor},
};

// Statement pages that share one behaviour.
struct SharedRow {
    std::initializer_list<const char*> names;
    bool (*fn)(PageNode*);
};
bool fiscalYes(PageNode*) {
    fiscalSync();
    return true;
}
// Within one statement, the fiscalYes page has to be asked before the convertDec31 page, which
// writes the flags to the form and would otherwise overwrite its answers with old ones.
const SharedRow kShared[] = {
    {{"I3mn024", "I3mn034", "I3mn0424", "I3mn0444", "I3mn0432", "I3mn054"}, fiscalYes},
    {{"I3mn025", "I3mn035", "I3mn0425", "I3mn0445", "I3mn0433", "I3mn055"}, convertDec31},
    {{"I3mn026", "I3mn036", "I3mn0426", "I3mn0446", "I3mn0434", "I3mn056"}, electOther},
    {{"I3mn028", "I3mn0436", "I3mn221"}, motorSync},
    {{"I3mn029", "I3mn0437", "I3mn222", "IfMotor"}, ifMotor},
    {{"I3mn0451", "I3mn0461"}, ccaMotorSync},
    {{"IfCCA"}, ifCCA},
};

// Conditions on a field of copy 0 of the identification form.
struct IdRow {
    const char* name;
    const char* field;
};
const IdRow kIdConditions[] = {
    {"I2mn6", "factualResident"}, {"I3mn14", "taxExempt_income_yes"}, {"I5mn11", "foreign_property_yes"},
    {"I5mn12", "FA_yes"},         {"I6mn5", "foreign_property_yes"},  {"I6mn7", "FA_yes"},
};

// Dependant pages: a claim mark of the interview's copy of "S5A" (or a second one).
struct ClaimRow {
    const char* name;
    const char* first;
    const char* second;
};
// Rows with a second mark say yes when either one is set; nullptr leaves the first to decide.
const ClaimRow kClaimConditions[] = {
    {"I4mn4", "chart2_claim30400", nullptr},  {"I4mn5", "chart2_claim30450", nullptr},
    {"I4mn6", "chart2_claim58400", nullptr},  {"I4mn7", "chart2_claim31800", nullptr},
    {"I4mn8", "chart2_claim33199", nullptr},  {"I4mn10", "chart2_claim32400", "chart2_claim58600"},
    {"I4mn11", "chart2_claim31300", "chart2_claim58330"},
};

// Provincial summary pages that switch the province's credit form on.
struct SummaryRow {
    const char* name;
    const char* form;
};
const SummaryRow kSummaries[] = {
    {"I4mn50MB", "MB479"}, {"I4mn50NT", "NT479"}, {"I4mn50NU", "NU479"}, {"I4mn50ON", "ON479"}, {"I4mn50YT", "YT479"},
};

// Provincial credits: a condition (name) and its amount (name + "Amount"),
// or a form total (amount only).
struct CreditRow {
    const char* condition;   // nullptr for a total
    const char* amount;
    const char* form;
    const char* field;
};
// A name here may also be a flag, with another meaning: the flag BCMining brings page I4mn46BC,
// the predicate BCMining says that line60510 is not zero. Amount names are written out because the
// totals do not follow one pattern, as BCCreditAmount and MBCredit show.
const CreditRow kCredits[] = {
    {"BCSales", "BCSalesAmount", "BC479", "line13"},
    {"BCSenior", "BCSeniorAmount", "BC479", "line60480_1"},
    {"BCCapital", "BCCapitalAmount", "BC479", "line22"},
    {"BCMining", "BCMiningAmount", "BC479", "line60510"},
    {"BCPartner", "BCPartnerAmount", "BC479", "line60530"},
    {"BCClean1", "BCClean1Amount", "BC479", "line60545"},
    {"BCClean2", "BCClean2Amount", "BC479", "line60546"},
    {"BCTraining1", "BCTraining1Amount", "BC479", "line60550"},
    {"BCTraining2", "BCTraining2Amount", "BC479", "line60560"},
    {"BCShip", "BCShipAmount", "BC479", "line60570"},
    {"BCRenter", "BCRenterAmount", "BC479", "line60576"},
    {nullptr, "BCCreditAmount", "BC479", "line42"},
    {"MBPersonal", "MBPersonalAmount", "MB479", "line19"},
    {"MBEducation", "MBEducationAmount", "MB479", "line33"},
    {"MBRenter", "MBRenterAmount", "MB479", "line44"},
    {"MBSeniorRebate", "MBSeniorRebateAmount", "MB479", "line57"},
    {"MBSchool", "MBSchoolAmount", "MB479", "line61240"},
    {"MBFertility", "MBFertilityAmount", "MB479", "line61268_1"},
    {"MBCoop", "MBCoopAmount", "MB479", "line61310"},
    {"MBOdour", "MBOdourAmount", "MB479", "line61340"},
    {"MBGreenEnergy", "MBGreenEnergyAmount", "MB479", "line89"},
    {"MBBook", "MBBookAmount", "MB479", "line61430"},
    {"MBPrinting", "MBPrintingAmount", "MB479", "line61480"},
    {"MBCaregiver", "MBCaregiverAmount", "MB479", "line61260"},
    {"MBCommunity", "MBCommunityAmount", "MB479", "line61484"},
    {"MBEmployee", "MBEmployeeAmount", "MB479", "line61490"},
    {nullptr, "MBCredit", "MB479", "line100"},
    {"NLActivity", "NLActivityAmount", "NL479", "line7"},
    {"NLResearch", "NLResearchAmount", "NL479", "line8"},
    {nullptr, "NLCredit", "NL479", "line9"},
    {"NSSport", "NSSportAmount", "NS479", "line4"},
    {nullptr, "NSCredit", "NS479", "line5"},
    {"NTCostSelf", "NTCostSelfAmount", "NT479", "line62460"},
    {"NTCost", "NTCostAmount", "NT479", "line62490"},
    {nullptr, "NTCredit", "NT479", "line62510"},
    {"NUCost", "NUCostAmount", "NU479", "line63990"},
    {"NUPolitical", "NUPoliticalAmount", "NU479", "line20"},
    {nullptr, "NUCredit", "NU479", "line21"},
    {"ONTransit", "ONTransitAmount", "ON479", "line63100_1"},
    {"ONChildCare", "ONChildCareAmount", "ON479", "line63050"},
    {"ONSeniorCare", "ONSeniorCareAmount", "ON479", "line63095"},
    {"ONPolitical", "ONPoliticalAmount", "ON479", "political"},
    {"ONShare", "ONShareAmount", "ON479", "line63220_1"},
    {"ONCoop", "ONCoopAmount", "ON479", "line63300"},
    {nullptr, "ONCredit", "ON479", "line20"},
    {"SKActive", "SKActiveAmount", "SK479", "line59800"},
    {nullptr, "SKCreditAmount", "SK479", "line59800"},
    {"YTChildFitness", "YTChildFitnessAmount", "YT479", "line1"},
    {"YTRD", "YTRDAmount", "YT479", "line63840"},
    {"YTCarbon", "YTCarbonAmount", "YT479", "line63855"},
    {"YTCarbon1", "YTCarbon1Amount", "YT479", "line63856"},
    {nullptr, "YTCredit", "YT479", "line5"},
};

// Amount texts paired with their predicate over the page's copy.
struct AmountRow {
    const char* predicate;
    const char* amount;
    double (*value)(FormData*);
};
// One function serves the predicate and the amount, so a line whose predicate says yes has a text
// to show and both come from the same figure.
const AmountRow kAmounts[] = {
    {"RRSPOver", "overContribution", overContribution},
    {"HBPIncome", "HBPAmount", [](FormData* c) { return excess(c, "line24600_1", "line24600"); }},
    {"LLPIncome", "LLPAmount", [](FormData* c) { return excess(c, "line24620_1", "line24620"); }},
    {"RPPIncome", "RPPAmount", [](FormData*) { return rppLine24(); }},
    {nullptr, "amountL", [](FormData* c) { return reconciliation(c, "business_lineL"); }},
    {nullptr, "amountG", [](FormData* c) { return reconciliation(c, "business_lineG"); }},
};

// Predicates on fields of the page's copy: yes at the first claim mark that
// is not empty or the first amount that is not zero.
bool anyOf(FormData* c, std::initializer_list<const char*> marks, std::initializer_list<const char*> amounts) {
    // A mark counts by its text, an amount by its number. Without a copy each reads as empty or
    // zero, and the answer is no.
    for (const char* m : marks)
        if (!ofCopy(c, m).str().empty()) return true;
    for (const char* a : amounts)
        if (ofCopy(c, a).num() != 0) return true;
    return false;
}
bool dependantCredit(FormData* c) {
    return anyOf(c, {"chart2_claim30400", "chart2_claim30450", "chart2_claim58400", "chart2_claim31800",
                     "chart2_claim33199"},
                 {"chart2_amount32400", "chart2_amount58600", "chart2_amount31300", "chart2_amount58330",
                  "chart2_amount30500"});
}
// A province not yet chosen counts as no, as QC does.
bool provS2() { return currProvince != "QC" && !currProvince.empty(); }

// ---------------------------------------------------------------- the registry

struct Registry {
    std::map<std::string, std::function<bool(PageNode*)>, std::less<>> conditions;
    std::map<std::string, std::function<bool(FormData*)>, std::less<>> predicates;
    std::map<std::string, std::function<std::string(FormData*)>, std::less<>> amounts;

    // Rows are stored by assignment, so of two entries with one name the later wins; the single
    // conditions below come after the tables.
    Registry() {
        for (const FlagRow& r : kFlagConditions) {
            const std::string f = r.flag;
            conditions[r.name] = [f](PageNode*) { return flag(f); };
        }
        for (const BothRow& r : kBothReturns) {
            const std::string f = r.flag;
            if (r.condition) conditions[r.condition] = [f](PageNode*) { return eitherReturn(f); };
            predicates[r.first] = [f](FormData*) { return flagOf(0, f); };
            predicates[r.second] = [f](FormData*) { return spouseFlag(f); };
        }
        for (const FormRow& r : kFormConditions) {
            const std::string form = r.form;
            conditions[r.name] = [form](PageNode*) { return pageForm() == form; };
        }
        for (const FormThenRow& r : kFormThen) {
            const std::string form = r.form;
            auto then = r.then;
            conditions[r.name] = [form, then](PageNode* p) { return pageForm() == form && then(p); };
        }
        for (const SharedRow& r : kShared)
            for (const char* n : r.names) conditions[n] = r.fn;
        for (const IdRow& r : kIdConditions) {
            const std::string field = r.field;
            conditions[r.name] = [field](PageNode*) { return !fieldText(field, "ID").empty(); };
        }
        for (const ClaimRow& r : kClaimConditions) {
            // An absent second mark becomes an empty name, which the test b.empty() keeps from
            // being read as a field.
            const std::string a = r.first, b = r.second ? r.second : "";
            conditions[r.name] = [a, b](PageNode*) {
                if (!fieldText(a, "S5A", interviewCopy()).empty()) return true;
                return !b.empty() && !fieldText(b, "S5A", interviewCopy()).empty();
            };
        }
        for (const SummaryRow& r : kSummaries) {
            const std::string form = r.form;
            conditions[r.name] = [form](PageNode*) {
                // The form is switched on just by asking, so the summary page finds it in use; a
                // form already in use is left as it is.
                switchOn(form);
                return true;
            };
        }
        for (const CreditRow& r : kCredits) {
            // Plain pointers can be captured here because the table points to string literals,
            // which last as long as the program.
            const char* form = r.form;
            const char* field = r.field;
            if (r.condition) predicates[r.condition] = [form, field](FormData*) { return creditValue(form, field) != 0; };
            amounts[r.amount] = [form, field](FormData*) { return amountText(creditValue(form, field)); };
        }
        for (const AmountRow& r : kAmounts) {
            auto value = r.value;
            if (r.predicate) predicates[r.predicate] = [value](FormData* c) { return value(c) != 0; };
            amounts[r.amount] = [value](FormData* c) { return amountText(value(c)); };
        }

        // Conditions of their own.
        conditions["I3mn301"] = [](PageNode*) { return !flag("multiCountry") && flag("foreign"); };
        // When foreign is set, multiCountry decides between I3mn301 and this page: exactly one of
        // the two says yes.
        conditions["I3mn302"] = [](PageNode*) { return flag("multiCountry") && flag("foreign"); };
        // Copies the function stored just above, so the order of these lines matters: taken
        // earlier, the copy would be an empty function that throws when called.
        conditions["I3mn304"] = conditions["I3mn302"];
        conditions["I3mn312"] = [](PageNode*) {
            return flag("RRSPDeduction") || flag("HBPRepay") || flag("LLPRepay");
        };
        conditions["I2mn2"] = [](PageNode*) { return maritalTest(); };
        // The marital test alone is not enough: once there are two returns, this page no longer
        // comes.
        conditions["I2mn5"] = [](PageNode*) { return session().taxpayerNumber == 1 && maritalTest(); };
        conditions["I3mn032"] = [](PageNode*) { return flag("childCare") && session().taxpayerNumber == 1; };
        conditions["I3mn0321"] = [](PageNode*) {
            // A claim on return 0 settles the question for the couple, so return 1 is not asked
            // again.
            if (flagOf(0, "childCare") && session().currTaxpayer == 1) return false;
            return flag("childCare") && !flag("only_person");
        };
        conditions["I3mn0322"] = [](PageNode*) {
            // One of a couple has the higher income, so while return 0 is current and claims child
            // care, its answer sets the opposite on return 1: true there becomes false here. This
            // happens before the page decides, even when it then says no.
            if (session().currTaxpayer == 0 && flagOf(0, "childCare")) putFlag(1, "higher_income", !flagOf(0, "higher_income"));
            if (!flag("childCare") || flag("only_person")) return false;
            return flag("higher_income");
        };
        conditions["I3mn32"] = [](PageNode*) {
            if (!flag("childCare")) return false;
            // With childCare set, only_person brings I3mn32 and I3mn321. Otherwise the higher
            // income brings those two with partC_yes and neither without it; the lower income
            // brings I3mn32 and, if the test there allows it, I3mn322.
            return flag("only_person") || !flag("higher_income") || flag("partC_yes");
        };
        conditions["I3mn321"] = [](PageNode*) {
            if (!flag("childCare")) return false;
            if (flag("only_person")) return true;
            return flag("higher_income") && flag("partC_yes");
        };
        conditions["I3mn322"] = [](PageNode*) {
            if (!flag("childCare") || flag("only_person") || flag("higher_income")) return false;
            // A single return has no second one to ask, so the page comes; in a couple, partC_yes
            // is read from the return getSavedTaxpayer names.
            if (session().taxpayerNumber == 1) return true;
            return flagOf(getSavedTaxpayer(), "partC_yes");
        };
        // Asking adds T1163 to the return when it applies. QC, NT and NU stand in neither this
        // list nor the one of I3mn044, so there neither page comes.
        conditions["I3mn042"] = [](PageNode*) { return farmingPrograms({"AB", "ON", "SK", "PE"}, "T1163"); };
        conditions["I3mn044"] = [](PageNode*) {
            return farmingPrograms({"BC", "MB", "NB", "NL", "NS", "YT"}, "T1273");
        };
        conditions["I3mn043"] = [](PageNode*) { return flag("Farming") && !flag("CAIS"); };
        conditions["I3mn110"] = [](PageNode*) { return capitalGainPage("Qualified", "I3mn112"); };
        conditions["I3mn115"] = [](PageNode*) { return capitalGainPage("Stock", "I3mn116"); };
        conditions["I3mn117"] = conditions["I3mn115"];
        conditions["I3mn119"] = [](PageNode*) { return !flag("Qualified") && flag("CNIL"); };
        for (const char* n : {"I4mn03", "I4mn04", "I4mn05"}) conditions[n] = [](PageNode*) { return flag("AMT"); };
        // The benefit is claimed on a new return until the person says no: its
        // page (and the eligibility questions on it) comes whenever it is.
        conditions["I4mn37"] = [](PageNode*) {
            return flag("WITB") || !fieldText("line38102_yes", "S6").empty() ||
                   !fieldText("line38103_yes", "S6").empty();
        };
        conditions["I4mn31"] = [](PageNode*) { return false; };
        // getProvince returns unknown text as it is, so this holds only when no province is stored
        // at all.
        conditions["I4mn35"] = [](PageNode*) { return getProvince().empty(); };
        // The work here is the linking: the pages of each return's province are placed after this
        // one, which itself never shows. A null page gives position -1. Bridge::back repeats the
        // same linking when the province has changed.
        conditions["I4mn36"] = [](PageNode* page) {
            // Each return walks the set of its own province.
            const int position = page ? page->currIndex + 1 : -1;
            for (int r = 0; r < 2; ++r) linkProvPages(getProvince(r), position, r);
            return false;
        };
        conditions["I4mn50NS"] = [](PageNode*) { return true; };
        conditions["I5mn2"] = [](PageNode*) { return provinceIn({"AB", "MB", "ON", "SK"}); };

        // Holds in the case in which convertDec31 sets the reconciliation mark, but is read from
        // the page's copy rather than the flags. The "election" predicate below matches electOther
        // in the same way; there an empty answer counts as not "True".
        predicates["Dec31"] = [](FormData* c) {
            return ofCopy(c, "Dec31").str() == "True" && ofCopy(c, "fiscalYearChange").str() == "True";
        };
        predicates["election"] = [](FormData* c) {
            return ofCopy(c, "Dec31").str() != "True" && ofCopy(c, "fiscalYearChange").str() != "True";
        };
        predicates["climate"] = [](FormData*) { return provinceIn({"AB", "MB", "NB", "NL", "NS", "ON", "SK"}); };
        predicates["donor"] = [](FormData*) { return provinceIn({"ON", "NU", "BC"}); };
        predicates["dependantCredit"] = dependantCredit;
        // Defined through the same function, so for a given copy exactly one of the two predicates
        // holds.
        predicates["noDependantCredit"] = [](FormData* c) { return !dependantCredit(c); };
        predicates["claim32400"] = [](FormData* c) { return anyOf(c, {}, {"chart2_amount32400", "chart2_amount58600"}); };
        predicates["claim31300"] = [](FormData* c) { return anyOf(c, {}, {"chart2_amount31300", "chart2_amount58330"}); };
        predicates["claim30500"] = [](FormData* c) { return anyOf(c, {}, {"chart2_amount30500"}); };
        for (const char* line : {"line31205", "line31210", "line31215"}) {
            const std::string f = line;
            predicates[line] = [f](FormData* c) { return currProvince == "QC" && ofCopy(c, f).num() != 0; };
        }
        predicates["line47900"] = [](FormData*) { return currProvince != "QC"; };
        predicates["provS2"] = [](FormData*) { return provS2(); };
        predicates["provS11"] = [](FormData*) { return provS2(); };
        predicates["NUS2"] = [](FormData*) { return currProvince == "NU"; };
        predicates["SKS2"] = [](FormData*) { return currProvince == "SK"; };
        predicates["pensionAmount"] = [](FormData*) { return false; };
    }
};

Registry& registry() {
    // Built at the first call and kept until the program ends; each later call gets the same maps.
    static Registry r;
    return r;
}

std::string_view bare(std::string_view name) {
    // A name may be written with a colon at its end: "I3mn25:" and "I3mn25" find the same entry.
    // One colon is removed, not more.
    if (!name.empty() && name.back() == ':') name.remove_suffix(1);
    return name;
}

void unknown(const char* kind, std::string_view name) {
    platform::log("Interview: no " + std::string(kind) + " named " + std::string(name));
}

const std::vector<std::string> kActions = {
    "carryForward", "review",      "medical",      "donation", "CRAWeb",     "CRAWebT1135", "CRAWebT1134", "netfile",
    "netfileT1135", "RRSP",        "splitPension", "downloadData", "importData", "downloadNOA", "showNOA",
};

} // namespace

bool condition(std::string_view name, PageNode* page) {
    auto& m = registry().conditions;
    // find is used and not [], which would add an empty function under an unknown name. The page
    // may be null: I4mn36 is the one condition that reads it, and it tests it.
    auto it = m.find(bare(name));
    if (it == m.end()) {
        unknown("page condition", name);
        return false;
    }
    return it->second(page);
}

bool predicate(std::string_view name, FormData* copy) {
    auto& m = registry().predicates;
    auto it = m.find(bare(name));
    if (it == m.end()) {
        unknown("show predicate", name);
        return false;
    }
    return it->second(copy);
}

std::string amount(std::string_view name, FormData* copy) {
    auto& m = registry().amounts;
    auto it = m.find(bare(name));
    if (it == m.end()) {
        unknown("amount", name);
        return {};
    }
    return it->second(copy);
}

bool has(CallKind kind, std::string_view name) {
    // Tells whether a name is registered without calling it, so none of the effects some
    // conditions have takes place.
    name = bare(name);
    switch (kind) {
    case CallKind::Condition: return registry().conditions.count(name) > 0;
    case CallKind::Predicate: return registry().predicates.count(name) > 0;
    case CallKind::Amount: return registry().amounts.count(name) > 0;
    }
    return false;
}

std::vector<std::string> names(CallKind kind) {
    std::vector<std::string> out;
    auto collect = [&](const auto& m) {
        for (const auto& [k, v] : m) out.push_back(k);
    };
    switch (kind) {
    case CallKind::Condition: collect(registry().conditions); break;
    case CallKind::Predicate: collect(registry().predicates); break;
    case CallKind::Amount: collect(registry().amounts); break;
    }
    return out;
}

const std::vector<std::string>& buttonActions() { return kActions; }

bool isButtonAction(std::string_view name) {
    return std::find(kActions.begin(), kActions.end(), name) != kActions.end();
}

std::function<void(const std::string&)>& actionHandler() {
    // Starts empty. The caller gets a reference and sets the handler by assigning to it; runAction
    // tests for an empty one.
    static std::function<void(const std::string&)> h;
    return h;
}

void runAction(std::string_view name) {
    if (!isButtonAction(name)) {
        unknown("button action", name);
        return;
    }
    if (auto& h = actionHandler()) {
        h(std::string(name));
        return;
    }
    MsgBox("This command is not available yet.");
}

std::string getProvince(int ret) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"Alberta", "AB"},
        {"British Columbia", "BC"},
        {"Manitoba", "MB"},
        {"New Brunswick", "NB"},
        {"Newfoundland and Labrador", "NL"},
        {"Nova Scotia", "NS"},
        {"Northwest Territories", "NT"},
        {"Nunavut", "NU"},
        {"Ontario", "ON"},
        {"Prince Edward Island", "PE"},
        {"Quebec", "QC"},
        {"Saskatchewan", "SK"},
        {"Yukon Territory", "YT"},
        {"Multiple Jurisdiction", "MJ"},
    };
    const std::string stored = getFieldValue("dec31_province", "ID", 0, ret).str();
    // "Ontario" gives "ON". Text not in the list comes back unchanged, so a stored code still
    // works and an empty field stays empty.
    for (const auto& [n, code] : kNames)
        if (stored == n) return code;
    return stored;
}

void linkProvPages(std::string_view code, int position, int ret) {
    // A return without a page tree is passed over, which is why callers can loop over returns 0
    // and 1 without asking how many there are.
    if (PageTree* t = pageTree(ret)) t->linkProvince(code, position);
}

std::string fieldText(std::string_view field, std::string_view form, long long copy) {
    // A negative copy is read as copy 0.
    return getFieldValue(field, form, copy < 0 ? 0 : static_cast<int>(copy)).str();
}

double fieldNumber(std::string_view field, std::string_view form, long long copy) {
    return getFieldValue(field, form, copy < 0 ? 0 : static_cast<int>(copy)).num();
}

std::optional<FieldAnswer> fieldAnswer(std::string_view id) {
    constexpr std::string_view kPrefix = "ans:";
    if (id.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    id.remove_prefix(kPrefix.size());
    // After the prefix, "S6:line38102:yes" has its colons at 2 and 12, which gives form S6, field
    // line38102 and yes.
    const size_t a = id.find(':');
    const size_t b = a == std::string_view::npos ? a : id.find(':', a + 1);
    // Missing colons, an empty form or an empty field give no answer; Bridge::input then tries the
    // id as a flag name ending in Yes or No.
    if (a == 0 || b == std::string_view::npos || b == a + 1) return std::nullopt;
    const std::string_view which = id.substr(b + 1);
    if (which != "yes" && which != "no") return std::nullopt;
    return FieldAnswer{std::string(id.substr(0, a)), std::string(id.substr(a + 1, b - a - 1)), which == "yes"};
}

namespace {
FieldData* answerField(const FieldAnswer& a) {
    Taxpayer* tp = currentReturn();
    FormBase* d = tp ? tp->form(a.form) : nullptr;
    FormData* c = d ? d->copy(0) : nullptr;
    // Each question has a pair of fields: line38102 answered yes is line38102_yes, answered no
    // line38102_no.
    return c ? c->field(a.field + (a.yes ? "_yes" : "_no")) : nullptr;
}
} // namespace

bool hasAnswer(const FieldAnswer& a) {
    // Asks for one field of the pair, so false for yes does not mean that no was answered.
    const FieldData* f = answerField(a);
    return f && !f->value.empty();
}

bool giveAnswer(const FieldAnswer& a) {
    Taxpayer* tp = currentReturn();
    // The field is looked for before the form is switched on, so a wrong name leaves the return
    // unchanged.
    if (!tp || !answerField(a)) {
        unknown("answer field", a.form + "." + a.field);
        return false;
    }
    formlist& cat = tp->formList;
    const int i = cat.indexOf(a.form);
    bool switchedOn = false;
    // Type "D" forms count as part of the return without a used mark. For others the mark comes
    // first, then the calculation, then the list that shows the form.
    if (i >= 0 && cat.getFormType(i) != "D" && !cat.getFormUsed(i)) {
        cat.setFormUsed(i, true);
        calExternal(a.form, 0);
        platform::navigator().generateFormList();
        switchedOn = true;
    }
    // Fetched again, because the form may have been switched on and calculated since the first
    // look.
    FieldData* f = answerField(a);
    if (!f) return false;
    // Kept before the entry overwrites it: the comparison and the record below both need the old
    // text.
    const std::string old = f->dispValue;
    // Even when the entry is refused, a form switched on has changed the return, and the caller
    // must learn that to mark it unsaved.
    if (!applyUserEntry(*f, "X")) return switchedOn;
    // Recorded as an entry typed on the form is (unsaved, on a filed
    // return's change list).
    const bool changed = f->dispValue != old && recordUserEdit(*f, old, a.form);
    if (platform::screen().form == a.form) platform::formView().refresh();
    return changed || switchedOn;
}

std::string amountText(double x) {
    // Zero gives an empty text, not a zero amount, so an absent credit leaves its place blank.
    if (x == 0) return {};
    return fmtGrouped(x, 2);
}

} // namespace t1::interview
