// "MB428" (5007-C): Manitoba tax and credits, with the family tax benefit
// among the credits. The frame's credits and three brackets, the chart
// reading taxable income from `income` (the form's line 1 is the family
// tax benefit's basic amount); then the additional tax for minimum tax
// purposes, the political and labour-sponsored funds credits, the foreign
// tax credit and four investment and exploration credits.
#pragma once

#include "forms/figures/provinces/MB.h"
#include "forms/provincial/Form428.h"

namespace t1 {

class FormMB428 : public Form428 {
public:
    using Self = FormMB428;
    static constexpr const char* kFormNumber = "5007-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }
    // The form's lines: the frame's, with the chart reading `income`.
    static std::span<const LineDecl> lines();

    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    const CalcTable& calcTable() const override;

    // Shared with the form's multiple-jurisdiction twin: the entry checks;
    // the net income of the family tax benefit (with the income of a
    // bankruptcy year's other returns), within a calculation; the chart of
    // the children (five rows), on the page in progress.
    static bool entryAccepted(const FieldData& f, const std::string& typedText);
    static double familyNetIncome();
    static void declareChildren(FormData& form);
    // The family tax benefit's amounts: `amount` (the basic 2,065) when
    // due, else 0; the spouse's age amount transferred beyond what the
    // spouse's own tax used; the spouse's disability amount transferred
    // beyond the tuition amount.
    static void familyAmountWhen(bool due, double amount = mb::kFamilyAmount);
    static bool spouseAgeTransferred(double age, double used, double total);
    static bool spouseDisabilityTransferred(double disability, double total, double tuition);

#define T1_ROWS_MEMBERS "forms/provincial/MB428Lines.inc"
#include "forms/Rows.inc"

private:
    static void band(int column);
    void col1_line1_cal() { band(1); }
    void col2_line1_cal() { band(2); }
    void col3_line1_cal() { band(3); }
};

class FormMB428s final : public Form428Def<FormMB428> {
public:
    void add_cal_srcs() override { declareLines(*this, FormMB428::lines()); }
};

} // namespace t1
