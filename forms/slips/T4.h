// "T4": statement of remuneration paid, one copy per slip. Besides the
// entered boxes, each copy derives on page 0 the totals of its six
// other-information slots and the pensionable and insurable earnings and
// contributions that the CPP, QPP, EI and PPIP forms take from the slip.
#pragma once

#include "forms/slips/Slip.h"
#include "forms/slips/SlipKit.h"

namespace t1 {

// The T4's box codes of the other-information area, in order.
#define T4_CODES(X)                                                                                          \
    X("30") X("31") X("32") X("33") X("34") X("36") X("38") X("39") X("40") X("41") X("42") X("43") X("53") \
    X("57") X("58") X("59") X("60") X("66") X("67") X("68") X("69") X("71") X("72") X("73") X("74") X("75") \
    X("77") X("78") X("79") X("80") X("81") X("82") X("83") X("85") X("86") X("87") X("88") X("89") X("90") \
    X("91") X("92") X("94") X("95")

class FormT4 : public FormData, public slips::SlotCounting {
public:
    static constexpr const char* kName = "T4";
    static std::span<const LineDecl> lines();
    void afterLoad() override { recount(); }
    using Self = FormT4;
    static constexpr int kSlots = 6;
    static std::span<const char* const> codes();

    void add_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;
    void recount() override;

#define T1_ROWS_MEMBERS "forms/slips/T4Lines.inc"
#include "forms/Rows.inc"

private:
    static void employerShare(const char* id, const char* amount);
    static void contribution(const char* cpp, const char* qpp);
    static void contributionLine(const char* box);
};

class FormT4s final : public slips::SlipDef<FormT4> {};

} // namespace t1
