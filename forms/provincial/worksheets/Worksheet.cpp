// The 428 worksheet frame: the layout builder, the shared charts and the
// kinds of rows worked without a formula of their own.
#include "forms/provincial/worksheets/Worksheet.h"

#include "model/Context.h"
#include "model/FieldData.h"
#include "model/Globals.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <string>

namespace t1 {

namespace {

// Owns the strings whose raw pointers the layouts hold. A deque does not move its elements when it
// grows at the end; in a vector, growth would move short strings and leave those pointers
// dangling. Nothing is removed here, so the pointers last as long as the program's static data.
std::deque<std::string>& storage() {
    static std::deque<std::string> s;
    return s;
}

// Gives null for a missing field, one without a parent, or one whose parent is not a Worksheet, so
// callers must test the result.
const WsLayout* layoutOf(const FieldData* f) {
    if (!f || !f->parent) return nullptr;
    const auto* w = dynamic_cast<const Worksheet*>(f->parent);
    return w ? &w->layout() : nullptr;
}

// Sources of the line now being calculated, in the order they were declared. The empty list is
// static because the function returns a reference.
const std::vector<SourceRef>& rowSources() {
    static const std::vector<SourceRef> none;
    const FieldData* c = calcField();
    const WsLayout* l = layoutOf(c);
    if (!l) return none;
    auto it = l->sources.find(c->fieldName);
    return it == l->sources.end() ? none : it->second;
}

double read(const SourceRef& s) { return FormData::num(s.field, s.form); }

// Skips leading spaces and reads the digits that follow, so " 12" and "12x" both give 12. Empty,
// non-numeric or out-of-range text leaves v at 0, which bankruptcyIncome takes as not filled in.
int wholeOf(const std::string& text) {
    int v = 0;
    const char* b = text.data();
    while (b < text.data() + text.size() && *b == ' ') ++b;
    std::from_chars(b, text.data() + text.size(), v);
    return v;
}

// Writes a 0 that a failed test gives, with or without cents.
void zero(const WsRow& r) {
    if (r.cents) FormData::result(0);
    else FormData::resultWhole(0);
}

// The single calculation behind each line of a worksheet: the field being calculated selects the
// row, and the row's kind selects the arithmetic. A row with its own function leaves before the
// sources are read, as that function does its own reading.
void work(FormData& f) {
    const WsRow* r = Worksheet::row();
    if (!r) return;
    if (r->kind == WsKind::kOwn) return r->own(f);
    const std::vector<double> s = Worksheet::reads();
    // A source that was not declared counts as 0 instead of reading past the end.
    auto at = [&](size_t i) { return i < s.size() ? s[i] : 0.0; };
    switch (r->kind) {
    case WsKind::kCopy: return FormData::result(at(0));
    case WsKind::kSum: {
        double t = 0;
        for (double x : s) t += x;
        return FormData::result(t);
    }
    case WsKind::kTimes: return FormData::result(at(0) * at(1));
    case WsKind::kTimesK: return FormData::result(at(0) * r->k);
    // Takes each later source from the first and floors only the final difference: 100 less 30
    // less 80 gives 0.
    case WsKind::kFloorLess: {
        double d = at(0);
        for (size_t i = 1; i < s.size(); ++i) d -= s[i];
        return FormData::result(std::max(d, 0.0));
    }
    case WsKind::kFloorLessBy: return FormData::result(std::max(at(0) - at(1), 0.0) * at(2));
    case WsKind::kScaled: return FormData::result(r->k * at(0));
    case WsKind::kIfScaled:
        if (at(0) != 0) return FormData::result(r->k * at(1));
        return zero(*r);
    case WsKind::kIfCopy:
        if (at(0) != 0) return FormData::result(at(1));
        return zero(*r);
    case WsKind::kIfLess:
        if (at(0) != 0) return FormData::result(at(0) - at(1));
        return zero(*r);
    case WsKind::kIfSum:
        if (at(0) != 0) return FormData::result(at(0) + at(1));
        return zero(*r);
    // The lower bound is excluded and the upper included, so an amount on the border of two
    // adjoining bands falls in the lower one. For 100 to 400, 100 gives 0 and 400 gives 400.
    case WsKind::kBand:
        if (at(0) > r->k && at(0) <= r->k2) return FormData::result(at(0));
        return zero(*r);
    case WsKind::kAtMost: return FormData::result(std::min(at(0), r->k));
    case WsKind::kLesser: return FormData::result(std::min(at(0), at(1)));
    // Here k is the threshold and k2 the rate: with 1,000 and 0.1, an amount of 1,500 gives 50.
    case WsKind::kSurtax: return FormData::result(r->k2 * std::max(at(0) - r->k, 0.0));
    // Unlike the other tested kinds, this one tests the second source and adds k to the first.
    case WsKind::kIfPlusK:
        if (at(1) != 0) return FormData::result(at(0) + r->k);
        return zero(*r);
    case WsKind::kAgeIncome: break;
    case WsKind::kOwn: break;
    }
    // kAgeIncome: the bankruptcy-year income, then net income less the
    // split income's deduction of Schedule 3.
    const auto& src = rowSources();
    // The positions follow the source string of incomeLine: 5 names the post-bankruptcy field, 6
    // is the income and 7 the deduction. Bankruptcy income of 1,000, income of 30,000 and a
    // deduction of 5,000 give 26,000.
    const double b = Worksheet::bankruptcyIncome(src.size() > 5 ? src[5].field : std::string_view("postBankruptcyNetIncome"));
    FormData::result(std::max(b + at(6) - at(7), 0.0));
}

} // namespace

// ---------------------------------------------------------------- builder

const char* WorksheetBuilder::keep(std::string_view s) { return storage().emplace_back(s).c_str(); }

// Must run before the named fields are declared, because field() picks the list at that moment and
// does not move a field afterwards.
void WorksheetBuilder::atOnce(std::initializer_list<const char*> names) {
    for (const char* n : names) atOnce_.insert(keep(n));
}

// The field takes the page current at the time of the call, so page() has to come first.
void WorksheetBuilder::field(std::string_view name, int type, int decimals, const char* preset) {
    const WsField f{keep(name), type, page_, decimals, preset ? keep(preset) : nullptr};
    (atOnce_.count(name) ? l_.atOnce : l_.built).push_back(f);
}

void WorksheetBuilder::money(std::string_view name, const char* preset) { field(name, kMoney, -1, preset); }

void WorksheetBuilder::percent(std::string_view name, const char* preset, int decimals) {
    field(name, kPercent, decimals, preset);
}

// Name and sources are copied into lasting storage, so callers may pass temporaries. Declaring a
// name twice replaces its row and sources but adds a second entry to the list of lines.
void WorksheetBuilder::line(std::string_view name, std::string sources, WsKind kind, double k, double k2) {
    const char* n = keep(name);
    const char* s = keep(sources);
    l_.lines.push_back({n, s});
    l_.rows[n] = WsRow{n, s, kind, k, k2};
    l_.sources[n] = parseSources(s);
}

// The row has to be made by line() first; only then is there an entry to hold the function.
void WorksheetBuilder::own(std::string_view name, std::string sources, CalcFn fn) {
    line(name, std::move(sources), WsKind::kOwn);
    l_.rows.at(name).own = fn;
}

// Call after the line is declared, since it changes an existing row. It affects only the 0 written
// by a failed test.
void WorksheetBuilder::cents(std::string_view name) { l_.rows.at(name).cents = true; }

// Keep the order of these sources: the kAgeIncome branch of work() reads them by position.
void WorksheetBuilder::incomeLine(std::string_view name, const char* post, const char* income) {
    line(name,
         std::string("APPENDIX:preBankrupt APPENDIX:bankrupt_year APPENDIX:bankrupt_month APPENDIX:bankrupt_day"
                     " APPENDIX:inBankruptcyNetIncome APPENDIX:") +
             post + " T1:" + income + " S3:line52300",
         WsKind::kAgeIncome);
}

void WorksheetBuilder::ageChart(const Worksheet428& w, const char* p, bool bankruptcy, const char* post) {
    const std::string x = std::string(p) + "_line";
    auto n = [&](const char* suffix) { return x + suffix; };
    money(n("1"));
    line(n("1"), "T1WS:line30100_line1 ID:rate", WsKind::kIfScaled, w.ageBase);
    money(n("2"));
    incomeLine(n("2"), post, "line23600_TOSI_negative");
    money(n("3"), w.ageThreshold.text);
    line(n("3"), "ID:rate", WsKind::kScaled, w.ageThreshold);
    money(n("4"));
    line(n("4"), n("2") + " " + n("3"), WsKind::kFloorLess);
    percent(n("5"), w.ageReducePercent.text);
    money(n("6_1"));
    line(n("6_1"), n("4") + " " + n("5"), WsKind::kTimes);
    money(n("6"));
    line(n("6"), n("6_1"), WsKind::kCopy);
    money(n("7"));
    if (bankruptcy) line(n("7"), n("1") + " " + n("6") + " APPENDIX:bankruptRate", WsKind::kFloorLessBy);
    else line(n("7"), n("1") + " " + n("6"), WsKind::kFloorLess);
}

void WorksheetBuilder::supplementChart(const Worksheet428& w) {
    money("line58440_line1");
    line("line58440_line1", "T1WS:line31600_line1 ID:rate", WsKind::kIfScaled, w.supplementBase);
    cents("line58440_line1");
    money("line58440_line2");
    line("line58440_line2", "T1WS:line31600_line2", WsKind::kCopy);
    money("line58440_line3", w.careThreshold.text);
    line("line58440_line3", "ID:rate", WsKind::kScaled, w.careThreshold);
    money("line58440_line4");
    line("line58440_line4", "line58440_line4_1", WsKind::kCopy);
    money("line58440_line4_1");
    line("line58440_line4_1", "line58440_line2 line58440_line3", WsKind::kFloorLess);
    money("line58440_line5");
    line("line58440_line5", "line58440_line1 line58440_line4", WsKind::kFloorLess);
}

void WorksheetBuilder::dividendChart(const Worksheet428& w, DividendNames& n) {
    auto s = [](const char* a, const char* b = nullptr) { return std::string(a) + (b ? std::string(" ") + b : ""); };
    for (const char* f : n) money(f);
    line(n[0], "T1:line12000", WsKind::kCopy);
    line(n[1], s(n[0]), WsKind::kTimesK, w.eligibleRate);
    line(n[2], "T1:line12010 T1:line12000", WsKind::kIfCopy);
    line(n[3], "T1:line12010", WsKind::kCopy);
    line(n[4], s(n[2], n[3]), WsKind::kFloorLess);
    line(n[5], s(n[3]), WsKind::kTimesK, w.otherRate);
    line(n[6], s(n[4]), WsKind::kTimesK, w.eligibleRate);
    line(n[7], s(n[5], n[6]), WsKind::kSum);
}

void WorksheetBuilder::dividendChart(const Worksheet428& w) {
    static constexpr const char* kNames[8] = {"line61520_line0_1", "line61520_line0", "line61520_line1",
                                              "line61520_line2",   "line61520_line3", "line61520_line4",
                                              "line61520_line5",   "line61520_line6"};
    dividendChart(w, kNames);
}

// Builds the same chart under another prefix: "line13" gives line13_line0_1 to line13_line6. The
// local array need only last for the call, as the names in it are kept.
void WorksheetBuilder::dividendChart(const Worksheet428& w, const std::string& prefix) {
    const char* suffix[8] = {"_line0_1", "_line0", "_line1", "_line2", "_line3", "_line4", "_line5", "_line6"};
    const char* names[8];
    for (int i = 0; i < 8; ++i) names[i] = keep(prefix + suffix[i]);
    dividendChart(w, names);
}

// Copies three lines of each chart from the multi-province form: for NS, line58120_line1 takes
// T2203 field NS_line58120_1.
void WorksheetBuilder::spouseLines(const char* code) {
    const std::string c = std::string("T2203:") + code + "_";
    for (const char* line : {"line58120", "line58160"})
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::string(line) + "_line" + std::to_string(i);
            money(n);
            this->line(n, c + line + "_" + std::to_string(i), WsKind::kCopy);
        }
}

void WorksheetBuilder::medicalLines(const char* code) {
    const std::string c = std::string("T2203:") + code + "_";
    // The source names follow no pattern, so they are listed in the order of the lines they fill.
    const char* from[3] = {"line58689", "line58689_1", "lineME"};
    for (int i = 1; i <= 3; ++i) {
        const std::string n = "lineME_line" + std::to_string(i);
        money(n);
        line(n, c + from[i - 1], WsKind::kCopy);
    }
}

void WorksheetBuilder::politicalChart(const Worksheet428& w, const std::string& prefix, const char* source) {
    const bool one = w.political.size() == 1;
    for (size_t k = 1; k <= w.political.size(); ++k) {
        const PoliticalBand428& b = w.political[k - 1];
        const std::string x = one ? prefix + "line" : prefix + std::to_string(k) + "_line";
        auto n = [&](int i) { return x + std::to_string(i); };
        money(n(1));
        line(n(1), source, WsKind::kBand, b.lower, b.upper);
        money(n(2), b.lower.text);
        money(n(3));
        line(n(3), n(1) + " " + n(2), WsKind::kIfLess);
        const std::string_view rate = b.ratePercent.text;
        // Shows as many decimals as the rate's text has: "33.33" gives 2, "75" gives 0.
        const size_t dot = rate.find('.');
        percent(n(4), b.ratePercent.text, dot == std::string_view::npos ? 0 : static_cast<int>(rate.size() - dot - 1));
        money(n(5));
        line(n(5), n(3) + " " + n(4), WsKind::kTimes);
        money(n(6), b.below.text);
        money(n(7));
        line(n(7), n(5) + " " + n(6), WsKind::kIfSum);
    }
}

// ---------------------------------------------------------------- the form

WsLayout Worksheet::make(void (*build)(WorksheetBuilder&)) {
    // The builder writes straight into l, so the table can only be made after build() has declared
    // the lines. Each line gets the same function, which finds its row when it runs.
    WsLayout l;
    WorksheetBuilder b(l);
    build(b);
    std::vector<CalcEntry> calcs;
    for (const LineDecl& d : l.lines) calcs.push_back({d.name, &work});
    l.table = CalcTable::of(std::move(calcs));
    return l;
}

void Worksheet::add_fields() {
    FormData::add_fields();
    for (const WsField& f : layout().atOnce) {
        pageNum = f.page;
        new_field(f.name, f.type, 0, f.decimals, f.preset);
    }
    // Under an internal field only the at-once fields are made; init_value has the same test, so
    // lines whose fields were not built are not worked.
    if (parent && parent->internalField) return;
    // The form being initialised is put back afterwards, so that a worksheet built in the middle
    // of another form's set-up does not take its place.
    FormData* saved = currInitForm;
    currInitForm = this;
    add_internal_fields();
    currInitForm = saved;
}

void Worksheet::add_internal_fields() {
    for (const WsField& f : layout().built) {
        pageNum = f.page;
        new_field(f.name, f.type, 0, f.decimals, f.preset);
    }
}

void Worksheet::init_value() {
    if (parent && parent->internalField) return;
    workLinesOnce(*this, layout().lines);
}

// Null when the field being calculated is not on a worksheet or has no row; work() then writes
// nothing.
const WsRow* Worksheet::row() {
    const FieldData* c = calcField();
    const WsLayout* l = layoutOf(c);
    if (!l) return nullptr;
    auto it = l->rows.find(c->fieldName);
    return it == l->rows.end() ? nullptr : &it->second;
}

std::vector<double> Worksheet::reads() {
    std::vector<double> v;
    // Only sources of kind kRead give a value, so other kinds do not count in the positions. The
    // preBankrupt field is tested as text elsewhere, and the 0 put in for it keeps later sources
    // in place.
    for (const SourceRef& s : rowSources())
        if (s.kind == SourceRef::kRead) v.push_back(s.field == "preBankrupt" ? 0 : read(s));
    return v;
}

// Adds the income during bankruptcy to the income after it, 12,000 and 20,000 giving 32,000. It is
// 0 unless the preBankrupt field is filled, the bankruptcy year is the current tax year, and a
// month and day are given. The argument lets the caller choose net or taxable income for the later
// part.
double Worksheet::bankruptcyIncome(std::string_view post) {
    if (text("preBankrupt", "APPENDIX").empty()) return 0;
    if (wholeOf(text("bankrupt_year", "APPENDIX")) != currTaxYear) return 0;
    if (wholeOf(text("bankrupt_month", "APPENDIX")) == 0) return 0;
    if (wholeOf(text("bankrupt_day", "APPENDIX")) == 0) return 0;
    return num("inBankruptcyNetIncome", "APPENDIX") + num(post, "APPENDIX");
}

} // namespace t1
