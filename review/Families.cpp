// The rule families. A family is one source file of rules with a function
// answering its table of (name, rule) rows; add its line to both lists.
#include "review/Rules.h"

namespace t1::review {

std::span<const RuleEntry> identityRules();
std::span<const RuleEntry> spouseRules();
std::span<const RuleEntry> contributionRules();
std::span<const RuleEntry> planRules();
std::span<const RuleEntry> cppElectionRules();
std::span<const RuleEntry> workersBenefitRules();
std::span<const RuleEntry> refileRules();
std::span<const RuleEntry> creditRules();
std::span<const RuleEntry> dependantRules();
std::span<const RuleEntry> provincialEastRules();
std::span<const RuleEntry> provincialWestRules();
std::span<const RuleEntry> fiscalPeriodRules();
std::span<const RuleEntry> statementRules();
std::span<const RuleEntry> slipRules();
std::span<const RuleEntry> deductionRules();
std::span<const RuleEntry> foreignRules();
std::span<const RuleEntry> allocationRules();
std::span<const RuleEntry> agriRules();
std::span<const RuleEntry> rcFormRules();

std::span<const FamilyFn> families() {
    static const FamilyFn all[] = {
        identityRules,
        spouseRules,
        contributionRules,
        planRules,
        cppElectionRules,
        workersBenefitRules,
        refileRules,
        creditRules,
        dependantRules,
        provincialEastRules,
        provincialWestRules,
        fiscalPeriodRules,
        statementRules,
        slipRules,
        deductionRules,
        foreignRules,
        allocationRules,
        agriRules,
        rcFormRules,
    };
    return all;
}

} // namespace t1::review
