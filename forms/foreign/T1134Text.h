// Text forms shared by the T1134 family: the filer's name pieces, the cut
// texts, dates and answer codes the T1134 document is written with.
#pragma once

#include <string>
#include <string_view>

namespace t1::t1134 {

// The piece `i` (from 0) of a text cut at every single blank: "Ann Marie"
// gives "Ann" and "Marie"; two blanks in a row give an empty piece.
std::string namePiece(std::string_view text, int i);
// The first n characters of a text (the whole text when it is shorter).
std::string cut(std::string_view text, size_t n);
// "yyyy-mm-dd" of a year, month and day; "" when any of them is 0. Written
// the same whatever the locale.
std::string dateText(double year, double month, double day);
// A whole amount, a value halfway between two whole dollars away from
// zero (2.50 gives "3", -2.50 "-3"), as every amount filed is rounded.
std::string wholeText(double x);
// A fraction as a percentage with two decimals: 0.255 gives "25.50".
std::string percentText(double fraction);
// "Y" gives "1", "N" gives "0", anything else "".
std::string ynCode(std::string_view answer);
// An account number with every "-" taken out.
std::string withoutHyphens(std::string_view text);
// A social insurance number as shown: "046454286" gives "046-454-286";
// any other text is given back unchanged.
std::string sinShown(std::string_view digits);
// Upper case of ASCII letters.
std::string upper(std::string_view text);

} // namespace t1::t1134
