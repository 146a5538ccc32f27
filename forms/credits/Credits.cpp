/*
 * Gathers amounts the credit schedules need from other forms and holds entries to their ceilings.
 * The amount helpers read fields or take figures and only return a number, while the checks refuse
 * an entry by showing a message and returning false. Lowering an entry is put off: lowerToBound
 * notes where the entry is, then waits through afterSettling, or through the queue that
 * whenBatchEnds fills and batchEnded empties. The inBatch flag decides which of the two applies.
 */
#include "forms/credits/Credits.h"

#include "forms/Dollars.h"
#include "forms/figures/Federal.h"
#include "forms/figures/provinces/ON.h"
#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace t1::credits {

bool shownEmpty(std::string_view name, std::string_view form) {
    (void)fieldValue(name, form);   // the declared read
    FieldData* s = sourceField(name, form);
    // A source that isn't found counts as empty. The displayed text is tested because the number
    // alone can't tell a blank from a 0.
    return !s || s->dispValue.empty();
}

double incomeToCover() {
    const double taxable = FormData::num("line26000", "T1");
    double base = taxable;
    if (taxable > FormData::num("col2_line2", "T1")) {
        const double rate = FormData::num("col1_line4", "T1");
        const double tax = calcProvince() == "QC" ? FormData::num("line47_QC", "T1") : FormData::num("line44", "T1");
        // Dividing the tax by the rate gives the income that would bear it at that rate: tax of
        // 12,000 at 0.15 stands for 80,000. A rate of 0 gives a base of 0 instead of a division by
        // zero.
        base = rate > 0 ? tax / rate : 0;
    }
    return base + FormData::num("line8A", "T1206");
}

double contributionCredits() {
    double total = 0;
    for (const char* line : {"line30800", "line31000", "line31200", "line31217", "line31220", "line31240", "line31260",
                             "line31285", "line31270", "line31300", "line31350"})
        total += FormData::num(line, "T1");
    if (calcProvince() == "QC")
        for (const char* line : {"line31205", "line31210", "line31215"}) total += FormData::num(line, "T1");
    return total + FormData::num("line51200", "RC269");
}

namespace {
std::vector<std::function<void()>>& batchEndQueue() {
    static std::vector<std::function<void()>> q;
    return q;
}
} // namespace

void whenBatchEnds(std::function<void()> fn) {
    if (!inBatch) return fn();
    batchEndQueue().push_back(std::move(fn));
}

void batchEnded() {
    std::vector<std::function<void()>> waiting;
    // The swap empties the queue before anything runs. A function that queues another one
    // therefore adds to the new queue, not to the vector being walked, and that one waits for the
    // next call.
    waiting.swap(batchEndQueue());
    for (auto& fn : waiting) fn();
}

void lowerToBound(FormData& copy, const char* entry, const char* bound) {
    // The copy is found again by its return, form and place when the
    // lowering runs: a load builds the copies anew.
    const FormBase* def = copy.parent;
    const int ret = def && def->parent ? def->parent->index() : 0;
    const std::string form = def ? def->formName : std::string();
    const int at = def ? def->indexOf(&copy) : -1;
    // The form name is copied, but entry and bound are kept as bare pointers, so callers must pass
    // strings that outlive the wait, such as literals. A place of -1 makes the lowering do
    // nothing.
    auto lower = [ret, form, at, entry, bound] {
        Taxpayer* tp = taxpayerAt(ret);
        FormBase* d = tp && at >= 0 ? tp->form(form) : nullptr;
        FormData* c = d ? d->copy(static_cast<size_t>(at)) : nullptr;
        FieldData* e = c ? c->field(entry) : nullptr;
        FieldData* b = c ? c->field(bound) : nullptr;
        // Both values are read when the lowering runs, so the latest bound counts: an entry of 500
        // against 300 becomes 300, and one of 200 stays.
        if (e && b && e->numValue > b->numValue) e->setFieldValue(fmtF(b->numValue));
    };
    // Inside a load the bound may not be worked yet: the entry is lowered
    // once the load has recalculated the return.
    if (inBatch) return whenBatchEnds(lower);
    afterSettling([lower] {
        // A load may have begun between the request and this moment, so the flag is tested again.
        if (inBatch) return whenBatchEnds(lower);
        lower();
    });
}

bool withinBound(const FormData& copy, const std::string& typedText, const char* bound, const char* message) {
    FieldData* b = copy.field(bound);
    // The bound is rounded to cents so that the amount a person sees can be typed: 66.666 accepts
    // 66.67 and refuses 66.68. A missing bound counts as 0.
    if (numberOf(typedText) <= roundTo(b ? b->numValue : 0, 2)) return true;
    setMsgBox(message);
    return false;
}

namespace {
std::string capMessage(double cap, const char* line) {
    return std::string("Line ") + line + " can't be greater than " + dollars(cap);
}
} // namespace

bool withinCap(const std::string& typedText, double cap, const char* line) {
    if (numberOf(typedText) <= cap) return true;
    setMsgBox(capMessage(cap, line) + ".");
    return false;
}

bool withinSharedCap(const FieldData& f, const std::string& typedText, double cap, const char* line) {
    if (!withinCap(typedText, cap, line)) return false;
    // The other return is found as 1 minus this one's index, which works only for the pair 0 and
    // 1.
    if (session().taxpayerNumber != 2 || !f.parent) return true;
    const double theirs = getFieldValue(f.fieldName, f.parent->formName(), 0, 1 - f.ownerIndex()).num();
    // With a cap of 10,000 and 6,000 on the other return, 4,000 is accepted and 4,001 refused.
    if (numberOf(typedText) + theirs <= cap) return true;
    setMsgBox(capMessage(cap, line) + " for you and your spouse or common-law partner together.");
    return false;
}

namespace {
double attendantCareMaximum(bool died) {
    return died ? fed::kAttendantCareMaximumYearOfDeath : fed::kAttendantCareMaximum;
}
} // namespace

double allowedAttendantCare(double paid, bool died) { return std::min<double>(paid, attendantCareMaximum(died)); }
double allowedAdaptedVan(double cost) { return std::min<double>(fed::kAdaptedVanRate * cost, fed::kAdaptedVanMaximum); }
double allowedPatientMoving(double paid) { return std::min<double>(paid, fed::kPatientMovingMaximum); }
// Ontario's part starts where the federal one stops, using the same maximum, so no dollar counts
// in both. If that maximum were 10,000, 12,000 paid would leave 2,000 here, subject to Ontario's
// own limit.
double ontarioAttendantCare(double paid, bool died) {
    return std::min<double>(std::max(0.0, paid - attendantCareMaximum(died)), on::kMedicalAttendantCareExtra);
}
// The federal rate is applied to the cost first; only the part of that result above the federal
// maximum is left for Ontario.
double ontarioAdaptedVan(double cost) {
    return std::min<double>(std::max(0.0, fed::kAdaptedVanRate * cost - fed::kAdaptedVanMaximum), on::kMedicalAdaptedVanExtra);
}
double ontarioPatientMoving(double paid) {
    return std::min<double>(std::max(0.0, paid - fed::kPatientMovingMaximum), on::kMedicalPatientMovingExtra);
}

double cappedDifference(double a, double b, double cap) {
    double x = a - b;
    // A cap of 0 means no cap: 500 less 200 gives 300, but 250 with a cap of 250.
    if (cap != 0) x = std::min(x, cap);
    return std::max(0.0, x);
}

bool marriedOrRefuse(int ret) {
    for (const char* name : {"married", "common_law"})
        if (!getFieldValue(name, "ID", 0, ret).str().empty()) return true;
    if (!getFieldValue("marriageChange", "APPENDIX", 0, ret).str().empty()) return true;
    setMsgBox("You must be married or living common-law to claim the credit (form ID).\n"
              "If your marital status changed in this tax year, designate it on form APPENDIX.");
    return false;
}

} // namespace t1::credits
