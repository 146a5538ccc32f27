// "S3", Schedule 3: capital gains (or losses) in 2024. Every disposition
// line and slip amount is held per period (before June 25, 2024 with the
// prefix P1_, and from June 25 on); the two periods are added on line 21 and
// one inclusion rate, line 22, gives the taxable capital gains of line 19900
// that the T1 carries on line 12700. Further copies hold further
// dispositions: every group total adds all copies, the summary is on the
// first copy only.
#pragma once

#include "model/FormBase.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

struct LineDecl;

class FormS3 : public FormData {
public:
    using Self = FormS3;
    static std::span<const LineDecl> lines();

    void add_fields() override;
    bool form_validate(FieldData&, const std::string&) override { return true; }
    void Form_Change(FieldData& f) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/gains/S3Lines.inc"
#include "forms/Rows.inc"

private:
    void rowGain(const char* prefix, const char* stem);
    void personalRowGain(const char* prefix, const char* stem);
    bool firstCopy() const { return copyIndex() == 0; }
};

class FormS3s : public FormDef<FormS3> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
