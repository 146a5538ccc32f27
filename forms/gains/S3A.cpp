/*
 * Builds a 50-row worksheet of sales, works out the gain of each row, and totals proceeds and
 * gains separately for rows 1 to 25 and rows 26 to 50. allLines declares what each computed field
 * reads, and calcTable lists the methods that compute them. Each period total is also written into
 * a matching split field, and percentage_internal holds the share that applies to it. Cells are
 * found by name, a column name followed by the row number, so the names built in add_fields,
 * allLines and the methods must agree.
 */
#include "forms/gains/S3A.h"

#include "forms/Formula.h"
#include "forms/Lines.h"
#include "forms/slips/SharedSlip.h"

#include "model/Globals.h"

#include <deque>
#include <string>
#include <vector>

namespace t1 {

using formula::n;

namespace {

std::string cell(const char* column, int row) { return column + std::to_string(row); }

std::string columnSources(const char* column, int from, int to) {
    std::string s;
    for (int r = from; r <= to; ++r) s += (r > from ? " " : "") + cell(column, r);
    return s;
}

std::span<const LineDecl> allLines() {
    static const std::vector<LineDecl> lines = [] {
        // The LineDecl rows are given pointers into these strings. A deque that only grows at its
        // end leaves its existing elements in place, and being static it outlives the lambda, so
        // the pointers stay valid.
        static std::deque<std::string> text;
        auto keep = [](std::string s) { return text.emplace_back(std::move(s)).c_str(); };
        std::vector<LineDecl> out;
        for (int r = 1; r <= FormS3A::kRows; ++r)
            out.push_back({keep(cell("gain", r)),
                           keep(cell("proceed", r) + " " + cell("ACB", r) + " " + cell("expense", r))});
        const int split = FormS3A::kFirstPeriodRows;
        // With a split of 25, line10689 reads proceed1 to proceed25 and line13199 reads proceed26
        // to proceed50. These ranges must match the ones passed to columnTotal below.
        out.push_back({"line10689", keep(columnSources("proceed", 1, split))});
        out.push_back({"line10690", keep(columnSources("gain", 1, split))});
        out.push_back({"line13199", keep(columnSources("proceed", split + 1, FormS3A::kRows))});
        out.push_back({"line13200", keep(columnSources("gain", split + 1, FormS3A::kRows))});
        out.push_back({"percentage_internal", "percentage line10689 line10690 line13199 line13200"});
        return out;
    }();
    return lines;
}

} // namespace

void FormS3As::init() {
    formName = "S3A";
    formAlias = "Mutual Funds/Stocks Transactions";
    add_formData();
}

void FormS3As::add_cal_srcs() { declareLines(*this, allLines()); }

const CalcTable& FormS3A::calcTable() const {
    static const CalcTable t{{CALC(line10689), CALC(line10690), CALC(line13199), CALC(line13200),
                              CALC(percentage_internal)},
                             {CHART(gain)}};
    return t;
}

void FormS3A::add_fields() {
    FormData::add_fields();
    new_fields({{"line13199_split", kMoney, 9}, {"line13200_split", kMoney, 9}, {"percentage_internal", kPercent, 0, 4},
                {"line10689_split", kMoney, 9}, {"line10690_split", kMoney, 9}});
    pageNum = 1;
    for (int r = 1; r <= kRows; ++r) {
        new_field(cell("number", r), kNumber, 0, -1, nullptr, true);
        new_field(cell("name", r), kText, 0, -1, nullptr, true);
        new_field(cell("year", r), kText, 0, -1, nullptr, true);
        new_field(cell("proceed", r), kMoney, 0, -1, nullptr, true);
        new_field(cell("ACB", r), kMoney, 7, -1, nullptr, true);   // may be negative
        new_field(cell("expense", r), kMoney, 0, -1, nullptr, true);
        new_field(cell("gain", r), kMoney, 0, -1, nullptr, true);
    }
    new_fields({{"line10689", kMoney}, {"line10690", kMoney}, {"line13199", kMoney}, {"line13200", kMoney},
                {"percentage", kPercent, 0, 4}});
}

void FormS3A::init_value() {}

bool FormS3A::form_validate(FieldData& f, const std::string& typedText) {
    if (f.fieldName == "percentage") return slips::percentageAccepted(typedText);
    return true;
}

// A copy held with the spouse keeps its twin's entries alike.
void FormS3A::Form_Change(FieldData& f) { slips::mirrorToSpouse(*this, f, "S3A"); }

int FormS3A::printNum() {
    return formula::anyNonZero(*this, {"line10689", "line10690", "line13199", "line13200"}) ? 0 : -1;
}

// No floor is applied, so a loss stays negative: proceeds of 500 less a cost base of 800 and
// expenses of 20 give -320, which lowers the period total.
void FormS3A::gain_cal(int r) { result(n(cell("proceed", r)) - n(cell("ACB", r)) - n(cell("expense", r))); }

// A period total, and the same amount in its share field: the engine holds
// there the person's share of it (percentage_internal), which Schedule 3
// adds.
void FormS3A::columnTotal(const char* column, int from, int to, const char* split) {
    double s = 0;
    for (int r = from; r <= to; ++r) s += n(cell(column, r));
    // The total is stored first because the share below copies total->value, not s.
    result(s);
    // The copy is skipped when there is no current field, no parent or no field with the split
    // name.
    if (FieldData* total = currCalculationField; total && total->parent)
        if (FieldData* share = total->parent->field(split)) share->setFieldValue(total->value);
}

void FormS3A::line10689_cal() { columnTotal("proceed", 1, kFirstPeriodRows, "line10689_split"); }
void FormS3A::line10690_cal() { columnTotal("gain", 1, kFirstPeriodRows, "line10690_split"); }
void FormS3A::line13199_cal() { columnTotal("proceed", kFirstPeriodRows + 1, kRows, "line13199_split"); }
void FormS3A::line13200_cal() { columnTotal("gain", kFirstPeriodRows + 1, kRows, "line13200_split"); }
// The share applied to the totals: the percentage entered, or all of it. A
// copy with no amount and no percentage holds none (an empty copy holds
// nothing and is not kept in the return file).
void FormS3A::percentage_internal_cal() {
    // All five values must be 0 for the copy to count as empty. A percentage of 50 on a copy
    // without amounts, or proceeds of 100 with a gain of 0, still goes on to shareFromPercentage.
    bool empty = n("percentage") == 0;
    for (const char* total : {"line10689", "line10690", "line13199", "line13200"}) empty = empty && n(total) == 0;
    if (empty) return resultText("");
    slips::shareFromPercentage();
}

} // namespace t1
