// "T2042": statement of farming activities, one copy per farm. Its income
// and expenses, the partnership share, the business-use-of-home expenses,
// the capital cost allowance (with the Part XVII rows) and motor vehicle
// charts, and the amount for T1 line 14100 after the restricted farm loss
// rule. Child forms: T1139 (slot 1) and MOTOR (slot 3).
#pragma once

#include "forms/business/Statement.h"

namespace t1 {

class GetterTable;

class FormT2042 : public business::Statement {
public:
    static constexpr const char* kName = "T2042";
    // The getters its filing calls by name.
    static const GetterTable& getters();
    static constexpr const char* kAlias = "Farming Activity";
    using Self = FormT2042;
    static const business::LineSet& lineSet();

    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override;
    const CalcTable& calcTable() const override;
    void add_netfile_fields() override;

#define T1_ROWS_MEMBERS "forms/business/T2042Lines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
    void internalFields() override;

private:
    // The amount for line 14100: the net (or reconciled) amount x, and what
    // the loss rule of `farm_loss_type` lets through.
    static double farmAmount();
    static double afterLossRule(double x);
};

class FormT2042s final : public business::StatementDef<FormT2042> {};

} // namespace t1
