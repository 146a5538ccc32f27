// The interview's flag table: every return starts with these yes/no answers,
// all clear and enabled.
#include "interview/Flags.h"

#include <vector>

namespace t1::interview {

namespace {

// These flags sit directly under the root. Lookups go by exact name, so the spelling,
// "Employement" included, must match the group parents below and the identifiers in the pages. A
// new name should not have an underscore as its next-to-last character, because flagExists cuts
// such an ending off before it looks the name up.
constexpr const char* kTopFlags[] = {
    "spouse_together", "maritalStatus", "Employement", "Self-employement", "Rental", "Investment",
    "Retirement", "Student", "Dec31", "fiscalYearChange", "CAIS", "CCA", "Motor", "supportPayments",
    "spouseRRSP", "foreign", "otherIncome", "RRSP", "disability", "childCare", "northern", "moving",
    "taxShelter", "loss", "ABIL", "carryBack", "supportPayment", "splitPension", "otherExpense",
    "foreignPension1", "foreignPension2", "foreignPension3", "PRPPInfo", "FHSADeduction", "QBTDeduction",
    "AMT", "RESPTax", "splitTax", "profitSharing", "box11T5006", "spouseAmount", "spouseTransfer", "tuition",
    "disabilityAmount", "donation", "union", "political", "studentLoan", "logging", "pension", "overseas",
    "medical", "labour", "under18", "WITB", "familyCut", "homeBuyer", "fireFighter", "accessibility",
    "digitalNews", "ABRoyalty", "ABPolitical", "ABStock", "BCVenture", "BCPolitical", "BCMining",
    "BCMining1", "BCITC", "BCShare", "BCBasic", "BCLogging", "BCTraining1", "BCTraining2", "BCRenovation",
    "BCShip", "BCFood", "BCClean", "BCRenter", "MBPolitical", "MBLabour", "MBMineral", "MBPersonal",
    "MBFamily", "MBEducation", "MBSchool", "MBCoop", "MBOdour", "MBGreen", "MBDevelopment", "MBInvestment",
    "MBBook", "MBCaregiver", "MBAdvanceTuition", "MBFertility", "MBFitness", "MBPrinting", "MBEmployee",
    "MBTeaching", "MBRenter", "NBLowIncome", "NBPolitical", "NBSmallBusiness", "NBCapital", "NBHomeReno",
    "NLPolitical", "NLLowIncome", "NLEquity", "NLRD", "NLResort", "NLDividend", "NLVenture", "NLActivity",
    "NSYoungChild", "NSLowIncome", "NSEquity", "NSPolitical", "NSLabour", "NSGraduate", "NSFirefighter",
    "NSFoodBank", "NSVenture", "NSInnovation", "NSChildSport", "NTCost", "NTPolitical", "NUYoungChild",
    "NUCost", "NUPolitical", "NUITC", "NUFirefighter", "ONPolitical", "ONSeniorTransit", "ONSelfEmploy",
    "ONFund", "ONApplication", "ONFood", "ONChildCare", "ONStaycation", "PEYoungChild", "PETeacher",
    "PELowIncome", "PEPolitical", "PEEquity", "QCTransfer", "QCLogging", "SKPolitical", "SKGraduate",
    "SKMineral", "SKLabour", "SKTool", "SKSPP", "SKChild", "SKGraduate1", "SKGraduate2", "SKActive",
    "SKHomeBuyer", "SKResponder", "YTPolitical", "YTITC", "YTLabour", "YTMining", "YTRD", "YTFirstNation",
    "YTCarbon", "training", "educator", "refundable", "instalment", "multiGen",
};
// The flags to add beneath one parent, which is given by name and looked up when the table is
// built.
struct FlagGroup { const char* parent; std::vector<const char*> names; };
// Order matters: "CapitalGains" is created by the "Investment" group, so its own group must come
// later or its parent would not be found yet. That chain makes "Qualified" a third-level flag.
const FlagGroup kFlagGroups[] = {
    {"Employement", {"OtherEmployementIncome", "ClergyResidenceDeduction", "EmploymentExpenses", "ElectPayCPP", "StopCPPElection", "MealsLodgingExpenses", "SecurityOptionsBenefits", "WageLoss"}},
    {"Self-employement", {"Business", "Professional", "Farming", "Fishing", "StopCPPElection1", "selfEmploymentEI", "ITC"}},
    {"Investment", {"CapitalGains", "Dividends", "Interest", "InterestExpenses", "CCEE", "CNIL", "ITC1"}},
    {"CapitalGains", {"Qualified", "CapitalGift", "Stock", "CapitalReserve", "principalResidence", "capital100", "propFlip"}},
    {"foreign", {"multiCountry"}},
    {"childCare", {"only_person", "higher_income", "partC_yes"}},
    {"RRSP", {"RRSPDeduction", "RPPDeduction", "HBPRepay", "LLPRepay", "HBPWD", "LLPWD"}},
};

// Looks among the root's children first and then one level further down, so a group's parent may
// be a first- or second-level flag but not a deeper one. If a name stood at both levels, the
// first-level flag would win.
InterviewFlags* findIn(InterviewFlags& root, const std::string& name) {
    if (InterviewFlags* f = root.children.objectForKey(name)) return f;
    for (InterviewFlags* c : root.children)
        if (InterviewFlags* f = c->children.objectForKey(name)) return f;
    return nullptr;
}

} // namespace

// Top flags go in before the groups, which need them as parents. attach calls this only while the
// table has no children, so answers already given are not touched.
void init_flags(InterviewFlags& root) {
    for (const char* name : kTopFlags) root.addChild(name);
    for (const FlagGroup& g : kFlagGroups) {
        InterviewFlags* parent = findIn(root, g.parent);
        // A parent that is not found drops its whole group without a message, so a misspelt parent
        // shows up only as flags that do not exist.
        if (!parent) continue;
        for (const char* name : g.names) parent->addChild(name);
    }
}

int flagCount(const InterviewFlags& root) {
    int n = 0;
    // Each child counts once plus whatever lies below it, and the root itself is left out.
    // "Investment" adds 15: itself, its 7 children and the 7 under "CapitalGains".
    for (InterviewFlags* c : root.children) n += 1 + flagCount(*c);
    return n;
}

} // namespace t1::interview
