/*
 * Builds a claim from other slips of the same return. A trigger calculation walks the T5013 copies
 * and then the T5003 copies, the two row builders turn their boxes into candidate claims, and a
 * counter passed by reference tells which row is next. Leftover rows are cleared, the surplus
 * beyond the table is counted, and the loss column is added up for the total. The order of the
 * slips therefore decides which claims get a row.
 */
#include "forms/slips/T5004.h"
#include "forms/Lines.h"

#include "forms/slips/SlipKit.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Taxpayer.h"

#include <string>

namespace t1 {

namespace {

std::string rowField(const char* base, int i) { return base + std::to_string(i); }

} // namespace

void FormT5004::add_fields() {
    FormData::add_fields();
    // Candidates beyond the ninth row (none claimed on this form); for the review.
    new_fields({{"trigger", kMoney}, {"dropped_rows", kNumber}});
    pageNum = 1;
    new_fields({{"year", kText}, {"investor_name", kText}, {"investor_id_number", kSIN}, {"address", kText}});
    for (int i = 1; i <= kRows; ++i) {
        new_field(rowField("tax_shelter_id_number", i), kText);
        new_field(rowField("tax_shelter_name", i), kText);
        // The rebuild does not write purchase_year or purchase_month.
        new_field(rowField("purchase_year", i), kText);
        new_field(rowField("purchase_month", i), kText);
        new_field(rowField("loss", i), kMoney);
        new_field(rowField("line", i), kText);
    }
    new_field("line67650", kMoney, 0, 0);
}

// Gives 0 when the total exists and is not zero, and -1 otherwise.
int FormT5004::printNum() {
    FieldData* total = field("line67650");
    return total && total->numValue != 0 ? 0 : -1;
}

// The fields of claim row i, written by the rebuild.
#define T5004_ROW(X, i) X("tax_shelter_id_number" #i) X("tax_shelter_name" #i) X("loss" #i) X("line" #i)
// The row number is turned into text by the preprocessor, so it has to be a literal digit and the
// rows are written out. Their count must agree with kRows.
#define T5004_ROWS(X)                                                                                        \
    T5004_ROW(X, 1) T5004_ROW(X, 2) T5004_ROW(X, 3) T5004_ROW(X, 4) T5004_ROW(X, 5) T5004_ROW(X, 6)           \
        T5004_ROW(X, 7) T5004_ROW(X, 8) T5004_ROW(X, 9)

const CalcTable& FormT5004::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/slips/T5004Lines.inc"
#include "forms/Rows.inc"
        T5004_ROWS(T1_TRIGGERED_CALC)}};
    return t;
}

// Rebuilds the rows from the slips of the return that owns this copy (which
// need not be the return on screen).
void FormT5004::trigger_cal() {
    Taxpayer* tp = owner();
    if (!tp) return;
    // Read before the rebuild overwrites it, because the message below compares the old surplus
    // with the new one.
    const long before = static_cast<long>(slips::ownNum(*this, "dropped_rows"));
    int rows = 0;
    if (FormBase* t5013 = tp->form("T5013"))
        for (FormData* c : t5013->formDatas) setValues2(*c, rows);
    if (FormBase* t5003 = tp->form("T5003"))
        for (FormData* c : t5003->formDatas) setValues1(*c, rows);
    // With 3 candidates, rows 4 to 9 are cleared; otherwise the claims of a removed slip would
    // stay in the total. With 9 or more candidates the loop does nothing.
    for (int i = rows + 1; i <= kRows; ++i) {
        slips::store(*this, rowField("tax_shelter_id_number", i), "");
        slips::store(*this, rowField("tax_shelter_name", i), "");
        slips::store(*this, rowField("line", i), "");
        slips::store(*this, rowField("loss", i), "0");
    }
    const long dropped = rows > kRows ? rows - kRows : 0;
    slips::store(*this, "dropped_rows", std::to_string(dropped));
    // Speaks up only when the surplus has grown: going from 9 to 11 candidates reports 2, and
    // rebuilding again from the same slips stays quiet.
    if (dropped > before && !inBatch)
        MsgBox("Form T5004 has room for " + std::to_string(kRows) + " claims. " + std::to_string(dropped) +
               " more tax shelter amount(s) from your T5013 and T5003 slips are not claimed on it.");
}

void FormT5004::addRow(int& rows, double amount, const std::string& number, const std::string& name,
                       const std::string& line) {
    // Counts before checking for room, so the counter runs past the table and the caller can work
    // out the surplus. The tenth candidate makes it 10 and stores nothing.
    ++rows;
    if (rows > kRows) return;
    slips::store(*this, rowField("loss", rows), fmtF(amount));
    slips::store(*this, rowField("tax_shelter_id_number", rows), number);
    slips::store(*this, rowField("tax_shelter_name", rows), name);
    slips::store(*this, rowField("line", rows), line);
}

void FormT5004::setValues2(const FormData& c, int& rows) {
    const std::string number = slips::ownText(c, "tax_shelter_id");
    // A T5013 copy without a tax shelter number adds no rows at all; setValues1 has no such
    // condition for a T5003.
    if (number.empty()) return;
    const std::string name = slips::ownText(c, "partnership_name");
    auto v = [&](const char* box) { return slips::ownNum(c, box); };
    struct Loss {
        double amount;
        const char* line;
    };
    const Loss losses[] = {{v("box104"), "12200"},
                           {v("box114"), "13000"},
                           {v("box116"), "13500"},
                           {v("box120"), "13700"},
                           {v("box122"), "13900"},
                           {v("box101") + v("box124"), "14100"},
                           {v("box103") + v("box126"), "14300"},
                           {v("box107") + v("box110"), "12600"}};
    for (const Loss& l : losses)
        if (l.amount < 0) addRow(rows, -l.amount, number, name, l.line);
    // These two boxes are claimed when positive, so the test is the reverse of the one for losses
    // and the amount keeps its sign.
    if (v("box137") > 0) addRow(rows, v("box137"), number, name, "21700");
    if (v("box210") > 0) addRow(rows, v("box210"), number, name, "22100");
}

// One copy can give up to four rows, all under the same number and name. Box 11 takes its line
// from box 12, while the other three have fixed lines.
void FormT5004::setValues1(const FormData& c, int& rows) {
    const std::string number = slips::ownText(c, "box1");
    const std::string name = slips::ownText(c, "tax_shelter_name1");
    const double b10 = slips::ownNum(c, "box10"), b11 = slips::ownNum(c, "box11"),
                 b13 = slips::ownNum(c, "box13"), b14 = slips::ownNum(c, "box14");
    if (b10 != 0) addRow(rows, b10, number, name, "22100");
    if (b11 != 0) addRow(rows, b11, number, name, slips::ownText(c, "box12"));
    if (b13 != 0) addRow(rows, b13, number, name, "34900");
    if (b14 != 0) addRow(rows, b14, number, name, "40900");
}

void FormT5004::investor_name_cal() { resultText(text("first_name", "ID") + " " + text("last_name", "ID")); }

void FormT5004::investor_id_number_cal() { resultText(text("SIN", "ID")); }

void FormT5004::line67650_cal() {
    double s = 0;
    for (int i = 1; i <= kRows; ++i) s += num(rowField("loss", i));
    result(s);
}

std::span<const LineDecl> FormT5004::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/slips/T5004Lines.inc"
#include "forms/Rows.inc"
        T5004_ROWS(T1_TRIGGERED_ROW)
    };
    return kLines;
}

} // namespace t1
