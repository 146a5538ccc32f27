// The rule of a return being amended (ReFILE).
#include "review/RuleKit.h"
#include "review/Run.h"

#include <cstdlib>

namespace t1::review {

namespace {

const char* const kNewcomer = "You cannot use ReFile to change tax return for a newcomer to Canada.";

double asNumber(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// A newcomer's return (a date of entry now or when it was filed) cannot be
// amended through ReFILE.
bool EPSReFileNewcomer() {
    const double filedMonth = asNumber(getFieldValue4ReFile("entry_month", "ID"));
    const double filedDay = asNumber(getFieldValue4ReFile("entry_day", "ID"));
    if (filedMonth != 0 || filedDay != 0 || num("entry_month", "ID") != 0 || num("entry_day", "ID") != 0)
        error(kNewcomer, "entry_month", "ID");
    return true;
}

const RuleEntry kRules[] = {
    {"EPSReFileNewcomer", rule<EPSReFileNewcomer>},
};

} // namespace

std::span<const RuleEntry> refileRules() { return kRules; }

} // namespace t1::review
