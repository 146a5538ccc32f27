// The British Columbia mining exploration tax credit: T88 for your own
// qualified expenses and T1249 for your share of a partnership's. Both work
// two columns of expenses, column 1 at 20% and column 2 at 10% more; T1249
// applies your share of the partnership, and T88 adds it (line 22) to its
// own credit. BC479 takes T88 line 23 (line 60510) and line 22 (60530).
#pragma once

#include "forms/provincial/CreditForm.h"

namespace t1 {

class MiningCopy : public credits::CreditCopy {
public:
#define T1_ROWS_MEMBERS "forms/provincial/tforms/MiningLines.inc"
#include "forms/Rows.inc"
    int printNum() override;

protected:
    void projectRows();           // the four project rows, page 1
    void expenseLines(int page);  // lines 1 to 4 of each column
    void creditLines();           // lines 7 to 19

private:
    virtual const char* resultLine() const = 0;
};

class FormT88 : public MiningCopy {
public:
    static constexpr const char* kName = "T88";
    static constexpr const char* kFormNumber = "";
    static constexpr bool kLazy = true;
    static constexpr size_t kStartLines = 2;
    static std::span<const LineDecl> lines();
    using Self = FormT88;
    const CalcTable& calcTable() const override;

protected:
    void startFields() override;
    void internalFields() override;

private:
    const char* resultLine() const override { return "line23"; }
};

class FormT1249 : public MiningCopy {
public:
    static constexpr const char* kName = "T1249";
    static constexpr const char* kFormNumber = "";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines();
    using Self = FormT1249;
    const CalcTable& calcTable() const override;

protected:
    void startFields() override;
    void internalFields() override;

private:
    const char* resultLine() const override { return "line22"; }
};

// T88's share of the partnership is linked from the start; the rest of its
// links once it is built.
class FormT88s final : public credits::CreditDef<FormT88> {
public:
    void add_cal_srcs() override {
        declareLines(*this, FormT88::lines().first(FormT88::kStartLines), FormT88::lines());
        if (!internalField) add_internal_srcs();
    }
    void add_internal_srcs() override {
        declareLines(*this, FormT88::lines().subspan(FormT88::kStartLines), FormT88::lines());
    }
};
class FormT1249s final : public credits::CreditDef<FormT1249> {};

} // namespace t1
