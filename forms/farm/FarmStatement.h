// The AgriStability and AgriInvest statements of farming activity: T1163
// (the main farming operation) and T1164 (each additional one). Both carry
// the same income and expense lines, commodity rows, inventory adjustments,
// partnership share and the amount for T1 lines 14099 and 14100 after the
// restricted farm loss rule; their children are T1139 (slot 1), T1175
// (slot 2) and MOTOR (slot 3), and they own the fuel charge charts T2043CC.
//
// FarmStatement holds what the two share; each form adds its own fields and
// rows (T1163Lines.inc, T1164Lines.inc).
#pragma once

#include "forms/business/Statement.h"
#include "forms/slips/Getters.h"

#include <string>

namespace t1 {

namespace farm {

// The provinces whose farmers file T1163; the others file T1273.
bool filesT1163(std::string_view province);

// The CRA farming line codes each statement files from the field of the
// same name, the four it files through an accessor (the amounts the
// program's rules recompute) and the commodity rows.
inline constexpr int kSaleRows = 29;
inline constexpr int kPurchaseRows = 14;
inline constexpr int kOtherIncomeRows = 5;
inline constexpr int kOtherExpenseFirst = 2;
inline constexpr int kOtherExpenseLast = 15;
inline constexpr int kPartners = 8;

} // namespace farm

class FarmStatement : public business::Statement {
public:
    using Self = FarmStatement;
    // The shared formulas; a form's table takes this one as its base.
    static const CalcTable& sharedCalcs();

    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override;
    void add_netfile_fields() override;
    void add_commodity_sale_fields() override;
    void add_commodity_purchase_fields() override;

#define T1_ROWS_MEMBERS "forms/farm/FarmLines.inc"
#include "forms/Rows.inc"

protected:
    // T1164 (an additional operation) or T1163.
    virtual bool additional() const = 0;
    void startFields() override;
    void internalFields() override;
    // The rows of a form: the identification rows, the shared start-up
    // rows, the form's own start-up rows, then the shared and own rest.
    static business::LineSet makeLineSet(std::span<const LineDecl> ownStart, std::span<const LineDecl> ownRest);
    // The net (or reconciled) amount and what the loss rule lets through.
    static double farmAmount();
    static void netfileFlag();
    // The commodity rows show the description of their code (the harmonized
    // statements) instead of taking one typed in.
    virtual bool describesCommodities() const { return false; }
    // The purchases start with the point of sale adjustment row.
    virtual bool pointOfSaleRow() const { return !additional(); }

    void incomeFields();      // identification of the farm, commodity sales, other income
    void expenseFields();     // commodity purchases, expenses
    void netIncomeFields();   // inventory adjustments, the net income, the partnership

private:
    // The province warning is shown once, not at every entry.
    bool provinceWarned_ = false;
};

class FormT1163 : public FarmStatement {
public:
    static constexpr const char* kName = "T1163";
    // The getters its filing calls by name.
    static const GetterTable& getters();
    static constexpr const char* kAlias = "AgriStability and AgriInvest Programs Farming Activity";
    using Self = FormT1163;
    static const business::LineSet& lineSet();
    const CalcTable& calcTable() const override;
    // The table and rows of the main statement, which T1273 extends.
    static const CalcTable& mainCalcs();
    static std::span<const LineDecl> mainRows();

#define T1_ROWS_MEMBERS "forms/farm/T1163Lines.inc"
#include "forms/Rows.inc"

protected:
    bool additional() const override { return false; }
};

class FormT1164 : public FarmStatement {
public:
    static constexpr const char* kName = "T1164";
    // The getters its filing calls by name.
    static const GetterTable& getters();
    static constexpr const char* kAlias = "Additional AgriStability and AgriInvest Programs Farming Activity";
    using Self = FormT1164;
    static const business::LineSet& lineSet();
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/farm/T1164Lines.inc"
#include "forms/Rows.inc"

protected:
    bool additional() const override { return true; }
};

class FormT1163s final : public business::StatementDef<FormT1163> {};
class FormT1164s final : public business::StatementDef<FormT1164> {};

} // namespace t1
