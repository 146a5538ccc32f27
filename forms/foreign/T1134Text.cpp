/*
 * Turns names, dates, amounts, percentages and answers into the fixed text forms of the T1134
 * document. The functions are independent, keep no state and return new strings, with unusable
 * input giving "" or the text unchanged, depending on the function.
 */
#include "forms/foreign/T1134Text.h"

#include "model/Numbers.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace t1::t1134 {

std::string namePiece(std::string_view text, int i) {
    size_t start = 0;
    for (int k = 0; k < i; ++k) {
        const size_t blank = text.find(' ', start);
        // Fewer than i blanks means there is no such piece. A blank at the very end still gives
        // one, empty, because start then equals the length, which substr allows.
        if (blank == std::string_view::npos) return "";
        start = blank + 1;
    }
    const size_t end = text.find(' ', start);
    return std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

std::string cut(std::string_view text, size_t n) { return std::string(text.substr(0, n)); }

std::string dateText(double year, double month, double day) {
    const long long y = std::llround(year), m = std::llround(month), d = std::llround(day);
    // Tested after rounding, so a part such as 0.4 counts as missing. The parts are not checked
    // against the calendar.
    if (y == 0 || m == 0 || d == 0) return "";
    char out[32];
    std::snprintf(out, sizeof out, "%04lld-%02lld-%02lld", y, m, d);
    return out;
}

std::string wholeText(double x) {
    // The model's rounding, on the decimal value, as every filed amount.
    char out[40];
    std::snprintf(out, sizeof out, "%lld", static_cast<long long>(roundWhole(x)));
    return out;
}

std::string percentText(double fraction) {
    // Hundredths as a whole number, so no locale's decimal mark is used.
    const long long h = std::llround(fraction * 10000.0);
    const long long a = h < 0 ? -h : h;
    char out[48];
    // The sign is written apart because the whole part can be 0: -0.005 gives h = -50 and "-0.50",
    // where -50 / 100 alone would lose the minus.
    std::snprintf(out, sizeof out, "%s%lld.%02lld", h < 0 ? "-" : "", a / 100, a % 100);
    return out;
}

std::string ynCode(std::string_view answer) {
    if (answer == "Y") return "1";
    if (answer == "N") return "0";
    return "";
}

std::string withoutHyphens(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '-') out += c;
    return out;
}

std::string sinShown(std::string_view digits) {
    // A number already shown with hyphens has 11 characters and returns unchanged, so a second
    // call does no harm.
    if (digits.size() != 9) return std::string(digits);
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::string(digits);
    return std::string(digits.substr(0, 3)) + "-" + std::string(digits.substr(3, 3)) + "-" +
           std::string(digits.substr(6));
}

std::string upper(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is required: toupper is undefined for negative char values other
    // than EOF.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

} // namespace t1::t1134
