// "CARRY", the amounts that pass from one year to the next: what last
// year's return or the CRA brought in (fields ending in 1), what this
// year's forms use (ending in 2) and what goes on to next year (ending in
// 3, and CNIL4), with the HBP and LLP repayment schedules and the CRA's
// account information. One copy per return, built at start-up, never printed.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormCARRY : public FormData {
public:
    static constexpr const char* kName = "CARRY";
    static std::span<const LineDecl> lines();
    using Self = FormCARRY;

    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/info/CARRYLines.inc"
#include "forms/Rows.inc"

private:
    // The provincial tuition amount (used or carried) of the province of
    // residence's Schedule 11; 0 in Quebec and with no province.
    void provincialTuition(bool carried);
};

class FormCARRYs final : public InfoDef<FormCARRY> {};

} // namespace t1
