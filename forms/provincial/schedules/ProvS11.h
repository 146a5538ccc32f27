// The provincial schedules 11 "XX(S11)", tuition and education amounts.
//
// Two shapes. Where the province gives no amount for the current year
// (Ontario, Alberta, Saskatchewan) the schedule only claims the amount
// carried forward from earlier years, as far as the provincial tax after
// the other credits needs it, and carries the rest forward. The full shape
// adds the current year's tuition (and, by province, education amounts by
// months of study), claims the earlier years' amount first, lets part of
// the current year's amount be transferred (line 59200, up to its limit)
// and carries the rest forward. A province is a table of its figures and
// the 428 lines it reads. Built on first use.
#pragma once

#include "forms/Lines.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"

#include <span>
#include <string>

namespace t1 {

// The names of the full shape's lines by role: the CRA numbers them
// differently where the province has no education amounts.
struct S11Lines {
    const char* available;      // the total available
    const char* income;         // the income measure
    const char* credits;        // the provincial credits used before this one
    const char* room;           // the room for this credit
    const char* earlierClaim1;  // the earlier years' amount claimed, and its copy
    const char* earlierClaim;
    const char* roomLeft;       // the room left after it
    const char* yearClaim;      // the current year's amount claimed
    const char* claimed;        // the total claimed (the 428's line 58560)
    const char* availableCopy;
    const char* claimedCopy;
    const char* unused;         // the amount not claimed
    const char* base;           // the transfer base
    const char* yearClaimCopy;
    const char* limit;          // the transfer limit
    const char* next;           // carried forward to next year
};

struct S11Table {
    const char* code;            // "ON"
    const char* number;          // "5006-S11"
    bool full;                   // the full shape (current year, transfer)
    bool education;              // full shape: education amounts by months of study
    const char* incomeLine;      // the 428's taxable income ("line1"; MB "income")
    const char* taxLine;         // the 428's tax on taxable income
    bool splitIncome;            // the income measure adds T1206 line 33C
    const char* creditLines;     // the 428 credit lines used before this one (with RC269)
    double partTimeMonthly;      // full shape: education amount a month, 0 where none
    double fullTimeMonthly;
    double transferCap;          // full shape: the transfer base, at most
    const char* printLine;       // printed when this line is not 0
    const S11Lines* lines;       // full shape: its line names
    const char* limitMessage;    // full shape: the refusal of a transfer above the limit
};

class ProvS11 : public FormData {
public:
    using Self = ProvS11;
    virtual const S11Table& table() const = 0;

    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData& f) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

    static std::span<const LineDecl> linesOf(const S11Table& t);
};

template <class Copy>
class ProvS11Def : public FormDef<Copy> {
public:
    void init() override {
        const S11Table& t = Copy::kTable;
        this->formName = std::string(t.code) + "(S11)";
        this->formNumber = t.number;
        if (!initAllForm) this->internalField = true;
        this->add_formData();
    }
    void add_cal_srcs() override {
        if (!this->internalField) add_internal_srcs();
    }
    void add_internal_srcs() override { declareLines(*this, ProvS11::linesOf(Copy::kTable)); }
};

namespace s11 {
extern const S11Table kAB, kBC, kON, kSK, kMB, kNB, kNL, kNS, kNT, kPE;
}

#define T1_PROV_S11(CODE)                                                             \
    class Form##CODE##_S11 final : public ProvS11 {                                   \
    public:                                                                           \
        static constexpr const S11Table& kTable = s11::k##CODE;                       \
        const S11Table& table() const override { return kTable; }                     \
    };                                                                                \
    class Form##CODE##_S11s final : public ProvS11Def<Form##CODE##_S11> {};

T1_PROV_S11(AB)
T1_PROV_S11(BC)
T1_PROV_S11(ON)
T1_PROV_S11(SK)
T1_PROV_S11(MB)
T1_PROV_S11(NB)
T1_PROV_S11(NL)
T1_PROV_S11(NS)
T1_PROV_S11(NT)
T1_PROV_S11(PE)

#undef T1_PROV_S11

} // namespace t1
