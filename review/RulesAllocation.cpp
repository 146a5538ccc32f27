// The review rule of the allocation of self-employment income over the
// provinces and territories (T2203) against the multiple-jurisdiction mark.
#include "review/RuleKit.h"

#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Helpers.h"
#include "model/PostalProvince.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <string>

namespace t1::review {
namespace {

// The values index kTexts, so both lists must keep the same order.
enum Text { kNotMJ, kTwoLines, kQCOutside, kNoIncome, kTotal, kStatementProv, kResidence, kNotEnabled };

const char* const kTexts[] = {
    "Do not complete Form T2203 UNLESS the province or territory of self-employment (form ID) is MJ.",
    "When the province or territory of self-employment (form ID) is MJ, an entry is required in at least two of "
    "the lines at column 4 of T2203.",
    "When the province of residence on December 31 is Quebec (form ID), field 52220 of T2203 cannot have an entry "
    "as any business income earned outside Canada must be allocated to Quebec.",
    "When the province or territory of self-employment is MJ (form ID), at least one of fields 12200, 13500, 13700, "
    "13900, 14100 and/or 14300 on form T1 is required.",
    "The total income allocated to all jurisdictions at column 4 of T2203 must be equal to line 1 of T2203.",
    "You have claimed self-employment income for province/territory %@.\nYou need to enter self-employment income "
    "allocated to %@ in column 2 of T2203. Enter 0 in column 2 if you have self-employment loss.",
    "Your province of resident on Dec. 31 on form ID is %@.\nYou need to enter self-employment income allocated to "
    "%@ in column 2 of T2203. Enter 0 in column 2 if you have no self-employment income or have self-employment "
    "loss.",
    "NETFILE for MJ return is not enabled. Please use menu Help->Check for Updates to see if a new software release "
    "is ready.",
};
std::string T(Text t) { return kTexts[t]; }

// These codes are appended to "column2_" and "column3_" to form field names, so they must match
// the names used on T2203. Their order decides which entry is reported first when the return is
// not MJ.
const char* const kJurisdictions[] = {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "QC", "PE", "SK", "YT", "NR"};

// Works in two separate ways. Without the MJ mark the form should be empty, and the first entry
// found ends the rule. With the mark, the checks run one after another and each adds its own
// findings.
bool EPST2203() {
    const char* F = "T2203";
    if (!isMJ()) {
        for (const char* x : kJurisdictions) {
            const std::string c2 = std::string("column2_") + x, c3 = std::string("column3_") + x;
            const double v2 = num(c2, F);
            // An amount of exactly 0.01 in column 2 is treated like an empty one; column 3 has no
            // such exception.
            if (v2 != 0 && v2 != 0.01) {
                error(T(kNotMJ), c2, F);
                return true;
            }
            if (num(c3, F) != 0) {
                error(T(kNotMJ), c3, F);
                return true;
            }
        }
        return true;
    }
    int count = 0;
    for (const char* x : kJurisdictions) {
        // Quebec never adds to the count, and a Quebec resident is excused from the two-line
        // minimum below.
        if (std::string(x) == "QC") continue;
        const std::string line = lineFromProvMJ(x);
        // A jurisdiction counts once, through its column 2 or a nonzero line. An empty line name
        // is ruled out before num() is asked for it.
        if (shown(std::string("column2_") + x, F) || (!line.empty() && num(line, F) != 0)) ++count;
    }
    if (count < 2 && province() != "QC") error(T(kTwoLines), "line52100", F);
    if (province() == "QC" && num("line52220", F) != 0) error(T(kQCOutside), "line52220", F);
    if (num("line12200", "T1") == 0 && !selfEmployed()) error(T(kNoIncome), "self_employ_province", "ID");
    const double total = num("column4_total", F), line1 = num("line1", F);
    // Allows about a cent of difference: 1000.00 against 1000.005 passes, 1000.00 against 1000.02
    // is reported.
    if (total > line1 + 0.01 || total < line1 - 0.01) error(T(kTotal), "column4_total", F);
    if (Taxpayer* tp = currentReturn())
        for (FormBase* d : tp->allForms) {
            if (!d || d->internalField) continue;
            // Only the first five characters are compared, so a longer form name beginning with
            // one of these codes is included too.
            if (!oneOf(d->formName.substr(0, 5), {"T1163", "T1164", "T1273", "T1274", "T2032", "T2042", "T2121",
                                                  "T2125", "T5013"}))
                continue;
            for (FormData* c : d->formDatas) {
                const std::string pc = ctext(*c, "postal_code");
                if (pc.empty()) continue;
                // The first three characters of the postal code decide the province; a code that
                // yields none is skipped.
                const std::string p = provinceFromPostalCode(pc.substr(0, 3));
                // Tests for an entry, not an amount, as the message lets the user enter 0 for a
                // loss. It runs for each copy, so two statements in one province report twice.
                if (!p.empty() && !shown("column2_" + p, F))
                    error(fill(T(kStatementProv), {p, p}), "column2_" + p, F);
            }
        }
    const std::string home = province();
    // The home province needs its column 2 entry even when no statement was found there.
    if (!shown("column2_" + home, F)) error(fill(T(kResidence), {home, home}), "column2_" + home, F);
    if (!session().MJIsReady) error(T(kNotEnabled), "self_employ_province", "ID");
    return true;
}

} // namespace

const RuleEntry kAllocationRules[] = {{"EPST2203", rule<EPST2203>}};
std::span<const RuleEntry> allocationRules() { return kAllocationRules; }

} // namespace t1::review
