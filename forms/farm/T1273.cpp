/*
 * Extends the farm statement with the harmonized program pages: inventories, productive capacity
 * and year-end amounts in sections 7 to 12, each code shown with its description. Rows and
 * formulas of the T1163 come first and this form's are added to them. Typed codes are checked
 * against the province of the main farmstead and the code lists, and a perishable crop is kept
 * from having an ending inventory from both sides, on entering the code and on entering the
 * quantity. The tables at the top drive both the declared dependencies and the calculations, so a
 * column changed in one place has to be changed in its counterpart.
 */
#include "forms/farm/T1273.h"

#include "forms/farm/IndustryCodes.h"
#include "model/FieldData.h"
#include "model/Messages.h"
#include "model/Numbers.h"

#include <string>

namespace t1 {

using business::cell;
using namespace farm::sections;

namespace {

// Quantities (head, bushels, acres) keep three decimals; prices are dollars and cents.
constexpr int kQuantityDecimals = 3;
// The kind given to the description cells of sections 10 to 12; the other text cells of the
// supplement pass 0.
constexpr int kFreeText = 6;

// The row of a chart cell of `column` ("section8_code12" of "section8_code" is 12); 0 for another field.
int rowOf(std::string_view name, std::string_view column) {
    // The name has to be longer than the column, so "section8_code" without a row number gives 0.
    if (name.size() <= column.size() || name.substr(0, column.size()) != column) return 0;
    int row = 0;
    for (char ch : name.substr(column.size())) {
        // A suffix that is not all digits belongs to another field: "section8_code1prt" gives 0,
        // not 1.
        if (ch < '0' || ch > '9') return 0;
        // For "12" the row goes from 0 to 1 and then to 1 * 10 + 2 = 12. A row written as "0"
        // comes out like no row at all.
        row = row * 10 + (ch - '0');
        // Stops long before a run of digits could overflow the int; 1000 still passes and 1001
        // does not.
        if (row > 1000) return 0;
    }
    return row;
}

// The description lists of the charts: 1 the commodities, 7 to 12 the
// codes of sections 7 to 12 (list 9 gives a description and a unit).
// The supplementary amounts the flag counts, column by column.
struct Counted {
    const char* column;
    // Rows 1 to this number are counted; amounts in later rows do not raise the flag.
    int rows;
};
// Read by supplementaryFlagSources and supplementaryFlag alike, so a column added here is both
// watched and counted. The section9_line fields are missing because they are named by capacity
// code rather than by row; both functions add them from kCapacityLines.
constexpr Counted kCounted[] = {
    {"section7_endofyear_price", kFlaggedInventoryRows},
    {"section8_endofyear_price", kFlaggedInventoryRows},
    {"section8_unseedable_acres", kFlaggedInventoryRows},
    {"section10_endofyear_amount", kAmountRows},
    {"section11_ending_receivable", kAmountRows},
    {"section12_endofyear_amount", kAmountRows},
    {"section9_number", kCapacityRows},
};

// The description cells: each reads the code of its row.
struct DescribedColumn {
    const char* column;
    const char* codeColumn;
    // Both ends are included. Purchases start at row 2, so commodity_purchase1 gets no link from
    // this table.
    int first, last;
};
// Gives the dependencies of the description cells, while descriptionCharts gives their formulas.
// The two must pair the same columns, or a cell would be computed from a code it is not linked to.
constexpr DescribedColumn kDescribed[] = {
    {"commodity_sale", "commodity_sale_code", 1, farm::kSaleRows},
    {"commodity_purchase", "commodity_purchase_code", 2, farm::kPurchaseRows},
    {"section7_description", "section7_code", 1, kInventoryRows},
    {"section8_crop", "section8_code", 1, kInventoryRows},
    {"section9_description", "section9_code", 1, kCapacityRows},
    {"section9_unit", "section9_code", 1, kCapacityRows},
    {"section10_description", "section10_code", 1, kAmountRows},
    {"section11_description", "section11_code", 1, kAmountRows},
    {"section12_description", "section12_code", 1, kAmountRows},
};

// The answer pairs the harmonized statement adds to the T1163's.
constexpr const char* kPairs[][2] = {
    {"letter2contact_yes", "letter2contact_no"},
    {"combined_operation_yes", "combined_operation_no"},
    {"add1", "remove1"},
    {"add2", "remove2"},
    {"add3", "remove3"},
    {"add4", "remove4"},
    {"disaster_decrease_crops_yes", "disaster_decrease_crops_no"},
    {"disaster_decrease_livestock_yes", "disaster_decrease_livestock_no"},
};

} // namespace

namespace farm {

namespace {
// The description lists a chart's description cell reads its row's code in.
enum class Described { Commodity, Livestock, Crop, Capacity, CapacityUnit, Input, Receivable, Payable };

// The description of a code shown beside it, from the industry code
// tables' lists (read once and kept); a code a list does not hold, or an
// empty one, shows none.
std::string description(Described list, const std::string& code) {
    using L = DescriptionList;
    switch (list) {
    case Described::Commodity: return std::string(describe(L::Commodity, code));
    case Described::Livestock: return std::string(describe(L::Livestock, code));
    case Described::Crop: return std::string(describe(L::Crop, code));
    // Description and unit come from one entry of the same list, split at its tab, which is why
    // two cells of a section 9 row read the same code.
    case Described::Capacity: return std::string(descriptionPart(describe(L::ProductiveCapacity, code)));
    case Described::CapacityUnit: return std::string(unitPart(describe(L::ProductiveCapacity, code)));
    // Sections 10 and 12 both use the expense lines, so 9799 reads "Electricity" in either.
    case Described::Input: return std::string(describe(L::PurchaseInput, code));
    case Described::Receivable: return std::string(describe(L::Receivable, code));
    case Described::Payable: return std::string(describe(L::Payable, code));
    }
    return {};
}

// The description cell of `row` on the copy being calculated, from the code
// in `codeColumn` of that row.
void describeRow(const char* codeColumn, int row, Described list) {
    FormData::resultText(description(list, FormData::text(cell(codeColumn, row))));
}
} // namespace

// The macro pastes the column names into each lambda as literals, so the lambdas capture nothing.
// They ignore the copy they are handed, since describeRow works through the static calls on the
// copy being calculated.
std::vector<ChartEntry> descriptionCharts() {
    // One column of cells: its list and the column of the codes it reads.
#define DESCRIBED(column, codeColumn, list) \
    ChartEntry{column, [](FormData&, int row) { describeRow(codeColumn, row, Described::list); }}
    return {DESCRIBED("commodity_sale", "commodity_sale_code", Commodity),
            DESCRIBED("commodity_purchase", "commodity_purchase_code", Commodity),
            DESCRIBED("section7_description", "section7_code", Livestock),
            DESCRIBED("section8_crop", "section8_code", Crop),
            DESCRIBED("section9_description", "section9_code", Capacity),
            DESCRIBED("section9_unit", "section9_code", CapacityUnit),
            DESCRIBED("section10_description", "section10_code", Input),
            DESCRIBED("section11_description", "section11_code", Receivable),
            DESCRIBED("section12_description", "section12_code", Payable)};
#undef DESCRIBED
}

// Links each description cell to the code in its own row: section7_description3 depends on
// section7_code3.
void addDescriptionLinks(business::LineSet& set) {
    for (const DescribedColumn& d : kDescribed)
        for (int r = d.first; r <= d.last; ++r) set.list.add(cell(d.column, r), cell(d.codeColumn, r));
}

// The space-separated names of the fields supplementaryFlag reads. A field read there but not
// named here would not be declared as a source of the flag.
std::string supplementaryFlagSources() {
    std::string s = "netfile";
    for (const Counted& c : kCounted) s += " " + business::cells(c.column, 1, c.rows);
    for (const char* code : kCapacityLines) s += std::string(" section9_line") + code;
    return s;
}

void supplementaryFlag() {
    bool any = false;
    // The read stands before `any` in the condition, so each cell is read even after an amount has
    // been found; with the operands swapped the remaining reads would be skipped. A negative
    // amount counts too.
    for (const Counted& c : kCounted)
        for (int r = 1; r <= c.rows; ++r) any = FormData::num(cell(c.column, r)) != 0 || any;
    for (const char* code : kCapacityLines) any = FormData::num(std::string("section9_line") + code) != 0 || any;
    // Both conditions are needed: 250 in section10_endofyear_amount1 gives "3" while netfile is
    // "1", and blank for another value of netfile.
    FormData::resultText(any && FormData::text("netfile") == "1" ? "3" : "");
}

} // namespace farm

// ---------------------------------------------------------------- entry checks

std::string farm::harmonizedEntryRefusal(const FormData& copy, std::string_view name, const std::string& entry) {
    // An empty entry passes, so a cell can be cleared whatever the province or the crop code is.
    // The province cell is exempt because the other checks depend on it.
    if (name == "province_of_main_farmstead" || entry.empty()) return {};
    // A non-empty quantity, 0 included, is refused beside a perishable crop code. Without a
    // perishable code in the row, any quantity passes.
    if (const int row = rowOf(name, "section8_ending_inventory")) {
        const FieldData* code = copy.field(cell("section8_code", row));
        if (code && perishableCrop(code->value)) return farm::kPerishableInventoryRefusal;
        return {};
    }
    for (const char* column :
         {"section7_code", "section8_code", "section9_code", "section10_code", "section11_code", "section12_code"}) {
        // The cell name picks the column: "section7_code4" is checked as "section7_code",
        // whichever row it is in. Fields outside the six code columns fall through the loop and
        // are accepted.
        if (!rowOf(name, column)) continue;
        const FieldData* p = copy.field("province_of_main_farmstead");
        // A missing province field is read as empty text. For a province with mask 0 no listed
        // inventory code is accepted, while for BC the mask 32 admits the codes open to that
        // province. An accepted code becomes an empty string, which callers take as no refusal.
        return farm::sectionCodeRefusal(column, entry, provinceMask(p ? p->value : std::string())).value_or("");
    }
    return {};
}

// The province of the main farmstead decides which inventory codes may be
// entered. While it is not one of the harmonized provinces the user is
// reminded once, and again after the province is entered anew; the entry
// itself is kept.
bool FormT1273::form_validate(FieldData& f, const std::string& typedText) {
    // The province is accepted as typed, and the reminder is armed again for the next entry in
    // another field.
    if (f.fieldName == "province_of_main_farmstead") {
        provinceWarned_ = false;
        return true;
    }
    const FieldData* p = field("province_of_main_farmstead");
    // Checked on an entry in any other field, not just in a code cell. After the reminder the
    // entry still goes through the code checks below and may be refused by them.
    if (!provinceWarned_ && farm::provinceMask(p ? p->value : std::string()) == 0) {
        provinceWarned_ = true;
        MsgBox("Designate your province/territory of main farmstead. Otherwise, you can't input inventory valuation "
               "code for AgriStability and AgriInvest Programs.\nIf your province/territory of main farmstead is not "
               "BC, MB, NB, NS, NL, NT or YT, use form T1163 instead of T1273.");
    }
    // Judges the typed text, with the rest of the row read from the copy as it stands.
    const std::string refusal = farm::harmonizedEntryRefusal(*this, f.fieldName, typedText);
    if (refusal.empty()) return true;
    setMsgBox(refusal);
    return false;
}

// A perishable crop has no ending inventory: entering its code clears the row's.
void FormT1273::Form_Change(FieldData& f) {
    FarmStatement::Form_Change(f);
    for (const auto& [first, second] : kPairs) optionBox(first, second, f);
    // With a perishable code in section8_code5, section8_ending_inventory5 becomes 0. This covers
    // a quantity entered before the code; harmonizedEntryRefusal covers one typed after it.
    if (const int row = rowOf(f.fieldName, "section8_code"); row && farm::perishableCrop(f.value))
        if (FieldData* inventory = field(cell("section8_ending_inventory", row))) inventory->setFieldValue("0");
}

void FormT1273::init_value() {
    FarmStatement::init_value();
    // The fields are looked up by name, so there is nothing to mark until the copy is built.
    if (!built()) return;
    for (const char* name : {"participant_id", "PIN5"})
        if (FieldData* f = field(name)) f->noAutoClear = true;
}

// ---------------------------------------------------------------- fields

void FormT1273::startFields() {
    FarmStatement::startFields();
    pageNum = 0;
    new_field("CAIS", kText);
    pageNum = 5;
    for (int i = 1; i <= kContracts; ++i) new_field(cell("contract_number", i), kText);
}

// The inherited fields are created first because some of them are then moved to another page,
// which needs them to exist. New fields take the page held in pageNum at that moment, so each
// assignment has to stay ahead of its group.
void FormT1273::internalFields() {
    FarmStatement::internalFields();
    if (FieldData* f = field("business_number")) f->pageNum = 1;
    pageNum = 1;
    programFields();
    // The other farming income rows of a printed page 2: kept in files of
    // the return, read by nothing.
    pageNum = 0;
    for (int i = 1; i <= farm::kOtherIncomeRows; ++i) {
        new_field(cell("other_farming_income", i) + "prt", kText);
        new_field(cell("other_farming_income_amount", i) + "prt", kMoney);
    }
    pageNum = 2;
    new_field("operation_number2", kText);
    pageNum = 3;
    new_field("operation_number3", kText);
    pageNum = 4;
    new_field("operation_number4", kText);
    new_field("PIN4", kNisaPin);
    for (int i = 1; i <= farm::kPartners; ++i) new_field("partner" + std::to_string(i) + "_other", kText);
    // This call leaves pageNum at 7. The two fields after it are given their page directly and are
    // not affected.
    supplementFields();
    for (const char* name : {"Dec31", "fiscalYearChange"})
        if (FieldData* f = field(name)) f->pageNum = 5;
}

// Does not set a page itself; the caller has to select page 1 first.
void FormT1273::programFields() {
    for (const char* name : {"letter2contact_yes", "letter2contact_no", "district_name", "district_number", "quarter",
                             "section", "township", "range", "meridian", "combined_operation_yes",
                             "combined_operation_no", "no_longer_combin"})
        new_field(name, kText);
    for (int i = 1; i <= kOtherOperations; ++i) new_field(cell("other_PIN", i), kNisaPin);
    // kPairs names these add and remove cells one by one, up to add4. Raising kOtherOperations
    // beyond that needs further pairs there, or the new boxes would not exclude each other.
    for (int i = 1; i <= kOtherOperations; ++i) {
        new_field(cell("add", i), kText);
        new_field(cell("remove", i), kText);
    }
    new_field("receipts", kText);
    for (int i = 1; i <= 5; ++i) new_field(cell("other_detail", i), kText);
}

void FormT1273::supplementFields() {
    // `chart` is true for cells repeated by row and false for single fields such as the
    // summerfallow acres.
    const auto quantity = [this](const std::string& name, bool chart = true) {
        new_field(name, kNumber, 0, kQuantityDecimals, nullptr, chart);
    };
    const auto price = [this](const std::string& name) { new_field(name, kMoney, 0, 2, nullptr, true); };
    const auto text = [this](const std::string& name, int kind = 0) { new_field(name, kText, kind, -1, nullptr, true); };
    const auto livestockRow = [&](int r) {
        text(cell("section7_code", r));
        text(cell("section7_description", r));
        quantity(cell("section7_ending_inventory", r));
        price(cell("section7_endofyear_price", r));
    };
    const auto cropRow = [&](int r) {
        text(cell("section8_code", r));
        text(cell("section8_crop", r));
        text(cell("section8_unit", r));
        for (const char* c : {"section8_acres", "section8_unseedable_acres", "section8_quantity_produced",
                              "section8_ending_inventory"})
            quantity(cell(c, r));
        price(cell("section8_endofyear_price", r));
    };
    pageNum = 5;
    new_field("operation_number5", kText);
    new_field("PIN5", kNisaPin);
    for (const char* name : {"disaster_decrease_crops_yes", "disaster_decrease_crops_no",
                             "disaster_decrease_livestock_yes", "disaster_decrease_livestock_no"})
        new_field(name, kText);
    // The first kFiledInventoryRows rows of both sections go on page 5; the rest continue the same
    // numbering on pages 6 and 7, so no row is created twice.
    for (int r = 1; r <= kFiledInventoryRows; ++r) livestockRow(r);
    for (int r = 1; r <= kFiledInventoryRows; ++r) cropRow(r);
    for (const char* name : {"section8_summerfallow_acres", "section8_pasture_acres", "section8_wasteland_acres"})
        quantity(name, false);
    // These names are built the same way in the supplementary flag, so a capacity line added to
    // kCapacityLines gets its field and is counted.
    for (const char* code : kCapacityLines) quantity(std::string("section9_line") + code, false);
    for (int r = 1; r <= kCapacityRows; ++r) {
        text(cell("section9_code", r));
        text(cell("section9_description", r));
        text(cell("section9_unit", r));
        quantity(cell("section9_number", r));
    }
    for (int r = 1; r <= kAmountRows; ++r) {
        for (const char* s : {"section10", "section11", "section12"}) {
            const std::string n = s;
            text(cell(n + "_code", r));
            text(cell(n + "_description", r), kFreeText);
            // Section 11 names its amount differently: row 1 has section11_ending_receivable1, but
            // section10_endofyear_amount1 and section12_endofyear_amount1. The names must match
            // those in kCounted.
            const char* amount = n == "section10"   ? "_endofyear_amount"
                                 : n == "section11" ? "_ending_receivable"
                                                    : "_endofyear_amount";
            new_field(cell(n + amount, r), kMoney, 0, 2, nullptr, true);
        }
    }
    // Crops continue on page 6 and livestock on page 7, the reverse of their order on page 5.
    pageNum = 6;
    for (int r = kFiledInventoryRows + 1; r <= kInventoryRows; ++r) cropRow(r);
    pageNum = 7;
    for (int r = kFiledInventoryRows + 1; r <= kInventoryRows; ++r) livestockRow(r);
}

// ---------------------------------------------------------------- rows and formulas

const business::LineSet& FormT1273::lineSet() {
    // Built once, with the T1163's main rows as the base. CAIS and the description cells are added
    // in code because their sources are generated from the tables above.
    static const business::LineSet set = [] {
        business::LineSet s = makeLineSet({}, FormT1163::mainRows());
        static constexpr LineDecl kOwn[] = {
#define T1_ROWS_DECLS "forms/farm/T1273Lines.inc"
#include "forms/Rows.inc"
        };
        s.list.add(kOwn);
        s.list.add("CAIS", farm::supplementaryFlagSources());
        farm::addDescriptionLinks(s);
        return s;
    }();
    return set;
}

const CalcTable& FormT1273::calcTable() const {
    // CAIS is listed by hand, like its line in lineSet. The T1163's calculations are passed by
    // address, so that table has to outlive this static one.
    static const CalcTable t{std::vector<CalcEntry>{
#define T1_ROWS_CALCS "forms/farm/T1273Lines.inc"
#include "forms/Rows.inc"
                                 CALC(CAIS),
                             },
                             farm::descriptionCharts(),
                             &FormT1163::mainCalcs()};
    return t;
}

// The later pages repeat the operation number of page 2 and the participant's identifier. Each
// reads the original field directly rather than the page before it.
void FormT1273::operation_number3_cal() { resultText(text("operation_number2")); }
void FormT1273::operation_number4_cal() { resultText(text("operation_number2")); }
void FormT1273::operation_number5_cal() { resultText(text("operation_number2")); }
void FormT1273::PIN4_cal() { resultText(text("participant_id")); }
void FormT1273::PIN5_cal() { resultText(text("participant_id")); }

void FormT1273::CAIS_cal() { farm::supplementaryFlag(); }

} // namespace t1
