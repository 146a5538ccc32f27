/*
 * Builds the parts that the business and rental statements share: the CCA schedule, the motor
 * vehicle charts and the identification lines, with a few helpers for net income and parent forms.
 * The schedule and the charts come in three matching steps: the fields are declared, the lines are
 * listed with the sources they read, and the formulas are registered under the same names. The
 * three must be given the same style, since it decides which columns and rows exist. A formula
 * reads its sources by name from the copy being calculated and hands its value to result(), so a
 * new read in a formula also needs its source in the line list.
 */
#include "forms/business/Kit.h"

#include "forms/Formula.h"
#include "forms/figures/Federal.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/ReadTrace.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace t1::business {

// ---------------------------------------------------------------- rows

void LineList::add(std::string name, std::string sources) {
    // A LineDecl holds bare pointers, so the row must point at the text keep() returns and not at
    // the arguments, which end with this call.
    const char* n = keep(std::move(name));
    const char* s = keep(std::move(sources));
    rows_.push_back({n, s});
}

// The rows are copied but their text is not: the strings they point at must outlast this list.
void LineList::add(std::span<const LineDecl> rows) { rows_.insert(rows_.end(), rows.begin(), rows.end()); }

// Column "rate" and row 3 give "rate3", the naming that fields, sources and formulas here share.
std::string cell(std::string_view column, int row) { return std::string(column) + std::to_string(row); }

// Gives a source list: "CCA" from 1 to 3 becomes "CCA1 CCA2 CCA3". When last is below first the
// text is empty.
std::string cells(std::string_view column, int first, int last) {
    std::string out;
    for (int r = first; r <= last; ++r) {
        if (!out.empty()) out += ' ';
        out += cell(column, r);
    }
    return out;
}

namespace {

using F = FormData;

double n(const std::string& name) { return F::num(name); }
double nc(std::string_view column, int row) { return F::num(cell(column, row)); }
double max0(double x) { return x < 0 ? 0 : x; }

// An entered cell: its text is not empty (an entered 0 of a cell that keeps
// it counts). Read as a declared source.
bool entered(const std::string& name) { return sourceEntered(name); }

// The chart formulas of one block, each registered under its column name.
template <class Fn>
void chart(CalcParts& out, std::string_view name, Fn) {
    // The argument is used for its type alone: the registered function makes a new Fn when it
    // runs. A lambda that captured a style flag could not be made that way, which is why styles
    // are resolved by registering different lambdas.
    static_assert(std::is_empty_v<Fn>, "a chart formula captures nothing");
    out.charts.push_back({name, [](FormData&, int row) { Fn{}(row); }});
}
template <class Fn>
void calc(CalcParts& out, std::string_view name, Fn) {
    static_assert(std::is_empty_v<Fn>, "a formula captures nothing");
    out.calcs.push_back({name, [](FormData&) { Fn{}(); }});
}

// The area columns of a statement: business part, or rental portion.
const char* personalColumn(char area, bool rental) {
    static const char* const business[] = {"areaB_personal_part", "areaC_personal_part", "areaD_personal_part",
                                           "areaE_personal_part"};
    static const char* const renting[] = {"areaB_personal_portion", "areaC_personal_portion",
                                          "areaD_personal_portion", "areaE_personal_portion"};
    // The letter less 'B' is the index, so 'D' takes entry 2. A letter outside 'B' to 'E' would
    // read past the array.
    return (rental ? renting : business)[area - 'B'];
}
const char* partColumn(char area, bool rental) {
    static const char* const business[] = {"areaB_business_part", "areaC_business_part", "areaD_business_part",
                                           "areaE_business_part"};
    static const char* const renting[] = {"areaB_rental_portion", "areaC_rental_portion", "areaD_rental_portion",
                                          "areaE_rental_portion"};
    return (rental ? renting : business)[area - 'B'];
}
const char* amountColumn(char area) {
    static const char* const amount[] = {"areaB_total_cost", "areaC_total_cost", "areaD_proceed", "areaE_proceed"};
    return amount[area - 'B'];
}
const char* areaTotal(char area) {
    // In the order of the areas, not of the numbers: C is line9927 and D is line9926. The
    // areaSum() registrations in ccaCalcs() must pair them the same way.
    static const char* const total[] = {"line9925", "line9927", "line9926", "line9928"};
    return total[area - 'B'];
}

// Formulas cannot capture the style, so they find out from the field being calculated whether the
// copy is the rental form. Outside a calculation the answer is false.
bool rentalCopy() {
    FieldData* f = currCalculationField;
    return f && f->formName() == "T776";
}

// The length of the list of class and amount pairs; the sources in ccaLines() and the loop in
// ccaCalcs() must both cover it.
constexpr int kNonCompliantRows = 9;

// The area rows: the business (rental) part of a cost or proceeds.
template <char Area>
void areaPart(int r) {
    const bool rental = rentalCopy();
    // A cost of 1000 with a personal part of 300 leaves 700; a personal part above the amount
    // gives 0, not a negative.
    F::result(max0(nc(amountColumn(Area), r) - nc(personalColumn(Area, rental), r)));
}
template <char Area>
void areaSum() {
    const char* part = partColumn(Area, rentalCopy());
    double s = 0;
    for (int r = 1; r <= kAreaRows; ++r) s += nc(part, r);
    F::result(s);
}

} // namespace

// ---------------------------------------------------------------- CCA schedule

double aiipFactor(std::string_view text, bool* known) {
    // The pointer may be null. Both "0" and an unknown text return 0, so the flag is what tells a
    // choice from a mistake.
    if (known) *known = true;
    if (text.empty()) return fed::kAiipDefaultFactor;
    if (text == "0") return 0;
    if (!isAiipFactorText(text)) {
        if (known) *known = false;
        return 0;
    }
    // What is left here is 2 1/3, 1 1/2, 1, 7/8 or 1/2, written as text and turned into a number.
    return FormData::Text2Decimal(text);
}

// Compares exact spellings, so 1.5 or 0.5 is refused although it equals one of the choices. A new
// choice has to be added here, or aiipFactor() treats it as unknown.
bool isAiipFactorText(std::string_view t) {
    return t.empty() || t == "2 1/3" || t == "1 1/2" || t == "1" || t == "7/8" || t == "1/2" || t == "0";
}

// Fields with other names pass unchecked, so this can be asked about any field of the form. A
// refusal shows its message before returning false.
bool relevantRateOk(const FieldData& f, std::string_view typedText) {
    if (!f.fieldName.starts_with("relevant_rate")) return true;
    std::string_view t = typedText;
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    // Blanks around the entry are taken off first, so an entry of blanks alone counts as left
    // empty.
    if (isAiipFactorText(t)) return true;
    setMsgBox("The relevant factor must be one of 2 1/3, 1 1/2, 1, 7/8, 1/2 or 0 (or left empty for 0).");
    return false;
}

void ccaAreaAFields(FormData& c, const CcaStyle& s) {
    for (int r = 1; r <= kClassRows; ++r) {
        auto money = [&](const char* col) { c.new_field(cell(col, r), kMoney, 0, -1, nullptr, true); };
        c.new_field(cell("areaA_class_number", r), kText, 0, -1, nullptr, true);
        for (const char* col : {"start_UCC", "cost_of_addition", "DIEP_addition", "proceeds_of_disposition",
                                "DIEP_disposition", "after_UCC", "UCC_of_DIEP", "immediate_expense",
                                "immediate_expense_claim", "remain_addition", "AIIP_addition", "remain_UCC",
                                "AIIP_reduction", "UCC_adjustment", "adjustment", "base_amount"})
            money(col);
        c.new_field(cell("rate", r), kPercent, 0, 2, nullptr, true);
        money("CCA_claim");
        // The rental form takes the amounts of non-compliant classes out of CCA, and needs a field
        // for that amount and one for what remains.
        if (s.rental) {
            money("CCA_claimed");
            money("non_compliant");
        }
        money("CCA");
        money("end_UCC");
        c.new_field(cell("relevant_rate", r), kText, 0, -1, nullptr, true);
    }
    c.new_fields({{"total_immediate_expense", kMoney}, {"note3_amount", kMoney}, {"total_CCA", kMoney}});
    // The rental total_CCA formula reads your_share_of_CCA; the other statements have
    // personal_part in its place.
    c.new_field(s.rental ? "your_share_of_CCA" : "personal_part", kMoney);
}

void ccaAreaBToDFields(FormData& c, const CcaStyle& s) {
    if (s.partXVII) {
        for (int r = 1; r <= kAreaRows; ++r) {
            c.new_field(cell("areaA_partXVII_year", r), kText, 0, -1, nullptr, true);
            c.new_field(cell("areaA_partXVII_property", r), kText, 0, -1, nullptr, true);
            c.new_field(cell("areaA_partXVII_month", r), kNumber, 0, -1, nullptr, true);
            c.new_field(cell("areaA_partXVII_cost", r), kMoney, 0, -1, nullptr, true);
            c.new_field(cell("areaA_partXVII_rate", r), kPercent, 0, 2, nullptr, true);
            c.new_field(cell("areaA_partXVII_CCA", r), kMoney, 0, -1, nullptr, true);
        }
        c.new_field("areaA_partXVII_total_CCA", kMoney);
    }
    const int totalDec = s.zeroDecimalTotals ? 0 : -1;
    // Area E has its own function, ccaAreaEFields(), but ccaLines() and ccaCalcs() cover the four
    // areas together.
    for (char area : {'B', 'C', 'D'}) {
        const std::string a = std::string("area") + area;
        for (int r = 1; r <= kAreaRows; ++r) {
            c.new_field(cell(a + "_class_number", r), kText, 0, -1, nullptr, true);
            c.new_field(cell(a + "_property", r), kText, 0, -1, nullptr, true);
            c.new_field(cell(amountColumn(area), r), kMoney, 0, -1, nullptr, true);
            // The style picks the column names here, while the formulas pick them by form name in
            // rentalCopy(); the two must agree.
            c.new_field(cell(personalColumn(area, s.rental), r), kMoney, 0, -1, nullptr, true);
            c.new_field(cell(partColumn(area, s.rental), r), kMoney, 0, -1, nullptr, true);
        }
        c.new_field(areaTotal(area), kMoney, 0, totalDec);
    }
}

void ccaAreaEFields(FormData& c, const CcaStyle& s) {
    const int totalDec = s.zeroDecimalTotals ? 0 : -1;
    for (int r = 1; r <= kAreaRows; ++r) {
        c.new_field(cell("areaE_class_number", r), kText, 0, -1, nullptr, true);
        c.new_field(cell("areaE_property", r), kText, 0, -1, nullptr, true);
        c.new_field(cell(amountColumn('E'), r), kMoney, 0, -1, nullptr, true);
        c.new_field(cell(personalColumn('E', s.rental), r), kMoney, 0, -1, nullptr, true);
        c.new_field(cell(partColumn('E', s.rental), r), kMoney, 0, -1, nullptr, true);
    }
    c.new_field("line9928", kMoney, 0, totalDec);
    c.new_field("line9923", kMoney, 0, totalDec);
    c.new_field("line9924", kMoney, 0, totalDec);
    if (s.partXVII) {
        c.new_field("line9929", kMoney, 0, totalDec);
        c.new_field("line9930", kMoney, 0, totalDec);
    }
    c.new_fields({{"EPOP_agreement_yes", kText}, {"EPOP_agreement_no", kText}});
    for (int r = 1; r <= kEpopRows; ++r) {
        c.new_field(cell("EPOP_name", r), kText);
        c.new_field(cell("EPOP_num", r), kText);
        c.new_field(cell("EPOP_percent", r), kPercent, 0, 4);
    }
    c.new_field("total_EPOP_percent", kPercent, 0, 4);
    c.new_field("immediate_expense_limit", kMoney);
}

// The order is fixed: shortPeriodFactor() reads the start from places 0 to 2 and the end from 3 to
// 5.
constexpr const char* kPeriodFields[] = {"fiscal_from_year", "fiscal_from_month", "fiscal_from_day",
                                         "fiscal_to_year",   "fiscal_to_month",   "fiscal_to_day"};

// The sources of a row's allowance for its fiscal period.
std::string periodSources(CcaStyle::Period period) {
    std::string out;
    // Without a period the allowance reads no dates, so a change of the dates does not work it
    // again.
    if (period == CcaStyle::Period::kNone) return out;
    for (const char* f : kPeriodFields)
        out += std::string(out.empty() ? "" : " ") + (period == CcaStyle::Period::kParent ? "parent:" : "") + f;
    return out;
}

void ccaLines(LineList& out, const CcaStyle& s) {
    for (int r = 1; r <= kClassRows; ++r) {
        // The names in the list are columns and get this row's number, while extra is added as it
        // stands. For row 2, after_UCC reads "start_UCC2 cost_of_addition2
        // proceeds_of_disposition2".
        auto row = [&](const char* name, std::initializer_list<const char*> sources, std::string extra = {}) {
            std::string src;
            for (const char* x : sources) src += (src.empty() ? "" : " ") + cell(x, r);
            if (!extra.empty()) src += " " + extra;
            out.add(cell(name, r), src);
        };
        row("after_UCC", {"start_UCC", "cost_of_addition", "proceeds_of_disposition"});
        row("UCC_of_DIEP", {"DIEP_addition", "DIEP_disposition", "after_UCC"});
        // The year's limit is shared by the rows in order.
        row("immediate_expense", {"UCC_of_DIEP", "immediate_expense_claim"},
            "note3_amount" + (r > 1 ? " " + cells("immediate_expense", 1, r - 1) : std::string()));
        row("remain_addition", {"cost_of_addition", "immediate_expense"});
        row("remain_UCC", {"after_UCC", "immediate_expense"});
        row("AIIP_reduction", {"proceeds_of_disposition", "remain_addition", "AIIP_addition"});
        // A change of class works the row again; the class does not enter the adjustment.
        row("UCC_adjustment", {"AIIP_addition", "AIIP_reduction", "relevant_rate"},
            "~" + cell("areaA_class_number", r));
        row("adjustment", {"remain_addition", "AIIP_addition", "proceeds_of_disposition"});
        row("base_amount", {"remain_UCC", "UCC_adjustment", "adjustment"});
        row("CCA", {"base_amount", "rate", "CCA_claim", "immediate_expense"}, periodSources(s.period));
        if (s.rental) {
            // The whole list is a source for each class row, as any of its entries may name this
            // row's class.
            row("non_compliant", {"areaA_class_number"},
                cells("non_compliant_class", 1, kNonCompliantRows) + " " + cells("CCA_amount", 1, kNonCompliantRows));
            row("CCA_claimed", {"CCA", "non_compliant"});
            // The cut to line9936 is applied here and not to CCA_claimed: total_CCA sums those
            // claims, so lowering them by a ratio of that total would make them depend on
            // themselves.
            row("end_UCC", {"after_UCC", "CCA_claimed"}, "total_CCA line9936");
        } else {
            row("end_UCC", {"after_UCC", "CCA"});
        }
    }
    out.add("total_immediate_expense", cells("immediate_expense", 1, kClassRows));
    out.add("total_CCA", s.rental ? cells("CCA_claimed", 1, kClassRows) + " your_share_of_CCA percentage_of_partnership"
                                  : cells("CCA", 1, kClassRows));
    out.add("note3_amount", "EPOP_agreement_yes immediate_expense_limit line9946_noCCA");
    if (s.partXVII) out.add("areaA_partXVII_total_CCA", cells("areaA_partXVII_CCA", 1, kAreaRows));
    for (char area : {'B', 'C', 'D', 'E'}) {
        for (int r = 1; r <= kAreaRows; ++r)
            out.add(cell(partColumn(area, s.rental), r),
                    cell(amountColumn(area), r) + " " + cell(personalColumn(area, s.rental), r));
        out.add(areaTotal(area), cells(partColumn(area, s.rental), 1, kAreaRows));
    }
    out.add("EPOP_name1", "EPOP_agreement_yes ID:first_name ID:last_name");
    // A source without a form is on the same copy, unlike the name in the line above, which comes
    // from ID.
    out.add("EPOP_num1", "EPOP_agreement_yes SIN");
    out.add("total_EPOP_percent", cells("EPOP_percent", 1, kEpopRows));
    out.add("immediate_expense_limit", "EPOP_percent1 total_EPOP_percent");
}

namespace {
// The fiscal period's days over 365 when the period entered on the
// statement (`form` "parent": on its parent) is shorter than a year; 1
// otherwise.
double shortPeriodFactor(std::string_view form) {
    // A period from 1 July to 31 December has 184 days and gives 184/365, about 0.504.
    int v[6];
    for (int i = 0; i < 6; ++i) v[i] = static_cast<int>(F::num(kPeriodFields[i], form));
    const int fy = v[0], fm = v[1], fd = v[2], ty = v[3], tm = v[4], td = v[5];
    // A missing or impossible date leaves the full allowance instead of a share worked from half a
    // period.
    if (!isDate(fy, fm, fd) || !isDate(ty, tm, td)) return 1.0;
    // Adding 1 counts both the first and the last day, so a period that ends on the day it starts
    // is one day long.
    const long days = DateSerial(ty, tm, td).days - DateSerial(fy, fm, fd).days + 1;
    // An end before the start also gives 1, and so does a full leap year, whose 366 days would
    // otherwise give more than a year's allowance.
    if (days <= 0 || days >= fed::kDaysOfAFullYearOfAllowance) return 1.0;
    return static_cast<double>(days) / fed::kDaysOfAFullYearOfAllowance;
}
// A class's allowance: its base at its rate (for the share of the year),
// at most the claim entered, plus the immediate expensing.
void ccaOfRow(int r, double share) {
    double a = nc("base_amount", r) * nc("rate", r) * share;
    const std::string claim = cell("CCA_claim", r);
    // An entered claim, even 0, is a ceiling; an empty one takes the full amount. A base of 10000
    // at 0.3 allows 3000, and a claim of 2000 lowers it to 2000. The immediate expense comes on
    // top and is not held to this claim.
    if (entered(claim)) a = std::min(a, n(claim));
    F::result(a + nc("immediate_expense", r));
}
} // namespace

void ccaCalcs(CalcParts& out, const CcaStyle& s) {
    // Left negative when the proceeds exceed the opening balance and the additions. UCC_of_DIEP,
    // remain_UCC and end_UCC each deal with that sign themselves.
    chart(out, "after_UCC", [](int r) {
        F::result(nc("start_UCC", r) + nc("cost_of_addition", r) - nc("proceeds_of_disposition", r));
    });
    chart(out, "UCC_of_DIEP", [](int r) {
        const double after = nc("after_UCC", r);
        double x = nc("DIEP_addition", r) - nc("DIEP_disposition", r);
        // The designated property cannot be worth more than the class it is in: 5000 added, 1000
        // disposed of and a class of 3000 give 3000. A class below zero gives 0.
        if (x > after) x = after;
        F::result(after < 0 ? 0 : x);
    });
    chart(out, "immediate_expense", [](int r) {
        const double ucc = nc("UCC_of_DIEP", r);
        const std::string claim = cell("immediate_expense_claim", r);
        // No more than what the year's limit (note 3) leaves after the rows
        // above.
        double room = n("note3_amount");
        // Earlier rows are served first. With a limit of 10000 and 7000 taken above, a row with
        // 5000 gets 3000. The loop reads the rows before this one alone, which keeps the column
        // free of circular reads.
        for (int k = 1; k < r; ++k) room -= nc("immediate_expense", k);
        F::result(std::min(entered(claim) ? std::min(ucc, n(claim)) : ucc, max0(room)));
    });
    chart(out, "remain_addition",
          [](int r) { F::result(max0(nc("cost_of_addition", r) - nc("immediate_expense", r))); });
    // The immediate expense leaves the balance before the rate applies, so the same dollars are
    // not deducted twice.
    chart(out, "remain_UCC", [](int r) { F::result(max0(nc("after_UCC", r) - nc("immediate_expense", r))); });
    // Proceeds are set first against the additions outside AIIP_addition. With 5000 of additions
    // left, 4000 of them in AIIP_addition, and proceeds of 1500, the other 1000 absorbs its part
    // and 500 is the reduction.
    chart(out, "AIIP_reduction", [](int r) {
        F::result(max0(nc("proceeds_of_disposition", r) - nc("remain_addition", r) + nc("AIIP_addition", r)));
    });
    chart(out, "UCC_adjustment", [](int r) {
        const std::string rateCell = cell("relevant_rate", r);
        const std::string text = F::text(rateCell);
        bool known = true;
        const double factor = aiipFactor(text, &known);
        // An unknown text has the factor 0, so the row still gets a result and the notice explains
        // why the adjustment is missing.
        if (!known) {
            const std::string m = "The relevant factor \"" + text + "\" of row " + std::to_string(r) + " on form " +
                                  currCalculationField->formName() +
                                  " is not one the form offers: no UCC adjustment is made. Choose 2 1/3, 1 1/2, "
                                  "1, 7/8, 1/2 or 0.";
            logLine(m);
            info(m);
        }
        // With 4000 in AIIP_addition, a reduction of 500 and a factor of 1 1/2, the adjustment is
        // 5250.
        F::result(max0(factor * (nc("AIIP_addition", r) - nc("AIIP_reduction", r))));
    });
    // The counterpart of AIIP_reduction: it is above 0 when the ordinary additions exceed the
    // proceeds, and the reduction when the proceeds exceed them, so at most one of the two
    // applies. With 5000, 4000 and 1500 as above this is 0.
    chart(out, "adjustment", [](int r) {
        F::result(max0(fed::kHalfYearRule *
                       (nc("remain_addition", r) - nc("AIIP_addition", r) - nc("proceeds_of_disposition", r))));
    });
    // One adjustment raises the base and the other lowers it. Both change the amount the rate is
    // applied to, not the balance that end_UCC carries forward.
    chart(out, "base_amount", [](int r) {
        F::result(max0(nc("remain_UCC", r) + nc("UCC_adjustment", r) - nc("adjustment", r)));
    });
    // A business's allowance is for its fiscal period: a period shorter than
    // a year (a business started in 2024) takes its share of 365 days (ITA
    // Regulation 1100(3)). Rental income is the calendar year's.
    switch (s.period) {
    // One lambda per case, since the formula cannot capture the period. The argument names the
    // form whose dates are read, and an empty one means the copy itself.
    case CcaStyle::Period::kNone: chart(out, "CCA", [](int r) { ccaOfRow(r, 1.0); }); break;
    case CcaStyle::Period::kOwn: chart(out, "CCA", [](int r) { ccaOfRow(r, shortPeriodFactor({})); }); break;
    case CcaStyle::Period::kParent: chart(out, "CCA", [](int r) { ccaOfRow(r, shortPeriodFactor("parent")); }); break;
    }
    if (s.rental) {
        chart(out, "non_compliant", [](int r) {
            const std::string cls = F::text(cell("areaA_class_number", r));
            double sum = 0;
            for (int m = 1; m <= kNonCompliantRows; ++m) {
                // A row without a class matches nothing; otherwise it would collect the amounts of
                // list rows that have no class either. Several list rows with the same class are
                // added up.
                const bool same = !cls.empty() && F::text(cell("non_compliant_class", m)) == cls;
                const double amount = nc("CCA_amount", m);
                if (same) sum += amount;
            }
            F::result(sum);
        });
        chart(out, "CCA_claimed", [](int r) { F::result(max0(nc("CCA", r) - nc("non_compliant", r))); });
        // The allowance can't make or add to a rental loss: where line 9936 takes
        // less than the classes allow, each class is lowered in proportion, so
        // its closing UCC keeps what was not claimed.
        chart(out, "end_UCC", [](int r) {
            const double allowed = n("total_CCA");
            const double claimed = n("line9936");
            const double taken = allowed > 0 && claimed < allowed ? std::max(0.0, claimed) / allowed : 1.0;
            F::result(max0(nc("after_UCC", r) - nc("CCA_claimed", r) * taken));
        });
        // A co-owner or partner claims their share of the classes' allowance
        // (as the recapture is taken at that share), or at most the share
        // of the CCA they enter.
        calc(out, "total_CCA", [] {
            double sum = 0;
            for (int r = 1; r <= kClassRows; ++r) sum += nc("CCA_claimed", r);
            const double share = n("your_share_of_CCA");
            // An entered share replaces the percentage and is not multiplied by it. For a sum of
            // 4000, a percentage of 0.25 gives 1000, while an entered share of 1500 gives 1500.
            F::result(share != 0 ? std::min(share, sum) : partnerShare(sum, n("percentage_of_partnership")));
        });
    } else {
        // CCA already contains the immediate expense, so taking CCA off after_UCC removes both,
        // and the expense must not be subtracted again.
        chart(out, "end_UCC", [](int r) { F::result(max0(nc("after_UCC", r) - nc("CCA", r))); });
        calc(out, "total_CCA", [] {
            double sum = 0;
            for (int r = 1; r <= kClassRows; ++r) sum += nc("CCA", r);
            F::result(sum);
        });
    }
    calc(out, "total_immediate_expense", [] {
        double sum = 0;
        for (int r = 1; r <= kClassRows; ++r) sum += nc("immediate_expense", r);
        F::result(sum);
    });
    calc(out, "note3_amount", [] {
        // The smallest of three amounts: the general limit, the agreed limit when the agreement is
        // ticked, and the income. A loss brings it to 0, which leaves no room for immediate
        // expensing in the class rows.
        double a = fed::kImmediateExpensingLimit;
        const double limit = n("immediate_expense_limit");
        if (formula::ticked("EPOP_agreement_yes") && a > limit) a = limit;
        const double income = n("line9946_noCCA");
        if (a > income) a = max0(income);
        F::result(a);
    });
    if (s.partXVII)
        calc(out, "areaA_partXVII_total_CCA", [] {
            double sum = 0;
            for (int r = 1; r <= kAreaRows; ++r) sum += nc("areaA_partXVII_CCA", r);
            F::result(sum);
        });
    // Both the business and the rental names are registered whatever the style. areaPart() asks
    // rentalCopy() when it runs and so reads the columns that belong to the copy.
    chart(out, "areaB_business_part", [](int r) { areaPart<'B'>(r); });
    chart(out, "areaC_business_part", [](int r) { areaPart<'C'>(r); });
    chart(out, "areaD_business_part", [](int r) { areaPart<'D'>(r); });
    chart(out, "areaE_business_part", [](int r) { areaPart<'E'>(r); });
    chart(out, "areaB_rental_portion", [](int r) { areaPart<'B'>(r); });
    chart(out, "areaC_rental_portion", [](int r) { areaPart<'C'>(r); });
    chart(out, "areaD_rental_portion", [](int r) { areaPart<'D'>(r); });
    chart(out, "areaE_rental_portion", [](int r) { areaPart<'E'>(r); });
    calc(out, "line9925", [] { areaSum<'B'>(); });
    calc(out, "line9927", [] { areaSum<'C'>(); });
    calc(out, "line9926", [] { areaSum<'D'>(); });
    calc(out, "line9928", [] { areaSum<'E'>(); });
    calc(out, "EPOP_name1", [] {
        const bool agreement = formula::ticked("EPOP_agreement_yes");
        // The name is read before the agreement is considered, so both ID fields are read in
        // either case.
        const std::string name = F::text("first_name", "ID") + " " + F::text("last_name", "ID");
        F::resultText(agreement ? name : std::string());
    });
    calc(out, "EPOP_num1", [] {
        const bool agreement = formula::ticked("EPOP_agreement_yes");
        F::fv("SIN");
        FieldData* sin = sourceField("SIN");
        // Takes the display text, so the number appears as it is shown in its own field. Without
        // the agreement or the field the result is empty.
        F::resultText(agreement && sin ? sin->dispValue : std::string());
    });
    calc(out, "total_EPOP_percent", [] {
        double sum = 0;
        for (int r = 1; r <= kEpopRows; ++r) sum += nc("EPOP_percent", r);
        // The cells read as fractions while the result is given in percent: 0.6 and 0.4 give 100,
        // which immediate_expense_limit then reads as 1.
        F::result(sum * 100);
    });
    calc(out, "immediate_expense_limit", [] {
        const double share = n("EPOP_percent1");
        // An agreement that hands out more than 100% gives no limit to anyone; exactly 100% is
        // accepted. EPOP_percent1 is the share of this statement's own line in the agreement.
        F::result(n("total_EPOP_percent") > 1 ? 0 : fed::kImmediateExpensingLimit * share);
    });
}

// Call this after the fields are declared: a field that is not there yet is passed over silently
// and keeps its default.
void ccaNoAutoClear(FormData& c, bool immediateClaims) {
    for (int r = 1; r <= kClassRows; ++r) {
        if (FieldData* f = c.field(cell("CCA_claim", r))) f->noAutoClear = true;
        if (immediateClaims)
            if (FieldData* f = c.field(cell("immediate_expense_claim", r))) f->noAutoClear = true;
    }
}

// ---------------------------------------------------------------- motor vehicle charts

double leaseRate(std::string_view period, int column) {
    // An empty or unknown period uses the first row, so the charts have ceilings before a lease
    // year is entered.
    const fed::LeaseCeilings* row = &fed::kLeaseCeilings[0];
    for (const auto& r : fed::kLeaseCeilings)
        if (period == r.period) {
            row = &r;
            break;
        }
    // A lease that began in one year of 2001 to 2021 takes that period's row.
    int year = 0;
    auto [end, ec] = std::from_chars(period.data(), period.data() + period.size(), year);
    // The whole text must be a number, so "2015" passes, but "2001-2021" stops at the dash and is
    // left to the exact match above.
    if (ec == std::errc() && end == period.data() + period.size() && year >= 2001 && year <= 2021)
        for (const auto& r : fed::kLeaseCeilings)
            if (std::string_view(r.period) == "2001-2021") row = &r;
    // The amounts come without sales tax. The formulas that need it multiply by 1 plus gst.
    switch (column) {
    case 1: return row->listPrice;
    case 2: return row->monthly;
    default: return row->capitalCost;
    }
}

void motorFields(FormData& c, const MotorStyle& s) {
    if (s.chartA) {
        c.new_fields({{"chartA_line1", kNumber}, {"chartA_line2", kNumber}});
        for (int i = 3; i <= 16; ++i) c.new_field(cell("chartA_line", i), kMoney);
        c.new_fields({{"chartA_other_expense1", kText},
                      {"chartA_other_expense2", kText},
                      {"chartA_line1_1", kMoney},
                      {"chartA_line2_1", kMoney}});
    }
    c.new_fields({{"chartB_lineA", kMoney},
                  {"chartB_lineB", kMoney},
                  {"chartB_lineB_1", kMoney},
                  {"chartB_lineB_2", kNumber},
                  {"chartB_line3", kMoney},
                  {"chartC_line1", kMoney},
                  {"chartC_line2", kMoney},
                  {"chartC_line3", kNumber},
                  {"chartC_line4", kMoney},
                  {"chartC_line4_1", kMoney},
                  {"chartC_line4_2", kMoney},
                  {"chartC_line5_1", kMoney},
                  {"chartC_line5", kMoney},
                  {"chartC_line6_1", kMoney},
                  {"chartC_line6_2", kMoney},
                  {"chartC_line6_3", kMoney},
                  {"chartC_line6_4", kMoney},
                  {"chartC_line6", kMoney},
                  {"chartC_line7_1", kMoney},
                  {"chartC_line7_2", kMoney},
                  {"chartC_line7", kMoney},
                  {"chartC_line8", kMoney}});
    // Of this second column, motorLines() and motorCalcs() read chartC_line8v1 alone, to add it
    // into chartA_line8; they compute none of its lines.
    if (s.secondLeaseColumn) {
        for (const char* f : {"chartC_line1v1", "chartC_line2v1", "chartC_line4v1", "chartC_line5v1",
                              "chartC_line5_1v1", "chartC_line6v1", "chartC_line6_3v1", "chartC_line6_4v1",
                              "chartC_line7v1", "chartC_line8v1"})
            c.new_field(f, kMoney);
        c.new_field("chartC_line3v1", kNumber);
    }
    c.new_fields({{"lease_year", kText}, {"gst", kPercent, 0, 2}});
}

void motorLines(LineList& out, const MotorStyle& s) {
    if (s.chartA) {
        out.add("chartA_line1_1", "chartA_line1");
        out.add("chartA_line2_1", "chartA_line2");
        out.add("chartA_line4", "chartB_line3");
        out.add("chartA_line8", s.secondLeaseColumn ? "chartC_line8 chartC_line8v1" : "chartC_line8");
        out.add("chartA_line12", cells("chartA_line", 3, 11));
        out.add("chartA_line13", "chartA_line1_1 chartA_line2_1 chartA_line12");
        out.add("chartA_line16", "chartA_line13 chartA_line14 chartA_line15");
    }
    out.add("chartB_lineB", "chartB_lineB_1 chartB_lineB_2");
    out.add("chartB_line3", "chartB_lineA chartB_lineB");
    // Both fields of a pair get the same ceiling, because the charts show it in two places; a
    // change of lease_year works the six again.
    for (const char* f : {"chartC_line4_1", "chartC_line4_2", "chartC_line6_1", "chartC_line6_2", "chartC_line7_1",
                          "chartC_line7_2"})
        out.add(f, "lease_year");
    out.add("chartC_line5_1", "chartC_line4_1 chartC_line4 gst");
    out.add("chartC_line5", "chartC_line5_1");
    out.add("chartC_line6_3", "chartC_line3 chartC_line6_1 gst");
    out.add("chartC_line6_4", "chartC_line2");
    out.add("chartC_line6", "chartC_line6_3 chartC_line6_4");
    out.add("chartC_line7", "chartC_line7_1 chartC_line5 chartC_line1 gst");
    out.add("chartC_line8", "chartC_line6 chartC_line7");
}

void motorCalcs(CalcParts& out, const MotorStyle& s) {
    if (s.chartA) {
        calc(out, "chartA_line1_1", [] { F::result(n("chartA_line1")); });
        calc(out, "chartA_line2_1", [] { F::result(n("chartA_line2")); });
        calc(out, "chartA_line4", [] { F::result(n("chartB_line3")); });
        if (s.secondLeaseColumn) calc(out, "chartA_line8", [] { F::result(n("chartC_line8") + n("chartC_line8v1")); });
        else calc(out, "chartA_line8", [] { F::result(n("chartC_line8")); });
        calc(out, "chartA_line12", [] {
            double sum = 0;
            for (int i = 3; i <= 11; ++i) sum += nc("chartA_line", i);
            F::result(sum);
        });
        calc(out, "chartA_line13", [] {
            const double total = n("chartA_line2_1");
            const double business = n("chartA_line1_1");
            const double expenses = n("chartA_line12");
            // Without a total distance there is no ratio, and the result is 0 instead of a
            // division by zero. With 12000 of 20000 and expenses of 5000 the business part is
            // 3000.
            if (total == 0) return F::resultWhole(0);
            F::result(business / total * expenses);
        });
        calc(out, "chartA_line16", [] { F::result(n("chartA_line13") + n("chartA_line14") + n("chartA_line15")); });
    }
    // The limit is for a month's worth of days, so it is divided down to one day and multiplied by
    // the days entered.
    calc(out, "chartB_lineB", [] { F::result(n("chartB_lineB_1") / fed::kLeaseDaysPerMonth * n("chartB_lineB_2")); });
    calc(out, "chartB_line3", [] { F::result(std::min(n("chartB_lineA"), n("chartB_lineB"))); });
    calc(out, "chartC_line4_1", [] { F::result(leaseRate(F::text("lease_year"), 1)); });
    calc(out, "chartC_line4_2", [] { F::result(leaseRate(F::text("lease_year"), 1)); });
    calc(out, "chartC_line6_1", [] { F::result(leaseRate(F::text("lease_year"), 2)); });
    calc(out, "chartC_line6_2", [] { F::result(leaseRate(F::text("lease_year"), 2)); });
    calc(out, "chartC_line7_1", [] { F::result(leaseRate(F::text("lease_year"), 3)); });
    calc(out, "chartC_line7_2", [] { F::result(leaseRate(F::text("lease_year"), 3)); });
    calc(out, "chartC_line5_1", [] {
        // The entered list price counts when it is above the taxed ceiling. A ceiling of 40000 at
        // 0.13 becomes 45200, so a price of 38000 gives 45200 and one of 50000 gives 50000.
        F::result(std::max(n("chartC_line4_1") * (1 + n("gst")), n("chartC_line4")));
    });
    calc(out, "chartC_line5", [] { F::result(n("chartC_line5_1") * fed::kLeaseListPriceShare); });
    calc(out, "chartC_line6_3", [] {
        F::result(n("chartC_line6_1") * (1 + n("gst")) / fed::kLeaseDaysPerMonth * n("chartC_line3"));
    });
    calc(out, "chartC_line6_4", [] { F::result(n("chartC_line2")); });
    calc(out, "chartC_line6", [] { F::result(max0(n("chartC_line6_3") - n("chartC_line6_4"))); });
    calc(out, "chartC_line7", [] {
        const double line5 = n("chartC_line5");
        const double ceilingTaxed = n("chartC_line7_1") * (1 + n("gst"));
        const double charges = n("chartC_line1");
        if (line5 == 0) return F::resultWhole(0);
        F::result(ceilingTaxed / line5 * charges);
    });
    calc(out, "chartC_line8", [] { F::result(std::min(n("chartC_line6"), n("chartC_line7"))); });
}

void motorInitValues(FormData& c) {
    // The interest limit of a vehicle bought this year; an entry, as the
    // limit of the year the vehicle was bought applies.
    if (FieldData* f = c.field("chartB_lineB_1")) f->setFieldValue(fed::kVehicleInterestPer30Days.text);
    if (FieldData* f = c.field("lease_year")) {
        // The field ends empty, for which leaseRate() uses the first row. Setting a period and
        // then clearing it makes two real changes, where clearing an empty field would make none.
        f->setFieldValue(fed::kLeaseCeilings[0].period);
        f->setFieldValue("");
    }
}

// ---------------------------------------------------------------- shared lines

void idLines(LineList& out, bool withDeathDate) {
    out.add("first_name_ID", "ID:first_name");
    out.add("last_name_ID", "ID:last_name");
    // Pass the same flag to idCalcs(), or the date lines are listed without a formula or the other
    // way round.
    if (!withDeathDate) return;
    out.add("deceased_year_ID", "ID:deceased_year");
    out.add("deceased_month_ID", "ID:deceased_month");
    out.add("deceased_day_ID", "ID:deceased_day");
}

void idCalcs(CalcParts& out, bool withDeathDate) {
    calc(out, "first_name_ID", [] { F::resultText(F::text("first_name", "ID")); });
    calc(out, "last_name_ID", [] { F::resultText(F::text("last_name", "ID")); });
    if (!withDeathDate) return;
    // trunc() drops a fraction before resultWhole(), so the date part is cut and not rounded up.
    calc(out, "deceased_year_ID", [] { F::resultWhole(std::trunc(F::num("deceased_year", "ID"))); });
    calc(out, "deceased_month_ID", [] { F::resultWhole(std::trunc(F::num("deceased_month", "ID"))); });
    calc(out, "deceased_day_ID", [] { F::resultWhole(std::trunc(F::num("deceased_day", "ID"))); });
}

// A share of 0 means that none was entered, and the whole amount is kept: 4000 stays 4000, and at
// 0.25 becomes 1000.
double partnerShare(double amount, double share) { return share == 0 ? amount : amount * share; }

double reconciledNet(std::string_view netField) {
    if (!formula::ticked("reconciliation")) return F::num(netField);
    // With the reconciliation ticked, the end of the fiscal period decides: 31 December takes line
    // L and another day line G. Both come from the same copy, and netField is then not read.
    const bool dec31 = F::num("fiscal_to_month") == 12 && F::num("fiscal_to_day") == 31;
    return dec31 ? F::num("T1139_lineL") : F::num("T1139_lineG");
}

// Profits pass unchanged. For a loss the first letter of the type decides: N allows nothing, P
// applies the restriction, and other letters or an empty type keep the full loss.
double afterFarmLossRule(double x) {
    if (x >= 0) return x;
    const std::string type = F::text("farm_loss_type");
    const char kind = type.empty() ? '\0' : type.front();
    if (kind == 'N') return 0;
    if (kind != 'P') return x;
    const double full = fed::kRestrictedFarmLossFull;
    // The loss counts whole up to the full part and at the rate beyond it. Were the full part 2000
    // and the rate 0.5, a loss of 10000 would become 6000.
    double y = x > -full ? x : -full + (x + full) * fed::kRestrictedFarmLossRate;
    // Amounts are negative here, so the comparison holds the loss at its maximum and does not
    // raise it.
    if (y <= -fed::kRestrictedFarmLossMaximum) y = -fed::kRestrictedFarmLossMaximum;
    return y;
}

// The write waits until the stores have settled. The lambda keeps the two pointers and not copies,
// so the parent and the name must still exist then; the amount is the one known at the call.
void writeParent(FormData* parent, const char* name, double amount) {
    if (!parent) return;
    afterSettling([parent, name, amount] {
        if (FieldData* f = parent->field(name)) f->setFieldValue(fmtF(amount));
    });
}

// Unlike writeParent(), this writes at once. A copy that is not a child form, or has no parent, is
// left alone.
void zeroParent(FormData* c, const char* name) {
    auto* child = dynamic_cast<FormDataChild*>(c);
    if (!child || !child->parentForm) return;
    if (FieldData* f = child->parentForm->field(name)) f->setFieldValue(fmtWhole(0));
}

} // namespace t1::business
