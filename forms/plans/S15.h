// Schedule 15 (5000-S15): the FHSA contributions, transfers and the
// participation room of the year give the FHSA deduction (T1 line 20805)
// and the contributions left undeducted for later years. One copy per
// return, built at start-up.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormS15 : public FormData {
public:
    static constexpr const char* kName = "S15";
    static constexpr const char* kNumber = "5000-S15";
    static std::span<const LineDecl> lines();
    using Self = FormS15;

    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/plans/S15Lines.inc"
#include "forms/Rows.inc"
};

class FormS15s final : public InfoDef<FormS15> {};

} // namespace t1
