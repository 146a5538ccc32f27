// "LOSS", the losses of earlier years still to deduct, kind by kind (limited
// partnership, restricted farm, farm and fishing, non-capital, net capital,
// listed personal property, business investment): the total left of each
// kind and the amount the user claims this year. One copy per return, built
// at start-up, never printed.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>
#include <string>

namespace t1 {

class FormLOSS : public FormData {
public:
    static constexpr const char* kName = "LOSS";
    static std::span<const LineDecl> lines();
    using Self = FormLOSS;

    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/info/LOSSLines.inc"
#include "forms/Rows.inc"

    // Lowers each claim of this year to the total it is limited by.
    void lowerClaims();

private:
    // The sum over slots first..last of (loss - _1 - _2), `pad` before
    // slot numbers below 10.
    static double slotTotal(const std::string& base, int first, int last, const char* pad = "");
    void capitalBalance(int row);
    // Each total asks, once its store has settled, for the claims to be
    // lowered to it.
    void scheduleLowering();
    bool loweringPending_ = false;
};

class FormLOSSs final : public InfoDef<FormLOSS> {};

} // namespace t1
