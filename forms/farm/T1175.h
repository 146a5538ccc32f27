// "T1175": capital cost allowance and business-use-of-home expenses of a
// farm statement copy (T1163, T1164, T1273, T1274), its child in slot 2
// while the statement's `cca` is ticked. Its CCA schedule is the one the
// business statements carry (forms/business/Kit.h); its totals go back into
// the parent: the CCA (`T1175_line_i`, `T1175_line_ii`), the home expenses
// (`home_expense`, `T1175_areaB_line8`) and the lines 9923 to 9933.
#pragma once

#include "forms/business/Kit.h"
#include "model/FormBase.h"

namespace t1 {

class FormT1175 : public FormDataChild {
public:
    using Self = FormT1175;
    static std::span<const LineDecl> lines();
    void add_fields() override;
    void init_value() override;
    void Form_Change(FieldData& f) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/farm/T1175Lines.inc"
#include "forms/Rows.inc"
};

class FormT1175s final : public FormDef<FormT1175, FormBaseChild> {
public:
    void init() override { formName = "T1175"; }
    void add_cal_srcs() override;
    // The parent no longer counts what the copy wrote into it.
    void delete_formData(FormData* c) override;
};

} // namespace t1
