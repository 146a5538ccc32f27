// What the provincial schedules 2 and 11 share: their declared sources,
// made at start-up and kept for the program's life, and the two readings
// of the 428 both take.
#pragma once

#include <string>
#include <string_view>

namespace t1::provsched {

// Keeps a source list made at start-up for the program's life.
const char* keep(std::string s);
// "line51 line61510" read on `form`: "ON428:line51 ON428:line61510".
std::string on(const std::string& form, std::string_view names);
// The sum of the named lines of `form`.
double sumOn(const std::string& form, std::string_view names);
// The 428's taxable income, or above its first bracket the income its tax
// stands for at the lowest rate (the sources are those of `incomeSources`).
double incomeAtLowestRate(const std::string& form428, const char* incomeLine, const char* taxLine);
std::string incomeSources(const std::string& form428, const char* incomeLine, const char* taxLine);

} // namespace t1::provsched
