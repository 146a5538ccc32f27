// "T2125": statement of business or professional activities, one copy per
// business. Gross and net income of part 3A (business) or 3B (professional),
// the cost of goods sold, the expenses, the partnership share, the
// business-use-of-home expenses and the capital cost allowance and motor
// vehicle charts; the copy's amounts for T1 lines 13499 to 13900 and the
// amounts the credit and pension forms add up. Child forms: T1139 (slot 1)
// and MOTOR (slot 3).
#pragma once

#include "forms/business/Statement.h"

namespace t1 {

class GetterTable;

class FormT2125 : public business::Statement {
public:
    static constexpr const char* kName = "T2125";
    // The getters its filing calls by name.
    static const GetterTable& getters();
    static constexpr const char* kAlias = "Business/Commission or Professional Activity";
    using Self = FormT2125;
    static const business::LineSet& lineSet();

    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override;
    const CalcTable& calcTable() const override;
    void add_netfile_fields() override;

#define T1_ROWS_MEMBERS "forms/business/T2125Lines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
    void internalFields() override;

private:
    // The T1 line of the business income: 13500 or 13900 as line_in_T1 says.
    static bool businessTo(double line);
    static void fromT4(const char* amount);
};

class FormT2125s final : public business::StatementDef<FormT2125> {};

} // namespace t1
