// The tables of the review's rule families of credits, dependants,
// provinces, statements, slips, deductions, foreign reporting, allocation,
// AgriStability and RC forms: each names its rules for the chains.
#pragma once

#include "review/RuleKit.h"

#include <span>

namespace t1::review {

extern const std::span<const RuleEntry> creditRules;
extern const std::span<const RuleEntry> dependantRules;
extern const std::span<const RuleEntry> provincialEastRules;
extern const std::span<const RuleEntry> provincialWestRules;
extern const std::span<const RuleEntry> fiscalPeriodRules;
extern const std::span<const RuleEntry> statementRules;
extern const std::span<const RuleEntry> slipRules;
extern const std::span<const RuleEntry> deductionRules;
extern const std::span<const RuleEntry> foreignRules;
extern const std::span<const RuleEntry> allocationRules;
extern const std::span<const RuleEntry> agriRules;
extern const std::span<const RuleEntry> rcFormRules;

} // namespace t1::review
