// "T11341": the T1134 supplement, one copy per foreign affiliate. A copy
// names its affiliate by a key reference (fa_name_idx, fa_name_seq) and
// owns the sections "T11341s1" to "T11341s5". Filed with the summary,
// never printed.
#pragma once

#include "forms/Lines.h"
#include "model/FormBase.h"
#include "model/FormDataSFD.h"

#include <span>
#include <string>

namespace t1 {

class GetterTable;

class FormT11341 : public FormDataSup {
public:
    static constexpr const char* kName = "T11341";
    // The getters its filing calls by name.
    static const GetterTable& getters();
    using Self = FormT11341;

    void add_fields() override;
    void add_internal_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override { return -1; }
    void afterLoad() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/foreign/T11341Lines.inc"
#include "forms/Rows.inc"
    void fa_name_cal();
    void fa_tax_id_cal();

    // The free-text lines of page 4 as one text.
    std::string line() const;

    // The yes/no questions of the form, each a pair "<name>_yes"/"<name>_no".
    static std::span<const char* const> pairs();
    // The gross revenue sources: "all_source" then the others' prefixes.
    static std::span<const char* const> revenueSources();
    // The amount columns of a gross revenue row, each a source's suffix:
    // non-arm's length, arm's length, total.
    static std::span<const char* const> revenueColumns();
    // The foreign accrual property income and loss amounts, income beside
    // loss, the two totals last.
    static std::span<const char* const> fapiAmounts();
};

class FormT11341s final : public FormDef<FormT11341, FormBaseSup> {
public:
    void init() override;
    void add_cal_srcs() override;
    void add_internal_srcs() override;
};

} // namespace t1
