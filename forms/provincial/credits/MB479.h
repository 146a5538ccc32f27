// "MB479", the Manitoba credits form (5007-TC): the personal tax credit on
// family net income, the education property and renters tax credits, the
// seniors' school tax rebate, the school tax credit for homeowners, all
// reduced to the rate of the person's Manitoba social assistance (T5007),
// then the other Manitoba refundable credits; line 100 is the total T1
// line 47900 takes. Built on first use.
#pragma once

#include "forms/info/InfoDef.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormMB479 : public FormData {
public:
    static constexpr const char* kName = "MB479";
    static constexpr const char* kNumber = "5007-TC";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormMB479;

    void add_fields() override;
    void add_internal_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override { return 0; }
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/credits/MB479Lines.inc"
#include "forms/Rows.inc"

private:
    static bool filled(std::string_view name, std::string_view form = {});
    static bool coupled();
    static bool senior();
    static bool separated();
};

// The other return's rate is linked from the start; the rest of the links
// once the form is built.
class FormMB479s final : public InfoDef<FormMB479> {
public:
    void add_cal_srcs() override {
        declareLines(*this, FormMB479::lines().first(1), FormMB479::lines());
        if (!internalField) add_internal_srcs();
    }
    void add_internal_srcs() override {
        declareLines(*this, FormMB479::lines().subspan(1), FormMB479::lines());
    }
};

} // namespace t1
