// The frame of the provincial schedules 11: the lines of the two shapes,
// made from a province's table, their formulas and the transfer check.
#include "forms/provincial/schedules/ProvS11.h"

#include "forms/Formula.h"
#include "forms/credits/Credits.h"
#include "model/FieldData.h"
#include "model/Globals.h"

#include <algorithm>
#include <deque>
#include <map>
#include <sstream>
#include <vector>

namespace t1 {

using formula::floorZero;
using formula::n;

namespace {

std::deque<std::string>& storage() {
    static std::deque<std::string> s;
    return s;
}
const char* keep(std::string s) { return storage().emplace_back(std::move(s)).c_str(); }

std::string form428(const S11Table& t) { return std::string(t.code) + "428"; }
const S11Table& tableOf(FormData& f) { return static_cast<ProvS11&>(f).table(); }

std::string on(const std::string& form, std::string_view names) {
    std::istringstream in{std::string(names)};
    std::string out, name;
    while (in >> name) out += (out.empty() ? "" : " ") + form + ":" + name;
    return out;
}

// The lines of each shape: the amount carried forward, the claim, the
// transfer and the carry-forward. `roles` name the lines that read the 428.
const char* const kIncome[2] = {"line2", "line7"};
const char* const kCredits[2] = {"line3", "line8"};

// The taxable income, or above the first bracket the income the provincial
// tax stands for at the lowest rate; with the split income where the
// province counts it.
void incomeCal(FormData& f) {
    const S11Table& t = tableOf(f);
    const std::string form = form428(t);
    const double taxable = FormData::num(t.incomeLine, form);
    double base = taxable;
    if (taxable > FormData::num("col2_line2", form)) {
        const double rate = FormData::num("col1_line4", form);
        base = rate > 0 ? FormData::num(t.taxLine, form) / rate : 0;
    }
    if (t.splitIncome) base += FormData::num("line33C", "T1206");
    FormData::result(base);
}

void creditsCal(FormData& f) {
    const S11Table& t = tableOf(f);
    std::istringstream in{std::string(t.creditLines)};
    double total = 0;
    std::string name;
    while (in >> name) total += FormData::num(name, form428(t));
    FormData::result(total + FormData::num("line51200", "RC269"));
}

void carriedCal(FormData&) { FormData::result(FormData::num("provincialTuition1", "CARRY")); }

// ---- the carry-forward shape
void cfRoomCal(FormData&) { FormData::result(floorZero(n("line2") - n("line3"))); }
void cfClaimCal(FormData&) { FormData::result(std::min(n("line1"), n("line4"))); }
void cfLine6Cal(FormData&) { FormData::result(n("line1")); }
void cfLine7Cal(FormData&) { FormData::result(n("line5")); }
void cfNextCal(FormData&) { FormData::result(n("line6") - n("line7")); }

// ---- the full shape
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
void availableCal(FormData&) { FormData::result(n("line1") + n("line5")); }
void roomCal(FormData&) { FormData::result(floorZero(n("line7") - n("line8"))); }
void earlierClaimCal(FormData&) { FormData::result(std::min(n("line1"), n("line9"))); }
void earlierCopyCal(FormData&) { FormData::result(n("line10_1")); }
void roomLeftCal(FormData&) { FormData::result(n("line9") - n("line10_1")); }
void yearClaimCal(FormData&) { FormData::result(std::min(n("line5"), n("line11"))); }
void claimedCal(FormData&) { FormData::result(n("line10") + n("line12")); }
void line14Cal(FormData&) { FormData::result(n("line6")); }
void line15Cal(FormData&) { FormData::result(n("line13")); }
void unusedCal(FormData&) { FormData::result(n("line14") - n("line15")); }
void baseCal(FormData& f) { FormData::result(std::min(n("line5"), tableOf(f).transferCap)); }
void line18Cal(FormData&) { FormData::result(n("line12")); }
// A transfer already entered shrinks with its limit; it never grows back.
void limitCal(FormData& f) {
    FormData::result(floorZero(n("line17") - n("line18")));
    credits::lowerToBound(f, "line59200", "line19");
}
void nextYearCal(FormData&) { FormData::result(n("line16") - n("line59200")); }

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
        on(tax, std::string(t.incomeLine) + " col2_line2 " + t.taxLine + " col1_line4") + (t.splitIncome ? " T1206:line33C" : "");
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
        add("line59140", "S11:line8", tuitionCal);
        add("line59160_1", "S11:line32005 S11:line32010", partMonthsCal);
        add("line59180_1", "S11:line32005 S11:line32020 S11:line32010", fullMonthsCal);
        add("line59160", "line59160_1", partAmountCal);
        add("line59180", "line59180_1", fullAmountCal);
        add("line5_1", "line59140 line59160 line59180", yearSumCal);
        add("line5", "line5_1", yearCal);
        add("line6", "line1 line5", availableCal);
        add(kIncome[k], income, incomeCal);
        add(kCredits[k], on(tax, t.creditLines) + " RC269:line51200", creditsCal);
        add("line9", "line7 line8", roomCal);
        add("line10_1", "line1 line9", earlierClaimCal);
        add("line10", "line10_1", earlierCopyCal);
        add("line11", "line9 line10_1", roomLeftCal);
        add("line12", "line5 line11", yearClaimCal);
        add("line13", "line10 line12", claimedCal);
        add("line14", "line6", line14Cal);
        add("line15", "line13", line15Cal);
        add("line16", "line14 line15", unusedCal);
        add("line17", "line5", baseCal);
        add("line18", "line12", line18Cal);
        add("line19", "line17 line18", limitCal);
        add("line21", "line16 line59200", nextYearCal);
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
    pageNum = 1;
    if (table().full) {
        new_fields({{"line10", kMoney}, {"line13", kMoney}, {"line59200", kMoney, 0, 0}, {"line59200_1", kText},
                    {"line19", kMoney}, {"line21", kMoney}});
    } else {
        new_fields({{"line5", kMoney}, {"line8", kMoney}});
    }
    if (parent && parent->internalField) return;
    add_internal_fields();
}

void ProvS11::add_internal_fields() {
    pageNum = 1;
    if (!table().full) {
        for (const char* name : {"line1", "line2", "line3", "line4", "line6", "line7"}) new_field(name, kMoney);
        return;
    }
    new_fields({{"line1", kMoney}, {"line59140", kMoney, 0, 0}, {"line59160", kMoney, 0, 0},
                {"line59160_1", kNumber, 0, 1}, {"line59180", kMoney, 0, 0}, {"line59180_1", kNumber, 0, 1},
                {"line5", kMoney}, {"line5_1", kMoney}, {"line6", kMoney}, {"line7", kMoney}, {"line8", kMoney},
                {"line9", kMoney}, {"line10_1", kMoney}, {"line11", kMoney}, {"line12", kMoney}, {"line14", kMoney},
                {"line15", kMoney}, {"line16", kMoney}, {"line17", kMoney}, {"line18", kMoney}});
}

bool ProvS11::form_validate(FieldData& f) {
    if (!table().full || f.fieldName != "line59200") return true;
    return credits::withinBound(*this, "line19", "Line 59200 can't be greater than line 19.");
}

int ProvS11::printNum() {
    FieldData* f = field(table().printLine);
    return f && f->numValue != 0 ? 0 : -1;
}

} // namespace t1
