// The getters the filing of a T1274 calls by name: those every farm
// statement shares (FarmGetters.h), with the T1274's own answers, the
// contact and program answers of the main statement (the first T1273 copy)
// and the program information of sections 7 to 12. One fixed table.
//
// Sections 7 and 8 are filed for rows 1 to 10. Quantities, acres and
// numbers are filed in thousandths and prices in cents, as whole numbers.
#include "forms/farm/FarmGetters.h"
#include "forms/farm/T1274.h"

#include "forms/business/Getters.h"
#include "model/Numbers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace t1::farm {

namespace {

using namespace getters;
using business::cell;

std::string row(const FormData& c, const char* column, int r) { return own(c, cell(column, r)); }
double rowNum(const FormData& c, const char* column, int r) { return ownNum(c, cell(column, r)); }
std::string scaled(double v, double scale, const char* zero) {
    return v == 0 ? std::string(zero) : format("%.0f", v * scale);
}
std::string whole(double v) {
    const double r = roundWhole(v);
    return r == 0 ? "0" : format("%.0f", r);
}

// ---------------------------------------------------------------- sections 7 to 12

bool section7Code(const FormData& c, int r) { return ticked(row(c, "section7_code", r)); }
bool section8Code(const FormData& c, int r) {
    return ticked(row(c, "section8_code", r)) || rowNum(c, "section8_unseedable_acres", r) != 0;
}
bool section9Other(const FormData& c, int r) {
    return ticked(row(c, "section9_code", r)) && rowNum(c, "section9_number", r) != 0;
}
template <int Section>
bool yearEndLine(const FormData& c, int r) {
    static const std::string code = "section" + std::to_string(Section) + "_code";
    static const char* const amount = Section == 10   ? "section10_endofyear_amount"
                                      : Section == 11 ? "section11_ending_receivable"
                                                      : "section12_endofyear_amount";
    return ticked(row(c, code.c_str(), r)) && rowNum(c, amount, r) != 0;
}
bool contractNumber(const FormData& c, int n) { return ticked(own(c, cell("contract_number", n))); }
bool disasterCrops(const FormData& c) {
    return ticked(own(c, "disaster_decrease_crops_yes")) || ticked(own(c, "disaster_decrease_crops_no"));
}
bool disasterLivestock(const FormData& c) {
    return ticked(own(c, "disaster_decrease_livestock_yes")) || ticked(own(c, "disaster_decrease_livestock_no"));
}
template <class Fn>
bool anyRow(const FormData& c, int rows, Fn fn) {
    for (int r = 1; r <= rows; ++r)
        if (fn(c, r)) return true;
    return false;
}
bool section8(const FormData& c) {
    return anyRow(c, kFiledInventoryRows, section8Code) || anyRow(c, kContractNumbers, contractNumber) ||
           disasterCrops(c) || disasterLivestock(c);
}
bool section9(const FormData& c) {
    for (const char* line : kCapacityLines)
        if (ownNum(c, "section9_line" + std::string(line)) != 0) return true;
    return anyRow(c, kCapacityRows, section9Other);
}
std::string yearEndCode(const FormData& c, const char* column, int r) {
    const std::string code = row(c, column, r);
    return code.empty() ? "000" : format("%03.0f", numberOf(code));
}

// ---------------------------------------------------------------- the main statement's program answers

// Other operation n combined with this one: told when the combination was
// answered and no other operation is listed, or when n is added or removed.
std::string pinIndicator(const FormData& c, int n) {
    return pair(mainField(c, cell("add", n)), mainField(c, cell("remove", n)));
}
bool otherOperation(const FormData& c, int n) {
    int others = 0;
    for (int k = 1; k <= 4; ++k)
        if (k != n && ticked(mainField(c, cell("other_PIN", k)))) ++others;
    const bool answered =
        ticked(mainField(c, "combined_operation_yes")) || ticked(mainField(c, "combined_operation_no"));
    return (answered && others == 0) || ticked(pinIndicator(c, n));
}

#define OWN_ROW(name, test) {name, [](const FormData& c, int r) { return yes(test(c, r)); }}
#define MAIN_TEST(name, field) {name, [](const FormData& c, int) { return yes(ticked(mainField(c, field))); }}
#define ARG(name, body) {name, [](const FormData& c, int r) { return body; }}

std::vector<GetterEntry> entries() {
    std::vector<GetterEntry> g = statementEntries();
    auto replace = [&g](GetterEntry e) {
        auto it = std::find_if(g.begin(), g.end(), [&](const GetterEntry& x) { return x.name == e.name; });
        if (it != g.end()) *it = e;
        else g.push_back(e);
    };
    // The T1274's own accounting method; a share filed only when not 0.
    replace({"IsAccountingMethod",
             [](const FormData& c, int) { return yes(ticked(own(c, "method_of_accounting"))); }});
    replace({"IsPercentageOfPartnership", [](const FormData& c, int) {
                 return yes(businessType(c) == "2" ||
                            numberOf(business::impliedShare(ownNum(c, "your_share"), 10000, "%04.0f")) != 0);
             }});
    const std::vector<GetterEntry> more = {
        {"Ispartner3FirstName", [](const FormData& c, int) { return *callGetter(c, "IsPartner3"); }},
        {"Ispartner3LastName", [](const FormData& c, int) { return *callGetter(c, "IsPartner3"); }},
        // The main statement's contact and program answers.
        MAIN_TEST("IsTelephoneNight", "telephone_night"),
        {"IsLetter2Contact", [](const FormData& c, int) {
             return yes(ticked(mainField(c, "letter2contact_yes")) || ticked(mainField(c, "letter2contact_no")));
         }},
        {"letter2contact",
         [](const FormData& c, int) { return text(ticked(mainField(c, "letter2contact_yes")) ? "1" : "2"); }},
        MAIN_TEST("IsDistrictName", "district_name"),
        {"district_name", [](const FormData& c, int) { return text(cut(mainField(c, "district_name"), 24)); }},
        MAIN_TEST("IsDistrictNumber", "district_number"),
        MAIN_TEST("IsMeridian", "meridian"),
        MAIN_TEST("IsQuarter", "quarter"),
        MAIN_TEST("IsRange", "range"),
        MAIN_TEST("IsSection", "section"),
        MAIN_TEST("IsTownship", "township"),
        ARG("IsPINIndicator", yes(ticked(mainField(c, cell("other_PIN", r))))),
        ARG("pin_indicator", text(pinIndicator(c, r))),
        {"IsCombinedOperation", [](const FormData& c, int) {
             for (int k = 1; k <= 4; ++k)
                 if (ticked(mainField(c, cell("other_PIN", k)))) return yes(true);
             return yes(false);
         }},
        {"combined_operation", [](const FormData& c, int) {
             return text(pair(mainField(c, "combined_operation_yes"), mainField(c, "combined_operation_no")));
         }},
        ARG("IsOtherOperation", yes(otherOperation(c, r))),
        MAIN_TEST("IsOtherDetail1", "other_detail1"),
        MAIN_TEST("IsOtherDetail2", "other_detail2"),
        MAIN_TEST("IsOtherDetail3", "other_detail3"),
        MAIN_TEST("IsOtherDetail4", "other_detail4"),
        MAIN_TEST("IsOtherDetail5", "other_detail5"),
        MAIN_TEST("IsReceipts", "receipts"),
        {"receipts", [](const FormData& c, int) { return text(ticked(mainField(c, "receipts")) ? "1" : ""); }},
        // The T1274's own contract numbers and disaster answers.
        OWN_ROW("IsContractNumber", contractNumber),
        {"IsDisasterDecreaseCrops", [](const FormData& c, int) { return yes(disasterCrops(c)); }},
        {"disaster_decrease_crops", [](const FormData& c, int) {
             return text(pair(own(c, "disaster_decrease_crops_yes"), own(c, "disaster_decrease_crops_no")));
         }},
        {"disaster_decrease_cropsXML",
         [](const FormData& c, int) { return text(ticked(own(c, "disaster_decrease_crops_yes")) ? "1" : "2"); }},
        {"IsDisasterDecreaseLivestock", [](const FormData& c, int) { return yes(disasterLivestock(c)); }},
        {"disaster_decrease_livestock", [](const FormData& c, int) {
             return text(pair(own(c, "disaster_decrease_livestock_yes"), own(c, "disaster_decrease_livestock_no")));
         }},
        {"disaster_decrease_livestockXML",
         [](const FormData& c, int) { return text(ticked(own(c, "disaster_decrease_livestock_yes")) ? "1" : "2"); }},
        // Section 7: livestock inventory.
        {"IsSection7", [](const FormData& c, int) { return yes(anyRow(c, kFiledInventoryRows, section7Code)); }},
        OWN_ROW("IsSection7Code", section7Code),
        ARG("IsSection7EndingInventory",
            yes(section7Code(c, r) && rowNum(c, "section7_ending_inventory", r) != 0)),
        ARG("IsSection7EndofyearPrice", yes(section7Code(c, r) && rowNum(c, "section7_endofyear_price", r) != 0)),
        ARG("section7_code", text(row(c, "section7_code", r))),
        ARG("section7_ending_inventory", text(scaled(rowNum(c, "section7_ending_inventory", r), 1000, "0"))),
        ARG("section7_endofyear_price", text(scaled(rowNum(c, "section7_endofyear_price", r), 100, "0"))),
        // Section 8: crop inventory (an ending inventory is told with its price).
        {"IsSection8", [](const FormData& c, int) { return yes(section8(c)); }},
        OWN_ROW("IsSection8Code", section8Code),
        ARG("IsSection8Unit", yes(section8Code(c, r) && numberOf(row(c, "section8_unit", r)) != 0)),
        ARG("IsSection8Acres", yes(section8Code(c, r) && rowNum(c, "section8_acres", r) != 0)),
        ARG("IsSection8QuantityProduced",
            yes(section8Code(c, r) && rowNum(c, "section8_quantity_produced", r) != 0)),
        ARG("IsSection8EndingInventory", yes(section8Code(c, r) && rowNum(c, "section8_endofyear_price", r) != 0)),
        ARG("IsSection8EndofyearPrice", yes(section8Code(c, r) && rowNum(c, "section8_endofyear_price", r) != 0)),
        ARG("section8_code", text(row(c, "section8_code", r))),
        ARG("section8_unit",
            text(numberOf(row(c, "section8_unit", r)) == 0 ? std::string("0") : row(c, "section8_unit", r))),
        ARG("section8_unitXML", text(numberOf(row(c, "section8_unit", r)) == 0
                                         ? std::string("00")
                                         : format("%02.0f", numberOf(row(c, "section8_unit", r))))),
        ARG("section8_acres", text(scaled(rowNum(c, "section8_acres", r), 1000, "0"))),
        ARG("section8_unseedable_acres", text(scaled(rowNum(c, "section8_unseedable_acres", r), 1000, "0000"))),
        ARG("section8_quantity_produced", text(scaled(rowNum(c, "section8_quantity_produced", r), 1000, "0"))),
        ARG("section8_ending_inventory", text(scaled(rowNum(c, "section8_ending_inventory", r), 1000, "000"))),
        ARG("section8_endofyear_price", text(scaled(rowNum(c, "section8_endofyear_price", r), 100, "0"))),
        {"IsSection8SummerfallowAcres",
         [](const FormData& c, int) { return yes(ownNum(c, "section8_summerfallow_acres") != 0); }},
        {"IsSection8PastureAcres", [](const FormData& c, int) { return yes(ownNum(c, "section8_pasture_acres") != 0); }},
        {"IsSection8WastelandAcres",
         [](const FormData& c, int) { return yes(ownNum(c, "section8_wasteland_acres") != 0); }},
        {"section8_summerfallow_acres",
         [](const FormData& c, int) { return text(scaled(ownNum(c, "section8_summerfallow_acres"), 1000, "0")); }},
        {"section8_pasture_acres",
         [](const FormData& c, int) { return text(scaled(ownNum(c, "section8_pasture_acres"), 1000, "0")); }},
        {"section8_wasteland_acres",
         [](const FormData& c, int) { return text(scaled(ownNum(c, "section8_wasteland_acres"), 1000, "0")); }},
        // Section 9: productive capacity, the fixed lines by their code.
        {"IsSection9", [](const FormData& c, int) { return yes(section9(c)); }},
        ARG("IsSection9Line", yes(ownNum(c, "section9_line" + std::to_string(r)) != 0)),
        OWN_ROW("IsSection9Other", section9Other),
        ARG("section9_line", text(scaled(ownNum(c, "section9_line" + std::to_string(r)), 1000, "0"))),
        ARG("section9_number", text(scaled(rowNum(c, "section9_number", r), 1000, "0"))),
        // Sections 10 to 12: year-end amounts by code.
        {"IsSection10", [](const FormData& c, int) { return yes(anyRow(c, kYearEndRows, yearEndLine<10>)); }},
        {"IsSection11", [](const FormData& c, int) { return yes(anyRow(c, kYearEndRows, yearEndLine<11>)); }},
        {"IsSection12", [](const FormData& c, int) { return yes(anyRow(c, kYearEndRows, yearEndLine<12>)); }},
        OWN_ROW("IsSection10Line", yearEndLine<10>),
        OWN_ROW("IsSection11Line", yearEndLine<11>),
        OWN_ROW("IsSection12Line", yearEndLine<12>),
        ARG("section10_code", text(yearEndCode(c, "section10_code", r))),
        ARG("section11_code", text(yearEndCode(c, "section11_code", r))),
        ARG("section12_code", text(yearEndCode(c, "section12_code", r))),
        ARG("section10_endofyear_amount", text(whole(rowNum(c, "section10_endofyear_amount", r)))),
        ARG("section11_ending_receivable", text(whole(rowNum(c, "section11_ending_receivable", r)))),
        ARG("section12_endofyear_amount", text(whole(rowNum(c, "section12_endofyear_amount", r)))),
    };
    for (const GetterEntry& e : more) replace(e);
    return g;
}

#undef ARG
#undef MAIN_TEST
#undef OWN_ROW

} // namespace

const GetterTable& t1274Getters() {
    static const GetterTable t(entries());
    return t;
}

} // namespace t1::farm
