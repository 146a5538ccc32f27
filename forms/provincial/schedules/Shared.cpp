/*
 * Turns the space-separated line names of the province tables into source lists or sums, so one
 * string can serve both what a line declares and what it reads.
 */
#include "forms/provincial/schedules/Shared.h"

#include "model/FormData.h"

#include <deque>
#include <sstream>

namespace t1::provsched {

const char* keep(std::string s) {
    // A deque that grows at its end leaves its elements in place, so pointers given out earlier
    // stay valid; a growing vector would move short strings and break them.
    static std::deque<std::string> kept;
    return kept.emplace_back(std::move(s)).c_str();
}

std::string on(const std::string& form, std::string_view names) {
    std::istringstream in{std::string(names)};
    std::string out, name;
    while (in >> name) out += (out.empty() ? "" : " ") + form + ":" + name;
    return out;
}

double sumOn(const std::string& form, std::string_view names) {
    std::istringstream in{std::string(names)};
    double total = 0;
    std::string name;
    while (in >> name) total += FormData::num(name, form);
    return total;
}

double incomeAtLowestRate(const std::string& form428, const char* incomeLine, const char* taxLine) {
    const double taxable = FormData::num(incomeLine, form428);
    if (taxable <= FormData::num("col2_line2", form428)) return taxable;
    const double rate = FormData::num("col1_line4", form428);
    // Tax of 3,000 at a rate of 0.05 gives 60,000. A zero rate gives 0 instead of a division by
    // zero.
    return rate > 0 ? FormData::num(taxLine, form428) / rate : 0;
}

std::string incomeSources(const std::string& form428, const char* incomeLine, const char* taxLine) {
    return on(form428, std::string(incomeLine) + " col2_line2 " + taxLine + " col1_line4");
}

} // namespace t1::provsched
