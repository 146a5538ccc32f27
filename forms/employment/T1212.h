// "T1212": statement of deferred security options benefits. The benefits
// deferred in earlier years that are included in income this year (lines
// 65200 and 65210, read by T1 lines 10100 and 24900) and the balance still
// deferred (line 65220).
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormT1212 : public FormData {
public:
    static constexpr const char* kName = "T1212";
    static std::span<const LineDecl> lines();
    using Self = FormT1212;

    void add_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/employment/T1212Lines.inc"
#include "forms/Rows.inc"
};

class FormT1212s final : public InfoDef<FormT1212> {};

} // namespace t1
