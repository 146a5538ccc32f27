/*
 * Keeps the rule names of the review in run order and finds the function behind each name. The
 * chains give only the order and the families' tables only the functions; the name is the single
 * link, so a spelling that differs compiles and shows up only as nullptr from findRule. The lookup
 * table is built from the families on the first search and kept from then on, and
 * rulesWithoutFunction searches it for each chain name.
 */
#include "review/Chains.h"

#include "model/Messages.h"

#include <string>
#include <unordered_map>

namespace t1::review {

namespace {

const char* const kEPS[] = {
    "EPSOAS", "EPSCPP", "EPSCPPElection", "EPSCPPRevocation",
    "EPSOverPayment", "EPSSpouseName", "EPS121", "EPSDOB",
    "EPSGlobal", "EPSDeceased", "EPSMoveDate", "EPSEntryDate",
    "EPSMarried", "EPSSpouseIncome", "EPSSpouseUCCB", "EPSSpouseRDSP",
    "EPSSpouseAmount", "EPSRRSP", "EPSF208", "EPSDivorced",
    "EPS240", "EPS324", "EPSS2", "EPSS2MJ",
    "EPSS3", "EPSS6", "EPSS8", "EPSS9",
    "EPSS10", "EPSBC428", "EPSBC428MJ", "EPSBC479",
    "EPSQC", "EPSON428", "EPSON428MJ", "EPSON_BEN",
    "EPSON479", "EPSMB428", "EPSMB479", "EPSNS428",
    "EPSNS428MJ", "EPSNT479", "EPSNU428MJ", "EPSNU479",
    "EPSPE_S2", "EPSPE428", "EPSPE428MJ", "EPSSK428",
    "EPSYT479", "EPSRC360", "EPSRC383", "EPSPeriod1",
    "EPSSelfEmploy", "EPSCAIS", "EPSNoIncome", "EPS6808",
    "EPSF9922", "EPST936", "EPSF5354", "EPSF129",
    "EPSS5A", "EPSF305", "EPSF306", "EPSF313",
    "EPSF58330", "EPSF318", "EPSF232", "EPST691",
    "EPST1014_1", "EPST1014_2", "EPST1212", "EPST1164",
    "EPST1273", "EPST1274", "EPST224", "EPST2125",
    "EPST3", "EPST4", "EPST4A", "EPSS11",
    "EPSS12", "EPSS15", "EPSQCCPP", "EPSF113",
    "EPSF115", "EPSF116", "EPSF11900", "EPSF210",
    "EPSF10102", "EPSF220", "EPSF244", "EPSF253",
    "EPSF266", "EPSF326", "EPSF352", "EPSF367",
    "EPSF5112", "EPSF457", "EPSF465", "EPST1206",
    "EPST1272", "EPST2017", "EPSNB428", "EPSNL428",
    "EPSNL428MJ", "EPSNL479", "EPSLogging", "EPST1032",
    "EPSRC62", "EPSRC267", "EPSRC268", "EPSRC269",
    "EPSRCForms", "EPSBC", "EPSNT", "EPSYT",
    "EPSInstalment", "EPST2091_IND_", "EPST1255", "EPST2043",
    "EPST5013", "EPST2203", "EPSS5AMJ",
};
// Stops the build when a name is lost or added unnoticed; a wanted change must change the count
// too.
static_assert(std::size(kEPS) == 123);

const char* const kNetfile[] = {
    "EPSSIN", "EPSProvince1", "EPST1170", "EPST778", "EPST89", "EPST90",
    "EPST1129", "EPST2209", "EPSF141", "EPSPriorYear", "EPST1135", "EPST1134",
};

const char* const kReFile[] = {"EPSReFileNewcomer"};

// The keys are views of the rows' names, not copies, so those names must last as long as the
// table, as string literals do.
const std::unordered_map<std::string_view, RuleFn>& byName() {
    static const auto table = [] {
        std::unordered_map<std::string_view, RuleFn> t;
        // emplace leaves an existing entry alone: of two rules with one name, the family listed
        // first in families() wins and the later one is only logged.
        for (FamilyFn family : families())
            for (const RuleEntry& e : family())
                if (!t.emplace(e.name, e.fn).second) logLine(std::string("review: rule named twice: ") + e.name);
        return t;
    }();
    return table;
}

} // namespace

std::span<const char* const> chainEPS() { return kEPS; }
std::span<const char* const> chainNetfile() { return kNetfile; }
std::span<const char* const> chainReFile() { return kReFile; }

RuleFn findRule(std::string_view name) {
    auto it = byName().find(name);
    return it == byName().end() ? nullptr : it->second;
}

std::vector<std::string> rulesWithoutFunction() {
    std::vector<std::string> missing;
    for (auto chain : {chainEPS(), chainNetfile(), chainReFile()})
        for (const char* name : chain)
            if (!findRule(name)) missing.emplace_back(name);
    return missing;
}

} // namespace t1::review
