// The principal residence designations: "T2091(IND)", by the individual,
// and its twin "T1255", by the legal representative of a deceased
// individual. One copy per property: the years designated and owned give
// the exempt part of the gain (gain x (1 + years designated) / years
// owned); a worksheet reduces the gain of a property elected on in 1994.
// Line 57, the gain left, and its first-period part P1_line57 (entered)
// reach Schedule 3. The two forms differ in six lines (see
// T2091OnlyLines.inc and T1255OnlyLines.inc).
#pragma once

#include "forms/slips/Getters.h"
#include "model/FormBase.h"
#include "model/FormDataSFD.h"

#include <span>

namespace t1 {

struct LineDecl;

class FormPrincipalResidence : public FormDataSFD {
public:
    using Self = FormPrincipalResidence;
    void add_fields() override;
    void add_netfile_fields() override;
    int printNum() override;
    const CalcTable& calcTable() const override;
    static const GetterTable& getters();
#define T1_ROWS_MEMBERS "forms/gains/T2091Lines.inc"
#include "forms/Rows.inc"
#define T1_ROWS_MEMBERS "forms/gains/T2091OnlyLines.inc"
#include "forms/Rows.inc"

protected:
    // The T1255 of a deceased individual's legal representative.
    virtual bool byRepresentative() const = 0;
};

class FormT2091_IND_ final : public FormPrincipalResidence {
public:
    static std::span<const LineDecl> lines();

protected:
    bool byRepresentative() const override { return false; }
};

// Its own table: the lines that T2091(IND) works with a formula of its own
// are copies here (T1255OnlyLines.inc).
class FormT1255 final : public FormPrincipalResidence {
public:
    using Self = FormT1255;
    static std::span<const LineDecl> lines();
    const CalcTable& calcTable() const override;

protected:
    bool byRepresentative() const override { return true; }
};

class FormT2091_IND_s : public FormDef<FormT2091_IND_> {
public:
    void init() override;
    void add_cal_srcs() override;
};

class FormT1255s : public FormDef<FormT1255> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
