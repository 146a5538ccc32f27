// The return of fuel charge proceeds to farmers tax credit: the charts
// "T2043CC" (one under each farming statement or partnership slip copy)
// work out an operation's eligible farming expenses and spread them over the
// designated provinces; the form "T2043" adds them up per province into the
// refundable credit of T1 line 47556.
#pragma once

#include "forms/Lines.h"
#include "model/FormBase.h"
#include "model/FormDataSFD.h"

namespace t1 {

namespace farm {

// The designated provinces of the credit, in the form's order: letters A
// to H of T2043, columns 1 to 8 of the charts.
inline constexpr const char* kFuelProvinces[] = {"ON", "MB", "SK", "AB", "NS", "PE", "NL", "NB"};
inline constexpr int kFuelColumns = 8;

} // namespace farm

class FormT2043 : public FormData {
public:
    using Self = FormT2043;
    static std::span<const LineDecl> lines();
    void add_fields() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/farm/T2043Lines.inc"
#include "forms/Rows.inc"
};

class FormT2043s final : public FormDef<FormT2043> {
public:
    void init() override;
    void add_cal_srcs() override { declareLines(*this, FormT2043::lines()); }
};

class FormT2043CC : public FormDataSub {
public:
    using Self = FormT2043CC;
    static std::span<const LineDecl> lines();
    void add_fields() override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/farm/T2043CCLines.inc"
#include "forms/Rows.inc"
    void row3_col_cal(int n);
    void row6_col_cal(int n);
    void row7_col_cal(int n);
    void row8_col_cal(int n);
    void row9_col_cal(int n);

private:
    // A figure of the statement copy the chart belongs to (0 without one).
    double statement(const char* field) const;
    // The statement's kind: "T2042", "T5013", another farm statement, or "".
    std::string statementKind() const;
    void oneProvince(const char* code);
};

class FormT2043CCs final : public FormDef<FormT2043CC, FormBaseSub> {
public:
    void init() override;
    void add_cal_srcs() override { declareLines(*this, FormT2043CC::lines()); }
};

} // namespace t1
