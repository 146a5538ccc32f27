// "NS428" (5003-C): Nova Scotia tax and credits. The basic personal, age,
// spouse and eligible dependant amounts come from the worksheet; an amount
// for young children; five brackets; then the low-income tax reduction
// (claimed once per couple, on the return with more tax to reduce), Nova
// Scotia's own credits and the age tax credit for low-income seniors.
#pragma once

#include "forms/provincial/Form428.h"

namespace t1 {

class FormNS428 : public Form428 {
public:
    using Self = FormNS428;
    static constexpr const char* kFormNumber = "5003-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;

    // Shared with the form's multiple-jurisdiction twin, whose lines of the
    // same names read the same fields: the proposed basic low-income
    // reduction (line 61950) and its entry check; the spouse fields that
    // place it on the return of the couple with more tax before it; the spouse's and the
    // eligible dependant's reductions (lines 61970 and 61990) and their
    // total with the basic reduction, the children's (line 60999), the
    // political contribution credit (line 62100) and the venture capital
    // credit (line 62180), each worked as the line under calculation; the
    // chart of the children under 6 and the spouse fields, on the page in
    // progress.
    static void proposeBasicReduction(FormData& form);
    static bool entryAccepted(const FormData& form, const FieldData& f);
    static void spouseTaxBeforeReduction();
    static void spouseChildren();
    static void childrenReduction();
    static void spouseReduction();
    static void dependantReduction();
    static void reductionsClaimed();
    static void politicalCredit();
    static void ventureCapitalCredit();
    static void declareChildren(FormData& form);
    static void declareSpouseClaim(FormData& form);

private:
    static bool coupled();
    static void placeBasicReduction();

public:

#define T1_ROWS_MEMBERS "forms/provincial/NS428Lines.inc"
#include "forms/Rows.inc"
};

class FormNS428s final : public Form428Def<FormNS428> {};

} // namespace t1
