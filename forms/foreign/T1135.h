// "T1135": the Foreign Income Verification Statement, filed on its own for
// specified foreign property that cost more than $100,000. The filer, the
// reporting method, Part A (the simplified method) and Part B (seven
// categories, one entry row each; further rows go on the worksheet T1135A,
// whose amounts the totals add). Built on first use: until then it holds
// only the fields other forms read.
#pragma once

#include "forms/Lines.h"
#include "forms/foreign/ForeignDef.h"
#include "forms/slips/Getters.h"
#include "model/FormBase.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

class FormT1135 : public FormData {
public:
    using Self = FormT1135;
    static constexpr const char* kName = "T1135";
    static constexpr const char* kFormNumber = "T1135 E";
    static constexpr const char* kAlias = "";
    void add_fields() override;
    void add_internal_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override;
    const CalcTable& calcTable() const override;
    static std::span<const LineDecl> lines();
    // The filing accessors the statement templates call by name: a record
    // test, an entered amount and a total per column of each category.
    static const GetterTable& getters();

    // The table's own kinds (TOTAL, SHOWN, ROWS) are worked by the three
    // formulas below, so they declare no member.
#define TOTAL(column, sources)
#define SHOWN(k, column, sources)
#define ROWS(k, sources)
#define T1_ROWS_MEMBERS "forms/foreign/T1135Lines.inc"
#include "forms/Rows.inc"
#undef ROWS
#undef SHOWN
#undef TOTAL

    // The worksheet's rows of category k with a country code, over every
    // copy: the printed row and the worksheet's row 0 follow it.
    void worksheetRows(int k);
    // A category total: the entry row and the worksheet's rows 1 to 5.
    void total(const char* column);
    // A cell of category k's printed first row: "Worksheet Attached" in the
    // name while the worksheet has rows of the category, else the entry row
    // once it has a country code, else nothing.
    void shown(int k, const char* column);
};

class FormT1135s final : public foreign::LazyDef<FormT1135> {};

} // namespace t1
