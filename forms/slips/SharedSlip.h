// The share of a T3 or T5 slip held jointly with the spouse: each of the two
// linked copies holds the slip's full amounts, and each return's share is its
// copy's `percentage`, kept as a fraction in `percentage_internal`. Money
// fields of sub-type 8 and 9 read as the amount times that share (the engine
// scales them when they are stored).
#pragma once

#include "model/FormData.h"

#include <string_view>

namespace t1::slips {

// percentage_internal_cal: 100 times `percentage`, 100 when that is 0.
void shareFromPercentage();
// Stores every share field of the copy again, so that each reads the share
// in force (also those that no other form declares as a source).
void rescaleShares(FormData& c);
// Entry check of `percentage`: above 100 is refused.
bool percentageAccepted(std::string_view entry);
// The edit reactions of a linked copy: an edit of any field but
// `percentage` is stored into the spouse's copy; an edit of `percentage`
// only warns (with the slip's short name in the message).
void mirrorToSpouse(FormData& c, FieldData& f, std::string_view slip);
// The foreign-country split: for each code, box<code>_country<k> takes the
// share of box<code> and the other four take 0; k outside 0..4 zeroes all.
void splitByCountry(FormData& c, std::initializer_list<const char*> codes);

} // namespace t1::slips
