// The provincial schedules 2 "XX(S2)", amounts transferred from the spouse
// or common-law partner: the part of the spouse's provincial age, pension,
// disability and (by province) children's, senior's and tuition amounts
// that the spouse does not need to bring their own provincial tax to nil.
// The province's 428 takes the result line into its line 58640.
//
// One frame for the twelve forms. A province is a table (S2Table): its
// amount lines in the order of the form, the names of its total, income,
// credits and result lines, the 428 lines its income test reads, and its
// entry limits. Lines marked spouse are bound to the spouse's return: on a
// coupled return they follow it, on a single return the user enters them.
// Built on first use.
#pragma once

#include "forms/Lines.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Session.h"

#include <span>
#include <string>
#include <string_view>

namespace t1 {

// What an amount line of a schedule 2 takes.
enum class S2Amount {
    kSpouse428,     // the spouse's 428 line `src`
    kPension,       // this return's federal S2 line 35500, at most the 428's pension amount
    kDisability,    // the spouse's 428 line 58440, with the disability certificate
    kTuition,       // the tuition amount the spouse transfers on the province's S11
    kOwnS2,         // this return's federal S2 line `src`
};

// The entry check of an amount line.
enum class S2Check {
    kNone,
    kAge,            // the spouse 65 or older, at most `max`
    kDisability,     // at most `max`, or `maxYoung` for a spouse under 18
    kTuition,        // at most the transfer cap
    kChildrenNU,     // not with NU428 line 63710; at most `max`
    kChildrenSK,     // not with SK428 line 58209; at most `max`
};

struct S2Line {
    const char* name;
    S2Amount kind;
    const char* src;        // kSpouse428, kOwnS2: the line read
    bool scaled;            // multiplied by ID rateS2
    S2Check check;
    double max;
    double maxYoung;
};

struct S2Table {
    const char* code;                   // "ON"
    const char* number;                 // "5006-S2"
    std::span<const S2Line> amounts;    // in the order of the form
    const char* total;                  // the total of the amounts
    const char* income;                 // the spouse's income to cover (spouse)
    const char* credits;                // the spouse's own credits (spouse)
    const char* result;                 // the amount transferred
    const char* incomeLine;             // the 428's taxable income ("line1"; MB "income")
    const char* taxLine;                // the 428's tax on taxable income
    const char* testLines;              // the 428's tax lines the couple test compares with
    const char* creditLines;            // the spouse's 428 credit lines summed (with RC269)
    double pensionCap;                  // the pension amount, at most
    bool builtAtStart;                  // the 428 reads its amount lines before first use (MB)
};

class ProvS2 : public FormData {
public:
    using Self = ProvS2;
    virtual const S2Table& table() const = 0;

    void add_fields() override;
    void add_internal_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

    // The lines of a province, made once from its table.
    static std::span<const LineDecl> linesOf(const S2Table& t);
};

// An amount line the spouse's return gives (on a single return, entered).
bool spouseBound(S2Amount k);
// The entry check of an amount line, `field` as the form being entered
// names it: the schedule and its twin make the same checks.
bool checkS2Amount(FormData& form, const S2Table& t, const S2Line& line, const std::string& field, double entered,
                   int ret);
// Unticking "the spouse did not live on the Island" lowers the age and
// disability amounts to the Island's limits.
void lowerForIsland(FormData& form, const char* age, const char* disability, int ret);

// The definition of a province's form: built on first use.
template <class Copy>
class ProvS2Def : public FormDef<Copy> {
public:
    void init() override {
        const S2Table& t = Copy::kTable;
        this->formName = std::string(t.code) + "(S2)";
        this->formNumber = t.number;
        if (!session().initAllForm && !t.builtAtStart) this->internalField = true;
        this->add_formData();
    }
    void add_cal_srcs() override {
        if (!this->internalField) add_internal_srcs();
    }
    void add_internal_srcs() override { declareLines(*this, ProvS2::linesOf(Copy::kTable)); }
};

namespace s2 {
extern const S2Table kAB, kBC, kMB, kNB, kNL, kNS, kNT, kNU, kON, kPE, kSK, kYT;
}

#define T1_PROV_S2(CODE)                                                              \
    class Form##CODE##_S2 final : public ProvS2 {                                     \
    public:                                                                           \
        static constexpr const S2Table& kTable = s2::k##CODE;                         \
        const S2Table& table() const override { return kTable; }                      \
    };                                                                                \
    class Form##CODE##_S2s final : public ProvS2Def<Form##CODE##_S2> {};

T1_PROV_S2(AB)
T1_PROV_S2(BC)
T1_PROV_S2(MB)
T1_PROV_S2(NB)
T1_PROV_S2(NL)
T1_PROV_S2(NS)
T1_PROV_S2(NT)
T1_PROV_S2(NU)
T1_PROV_S2(ON)
T1_PROV_S2(PE)
T1_PROV_S2(SK)
T1_PROV_S2(YT)

#undef T1_PROV_S2

} // namespace t1
