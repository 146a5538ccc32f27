/*
 * Turns the numbered slots of a partnership slip into one field per box code, and derives line
 * amounts and filing values from those boxes. An edit reaches the trigger calculation, which may
 * start a recount; the recount clears and refills the accumulators, the boxes and the country
 * split, and the computed fields work from the boxes. The getters take a given copy and answer the
 * filing side separately from that calculation. Boxes must therefore be published before anything
 * that depends on them is read.
 */
#include "forms/slips/T5013.h"
#include "forms/Lines.h"
#include "forms/Rows.h"
#include "forms/figures/Federal.h"
#include "forms/Formula.h"

#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Store.h"
#include "model/Taxpayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace t1 {

namespace {

// The same code lists also drive the declared box fields, the calculation table and the line
// declarations, so a code added to a list reaches all of them. The boxes that may be negative are
// listed separately below.
#define T5013_CODE_TEXT(c) c,
constexpr const char* kAmountCodes[] = {T5013_AMOUNT_CODES(T5013_CODE_TEXT)};
constexpr const char* kTextCodes[] = {T5013_TEXT_CODES(T5013_CODE_TEXT)};
#undef T5013_CODE_TEXT

// The amount boxes whose entry may be negative.
bool negativeAllowed(std::string_view code) {
    for (const char* c : {"101", "102", "103", "104", "105", "106", "107", "110", "114", "116", "120", "122",
                          "124", "126", "151"})
        if (code == c) return true;
    return false;
}
// The same for each amount box by its place in kAmountCodes, worked out
// once (every copy declares every box).
bool negativeAllowedAt(size_t i) {
    // Built on the first call and kept. The index must be a valid place in kAmountCodes, since it
    // is used directly on an array of that size.
    static const auto allowed = [] {
        std::array<bool, std::size(kAmountCodes)> a{};
        for (size_t k = 0; k < a.size(); ++k) a[k] = negativeAllowed(kAmountCodes[k]);
        return a;
    }();
    return allowed[i];
}

// The split of codes 171, 135 and 172 by foreign country.
const char* const kCountrySplit[][2] = {{"171", "nonBusi431_country"}, {"135", "nonBusi433_country"},
                                        {"172", "busi431_country"}};

// These endings are appended to box186 and box187, and each resulting field has its own method
// that calls byRate.
const char* const kRateFields[] = {"_0", "_4B", "_5", "_6", "_7", "_12"};

std::string slotField(const char* base, int i, const char* tail) { return base + std::to_string(i) + tail; }

bool hasAffix(std::string_view n, std::string_view head, std::string_view tail) {
    // The strict comparison requires at least one character between head and tail, and also keeps
    // the two from overlapping: add_box1_code matches add_box and _code, but add_box_code does
    // not.
    return n.size() > head.size() + tail.size() && n.substr(0, head.size()) == head &&
           n.substr(n.size() - tail.size()) == tail;
}

using formula::n;
// A negative amount counts as filled too, which matters for boxes that hold losses.
bool nz(const char* name) { return FormData::num(name) != 0; }
void zero() { FormData::resultWhole(0); }

// --- getters: read the copy's own fields, outside any calculation ---

double v(const FormData& c, const char* f) { return slips::ownNum(c, f); }
std::string t(const FormData& c, const char* f) { return slips::ownText(c, f); }
bool anyNonZero(const FormData& c, std::initializer_list<const char*> boxes) {
    for (const char* b : boxes)
        if (v(c, b) != 0) return true;
    return false;
}

// The first `count` characters of a UTF-8 text.
std::string firstChars(const std::string& s, size_t count) {
    size_t i = 0, chars = 0;
    while (i < s.size() && chars < count) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes the character takes, so the cut never falls inside a
        // well-formed character: thirty two-byte letters keep 60 bytes. A stray byte counts as one
        // character, which keeps the loop moving.
        i += b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        ++chars;
    }
    // A sequence broken off at the end of the text can push the position past the end, hence the
    // limit.
    return s.substr(0, std::min(i, s.size()));
}
std::string atMost30(const std::string& s) { return firstChars(s, 30); }

std::string period(const FormData& c, const char* which, bool xml) {
    const std::string p = std::string("fiscal_") + which + "_";
    const double y = slips::ownNum(c, p + "year"), m = slips::ownNum(c, p + "month"), d = slips::ownNum(c, p + "day");
    // A date with a missing part is given as empty text rather than as a partial date. A complete
    // one reads like 20240624, or 2024-06-24 for XML.
    if (y == 0 || m == 0 || d == 0) return {};
    const char* sep = xml ? "-" : "";
    return fmtPadded(y, 4) + sep + fmtPadded(m, 2) + sep + fmtPadded(d, 2);
}

// The first filled box in this order decides, so the order is part of the result: with boxes 101
// and 116 both filled the answer is 05, not 02.
std::string businessCode(const FormData& c) {
    if (v(c, "box107") != 0 || v(c, "box110") != 0) return "01";
    if (v(c, "box101") != 0) return "05";
    if (v(c, "box116") != 0) return "02";
    if (v(c, "box120") != 0) return "03";
    if (v(c, "box122") != 0) return "02";
    if (v(c, "box124") != 0 || v(c, "box101") != 0) return "05";
    if (v(c, "box126") != 0 || v(c, "box103") != 0) return "04";
    return {};
}

std::string partnershipId(const FormData& c) { return t(c, "box001"); }
std::string taxShelterId(const FormData& c) {
    const std::string id = t(c, "tax_shelter_id");
    // The prefix is added only to a real number, so that a missing one stays empty and the
    // presence tests below still work.
    return id.empty() ? std::string() : "TS" + id;
}

std::string percentageOfPartnership(const FormData& c) {
    double x = v(c, "box005");
    // Only the part after the decimal point is filed, as four digits: a stored 0.25 becomes 2500.
    // An unset share gives empty text, which makes gIsPercentage answer no.
    if (x >= 1) x -= std::floor(x);
    if (x == 0) return {};
    return fmtPadded(10000 * x, 4);
}

// A total filed as a whole amount, with a total that rounds to 0 given as 1.
std::string atLeastOne(double total) { return roundWhole(total) == 0 ? "1" : filingWhole(total); }

GetterAnswer text(std::string s) { return GetterAnswer::of(std::move(s)); }
GetterAnswer yes(bool b) { return GetterAnswer::flag(b); }

// Takes the number from the first copy of the ID form of the return that owns this slip, not from
// box006. If the owner, the form or the copy is absent, the answer is empty text.
GetterAnswer gSIN(const FormData& c, int) {
    Taxpayer* tp = c.owner();
    FormBase* id = tp ? tp->form("ID") : nullptr;
    FormData* c0 = id ? id->copy(0) : nullptr;
    return text(c0 ? slips::ownText(*c0, "SIN") : std::string());
}
GetterAnswer gBN(const FormData& c, int) { return text(t(c, "business_number")); }
GetterAnswer gIsBN(const FormData& c, int) { return yes(!t(c, "business_number").empty()); }
GetterAnswer gPartnershipId(const FormData& c, int) { return text(partnershipId(c)); }
GetterAnswer gTaxShelterId(const FormData& c, int) { return text(taxShelterId(c)); }
GetterAnswer gIsPartnershipId(const FormData& c, int) {
    // The answer is no only when this number is missing and the tax shelter number is present.
    // With neither number, this getter and gIsTaxShelterId both answer yes.
    return yes(!partnershipId(c).empty() || taxShelterId(c).empty());
}
GetterAnswer gIsTaxShelterId(const FormData& c, int) {
    return yes(!taxShelterId(c).empty() || partnershipId(c).empty());
}
GetterAnswer gPeriodFrom(const FormData& c, int) { return text(period(c, "start", false)); }
GetterAnswer gPeriodFromXML(const FormData& c, int) { return text(period(c, "start", true)); }
GetterAnswer gPeriodTo(const FormData& c, int) { return text(period(c, "end", false)); }
GetterAnswer gPeriodToXML(const FormData& c, int) { return text(period(c, "end", true)); }
GetterAnswer gBusinessName(const FormData& c, int) {
    const std::string name = t(c, "partnership_name");
    // A missing name is given as one space, so the answer is never empty.
    return text(name.empty() ? std::string(" ") : atMost30(name));
}
GetterAnswer gIsBusinessAddress(const FormData& c, int) {
    std::string a = t(c, "partnership_address");
    // An address made only of spaces and tabs does not count, but a postal code alone is enough
    // for a yes.
    const bool address = a.find_first_not_of(" \t") != std::string::npos;
    return yes(address || !t(c, "postal_code").empty());
}
GetterAnswer gBusinessAddressLong(const FormData& c, int) { return text(t(c, "partnership_address")); }
GetterAnswer gBusinessAddress(const FormData& c, int) { return text(atMost30(t(c, "partnership_address"))); }
GetterAnswer gStreetAddress(const FormData& c, int) {
    const std::string a = t(c, "partnership_address");
    // The text is cut at the first comma before the 30-character limit applies; without a comma
    // the whole address is used.
    return text(atMost30(a.substr(0, a.find(','))));
}
GetterAnswer gIsAccountingMethod(const FormData& c, int) {
    return yes(!t(c, "accounting_method_cash").empty() || !t(c, "accounting_method_accrual").empty());
}
GetterAnswer gAccountingMethod(const FormData& c, int) {
    // Cash is looked at first, so it wins if both marks are filled.
    if (!t(c, "accounting_method_cash").empty()) return text("2");
    if (!t(c, "accounting_method_accrual").empty()) return text("1");
    return text({});
}
GetterAnswer gBusinessCode(const FormData& c, int) { return text(businessCode(c)); }
GetterAnswer gLastYearBusiness(const FormData&, int) { return text({}); }
GetterAnswer gIsLastYearBusiness(const FormData&, int) { return yes(false); }
GetterAnswer gPercentage(const FormData& c, int) { return text(percentageOfPartnership(c)); }
GetterAnswer gIsPercentage(const FormData& c, int) { return yes(!percentageOfPartnership(c).empty()); }

GetterAnswer gLine8299(const FormData& c, int) {
    // Without any of these boxes the line is a plain 0. Once one is filled, the sum goes through
    // atLeastOne, so box 116 at 5000 with no amounts in the summed boxes files 1.
    if (!anyNonZero(c, {"box103", "box107", "box110", "box116", "box120", "box122", "box126"})) return text("0");
    return text(atLeastOne(v(c, "box118") + v(c, "box121") + v(c, "box123") + v(c, "box127")));
}
GetterAnswer gLine9659(const FormData& c, int) {
    if (anyNonZero(c, {"box103", "box107", "box110", "box116", "box120", "box122"})) return text("0");
    if (v(c, "box101") == 0 && v(c, "box124") == 0) return text("0");
    if (v(c, "box126") != 0) return text("0");
    return text(atLeastOne(v(c, "box125")));
}
GetterAnswer gLine9946(const FormData& c, int) {
    // Losses reduce the sum, and there is no early 0 as in the two getters above: a copy with no
    // amounts files 1.
    double s = 0;
    for (const char* b : {"box101", "box103", "box107", "box110", "box116", "box120", "box122", "box124", "box237",
                          "box126", "box236"})
        s += v(c, b);
    return text(atLeastOne(s));
}
GetterAnswer gLine9951(const FormData& c, int) { return text(filingWhole(v(c, "box237"))); }

} // namespace

// The returned views do not own the codes; they stay valid because the arrays live as long as the
// program.
std::span<const char* const> FormT5013::amountCodes() { return kAmountCodes; }
std::span<const char* const> FormT5013::textCodes() { return kTextCodes; }

const GetterTable& FormT5013::getters() {
    // These names are what the filing side asks for. The four line entries at the end correspond
    // to the $line names in add_netfile_fields, so both places must change together.
    static const GetterTable tbl{{"SIN", &gSIN},
                                 {"BN", &gBN},
                                 {"IsBN", &gIsBN},
                                 {"partnership_id_number", &gPartnershipId},
                                 {"tax_shelter_id_number", &gTaxShelterId},
                                 {"IsPartnershipId", &gIsPartnershipId},
                                 {"IsTaxShelterId", &gIsTaxShelterId},
                                 {"period_from", &gPeriodFrom},
                                 {"period_fromXML", &gPeriodFromXML},
                                 {"period_to", &gPeriodTo},
                                 {"period_toXML", &gPeriodToXML},
                                 {"business_name", &gBusinessName},
                                 {"IsBusinessAddress", &gIsBusinessAddress},
                                 {"business_address_long", &gBusinessAddressLong},
                                 {"business_address", &gBusinessAddress},
                                 {"street_address", &gStreetAddress},
                                 {"IsAccountingMethod", &gIsAccountingMethod},
                                 {"accounting_method", &gAccountingMethod},
                                 {"business_code", &gBusinessCode},
                                 {"last_year_business", &gLastYearBusiness},
                                 {"IsLastYearBusiness", &gIsLastYearBusiness},
                                 {"percentage_of_partnership", &gPercentage},
                                 {"IsPercentageOfPartnership", &gIsPercentage},
                                 {"line8299", &gLine8299},
                                 {"line9659", &gLine9659},
                                 {"line9946", &gLine9946},
                                 {"line9951", &gLine9951}};
    return tbl;
}

void FormT5013::add_netfile_fields() {
    fieldCount = 0;
    add_netfile_field("8299", "$", "$line8299");
    add_netfile_field("9659", "$", "$line9659");
    add_netfile_field("9946", "$", "$line9946");
    add_netfile_field("9951", "$", "$line9951");
}

void FormT5013::add_fields() {
    FormDataSup::add_fields();   // the filing line table, built and sorted once
    addSubFormList("T2043CC");
    // Page 0. The preset keeps a value in every copy, so that a copy without
    // entries is still written to the return file and read back.
    new_field("sudo_field", kText, 0, -1,
              "Make sure T5013 is saved and opended correctly as long as it is added to a return.");
    new_fields({{"CRATDDHTML", kText}, {"AFRMsg", kText}, {"netfile", kText}, {"only_income", kMoney}});
    // The ibox fields are working sums, one for each amount box. recount fills them and then
    // copies them to the box fields, so a box is written only once its sum is complete.
    for (const char* c : kAmountCodes) new_field(std::string("ibox") + c, kMoney);
    new_field("trigger", kMoney);
    new_fields({{"line12599", kMoney}, {"line13499", kMoney}, {"line13500_1", kMoney}, {"line13699", kMoney},
                {"line13700_1", kMoney}, {"line13899", kMoney}, {"line13900_1", kMoney}, {"line14099", kMoney},
                {"line14100_1", kMoney}, {"line14299", kMoney}, {"line14300_1", kMoney}, {"earnedIncome", kMoney}});
    // Number 0 is for amounts without a matching country and 1 to 3 are for the countries named at
    // the bottom of the form.
    for (const auto& split : kCountrySplit)
        for (int k = 0; k <= 4; ++k) new_field(split[1] + std::to_string(k), kMoney);
    // The entry rule comes from the same index as the code, so the box and its permission for
    // negative amounts stay paired.
    for (size_t i = 0; i < std::size(kAmountCodes); ++i)
        new_field(std::string("box") + kAmountCodes[i], kMoney, negativeAllowedAt(i) ? 7 : 0);
    for (const char* c : kTextCodes) new_field(std::string("box") + c, kText);
    for (const char* box : {"box186", "box187"})
        for (const char* r : kRateFields) new_field(box + std::string(r), kMoney);
    new_fields({{"line17399", kMoney}, {"line17400", kMoney}});

    // Page 1: the statement.
    pageNum = 1;
    new_fields({{"communalOrg", kText}, {"fiscal_start_year", kYear}, {"fiscal_start_month", kMonth},
                {"fiscal_start_day", kDay}, {"fiscal_end_year", kYear}, {"fiscal_end_month", kMonth},
                {"fiscal_end_day", kDay}, {"box001", kPartnershipDual}, {"tax_shelter_id", kText},
                {"box004", kText}, {"box002", kText}, {"box003", kText}, {"box005", kPercent, 0, 2},
                {"box006", kSIN}, {"partner_last_name", kText}, {"partner_first_name", kText},
                {"partner_initiales", kText}, {"partnership_name", kText}, {"partnership_address", kText},
                {"partnership_address1", kText}, {"partnership_address2", kText}, {"postal_code", kText, 5},
                {"industry_code", kText}, {"business_number", kBusinessNumber}, {"accounting_method_cash", kText},
                {"accounting_method_accrual", kText}, {"box010", kMoney, 7}, {"box020", kMoney, 7},
                {"box030", kMoney, 7}, {"box040", kMoney}});
    // The slot fields are numbered from 1, and recount builds the same names again through
    // slotField, so the endings must agree in both places.
    for (int i = 1; i <= kSlots; ++i) {
        new_field(slotField("add_box", i, "_num"), kText);
        new_field(slotField("add_box", i, "_code"), kText);
        new_field(slotField("add_box", i, "_amount"), kMoney, 7);
    }
    for (int i = 1; i <= kTextSlots; ++i) {
        new_field(slotField("other_box", i, "_num"), kText);
        new_field(slotField("other_box", i, "_code"), kText);
        new_field(slotField("other_box", i, ""), kText);
    }
    new_fields({{"foreign_country_code1", kText}, {"foreign_country_code2", kText},
                {"foreign_country_code3", kText}});
}

// A new copy starts with the accrual mark, so gAccountingMethod answers 1 until the marks are
// changed.
void FormT5013::init_value() { slips::store(*this, "accounting_method_accrual", "X"); }

// The country split the recount writes: <base>0 to <base>4.
#define T5013_SPLIT(X, base) X(base "0") X(base "1") X(base "2") X(base "3") X(base "4")
#define T5013_SPLITS(X) \
    T5013_SPLIT(X, "nonBusi431_country") T5013_SPLIT(X, "nonBusi433_country") T5013_SPLIT(X, "busi431_country")

const CalcTable& FormT5013::calcTable() const {
// Every published box gets its own table entry, marked as written by the recount rather than by a
// method of its own.
#define T5013_BOX_CALC(c) RECOUNTED("box" c),
    static const CalcTable tbl{{
#define T1_ROWS_CALCS "forms/slips/T5013Lines.inc"
#include "forms/Rows.inc"
        T5013_SPLITS(T1_TRIGGERED_CALC) T5013_AMOUNT_CODES(T5013_BOX_CALC) T5013_TEXT_CODES(T5013_BOX_CALC)}};
#undef T5013_BOX_CALC
    return tbl;
}

// ---------------------------------------------------------------- the recount

void FormT5013::trigger_cal() {
    // The condition applies to this route only; a direct call to recount always does the full
    // count.
    if (slips::countsOnEdit(*this)) recount();
}

// Slots are the source and everything written here is a result. Clearing comes first because
// amounts and texts are added to what the fields hold; without it, a second recount would double
// each sum and repeat each text.
void FormT5013::recount() {
    // Reset the accumulators, the text boxes and the country split (the
    // fields of country 4 are never written).
    for (const char* c : kAmountCodes) slips::store(*this, std::string("ibox") + c, "0");
    for (const char* c : kTextCodes) slips::store(*this, std::string("box") + c, "");
    for (const auto& split : kCountrySplit)
        for (int k = 0; k <= 3; ++k) slips::store(*this, split[1] + std::to_string(k), "0");
    // Gather the amount slots.
    for (int i = 1; i <= kSlots; ++i) {
        const std::string code = slips::ownText(*this, slotField("add_box", i, "_num"));
        if (code.empty()) continue;
        FieldData* acc = field("ibox" + code);
        // A code with no accumulator is passed over, so its amount reaches no box.
        if (!acc) continue;
        // Slots that repeat a code add up: 300 and 200 under code 101 leave 500 in ibox101.
        storeNumber(*acc, acc->numValue + slips::ownNum(*this, slotField("add_box", i, "_amount")));
    }
    // Publish.
    for (const char* c : kAmountCodes)
        slips::storeAmount(*this, std::string("box") + c, slips::ownNum(*this, std::string("ibox") + c));
    // Text slots: each text box ends with the texts of the slots naming it,
    // in slot order.
    for (int i = 1; i <= kTextSlots; ++i) {
        const std::string code = slips::ownText(*this, slotField("other_box", i, "_num"));
        if (code.empty()) continue;
        FieldData* box = field("box" + code);
        if (!box) continue;
        // Texts are joined without a separator, so slots holding AB and CD under one code give
        // ABCD.
        box->setFieldValue(box->value + slips::ownText(*this, slotField("other_box", i, "")));
    }
    // Codes 171, 135 and 172 by foreign country: a country field is set to
    // the slot's amount, not added to.
    std::string foreign[4];
    // Index 0 stays unused so that the array position equals the country number in the field name.
    for (int k = 1; k <= 3; ++k) foreign[k] = upper(slips::ownText(*this, "foreign_country_code" + std::to_string(k)));
    for (int i = 1; i <= kSlots; ++i) {
        const std::string code = slips::ownText(*this, slotField("add_box", i, "_num"));
        const std::string country = upper(slips::ownText(*this, slotField("add_box", i, "_code")));
        const std::string amount = fmtF(slips::ownNum(*this, slotField("add_box", i, "_amount")));
        const char* target = nullptr;
        // The target stays null for a code outside the three split ones, and nothing is stored for
        // that slot below.
        for (const auto& split : kCountrySplit)
            if (code == split[0]) target = split[1];
        bool matched = false;
        // A blank slot country must skip the comparison, or it would match a blank country entry
        // at the bottom of the form.
        if (!country.empty())
            for (int k = 1; k <= 3; ++k)
                if (country == foreign[k]) {
                    matched = true;
                    // With code 171, country US and amount 100, and US as the second foreign
                    // country, nonBusi431_country2 becomes 100. If US were not listed, the amount
                    // would go to nonBusi431_country0.
                    if (target) slips::store(*this, target + std::to_string(k), amount);
                }
        if (!matched && target) slips::store(*this, target + std::string("0"), amount);
    }
}

bool FormT5013::form_validate(FieldData& f, const std::string& typedText) {
    // Amount codes are checked against the ibox names, the same fields into which recount gathers
    // the amounts.
    if (slips::isSlotCode(f.fieldName)) return slips::slotCodeAccepted(*this, typedText, false, "ibox");
    if (hasAffix(f.fieldName, "other_box", "_num")) {
        // Clearing a code is accepted, and during an import the code is taken without comparing it
        // with the list.
        if (typedText.empty() || importing) return true;
        for (const char* c : kTextCodes)
            if (typedText == c) return true;
        return slips::refuseCode(*this, typedText, "box" + typedText);
    }
    return true;
}

void FormT5013::Form_Change(FieldData& f) {
    optionBox("accounting_method_cash", "accounting_method_accrual", f);
    if (hasAffix(f.fieldName, "add_box", "_code") && !f.value.empty()) {
        // These codes do not count as foreign. The value is put in capitals before the search, so
        // on and ON are treated alike, and any other code brings up the reminder about country
        // numbers.
        static const char* const kCanadian[] = {"CAD", "AB", "BC", "MB", "NB", "NL", "NS",
                                                "NT",  "NU", "ON", "QC", "PE", "SK", "YT"};
        const std::string code = upper(f.value);
        if (std::none_of(std::begin(kCanadian), std::end(kCanadian), [&](const char* c) { return code == c; }))
            MsgBox("If you have foreign income from more than one country, assign the code a foreign country "
                   "number (at bottom of the form).");
    }
    if (slips::isSlotCode(f.fieldName) && (f.value == "186" || f.value == "187"))
        MsgBox("Please add form T2038(IND) to claim Investment Tax Credit.");
}

// ---------------------------------------------------------------- computed fields

void FormT5013::only_income_cal() {
    double s = 0;
    // Only gains count and each box is judged alone, so a loss in one of these boxes does not
    // reduce the income of another.
    for (const char* b : {"box101", "box103", "box116", "box120", "box122", "box126", "box236"})
        if (n(b) > 0) s += n(b);
    // These two are combined before the test: box 124 at -200 and box 237 at 500 add 300, while a
    // combined loss adds nothing.
    if (n("box124") + n("box237") > 0) s += n("box124") + n("box237");
    result(s);
}

void FormT5013::box006_cal() { resultText(text("SIN", "ID")); }

void FormT5013::box186_0_cal() { byRate("box186", nullptr, 1); }
void FormT5013::box186_4B_cal() { byRate("box186", "4B", 1); }
void FormT5013::box186_5_cal() { byRate("box186", "5", fed::kItcRateCode5); }
void FormT5013::box186_6_cal() { byRate("box186", "6", fed::kItcRateCode6); }
void FormT5013::box186_7_cal() { byRate("box186", "7", fed::kItcRateCode7); }
void FormT5013::box186_12_cal() { byRate("box186", "12", fed::kItcRateCode12); }
void FormT5013::box187_0_cal() { byRate("box187", nullptr, 1); }
void FormT5013::box187_4B_cal() { byRate("box187", "4B", 1); }
void FormT5013::box187_5_cal() { byRate("box187", "5", fed::kItcRateCode5); }
void FormT5013::box187_6_cal() { byRate("box187", "6", fed::kItcRateCode6); }
void FormT5013::box187_7_cal() { byRate("box187", "7", fed::kItcRateCode7); }
void FormT5013::box187_12_cal() { byRate("box187", "12", fed::kItcRateCode12); }

void FormT5013::byRate(const char* box, const char* rate, double factor) {
    const std::string code = text("box189");
    // A null rate stands for a blank box 189 and must be tested first, since it cannot be compared
    // as text. 4B matches in either case, the others exactly. Code 12 therefore fills only the _12
    // field of each box, and a code outside the set leaves all six at 0.
    const bool applies = !rate ? code.empty() : std::string_view(rate) == "4B" ? upper(code) == "4B" : code == rate;
    if (applies) return result(factor * n(box));
    zero();
}

void FormT5013::partnership_address_cal() {
    resultText(text("partnership_address1") + " " + text("partnership_address2"));
}

// This line depends on boxes 107 and 110 alone and takes no part in the order of precedence that
// starts with box 116 below.
void FormT5013::line12599_cal() {
    if (nz("box107") || nz("box110")) return result(n("box117"));
    zero();
}

void FormT5013::line13499_cal() {
    if (nz("box116")) return result(n("box118"));
    zero();
}

void FormT5013::line13500_1_cal() {
    if (nz("box116")) return result(n("box236"));
    zero();
}

void FormT5013::line13699_cal() {
    // From here on each line yields to the boxes tested before it: 116, then 120, then 122, then
    // 101 or 124. With boxes 116 and 120 both filled, line13499 gets box 118 and this line is 0.
    if (!nz("box116") && nz("box120")) return result(n("box121"));
    zero();
}

void FormT5013::line13700_1_cal() { zero(); }

void FormT5013::line13899_cal() {
    if (!nz("box116") && !nz("box120") && nz("box122")) return result(n("box123"));
    zero();
}

void FormT5013::line13900_1_cal() {
    // Box 236 goes here only when box 116 is empty, because line13500_1 takes it otherwise; the
    // amount is never used by both.
    if (!nz("box116") && !nz("box120") && nz("box122")) return result(n("box236"));
    zero();
}

void FormT5013::line14099_cal() {
    if (!nz("box116") && !nz("box120") && !nz("box122") && (nz("box101") || nz("box124")))
        return result(n("box125"));
    zero();
}

void FormT5013::line14100_1_cal() { zero(); }

void FormT5013::line14299_cal() {
    // Box 124 is also tested here, so an amount there keeps box 127 out of this line.
    if (!nz("box116") && !nz("box120") && !nz("box122") && !nz("box124") && (nz("box103") || nz("box126")))
        return result(n("box127"));
    zero();
}

void FormT5013::line14300_1_cal() { zero(); }

// Capital gains of the first period of 2024 (to June 24) and of the second.
// Box 151 goes to the first period when the partnership's fiscal period
// ended before June 25, 2024, and to the second otherwise (a fiscal period
// that spans June 25 included: one inclusion rate applies to both).
bool FormT5013::endsInFirstPeriod() {
    const long y = static_cast<long>(n("fiscal_end_year")), m = static_cast<long>(n("fiscal_end_month")),
               d = static_cast<long>(n("fiscal_end_day"));
    const long em = fed::kGainsPeriod1EndMonth, ed = fed::kGainsPeriod1EndDay;
    // June 24 still belongs to the first period and June 25 does not. The year must equal the tax
    // year, so a copy without a fiscal end year falls in the second period.
    return y == currTaxYear && (m < em || (m == em && d <= ed));
}

// The gains eligible for the capital gains deduction are parts of the
// period's capital gains: Schedule 3 takes them on its lines of qualified
// small business corporation shares (boxes 153 and 276), qualified farm or
// fishing property (154 and 277) and its mortgage foreclosures (155 and
// 278), so they leave these lines.
void FormT5013::line17399_cal() {
    const double eligible = n("box153") + n("box154") + n("box155");
    // With box 270 at 1000, box 151 at 500, a period ending in time and box 153 at 300, the line
    // is 1200. The result is not held at 0 when the eligible part is larger.
    result(n("box270") + (endsInFirstPeriod() ? n("box151") : 0) - eligible);
}
void FormT5013::line17400_cal() {
    const double eligible = n("box276") + n("box277") + n("box278");
    // The opposite choice from the line above, so box 151 is counted in exactly one of the two
    // lines.
    result(n("box271") + (endsInFirstPeriod() ? 0 : n("box151")) - eligible);
}

void FormT5013::netfile_cal() {
    // One filled box is enough, a loss included; with none filled the mark is cleared instead of
    // keeping an earlier 1.
    for (const char* b : {"box101", "box103", "box107", "box110", "box116", "box120", "box122", "box124", "box126"})
        if (nz(b)) return resultText("1");
    resultText("");
}

// ---------------------------------------------------------------- definition

std::span<const LineDecl> FormT5013::lines() {
    // The split and box rows come from the same macros as the calculation table, which keeps the
    // declared fields and their calculation entries in step.
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/slips/T5013Lines.inc"
#include "forms/Rows.inc"
        T5013_SPLITS(T1_TRIGGERED_ROW)
        T5013_AMOUNT_CODES(T1_RECOUNTED_ROW) T5013_TEXT_CODES(T1_RECOUNTED_ROW)
    };
    return kLines;
}

} // namespace t1
