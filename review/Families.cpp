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

std::span<const FamilyFn> families() {
    static const FamilyFn all[] = {
        identityRules,
        spouseRules,
        contributionRules,
        planRules,
        cppElectionRules,
        workersBenefitRules,
        refileRules,
    };
    return all;
}

} // namespace t1::review
