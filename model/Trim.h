// Taking blanks off both ends of a text: the one way every layer does it.
#pragma once

#include <string>
#include <string_view>

namespace t1 {

// Space and tab: what a line of a table or a list pads its columns with.
inline constexpr std::string_view kBlanks = " \t";
// Every character C's isspace() knows in the "C" locale.
inline constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

// `s` without the characters of `chars` at either end; a view into `s`.
constexpr std::string_view trimView(std::string_view s,
                                    std::string_view chars = kBlanks) {
  const size_t b = s.find_first_not_of(chars);
  if (b == std::string_view::npos)
    return {};
  return s.substr(b, s.find_last_not_of(chars) - b + 1);
}

// The same, as a text of its own (safe on a temporary).
inline std::string trim(std::string_view s, std::string_view chars = kBlanks) {
  return std::string(trimView(s, chars));
}

} // namespace t1
