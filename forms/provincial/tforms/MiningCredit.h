// What the three provincial mining exploration credit forms (T1231, T1241,
// T1279) share: the flow-through amounts of the slips at the province's
// rate, with an unused balance brought forward, limited to the province's
// tax left before the credit (its 428 form, or the 428MJ form on a return
// of several jurisdictions), and a claim the user may lower.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace t1::mining {

// The sum over every copy of T5013 of its two boxes and over every copy
// of T101 of its two boxes.
double slipAmounts(const char* t5013a, const char* t5013b, const char* t101a, const char* t101b);

// The province's tax left before the credit: `mjLine` of `mjForm` when ID
// self_employ_province is "MJ", else `line` of `form`.
double taxLimit(const char* mjForm, const char* mjLine, const char* form, const char* line);

// The claim: `most`, or the entry `choice` when one is entered (0
// included) and lower.
double claimed(double most, const char* choice);

// A carry-back entry checked with the other stored ones: their total may
// not exceed the unused credit of the copy's `unused` line; refused with
// `message`. Returns whether the entry is accepted.
bool carryBackFits(const std::string& entered, const std::string& field, std::initializer_list<const char*> lines,
                   const char* unused, const char* form, const char* message);

// Printed for a resident of `province` with a credit available.
int printWhenAvailable(const char* province, double available);

} // namespace t1::mining
