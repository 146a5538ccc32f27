// The review's three chains of rules, by name, in the order they run.
#pragma once

#include "review/Rules.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace t1::review {

// The whole return.
std::span<const char* const> chainEPS();
// What electronic filing needs.
std::span<const char* const> chainNetfile();
// A return being amended (ReFILE).
std::span<const char* const> chainReFile();

// The rule of that name in the families' tables (nullptr: none yet).
RuleFn findRule(std::string_view name);
// The names of the chains that no family has a rule for yet, in chain order.
std::vector<std::string> rulesWithoutFunction();

} // namespace t1::review
