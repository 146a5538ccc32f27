// "T776": statement of real estate rentals, one copy per property. Gross
// rents, the expenses in three columns (the whole, the personal part, the
// non-compliant short-term rental part), the owner's share, recapture and
// terminal loss, the capital cost allowance (never making or adding to a
// rental loss), the net income for T1 lines 12599 and 12600 and the
// foreign-country slots of the foreign tax credit. Child form: MOTOR (slot 3).
#pragma once

#include "forms/business/Statement.h"

namespace t1 {

class GetterTable;

class FormT776 : public business::Statement {
public:
    static constexpr const char* kName = "T776";
    // The getters its filing calls by name.
    static const GetterTable& getters();
    static constexpr const char* kAlias = "Rental Property";
    using Self = FormT776;
    static const business::LineSet& lineSet();

    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override;
    const CalcTable& calcTable() const override;
    void add_netfile_fields() override;

#define T1_ROWS_MEMBERS "forms/business/T776Lines.inc"
#include "forms/Rows.inc"
    void expenses_amount_cal(int row);
    void CCA_amount_cal(int row);

protected:
    void startFields() override;
    void internalFields() override;

private:
    static void countrySlot(int slot);
    static void netIncome(const char* beforeLine18);
};

class FormT776s final : public business::StatementDef<FormT776> {};

} // namespace t1
