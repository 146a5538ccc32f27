// The twins of the provincial schedules 2 for a return whose income is
// allocated over several jurisdictions (T2203), "XX(S2)MJ": the amounts the
// spouse transfers, for the share of one province. They work what the
// province's schedule 2 works, on lines numbered from 1, and split the
// spouse's credits into the basic amount, the contributions and premiums,
// and the tuition amount. While the province is the province of residence
// each line reads the spouse's 428 and schedule 11 as the schedule 2 does;
// for another province it reads the province's credit block on T2203, its
// 428MJ and its schedule 11 twin. T2203 reads the result into the block.
//
// A twin is its province's schedule 2 table (the amount lines, limits and
// 428 lines) with the few names of the multiple-jurisdiction forms. Built
// on first use (Manitoba's at once, as its schedule 2).
#pragma once

#include "forms/provincial/schedules/ProvS2.h"

namespace t1 {

struct S2MJTable {
    const S2Table& single;      // the province's schedule 2
    const char* number;         // "9406-S2"
    const char* taxMJ;          // the 428MJ's tax on taxable income
    const char* testMJ;         // the 428MJ's tax the couple test compares with
    const char* disability;     // the block's disability amount on T2203
    const char* transfer;       // the spouse's schedule 11 twin: the transfer and its mark
    const char* mark;
    int splitRow;               // another province: T1206 row line82C_prov<n>; 0: line 57C
};

class ProvS2MJ : public FormData {
public:
    using Self = ProvS2MJ;
    virtual const S2MJTable& table() const = 0;

    void add_fields() override;
    void add_internal_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

    static std::span<const LineDecl> linesOf(const S2MJTable& t);
};

template <class Copy>
class ProvS2MJDef : public FormDef<Copy> {
public:
    void init() override {
        const S2MJTable& t = Copy::kTable;
        this->formName = std::string(t.single.code) + "(S2)MJ";
        this->formNumber = t.number;
        if (!session().initAllForm && !t.single.builtAtStart) this->internalField = true;
        this->add_formData();
    }
    void add_cal_srcs() override {
        if (!this->internalField) add_internal_srcs();
    }
    void add_internal_srcs() override { declareLines(*this, ProvS2MJ::linesOf(Copy::kTable)); }
};

namespace s2mj {
extern const S2MJTable kAB, kBC, kMB, kNB, kNL, kNS, kNT, kNU, kON, kPE, kSK, kYT;
}

#define T1_PROV_S2MJ(CODE)                                                            \
    class Form##CODE##_S2_MJ final : public ProvS2MJ {                                \
    public:                                                                           \
        static constexpr const S2MJTable& kTable = s2mj::k##CODE;                     \
        const S2MJTable& table() const override { return kTable; }                    \
    };                                                                                \
    class Form##CODE##_S2_MJs final : public ProvS2MJDef<Form##CODE##_S2_MJ> {};

T1_PROV_S2MJ(AB)
T1_PROV_S2MJ(BC)
T1_PROV_S2MJ(MB)
T1_PROV_S2MJ(NB)
T1_PROV_S2MJ(NL)
T1_PROV_S2MJ(NS)
T1_PROV_S2MJ(NT)
T1_PROV_S2MJ(NU)
T1_PROV_S2MJ(ON)
T1_PROV_S2MJ(PE)
T1_PROV_S2MJ(SK)
T1_PROV_S2MJ(YT)

#undef T1_PROV_S2MJ

} // namespace t1
