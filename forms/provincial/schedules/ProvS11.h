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
#include "model/Session.h"

#include <span>
#include <string>

namespace t1 {

// One kind of study (part-time or full-time) of the current year: its
// months, their education amount and, where the province gives one, their
// textbook amount. Without education amounts `months` is nullptr.
struct S11Months {
    const char* months;      // the months of study
    const char* amount;      // the education amount
    const char* bookMonths;  // with a textbook amount: the months again
    const char* book;        // the textbook amount
    const char* sum;         // with a textbook amount: the two added
    const char* total;       // the line the current year's amount adds
};

// The names of the full shape's lines by role: the CRA numbers them
// differently where the province has no education amounts.
struct S11Lines {
    // The current year.
    const char* tuition;        // the tuition (line 59140)
    const char* domestic;       // fee lines added into the tuition (Yukon), or
    const char* foreign;        //   nullptr: the federal schedule's line 8
    S11Months part;
    S11Months full;
    const char* yearSum;        // with education amounts: the year's lines added
    const char* year;           // the current year's amount
    const char* yearCopy;       // its copy the total available adds (Yukon), or nullptr
    // The claim.
    const char* available;      // the total available
    const char* income;         // the income measure
    const char* credits;        // the provincial credits used before this one
    const char* room;           // the room for this credit
    const char* earlierClaim1;  // the earlier years' amount claimed, and its copy
    const char* earlierClaim;
    const char* roomLeft;       // the room left after it
    const char* yearClaim;      // the current year's amount claimed
    const char* claimed;        // the total claimed (the 428's line 58560)
    // The transfer and the carry-forward.
    const char* availableCopy;
    const char* claimedCopy;
    const char* unused;         // the amount not claimed
    const char* base;           // the transfer base
    const char* yearClaimCopy;
    const char* limit;          // the transfer limit
    const char* next;           // carried forward to next year
};

// The amount carried forward from earlier years, as a twin takes it.
enum class S11Carried {
    kProvincial,     // the province's own (CARRY provincialTuition1)
    kFederal,        // the federal one
    kResidentOnly,   // the province's own while it is the province of residence, else none
    kIsland,         // the province's own while resident; else the lesser of the federal one and
                     //   that of the province of residence (Quebec: the federal one)
};

struct S11Table {
    const char* code;            // "ON"
    const char* number;          // "5006-S11"
    bool full;                   // the full shape (current year, transfer)
    const char* incomeLine;      // the 428's taxable income ("line1"; MB "income")
    const char* taxLine;         // the 428's tax on taxable income
    bool splitIncome;            // the income measure adds T1206 line 33C
    const char* creditLines;     // the 428 credit lines used before this one (with RC269)
    double partTimeMonthly;      // full shape: education amount a month, 0 where none
    double fullTimeMonthly;
    double partTimeBookMonthly;  // full shape: textbook amount a month, 0 where none
    double fullTimeBookMonthly;
    double transferCap;          // full shape: the transfer base, at most
    const char* printLine;       // printed when this line is not 0
    const S11Lines* lines;       // full shape: its line names
    const char* limitMessage;    // full shape: the refusal of a transfer above the limit
    // The twins for multiple jurisdictions: the income measure reads the
    // 428MJ (`taxLine` is its tax), the credits are lines of the province's
    // block on T2203, and nothing is carried to next year.
    bool mj = false;
    S11Carried carried = S11Carried::kProvincial;
    int splitRow = 0;                    // another province: T1206 row line82C_prov<n>; 0: line 57C
    const char* transfer = "line59200";  // full shape: the transfer and its mark
    const char* mark = "line59200_1";
    bool lesser = false;                 // the claim is the lesser of the total available and the room
    const char* spouseLimit = nullptr;   // (Manitoba's twin) the spouse's transfer limit, a second bound
    const char* bothLimitsMessage = nullptr;
};

class ProvS11 : public FormData {
public:
    using Self = ProvS11;
    virtual const S11Table& table() const = 0;

    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

    static std::span<const LineDecl> linesOf(const S11Table& t);
};

template <class Copy>
class ProvS11Def : public FormDef<Copy> {
public:
    void init() override {
        const S11Table& t = Copy::kTable;
        this->formName = std::string(t.code) + (t.mj ? "(S11)MJ" : "(S11)");
        this->formNumber = t.number;
        if (!session().initAllForm) this->internalField = true;
        this->add_formData();
    }
    void add_cal_srcs() override {
        if (!this->internalField) add_internal_srcs();
    }
    void add_internal_srcs() override { declareLines(*this, ProvS11::linesOf(Copy::kTable)); }
};

namespace s11 {
extern const S11Table kAB, kBC, kON, kSK, kMB, kNB, kNL, kNS, kNT, kNU, kPE, kYT;
extern const S11Table kABMJ, kBCMJ, kSKMJ, kMBMJ, kNBMJ, kNLMJ, kNSMJ, kNTMJ, kNUMJ, kPEMJ, kYTMJ;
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
T1_PROV_S11(NU)
T1_PROV_S11(YT)

#define T1_PROV_S11MJ(CODE)                                                           \
    class Form##CODE##_S11_MJ final : public ProvS11 {                                \
    public:                                                                           \
        static constexpr const S11Table& kTable = s11::k##CODE##MJ;                   \
        const S11Table& table() const override { return kTable; }                     \
    };                                                                                \
    class Form##CODE##_S11_MJs final : public ProvS11Def<Form##CODE##_S11_MJ> {};

T1_PROV_S11MJ(AB)
T1_PROV_S11MJ(BC)
T1_PROV_S11MJ(SK)
T1_PROV_S11MJ(MB)
T1_PROV_S11MJ(NB)
T1_PROV_S11MJ(NL)
T1_PROV_S11MJ(NS)
T1_PROV_S11MJ(NT)
T1_PROV_S11MJ(NU)
T1_PROV_S11MJ(PE)
T1_PROV_S11MJ(YT)

#undef T1_PROV_S11MJ
#undef T1_PROV_S11

} // namespace t1
