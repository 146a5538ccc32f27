/*
 * Sets up the T11341 supplement: its fields, the source links of its computed lines, its option
 * boxes and its computed values. Fields come in two steps: add_fields makes the first group, such
 * as the affiliate's name and period, and add_internal_fields makes the questions, revenue rows
 * and income amounts. The static name tables drive both that second step and Form_Change or the
 * accessors, so their contents and order matter in several places at once. The affiliate's name
 * and tax identifier are both looked up through the pair fa_name_idx and fa_name_seq, while
 * amendStatus weighs this copy's own marks against fields of ID and T1134.
 */
#include "forms/foreign/T11341.h"

#include "forms/Formula.h"
#include "forms/Rows.h"
#include "forms/foreign/T1134Ref.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/Session.h"

#include <string>
#include <vector>

namespace t1 {

using formula::n;
using formula::ticked;
using t1134::rowName;

namespace {

constexpr const char* kSudo = "Make sure T11341 is saved and opended correctly as long as it is added to a return.";

// Base names without a suffix: pairFields makes "fa_controlled_fa_yes" and "fa_controlled_fa_no"
// from one entry, and Form_Change builds the same two names again.
constexpr const char* kPairsPage1[] = {"fa_first_year_filing", "fa_controlled_fa",       "fa_multi_year_end",
                                       "fa_voting_share",      "fa_statement_available", "fa_statement_included"};
// The first entry has to stay first: add_internal_fields splits this table after it, to put the
// dividend amounts between that question and the rest.
constexpr const char* kPairsPage2[] = {"fa_dividend_received", "fa_sub_93111",  "re_sub_883",
                                       "re_sub_8831",          "re_section_51", "re_fa_share",
                                       "fa_sub_9112",          "fa_sub_952c",   "fa_sub_952d",
                                       "fa_sub_952e",          "fa_sub_954",    "fa_excluded_property",
                                       "fa_capital_excluded_property", "fa_other_type"};
constexpr const char* kPairsPage3[] = {"fa_rely_on_service", "fa_income_bearkdown"};
constexpr const char* kFapiPairs[] = {"fa_earn_fapi",           "fa_incur_fapi",           "fa_earn_trans_fapi",
                                      "fa_incur_fapi_trans",    "fa_incur_fapi_prior_year", "fa_incur_fapi_prior_year1",
                                      "fa_incur_fapi_curr_year", "fa_incur_fapi_curr_year1", "fa_95244_election"};
constexpr const char* kPairsPage4[] = {"property_to_active_income", "paragraph_952ai", "section_951",
                                       "paragraph_952li", "business_to_active_income", "paragraph_952a1",
                                       "section_9523", "section_9524", "section_953", "section_952301"};
// Six separate boxes forming one choice, with no _yes or _no suffix. Form_Change names them by
// index 0 to 5, so a seventh entry would get a field but take no part in the choice.
constexpr const char* kEmployees[] = {"fa_employee_num0",  "fa_employee_num5",   "fa_employee_num15",
                                      "fa_employee_num25", "fa_employee_num100", "fa_employee_num101"};
constexpr const char* kSources[] = {"all_source", "interest",  "dividend",   "royalty", "rental",
                                    "loan",       "insurance", "receivable", "property"};
// Suffixes joined to an entry of kSources, so "interest" and "_arm_revenue" give
// "interest_arm_revenue". Nine sources by three columns make 27 amounts.
constexpr const char* kRevenueColumns[] = {"_non_arm_revenue", "_arm_revenue", "_total_revenue"};
// The loss names start with fapl_ in the section rows but with facl_ in the share rows and the
// total. fapi_desc_C has no loss beside it, which leaves nine income and loss pairs, that one
// amount and the two totals: 21 names.
constexpr const char* kFapi[] = {"fapi_section_951",   "fapl_section_951",   "fapi_section_952a1", "fapl_section_952a1",
                                 "fapi_section_952a2", "fapl_section_952a2", "fapi_section_952a3", "fapl_section_952a3",
                                 "fapi_section_952a4", "fapl_section_952a4", "fapi_section_952b",  "fapl_section_952b",
                                 "fapi_section_952l",  "fapl_section_952l",  "fapi_share",         "facl_share",
                                 "fapi_not_share",     "facl_not_share",     "fapi_desc_C",        "fapi_total",
                                 "facl_total"};

// Joins the page tables in order: 6, 14, 2, 9 and 10 names, then info_not_available, 42 in all.
// Form_Change counts on the first three tables coming first, and add_internal_fields on
// info_not_available being last. The vector is built once and never changed, so the spans that
// pairs() hands out stay valid.
const std::vector<const char*>& allPairs() {
    static const std::vector<const char*> all = [] {
        std::vector<const char*> v;
        for (auto list : {std::span<const char* const>(kPairsPage1), std::span<const char* const>(kPairsPage2),
                          std::span<const char* const>(kPairsPage3), std::span<const char* const>(kFapiPairs),
                          std::span<const char* const>(kPairsPage4)})
            v.insert(v.end(), list.begin(), list.end());
        v.push_back("info_not_available");
        return v;
    }();
    return all;
}

constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/foreign/T11341Lines.inc"
#include "forms/Rows.inc"
};

// Every line: the table's, then the affiliate's name and tax identifier,
// each reading the affiliate rows 81 to 90 of the key table and the pair.
std::span<const LineDecl> allLines() {
    static const std::vector<LineDecl> lines = [] {
        std::vector<LineDecl> out(std::begin(kLines), std::end(kLines));
        for (const char* column : {"fa_name", "fa_tax_id"}) {
            // The text is local to one pass of the loop, so the declaration takes what kept()
            // returns rather than a pointer into this string. It names ten key rows because the
            // pair may point at any of them, and the pair itself because choosing another
            // affiliate changes the result too.
            std::string sources;
            for (int k = 81; k <= 90; ++k) sources += "T1134KEY:" + rowName(column, k) + " ";
            out.push_back({column, t1134::kept(sources + "fa_name_idx fa_name_seq")});
        }
        return out;
    }();
    return lines;
}

void pairFields(FormData& c, std::span<const char* const> names) {
    for (const char* q : names) {
        c.new_field(std::string(q) + "_yes", kText);
        c.new_field(std::string(q) + "_no", kText);
    }
}

} // namespace

std::span<const char* const> FormT11341::pairs() { return allPairs(); }
std::span<const char* const> FormT11341::revenueSources() { return kSources; }
std::span<const char* const> FormT11341::revenueColumns() { return kRevenueColumns; }
std::span<const char* const> FormT11341::fapiAmounts() { return kFapi; }

void FormT11341s::init() {
    formName = FormT11341::kName;
    formNumber = std::string("T1134-1 E (") + currFormYear + ")";
    // Unless the session initialises all forms, the definition is marked internal, and
    // add_cal_srcs then declares nothing; the lines wait for add_internal_srcs. With the mark
    // unset, add_cal_srcs declares them itself, so the one call or the other does the work.
    if (!session().initAllForm) internalField = true;
    add_formData();
    formAlias = "T1134 Supplement";
}

void FormT11341s::add_cal_srcs() {
    if (!internalField) add_internal_srcs();
}
void FormT11341s::add_internal_srcs() { declareLines(*this, allLines()); }

const CalcTable& FormT11341::calcTable() const {
    // fa_name and fa_tax_id are appended by hand because allLines adds them outside the line
    // table. Another line added there would need its own entry here and its own method in the
    // class.
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/foreign/T11341Lines.inc"
#include "forms/Rows.inc"
        CALC(fa_name), CALC(fa_tax_id)}};
    return t;
}

void FormT11341::add_fields() {
    FormDataSup::add_fields();
    // Makes the lists for the five section forms, "T11341s1" to "T11341s5".
    for (int s = 1; s <= 5; ++s) addSubFormList("T11341s" + std::to_string(s));
    pageNum = 0;
    // "Void": the void mark as files of earlier builds hold it (read into `void`).
    new_fields({{"sudo_fa_name", kText, 0, -1, kSudo}, {"T1134Netfiled", kText}, {"T1134Amended", kText},
                {"Void", kText}});
    pageNum = 1;
    new_fields({{"supp_num", kNumber},
                {"amendStatus", kText},
                {"void", kText},
                {"void_reason", kText},
                {"fa_name", kText},
                {"fa_name_idx", kNumber},
                {"fa_name_seq", kNumber},
                {"fa_from_year", kYear},
                {"fa_from_month", kMonth},
                {"fa_from_day", kDay},
                {"fa_to_year", kYear},
                {"fa_to_month", kMonth},
                {"fa_to_day", kDay}});
    pageNum = 2;
    // Comes last, after the fields above exist. Depending on the lazy setting the remaining fields
    // are built now or later, which is why add_internal_fields sets pageNum afresh instead of
    // relying on the value left here.
    t1134::buildRestUnlessLazy(*this);
}

void FormT11341::add_internal_fields() {
    pageNum = 1;
    new_fields({{"fa_address", kText}, {"fa_tax_id", kText}});
    for (const char* kind : {"fa_NAICS", "fa_income_earned_country_code", "fa_tax_paid_country_code"})
        for (int i = 1; i <= 4; ++i) new_field(rowName(kind, i), kText);
    new_field("fa_resident_country_code", kText);
    pairFields(*this, kPairsPage1);
    pageNum = 2;
    new_fields({{"fa_name1", kText},
                {"fa_from_year1", kYear},
                {"fa_from_month1", kMonth},
                {"fa_from_day1", kDay},
                {"fa_to_year1", kYear},
                {"fa_to_month1", kMonth},
                {"fa_to_day1", kDay}});
    // Makes just fa_dividend_received; the cash and stock dividend amounts follow it, and
    // subspan(1) below then makes the other 13 questions without repeating this one.
    pairFields(*this, std::span<const char* const>(kPairsPage2, 1));
    new_fields({{"fa_dividend_cash_amt", kMoney},
                {"fa_dividend_cash_currency", kText},
                {"fa_dividend_stock_amt", kMoney},
                {"fa_dividend_stock_currency", kText}});
    pairFields(*this, std::span<const char* const>(kPairsPage2).subspan(1));
    pageNum = 3;
    for (const char* e : kEmployees) new_field(e, kText);
    pairFields(*this, kPairsPage3);
    for (const char* s : kSources) {
        for (const char* part : kRevenueColumns) new_field(std::string(s) + part, kMoney);
        new_field(std::string(s) + "_currency", kText);
    }
    pairFields(*this, kFapiPairs);
    for (const char* f : kFapi) new_field(f, kMoney);
    pageNum = 4;
    pairFields(*this, kPairsPage4);
    for (int i = 1; i <= 10; ++i) new_field(rowName("line", i), kText);
    // Takes the last name of allPairs, info_not_available, which stands in none of the page
    // tables. A name appended after it there would be picked up here in its place.
    pairFields(*this, std::span<const char* const>(allPairs()).last(1));
}

// An entered 0 of gross revenue is reported as 0; an amount never typed is not.
void FormT11341::init_value() {
    for (const char* s : kSources)
        for (const char* part : kRevenueColumns)
            if (FieldData* f = field(std::string(s) + part)) f->noAutoClear = true;
}

// Moves the mark from "Void" to "void". A value already in "void" wins, and the earlier field is
// emptied either way, so a second load finds nothing left to move.
void FormT11341::afterLoad() {
    FieldData* earlier = field("Void");
    FieldData* mark = field("void");
    if (!earlier || earlier->value.empty()) return;
    if (mark && mark->value.empty()) mark->setFieldValue(earlier->value);
    earlier->setFieldValue("");
}

bool FormT11341::form_validate(FieldData& f, const std::string& typedText) { return t1134::keyCopyNumberAccepted(f, typedText); }

void FormT11341::Form_Change(FieldData& f) {
    const std::span<const char* const> all = allPairs();
    // The pairs of pages 1 to 3, the employee boxes, then the rest.
    const size_t beforeEmployees = std::size(kPairsPage1) + std::size(kPairsPage2) + std::size(kPairsPage3);
    for (size_t i = 0; i < all.size(); ++i) {
        if (i == beforeEmployees)
            multiOptionBox(kEmployees[0], kEmployees[1], kEmployees[2], kEmployees[3], kEmployees[4], kEmployees[5],
                           f);
        optionBox(std::string(all[i]) + "_yes", std::string(all[i]) + "_no", f);
    }
}

// ---------------------------------------------------------------- computed fields

void FormT11341::supp_num_cal() {
    // The position in the parent's list counts from 0, so the first copy gets number 1. A copy
    // without a parent gets 0.
    result(parent ? parent->indexOf(this) + 1 : 0);
}

// The order of the tests decides the result. While ID has no T1134Netfiled text, the summary's
// "amended" field alone settles it. After that a void mark comes before everything else, then a
// copy without its own T1134Netfiled tick is an addition, and only a copy that has the tick can
// show "AMENDED". A void copy that was also amended therefore shows "CANCELLED".
void FormT11341::amendStatus_cal() {
    if (text("T1134Netfiled", "ID").empty()) return resultText(!text("amended", "T1134").empty() ? "AMENDED" : "");
    if (ticked("void")) return resultText("CANCELLED");
    if (!ticked("T1134Netfiled")) return resultText("ADDITIONAL");
    resultText(ticked("T1134Amended") ? "AMENDED" : "");
}

// Repeats the name in the second page's field, so it follows whatever fa_name_cal has found.
void FormT11341::fa_name1_cal() { resultText(text("fa_name")); }
void FormT11341::fa_name_cal() { resultText(t1134::referred(*this, "fa_name", "fa_name")); }
// Uses the pair of fa_name, as the tax identifier has none of its own; both therefore come from
// the same key row.
void FormT11341::fa_tax_id_cal() { resultText(t1134::referred(*this, "fa_name", "fa_tax_id")); }

// Adds ten amounts where the loss total below adds nine: fapi_desc_C is a money field despite its
// name and counts as income. A new income row must be added to this list as well as to kFapi.
void FormT11341::fapi_total_cal() {
    result(numSum({"fapi_section_951", "fapi_section_952a1", "fapi_section_952a2", "fapi_section_952a3",
                   "fapi_section_952a4", "fapi_section_952b", "fapi_section_952l", "fapi_share", "fapi_not_share",
                   "fapi_desc_C"}));
}
void FormT11341::facl_total_cal() {
    result(numSum({"fapl_section_951", "fapl_section_952a1", "fapl_section_952a2", "fapl_section_952a3",
                   "fapl_section_952a4", "fapl_section_952b", "fapl_section_952l", "facl_share", "facl_not_share"}));
}

std::string FormT11341::line() const {
    std::string all;
    for (int i = 1; i <= 10; ++i) {
        const FieldData* f = field(rowName("line", i));
        all += " " + (f ? f->value : std::string());
    }
    const size_t a = all.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return all.substr(a, all.find_last_not_of(" \t") - a + 1);
}

} // namespace t1
