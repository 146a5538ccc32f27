#include "forms/provincial/tforms/T1221.h"

#include "forms/FormsState.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/ReadTrace.h"
#include "model/Taxpayer.h"

#include <string>
#include <vector>

namespace t1 {

namespace {

struct SlipRow {
    std::string id;
    double amount;
};

// The slips that fill the rows, in the order of the rows: each T101 slip
// and then each T5013 slip with a resource expense amount. A T5013 slip
// gives no identification number.
std::vector<SlipRow> slipRows() {
    std::vector<SlipRow> rows;
    FieldData* reader = currCalculationField;
    Taxpayer* tp = reader ? reader->owner() : nullptr;
    if (!tp) return rows;
    auto walk = [&](const char* form, const char* a, const char* b, const char* id) {
        FormBase* d = tp->form(form);
        if (!d) return;
        for (FormData* c : d->formDatas) {
            auto amount = [&](const char* name) {
                traceRead(reader, name, form);
                const FieldData* f = c->field(name);
                return f ? f->numValue : 0.0;
            };
            const double x = amount(a), y = amount(b);
            if (x == 0 && y == 0) continue;
            std::string number;
            if (id) {
                traceRead(reader, id, form);
                if (const FieldData* f = c->field(id)) number = f->value;
            }
            rows.push_back({number, x + y});
        }
    };
    walk("T101", "box145", "box155", "id_number");
    walk("T5013", "box200", "box244", nullptr);
    return rows;
}

} // namespace

std::span<const LineDecl> FormT1221::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/tforms/T1221Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormT1221::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/tforms/T1221Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT1221::internalFields() {
    pageNum = 1;
    new_fields({{"name", kText}, {"address", kText}, {"SIN", kSIN}});
    for (int n = 1; n <= kRows; ++n) {
        new_field(credits::cell("ID", n), kText);
        new_field(credits::cell("line", n), kMoney);
    }
    new_field("line11", kMoney);
}

// Printed for a resident of Ontario with resource expenses.
int FormT1221::printNum() {
    const FieldData* total = field("line11");
    return currProvince == "ON" && total && total->numValue != 0 ? 0 : -1;
}

// Row n: the n-th slip with an amount; a row without a slip, or one that a
// T5013 slip fills, holds no identification number.
void FormT1221::row(int n, bool id) {
    const std::vector<SlipRow> rows = slipRows();
    const bool filled = n <= static_cast<int>(rows.size());
    if (id) return resultText(filled ? rows[n - 1].id : std::string());
    if (!filled) return resultWhole(0);
    result(rows[n - 1].amount);
}

#define T1221_ROW(n)                                                                                                   \
    void FormT1221::ID##n##_cal() { row(n, true); }                                                                    \
    void FormT1221::line##n##_cal() { row(n, false); }
T1221_ROW(1)
T1221_ROW(2)
T1221_ROW(3)
T1221_ROW(4)
T1221_ROW(5)
T1221_ROW(6)
T1221_ROW(7)
T1221_ROW(8)
T1221_ROW(9)
T1221_ROW(10)
#undef T1221_ROW

void FormT1221::name_cal() { resultText(text("first_name", "ID") + " " + text("last_name", "ID")); }
void FormT1221::SIN_cal() { resultText(text("SIN", "ID")); }
void FormT1221::line11_cal() {
    double total = 0;
    for (int n = 1; n <= kRows; ++n) total += num(credits::cell("line", n));
    result(total);
}

} // namespace t1
