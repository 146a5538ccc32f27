// "T1-M", moving expenses: one copy per move. The move passes the distance
// test when the new home is at least 40 km closer to the new work or
// school; its expenses are then deducted up to the income earned at the
// new location (line 22), the rest carried forward. Built on first use.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormT1_M : public FormData {
public:
    static constexpr const char* kName = "T1-M";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormT1_M;

    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/info/T1_MLines.inc"
#include "forms/Rows.inc"

private:
    bool passesDistanceTest();
};

class FormT1_Ms final : public InfoDef<FormT1_M> {
public:
    void init() override {
        InfoDef<FormT1_M>::init();
        formAlias = "Move";
    }
};

} // namespace t1
