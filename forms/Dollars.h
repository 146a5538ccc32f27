// An amount as a message states it, built from the figure it states so that
// next year's figure changes the message with it: dollars(fed::kAgeAmount)
// is "$8,790"; with decimals, "$202,500.00". A few messages have always
// written the amount without the thousands' comma ("$2000"): `grouped` false.
#pragma once

#include "model/Numbers.h"

#include <string>
#include <string_view>
#include <utility>

namespace t1 {

inline std::string dollars(double amount, int decimals = 0, bool grouped = true) {
    return "$" + (grouped ? fmtGrouped(amount, decimals) : fmtFixed(amount, decimals));
}

// A message of a table, whose amount is the entry's limit: "{$}" in `text`
// stands for dollars(amount), "{$.00}" for dollars(amount, 2).
inline std::string withDollars(std::string_view text, double amount) {
    std::string out(text);
    for (const auto& [mark, decimals] : {std::pair<std::string_view, int>{"{$}", 0}, {"{$.00}", 2}})
        for (size_t at; (at = out.find(mark)) != std::string::npos;)
            out.replace(at, mark.size(), dollars(amount, decimals));
    return out;
}

} // namespace t1
