// The identification form: fields, preset values, calculations and the
// dependency declarations.
#include "forms/federal/ID.h"

#include "forms/FormsState.h"
#include "forms/Lines.h"
#include "forms/Rows.h"
#include "model/Context.h"
#include "model/Accessors.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "model/TypedText.h"

#include <algorithm>

namespace t1 {

// ---------------------------------------------------------------- definition

void FormIDs::init() {
    formName = "ID";
    formNumber = "5000-R";
    add_formData();
}

void FormIDs::add_cal_srcs() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/federal/IDLines.inc"
#include "forms/Rows.inc"
    };
    declareLines(*this, kLines);
}

// ---------------------------------------------------------------- fields

namespace {
// Names the last value of a field entry, so that the entries about the spouse stand out in the
// lists below.
constexpr bool kSpouse = true;
}

void FormID::add_fields() {
    FormData::add_fields();

    // Internal values no page shows.
    pageNum = 0;
    // The three rates carry "1", the same full rate that rate_cal gives when no income is entered
    // for the non-resident part of the year.
    new_fields({
        {"arrive", kNumber},
        {"leave", kNumber},
        {"diff", kNumber},
        {"rate", kNumber, 0, 10, "1"},
        {"rateSpouse", kNumber, 0, 10, "1", false, kSpouse},
        {"rateS2", kNumber, 0, 10, "1"},
        {"spouse_net_income_1", kMoney, 0, -1, nullptr, false, kSpouse},
        {"adjusted_spouse_UCCB", kMoney},
        {"dec31_province_internal", kText},
        {"returnNetfiled", kText},
        {"returnAmended", kText},
        {"returnReNetfiled", kText},
        {"T1134Netfiled", kText},
        {"T1134Amended", kText},
        {"T1134ReNetfiled", kText},
        {"T1135Netfiled", kText},
        {"T1135Amended", kText},
        {"T1135ReNetfiled", kText},
        {"ReFile", kText},
        {"AFRFlag", kText},
        {"AFRDate", kText},
        {"spouse_net_income_negative1", kMoney, 0, -1, nullptr, false, kSpouse},
        {"spouse_net_income_negative", kMoney},
        {"spouse_net_income_TOSI", kMoney},
        {"spouse_net_income_TOSI_negative", kMoney},
        {"AFRMsg", kText},
    });

    // The identification page.
    pageNum = 1;
    // A choice has one text field per answer, and an answer counts as chosen when its field is not
    // empty. The fields prov and postal_code are calculated from the Canadian, American and other
    // variants further down, picked by country_code.
    new_fields({
        // Name and mailing address.
        {"first_name", kText, 1},
        {"last_name", kText, 1},
        {"street", kText, 3},
        {"NAC", kText},
        {"PO_box", kText},
        {"RR", kText},
        {"city", kText, 4},
        {"prov", kText},
        {"postal_code", kText},
        {"foreignMailing_yes", kText},
        {"foreignMailing_no", kText},
        // Residency.
        {"resident", kText},
        {"factualResident", kText},
        {"immigrant", kText},
        {"nonResident", kText},
        {"emigrant", kText},
        // Address by country.
        {"province_CAN", kText},
        {"province_USA", kText},
        {"province_OTH", kText},
        {"postal_code_CAN", kText, 5},
        {"zip_code_USA", kText, 14},
        {"postal_code_OTH", kText},
        {"country_code", kText},
        {"email_address", kText, 13},
        {"email_confirm", kText, 13},
        // Province and moves.
        {"dec31_province", kText},
        {"sameAddress_yes", kText},
        {"sameAddress_no", kText},
        {"move_year", kYear},
        {"move_month", kMonth},
        {"move_day", kDay},
        {"curr_province", kText},
        {"self_employ_province", kText},
        {"entry_month", kMonth},
        {"entry_day", kDay},
        {"departure_month", kMonth},
        {"departure_day", kDay},
        // Person.
        {"SIN", kSIN},
        {"DOB_year", kYear},
        {"DOB_month", kMonth},
        {"DOB_day", kDay},
        {"language_english", kText},
        {"language_french", kText},
        {"married", kText},
        {"common_law", kText},
        {"widowed", kText},
        {"divorced", kText},
        {"separated", kText},
        {"single", kText},
        // Spouse.
        {"spouse_SIN", kSIN, 0, -1, nullptr, false, kSpouse},
        {"spouse_first_name", kText, 2, -1, nullptr, false, kSpouse},
        {"spouse_DOB_year", kYear, 0, -1, nullptr, false, kSpouse},
        {"spouse_DOB_month", kMonth, 0, -1, nullptr, false, kSpouse},
        {"spouse_DOB_day", kDay, 0, -1, nullptr, false, kSpouse},
        {"spouse_net_income_noadj", kMoney, 7, -1, nullptr, false, kSpouse},
        {"spouse_net_income", kMoney, 0, -1, nullptr, false, kSpouse},
        {"spouse_UCCB", kMoney, 0, -1, nullptr, false, kSpouse},
        {"spouse_UCCB_repayment", kMoney, 0, -1, nullptr, false, kSpouse},
        {"spouse_self_employed", kText},
        // Death.
        {"deceased_year", kYear},
        {"deceased_month", kMonth},
        {"deceased_day", kDay},
    });

    // The page of questions.
    pageNum = 2;
    // A question with both a yes and a no field can be told apart from an unanswered one, where
    // both are blank. Those with a yes field alone cannot.
    new_fields({
        {"YT_first_nation_yes", kText},
        {"YT_first_nation_no", kText},
        {"YT_citizen_yes", kText},
        {"YT_citizen_no", kText},
        {"YT_first_nation_name", kText},
        {"YT_first_nation_ID", kText},
        {"NL_Inuit_land_yes", kText},
        {"NL_Inuit_land_no", kText},
        {"NT_first_nation_yes", kText},
        {"NT_first_nation_no", kText},
        {"NT_first_nation1_yes", kText},
        {"NT_first_nation1_no", kText},
        {"NT_first_nation2_yes", kText},
        {"NT_first_nation2_no", kText},
        {"citizen_yes", kText},
        {"citizen_no", kText},
        {"election_canada_yes", kText},
        {"election_canada_no", kText},
        {"foreign_property_yes", kText},
        {"foreign_property_no", kText},
        {"donor_yes", kText},
        {"donor_no", kText},
        {"climate_incentive_yes", kText},
        {"climate_incentive1_yes", kText},
        {"taxExempt_income_yes", kText},
        {"FA_yes", kText},
    });
}

void FormID::init_value() {
    // Each store changes the value, so arrival, departure, days and rate
    // are worked out once.
    for (const char* day : {"entry_day", "departure_day"}) {
        // The day ends at 0, which arrive_cal and leave_cal read as no date given. The "1" before
        // it is there to make the second store a change.
        FieldData* f = field(day);
        f->setFieldValue("1");
        f->setFieldValue("0");
    }
    for (const char* n : {"spouse_net_income", "spouse_UCCB", "spouse_UCCB_repayment"}) field(n)->noAutoClear = true;
    // Matches the rule in canada(), where a blank country also counts as Canada.
    field("country_code")->setFieldValue("CAN");
}

const CalcTable& FormID::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/federal/IDLines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

int FormID::ret() const { return ownerIndex(); }

// Tests for text and not for its value, so "0" counts as ticked too. An unknown name gives false.
bool FormID::ticked(std::string_view name) const {
    FieldData* f = field(name);
    return f && !f->value.empty();
}

// ---------------------------------------------------------------- calculations

namespace {
// Blank counts as Canada, so clearing the country keeps the Canadian province and postal code in
// use.
bool canada(const std::string& country) { return country.empty() || country == "CAN"; }

// Day numbers are meant to be subtracted from one another: both dates fall in the tax year, so the
// difference is a count of days.
long dayNumber(int month, int day) { return DateSerial(currTaxYear, month, day).days; }

// Days of the tax year (366 for 2024).
double daysInYear() { return static_cast<double>(dayNumber(12, 31) - dayNumber(1, 1) + 1); }

// Drops the fraction, as months, days, years and codes are stored as floating-point numbers.
int whole(double x) { return static_cast<int>(x); }
} // namespace

// The codes have gaps (11005 and 11008, for instance). A code not listed, including the 0 of an
// empty entry, gives an empty name.
std::string yukonFirstNationName(int code) {
    switch (code) {
    case 11001: return "Carcross/Tagish";
    case 11002: return "Champagne and Aishihik";
    case 11003: return "Kluane";
    case 11004: return "Kwanlin Dun";
    case 11006: return "Little Salmon/Carmacks";
    case 11007: return "Nacho Nyak Dun";
    case 11009: return "Selkirk";
    case 11010: return "Ta'an Kw\u00e4ch'\u00e4n";
    case 11011: return "Teslin Tlingit";
    case 11012: return "Tr'ond\u00ebk Hw\u00ebch'in";
    case 11013: return "Vuntut Gwitchin";
    default: return "";
    }
}

// Only the variant for the chosen country is taken; text left in the other two fields is ignored.
void FormID::prov_cal() {
    const std::string country = text("country_code");
    if (canada(country)) resultText(text("province_CAN"));
    else if (country == "USA") resultText(text("province_USA"));
    else resultText(text("province_OTH"));
}

void FormID::postal_code_cal() {
    const std::string country = text("country_code");
    if (canada(country)) {
        // Expects the code without its space, which is put in after the third character: "K1A0B1"
        // becomes "K1A 0B1".
        const std::string pc = text("postal_code_CAN");
        // Short codes are dealt with first because substr(3) throws when the text has fewer than
        // three characters. "K1" is kept as typed.
        if (pc.empty()) resultText("");
        else if (pc.size() < 3) resultText(pc);
        else resultText(pc.substr(0, 3) + " " + pc.substr(3));
    } else if (country == "USA") {
        resultText(text("zip_code_USA"));
    } else {
        resultText(text("postal_code_OTH"));
    }
}

void FormID::YT_first_nation_name_cal() { resultText(yukonFirstNationName(whole(num("YT_first_nation_ID")))); }

// Without a full entry date the person counts as resident from January 1. A month with no day, or
// a day with no month, is treated as no date.
void FormID::arrive_cal() {
    const int m = whole(num("entry_month")), d = whole(num("entry_day"));
    result(static_cast<double>(m == 0 || d == 0 ? dayNumber(1, 1) : dayNumber(m, d)));
}

// The counterpart of arrive_cal: without a full departure date, residence runs to December 31.
// With neither date, diff_cal gives the whole year.
void FormID::leave_cal() {
    const int m = whole(num("departure_month")), d = whole(num("departure_day"));
    result(static_cast<double>(m == 0 || d == 0 ? dayNumber(12, 31) : dayNumber(m, d)));
}

// Both the first and the last day count: arriving on the day of leaving
// (or on December 31) is one day of residence.
void FormID::diff_cal() {
    // From July 1 to December 31 the difference is 183, so 184 days are counted. A departure
    // earlier than the arrival gives 0 days, never a negative count.
    const double d = num("leave") - num("arrive");
    if (d >= 0) result(d + 1);
    else resultWhole(0);
}

// A part-year resident's credits are prorated by the days of residence,
// unless Canadian sources gave 90% or more of the net world income of the
// part of the year the person was not resident (lines 52920 and 52930).
void FormID::rate_cal() {
    const double canadian = num("line52920", "APPENDIX");
    const double w = canadian + num("line52930", "APPENDIX");
    // The test for w comes first, so the division never meets zero. Canadian income of 45,000 and
    // 5,000 from elsewhere is exactly 0.9 and gives the full rate; 40,000 and 10,000 is 0.8 and is
    // prorated.
    if (w <= 0 || canadian / w >= 0.9) {
        resultWhole(1);
        return;
    }
    // 184 days of a 366-day year give about 0.503.
    result(num("diff") / daysInYear());
}

void FormID::rateS2_cal() {
    // With two returns, the spouse's rate is already worked out, so it stands in for the 90% test.
    // This person's own rate is used when the spouse's is 1; otherwise the result is 1.
    if (session().taxpayerNumber == 2) {
        if (num("rateSpouse") == 1) result(num("rate"));
        else resultWhole(1);
        return;
    }
    // With one return, the spouse's two amounts are entered in the appendix and get the same 90%
    // test as in rate_cal. Amounts of 9,500 and 500 give 0.95, so this person's rate applies.
    const double canadian = num("spouse_line52920", "APPENDIX");
    const double w = canadian + num("spouse_line52930", "APPENDIX");
    if (w <= 0 || canadian / w >= 0.9) result(num("rate"));
    else resultWhole(1);
}

void FormID::dec31_province_internal_cal() {
    // The province of residence is set before the forms that this value
    // pushes into recalculation run.
    const std::string province = text("dec31_province");
    currProvince = province;           // the province the screen shows
    // A blank province still becomes the current one above, but is not added to the visited ones.
    if (!province.empty()) visitedProvince.addProv(province);
    resultText(province);
}

// The source is this return's own SIN, not an entry about the partner. The spouse first name,
// birth year and net income below are also taken from this return's own person.
void FormID::spouse_SIN_cal() { resultText(text("SIN")); }

void FormID::spouse_first_name_cal() {
    const std::string name = text("first_name");
    // Keeps the first word: "Anne Marie" becomes "Anne". Without a space, find gives npos and
    // substr returns the whole name.
    resultText(name.substr(0, name.find(' ')));
}

void FormID::spouse_DOB_year_cal() {
    result(num("DOB_year"));
    // During a batch the year is stored, but the follow-up is not queued.
    if (inBatch) return;
    // The S2 forms of this copy's return follow once the store has settled.
    const int year = whole(currCalculationField->numValue);
    // The year is captured by value because currCalculationField may point to another field by the
    // time this runs.
    afterSettling([this, year] { spouse_DOB(year); });
}

// A couple's incomes settle the return that claims the spouse amount.
void FormID::spouse_net_income_cal() {
    result(num("line23600", "T1"));
    // The net income above is stored in any case; what follows concerns couples only. The flag
    // keeps a series of income changes from queuing more than one check.
    if (inBatch || session().taxpayerNumber != 2 || spouseClaimPending_) return;
    spouseClaimPending_ = true;
    afterSettling([this] {
        // Cleared before the claim is placed, so that an income change set off by moving the claim
        // can queue a new check. The batch test is repeated because a batch may have begun since
        // the call was queued.
        spouseClaimPending_ = false;
        if (!inBatch) placeSpouseClaim();
    });
}

// The spouse with the lower net income gets less from the claim, or
// nothing: when that spouse holds it, it goes to the other; of equal
// incomes, the taxpayer's return claims, whatever the order of the
// entries. Only one of the couple may claim.
void FormID::placeSpouseClaim() {
    if (session().taxpayerNumber != 2) return;
    auto partnered = [](int r) {
        return !getFieldValue("married", "ID", 0, r).str().empty() ||
               !getFieldValue("common_law", "ID", 0, r).str().empty();
    };
    // Both returns must say married or common-law; one alone is not enough to move a claim.
    if (!partnered(0) || !partnered(1)) return;
    auto claims = [](int r) { return !getFieldValue("claim30300", "T1", 0, r).str().empty(); };
    // Equal means that neither claims or both do. Nothing is changed then, so this method moves an
    // existing claim but never makes a first one.
    if (claims(0) == claims(1)) return;
    const int claimant = claims(0) ? 0 : 1;
    const int other = 1 - claimant;
    const double mine = getFieldValue("line23600", "T1", 0, claimant).num();
    const double theirs = getFieldValue("line23600", "T1", 0, other).num();
    // A claim held by return 1 with 30,000 against 50,000 moves to return 0, and so does one at
    // equal incomes. After a move this test holds for the new claimant, so the claim does not go
    // back and forth.
    if (mine > theirs || (mine == theirs && claimant == 0)) return;
    // The old claim is cleared before the new one is set, so the two returns never both hold it in
    // between.
    setFieldValue("", "claim30300", "T1", 0, claimant);
    setFieldValue("X", "claim30300", "T1", 0, other);
}
void FormID::spouse_net_income_negative_cal() {
    if (session().taxpayerNumber == 2) {
        result(num("spouse_net_income_negative1"));
        return;
    }
    // For a single return, a loss is taken from the unadjusted entry: -5,000 stays -5,000. Zero or
    // more falls back on spouse_net_income.
    const double noadj = num("spouse_net_income_noadj");
    result(noadj < 0 ? noadj : num("spouse_net_income"));
}

void FormID::adjusted_spouse_UCCB_cal() {
    const double uccb = num("spouse_UCCB");
    // A loss counts as zero before the repayment is added. With a UCCB of 1,200, net income of 500
    // and a repayment of 100, the result is 600; with a net loss it is 100.
    const double limit = std::max(0.0, num("spouse_net_income")) + num("spouse_UCCB_repayment");
    result(limit > uccb ? uccb : limit);
}

// ---------------------------------------------------------------- services

IdentificationLinks& identificationLinks() {
    // Created on the first call and shared by all callers. Its members can be unset, which is why
    // checkID tests setNamedSpan before calling it.
    static IdentificationLinks links;
    return links;
}

// True means the copy holds the note on return, whether it was just added or already there. False
// means it did not fit and nothing was stored; notesFullMessage has the words for that case.
bool appendAFRMsg(const std::string& text, const std::string& form, int copy) {
    const std::string old = getFieldValue("AFRMsg", form, copy).str();
    // A note the copy holds already is not added again: the notes stay as
    // short as what they tell (a question answered again, an import made
    // again).
    if (old.find(text + "\n\n") != std::string::npos) return true;
    // The blank line ends a note and is part of what the search above looks for, so changing it
    // here alone would let notes be added twice.
    const std::string notes = old + text + "\n\n";
    // The limit is tested on the complete new text, separator included, before anything is stored.
    if (characterCount(notes) > kMaxEntryCharacters) return false;
    setFieldValue(notes, "AFRMsg", form, copy);
    return true;
}

// Copies are numbered from 0 but shown from 1, so copy 2 reads "copy 3" and the first is not
// numbered. The text in again completes the sentence after "then", so it should be a phrase
// without a full stop.
std::string notesFullMessage(const std::string& form, int copy, const std::string& again) {
    return "This note could not be added to the notes of form " + form +
           (copy > 0 ? ", copy " + std::to_string(copy + 1) : std::string()) +
           ": they would be longer than " + kMaxEntryCharactersText +
           " characters, the most they hold. What they hold was kept as it is. To keep the note there, clear the "
           "notes you have read, then " + again + ".";
}

bool isSecretField(std::string_view form, std::string_view field) { return form == "ID" && field == "NAC"; }

// Checks marital status, date of birth and province in that order and stops at the first one
// missing, so the user sees one message at a time. Without a current return or its ID form it
// gives false with no message.
bool checkID() {
    Taxpayer* tp = currentReturn();
    FormBase* def = tp ? tp->form("ID") : nullptr;
    auto* id = def ? dynamic_cast<FormID*>(def->copy(0)) : nullptr;
    if (!id) return false;
    IdentificationLinks& links = identificationLinks();
    auto refuse = [&](const char* span, const char* message) {
        // Points the view to the place concerned, if a handler is set, before the message is
        // shown.
        if (links.setNamedSpan) links.setNamedSpan(span);
        setMsgBox(message);
        return false;
    };
    // These names, like those of the date and province below, must exist in add_fields, because
    // the field pointer is used without a null test.
    static const char* const kMarital[] = {"married", "common_law", "widowed", "divorced", "separated", "single"};
    bool status = false;
    for (const char* n : kMarital)
        if (!id->field(n)->value.empty()) status = true;
    if (!status) return refuse("marital_status", "Please select your marital status on Dec. 31.");
    // A part of the date left blank has the numeric value 0. The check covers presence, not
    // whether the three parts form a real date.
    for (const char* n : {"DOB_year", "DOB_month", "DOB_day"})
        if (whole(id->field(n)->numValue) == 0) return refuse("date_of_birth", "Please enter your date of birth.");
    if (id->field("dec31_province")->value.empty())
        return refuse("province", "Please enter your province of residence on Dec. 31.");
    return true;
}

} // namespace t1
