// "T1135A": the additional worksheet of the Foreign Income Verification
// Statement, any number of copies of five more rows (1 to 5) in each of the
// seven categories. Row 0 repeats the statement's entry row while some copy
// has a row of the category with a country code. Built on first use.
#pragma once

#include "forms/Lines.h"
#include "forms/foreign/ForeignDef.h"
#include "forms/slips/Getters.h"
#include "model/FormBase.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormT1135A : public FormData {
public:
    using Self = FormT1135A;
    static constexpr const char* kName = "T1135A";
    static constexpr const char* kFormNumber = "";
    static constexpr const char* kAlias = "Additional Worksheet for Foreign Income Verification Statement";
    void add_fields() override;
    void add_internal_fields() override;
    void init_value() override;
    int printNum() override;
    const CalcTable& calcTable() const override;
    static std::span<const LineDecl> lines();
    // The filing accessors, called by name with a row number (0 to 5).
    static const GetterTable& getters();

    // The rows 1 to 5 of category k with a country code.
    void count(int k);
    // A cell of row 0 of category k.
    void mirror(int k, const char* column);
};

class FormT1135As final : public foreign::LazyDef<FormT1135A> {};

} // namespace t1
