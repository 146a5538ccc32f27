// What the self-employment statements share: the capital cost allowance
// schedule (area A with immediate expensing and the accelerated investment
// incentive, areas B to E, the immediate expensing limit of an agreement),
// the motor vehicle charts A to C with the lease ceilings, and line rows
// made at run time for the chart cells.
//
// A statement declares the blocks it carries with the fields functions,
// adds their rows to its own with the lines functions and their formulas
// to its calculation table with the calcs functions; the formulas read only
// the copy being calculated, so one piece of code serves every statement.
#pragma once

#include "forms/Lines.h"
#include "model/Calc.h"
#include "model/FormData.h"

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace t1::business {

// Line rows whose names and sources are made at run time; they live as long
// as the list (a form keeps its list in a static).
class LineList {
public:
    void add(std::string name, std::string sources);
    void add(std::span<const LineDecl> rows);
    std::span<const LineDecl> rows() const { return rows_; }
    size_t size() const { return rows_.size(); }

private:
    const char* keep(std::string s) { return text_.emplace_back(std::move(s)).c_str(); }
    std::deque<std::string> text_;
    std::vector<LineDecl> rows_;
};

// A calculation table put together from the blocks a form carries.
struct CalcParts {
    std::vector<CalcEntry> calcs;
    std::vector<ChartEntry> charts;
};

// The name of row `row` of a chart column ("start_UCC" 3 -> "start_UCC3").
std::string cell(std::string_view column, int row);
// The names of rows first..last of a column, joined by blanks.
std::string cells(std::string_view column, int first, int last);

// ---------------------------------------------------------------- CCA schedule

struct CcaStyle {
    bool rental = false;      // the rental statement: non-compliant CCA, share cap, rental portions
    bool partXVII = false;    // the farming statement's Part XVII rows
    bool zeroDecimalTotals = true;   // lines 9923 to 9928 in whole dollars
    // Where the fiscal period is (a short one prorates the allowance): on the
    // statement, on its parent statement, or nowhere (rental income).
    enum class Period { kOwn, kParent, kNone };
    Period period = Period::kOwn;
};

inline constexpr int kClassRows = 8;
inline constexpr int kAreaRows = 4;
inline constexpr int kEpopRows = 8;

// Area A and its totals on page `pageA`, areas B to D on `pageBD`, area E,
// lines 9923 and 9924 and the agreement block on `pageE` (the caller sets
// the page of each call).
void ccaAreaAFields(FormData& c, const CcaStyle& s);
void ccaAreaBToDFields(FormData& c, const CcaStyle& s);
void ccaAreaEFields(FormData& c, const CcaStyle& s);
void ccaLines(LineList& out, const CcaStyle& s);
void ccaCalcs(CalcParts& out, const CcaStyle& s);
// The claim cells keep an entered 0 (it is a claim of nothing).
void ccaNoAutoClear(FormData& c, bool immediateClaims);

// The accelerated investment incentive factor of a relevant-rate text: the
// empty text 0.5, one of the listed texts its factor. Any other text (an old
// or imported file) is no factor the form offers: it gives 0, and `known`
// says so.
double aiipFactor(std::string_view text, bool* known = nullptr);
// The texts the relevant-rate cell accepts.
bool isAiipFactorText(std::string_view text);
// The entry check of a statement: a relevant-rate cell takes only those
// texts. Other fields pass.
bool relevantRateOk(const FieldData& f, std::string_view typedText);

// ---------------------------------------------------------------- motor vehicle charts

struct MotorStyle {
    bool secondLeaseColumn = false;   // chart C's second column (entered), added on chart A line 8
    bool chartA = true;               // chart A (a form with its own vehicle lines has none)
};

// Charts A (when the style has it), B and C, `lease_year` and `gst` on the current page.
void motorFields(FormData& c, const MotorStyle& s);
void motorLines(LineList& out, const MotorStyle& s);
void motorCalcs(CalcParts& out, const MotorStyle& s);
// The initial lease period: set then cleared, so that the ceilings are worked.
void motorInitValues(FormData& c);

// The ceilings of the period a lease began in: column 1 the list price
// ceiling, 2 the monthly lease ceiling, 3 the capital cost ceiling. A single
// year of 2001 to 2021 finds the 2001-2021 row; a period the table does not
// list gives the latest row.
double leaseRate(std::string_view period, int column);

// ---------------------------------------------------------------- shared lines

// The identification copies of the ID form every statement carries.
void idLines(LineList& out, bool withDeathDate);
void idCalcs(CalcParts& out, bool withDeathDate);

// An amount of the copy, the share of a partnership applied (an empty or
// zero share takes the whole amount).
double partnerShare(double amount, double share);

// The amount of the statement that reaches the return: the net income, or
// the reconciled amount of its T1139 child while one is attached (line L
// for a period ending December 31, line G otherwise).
double reconciledNet(std::string_view netField);

// A farm's amount x after the loss rule of the copy's `farm_loss_type`: a
// restricted farm loss (type "P") deducts the first part in full and half
// of the rest, up to the year's maximum; type "N" deducts nothing; any
// other type the whole loss.
double afterFarmLossRule(double x);

// A child copy's write into a field of its parent copy, made once the store
// in progress has settled; the parent's dependants recalculate as after an entry.
void writeParent(FormData* parent, const char* name, double amount);
// Sets a parent's field that child copy `c` fills back to 0 (as the child is detached).
void zeroParent(FormData* c, const char* name);

} // namespace t1::business
