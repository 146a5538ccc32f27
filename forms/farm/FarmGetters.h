// What the filing getters of the farm statements share (Getters.cpp,
// T1274Getters.cpp): reading the copy's own fields and the main
// statement's, and the entries every AgriStability statement answers
// alike. A statement's table takes these entries and adds its own.
#pragma once

#include "forms/slips/Getters.h"
#include "model/FormData.h"

#include <string>
#include <string_view>
#include <vector>

namespace t1::farm::getters {

inline GetterAnswer text(std::string s) { return GetterAnswer::of(std::move(s)); }
inline GetterAnswer yes(bool b) { return GetterAnswer::flag(b); }
inline bool ticked(const std::string& s) { return !s.empty(); }

std::string own(const FormData& c, std::string_view name);
double ownNum(const FormData& c, std::string_view name);
// The statement that holds the contact person and the program answers for
// every statement of its kind: T1163 for T1163 and T1164, T1273 for T1273
// and T1274.
const char* mainStatement(const FormData& c);
// A field of the main statement: the copy's own when it is the main
// statement, else the first main statement copy's (empty while that form
// is not built).
std::string mainField(const FormData& c, std::string_view name);
// The first `n` characters.
std::string cut(std::string s, size_t n);
// A yes/no pair: "1" for the first, "2" for the second, "" for neither.
std::string pair(const std::string& first, const std::string& second);
std::string format(const char* fmt, double a, double b = 0, double c = 0);
// "1" sole proprietorship, "2" partnership, "" neither.
std::string businessType(const FormData& c);

// The entries every farm statement answers alike.
std::vector<GetterEntry> statementEntries();

} // namespace t1::farm::getters
