// "MOTOR": the motor vehicle expenses of a further vehicle, a child of a
// statement copy (slot 3) that exists while the statement's `motor` is
// ticked. Its charts A to C are the statements' own (forms/business/Kit.h);
// its chart A line 16 goes to the parent's `motor_expense`, chart B line 3
// plus chart C line 8 to the parent's `motor_interest`.
#pragma once

#include "forms/business/Kit.h"
#include "model/FormBase.h"

namespace t1 {

class FormMotor : public FormDataChild {
public:
    using Self = FormMotor;
    static std::span<const LineDecl> lines();
    void add_fields() override;
    void init_value() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

    void parent_motor_expense_cal();
    void parent_motor_interest_cal();
};

class FormMotors final : public FormDef<FormMotor, FormBaseChild> {
public:
    void init() override { formName = "MOTOR"; }
    void add_cal_srcs() override;
    // The parent's expense no longer counts; its interest stays as it was.
    void delete_formData(FormData* c) override;
};

// "T1139": reconciliation of business income to a December 31 year end, a
// child of a statement copy (slot 1) that exists while the statement's
// `reconciliation` is ticked. Its line L (a period ending December 31) or
// line G (any other period) goes to the parent's `T1139_lineL` or `T1139_lineG`.
class FormT1139 : public FormDataChild {
public:
    using Self = FormT1139;
    static std::span<const LineDecl> lines();
    void add_fields() override;
    void Form_Change(FieldData& f) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/business/T1139Lines.inc"
#include "forms/Rows.inc"
};

class FormT1139s final : public FormDef<FormT1139, FormBaseChild> {
public:
    void init() override { formName = "T1139"; }
    void add_cal_srcs() override;
    void delete_formData(FormData* c) override;
};

} // namespace t1
