// The 428 worksheets: forms of charts behind single lines of a province's
// form 428 (the age amount, the disability supplement, the dividend tax
// credit, the political contribution credit and the province's own
// charts). They are never printed and accept every entry.
//
// A worksheet is a layout made once from its province's figures: its
// fields page by page (presets of constants included) and its computed
// lines, each a row of a small set of kinds worked by the frame, or a
// formula of the province's own. A row's sources are read in the order
// written. The charts every province shares are built by the helpers of
// WorksheetBuilder; the province's layout calls them with its figures.
//
// Most worksheets are built on first use (the province switch builds the
// residence province's): until then only the fields the 428 reads exist
// and read 0.
#pragma once

#include "forms/figures/Worksheet428.h"
#include "forms/Lines.h"
#include "model/Calc.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Session.h"

#include <deque>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace t1 {

enum class WsKind {
    kCopy,          // s0
    kSum,           // s0 + s1 + ...
    kTimes,         // s0 × s1
    kTimesK,        // s0 × k
    kFloorLess,     // max(s0 − s1 − ..., 0)
    kFloorLessBy,   // max(s0 − s1, 0) × s2
    kScaled,        // k × s0 (s0 the part-year factor)
    kIfScaled,      // k × s1 when s0 is not 0, else 0
    kIfCopy,        // s1 when s0 is not 0, else 0
    kIfLess,        // s0 − s1 when s0 is not 0, else 0
    kIfSum,         // s0 + s1 when s0 is not 0, else 0
    kBand,          // s0 when k < s0 ≤ k2, else 0
    kAtMost,        // min(s0, k)
    kLesser,        // min(s0, s1)
    kSurtax,        // k2 × max(s0 − k, 0)
    kIfPlusK,       // s0 + k when s1 is not 0, else 0
    kAgeIncome,     // max(B + s6 − s7, 0): B the bankruptcy-year income of s0..s5
    kOwn,           // the province's formula
};

struct WsRow {
    const char* name;
    const char* sources;
    WsKind kind;
    double k = 0;
    double k2 = 0;
    CalcFn own = nullptr;
    bool cents = false;   // a 0 of a failed test is written with cents
};

struct WsField {
    const char* name;
    int type;
    int page;
    int decimals;
    const char* preset;
};

// A worksheet's fields and lines, made once.
struct WsLayout {
    std::vector<WsField> atOnce;     // the fields its readers find from the start
    std::vector<WsField> built;      // the rest, made when the worksheet is built
    std::vector<LineDecl> lines;
    std::unordered_map<std::string_view, WsRow> rows;
    std::unordered_map<std::string_view, std::vector<SourceRef>> sources;
    CalcTable table;
};

// Builds a layout: fields in declaration order, computed rows, and the
// charts every worksheet shares.
class WorksheetBuilder {
public:
    explicit WorksheetBuilder(WsLayout& l) : l_(l) {}

    // The page the next fields go on.
    WorksheetBuilder& page(int p) { page_ = p; return *this; }
    // The fields that exist from the start (the readers' fields).
    void atOnce(std::initializer_list<const char*> names);

    void money(std::string_view name, const char* preset = nullptr);
    void percent(std::string_view name, const char* preset, int decimals = 0);
    // A computed money line (declared here too unless `declare` is false).
    void line(std::string_view name, std::string sources, WsKind kind, double k = 0, double k2 = 0);
    void own(std::string_view name, std::string sources, CalcFn fn);
    // A 0 of the line's failed test keeps its cents.
    void cents(std::string_view name);

    // The age amount chart, lines `<p>_line1` to `<p>_line7`; `bankruptcy`
    // false leaves line 7 without the bankruptcy factor; `post` is the
    // appendix's post-bankruptcy income the chart adds in a bankruptcy year.
    void ageChart(const Worksheet428& w, const char* p = "line58080", bool bankruptcy = true,
                  const char* post = "postBankruptcyNetIncome");
    // A line of income: the bankruptcy-year income (with the appendix's
    // `post`) and T1 `income`, less Schedule 3's line 52300, not below 0.
    void incomeLine(std::string_view name, const char* post, const char* income);
    // The disability supplement chart, `line58440_line1` to `line58440_line5`.
    void supplementChart(const Worksheet428& w);
    // The dividend tax credit chart, its lines named in order: the taxable
    // dividends and the credit on all of them at the eligible rate; then,
    // with other than eligible dividends, lines 1 to 6 (all dividends,
    // other than eligible ones, eligible ones, the credit on each, the
    // credit). The 428 takes the second answer when there are other than
    // eligible dividends, the first otherwise.
    using DividendNames = const char* const[8];
    void dividendChart(const Worksheet428& w, DividendNames& names);
    void dividendChart(const Worksheet428& w);   // line61520_line0_1 ... line61520_line6
    // The same chart named `<prefix>_line0_1` to `<prefix>_line6`.
    void dividendChart(const Worksheet428& w, const std::string& prefix);
    // The political contribution chart: a band per column, lines
    // `<prefix><k>_line1` to `_line7` (`<prefix>line1` for one band when
    // `prefix` has no column), reading the contributions `source`.
    void politicalChart(const Worksheet428& w, const std::string& prefix, const char* source);

    // The lines of the province's credit block of T2203 a worksheet for
    // multiple jurisdictions shows: the spouse and eligible dependant
    // amounts (base, net income, amount) and the medical expenses (the
    // expenses, the threshold, the part above it).
    void spouseLines(const char* code);
    void medicalLines(const char* code);

    const char* keep(std::string_view s);

private:
    void field(std::string_view name, int type, int decimals, const char* preset);
    WsLayout& l_;
    int page_ = 1;
    std::unordered_set<std::string_view> atOnce_;
};

class Worksheet : public FormData {
public:
    using Self = Worksheet;
    virtual const WsLayout& layout() const = 0;
    virtual bool lazy() const = 0;

    void add_fields() override;
    void add_internal_fields() override;
    // Once built, every line is worked in order: a chart whose sources
    // are its own constants holds its figures from the start.
    void init_value() override;
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override { return layout().table; }

    // Reading helpers for a province's own formulas.
    // The sources of the line being calculated, read in order.
    static std::vector<double> reads();
    // The row of the line being calculated.
    static const WsRow* row();
    // The income of the bankruptcy year (the appendix's in-bankruptcy
    // income and the post-bankruptcy income `post`), 0 unless the
    // bankruptcy is dated in the tax year.
    static double bankruptcyIncome(std::string_view post);

    // Makes a layout from its builder function, and its lines and table.
    static WsLayout make(void (*build)(WorksheetBuilder&));
};

// A worksheet of one province: `Spec` gives kName, kNumber, kLazy and
// build(WorksheetBuilder&).
template <class Spec>
class WorksheetOf final : public Worksheet {
public:
    static const WsLayout& theLayout() {
        static const WsLayout l = make(&Spec::build);
        return l;
    }
    const WsLayout& layout() const override { return theLayout(); }
    bool lazy() const override { return Spec::kLazy; }
};

template <class Spec>
class WorksheetDef final : public FormDef<WorksheetOf<Spec>> {
public:
    void init() override {
        FormBase::init();
        this->formName = Spec::kName;
        this->formNumber = Spec::kNumber;
        if (Spec::kLazy && !session().initAllForm) this->internalField = true;
        this->add_formData();
    }
    void add_formData() override {
        FormBase::add_formData();
        this->calculationInited = true;
    }
    void add_cal_srcs() override {
        if (!this->internalField) add_internal_srcs();
    }
    void add_internal_srcs() override { declareLines(*this, WorksheetOf<Spec>::theLayout().lines); }
};

} // namespace t1
