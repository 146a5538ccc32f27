// The frame of the provincial schedules 11: the lines of the two shapes,
// made from a province's table, their formulas and the transfer check.
#include "forms/provincial/schedules/ProvS11.h"
#include "forms/provincial/schedules/Shared.h"

#include "forms/Formula.h"
#include "forms/credits/Credits.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <map>
#include <sstream>
#include <vector>

namespace t1 {

using formula::floorZero;
using formula::n;

namespace {

using provsched::keep;
using provsched::on;

// The 428 (a twin's 428MJ) of the income measure, and the form of the
// credits used before this one (a twin's block on T2203).
std::string form428(const S11Table& t) { return std::string(t.code) + (t.mj ? "428MJ" : "428"); }
std::string creditForm(const S11Table& t) { return t.mj ? "T2203" : form428(t); }
bool resident(const S11Table& t) { return FormData::text("dec31_province_internal", "ID") == t.code; }
const S11Table& tableOf(FormData& f) { return static_cast<ProvS11&>(f).table(); }

// The lines of each shape: the amount carried forward, the claim, the
// transfer and the carry-forward. `roles` name the lines that read the 428.
const char* const kIncome[2] = {"line2", "line7"};
const char* const kCredits[2] = {"line3", "line8"};

// The taxable income, or above the first bracket the income the provincial
// tax stands for at the lowest rate; with the split income where the
// province counts it.
void incomeCal(FormData& f) {
    const S11Table& t = tableOf(f);
    double base = provsched::incomeAtLowestRate(form428(t), t.incomeLine, t.taxLine);
    if (t.mj) {
        // A twin counts the split income of its own row of T1206 where the
        // province is not the province of residence.
        const bool ownRow = t.splitRow != 0 && !resident(t);
        base += FormData::num(ownRow ? "line82C_prov" + std::to_string(t.splitRow) : "line57C", "T1206");
    } else if (t.splitIncome) {
        base += FormData::num("line33C", "T1206");
    }
    FormData::result(base);
}

std::string incomeSourcesOf(const S11Table& t) {
    std::string s = provsched::incomeSources(form428(t), t.incomeLine, t.taxLine);
    if (t.mj) {
        s += " T1206:line57C";
        if (t.splitRow) s += " ID:dec31_province_internal T1206:line82C_prov" + std::to_string(t.splitRow);
    } else if (t.splitIncome) {
        s += " T1206:line33C";
    }
    return s;
}

void creditsCal(FormData& f) {
    const S11Table& t = tableOf(f);
    FormData::result(provsched::sumOn(creditForm(t), t.creditLines) + FormData::num("line51200", "RC269"));
}

void carriedCal(FormData& f) {
    const S11Table& t = tableOf(f);
    const auto own = [] { return FormData::num("provincialTuition1", "CARRY"); };
    const auto federal = [] { return FormData::num("federalTuition1", "CARRY"); };
    switch (t.carried) {
    case S11Carried::kProvincial: return FormData::result(own());
    case S11Carried::kFederal: return FormData::result(federal());
    case S11Carried::kResidentOnly:
        if (resident(t)) return FormData::result(own());
        return FormData::resultWhole(0);
    case S11Carried::kIsland:
        if (resident(t)) return FormData::result(own());
        if (FormData::text("dec31_province_internal", "ID") == "QC") return FormData::result(federal());
        return FormData::result(std::min(federal(), own()));
    }
}

const char* carriedSources(const S11Table& t) {
    switch (t.carried) {
    case S11Carried::kProvincial: return "CARRY:provincialTuition1";
    case S11Carried::kFederal: return "CARRY:federalTuition1";
    case S11Carried::kResidentOnly: return "ID:dec31_province_internal CARRY:provincialTuition1";
    case S11Carried::kIsland: return "ID:dec31_province_internal CARRY:federalTuition1 CARRY:provincialTuition1";
    }
    return "";
}

// ---- the carry-forward shape
void cfRoomCal(FormData&) { FormData::result(floorZero(n("line2") - n("line3"))); }
void cfClaimCal(FormData&) { FormData::result(std::min(n("line1"), n("line4"))); }
void cfLine6Cal(FormData&) { FormData::result(n("line1")); }
void cfLine7Cal(FormData&) { FormData::result(n("line5")); }
void cfNextCal(FormData&) { FormData::result(n("line6") - n("line7")); }

// ---- the full shape
// The transfer limit of each schedule 11 with a transfer.
constexpr std::pair<const char*, const char*> kSpouseLimits[] = {
    {"BC", "line16"}, {"MB", "line19"}, {"NB", "line16"}, {"NL", "line19"}, {"NS", "line19"},
    {"NT", "line19"}, {"NU", "line23"}, {"PE", "line19"}, {"YT", "line18"},
};
const S11Lines& L(FormData& f) { return *tableOf(f).lines; }
bool eq(const char* a, const std::string& b) { return a && b == a; }
// With the mark of line 32005 every month of study counts as full-time.
void partMonthsCal(FormData&) {
    if (!FormData::text("line32005", "S11").empty()) return FormData::resultWhole(0);
    FormData::result(FormData::num("line32010", "S11"));
}
void fullMonthsCal(FormData&) {
    double months = FormData::num("line32020", "S11");
    if (!FormData::text("line32005", "S11").empty()) months += FormData::num("line32010", "S11");
    FormData::result(months);
}
// The tuition: the fee lines where the province adds them, else the
// federal schedule's tuition.
void tuitionCal(FormData& f) {
    const S11Lines& l = L(f);
    if (l.domestic) return FormData::result(n(l.domestic) + n(l.foreign));
    FormData::result(FormData::num("line8", "S11"));
}
void domesticCal(FormData&) { FormData::result(FormData::num("line32000", "S11")); }
void foreignCal(FormData&) { FormData::result(FormData::num("line32001", "S11")); }
// An amount by month: the months (or their copy) at the province's rate.
void monthlyCal(FormData& f) {
    const S11Table& t = tableOf(f);
    const std::string& name = currCalculationField->fieldName;
    const S11Months& p = t.lines->part;
    const S11Months& u = t.lines->full;
    if (eq(p.amount, name)) return FormData::result(n(p.months) * t.partTimeMonthly);
    if (eq(p.book, name)) return FormData::result(n(p.bookMonths) * t.partTimeBookMonthly);
    if (eq(u.amount, name)) return FormData::result(n(u.months) * t.fullTimeMonthly);
    if (eq(u.book, name)) return FormData::result(n(u.bookMonths) * t.fullTimeBookMonthly);
}
// The source a copy line repeats, found by its role.
const char* copied(const S11Lines& l, const std::string& name) {
    for (const S11Months* m : {&l.part, &l.full}) {
        if (eq(m->bookMonths, name)) return m->months;
        if (eq(m->total, name) && m->sum) return m->sum;
    }
    if (eq(l.year, name)) return l.yearSum;
    if (eq(l.yearCopy, name)) return l.year;
    return nullptr;
}
void copyCal(FormData& f) {
    if (const char* from = copied(L(f), currCalculationField->fieldName)) FormData::result(n(from));
}
void bookSumCal(FormData& f) {
    const std::string& name = currCalculationField->fieldName;
    for (const S11Months* m : {&L(f).part, &L(f).full})
        if (eq(m->sum, name)) return FormData::result(n(m->amount) + n(m->book));
}
void yearSumCal(FormData& f) {
    const S11Lines& l = L(f);
    FormData::result(n(l.tuition) + n(l.part.total) + n(l.full.total));
}
// The current year's amount, and the copy of it the total available adds.
const char* year(FormData& f) { return L(f).year; }
const char* yearAvailable(const S11Lines& l) { return l.yearCopy ? l.yearCopy : l.year; }
void availableCal(FormData& f) { FormData::result(n("line1") + n(yearAvailable(L(f)))); }
void roomCal(FormData& f) { FormData::result(floorZero(n(L(f).income) - n(L(f).credits))); }
void earlierClaim1Cal(FormData& f) { FormData::result(std::min(n("line1"), n(L(f).room))); }
void earlierClaimCal(FormData& f) { FormData::result(n(L(f).earlierClaim1)); }
void roomLeftCal(FormData& f) { FormData::result(n(L(f).room) - n(L(f).earlierClaim1)); }
void yearClaimCal(FormData& f) { FormData::result(std::min(n(year(f)), n(L(f).roomLeft))); }
void claimedCal(FormData& f) { FormData::result(n(L(f).earlierClaim) + n(L(f).yearClaim)); }
void availableCopyCal(FormData& f) { FormData::result(n(L(f).available)); }
void claimedCopyCal(FormData& f) { FormData::result(n(L(f).claimed)); }
void unusedCal(FormData& f) { FormData::result(n(L(f).availableCopy) - n(L(f).claimedCopy)); }
void baseCal(FormData& f) { FormData::result(std::min(n(year(f)), tableOf(f).transferCap)); }
void yearClaimCopyCal(FormData& f) { FormData::result(n(L(f).yearClaim)); }
// A transfer already entered shrinks with its limit; it never grows back.
void limitCal(FormData& f) {
    FormData::result(floorZero(n(L(f).base) - n(L(f).yearClaimCopy)));
    credits::lowerToBound(f, tableOf(f).transfer, L(f).limit);
}
void nextCal(FormData& f) { FormData::result(n(L(f).unused) - n("line59200")); }
// The spouse's transfer limit on the schedule 11 of the province of
// residence (the federal one in Quebec); none where the province has no
// transfer. The transfer entered comes down to it.
void spouseLimitCal(FormData& f) {
    const std::string home = FormData::text("dec31_province_internal", "ID");
    const S11Table& t = tableOf(f);
    double limit = 0;
    if (home == "QC") limit = FormData::num("line23", "S11");
    for (const auto& [code, line] : kSpouseLimits)
        if (home == code) limit = FormData::num(line, home + "(S11)");
    FormData::result(limit);
    credits::lowerToBound(f, t.transfer, t.spouseLimit);
}

// The Island's twin claims at once the lesser of the total available and
// the room.
void lesserClaimCal(FormData& f) { FormData::result(std::min(n(L(f).available), n(L(f).room))); }

struct Made {
    std::vector<LineDecl> lines;
    CalcTable calcs;
};

const Made& made(const S11Table& t) {
    static std::map<const S11Table*, Made> all;
    auto [it, fresh] = all.try_emplace(&t);
    Made& m = it->second;
    if (!fresh) return m;
    std::vector<CalcEntry> calcs;
    auto add = [&](const char* name, const std::string& sources, CalcFn fn) {
        m.lines.push_back({name, keep(sources)});
        calcs.push_back({name, fn});
    };
    const int k = t.full ? 1 : 0;
    const std::string income = incomeSourcesOf(t);
    const std::string credits = on(creditForm(t), t.creditLines) + " RC269:line51200";
    add("line1", carriedSources(t), carriedCal);
    if (!t.full) {
        add(kIncome[k], income, incomeCal);
        add(kCredits[k], credits, creditsCal);
        add("line4", "line2 line3", cfRoomCal);
        add("line5", "line1 line4", cfClaimCal);
        if (t.mj) {
            m.calcs = CalcTable::of(std::move(calcs));
            return m;
        }
        add("line6", "line1", cfLine6Cal);
        add("line7", "line5", cfLine7Cal);
        add("line8", "line6 line7", cfNextCal);
    } else {
        const S11Lines& l = *t.lines;
        const std::string yr = l.year;
        auto names = [](std::initializer_list<const char*> list) {
            std::string out;
            for (const char* x : list) out += (out.empty() ? "" : " ") + std::string(x);
            return out;
        };
        if (l.domestic) {
            add(l.domestic, "S11:line32000", domesticCal);
            add(l.foreign, "S11:line32001", foreignCal);
            add(l.tuition, names({l.domestic, l.foreign}), tuitionCal);
        } else {
            add(l.tuition, "S11:line8", tuitionCal);
        }
        if (l.yearCopy) add(l.yearCopy, l.year, copyCal);
        if (l.part.months) {
            for (const S11Months* m : {&l.part, &l.full}) {
                if (m == &l.part) add(m->months, "S11:line32005 S11:line32010", partMonthsCal);
                else add(m->months, "S11:line32005 S11:line32020 S11:line32010", fullMonthsCal);
                add(m->amount, m->months, monthlyCal);
                if (m->book) {
                    add(m->bookMonths, m->months, copyCal);
                    add(m->book, m->bookMonths, monthlyCal);
                    add(m->sum, names({m->amount, m->book}), bookSumCal);
                    add(m->total, m->sum, copyCal);
                }
            }
            add(l.yearSum, names({l.tuition, l.part.total, l.full.total}), yearSumCal);
            add(l.year, l.yearSum, copyCal);
        }
        add(l.available, names({"line1", yearAvailable(l)}), availableCal);
        add(l.income, income, incomeCal);
        add(l.credits, credits, creditsCal);
        add(l.room, names({l.income, l.credits}), roomCal);
        if (t.lesser) {
            add(l.claimed, names({l.available, l.room}), lesserClaimCal);
            m.calcs = CalcTable::of(std::move(calcs));
            return m;
        }
        add(l.earlierClaim1, names({"line1", l.room}), earlierClaim1Cal);
        add(l.earlierClaim, l.earlierClaim1, earlierClaimCal);
        add(l.roomLeft, names({l.room, l.earlierClaim1}), roomLeftCal);
        add(l.yearClaim, yr + " " + l.roomLeft, yearClaimCal);
        add(l.claimed, names({l.earlierClaim, l.yearClaim}), claimedCal);
        if (l.unused) {
            add(l.availableCopy, l.available, availableCopyCal);
            add(l.claimedCopy, l.claimed, claimedCopyCal);
            add(l.unused, names({l.availableCopy, l.claimedCopy}), unusedCal);
        }
        add(l.base, yr, baseCal);
        add(l.yearClaimCopy, l.yearClaim, yearClaimCopyCal);
        add(l.limit, names({l.base, l.yearClaimCopy}), limitCal);
        if (l.next) add(l.next, names({l.unused, "line59200"}), nextCal);
        if (t.spouseLimit) {
            std::string src = "ID:dec31_province_internal S11:line23";
            for (const auto& [code, line] : kSpouseLimits) src += " " + std::string(code) + "(S11):" + line;
            add(t.spouseLimit, src, spouseLimitCal);
        }
    }
    m.calcs = CalcTable::of(std::move(calcs));
    return m;
}

} // namespace

std::span<const LineDecl> ProvS11::linesOf(const S11Table& t) { return made(t).lines; }

const CalcTable& ProvS11::calcTable() const { return made(table()).calcs; }

namespace {

// Every field of the form, in the order of the form.
std::vector<FieldDecl> fieldsOf(const S11Table& t) {
    std::vector<FieldDecl> out;
    auto money = [&](const char* name, int decimals = -1) {
        if (name) out.push_back({name, kMoney, 0, decimals});
    };
    if (!t.full) {
        for (const char* name : {"line1", "line2", "line3", "line4", "line5"}) money(name);
        if (!t.mj)
            for (const char* name : {"line6", "line7", "line8"}) money(name);
        return out;
    }
    const S11Lines& l = *t.lines;
    money("line1");
    money(l.domestic);
    money(l.foreign);
    money(l.tuition, 0);
    money(l.yearCopy, 0);
    if (l.part.months) {
        for (const S11Months* m : {&l.part, &l.full}) {
            out.push_back({m->months, kNumber, 0, 1});
            money(m->amount, 0);
            if (!m->book) continue;
            out.push_back({m->bookMonths, kNumber, 0, 1});
            money(m->book, 0);
            money(m->sum);
            money(m->total, 0);
        }
        money(l.yearSum);
        money(l.year);
    }
    for (const char* name : {l.available, l.income, l.credits, l.room}) money(name);
    if (t.lesser) {
        money(l.claimed);
        return out;
    }
    for (const char* name : {l.earlierClaim1, l.earlierClaim, l.roomLeft, l.yearClaim, l.claimed, l.availableCopy,
                             l.claimedCopy, l.unused, l.base, l.yearClaimCopy, l.limit})
        money(name);
    if (t.spouseLimit) out.push_back({t.spouseLimit, kMoney, 0, -1, nullptr, false, true});
    money(t.transfer, 0);
    out.push_back({t.mark, kText});
    money(l.next);
    return out;
}

// The fields other forms read, which exist before the form is built.
bool atOnce(const S11Table& t, std::string_view name) {
    auto any = [name](std::initializer_list<const char*> list) {
        for (const char* x : list)
            if (x && name == x) return true;
        return false;
    };
    if (!t.full) return t.mj ? any({"line1", "line4", "line5"}) : any({"line5", "line8"});
    const S11Lines& l = *t.lines;
    if (t.lesser) return any({l.available, l.room, l.claimed});
    if (t.mj) return any({l.available, l.earlierClaim, l.yearClaim, l.claimed, t.transfer, t.mark});
    return any({l.earlierClaim, l.claimed, t.transfer, t.mark, l.limit, l.next});
}

} // namespace

// The fields other forms read exist from the start; the rest once the
// form is switched on.
void ProvS11::add_fields() {
    FormData::add_fields();
    const S11Table& t = table();
    pageNum = 1;
    for (const FieldDecl& d : fieldsOf(t))
        if (atOnce(t, d.name)) new_fields({d});
    if (parent && parent->internalField) return;
    add_internal_fields();
}

void ProvS11::add_internal_fields() {
    const S11Table& t = table();
    pageNum = 1;
    for (const FieldDecl& d : fieldsOf(t))
        if (!atOnce(t, d.name)) new_fields({d});
}

bool ProvS11::form_validate(FieldData& f, const std::string& typedText) {
    const S11Table& t = table();
    if (!t.full || t.lesser || f.fieldName != t.transfer) return true;
    if (!t.spouseLimit) return credits::withinBound(*this, typedText, t.lines->limit, t.limitMessage);
    // Within both limits: the form's own and the spouse's.
    const FieldData* own = field(t.lines->limit);
    const FieldData* spouse = field(t.spouseLimit);
    const double bound = std::min(own ? own->numValue : 0, spouse ? spouse->numValue : 0);
    if (numberOf(typedText) <= roundTo(bound, 2)) return true;
    setMsgBox(t.bothLimitsMessage);
    return false;
}

// An entered spouse's limit lowers the transfer at once.
void ProvS11::Form_Change(FieldData& f) {
    const S11Table& t = table();
    if (!t.spouseLimit || f.fieldName != t.spouseLimit) return;
    if (FieldData* x = field(t.transfer); x && x->numValue > f.numValue) x->setFieldValue(fmtF(f.numValue));
}

// A twin is printed only while T2203 allocates income to its province.
int ProvS11::printNum() {
    const S11Table& t = table();
    if (t.mj && getFieldValue(lineFromProvMJ(t.code), "T2203").num() == 0) return -1;
    FieldData* f = field(t.printLine);
    return f && f->numValue != 0 ? 0 : -1;
}

} // namespace t1
