// "T5": statement of investment income, one copy per slip, possibly shared
// with the spouse's return. Three other-information slots are counted into
// one box field per code; amounts other forms read are this return's share.
#pragma once

#include "forms/slips/Slip.h"
#include "forms/slips/SlipKit.h"

namespace t1 {

#define T5_CODES(X) \
    X("14") X("15") X("16") X("17-104") X("17-121") X("17-135") X("19") X("20") X("30") X("34") X("191")

class FormT5 : public FormData, public slips::SlotCounting {
public:
    static constexpr const char* kName = "T5";
    static std::span<const LineDecl> lines();
    void afterLoad() override { recount(); }
    using Self = FormT5;
    static constexpr int kSlots = 3;
    static std::span<const char* const> codes();

    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;
    // The share, the slots and the country split, as after an edit.
    void recount() override;

#define T1_ROWS_MEMBERS "forms/slips/T5Lines.inc"
#include "forms/Rows.inc"
};

class FormT5s final : public slips::SlipDef<FormT5> {};

} // namespace t1
