#include "forms/provincial/West428.h"

#include "forms/figures/Table428.h"
#include "model/Context.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Taxpayer.h"

#include <algorithm>

namespace t1::west428 {

void declarePersonalAmounts(FormData& copy, const Table428& figures) {
    copy.new_fields({{"line58040", kMoney, 0, 0, figures.basicPersonal.text},
                     {"line58080", kMoney, 0, 0},
                     {"line58120", kMoney, 0, 0},
                     {"line58120_1", kMoney, 0, -1, figures.spouseBase.text},
                     {"line58120_2", kMoney},
                     {"line58120_3", kMoney},
                     {"line58160", kMoney, 0, 0},
                     {"line58160_1", kMoney, 0, -1, "0"},
                     {"line58160_2", kMoney},
                     {"line58160_3", kMoney}});
}

void declarePensionToTuition(FormData& copy) {
    copy.new_fields({{"subtotal2_1", kMoney},
                     {"line58360", kMoney, 0, 0},
                     {"line58400", kMoney, 0, 0},
                     {"subtotal_WS", kMoney},
                     {"line58440", kMoney, 0, 0},
                     {"line58480", kMoney, 0, 0},
                     {"subtotal_S11", kMoney},
                     {"line58520", kMoney, 0, 0},
                     {"line58560", kMoney, 0, 0}});
}

void declareMedicalAndTotal(FormData& copy) {
    copy.new_fields({{"line58689", kMoney, 0, 0},
                     {"line58689_1", kMoney},
                     {"line58689_2", kMoney},
                     {"line58729", kMoney, 0, 0},
                     {"line58769", kMoney, 0, 0},
                     {"line58769_1", kMoney},
                     {"line58800", kMoney, 0, 0}});
}

void declareCreditAndGifts(FormData& copy, const FieldDecl& rate) {
    copy.declare(rate);
    copy.new_fields({{"line58840", kMoney, 0, 0},
                     {"donation1", kMoney},
                     {"donation1_1", kMoney},
                     {"donation2", kMoney},
                     {"donation2_1", kMoney},
                     {"line58969", kMoney, 0, 0},
                     {"line58969_1", kMoney},
                     {"line61500", kMoney}});
}

double claimedDependantIncome() {
    Taxpayer* tp = calcReturn();
    FormBase* s5a = tp ? tp->form("S5A") : nullptr;
    if (!s5a) return 0;
    double income = 0;
    for (FormData* c : s5a->formDatas) {
        const FieldData* claim = c->field("chart2_claim30400");
        const FieldData* net = c->field("chart2_net_income_2");
        if (claim && !claim->value.empty() && net) income = std::max(income, net->numValue);
    }
    return income;
}

double politicalCredit(double contribution, double flatAbove, double max, const std::string& worksheet,
                       const std::string& prefix) {
    if (contribution > flatAbove) return max;
    double credit = 0;
    for (const char* band : {"col1_line7", "col2_line7", "col3_line7"})
        credit += FormData::num(prefix + band, worksheet);
    return credit;
}

} // namespace t1::west428
