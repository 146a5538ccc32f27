// The frame of the provincial schedules 11: the lines of the two shapes,
// made from a province's table, their formulas and the transfer check.
#include "forms/provincial/schedules/ProvS11.h"
#include "forms/provincial/schedules/Shared.h"

#include "forms/Formula.h"
#include "forms/credits/Credits.h"
#include "model/FieldData.h"
#include "model/Globals.h"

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

std::string form428(const S11Table& t) { return std::string(t.code) + "428"; }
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
    if (t.splitIncome) base += FormData::num("line33C", "T1206");
    FormData::result(base);
}

void creditsCal(FormData& f) {
    const S11Table& t = tableOf(f);
    FormData::result(provsched::sumOn(form428(t), t.creditLines) + FormData::num("line51200", "RC269"));
}

void carriedCal(FormData&) { FormData::result(FormData::num("provincialTuition1", "CARRY")); }

// ---- the carry-forward shape
void cfRoomCal(FormData&) { FormData::result(floorZero(n("line2") - n("line3"))); }
void cfClaimCal(FormData&) { FormData::result(std::min(n("line1"), n("line4"))); }
void cfLine6Cal(FormData&) { FormData::result(n("line1")); }
void cfLine7Cal(FormData&) { FormData::result(n("line5")); }
void cfNextCal(FormData&) { FormData::result(n("line6") - n("line7")); }

// ---- the full shape
const S11Lines& L(FormData& f) { return *tableOf(f).lines; }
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
void tuitionCal(FormData&) { FormData::result(FormData::num("line8", "S11")); }
void partAmountCal(FormData& f) { FormData::result(n("line59160_1") * tableOf(f).partTimeMonthly); }
void fullAmountCal(FormData& f) { FormData::result(n("line59180_1") * tableOf(f).fullTimeMonthly); }
void yearSumCal(FormData&) { FormData::result(n("line59140") + n("line59160") + n("line59180")); }
void yearCal(FormData&) { FormData::result(n("line5_1")); }
// The current year's amount: with education amounts their sum (line 5),
// else the tuition alone.
const char* year(FormData& f) { return tableOf(f).education ? "line5" : "line59140"; }
void availableCal(FormData& f) { FormData::result(n("line1") + n(year(f))); }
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
    credits::lowerToBound(f, "line59200", L(f).limit);
}
void nextCal(FormData& f) { FormData::result(n(L(f).unused) - n("line59200")); }

struct Made {
    std::vector<LineDecl> lines;
    CalcTable calcs;
};

const Made& made(const S11Table& t) {
    static std::map<const S11Table*, Made> all;
    auto [it, fresh] = all.try_emplace(&t);
    Made& m = it->second;
    if (!fresh) return m;
    const std::string tax = form428(t);
    std::vector<CalcEntry> calcs;
    auto add = [&](const char* name, const std::string& sources, CalcFn fn) {
        m.lines.push_back({name, keep(sources)});
        calcs.push_back({name, fn});
    };
    const int k = t.full ? 1 : 0;
    const std::string income =
        provsched::incomeSources(tax, t.incomeLine, t.taxLine) + (t.splitIncome ? " T1206:line33C" : "");
    add("line1", "CARRY:provincialTuition1", carriedCal);
    if (!t.full) {
        add(kIncome[k], income, incomeCal);
        add(kCredits[k], on(tax, t.creditLines) + " RC269:line51200", creditsCal);
        add("line4", "line2 line3", cfRoomCal);
        add("line5", "line1 line4", cfClaimCal);
        add("line6", "line1", cfLine6Cal);
        add("line7", "line5", cfLine7Cal);
        add("line8", "line6 line7", cfNextCal);
    } else {
        const S11Lines& l = *t.lines;
        const std::string yr = t.education ? "line5" : "line59140";
        auto names = [](std::initializer_list<const char*> list) {
            std::string out;
            for (const char* x : list) out += (out.empty() ? "" : " ") + std::string(x);
            return out;
        };
        add("line59140", "S11:line8", tuitionCal);
        if (t.education) {
            add("line59160_1", "S11:line32005 S11:line32010", partMonthsCal);
            add("line59180_1", "S11:line32005 S11:line32020 S11:line32010", fullMonthsCal);
            add("line59160", "line59160_1", partAmountCal);
            add("line59180", "line59180_1", fullAmountCal);
            add("line5_1", "line59140 line59160 line59180", yearSumCal);
            add("line5", "line5_1", yearCal);
        }
        add(l.available, "line1 " + yr, availableCal);
        add(l.income, income, incomeCal);
        add(l.credits, on(tax, t.creditLines) + " RC269:line51200", creditsCal);
        add(l.room, names({l.income, l.credits}), roomCal);
        add(l.earlierClaim1, names({"line1", l.room}), earlierClaim1Cal);
        add(l.earlierClaim, l.earlierClaim1, earlierClaimCal);
        add(l.roomLeft, names({l.room, l.earlierClaim1}), roomLeftCal);
        add(l.yearClaim, yr + " " + l.roomLeft, yearClaimCal);
        add(l.claimed, names({l.earlierClaim, l.yearClaim}), claimedCal);
        add(l.availableCopy, l.available, availableCopyCal);
        add(l.claimedCopy, l.claimed, claimedCopyCal);
        add(l.unused, names({l.availableCopy, l.claimedCopy}), unusedCal);
        add(l.base, yr, baseCal);
        add(l.yearClaimCopy, l.yearClaim, yearClaimCopyCal);
        add(l.limit, names({l.base, l.yearClaimCopy}), limitCal);
        add(l.next, names({l.unused, "line59200"}), nextCal);
    }
    m.calcs = CalcTable::of(std::move(calcs));
    return m;
}

} // namespace

std::span<const LineDecl> ProvS11::linesOf(const S11Table& t) { return made(t).lines; }

const CalcTable& ProvS11::calcTable() const { return made(table()).calcs; }

// The fields other forms read exist from the start; the rest once the
// form is switched on.
void ProvS11::add_fields() {
    FormData::add_fields();
    const S11Table& t = table();
    pageNum = 1;
    if (t.full) {
        new_fields({{t.lines->earlierClaim, kMoney}, {t.lines->claimed, kMoney}, {"line59200", kMoney, 0, 0},
                    {"line59200_1", kText}, {t.lines->limit, kMoney}, {t.lines->next, kMoney}});
    } else {
        new_fields({{"line5", kMoney}, {"line8", kMoney}});
    }
    if (parent && parent->internalField) return;
    add_internal_fields();
}

void ProvS11::add_internal_fields() {
    const S11Table& t = table();
    pageNum = 1;
    if (!t.full) {
        for (const char* name : {"line1", "line2", "line3", "line4", "line6", "line7"}) new_field(name, kMoney);
        return;
    }
    const S11Lines& l = *t.lines;
    new_fields({{"line1", kMoney}, {"line59140", kMoney, 0, 0}});
    if (t.education)
        new_fields({{"line59160", kMoney, 0, 0}, {"line59160_1", kNumber, 0, 1}, {"line59180", kMoney, 0, 0},
                    {"line59180_1", kNumber, 0, 1}, {"line5", kMoney}, {"line5_1", kMoney}});
    for (const char* name : {l.available, l.income, l.credits, l.room, l.earlierClaim1, l.roomLeft, l.yearClaim,
                             l.availableCopy, l.claimedCopy, l.unused, l.base, l.yearClaimCopy})
        new_field(name, kMoney);
}

bool ProvS11::form_validate(FieldData& f) {
    const S11Table& t = table();
    if (!t.full || f.fieldName != "line59200") return true;
    return credits::withinBound(*this, t.lines->limit, t.limitMessage);
}

int ProvS11::printNum() {
    FieldData* f = field(table().printLine);
    return f && f->numValue != 0 ? 0 : -1;
}

} // namespace t1
