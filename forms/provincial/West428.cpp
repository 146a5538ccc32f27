/*
 * Works two figures for the 428 forms, a claimed dependant's net income and a banded political
 * credit, from fields that other forms and worksheets hold.
 */
#include "forms/provincial/West428.h"

#include "model/Context.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Taxpayer.h"

#include <algorithm>

namespace t1::west428 {

double claimedDependantIncome() {
    Taxpayer* tp = calcReturn();
    FormBase* s5a = tp ? tp->form("S5A") : nullptr;
    if (!s5a) return 0;
    double income = 0;
    for (FormData* c : s5a->formDatas) {
        const FieldData* claim = c->field("chart2_claim30400");
        const FieldData* net = c->field("chart2_net_income_2");
        // A copy counts when its claim field has any text. If several do, the largest income wins:
        // 4,000 and 6,500 give 6,500.
        if (claim && !claim->value.empty() && net) income = std::max(income, net->numValue);
    }
    return income;
}

double politicalCredit(double contribution, double flatAbove, double max, const std::string& worksheet,
                       const std::string& prefix) {
    // A contribution exactly at the limit still takes the sum of the bands.
    if (contribution > flatAbove) return max;
    double credit = 0;
    for (const char* band : {"col1_line7", "col2_line7", "col3_line7"})
        credit += FormData::num(prefix + band, worksheet);
    return credit;
}

} // namespace t1::west428
