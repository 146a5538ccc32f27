// "T1134": the summary of the information return on foreign affiliates.
// Its copy 0 owns the sub-forms "T1134s1" to "T1134s3"; the return's filer
// and address come from the identification form, the rest is entered. The
// T1134 is filed on its own (never with the T1) and never printed with the
// return.
#pragma once

#include "forms/Lines.h"
#include "model/FormBase.h"
#include "model/FormDataSFD.h"

#include <span>
#include <string>

namespace t1 {

class GetterTable;

class FormT1134 : public FormDataSup {
public:
    static constexpr const char* kName = "T1134";
    // The getters its filing calls by name.
    static const GetterTable& getters();
    using Self = FormT1134;

    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/foreign/T1134Lines.inc"
#include "forms/Rows.inc"

    // --- what the T1134 document reads of the summary ---
    std::string summaryActionCode() const;
    std::string amendedCode() const;        // "amended"
    std::string groupReporting() const;
    std::string multiTaxYear() const;
    std::string submitChart() const;        // "submit_chart"
    std::string firstName() const;
    std::string lastName() const;
    std::string initials() const;
    std::string streetNumber() const;
    std::string street() const;
    std::string contactFirstName() const;
    std::string contactLastName() const;
    std::string certName() const;
    std::string certPosition() const;
    std::string periodFrom() const;         // "period_from"
    std::string periodTo() const;           // "period_to"
    std::string certDate() const;           // "cert_date"
    std::string suppAttached() const;       // "supp_attached"
    bool IsCANAddress() const;
    bool IsUSAAddress() const;
    bool IsOTHAddress() const;
};

class FormT1134s final : public FormDef<FormT1134, FormBaseSup> {
public:
    void init() override;
    void add_cal_srcs() override;
    void add_internal_srcs() override;
};

} // namespace t1
