// The frame of the provincial credit forms: one copy per return, its
// computed lines listed in a <F>Lines.inc file. A form built on first use
// creates at start only the fields other forms read (startFields) and the
// rest, with its links, once it is put in use.
#pragma once

#include "forms/Lines.h"
#include "forms/Rows.h"   // the kinds of rows its forms' tables hold
#include "model/Context.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Session.h"

#include <string>
#include <string_view>

namespace t1::credits {

// The copy: startFields() at start, internalFields() once built.
class CreditCopy : public FormData {
public:
    void add_fields() override {
        FormData::add_fields();
        startFields();
        if (parent && parent->internalField) return;
        currInitForm = this;
        add_internal_fields();
    }
    void add_internal_fields() override { internalFields(); }

protected:
    virtual void startFields() {}
    virtual void internalFields() {}
};

// The definition of a one-copy form. `Copy` names it (kName, kFormNumber),
// says whether it is built on first use (kLazy) and lists its lines.
template <class Copy>
class CreditDef : public FormDef<Copy> {
public:
    void init() override {
        this->formName = Copy::kName;
        this->formNumber = Copy::kFormNumber;
        if (Copy::kLazy && !session().initAllForm) this->internalField = true;
        this->add_formData();
    }
    void add_cal_srcs() override {
        if (!this->internalField) add_internal_srcs();
    }
    void add_internal_srcs() override { declareLines(*this, Copy::lines()); }
};

// The family net income table of BC479 and SK479: row 1 to 5 of column 1
// (the person) or column 2 (the spouse or common-law partner), written as
// the result of the line being calculated ("col<column>_line<row>").
void familyNetIncomeRow(int column, int row);

// The return being calculated is of a resident of the province.
inline bool residentOf(std::string_view code) { return calcProvince() == code; }

// "name" followed by a number: a cell of a column or a row of a chart.
inline std::string cell(std::string_view name, int n) { return std::string(name) + std::to_string(n); }

} // namespace t1::credits
