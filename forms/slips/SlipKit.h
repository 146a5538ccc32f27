// What the slip forms share: the other-information slots and their recount
// into one total per box code, the calculation of the fields a recount
// writes, and small readers of a copy's own fields.
//
// A slot is a pair (or triple) of page-1 fields: the box code the user types
// (add_box<i>_num) and its amount (add_box<i>_amount). The pseudo-field
// `trigger` reads every slot field; its calculation (the recount) turns the
// slots of one copy into the fields box<code>. The box fields declare
// `trigger` as their only source, so they count as computed fields and chain
// to the slots, but they have nothing to compute themselves: they are bound to
// writtenElsewhere.
#pragma once

#include "model/Calc.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace t1::slips {

// A slip copy whose slots are counted into box totals.
class SlotCounting {
public:
    virtual ~SlotCounting() = default;
    // Rebuilds every total of the copy from its slots, as `trigger` does.
    virtual void recount() = 0;
};

// For the return file reader: after the fields of one copy have been
// restored (with recalculation held back), recounts that copy once. Answers
// false for a copy without slots.
bool recountCopy(FormData& copy);

// Whether an edit recounts the copy now: not while a return file restores it
// (it is counted once at the end, in afterLoad) and not while the return is
// cleared (every field is emptied anyway).
bool countsOnEdit(const FormData& copy);

// --- a copy's own fields, read and written directly (outside a calculation's
// declared sources; used by the recounts and the row rebuilds) ---
double ownNum(const FormData& c, std::string_view name);          // numeric value; 0 when missing
std::string ownText(const FormData& c, std::string_view name);    // stored text; "" when missing
// Stores when the copy has the field; answers whether it has.
bool store(FormData& c, std::string_view name, std::string_view text);
// The same for an amount: stored as its "%f" text, read back without parsing it.
bool storeAmount(FormData& c, std::string_view name, double x);

// --- slots with accumulators (T4, T4A, T3, T5) ---
struct SlotScheme {
    std::span<const char* const> codes;   // the slip's box codes, in order
    int slots;                            // number of slots
    bool numericCodes;                    // code field is a number, counted when non-zero (else a text, counted when non-empty)
    bool resetAll;                        // the reset writes every accumulator (else only the non-zero ones)
    bool reportUnknown;                   // a code naming no accumulator shows "Can't find field %@."
};

// The name of the field a slot's code names with `prefix` ("ibox" or "box"):
// the number's plain text (40 -> "ibox40") or the text as stored. Empty when
// the slot does not count.
std::string slotTarget(const FieldData& code, bool numericCodes, std::string_view prefix);

// Reset, gather and publish. `totals` receives, per code, the total to be
// published; `adjust` may change them before they are written (the T5's
// death-of-spouse step).
void countSlots(FormData& c, const SlotScheme& s, void (*adjust)(FormData&, std::vector<double>&) = nullptr);

// The slot field names.
std::string slotNum(int i);      // "add_box<i>_num"
std::string slotAmount(int i);   // "add_box<i>_amount"
// Whether a field name is a slot's code field ("add_box<i>_num").
bool isSlotCode(std::string_view name);

// Entry check of a slot's code: an entry that names no field `prefix` + code
// on the copy is refused with "Can't find field %@.". An empty (or zero, for
// numeric codes) entry is accepted; so is anything while values are imported.
bool slotCodeAccepted(FormData& c, std::string_view entry, bool numericCodes, std::string_view prefix);
// Refuses a slot's code that names no total (`target`, the field it would
// fill): a code of a box the slip holds on its face points the user to that
// box's own field; any other is "Can't find field %@.". Answers false.
bool refuseCode(FormData& c, const std::string& code, const std::string& target);

} // namespace t1::slips

// A calc-table entry for a field that a recount writes.
#define RECOUNTED(name) ::t1::CalcEntry{name, &::t1::writtenElsewhere}
// The line row of a box total its slots are counted into: box<code>, worked
// again when the recount (`trigger`) runs.
#define T1_RECOUNTED_ROW(code) T1_TRIGGERED_ROW("box" code)
// The calc-table entry and the line row of any other field the recount (or a
// row rebuild run by `trigger`) writes.
#define T1_TRIGGERED_CALC(name) RECOUNTED(name),
#define T1_TRIGGERED_ROW(name) ::t1::LineDecl{name, "trigger"},
