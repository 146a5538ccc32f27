#include "forms/info/LOSS.h"

#include "forms/Formula.h"
#include "forms/Rows.h"

#include "model/Accessors.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>

namespace t1 {

using formula::floorZero;

namespace {

constexpr int kSlots = 10;            // the most recent earlier years
constexpr int kOlderNonCapital = 8;   // non-capital losses of the years before them
constexpr int kPersonalSlots = 7;     // listed personal property: seven years back
constexpr int kCapitalRows = 5;       // net capital losses: one row per inclusion-rate period

std::string slot(const std::string& base, int i, const char* pad = "") {
    return base + (i < 10 ? pad : "") + std::to_string(i);
}

// A claim of this year, the total it may not exceed and the refusal.
struct Claim {
    const char* claim;
    const char* total;
    const char* message;
};
constexpr Claim kClaims[] = {
    {"limit_thisyear", "limit_total",
     "You can't claim more than the total limited partnership losses from other years."},
    {"restrictFarm_thisyear", "restrictFarm_total",
     "You can't claim more than the total restricted farm losses from other years."},
    {"farm_thisyear", "farm_total", "You can't claim more than the total farm or fishing losses from other years."},
    {"nonCapital_thisyear", "nonCapital_total",
     "You can't claim more than the total non-capital losses from other years."},
    {"capital_thisyear", "capital_total", "You can't claim more than the total net capital losses from other years."},
};
// Claims of the year's two periods (before and after June 25) that draw on
// one total: together they may not exceed it.
struct PeriodClaims {
    const char* first;
    const char* second;
    const char* total;
    const char* message;
};
constexpr PeriodClaims kPeriodClaims[] = {
    {"P1_personal_thisyear", "personal_thisyear", "personal_total",
     "You can't claim more than the total listed-personal-property losses from other years."},
    {"P1_bussInvest_thisyear", "bussInvest_thisyear", "bussInvest_total",
     "You can't claim more than the total business investment losses from other years."},
};

} // namespace

// ---------------------------------------------------------------- tables

const CalcTable& FormLOSS::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/info/LOSSLines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

std::span<const LineDecl> FormLOSS::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/info/LOSSLines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

// ---------------------------------------------------------------- fields

void FormLOSS::add_fields() {
    FormData::add_fields();
    new_field("AFRMsg", kText);
    pageNum = 1;
    auto slots = [this](const std::string& base, int first, int last, const char* pad = "") {
        for (int i = first; i <= last; ++i)
            for (const char* suffix : {"", "_1", "_2"}) new_field(slot(base, i, pad) + suffix, kMoney);
    };
    new_fields({{"limit_amount8687", kMoney}, {"limit_amount1", kMoney}, {"limit_amount8687_1", kMoney},
                {"limit_amount1_1", kMoney}, {"limit_amount8687_2", kMoney}, {"limit_amount1_2", kMoney},
                {"limit_total", kMoney}, {"limit_thisyear", kMoney}});
    slots("restrictFarm_amount", 1, kSlots);
    new_fields({{"restrictFarm_total", kMoney}, {"restrictFarm_thisyear", kMoney}});
    slots("farm_amount", 1, kSlots);
    new_fields({{"farm_total", kMoney}, {"farm_thisyear", kMoney}});
    slots("nonCapital_amount", 1, kOlderNonCapital, "0");
    slots("nonCapital_amount", 1, kSlots);
    new_fields({{"nonCapital_total", kMoney}, {"nonCapital_thisyear", kMoney}});
    for (int i = 1; i <= kCapitalRows; ++i) {
        const std::string row = slot("capital_amount", i);
        for (const char* suffix : {"_1", "_2", "_3", "_4", ""}) new_field(row + suffix, kMoney);
    }
    new_fields({{"capital_applied_total", kMoney}, {"capital_total", kMoney}, {"unused_capital_total", kMoney},
                {"capital_thisyear", kMoney}});
    slots("personal_amount", 1, kPersonalSlots);
    new_fields({{"personal_total", kMoney}, {"P1_personal_thisyear", kMoney}, {"personal_thisyear", kMoney}});
    for (int i = 1; i <= kSlots; ++i) new_field(slot("bussInvest_amount", i), kMoney);
    new_fields({{"bussInvest_total", kMoney}, {"P1_bussInvest_thisyear", kMoney}, {"bussInvest_thisyear", kMoney}});
}

void FormLOSS::init_value() {
    // An entered 0 replaces the rows' total.
    if (FieldData* f = field("unused_capital_total")) f->noAutoClear = true;
}

// ---------------------------------------------------------------- formulas

// One over-used slot lowers the others: only the kind's sum is floored.
double FormLOSS::slotTotal(const std::string& base, int first, int last, const char* pad) {
    double total = 0;
    for (int i = first; i <= last; ++i) {
        const std::string s = slot(base, i, pad);
        total += num(s) - num(s + "_1") - num(s + "_2");
    }
    return total;
}

void FormLOSS::limit_total_cal() {
    result(floorZero(numSum({"limit_amount8687", "limit_amount1"}) -
                     numSum({"limit_amount8687_1", "limit_amount1_1", "limit_amount8687_2", "limit_amount1_2"})));
    scheduleLowering();
}

void FormLOSS::restrictFarm_total_cal() {
    result(floorZero(slotTotal("restrictFarm_amount", 1, kSlots)));
    scheduleLowering();
}

void FormLOSS::farm_total_cal() {
    result(floorZero(slotTotal("farm_amount", 1, kSlots)));
    scheduleLowering();
}

void FormLOSS::nonCapital_total_cal() {
    result(floorZero(slotTotal("nonCapital_amount", 1, kOlderNonCapital, "0") +
                     slotTotal("nonCapital_amount", 1, kSlots)));
    scheduleLowering();
}

void FormLOSS::personal_total_cal() {
    result(floorZero(slotTotal("personal_amount", 1, kPersonalSlots)));
    scheduleLowering();
}

void FormLOSS::bussInvest_total_cal() {
    double total = 0;
    for (int i = 1; i <= kSlots; ++i) total += num(slot("bussInvest_amount", i));
    result(total);
    scheduleLowering();
}

void FormLOSS::capital_applied_total_cal() {
    double total = 0;
    for (int i = 1; i <= kCapitalRows; ++i) {
        const std::string row = slot("capital_amount", i);
        total += num(row + "_2") + num(row + "_3");
    }
    result(total);
}

// The amounts applied use up the rows from the oldest on.
void FormLOSS::capitalBalance(int row) {
    double before = 0;
    for (int j = 1; j < row; ++j) before += num(slot("capital_amount", j) + "_1");
    const double applied = floorZero(num("capital_applied_total") - before);
    result(floorZero(num(slot("capital_amount", row) + "_1") - applied));
}

void FormLOSS::capital_amount1_4_cal() { capitalBalance(1); }
void FormLOSS::capital_amount2_4_cal() { capitalBalance(2); }
void FormLOSS::capital_amount3_4_cal() { capitalBalance(3); }
void FormLOSS::capital_amount4_4_cal() { capitalBalance(4); }
void FormLOSS::capital_amount5_4_cal() { capitalBalance(5); }

// Each period's balance in this year's terms (the inclusion rate of 2024, 1/2,
// over the rate of the period): before 1988 (1/2), 1988 and 1989 (2/3),
// 1990 to February 27, 2000 (3/4), the period of the rate carried in CARRY,
// and from October 18, 2000 on (1/2); the first is a row.
void FormLOSS::capital_amount2_cal() { result(num("capital_amount2_4") * 3 / 4); }
void FormLOSS::capital_amount3_cal() { result(num("capital_amount3_4") * 2 / 3); }
void FormLOSS::capital_amount4_cal() {
    const double rate = num("IR", "CARRY");
    if (rate == 0) return resultWhole(0);
    result(num("capital_amount4_4") / (2 * rate));
}

// An entered total overrides the rows' total.
void FormLOSS::capital_total_cal() {
    double total = 0;
    for (int i = 1; i <= kCapitalRows; ++i) total += num(slot("capital_amount", i));
    if (formula::entered("unused_capital_total") && num("unused_capital_total") != total) total = num("unused_capital_total");
    result(total);
    scheduleLowering();
}

// ---------------------------------------------------------------- claims

bool FormLOSS::form_validate(FieldData& f, const std::string& typedText) {
    if (typedText.empty()) return true;
    const double entry = numberOf(typedText);
    for (const Claim& c : kClaims) {
        if (f.fieldName == c.claim && entry > amountOf(*this, c.total)) {
            setMsgBox(c.message);
            return false;
        }
    }
    for (const PeriodClaims& c : kPeriodClaims) {
        const double bound = amountOf(*this, c.total);
        if ((f.fieldName == c.first && entry + amountOf(*this, c.second) > bound) ||
            (f.fieldName == c.second && entry + amountOf(*this, c.first) > bound)) {
            setMsgBox(c.message);
            return false;
        }
    }
    return true;
}

void FormLOSS::scheduleLowering() {
    if (inBatch || loweringPending_) return;
    loweringPending_ = true;
    afterSettling([this] {
        loweringPending_ = false;
        if (!inBatch) lowerClaims();
    });
}

// A claim above its total comes down to it (never below 0); it never grows
// back by itself. Of two periods' claims on one total the second period's
// gives way first.
void FormLOSS::lowerClaims() {
    auto lower = [this](const char* name, double bound) {
        FieldData* f = field(name);
        if (f && f->numValue > bound) f->setFieldValue(fmtF(std::max(0.0, bound)));
    };
    for (const Claim& c : kClaims) lower(c.claim, amountOf(*this, c.total));
    for (const PeriodClaims& c : kPeriodClaims) {
        const double bound = amountOf(*this, c.total);
        lower(c.second, bound - amountOf(*this, c.first));
        lower(c.first, bound);
    }
}

} // namespace t1
