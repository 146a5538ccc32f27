/*
 * Counts the code and amount slots of a slip into one total per box code, and gives the slip forms
 * direct access to their own fields. Typed codes pass slotCodeAccepted first; countSlots then adds
 * the amounts up in the ibox fields and copies the sums to the box fields. Reads go through
 * findMade where a missing field can count as zero, so that looking does not create fields.
 */
#include "forms/slips/SlipKit.h"

#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Store.h"

namespace t1::slips {

bool recountCopy(FormData& copy) {
    // The cast finds out at run time whether this form has slots; forms without them are left
    // alone.
    auto* s = dynamic_cast<SlotCounting*>(&copy);
    if (!s) return false;
    s->recount();
    return true;
}

// Only the copy being loaded is held back; an edit that reaches another copy meanwhile still
// counts.
bool countsOnEdit(const FormData& copy) { return loadingCopy != &copy && !clearing; }

// (Reading a field not made yet does not make it: it holds nothing.)
double ownNum(const FormData& c, std::string_view name) {
    const FieldData* f = c.fieldDatas.findMade(name);
    return f ? f->numValue : 0;
}

std::string ownText(const FormData& c, std::string_view name) {
    const FieldData* f = c.fieldDatas.findMade(name);
    return f ? f->value : std::string();
}

bool store(FormData& c, std::string_view name, std::string_view text) {
    FieldData* f = c.field(name);
    if (!f) return false;
    f->setFieldValue(text);
    return true;
}

bool storeAmount(FormData& c, std::string_view name, double x) {
    FieldData* f = c.field(name);
    if (!f) return false;
    storeNumber(*f, x);
    return true;
}

std::string slotNum(int i) { return "add_box" + std::to_string(i) + "_num"; }
std::string slotAmount(int i) { return "add_box" + std::to_string(i) + "_amount"; }

bool isSlotCode(std::string_view n) {
    constexpr std::string_view head = "add_box", tail = "_num";
    // The strict comparison asks for at least one character between head and tail: "add_box3_num"
    // matches, "add_box_num" does not.
    return n.size() > head.size() + tail.size() && n.substr(0, head.size()) == head &&
           n.substr(n.size() - tail.size()) == tail;
}

std::string slotTarget(const FieldData& code, bool numericCodes, std::string_view prefix) {
    if (numericCodes) {
        if (code.numValue == 0) return {};
        return std::string(prefix) + numberText(code.numValue);
    }
    if (code.value.empty()) return {};
    return std::string(prefix) + code.value;
}

// Two slots with code 40 and amounts 100 and 50 bring ibox40 to 150, which is then stored in
// box40. The three steps must keep this order, since gathering adds to whatever the accumulators
// hold.
void countSlots(FormData& c, const SlotScheme& s, void (*adjust)(FormData&, std::vector<double>&)) {
    // Reset.
    for (const char* code : s.codes) {
        const std::string name = std::string("ibox") + code;
        // (One not made yet holds no amount to take back.)
        FieldData* acc = s.resetAll ? c.field(name) : c.fieldDatas.findMade(name);
        if (!acc) continue;
        // Without this reset a second recount would add the same slots again and double the
        // totals.
        if (s.resetAll || acc->numValue != 0) acc->setFieldValue("0");
    }
    // Gather.
    for (int i = 1; i <= s.slots; ++i) {
        // (A slot not made yet holds no code.)
        FieldData* code = c.fieldDatas.findMade(slotNum(i));
        if (!code) continue;
        std::string name = slotTarget(*code, s.numericCodes, "ibox");
        if (name.empty()) continue;
        FieldData* acc = c.field(name);
        if (!acc) {
            if (s.reportUnknown) MsgBox("Can't find field " + name + ".");
            // The amount of such a slot enters no total.
            continue;
        }
        storeNumber(*acc, acc->numValue + ownNum(c, slotAmount(i)));
    }
    // Publish, each total once.
    std::vector<double> totals;
    // totals runs parallel to s.codes and is read by the same index below, so adjust may change
    // its values but must keep its length and order.
    totals.reserve(s.codes.size());
    for (const char* code : s.codes) totals.push_back(ownNum(c, std::string("ibox") + code));
    if (adjust) adjust(c, totals);
    // (A total not made yet holds the zero once the totals are written.)
    c.wroteTotals = true;
    for (size_t k = 0; k < s.codes.size(); ++k) {
        const std::string box = std::string("box") + s.codes[k];
        // A zero is skipped only while the box field does not exist. An existing box must be
        // written, or it would keep its amount after its last slot is emptied.
        if (totals[k] == 0 && !c.fieldDatas.findMade(box)) continue;
        storeAmount(c, box, totals[k]);
    }
}

bool slotCodeAccepted(FormData& c, std::string_view entry, bool numericCodes, std::string_view prefix) {
    // This comes first so that an import is not stopped by a message, whatever the order in which
    // its values arrive.
    if (importing) return true;
    std::string name;
    if (numericCodes) {
        double x = numberOf(entry);
        if (x == 0) return true;
        name = std::string(prefix) + numberText(x);
    } else {
        if (entry.empty()) return true;
        name = std::string(prefix) + std::string(entry);
    }
    if (c.field(name)) return true;
    // A numeric code is turned back into plain number text, so the message and the "box" lookup
    // use the same form as the field names.
    return refuseCode(c, numericCodes ? numberText(numberOf(entry)) : std::string(entry), name);
}

bool refuseCode(FormData& c, const std::string& code, const std::string& target) {
    // The code is looked up with "box" here, whatever prefix the caller used, to tell a box with
    // its own field from an unknown code.
    if (c.field("box" + code))
        setMsgBox("Box " + code + " has its own field on the slip. Enter its amount there, not in the other "
                  "information area.");
    else
        setMsgBox("Can't find field " + target + ".");
    return false;
}

} // namespace t1::slips
