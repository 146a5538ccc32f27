/*
 * Counts a slip's coded slots into totals per code, applies the owner's percentage and splits
 * foreign amounts by country. Most of the counting lives in the shared slip helpers, which get
 * this slip's code list through kScheme and its special treatment of box 19 through deathOfSpouse.
 * recount sets the share first and then refreshes the amounts in order, while edits reach the same
 * trigger methods one at a time. Changes are also handed to the spouse's copy.
 */
#include "forms/slips/T5.h"
#include "forms/Lines.h"

#include "forms/Rows.h"
#include "forms/slips/SharedSlip.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <string>

namespace t1 {

namespace {

// The same list is expanded again for the calculation rows and the line declarations, which keeps
// codes, rows and lines in step.
#define T5_CODE_TEXT(c) c,
constexpr const char* kCodes[] = {T5_CODES(T5_CODE_TEXT)};
#undef T5_CODE_TEXT

// A code off the list gives 0, the same answer as the first code, so callers must pass only listed
// codes.
size_t indexOf(std::string_view code) {
    for (size_t i = 0; i < std::size(kCodes); ++i)
        if (code == kCodes[i]) return i;
    return 0;
}

// Box 19 received after the death of a spouse is moved whole into box 191,
// replacing what the slots gave box 191. The full amount is tested, not the
// share.
void deathOfSpouse(FormData& c, std::vector<double>& totals) {
    if (slips::ownText(c, "death_of_spouse").empty()) return;
    // A reference, so box 191 has to take the value before it is cleared. With 200 under 19 and 50
    // under 191, the result is 0 and 200; with nothing under 19 the 50 stays.
    double& b19 = totals[indexOf("19")];
    if (b19 == 0) return;
    totals[indexOf("191")] = b19;
    b19 = 0;
}

const slips::SlotScheme kScheme{kCodes, FormT5::kSlots, /*numericCodes*/ false, /*resetAll*/ true,
                                /*reportUnknown*/ false};

} // namespace

std::span<const char* const> FormT5::codes() { return kCodes; }

void FormT5::add_fields() {
    FormData::add_fields();
    new_field("CRATDDHTML", kText);
    for (const char* c : kCodes) new_field(std::string("ibox") + c, kMoney);
    new_field("trigger", kMoney);
    for (const char* c : {"14", "15", "16", "17-104", "17-121", "17-135", "19", "191"})
        new_field(std::string("box") + c, kMoney, 8);
    new_field("box20", kMoney);
    new_fields({{"box30", kMoney, 8}, {"box34", kMoney, 8}});
    new_fields({{"line17399", kMoney}, {"line17400", kMoney}, {"trigger1", kMoney}});
    // Makes ten fields, box15_country0 to box16_country4.
    for (const char* code : {"15", "16"})
        for (int j = 0; j <= 4; ++j)
            new_field(std::string("box") + code + "_country" + std::to_string(j), kMoney);
    new_fields({{"percentage_internal", kPercent, 0, 4}, {"AFRMsg", kText}});

    pageNum = 1;
    new_fields({{"year", kText}, {"box24", kMoney, 8}, {"box25", kMoney, 8}, {"box26", kMoney, 8},
                {"box10", kMoney, 8}, {"box11", kMoney, 8}, {"box12", kMoney, 8}, {"box13", kMoney, 8},
                {"box18", kMoney, 9}, {"box21", kText}, {"box23", kText}, {"box22", kSIN}});
    for (int i = 1; i <= kSlots; ++i) new_field(slips::slotNum(i), kText);
    for (int i = 1; i <= kSlots; ++i) new_field(slips::slotAmount(i), kMoney);
    for (int i = 1; i <= 10; ++i) new_field("recipient_name" + std::to_string(i), kText);
    for (int i = 1; i <= 10; ++i) new_field("payer_name" + std::to_string(i), kText);
    new_fields({{"box27", kText}, {"box28", kText}, {"box29", kText}, {"death_of_spouse", kText},
                {"foreign_country", kNumber}, {"percentage", kPercent, 0, 4}});
}

void FormT5::init_value() {
    // A new slip starts as wholly owned, the same share that recount gives when no percentage is
    // entered.
    if (FieldData* f = field("percentage_internal")) f->setFieldValue("100");
}

const CalcTable& FormT5::calcTable() const {
#define T5_BOX_CALC(c) RECOUNTED("box" c),
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/slips/T5Lines.inc"
#include "forms/Rows.inc"
        T5_CODES(T5_BOX_CALC)}};
#undef T5_BOX_CALC
    return t;
}

bool FormT5::form_validate(FieldData& f, const std::string& typedText) {
    if (f.fieldName == "percentage") return slips::percentageAccepted(typedText);
    // Slot codes are checked against the ibox fields, which add_fields makes for every listed
    // code.
    if (slips::isSlotCode(f.fieldName)) return slips::slotCodeAccepted(*this, typedText, false, "ibox");
    return true;
}

void FormT5::Form_Change(FieldData& f) {
    if (f.fieldName == "foreign_country" && f.numValue != 0)
        MsgBox("Don't designate foreign country if you only have foreign income from one country.");
    // Runs on every change, whatever the field; the messages around it concern one field each.
    slips::mirrorToSpouse(*this, f, "T5");
    if (slips::isSlotCode(f.fieldName) && f.value == "17-135")
        MsgBox("You need to use form T2125 to claim your royalties that have expenses associated with them.");
}

void FormT5::recount() {
    FieldData* share = field("percentage_internal");
    if (share) {
        // The entry is a fraction and the internal share a percentage: 0.5 becomes 50. An empty or
        // zero entry means 100, not a share of nothing.
        double p = slips::ownNum(*this, "percentage") * 100;
        share->setFieldValue(fmtF(p == 0 ? 100 : p));
    }
    // Must follow the new share, so that the rescaling and the two counts below work from the
    // current percentage.
    slips::rescaleShares(*this);
    trigger_cal();
    trigger1_cal();
}

void FormT5::percentage_internal_cal() { slips::shareFromPercentage(); }

void FormT5::trigger_cal() {
    // Applies when recount calls it too, so the slots can be left uncounted while the country
    // split still runs.
    if (!slips::countsOnEdit(*this)) return;
    slips::countSlots(*this, kScheme, &deathOfSpouse);
}

// Only boxes 15 and 16 are split, the two for which add_fields makes country fields.
void FormT5::trigger1_cal() { slips::splitByCountry(*this, {"15", "16"}); }

void FormT5::box22_cal() { resultText(text("SIN", "ID")); }

std::span<const LineDecl> FormT5::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/slips/T5Lines.inc"
#include "forms/Rows.inc"
        T5_CODES(T1_RECOUNTED_ROW)
    };
    return kLines;
}

} // namespace t1
