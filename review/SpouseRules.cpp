#include "review/Rules.h"

namespace t1::review {

namespace {

const RuleEntry kRules[] = {
    {nullptr, nullptr},
};

} // namespace

std::span<const RuleEntry> spouseRules() { return std::span(kRules).first(0); }

} // namespace t1::review
