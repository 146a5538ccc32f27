// "T4": statement of remuneration paid, one copy per slip. Besides the
// entered boxes, each copy derives on page 0 the totals of its six
// other-information slots and the pensionable and insurable earnings and
// contributions that the CPP, QPP, EI and PPIP forms take from the slip.
#pragma once

#include "forms/slips/SlipKit.h"

namespace t1 {

// The T4's box codes of the other-information area, in order.
#define T4_CODES(X)                                                                                          \
    X("30") X("31") X("32") X("33") X("34") X("36") X("38") X("39") X("40") X("41") X("42") X("43") X("53") \
    X("57") X("58") X("59") X("60") X("66") X("67") X("69") X("71") X("74") X("75") X("77") X("78") X("79") \
    X("80") X("81") X("82") X("83") X("85") X("86") X("87") X("88") X("89") X("90") X("91") X("92") X("94") \
    X("95")

class FormT4 : public FormData, public slips::SlotCounting {
public:
    void afterLoad() override { recount(); }
    using Self = FormT4;
    static constexpr int kSlots = 6;
    static std::span<const char* const> codes();

    void add_fields() override;
    bool form_validate(FieldData& f) override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;
    void recount() override;

    void trigger_cal() {
        if (slips::countsOnEdit(*this)) recount();
    }
    void SIN_cal();
    void box14_1_cal();
    void box91Adj_cal();
    void box92Adj_cal();
    void box14noQC_cal();
    void box14noQC_1_cal();
    void line53450_cal();
    void line53470_cal();
    void EI1_cal() { employerShare("1", "box18"); }
    void EI2_cal() { employerShare("2", "box18"); }
    void EI3_cal() { employerShare("3", "box18"); }
    void noLine5554_1_cal() { employerShare("1", "line5554_1"); }
    void noLine5554_2_cal() { employerShare("2", "line5554_1"); }
    void noLine5554_3_cal() { employerShare("3", "line5554_1"); }
    // Pensionable earnings and contributions.
    void line5554_cal();
    void line5554_1_cal();
    void CPPQPPContribution_cal() { contribution("box16", "box17"); }
    void CPPQPPContribution2nd_cal() { contribution("box16A", "box17A"); }
    void line50340_cal() { contributionLine("box16"); }
    void line50330_cal() { contributionLine("box17"); }
    void line50341_cal();
    void line50331_cal();
    // Earnings by jurisdiction.
    void line50339_cal();
    void line50339_RC381_cal();
    void line50329_cal();
    void line50329_RC381_cal();
    void line5548Count_cal();
    void line50339Count_cal();
    // Insurable earnings and premiums.
    void line54780_cal();
    void EIpremium_cal();
    void PPIP_insurable_earning_cal();
    void PPIP_insurable_earning_QC_cal();
    void line50270_cal();
    void line54493_cal();

private:
    static void employerShare(const char* id, const char* amount);
    static void contribution(const char* cpp, const char* qpp);
    static void contributionLine(const char* box);
};

class FormT4s : public FormDef<FormT4> {
public:
    void init() override;
    void add_cal_srcs() override;
};

} // namespace t1
