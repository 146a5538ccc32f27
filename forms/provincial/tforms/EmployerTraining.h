// The British Columbia credits of an employer of apprentices: the training
// tax credit (T10141, form T1014-1) and the shipbuilding and ship repair
// industry tax credit (T10142, form T1014-2). Each has a worksheet with one
// copy per apprentice (T10141WS, T10142WS): the credits of the program
// stages, each a rate of the wages under a cap, and an enhanced credit for
// an eligible apprentice. The forms add up the worksheets; BC479 takes
// their line 4 (lines 60560 and 60570).
#pragma once

#include "forms/provincial/CreditForm.h"

#include <initializer_list>
#include <vector>

namespace t1 {

// Printed, once built, for a resident of British Columbia with a credit.
class TrainingCopy : public credits::CreditCopy {
public:
    int printNum() override;

protected:
    explicit TrainingCopy(std::initializer_list<const char*> printed) : printed_(printed) {}

private:
    std::vector<const char*> printed_;   // the lines of which one must not be 0
};

class FormT1014_1WS : public TrainingCopy {
public:
    static constexpr const char* kName = "T10141WS";
    static constexpr const char* kFormNumber = "T1014-1";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormT1014_1WS;
    FormT1014_1WS() : TrainingCopy({"line7", "line14", "line23"}) {}
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/tforms/T10141WSLines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
    void internalFields() override;
};

class FormT1014_2WS : public TrainingCopy {
public:
    static constexpr const char* kName = "T10142WS";
    static constexpr const char* kFormNumber = "T1014-2";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormT1014_2WS;
    FormT1014_2WS() : TrainingCopy({"line7", "line14", "line21"}) {}
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/tforms/T10142WSLines.inc"
#include "forms/Rows.inc"

protected:
    void startFields() override;
    void internalFields() override;
};

class FormT1014_1 : public TrainingCopy {
public:
    static constexpr const char* kName = "T10141";
    static constexpr const char* kFormNumber = "T1014-1";
    static constexpr bool kLazy = false;
    static std::span<const LineDecl> lines();
    using Self = FormT1014_1;
    FormT1014_1() : TrainingCopy({"line4"}) {}
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/tforms/T10141Lines.inc"
#include "forms/Rows.inc"

protected:
    void internalFields() override;
};

class FormT1014_2 : public TrainingCopy {
public:
    static constexpr const char* kName = "T10142";
    static constexpr const char* kFormNumber = "T1014-2";
    static constexpr bool kLazy = false;
    static std::span<const LineDecl> lines();
    using Self = FormT1014_2;
    FormT1014_2() : TrainingCopy({"line4"}) {}
    const CalcTable& calcTable() const override;

#define T1_ROWS_MEMBERS "forms/provincial/tforms/T10142Lines.inc"
#include "forms/Rows.inc"

protected:
    void internalFields() override;
};

class FormT1014_1WSs final : public credits::CreditDef<FormT1014_1WS> {};
class FormT1014_2WSs final : public credits::CreditDef<FormT1014_2WS> {};
class FormT1014_1s final : public credits::CreditDef<FormT1014_1> {};
class FormT1014_2s final : public credits::CreditDef<FormT1014_2> {};

} // namespace t1
