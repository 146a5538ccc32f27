// The provincial equity and venture capital credit forms (T1258, T1285,
// T1272, T1297, T224, T225, T1256, T1256-1, T1256-2) share one frame: the
// credit available, held within the form's annual maximum, claimed up to
// the provincial tax left on the 428 form (the 428MJ form on a
// multiple-jurisdiction return) and an optional entered limit, the rest
// left unused (and, on some, carried back). Each form is a table: its
// fields, its rows, its figures and its entry checks.
//
// A form's rows sit in its <F>Lines.inc, each of one kind: SUM, LEAST and
// FLOOR as every form has them (forms/Rows.h), and the frame's own:
//   CAP(name, sources)      the sum of the sources, at most the annual maximum
//   LEASTCAP(name, sources) the smallest of the sources and the annual maximum
//   LIMITED(name, sources)  the smallest of the sources but the last, then
//                           the last (an entered limit) when it holds an
//                           entry, 0 included
//   TAX(name, sources)      "ID:self_employ_province <428 line> <428MJ line>":
//                           the 428MJ line on a multiple-jurisdiction
//                           return, else the 428 line
#pragma once

#include "forms/Rows.h"
#include "forms/provincial/CreditForm.h"
#include "model/FormData.h"

#include <span>

namespace t1 {

namespace equity {

// An entry refused when it is more than `limit` (the limit itself is taken).
// In the message, "{$}" stands for the limit in dollars ("{$.00}" with cents).
struct EntryLimit {
    const char* field;
    double limit;
    const char* message;
};

struct Layout {
    const char* province;                   // the form prints for its residents only
    std::span<const rows::Row> rows;
    std::span<const FieldDecl> atStart;     // the fields other forms read
    std::span<const FieldDecl> whenBuilt;   // the rest, once the form is put in use
    double maximum = 0;                     // the annual maximum of CAP and LEASTCAP rows
    std::span<const EntryLimit> limits;
    // Carry-back entries: together at most the unused credit (line 9), each
    // at most `carryBackLimit` (0: no limit of its own). In the message,
    // "{line}" stands for the line number of the entry, "{$}" or "{$.00}"
    // for `carryBackLimit`.
    std::span<const char* const> carryBack;
    double carryBackLimit = 0;
    const char* carryBackMessage = "";
    std::span<const char* const> enteredLimits;   // an entered 0 stays and counts
    const char* printLine = "line3";              // prints when it is not 0
    bool printsUnbuilt = false;                   // no test of the form being built
};

std::span<const LineDecl> linesOf(const Layout& layout);
CalcTable tableOf(const Layout& layout);

} // namespace equity

class EquityCopy : public credits::CreditCopy {
public:
    virtual const equity::Layout& layout() const = 0;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override;

protected:
    void startFields() override;
    void internalFields() override;
};

// A member of the family: `Form` defines kName and kLayout.
template <class Form>
class EquityForm : public EquityCopy {
public:
    static constexpr const char* kFormNumber = "";
    static constexpr bool kLazy = true;
    static std::span<const LineDecl> lines() { return equity::linesOf(Form::kLayout); }
    const equity::Layout& layout() const override { return Form::kLayout; }
    const CalcTable& calcTable() const override {
        static const CalcTable t = equity::tableOf(Form::kLayout);
        return t;
    }
};

} // namespace t1
