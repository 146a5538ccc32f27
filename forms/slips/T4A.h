// "T4A": statement of pension, retirement, annuity and other income, one
// copy per slip. Twelve other-information slots (text codes with leading
// zeros) are counted into one box field per code; the copy derives from its
// boxes the amounts the T1 and the other forms read.
#pragma once

#include "forms/slips/Slip.h"
#include "forms/slips/SlipKit.h"

namespace t1 {

#define T4A_CODES(X)                                                                                         \
    X("014") X("028") X("030") X("032") X("034") X("036") X("037") X("040") X("042") X("046") X("102")      \
    X("104") X("105") X("106") X("107") X("108") X("109") X("110") X("111") X("115") X("116") X("117")      \
    X("118") X("119") X("122") X("123") X("124") X("125") X("126") X("127") X("128") X("129") X("130")      \
    X("131") X("132") X("133") X("134") X("135") X("136") X("142") X("143") X("144") X("146") X("148")      \
    X("150") X("152") X("154") X("156") X("158") X("162") X("180") X("190") X("194") X("195") X("196")      \
    X("197") X("198") X("199") X("200") X("201") X("202") X("203") X("204") X("205") X("210") X("211")

class FormT4A : public FormData, public slips::SlotCounting {
public:
    static constexpr const char* kName = "T4A";
    static std::span<const LineDecl> lines();
    void afterLoad() override { recount(); }
    using Self = FormT4A;
    static constexpr int kSlots = 12;
    static std::span<const char* const> codes();

    void add_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;
    void recount() override;

#define T1_ROWS_MEMBERS "forms/slips/T4ALines.inc"
#include "forms/Rows.inc"
};

class FormT4As final : public slips::SlipDef<FormT4A> {};

} // namespace t1
