/*
 * Runs the T1135 statement of foreign property: it makes the fields, keeps the choices of method
 * and part consistent, adds up the property categories and fills the first row that is printed.
 * For category k, worksheetRows puts a sum from T1135A into the trigger, and total adds the T1135A
 * rows to the amount typed here. shown then reads the trigger to decide whether the printed row
 * repeats the entry, points to the worksheet or stays blank. The line declarations and the
 * calculation table are expanded from the same T1135Lines.inc, so the two stay in step.
 */
#include "forms/foreign/T1135.h"

#include "forms/Formula.h"
#include "forms/foreign/T1135Chart.h"
#include "model/Accessors.h"
#include "model/Globals.h"
#include "model/Messages.h"

#include <string>
#include <vector>

namespace t1 {

using foreign::kPropertyCategories;

std::span<const LineDecl> FormT1135::lines() {
    // The macros turn each entry into field names by pasting text: TOTAL of a column x declares
    // "x_total", SHOWN declares "x0", and ROWS of 3 declares "trigger3". The names must match
    // those made in add_fields and add_internal_fields.
    static constexpr LineDecl kLines[] = {
#define TOTAL(column, sources) LineDecl{#column "_total", sources},
#define SHOWN(k, column, sources) LineDecl{#column "0", sources},
#define ROWS(k, sources) LineDecl{"trigger" #k, sources},
#define T1_ROWS_DECLS "forms/foreign/T1135Lines.inc"
#include "forms/Rows.inc"
#undef ROWS
#undef SHOWN
#undef TOTAL
    };
    return kLines;
}

const CalcTable& FormT1135::calcTable() const {
    // The same entries again, now as methods. The column name and k are written into each lambda
    // by the macro, so nothing is captured; the cast relies on the table being run for a
    // FormT1135.
    static const CalcTable t{{
#define TOTAL(column, sources) \
    CalcEntry{#column "_total", [](FormData& f) { static_cast<Self&>(f).total(#column); }},
#define SHOWN(k, column, sources) \
    CalcEntry{#column "0", [](FormData& f) { static_cast<Self&>(f).shown(k, #column); }},
#define ROWS(k, sources) CalcEntry{"trigger" #k, [](FormData& f) { static_cast<Self&>(f).worksheetRows(k); }},
#define T1_ROWS_CALCS "forms/foreign/T1135Lines.inc"
#include "forms/Rows.inc"
#undef ROWS
#undef SHOWN
#undef TOTAL
    }};
    return t;
}

namespace {
// The fields are given a bare c_str() of this, so the string sits at namespace scope, where the
// pointer stays good after add_internal_fields returns.
const std::string kTaxYear = std::to_string(currTaxYear);

// kNegative goes to the gain columns and all_disposition, kNoNegative to the other entered amounts
// and totals. kPrintedNegative is for the printed first row.
constexpr int kNoNegative = 10, kNegative = 11, kPrintedNegative = 7;
}

// The fields every other form may read are made with the copy; the rest
// when the form is first used.
void FormT1135::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    for (int k = 1; k <= foreign::kCategories; ++k) new_field("trigger" + std::to_string(k), kNumber, 0, 0);
    pageNum = 1;
    new_fields({{"individual", kText}, {"corporation", kText}, {"trust", kText}, {"partnership", kText},
                {"simplified", kText}, {"detailed", kText}, {"partA", kText}, {"partB", kText}});
    pageNum = 2;
    for (const auto& c : kPropertyCategories) new_field(c.partATick, kText);
    new_fields({{"simplified_country_code1", kText}, {"simplified_country_code2", kText},
                {"simplified_country_code3", kText}, {"all_income", kMoney, kNoNegative, 0},
                {"all_disposition", kMoney, kNegative, 0}});
    for (const auto& c : kPropertyCategories) {
        new_field(c.nameColumn, kText);
        new_field(c.country, kText);
        // A null name means that the category lacks that column, so each loop over amounts or
        // totals has to test for it.
        for (const char* a : c.amounts)
            if (a) new_field(a, kMoney, foreign::gainColumn(a) ? kNegative : kNoNegative, 0);
        for (const char* t : c.totals)
            if (t) new_field(std::string(t) + "_total", kMoney, foreign::gainColumn(t) ? kNegative : kNoNegative, 0);
        new_field(c.more, kText);
    }
    pageNum = 2;
    // With the parent's internalField set, the copy stops at the fields above. printNum tests the
    // same flag before it looks at any field.
    if (parent && parent->internalField) return;
    currInitForm = this;
    add_internal_fields();
}

void FormT1135::add_internal_fields() {
    pageNum = 1;
    new_fields({{"currency", kText},
                {"amended", kText},
                {"individualCode1", kText},
                {"individualCode2", kText},
                {"first_name", kText},
                {"last_name", kText},
                {"initial", kText},
                {"SIN", kSIN},
                {"corporation_name", kText},
                {"business_number", kBusinessNumber},
                {"turst_name", kText},
                {"account_number", kText},
                {"partnership_name", kText},
                {"partnership_code1", kText},
                {"partnership_code2", kText},
                {"partnership_code3", kText},
                {"partnership_number", kPartnership},
                {"street_number", kText, 3},
                {"street", kText, 3},
                {"city", kText, 4},
                {"province_CAN", kText},
                {"province_USA", kText},
                {"province_OTH", kText},
                {"province_prt", kText},
                {"postal_code_CAN", kText, 5},
                {"zip_code_USA", kText, 14},
                {"postal_code_OTH", kText},
                {"postal_code_prt", kText},
                {"country_code", kText},
                {"from_year", kYear, 0, -1, kTaxYear.c_str()},
                {"from_month", kMonth},
                {"from_day", kDay},
                {"to_year", kYear, 0, -1, kTaxYear.c_str()},
                {"to_month", kMonth},
                {"to_day", kDay}});
    // The printed first row of each category: income and gain columns (and
    // their totals) print a negative amount.
    pageNum = 2;
    // An amount x becomes "x0" and its total "x_total0". Income columns count as signed here,
    // although add_fields gives their entry cells kNoNegative.
    auto printed = [this](const char* column, bool total) {
        const std::string c = column;
        const bool signedColumn = foreign::gainColumn(c) || c.ends_with("_income");
        new_field(c + (total ? "_total0" : "0"), kMoney, signedColumn ? kPrintedNegative : 0);
    };
    for (const auto& c : kPropertyCategories) {
        new_field(std::string(c.nameColumn) + "0", kText);
        new_field(std::string(c.country) + "0", kText);
        for (const char* a : c.amounts)
            if (a) printed(a, false);
        for (const char* t : c.totals)
            if (t) printed(t, true);
    }
    pageNum = 3;
    new_fields({{"certifier_name", kText},
                {"certifier_position", kText},
                {"certifier_telephone", kText, 15},
                {"certifier_year", kYear},
                {"certifier_month", kMonth},
                {"certifier_day", kDay},
                {"preparer_name", kText},
                {"preparer_address1", kText, 3},
                {"preparer_address2", kText, 3},
                {"preparer_address3", kText, 3},
                {"preparer_postal_code", kText, 16},
                {"preparer_telephone", kText, 15}});
}

// A zero typed into an amount stays "0", apart from one never typed: the
// filing document tells them apart.
void FormT1135::init_value() {
    for (const char* name : {"all_income", "all_disposition"})
        if (FieldData* f = field(name)) f->noAutoClear = true;
    // Just the typed amounts are marked; the calculated totals are not. The printed amounts get
    // the same mark in shown, afresh at each calculation.
    for (const auto& c : kPropertyCategories)
        for (const char* a : c.amounts)
            if (FieldData* f = a ? field(a) : nullptr) f->noAutoClear = true;
}

namespace {
const char* const kPartBRequired =
    "Part B must be completed if the total cost of all specified foreign property held at any time during the year "
    "was $250,000 or more.";
}

bool FormT1135::form_validate(FieldData& f, const std::string& typedText) {
    // Clearing partA passes, as the text is then empty. This covers partA being chosen after
    // detailed; the opposite order is handled in Form_Change, which empties the part.
    if (f.fieldName == "partA" && !typedText.empty()) {
        const FieldData* detailed = field("detailed");
        if (detailed && !detailed->value.empty()) {
            setMsgBox(kPartBRequired);
            return false;
        }
    }
    return true;
}

void FormT1135::Form_Change(FieldData& f) {
    // No field belongs to more than one of these five groups, so a change concerns at most one
    // call and their order does not matter.
    optionBox("individualCode1", "individualCode2", f);
    multiOptionBox1(f, "individual", "corporation", "trust", "partnership");
    multiOptionBox1(f, "partnership_code1", "partnership_code2", "partnership_code3");
    optionBox("simplified", "detailed", f);
    optionBox("partA", "partB", f);
    // The detailed method is Part B: neither part stays chosen.
    if (f.fieldName == "detailed" && !f.value.empty())
        for (const char* part : {"partA", "partB"})
            if (const FieldData* p = field(part); p && !p->value.empty()) setFieldValue("", part, "T1135");
}

// Printed for an individual whose statement holds an amount.
int FormT1135::printNum() {
    if (parent && parent->internalField) return -1;
    // A negative amount counts too, since the test is for anything but 0. The category totals
    // include the T1135A rows, so a statement filled in on worksheets alone is still found.
    bool any = formula::anyNonZero(*this, {"all_income", "all_disposition"});
    for (const auto& c : kPropertyCategories)
        for (const char* t : c.totals)
            if (const FieldData* f = t ? field(std::string(t) + "_total") : nullptr; f && f->numValue != 0) any = true;
    if (!any) return -1;
    const FieldData* individual = field("individual");
    return individual && !individual->value.empty() ? 0 : -1;
}

// "Mary Ann" gives Mary and Ann; a second blank in a row gives no initial.
namespace {
std::vector<std::string> pieces(const std::string& s) {
    // Starts with one empty piece, so that even an empty name has a piece 0 for first_name_cal to
    // read. Two blanks in a row leave an empty piece between them.
    std::vector<std::string> out(1);
    for (char ch : s) {
        if (ch == ' ') out.emplace_back();
        else out.back() += ch;
    }
    return out;
}
} // namespace

void FormT1135::first_name_cal() { resultText(pieces(text("first_name", "ID"))[0]); }
void FormT1135::initial_cal() {
    const auto p = pieces(text("first_name", "ID"));
    // A name without a blank has one piece and gives no initial. Otherwise the whole second piece
    // is used, not just its first letter.
    resultText(p.size() >= 2 ? p[1] : "");
}
void FormT1135::last_name_cal() { resultText(text("last_name", "ID")); }
void FormT1135::SIN_cal() { resultText(text("SIN", "ID")); }
void FormT1135::certifier_name_cal() { resultText(text("first_name", "ID") + " " + text("last_name", "ID")); }

void FormT1135::province_prt_cal() {
    // The first one filled wins, in this order, so a Canadian province hides the other two.
    for (const char* p : {"province_CAN", "province_USA", "province_OTH"})
        if (std::string v = text(p); !v.empty()) return resultText(v);
    resultText("");
}

void FormT1135::postal_code_prt_cal() {
    // The blank goes in after the third character: "A1B2C3" prints as "A1B 2C3", while a text of
    // three characters or fewer stays as it is. A Canadian code comes before the other two.
    if (const std::string can = text("postal_code_CAN"); !can.empty())
        return resultText(can.size() > 3 ? can.substr(0, 3) + " " + can.substr(3) : can);
    for (const char* p : {"zip_code_USA", "postal_code_OTH"})
        if (std::string v = text(p); !v.empty()) return resultText(v);
    resultText("");
}

// T1135A rows and the entry on this form add up; neither replaces the other. Worksheet rows of
// 1,000 and 500 with 200 typed here give 1,700.
void FormT1135::total(const char* column) {
    double worksheet = 0;
    for (int r = 1; r <= foreign::kWorksheetRows; ++r)
        worksheet += fieldSumValue(std::string(column) + std::to_string(r), "T1135A");
    result(worksheet + num(column));
}

// shown tests this for anything but 0, which means that category k has worksheet rows.
void FormT1135::worksheetRows(int k) { result(fieldSumValue("chart" + std::to_string(k), "T1135A")); }

void FormT1135::shown(int k, const char* column) {
    FieldData* self = currCalculationField;
    // k counts from 1 and the table from 0, so k must lie between 1 and the number of categories.
    const foreign::PropertyCategory& c = kPropertyCategories[k - 1];
    const bool worksheet = num("trigger" + std::to_string(k)) != 0;
    // The country decides whether the entry row is in use. With worksheet rows present the entry
    // is not repeated, even if a country is filled in.
    const bool copied = !worksheet && !text(c.country).empty();
    if (self && self->fieldType == kText) {
        // The notice goes into the name column alone; the category's other text cells stay blank
        // beside it.
        if (worksheet) return resultText(std::string_view(column) == c.nameColumn ? "Worksheet Attached" : "");
        return resultText(copied ? text(column) : "");
    }
    // An amount: blank unless the entry row is copied, then shown even at 0.
    if (self) self->noAutoClear = copied;
    if (!copied) return resultText("");
    result(num(column));
}

} // namespace t1
