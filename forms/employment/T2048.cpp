#include "forms/employment/T2048.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/FormBase.h"

#include <algorithm>

namespace t1 {

using formula::entered;
using formula::floorZero;
using formula::n;

// Marks a line worked again in every copy when a source changes in any copy.
constexpr int kEveryCopy = 18;

const CalcTable& FormT2048::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/employment/T2048Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormT2048::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/employment/T2048Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

void FormT2048::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_fields({{"QBT_ID", kText}, {"QBT_month", kMonth}, {"QBT_day", kDay}, {"elect_amount", kMoney},
                {"percent", kPercent, 0, 6}, {"your_amount", kMoney},
                {"rate", kPercent, 0, 0, fed::t2048::kAvailablePercent.text}, {"available", kMoney}});
    // The totals over the copies and the gains still available stay current
    // in every copy whichever copy changes.
    new_field("line17212", kMoney, kEveryCopy);
    new_field("line7", kMoney, kEveryCopy);
    new_fields({{"capital_gain", kMoney}, {"reserve", kMoney}, {"total_gain", kMoney},
                {"inclusion_rate", kPercent, 0, 0, fed::kCapitalGainsInclusionPercent.text},
                {"taxable_gain", kMoney}});
    new_field("line17213", kMoney, kEveryCopy);
    new_fields({{"line14", kMoney}, {"line15", kMoney}, {"line15_1", kMoney}});
}

// An entered claim of 0 claims nothing.
void FormT2048::init_value() {
    if (FieldData* f = field("line15_1")) f->noAutoClear = true;
}

int FormT2048::printNum() { return printWhenAny(*this, {"line15"}); }

void FormT2048::line17212_cal() { result(fieldSumValue("available")); }
void FormT2048::line17213_cal() { result(fieldSumValue("taxable_gain")); }
// The return's taxable capital gains less what the earlier transfers use:
// each one's claim when one is entered below its taxable gain, else its gain.
void FormT2048::line7_cal() {
    double used = 0;
    for (size_t i = 0; parent && i < parent->formDatas.size(); ++i) {
        const FormData* c = parent->copy(i);
        if (c == this) break;
        const FieldData* claim = c->field("line15_1");
        const FieldData* gain = c->field("taxable_gain");
        const double g = gain ? gain->numValue : 0;
        const bool claimed = claim && !claim->dispValue.empty();
        used += claimed && claim->numValue < g ? claim->numValue : g;
    }
    result(floorZero(num("line12700", "T1") - used));
}
void FormT2048::line15_cal() {
    const double most = std::min(n("available"), n("line14"));
    if (entered("line15_1")) {
        const double claim = n("line15_1");
        if (most > claim) return result(claim);
    }
    result(most);
}

} // namespace t1
