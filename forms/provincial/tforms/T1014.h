// "T1014": the British Columbia training tax credit for individuals: the
// basic credits of levels 1 and 2 (line 63430) and of levels 3 and higher
// (line 6), and half of them again (line 63460) for a person who claims the
// disability amount or is a First Nations individual. BC479 line 60550
// takes line 16.
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class FormT1014 : public credits::CreditCopy {
public:
    static constexpr const char* kName = "T1014";
    static constexpr const char* kFormNumber = "";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormT1014;
    int printNum() override;
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/tforms/T1014Lines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
    void internalFields() override;

private:
    static bool enhanced();
};

class FormT1014s final : public credits::CreditDef<FormT1014> {};

} // namespace t1
