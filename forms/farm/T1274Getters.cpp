// The getters the filing of a T1274 calls by name: those every farm
// statement shares (FarmGetters.h), with the T1274's own answers, the
// contact and program answers of the main statement (the first T1273 copy)
// and the program information of sections 7 to 12. One fixed table.
//
// Sections 7 and 8 are filed for rows 1 to 10. Quantities, acres and
// numbers are filed in thousandths and prices in cents, as whole numbers.
#include "forms/farm/FarmGetters.h"
#include "forms/farm/T1273.h"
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

bool contractNumber(const FormData& c, int n) { return ticked(own(c, cell("contract_number", n))); }
bool disasterCrops(const FormData& c) {
    return ticked(own(c, "disaster_decrease_crops_yes")) || ticked(own(c, "disaster_decrease_crops_no"));
}
bool disasterLivestock(const FormData& c) {
    return ticked(own(c, "disaster_decrease_livestock_yes")) || ticked(own(c, "disaster_decrease_livestock_no"));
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
    };
    for (const GetterEntry& e : more) replace(e);
    // Sections 7 to 12 are filed as on the T1273.
    std::vector<GetterEntry> sections;
    addSectionGetters(sections);
    for (const GetterEntry& e : sections) replace(e);
    return g;
}

#undef ARG
#undef MAIN_TEST
#undef OWN_ROW

} // namespace

} // namespace t1::farm

namespace t1 {

const GetterTable& FormT1274::getters() {
    static const GetterTable t(farm::entries());
    return t;
}

} // namespace t1
