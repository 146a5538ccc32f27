#include "forms/slips/T3.h"
#include "forms/Lines.h"
#include "forms/Formula.h"

#include "forms/Rows.h"
#include "forms/slips/DeathBenefit.h"
#include "forms/slips/SharedSlip.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>

namespace t1 {

namespace {

#define T3_CODE_TEXT(c) c,
constexpr const char* kCodes[] = {T3_CODES(T3_CODE_TEXT)};
#undef T3_CODE_TEXT

const slips::SlotScheme kScheme{kCodes, FormT3::kSlots, /*numericCodes*/ true, /*resetAll*/ false,
                                /*reportUnknown*/ false};

using formula::n;

} // namespace

std::span<const char* const> FormT3::codes() { return kCodes; }

void FormT3::add_fields() {
    FormData::add_fields();
    new_field("CRATDDHTML", kText);
    for (const char* c : kCodes) new_field(std::string("ibox") + c, kMoney);
    new_fields({{"trigger", kMoney}, {"trigger1", kMoney}});
    // Every amount of a slip held jointly is this return's share of it.
    for (const char* c : {"22", "31", "35", "40", "41", "42", "43", "45", "46", "47", "48", "58", "59", "24", "25",
                          "33", "34", "37", "38", "54", "55", "56", "57"})
        new_field(std::string("box") + c, kMoney, 8);
    new_fields({{"box52", kMoney, 9}, {"box53", kMoney, 9}});
    new_fields({{"line13000", kMoney}, {"line17599", kMoney}, {"line17600", kMoney}, {"line10684", kMoney},
                {"line10686", kMoney}, {"line10700", kMoney}, {"line11000", kMoney}, {"line53650", kMoney}});
    for (const char* code : {"24", "25", "33", "34"})
        for (int j = 0; j <= 4; ++j)
            new_field(std::string("box") + code + "_country" + std::to_string(j), kMoney);
    new_fields({{"percentage_internal", kPercent, 0, 4}, {"AFRMsg", kText}});

    pageNum = 1;
    new_fields({{"year", kText}, {"box49", kMoney, 8}, {"box50", kMoney, 8}, {"box51", kMoney, 8},
                {"box23", kMoney, 8}, {"box32", kMoney, 8}, {"box39", kMoney, 8}, {"box30", kMoney, 8},
                {"box26", kMoney, 8}, {"box21", kMoney, 9}, {"trust_year_ending_year", kText},
                {"trust_year_ending_month", kText}, {"box12", kSIN}, {"box14", kText}, {"box16", kText},
                {"box18", kText}});
    for (int i = 1; i <= kSlots; ++i) new_field(slips::slotNum(i), kNumber);
    for (int i = 1; i <= kSlots; ++i) new_field(slips::slotAmount(i), kMoney, 7);
    for (int i = 1; i <= 5; ++i) new_field("footnotes" + std::to_string(i), kText);
    for (int i = 1; i <= 9; ++i) new_field("trust_name" + std::to_string(i), kText);
    new_fields({{"recipient_name", kText}, {"foreign_country", kNumber}, {"percentage", kPercent, 0, 4},
                {"communalOrganization", kText}, {slips::kDeathBenefitClaimedByOthers, kMoney}});
}

void FormT3::init_value() {
    if (FieldData* f = field("percentage_internal")) f->setFieldValue("100");
}

const CalcTable& FormT3::calcTable() const {
#define T3_BOX_CALC(c) RECOUNTED("box" c),
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/slips/T3Lines.inc"
#include "forms/Rows.inc"
        T3_CODES(T3_BOX_CALC)}};
#undef T3_BOX_CALC
    return t;
}

bool FormT3::form_validate(FieldData& f, const std::string& typedText) {
    if (f.fieldName == "percentage") return slips::percentageAccepted(typedText);
    if (f.fieldName == slips::kDeathBenefitClaimedByOthers) return slips::claimedByOthersAccepted(typedText);
    if (!slips::isSlotCode(f.fieldName)) return true;
    return slips::slotCodeAccepted(*this, typedText, true, "ibox");
}

void FormT3::Form_Change(FieldData& f) {
    // Advice on a code accepted goes beside its box: an alert would take the
    // keys of the amount the person types next.
    if (slips::isSlotCode(f.fieldName) && f.value == "35")
        fieldNote(f, slips::deathBenefitNote(slips::DeathBenefitBox::T3Box35));
    else if (slips::isSlotCode(f.fieldName) && f.value == "24")
        fieldNote(f, "Box 24, foreign business income, goes on line 13500 of your return, and with the foreign tax "
                     "of box 33 on form T2209 for the foreign tax credit.\nIt is the trust's business income, not "
                     "self-employment earnings: no CPP contributions are charged on it and no form T2125 is needed.");
    if (f.fieldName == "foreign_country" && f.numValue != 0)
        MsgBox("Don't designate foreign country if you only have foreign income from one country.");
    // What others claimed of the tax-free amount differs for each of the two
    // returns (each is the other's "others"): it stays with its own copy.
    if (f.fieldName == slips::kDeathBenefitClaimedByOthers) return;
    slips::mirrorToSpouse(*this, f, "T3");
}

void FormT3::recount() {
    if (FieldData* share = field("percentage_internal")) {
        double p = slips::ownNum(*this, "percentage") * 100;
        share->setFieldValue(fmtF(p == 0 ? 100 : p));
    }
    slips::rescaleShares(*this);
    trigger_cal();
    trigger1_cal();
}

void FormT3::percentage_internal_cal() { slips::shareFromPercentage(); }
void FormT3::trigger_cal() {
    if (!slips::countsOnEdit(*this)) return;
    slips::countSlots(*this, kScheme);
}
void FormT3::trigger1_cal() { slips::splitByCountry(*this, {"24", "25", "33", "34"}); }
void FormT3::box12_cal() { resultText(text("SIN", "ID")); }

// Box 26 less its parts that go elsewhere: the qualifying pension income of
// box 31 (line 11500) and the tax-free part of the eligible death benefits
// of box 35, as the slip shows them (forms/slips/DeathBenefit.h). A
// communal organization's box 26 goes to line 53650 instead, its death
// benefits with it.
void FormT3::line13000_cal() {
    const double a = text("communalOrganization").empty() ? n("box26") : 0;
    double b = std::max(a - n("box31"), 0.0);
    b = std::max(b - slips::taxFreeDeathBenefit(n("box35"), n(slips::kDeathBenefitClaimedByOthers)), 0.0);
    result(n("box22") + b);
}

void FormT3::line53650_cal() { result(text("communalOrganization").empty() ? 0 : n("box26")); }
// Box 21 without its split by period counts in the second period (one
// inclusion rate applies to both), so the trust's gains are never dropped.
void FormT3::line17600_cal() {
    const double unsplit = n("box52") == 0 && n("box53") == 0 ? n("box21") : 0;
    result(n("box53") + unsplit - n("box55") - n("box57") - n("box59"));
}

std::span<const LineDecl> FormT3::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/slips/T3Lines.inc"
#include "forms/Rows.inc"
        T3_CODES(T1_RECOUNTED_ROW)
    };
    return kLines;
}

} // namespace t1
