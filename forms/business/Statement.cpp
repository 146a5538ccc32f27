#include "forms/business/Statement.h"

#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>

namespace t1::business {

LineSet statementLines(std::span<const LineDecl> start, std::span<const LineDecl> rest, const StatementBlocks& b) {
    LineSet s;
    if (b.id) idLines(s.list, true);
    s.list.add(start);
    s.startRows = s.list.size();
    s.list.add(rest);
    if (b.moreRows) b.moreRows(s.list);
    if (b.cca) ccaLines(s.list, *b.cca);
    if (b.motor) motorLines(s.list, *b.motor);
    return s;
}

CalcTable statementCalcs(std::vector<CalcEntry> own, std::vector<ChartEntry> charts, const StatementBlocks& b) {
    CalcParts p{std::move(own), std::move(charts)};
    if (b.id) idCalcs(p, true);
    if (b.cca) ccaCalcs(p, *b.cca);
    if (b.motor) motorCalcs(p, *b.motor);
    return CalcTable(std::move(p.calcs), std::move(p.charts));
}

void Statement::add_fields() {
    FormDataSup::add_fields();
    hasChildForm = true;
    startFields();
    if (!built()) return;
    currInitForm = this;
    add_internal_fields();
}

void Statement::add_internal_fields() {
    pageNum = 0;
    internalFields();
}

void Statement::couple(const FieldData& f, const char* child, int slot) {
    coupleForms(f.fieldName, f.value, formName(), f.parent ? f.parent->copyIndex() : -1, child, slot);
}

bool Statement::entryOk(const FieldData& f, const std::string& typedText) {
    if (f.fieldName == "website_percentage" && numberOf(removeChars(typedText, "%")) > 100) {
        setMsgBox("Percentage of gross income from website can't be greater than 100%.");
        return false;
    }
    return relevantRateOk(f, typedText);
}

void Statement::businessInitValues() {
    auto set = [this](const char* name, const char* v) {
        if (FieldData* f = field(name)) f->setFieldValue(v);
    };
    set("Dec31", "True");
    set("fiscalYearChange", "False");
    motorInitValues(*this);
    for (FieldData* f : fieldDatas)
        if (f->fieldName == "website_number" || f->fieldName == "website_percentage" ||
            (f->fieldName.starts_with("partner") && f->fieldName.ends_with("_first_name")))
            f->noAutoClear = true;
    ccaNoAutoClear(*this, true);
    set("accounting_method_accrual", "X");
}

void Statement::partnershipExpenseFields() {
    for (int i = 1; i <= 5; ++i) {
        new_field(cell("other_partnership_expense", i), kText);
        new_field(cell("other_partnership_expense_amount", i), kMoney);
    }
    new_field("other_partnership_expense_total", kMoney);
}

void Statement::homeExpenseFields(const char* otherDescription) {
    for (const char* f : {"home_expense1", "home_expense2", "home_expense3", "home_expense4", "home_expense5",
                          "home_expense6", "home_expense7"})
        new_field(f, kMoney);
    new_field(otherDescription, kText);
    for (const char* f : {"home_expense_subtotal1", "home_expense9", "home_expense_subtotal2", "home_expense11",
                          "home_expense12", "home_expense_subtotal3", "home_expense14", "home_expense15",
                          "home_expense16"})
        new_field(f, kMoney);
}

void Statement::partnerFields(bool withAddress) {
    for (int i = 1; i <= 8; ++i) {
        const std::string p = "partner" + std::to_string(i);
        new_field(p + "_first_name", kText);
        new_field(p + "_last_name", kText);
        new_field(p + "_share", kMoney, 7);
        new_field(p + "_percentage", kPercent, 0, 4);
        if (withAddress) new_field(p + "_address", kText);
    }
}

void Statement::nameFromId() { resultText(text("first_name", "ID") + " " + text("last_name", "ID")); }
void Statement::sinFromId() { resultText(text("SIN", "ID")); }
void Statement::capitalGainDeduction() { result(num("capitalGain_deduction", "T1")); }

void Statement::flag(bool on) { on ? resultWhole(1) : resultText(""); }

} // namespace t1::business
