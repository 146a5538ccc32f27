// "T2121": statement of fishing activities, one copy per fishing business.
// Its income and expenses, the partnership share, the business-use-of-home
// expenses, the capital cost allowance and motor vehicle charts, and the
// amount for T1 line 14300 (with its T1139 reconciliation, slot 1).
#pragma once

#include "forms/business/Statement.h"

namespace t1 {

class GetterTable;

class FormT2121 : public business::Statement {
public:
    static constexpr const char* kName = "T2121";
    // The getters its filing calls by name.
    static const GetterTable& getters();
    static constexpr const char* kAlias = "Fishing Activity";
    using Self = FormT2121;
    static const business::LineSet& lineSet();

    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override;
    const CalcTable& calcTable() const override;
    void add_netfile_fields() override;

#define T1_ROWS_MEMBERS "forms/business/T2121Lines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
    void internalFields() override;
};

class FormT2121s final : public business::StatementDef<FormT2121> {};

} // namespace t1
