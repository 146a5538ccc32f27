/*
 * Repeats the provincial dependant charts of S5A for the province chosen on the copy,
 * part3_province, in place of the province of residence. s5a_copy_cal finds the S5A copy with the
 * same first and last name, and copyText and copyNumber bring its entries over. The charts then
 * work on those values as in S5A, and trigger_cal writes the results into one set of fields per
 * province. Data moves one way, from S5A through the match and the charts to the per-province
 * fields, and without a match the copied numbers are 0.
 */
#include "forms/credits/S5AMJ.h"

#include "forms/Rows.h"
#include "forms/credits/Dependants.h"

#include "forms/Formula.h"
#include "forms/figures/Federal.h"
#include "forms/figures/Provinces.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/ReadTrace.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace t1 {

using formula::floorZero;
using formula::n;
using formula::ticked;

namespace {

// The per-province fields `trigger` writes: the province, the field, and
// the field of the copy whose value its own province's field takes.
struct Distributed {
    const char* province;
    const char* name;
    const char* source;
};
// A row (PE, chart58480_line7_2) becomes the province "PE", the field "PE_chart58480_line7_2" and
// the source "chart58480_line7_2". The source must be the exact name of a field on this form,
// since trigger_cal reads it by that name.
#define T1_S5AMJ_ROW(P, F) Distributed{#P, #P "_" #F, #F},
constexpr Distributed kDistributed[] = {T1_S5AMJ_DISTRIBUTED(T1_S5AMJ_ROW)};
#undef T1_S5AMJ_ROW

// The per-province fields have entries in the calculation table, but their values are set by
// trigger_cal. This does nothing, so calculating such a field leaves the value that was written.
void writtenByTrigger(FormData&) {}

constexpr int kAdult = fed::kAdultAge;
// Line 30400 enters the charts only as "claimed or not" (the Ontario
// caregiver amount asks whether it is): a mark, not an amount of the year.
constexpr double kEligibleDependantMark = 15000;

using credits::isPartner;

// The lengths are compared first, which lets std::equal run with only one end given. The casts are
// needed because tolower is undefined for a negative char, as accented letters can be.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Reads a field of another copy directly, so the callers record the read themselves with
// traceRead. A field that does not exist reads as empty text.
std::string storedText(const FormData& c, const char* name) {
    const FieldData* f = c.field(name);
    return f ? f->value : std::string();
}

// The charts below go by this province and not by the residence on form ID, which is the main
// difference from the same charts in S5A.
std::string province() { return FormData::text("part3_province"); }
const prov::DependantAmounts& provincial() { return prov::dependantAmounts(province()); }
double rate() { return FormData::num("rate", "ID"); }
int bornIn() { return static_cast<int>(n("chart2_year")); }

// An adult dependant who is a parent or grandparent 65 or older, or infirm.
bool ageTest() {
    // This has to stay the same test as FormS5A::ageTest(), so that a dependant qualifies on both
    // forms or on neither.
    const int born = bornIn();
    return credits::infirmOrSeniorAdult(FormData::text("chart2_relationship"), ticked("chart2_infirmity_yes"), born);
}

// The province's own eligible-dependant amount (line 58160), when this
// dependant is the one claimed on line 30400. British Columbia's is not
// taken here.
double provincialDependant() {
    // An entry with no province code means that p is not in the table, for instance while no
    // province is chosen, and no form name is then put together from it. Otherwise "NS" reads
    // NS428.
    const std::string p = province();
    if (!ticked("chart2_claim30400") || p == "BC" || prov::dependantAmounts(p).province[0] == '\0') return 0;
    return FormData::num("line58160", p + "428");
}

} // namespace

std::span<const LineDecl> FormS5AMJ::lines() {
// A copied field depends on the match and on the S5A field of the same name, so either one
// changing brings the value over again.
#define T1_S5AMJ_COPIED_ROW(name) ::t1::LineDecl{#name, "s5a_copy S5A:" #name},
// The per-province fields name trigger as their only source, because its calculation is what fills
// them.
#define T1_S5AMJ_DISTRIBUTED_ROW(P, F) ::t1::LineDecl{#P "_" #F, "trigger"},
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/credits/S5AMJLines.inc"
#include "forms/Rows.inc"
        T1_S5AMJ_COPIED_TEXT(T1_S5AMJ_COPIED_ROW) T1_S5AMJ_COPIED_NUMBER(T1_S5AMJ_COPIED_ROW)
            T1_S5AMJ_DISTRIBUTED(T1_S5AMJ_DISTRIBUTED_ROW)};
#undef T1_S5AMJ_COPIED_ROW
#undef T1_S5AMJ_DISTRIBUTED_ROW
    return kLines;
}

const CalcTable& FormS5AMJ::calcTable() const {
// The name is pasted in as a literal, so the lambda captures nothing. The same lists feed lines()
// above, which keeps a declared line and its calculation together.
#define T1_S5AMJ_TEXT_CALC(name) \
    ::t1::CalcEntry{#name, [](::t1::FormData& f_) { static_cast<Self&>(f_).copyText(#name); }},
#define T1_S5AMJ_NUMBER_CALC(name) \
    ::t1::CalcEntry{#name, [](::t1::FormData& f_) { static_cast<Self&>(f_).copyNumber(#name); }},
#define T1_S5AMJ_DISTRIBUTED_CALC(P, F) ::t1::CalcEntry{#P "_" #F, &writtenByTrigger},
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/credits/S5AMJLines.inc"
#include "forms/Rows.inc"
        T1_S5AMJ_COPIED_TEXT(T1_S5AMJ_TEXT_CALC) T1_S5AMJ_COPIED_NUMBER(T1_S5AMJ_NUMBER_CALC)
            T1_S5AMJ_DISTRIBUTED(T1_S5AMJ_DISTRIBUTED_CALC)}};
#undef T1_S5AMJ_TEXT_CALC
#undef T1_S5AMJ_NUMBER_CALC
#undef T1_S5AMJ_DISTRIBUTED_CALC
    return t;
}

void FormS5AMJ::add_fields() {
    FormData::add_fields();
    new_fields({
        {"fileName", kText}, {"modified", kText}, {"chart2_amount31300_1", kMoney}, {"chart2_amount58330_1", kMoney},
        {"chart2_line30499", kNumber}, {"chart58480_line7_2", kMoney}, {"line30400_line1", kMoney},
        {"line30450_line1", kMoney}, {"line31600_line1", kMoney}, {"line31600_line2", kMoney},
        {"line31800_line1", kMoney}, {"line31800_line3", kMoney}, {"line31800_line5", kMoney},
        {"line31800_line6", kMoney}, {"line33199_line1", kMoney}, {"line33199_cost1", kMoney},
        {"line33199_cost", kMoney}, {"line33199_van1", kMoney}, {"line33199_van", kMoney},
        {"line33199_moving1", kMoney}, {"line33199_moving", kMoney}, {"line33199_ONCost", kMoney},
        {"line33199_ONVan", kMoney}, {"line33199_ONMoving", kMoney}, {"trigger", kMoney}, {"s5a_copy", kNumber},
    });
    // The fields are made from the same rows that trigger_cal walks, so a new row brings its
    // field, its declaration and its distribution at once.
    for (const Distributed& d : kDistributed) new_field(d.name, kMoney);
    pageNum = 1;
    new_fields({
        {"dependent_not_PE", kText}, {"part3_province", kText}, {"chart2_last_name", kText, 1},
        {"chart2_first_name", kText, 1}, {"chart2_SIN", kSIN}, {"chart2_address1", kText}, {"chart2_address2", kText},
        {"chart2_relationship", kText}, {"chart2_infirmity_yes", kText}, {"chart2_infirmity_no", kText},
    });
    new_fields(credits::kDependantClaimFields);
    pageNum = 2;
    // These names match the chart names of S5A, but the fields belong to this form and hold values
    // for this copy's province.
    for (const char* chart : {"chart58185", "chart58200", "chart58175", "chart58400"}) {
        for (int i = 1; i <= 5; ++i) new_field(std::string(chart) + "_line" + std::to_string(i), kMoney);
        new_field(std::string(chart) + "_line5_1", kMoney);
    }
    new_fields({
        {"chart58480_line1", kMoney}, {"chart58480_line2", kMoney}, {"chart58480_line3", kMoney},
        {"chart58480_line4", kMoney}, {"chart58480_line5", kMoney}, {"chart58480_line6", kMoney},
        {"chart58480_line7", kMoney}, {"chart58480_line7_1", kMoney},
        {"chart58729_line1", kMoney}, {"chart58729_line2", kMoney}, {"chart58729_line3", kMoney},
    });
}

// ---------------------------------------------------------------- the matching S5A copy

// One walk over the S5A copies of the return that owns this copy (which
// need not be the return on screen). Names are compared without regard to
// case; an empty name never matches; the last copy that matches wins.
void FormS5AMJ::s5a_copy_cal() {
    const std::string first = text("chart2_first_name");
    const std::string last = text("chart2_last_name");
    // The reads are recorded before the walk, so they count even when S5A has no copies or no name
    // matches yet, and a name entered later can still lead to a match.
    traceRead(currCalculationField, "chart2_first_name", "S5A");
    traceRead(currCalculationField, "chart2_last_name", "S5A");
    // Cleared before the walk, so a name that no longer matches leaves no pointer to the earlier
    // copy.
    match_ = nullptr;
    int at = 0;
    Taxpayer* tp = owner();
    if (FormBase* s5a = tp ? tp->form("S5A") : nullptr) {
        for (size_t i = 0; i < s5a->formDatas.size(); ++i) {
            const FormData* c = s5a->formDatas[i];
            const std::string f = storedText(*c, "chart2_first_name");
            const std::string l = storedText(*c, "chart2_last_name");
            if (f.empty() || l.empty() || !sameName(f, first) || !sameName(l, last)) continue;
            match_ = c;
            // The position is stored from 1, which leaves 0 free to mean no match: the copy at
            // index 2 is stored as 3.
            at = static_cast<int>(i) + 1;
        }
    }
    resultWhole(at);
}

// The matched copy, read without a walk. A copy removed from S5A since the
// match was made (its names were cleared first, which matched again) has
// moved the others: the matched copy is then looked for once.
static const FormData* liveMatch(const FormData* match, const FormData& self, int at) {
    // A pointer and its position are set together in s5a_copy_cal, so without either one there is
    // nothing to read.
    if (!match || at <= 0) return nullptr;
    Taxpayer* tp = self.owner();
    FormBase* s5a = tp ? tp->form("S5A") : nullptr;
    if (!s5a) return nullptr;
    // The usual case is one comparison. If the match was third (at is 3) and the first copy is
    // removed, index 2 now holds another copy or none, and indexOf finds the match at 1. Only
    // addresses are compared, so a removed copy is not read here.
    if (s5a->copy(static_cast<size_t>(at - 1)) == match) return match;
    return s5a->indexOf(match) >= 0 ? match : nullptr;
}

void FormS5AMJ::copyText(const char* name) {
    // The position is read through num(), which ties this field to s5a_copy as declared in
    // lines(), while match_ supplies the copy itself.
    const FormData* m = liveMatch(match_, *this, static_cast<int>(num("s5a_copy")));
    // Recorded whether or not there is a match, so the dependency on the S5A field does not come
    // and go with it.
    traceRead(currCalculationField, name, "S5A");
    resultText(m ? storedText(*m, name) : std::string());
}

void FormS5AMJ::copyNumber(const char* name) {
    const FormData* m = liveMatch(match_, *this, static_cast<int>(num("s5a_copy")));
    traceRead(currCalculationField, name, "S5A");
    // With no match, or no such field on the matched copy, the number becomes 0. The amount from
    // an earlier match is therefore not kept.
    const FieldData* f = m ? m->field(name) : nullptr;
    result(f ? f->numValue : 0);
}

// ---------------------------------------------------------------- federal lines

void FormS5AMJ::line30400_line1_cal() {
    const bool qualifies =
        credits::eligibleDependant(text("chart2_relationship"), ticked("chart2_infirmity_yes"), bornIn());
    if (!ticked("chart2_claim30400") || !qualifies) return resultWhole(0);
    result(kEligibleDependantMark);
}
void FormS5AMJ::line30450_line1_cal() {
    const int born = bornIn();
    const bool qualifies = born != 0 && !text("chart2_relationship").empty() && born <= currTaxYear - kAdult &&
                           ticked("chart2_infirmity_yes") && ticked("chart2_claim30450");
    if (!qualifies) return resultWhole(0);
    result(fed::kCaregiverSpouseBase * rate());
}
void FormS5AMJ::line31600_line1_cal() {
    // An adult or a dependant without a birth year gets no supplement; chart58480_line2_cal reads
    // this line only as a yes or no.
    if (!ticked("chart2_claim31800") || bornIn() <= currTaxYear - kAdult) return resultWhole(0);
    result(fed::kDisabilitySupplement);
}
void FormS5AMJ::line31800_line1_cal() {
    if (!ticked("chart2_claim31800")) return resultWhole(0);
    result(fed::kDisabilityAmount);
}
void FormS5AMJ::line33199_cost_cal() { result(credits::allowedAttendantCare(n("line33199_cost1"))); }
void FormS5AMJ::line33199_van_cal() { result(credits::allowedAdaptedVan(n("line33199_van1"))); }
void FormS5AMJ::line33199_moving_cal() { result(credits::allowedPatientMoving(n("line33199_moving1"))); }
void FormS5AMJ::line33199_ONCost_cal() { result(credits::ontarioAttendantCare(n("line33199_cost1"))); }
void FormS5AMJ::line33199_ONVan_cal() { result(credits::ontarioAdaptedVan(n("line33199_van1"))); }
void FormS5AMJ::line33199_ONMoving_cal() { result(credits::ontarioPatientMoving(n("line33199_moving1"))); }
void FormS5AMJ::chart2_amount58330_1_cal() {
    // Starts from the federal adoption amount and is limited by the maximum of this copy's
    // province, so the same entry can give different amounts on copies for different provinces.
    result(std::min<double>(n("chart2_amount31300"), provincial().adoptionMax));
}

// ---------------------------------------------------------------- Ontario (58185)

// Ontario's caregiver amount is for a dependant of 18 or older who depends
// on the taxpayer because of an impairment.
void FormS5AMJ::chart58185_line1_cal() {
    const bool qualifies =
        (n("line30400_line1") != 0 && currTaxYear - bornIn() >= kAdult && ticked("chart2_infirmity_yes")) ||
        n("line30450_line1") != 0;
    if (!qualifies) return resultWhole(0);
    result(province() == "ON" ? prov::kOntarioCaregiverBase * rate() : 0);
}
void FormS5AMJ::chart58185_line3_cal() {
    const double cap = province() == "ON" ? prov::kOntarioCaregiverMax * rate() : 0;
    result(std::min(floorZero(n("chart58185_line1") - n("chart58185_line2")), cap));
}
void FormS5AMJ::chart58185_line4_cal() {
    if (!ticked("chart2_claim30400") || province() != "ON") return result(0);
    result(num("ON_line58160", "T2203") +
           (text("chart2_relationship") == "spouse" ? num("ON_line58120", "T2203") : 0));
}
void FormS5AMJ::chart58185_line5_cal() {
    result(credits::cappedDifference(n("chart58185_line3"), n("chart58185_line4"), n("chart58185_line5_1")));
}

// ---------------------------------------------------------------- caregiver (58200)

void FormS5AMJ::chart58200_line1_cal() {
    // Chart 58400 comes first: any amount on its last line closes this chart for the dependant.
    if (n("line30450_line1") == 0 || n("chart58400_line5") != 0) return resultWhole(0);
    // This chart takes the infirm base and maximum of the province table, and chart 58400 the
    // caregiver ones. The two pairs are easy to swap, because the section headings use the words
    // the other way round.
    result(provincial().infirmBase * rate());
}
void FormS5AMJ::chart58200_line3_cal() {
    result(std::min(floorZero(n("chart58200_line1") - n("chart58200_line2")), provincial().infirmMax * rate()));
}
void FormS5AMJ::chart58200_line4_cal() { result(provincialDependant()); }
void FormS5AMJ::chart58200_line5_cal() {
    result(credits::cappedDifference(n("chart58200_line3"), n("chart58200_line4"), n("chart58200_line5_1")));
}

// ---------------------------------------------------------------- British Columbia (58175)

void FormS5AMJ::chart58175_line1_cal() {
    if (!ageTest() || !ticked("chart2_claim58175")) return resultWhole(0);
    result(prov::kBritishColumbiaCaregiverBase * rate());
}
void FormS5AMJ::chart58175_line2_cal() {
    // The partner's income is held on form ID; for others it is the income brought over from the
    // matched S5A copy.
    result(isPartner(text("chart2_relationship")) ? num("spouse_net_income", "ID") : n("chart2_net_income_1"));
}
void FormS5AMJ::chart58175_line3_cal() {
    result(std::min<double>(floorZero(n("chart58175_line1") - n("chart58175_line2")),
                            prov::kBritishColumbiaCaregiverMax * rate()));
}
void FormS5AMJ::chart58175_line4_cal() {
    if (isPartner(text("chart2_relationship"))) return result(num("BC_line58120", "T2203"));
    result(ticked("chart2_claim30400") ? num("BC_line58160", "T2203") : 0);
}
void FormS5AMJ::chart58175_line5_cal() {
    result(credits::cappedDifference(n("chart58175_line3"), n("chart58175_line4"), n("chart58175_line5_1")));
}

// ---------------------------------------------------------------- infirm dependants (58400)

void FormS5AMJ::chart58400_line1_cal() {
    if (!ageTest() || !ticked("chart2_claim58400")) return resultWhole(0);
    result(provincial().caregiverBase * rate());
}
void FormS5AMJ::chart58400_line3_cal() {
    result(std::min(floorZero(n("chart58400_line1") - n("chart58400_line2")), provincial().caregiverMax * rate()));
}
void FormS5AMJ::chart58400_line4_cal() { result(provincialDependant()); }
void FormS5AMJ::chart58400_line5_cal() {
    result(credits::cappedDifference(n("chart58400_line3"), n("chart58400_line4"), n("chart58400_line5_1")));
}

// ---------------------------------------------------------------- disability transferred (58480)

void FormS5AMJ::chart58480_line1_cal() {
    if (n("line31800_line1") == 0) return resultWhole(0);
    result(provincial().disabilityAmount);
}
// The supplement for a child under 18, less the part of the care expenses
// above the province's threshold.
void FormS5AMJ::chart58480_line2_cal() {
    if (n("line31800_line1") == 0) return resultWhole(0);
    result(credits::provincialSupplement(provincial(), n("line31600_line1") != 0, n("line31600_line2")));
}
void FormS5AMJ::chart58480_line3_cal() { result((n("chart58480_line1") + n("chart58480_line2")) * rate()); }
// The Yukon follows the federal worksheet.
void FormS5AMJ::chart58480_line7_cal() {
    if (province() == "YT")
        return result(credits::cappedDifference(n("line31800_line5"), n("line31800_line6"), n("chart58480_line7_1")));
    result(credits::cappedDifference(n("chart58480_line5"), n("chart58480_line6"), n("chart58480_line7_1")));
}
void FormS5AMJ::chart58480_line7_2_cal() {
    const double base = province() == "YT" ? n("line31800_line3") : n("chart58480_line3");
    result(std::min(n("chart58480_line7"), base));
}

// ---------------------------------------------------------------- medical expenses (58729)

void FormS5AMJ::chart58729_line1_cal() {
    // For Ontario the second set of amounts is counted as well as the federal allowed parts, not
    // in their place.
    double total = n("line33199_line1") + n("line33199_cost") + n("line33199_van") + n("line33199_moving");
    if (province() == "ON") total += n("line33199_ONCost") + n("line33199_ONVan") + n("line33199_ONMoving");
    result(total);
}
void FormS5AMJ::chart58729_line2_cal() {
    // The income share is the federal rate, and the limit comes from the province of this copy, so
    // copies of one dependant can have different thresholds.
    result(std::min<double>(n("chart2_net_income_1") * fed::kMedicalThresholdRate, provincial().medicalThresholdCap));
}
void FormS5AMJ::chart58729_line3_cal() {
    const std::string p = province();   // read first: the cap follows the province
    if (!ticked("chart2_claim33199")) return result(0);
    result(credits::provincialMedical(prov::dependantAmounts(p), floorZero(n("chart58729_line1") - n("chart58729_line2"))));
}

// ---------------------------------------------------------------- distribution by province

// Each per-province field takes the copy's amount in the copy's own
// province and 0 in every other. A Prince Edward Island copy of a dependant
// who does not live there transfers the federal disability amount.
void FormS5AMJ::trigger_cal() {
    const std::string p = province();
    for (const Distributed& d : kDistributed) {
        // A row whose field was not created is passed over, and the rest are still written.
        FieldData* f = field(d.name);
        if (!f) continue;
        // Zeros are written on purpose: when the province of the copy changes, the fields of the
        // former province would otherwise keep their amounts and be counted there too.
        if (p != d.province) {
            f->setFieldValue(fmtWhole(0));
            continue;
        }
        // Only the disability transfer row is switched, and only when all three conditions hold;
        // the other Prince Edward Island rows still take their own chart results.
        const bool federal = p == "PE" && std::string_view(d.source) == "chart58480_line7_2" && ticked("dependent_not_PE");
        f->setFieldValue(fmtF(num(federal ? "chart2_amount31800" : d.source)));
    }
}

// ---------------------------------------------------------------- entries

bool FormS5AMJ::form_validate(FieldData& f, const std::string& typedText) {
    const std::string& name = f.fieldName;
    // Only these two amounts have rules on this form, so other entries are accepted without being
    // looked at.
    if (name != "chart2_amount58326" && name != "chart2_amount58365") return true;
    const double entered = numberOf(typedText);
    const FieldData* yearField = field("chart2_year");
    const int born = yearField ? static_cast<int>(yearField->numValue) : 0;
    auto refuse = [](const std::string& message) {
        setMsgBox(message);
        return false;
    };
    if (name == "chart2_amount58326") {
        const FieldData* claim = field("chart2_claim31800");
        // An empty birth year gives 0, which is never above the limit year, so the child counts as
        // disabled only once the year is known.
        const bool disabledChild = claim && !claim->value.empty() && born > currTaxYear - kAdult;
        const std::string why = credits::childActivityRefusal("58326", entered, disabledChild);
        // An empty reason accepts the entry. Otherwise refuse() sets the message and its false
        // becomes the answer.
        return why.empty() || refuse(why);
    }
    // Strictly less, so a child who turns 18 during the year still qualifies: with a tax year of
    // 2025, 2007 is accepted and 2006 refused. Without a birth year only the maximum is checked.
    if (born != 0 && born < currTaxYear - kAdult)
        return refuse("You can only claim line 58365 for a child under 18 at the start of this tax year.");
    if (entered > prov::kChildActivity58365Max)
        return refuse("You can claim maximum " + dollars(prov::kChildActivity58365Max) + " for each child.");
    return true;
}

// The page shown depends on the copy's province.
void FormS5AMJ::Form_Change(FieldData& f) {
    // Other fields need no refresh here, since only the province decides which page is shown.
    if (f.fieldName == "part3_province") platform::formView().refresh();
}

} // namespace t1
