// "Sfield", the schedule and provincial line map: for every schedule,
// provincial, territorial and information line code the CRA receives (50260
// to 68965, 8001 and 9900 to 9972), the value type and the source of its
// value. One copy per return, no page, never printed. Its twelve computed
// fields are kept up to date like any other field; the statements T2125 and
// T2121 read EI1 to EI3 and noLine5554_1 to noLine5554_3 of it.
#pragma once

#include "forms/Lines.h"
#include "linemaps/LineMap.h"
#include "model/FormBase.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace t1 {

class FormSfield : public LineMapWithTable<FormSfield> {
public:
    static constexpr const char* kName = "Sfield";
    using Self = FormSfield;
    static const LineMethodTable<FormSfield>& lineMethods();
    // The computed fields' rows (SfieldLines.inc).
    static std::span<const LineDecl> lines();

    void add_fields() override;
    void add_netfile_fields() override;
    bool form_validate(FieldData&, const std::string&) override { return true; }
    void Form_Change(FieldData&) override {}
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override;

    // Every method reads the return that owns this copy, whichever return is
    // current when a reader calls it.
    std::optional<std::string> callLineMethod(std::string_view name) override;

#define SFIELD_METHOD(name) std::string name();
#include "linemaps/SfieldMethods.inc"
#undef SFIELD_METHOD

    // Not rows of the table; line methods use them.
    bool married();
    bool getProvS2();
    // Neither married nor common-law, and line 55220 is 0.
    bool single();
    // The amount of column `n` (from 1) of the foreign countries of T2209
    // that qualify for the federal (43100, 43300) or non-business (43400,
    // 43900) foreign tax credit; "0.00" when fewer than n qualify.
    std::string line43100(int n);
    std::string line43300(int n);
    std::string line43400(int n);
    std::string line43900(int n);

#define LINE(name, sources) void name##_cal();
#include "linemaps/SfieldLines.inc"
#undef LINE
};

class FormSfields : public FormDef<FormSfield> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
