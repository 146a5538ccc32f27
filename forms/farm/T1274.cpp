/*
 * Sets up and runs the statement of an additional farming operation: its lines and calculations,
 * its fields page by page, the checks on what is typed, and the formulas. The field functions
 * extend those of FarmStatement and create the cells of sections 7 to 12, whose names join a
 * column and a row number. Entry checks and edits recover the row from such a name to reach the
 * neighbouring cell. Participant number, province and part of the filing flag come from the T1273,
 * so this form depends on the main statement being filled.
 */
#include "forms/farm/T1274.h"

#include "forms/farm/IndustryCodes.h"
#include "model/FieldData.h"
#include "model/Messages.h"

#include <charconv>
#include <string>

namespace t1 {

using business::cell;
using business::cells;

namespace {

// Statement amounts are whole dollars; quantities, acres and numbers keep
// three decimals.
constexpr int kWhole = 10;
// Sub-type given to the descriptions of sections 10 to 12 only; the other chart texts keep
// sub-type 0.
constexpr int kFreeText = 6;

// The row of a chart cell of `column` ("section7_code12" is row 12), or 0.
int rowOf(std::string_view name, std::string_view column) {
    // A name that equals the column has no row number and gives 0, so the result can be used
    // directly as a condition.
    if (name.size() <= column.size() || name.substr(0, column.size()) != column) return 0;
    const std::string_view digits = name.substr(column.size());
    int row = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), row);
    // All the remaining text must be a number: "section8_code12" gives 12, while a longer column
    // name with the same start, a row 0 or a number too large for int gives 0.
    return ec == std::errc() && end == digits.data() + digits.size() && row > 0 ? row : 0;
}

// The columns whose codes are checked against the guide's lists.
constexpr const char* kCodeColumns[] = {"section7_code",  "section8_code",  "section9_code",
                                        "section10_code", "section11_code", "section12_code"};

const char* const kProvinceReminder =
    "Designate your province/territory of main farmstead. Otherwise, you can't input inventory valuation code for "
    "AgriStability and AgriInvest Programs.\nIf your province/territory of main farmstead is not BC, MB, NB, NS, NL, "
    "NT or YT, use form T1163 instead of T1273.";

} // namespace

// ---------------------------------------------------------------- lines

const business::LineSet& FormT1274::lineSet() {
    // Built on first use and shared by all copies of the form.
    static const business::LineSet set = [] {
        static constexpr LineDecl kStart[] = {
#define T1_ROWS_START_DECLS "forms/farm/T1274Lines.inc"
#include "forms/Rows.inc"
        };
        static constexpr LineDecl kRest[] = {
#define T1_ROWS_LATER_DECLS "forms/farm/T1274Lines.inc"
#include "forms/Rows.inc"
        };
        business::LineSet s = makeLineSet(kStart, kRest);
        // CAIS has a hand-written formula instead of a row in the .inc file, so its sources are
        // added here and its calculation is listed separately in calcTable(). Without them a
        // change in sections 7 to 12 would not be tied to the flag.
        s.list.add("CAIS", farm::supplementaryFlagSources());
        farm::addDescriptionLinks(s);
        return s;
    }();
    return set;
}

const CalcTable& FormT1274::calcTable() const {
    // Combines the form's own calculations, the description cells worked as chart columns, and the
    // table shared with the other statements.
    static const CalcTable t{std::vector<CalcEntry>{
#define T1_ROWS_CALCS "forms/farm/T1274Lines.inc"
#include "forms/Rows.inc"
                                 CALC(CAIS),
                             },
                             farm::descriptionCharts(),
                             &sharedCalcs()};
    return t;
}

// ---------------------------------------------------------------- fields

void FormT1274::startFields() {
    // The common fields come first. pageNum is then set before each group, as the new_field calls
    // that follow are meant for that page.
    FarmStatement::startFields();
    pageNum = 0;
    new_field("CAIS", kText);
    pageNum = 4;
    for (int i = 1; i <= farm::kContractNumbers; ++i) new_field(cell("contract_number", i), kText);
}

// Adds what this form has beyond the common statement, then leaves sections 7 to 12 to
// programFields().
void FormT1274::internalFields() {
    FarmStatement::internalFields();
    // The operation number heads every page.
    for (int page = 1; page <= 4; ++page) {
        pageNum = page;
        // The number in the name is one above the page: page 1 holds operation_num2, from which
        // operation_num3 to operation_num5 are copied.
        new_field(cell("operation_num", page + 1), kText);
        if (page == 4) new_field("operation_number5", kText);
    }
    pageNum = 3;
    new_field("PIN4", kNisaPin);
    for (int i = 1; i <= farm::kPartners; ++i) new_field("partner" + std::to_string(i) + "_other", kText);
    pageNum = 4;
    new_field("PIN5", kNisaPin);
    programFields();
}

// The helpers fix the format of each kind of cell: quantities have three decimals, prices two, and
// year-end amounts none. The chart flag is true for cells that repeat by row and false for single
// lines such as section8_pasture_acres.
void FormT1274::programFields() {
    auto number = [this](const std::string& name, bool chart) { new_field(name, kNumber, 0, 3, nullptr, chart); };
    auto price = [this](const std::string& name) { new_field(name, kMoney, 0, 2, nullptr, true); };
    auto amount = [this](const std::string& name) { new_field(name, kMoney, kWhole, 0, nullptr, true); };
    auto chartText = [this](const std::string& name, int subType = 0) {
        new_field(name, kText, subType, -1, nullptr, true);
    };
    auto section7Row = [&](int r) {
        chartText(cell("section7_code", r));
        chartText(cell("section7_description", r));
        number(cell("section7_ending_inventory", r), true);
        price(cell("section7_endofyear_price", r));
    };
    auto section8Row = [&](int r) {
        chartText(cell("section8_code", r));
        chartText(cell("section8_crop", r));
        chartText(cell("section8_unit", r));
        for (const char* col : {"section8_acres", "section8_unseedable_acres", "section8_quantity_produced",
                                "section8_ending_inventory"})
            number(cell(col, r), true);
        price(cell("section8_endofyear_price", r));
    };

    pageNum = 4;
    for (const char* f : {"disaster_decrease_crops_yes", "disaster_decrease_crops_no", "disaster_decrease_livestock_yes",
                          "disaster_decrease_livestock_no"})
        new_field(f, kText);
    // Only rows 1 to 10 of both inventories are on page 4. Rows 11 to 50 follow on page 5 for
    // crops and page 6 for livestock, so the loops must meet at kFiledInventoryRows without a gap
    // or a repeated name.
    for (int r = 1; r <= farm::kFiledInventoryRows; ++r) section7Row(r);
    for (int r = 1; r <= farm::kFiledInventoryRows; ++r) section8Row(r);
    for (const char* f : {"section8_summerfallow_acres", "section8_pasture_acres", "section8_wasteland_acres"})
        number(f, false);
    // The name ends in the capacity code, not a row number, as in section9_line104; the getters
    // look the lines up by that code.
    for (const char* line : farm::kCapacityLines) number("section9_line" + std::string(line), false);
    for (int r = 1; r <= farm::kCapacityRows; ++r) {
        chartText(cell("section9_code", r));
        chartText(cell("section9_description", r));
        chartText(cell("section9_unit", r));
        number(cell("section9_number", r), true);
    }
    // Sections 10, 11 and 12 have the same number of rows and are created together, row by row.
    for (int r = 1; r <= farm::kYearEndRows; ++r) {
        chartText(cell("section10_code", r));
        chartText(cell("section10_description", r), kFreeText);
        amount(cell("section10_endofyear_amount", r));
        chartText(cell("section11_code", r));
        chartText(cell("section11_description", r), kFreeText);
        amount(cell("section11_ending_receivable", r));
        chartText(cell("section12_code", r));
        chartText(cell("section12_description", r), kFreeText);
        amount(cell("section12_endofyear_amount", r));
    }
    pageNum = 5;
    for (int r = farm::kFiledInventoryRows + 1; r <= farm::kInventoryRows; ++r) section8Row(r);
    pageNum = 6;
    for (int r = farm::kFiledInventoryRows + 1; r <= farm::kInventoryRows; ++r) section7Row(r);
}

// ---------------------------------------------------------------- entries and edits

// The program codes are checked against the guide's lists; the inventory
// codes also against the province of the main farmstead (T1273's). While
// that province is not one the harmonized statements serve, the farmer is
// reminded once, and no inventory code but the two that need no list is
// taken.
bool FormT1274::form_validate(FieldData& f, const std::string& typedText) {
    const std::string& name = f.fieldName;
    int mask = 0;
    // Skipped while the province itself is being typed, as the stored value is then about to
    // change.
    if (name != "province_of_main_farmstead") {
        const FieldData* p = field("province_of_main_farmstead");
        const std::string province = p ? p->value : std::string();
        mask = farm::provinceMask(province);
        if (mask != 0) {
            // Forgetting the last province makes the reminder return. After an unserved province
            // is entered it shows once; a change to a served one and back shows it again. An empty
            // province also gets its one reminder, since an unset remindedFor_ differs from an
            // empty text.
            remindedFor_.reset();
        } else if (remindedFor_ != province) {
            remindedFor_ = province;
            MsgBox(kProvinceReminder);
        }
    }
    // Clearing a cell is accepted without any code check.
    if (typedText.empty()) return true;
    if (const int row = rowOf(name, "section8_ending_inventory")) {
        // Looks at the crop code in the same row: section8_ending_inventory4 is checked against
        // section8_code4.
        const FieldData* code = field(cell("section8_code", row));
        if (code && farm::perishableCrop(code->value)) {
            setMsgBox(farm::kPerishableInventoryRefusal);
            return false;
        }
        return true;
    }
    for (const char* column : kCodeColumns) {
        // The first column that matches decides the result, and a field outside these columns is
        // accepted at the end. The mask is still 0 here when the province is not served, which
        // limits the inventory codes that can pass.
        if (!rowOf(name, column)) continue;
        if (auto why = farm::sectionCodeRefusal(column, typedText, mask)) {
            setMsgBox(*why);
            return false;
        }
        return true;
    }
    return true;
}

// form_validate() refuses an ending inventory typed after a perishable code. The step at the end
// covers the opposite order, where the code arrives in a row that already has an inventory, by
// setting that inventory to 0.
void FormT1274::Form_Change(FieldData& f) {
    FarmStatement::Form_Change(f);
    optionBox("disaster_decrease_crops_yes", "disaster_decrease_crops_no", f);
    optionBox("disaster_decrease_livestock_yes", "disaster_decrease_livestock_no", f);
    // A perishable crop has no ending inventory.
    if (const int row = rowOf(f.fieldName, "section8_code"); row && farm::perishableCrop(f.value))
        if (FieldData* inventory = field(cell("section8_ending_inventory", row))) inventory->setFieldValue("0");
}

// ---------------------------------------------------------------- formulas

void FormT1274::province_of_main_farmstead_cal() { resultText(text("province_of_main_farmstead", "T1273")); }
// Copies from the first page, so the operation number is entered in one place only.
void FormT1274::operation_num3_cal() { resultText(text("operation_num2")); }
void FormT1274::operation_num4_cal() { resultText(text("operation_num2")); }
void FormT1274::operation_num5_cal() { resultText(text("operation_num2")); }
void FormT1274::operation_number3_cal() { resultText(text("operation_number2")); }
void FormT1274::operation_number4_cal() { resultText(text("operation_number2")); }
void FormT1274::operation_number5_cal() { resultText(text("operation_number2")); }
// The participant number belongs to the farmer, not the operation, so each copy takes it from the
// T1273.
void FormT1274::PIN4_cal() { resultText(text("participant_id", "T1273")); }
void FormT1274::PIN5_cal() { resultText(text("participant_id", "T1273")); }
void FormT1274::your_PIN_cal() { resultText(text("participant_id", "T1273")); }
void FormT1274::netfile1_cal() { netfileFlag(); }
// Needs both flags: the T1273 must be marked for electronic filing and this copy's own netfile1
// must be set.
void FormT1274::netfile_cal() { flag(!text("netfile", "T1273").empty() && !text("netfile1").empty()); }

// Shared with the T1273; it works on the copy being calculated, so it needs no argument.
void FormT1274::CAIS_cal() { farm::supplementaryFlag(); }


} // namespace t1
