// "T3": statement of trust income allocations and designations, one copy per
// slip, possibly shared with the spouse's return. Six other-information
// slots are counted into one box field per code; the copy derives the lines
// that the T1, Schedule 3 and the credit forms read.
#pragma once

#include "forms/slips/Slip.h"
#include "forms/slips/SlipKit.h"

namespace t1 {

#define T3_CODES(X)                                                                                          \
    X("22") X("24") X("25") X("31") X("33") X("34") X("35") X("37") X("38") X("40") X("41") X("42") X("43") \
    X("45") X("46") X("47") X("48") X("52") X("53") X("54") X("55") X("56") X("57") X("58") X("59")

class FormT3 : public FormData, public slips::SlotCounting {
public:
    static constexpr const char* kName = "T3";
    static std::span<const LineDecl> lines();
    void afterLoad() override { recount(); }
    using Self = FormT3;
    static constexpr int kSlots = 6;
    static std::span<const char* const> codes();

    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;
    // The share, the slots and the country split, as after an edit.
    void recount() override;

#define T1_ROWS_MEMBERS "forms/slips/T3Lines.inc"
#include "forms/Rows.inc"
};

class FormT3s final : public slips::SlipDef<FormT3> {};

} // namespace t1
