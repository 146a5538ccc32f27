// "APPENDIX", the supplementary information of a return: what has no line
// of its own on the T1 but other forms read (the marital-status change, the
// spouse's amounts, bankruptcy, the parts of several T1 lines, the CRA's
// yes/no designations). One copy per return, built at start-up, never
// printed. Its field names are read by name all over the return.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormAPPENDIX : public FormData {
public:
    static constexpr const char* kName = "APPENDIX";
    static std::span<const LineDecl> lines();
    using Self = FormAPPENDIX;

    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/info/APPENDIXLines.inc"
#include "forms/Rows.inc"

private:
    // The spouse-amount flag of a status change: with the 90-day condition
    // (line 57730) or without it (line 55220).
    void maritalFlag(bool needs90Days);
    // The country slot k of a foreign pension: the amount when the selected
    // country is k, else 0.
    void countrySlot(const char* amount, int k);
    void resetInterimStatus();
};

class FormAPPENDIXs final : public InfoDef<FormAPPENDIX> {};

} // namespace t1
