// Locale-free number text: parsing the leading number of a text, rounding
// half away from zero on the decimal value, and the display patterns the
// model uses. The user's own separators never reach these functions.
#pragma once

#include <string>
#include <string_view>

namespace t1 {

// The leading decimal number of a text: leading white space skipped, an
// optional sign, digits, "." and an optional exponent. 0 when there is none.
double numberOf(std::string_view text);

// True when the text starts (after white space) with a number numberOf reads.
bool hasNumber(std::string_view text);

// The largest amount, either way from zero, that a money, number or percent
// field takes: far past any real return, and small enough that sums of many
// such amounts stay exact to the cent. Typing, a return file and an import
// all refuse what lies beyond it.
inline constexpr double kAmountBound = 999999999.99;
inline constexpr const char* kAmountBoundText = "999,999,999.99";
// False for a number beyond kAmountBound (and for one that is not a number).
bool withinAmountBound(double x);

// Rounds half away from zero on the shortest decimal text of x
// (2.675 -> 2.68, 1.005 -> 1.01, -2.5 -> -3 with 0 decimals).
double roundTo(double x, int decimals);

// Half away from zero to a whole number.
double roundWhole(double x);

// "%f": six decimals, C form.
std::string fmtF(double x);
// "%.0f" with the model's rounding (half away from zero).
std::string fmtWhole(double x);
// Fixed decimals, no grouping, C form ("1234.50").
std::string fmtFixed(double x, int decimals);
// Grouped with "," and "." for decimals: the pattern "#,##0" plus
// decimals ("#,##0.00" for 2). Rounded half away from zero.
std::string fmtGrouped(double x, int decimals);
// The same for a value already rounded to those decimals.
std::string fmtGroupedRounded(double rounded, int decimals);
// Whole number zero-padded to at least `width` digits ("0000", "00").
std::string fmtPadded(double x, int width);

// A short text for a number object read as text (like a number's own
// description: "1234.5", "0", "-3").
std::string numberText(double x);

// Removes every occurrence of each character of `chars` (ASCII case-insensitive).
std::string removeChars(std::string_view text, std::string_view chars);
// Removes every occurrence of a (possibly multi-byte) separator.
std::string removeAll(std::string_view text, std::string_view sep);
std::string upper(std::string_view text);
std::string lower(std::string_view text);

// (The user's separators, userToModel and modelToUser: model/TypedText.h.)

} // namespace t1
