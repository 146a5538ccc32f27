// The getters the filing of a harmonized statement calls by name, beside
// those every AgriStability and AgriInvest statement answers (Getters.cpp):
// the legal land description, the combined operations and other details,
// the contract numbers and disaster answers, and the supplementary sections
// 7 to 12. Row getters take the row ("IsSection7Code,3"); the fixed lines
// of section 9 take their code ("section9_line,104").
#include "forms/farm/FarmGetters.h"
#include "forms/farm/IndustryCodes.h"
#include "forms/farm/T1273.h"

#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/FormData.h"
#include "model/Numbers.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace t1::farm {

namespace {

using business::cell;
using namespace getters;
using namespace sections;

// Serves check boxes and text cells alike: codes and contract numbers are tested through it too,
// so ticked() decides what counts as filled for this copy.
bool given(const FormData& c, const std::string& name) { return ticked(own(c, name)); }
// A field of the main statement (the first T1273 copy of the return).
std::string mainText(const FormData& c, const std::string& name) { return mainField(c, name); }
// Same test as given(), but on the main statement, so a getter built on it answers alike for
// whichever copy is being filed.
bool mainGiven(const FormData& c, const std::string& name) { return ticked(mainField(c, name)); }
// The first answer wins if both are set, and neither gives an empty text, which callers use to
// mean unanswered.
std::string answer(bool first, bool second) { return first ? "1" : second ? "2" : ""; }
// Takes the common stem of a yes/no pair: "disaster_decrease_crops" reads
// "disaster_decrease_crops_yes" and "disaster_decrease_crops_no".
std::string ownAnswer(const FormData& c, const std::string& pair) {
    return answer(given(c, pair + "_yes"), given(c, pair + "_no"));
}

// Scaled whole numbers: quantities in thousandths, prices in cents.
std::string scaled(const FormData& c, const std::string& name, double scale, const char* zero) {
    // An acreage of 12.5 with scale 1000 is written "12500", and a price of 3.75 with scale 100 is
    // written "375". Zero never reaches the format: the caller passes its own text for it, because
    // the fields differ ("0", "000" or "0000").
    const double v = ownNum(c, name);
    return v == 0 ? zero : format("%.0f", v * scale);
}
std::string wholeDollars(const FormData& c, const std::string& name) {
    // roundWhole decides how cents round, so "%.0f" only prints a number that is already whole. An
    // empty or zero amount gives "0".
    const double v = ownNum(c, name);
    return v == 0 ? "0" : format("%.0f", roundWhole(v));
}

// Has the signature that anyRow() expects, so the same test serves one row and the whole section.
bool section7Code(const FormData& c, int r) { return given(c, cell("section7_code", r)); }
// A crop row also counts without a code when it has unseedable acres, so section8_code can be
// empty for a row that IsSection8Code reports.
bool section8Code(const FormData& c, int r) {
    return given(c, cell("section8_code", r)) || ownNum(c, cell("section8_unseedable_acres", r)) != 0;
}
// Builds both cell names from the section: "section10", "_endofyear_amount" and row 3 read
// section10_code3 and section10_endofyear_amount3. A code without an amount, or an amount without
// a code, does not make a filed line.
bool codedAmount(const FormData& c, const char* section, const char* amount, int r) {
    const std::string s = section;
    return given(c, cell(s + "_code", r)) && ownNum(c, cell(s + amount, r)) != 0;
}
// Only for the rows where a capacity code is typed; the fixed lines carry their code in the field
// name and are tested by their number alone.
bool section9Other(const FormData& c, int r) {
    return given(c, cell("section9_code", r)) && ownNum(c, cell("section9_number", r)) != 0;
}
// A "no" is an answer as well, so this differs from asking whether the livestock decreased.
bool livestockAnswered(const FormData& c) {
    return given(c, "disaster_decrease_livestock_yes") || given(c, "disaster_decrease_livestock_no");
}
// The crop counterpart; together with the livestock test it can make section 8 reported with no
// crop row at all.
bool cropsAnswered(const FormData& c) {
    return given(c, "disaster_decrease_crops_yes") || given(c, "disaster_decrease_crops_no");
}
// Rows are numbered from 1, and the caller chooses how many to look at. The test is a plain
// function pointer, so a lambda passed here must not capture anything.
bool anyRow(const FormData& c, int rows, bool (*present)(const FormData&, int)) {
    for (int r = 1; r <= rows; ++r)
        if (present(c, r)) return true;
    return false;
}

// The legal land description is filed for a return of Saskatchewan or
// Manitoba: the parts entered, or all five when none is.
constexpr const char* kLandParts[] = {"meridian", "quarter", "range", "section", "township"};
bool landPart(const FormData& c, const char* part) {
    // The province comes from the ID form of the same owner as this copy, not from the province of
    // the main farmstead that the district getters use.
    std::string province = getFieldValue("dec31_province", "ID", 0, c.ownerIndex()).str();
    // Works on a local copy, so "mb" matches as "MB". The cast to unsigned char is needed because
    // toupper is undefined for negative char values.
    for (char& ch : province) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (province != "SK" && province != "MB") return false;
    if (mainGiven(c, part)) return true;
    // Reached only when this part is empty. With just range and township entered, those two answer
    // yes above and the other three answer no here; with nothing entered, the loop finds none and
    // each part answers yes.
    for (const char* other : kLandParts)
        if (mainGiven(c, other)) return false;
    return true;
}

// "1" stands for an added operation, "2" for a removed one, and empty for neither;
// otherOperation() relies on the empty text.
std::string pinIndicator(const FormData& c, int n) {
    return answer(mainGiven(c, cell("add", n)), mainGiven(c, cell("remove", n)));
}
// Another operation is reported when this one is combined with it alone, or
// when it is added or removed.
bool otherOperation(const FormData& c, int n) {
    // Counts the PINs of the operations other than n. With "combined" ticked and a PIN only in
    // other_PIN2, n = 2 finds no others and is reported, while n = 1 finds one and depends on its
    // own add and remove boxes.
    int others = 0;
    for (int i = 1; i <= kOtherOperations; ++i)
        if (i != n && mainGiven(c, cell("other_PIN", i))) ++others;
    if (mainGiven(c, "combined_operation_yes") && others == 0) return true;
    return !pinIndicator(c, n).empty();
}

// N is a template argument rather than a parameter so that the lambda needs no capture. Each
// instance registers one getter, named IsOtherDetail1, IsOtherDetail2 and so on.
template <int N>
void addOtherDetail(std::vector<GetterEntry>& out) {
    // Static, with one string per N, so the text outlives this call even if an entry only refers
    // to it.
    static const std::string name = "IsOtherDetail" + std::to_string(N);
    out.push_back({name, [](const FormData& c, int) { return yes(mainGiven(c, cell("other_detail", N))); }});
}

// A partnership's partners 2 to 8 are filed with the PIN as entered, none included.
template <int N>
void addPartnerPin(std::vector<GetterEntry>& out) {
    static const std::string name = "partner" + std::to_string(N) + "_PIN";
    out.push_back({name, [](const FormData& c, int) {
                       // An empty PIN becomes eight zeros unless the business type is "2", where
                       // it stays empty; a PIN that was entered passes unchanged for either type.
                       const std::string pin = own(c, "partner" + std::to_string(N) + "_PIN");
                       return text(pin.empty() && businessType(c) != "2" ? "00000000" : pin);
                   }});
}

} // namespace

// The getters fall into two groups: contract numbers and disaster answers read the copy being
// filed, the rest read the main statement. The plain disaster getters return empty when
// unanswered, but their XML forms return "2" for that as well as for "no", so only the matching
// "Is" getter tells the two apart.
void addHarmonizedGetters(std::vector<GetterEntry>& g) {
    const std::vector<GetterEntry> entries = {
        // Program questions of the statement itself.
        {"IsContractNumber", [](const FormData& c, int n) { return yes(given(c, cell("contract_number", n))); }},
        {"IsDisasterDecreaseCrops", [](const FormData& c, int) { return yes(cropsAnswered(c)); }},
        {"disaster_decrease_crops", [](const FormData& c, int) { return text(ownAnswer(c, "disaster_decrease_crops")); }},
        {"disaster_decrease_cropsXML",
         [](const FormData& c, int) { return text(given(c, "disaster_decrease_crops_yes") ? "1" : "2"); }},
        {"IsDisasterDecreaseLivestock", [](const FormData& c, int) { return yes(livestockAnswered(c)); }},
        {"disaster_decrease_livestock",
         [](const FormData& c, int) { return text(ownAnswer(c, "disaster_decrease_livestock")); }},
        {"disaster_decrease_livestockXML",
         [](const FormData& c, int) { return text(given(c, "disaster_decrease_livestock_yes") ? "1" : "2"); }},
        // The answers of the main statement.
        {"IsLetter2Contact", [](const FormData& c, int) {
             // letter2contact returns "2" both for "no" and for no answer, so this getter is what
             // shows that the question was answered.
             return yes(mainGiven(c, "letter2contact_yes") || mainGiven(c, "letter2contact_no"));
         }},
        {"letter2contact", [](const FormData& c, int) { return text(mainGiven(c, "letter2contact_yes") ? "1" : "2"); }},
        {"IsTelephoneNight", [](const FormData& c, int) { return yes(mainGiven(c, "telephone_night")); }},
        {"district_name", [](const FormData& c, int) { return text(cut(mainText(c, "district_name"), 24)); }},
        {"IsPINIndicator", [](const FormData& c, int n) { return yes(mainGiven(c, cell("other_PIN", n))); }},
        {"pin_indicator", [](const FormData& c, int n) { return text(pinIndicator(c, n)); }},
        {"IsCombinedOperation", [](const FormData& c, int) {
             // One PIN in any of the operation rows is enough; the yes and no boxes are not
             // consulted here but in combined_operation.
             for (int i = 1; i <= kOtherOperations; ++i)
                 if (mainGiven(c, cell("other_PIN", i))) return yes(true);
             return yes(false);
         }},
        {"combined_operation", [](const FormData& c, int) {
             return text(answer(mainGiven(c, "combined_operation_yes"), mainGiven(c, "combined_operation_no")));
         }},
        {"IsReceipts", [](const FormData& c, int) { return yes(mainGiven(c, "receipts")); }},
        {"receipts", [](const FormData& c, int) { return text(mainGiven(c, "receipts") ? "1" : ""); }},
    };
    // Appends, so entries already in g keep their place and nothing already there is replaced; a
    // caller that overrides a name must remove the old entry first.
    g.insert(g.end(), entries.begin(), entries.end());
    addSectionGetters(g);
}

// An "Is" getter says whether a section, row or cell is to be filed, and the getter of the field's
// own name gives its text. The value getters do not repeat that test: for an empty cell they
// return their zero text. The row number is used as passed, without a range check.
void addSectionGetters(std::vector<GetterEntry>& g) {
    const std::vector<GetterEntry> entries = {
        // Section 7: livestock inventory.
        {"IsSection7", [](const FormData& c, int) { return yes(anyRow(c, kFiledInventoryRows, section7Code)); }},
        {"IsSection7Code", [](const FormData& c, int r) { return yes(section7Code(c, r)); }},
        {"IsSection7EndingInventory", [](const FormData& c, int r) {
             // The quantity alone is not enough: without a code in the same row it is not
             // reported.
             return yes(section7Code(c, r) && ownNum(c, cell("section7_ending_inventory", r)) != 0);
         }},
        {"IsSection7EndofyearPrice", [](const FormData& c, int r) {
             return yes(section7Code(c, r) && ownNum(c, cell("section7_endofyear_price", r)) != 0);
         }},
        {"section7_code", [](const FormData& c, int r) { return text(own(c, cell("section7_code", r))); }},
        {"section7_ending_inventory",
         [](const FormData& c, int r) { return text(scaled(c, cell("section7_ending_inventory", r), 1000, "0")); }},
        {"section7_endofyear_price",
         [](const FormData& c, int r) { return text(scaled(c, cell("section7_endofyear_price", r), 100, "0")); }},
        // Section 8: crop inventory.
        {"IsSection8", [](const FormData& c, int) {
             // Section 8 is reported for more than crops, since the disaster answers and contract
             // numbers count towards it. A statement with no crop rows but a contract_number2
             // still answers yes. Only the first ten crop rows are looked at.
             if (anyRow(c, kFiledInventoryRows, section8Code) || cropsAnswered(c) || livestockAnswered(c))
                 return yes(true);
             for (int n = 1; n <= kContracts; ++n)
                 if (given(c, cell("contract_number", n))) return yes(true);
             return yes(false);
         }},
        {"IsSection8Code", [](const FormData& c, int r) { return yes(section8Code(c, r)); }},
        {"IsSection8Unit", [](const FormData& c, int r) {
             // Compared as a number, so a unit of zero counts as none however many zeros are
             // typed.
             return yes(section8Code(c, r) && numberOf(own(c, cell("section8_unit", r))) != 0);
         }},
        {"IsSection8Acres",
         [](const FormData& c, int r) { return yes(section8Code(c, r) && ownNum(c, cell("section8_acres", r)) != 0); }},
        {"IsSection8QuantityProduced", [](const FormData& c, int r) {
             return yes(section8Code(c, r) && ownNum(c, cell("section8_quantity_produced", r)) != 0);
         }},
        // Filed when the row has a year-end price (the value of the inventory).
        {"IsSection8EndingInventory", [](const FormData& c, int r) {
             // A priced row with no quantity left is therefore still reported, and its
             // section8_ending_inventory then reads "000".
             return yes(section8Code(c, r) && ownNum(c, cell("section8_endofyear_price", r)) != 0);
         }},
        {"IsSection8EndofyearPrice", [](const FormData& c, int r) {
             return yes(section8Code(c, r) && ownNum(c, cell("section8_endofyear_price", r)) != 0);
         }},
        {"IsSection8SummerfallowAcres",
         [](const FormData& c, int) { return yes(ownNum(c, "section8_summerfallow_acres") != 0); }},
        {"IsSection8PastureAcres", [](const FormData& c, int) { return yes(ownNum(c, "section8_pasture_acres") != 0); }},
        {"IsSection8WastelandAcres",
         [](const FormData& c, int) { return yes(ownNum(c, "section8_wasteland_acres") != 0); }},
        {"section8_code", [](const FormData& c, int r) { return text(own(c, cell("section8_code", r))); }},
        {"section8_unit", [](const FormData& c, int r) {
             // The unit goes out as typed, except that an empty or zero one becomes "0".
             const std::string unit = own(c, cell("section8_unit", r));
             return text(numberOf(unit) == 0 ? "0" : unit);
         }},
        {"section8_unitXML", [](const FormData& c, int r) {
             // The XML form is padded to two digits: unit 5 gives "05", and an empty unit gives
             // "00".
             const double unit = numberOf(own(c, cell("section8_unit", r)));
             return text(unit == 0 ? "00" : format("%02.0f", unit));
         }},
        {"section8_acres", [](const FormData& c, int r) { return text(scaled(c, cell("section8_acres", r), 1000, "0")); }},
        {"section8_unseedable_acres",
         [](const FormData& c, int r) { return text(scaled(c, cell("section8_unseedable_acres", r), 1000, "0000")); }},
        {"section8_quantity_produced",
         [](const FormData& c, int r) { return text(scaled(c, cell("section8_quantity_produced", r), 1000, "0")); }},
        {"section8_ending_inventory",
         [](const FormData& c, int r) { return text(scaled(c, cell("section8_ending_inventory", r), 1000, "000")); }},
        {"section8_endofyear_price",
         [](const FormData& c, int r) { return text(scaled(c, cell("section8_endofyear_price", r), 100, "0")); }},
        {"section8_summerfallow_acres",
         [](const FormData& c, int) { return text(scaled(c, "section8_summerfallow_acres", 1000, "0")); }},
        {"section8_pasture_acres", [](const FormData& c, int) { return text(scaled(c, "section8_pasture_acres", 1000, "0")); }},
        {"section8_wasteland_acres",
         [](const FormData& c, int) { return text(scaled(c, "section8_wasteland_acres", 1000, "0")); }},
        // Section 9: productive capacity.
        {"IsSection9", [](const FormData& c, int) {
             // The fixed lines come first and any non-zero one settles the answer. The names built
             // here, such as section9_line104, are the same ones that IsSection9Line forms from
             // its code number.
             for (const char* code : kCapacityLines)
                 if (ownNum(c, std::string("section9_line") + code) != 0) return yes(true);
             return yes(anyRow(c, kCapacityRows, section9Other));
         }},
        {"IsSection9Line", [](const FormData& c, int code) { return yes(ownNum(c, cell("section9_line", code)) != 0); }},
        {"IsSection9Other", [](const FormData& c, int r) { return yes(section9Other(c, r)); }},
        {"section9_line", [](const FormData& c, int code) { return text(scaled(c, cell("section9_line", code), 1000, "0")); }},
        {"section9_number", [](const FormData& c, int r) { return text(scaled(c, cell("section9_number", r), 1000, "0")); }},
        // Sections 10 to 12: purchased inputs, receivables, payables at the year end.
        {"IsSection10", [](const FormData& c, int) {
             // The lambda fixes the section and its amount column, because anyRow() passes only
             // the copy and the row.
             return yes(anyRow(c, kAmountRows, [](const FormData& x, int r) {
                 return codedAmount(x, "section10", "_endofyear_amount", r);
             }));
         }},
        {"IsSection11", [](const FormData& c, int) {
             // Section 11 keeps its amounts under "_ending_receivable", unlike sections 10 and 12.
             return yes(anyRow(c, kAmountRows, [](const FormData& x, int r) {
                 return codedAmount(x, "section11", "_ending_receivable", r);
             }));
         }},
        {"IsSection12", [](const FormData& c, int) {
             return yes(anyRow(c, kAmountRows, [](const FormData& x, int r) {
                 return codedAmount(x, "section12", "_endofyear_amount", r);
             }));
         }},
        {"IsSection10Line",
         [](const FormData& c, int r) { return yes(codedAmount(c, "section10", "_endofyear_amount", r)); }},
        {"IsSection11Line",
         [](const FormData& c, int r) { return yes(codedAmount(c, "section11", "_ending_receivable", r)); }},
        {"IsSection12Line",
         [](const FormData& c, int r) { return yes(codedAmount(c, "section12", "_endofyear_amount", r)); }},
        {"section10_code", [](const FormData& c, int r) { return text(format("%03.0f", numberOf(own(c, cell("section10_code", r))))); }},
        {"section11_code", [](const FormData& c, int r) { return text(format("%03.0f", numberOf(own(c, cell("section11_code", r))))); }},
        {"section12_code", [](const FormData& c, int r) { return text(format("%03.0f", numberOf(own(c, cell("section12_code", r))))); }},
        {"section10_endofyear_amount",
         [](const FormData& c, int r) { return text(wholeDollars(c, cell("section10_endofyear_amount", r))); }},
        {"section11_ending_receivable",
         [](const FormData& c, int r) { return text(wholeDollars(c, cell("section11_ending_receivable", r))); }},
        {"section12_endofyear_amount",
         [](const FormData& c, int r) { return text(wholeDollars(c, cell("section12_endofyear_amount", r))); }},
    };
    g.insert(g.end(), entries.begin(), entries.end());
}

// Starts from the getters common to the statements, removes the partner PINs this form answers
// differently, then adds its own.
const GetterTable& t1273Table() {
    // Built once, on the first call, and shared afterwards; the returned reference stays valid for
    // the life of the program.
    static const GetterTable t = [] {
        std::vector<GetterEntry> g = statementEntries();
        // Must run before addPartnerPin, otherwise two entries would carry the same name. It keeps
        // partner1_PIN, which has no replacement below, and partner getters whose names do not end
        // in "_PIN".
        std::erase_if(g, [](const GetterEntry& e) {
            const std::string_view n = e.name;
            return n.starts_with("partner") && n.ends_with("_PIN") && n != "partner1_PIN";
        });
        addHarmonizedGetters(g);
        // One call per partner, since the number is a template argument and cannot come from a
        // loop variable. These calls must cover the same partners that were removed above.
        addPartnerPin<2>(g);
        addPartnerPin<3>(g);
        addPartnerPin<4>(g);
        addPartnerPin<5>(g);
        addPartnerPin<6>(g);
        addPartnerPin<7>(g);
        addPartnerPin<8>(g);
        addOtherDetail<1>(g);
        addOtherDetail<2>(g);
        addOtherDetail<3>(g);
        addOtherDetail<4>(g);
        addOtherDetail<5>(g);
        // The district applies to a main farmstead in a harmonized province
        // other than the Northwest Territories.
        const GetterFn district = [](const FormData& c, int) {
            const int mask = provinceMask(mainText(c, "province_of_main_farmstead"));
            return yes(mask != 0 && mask != kNorthwestTerritories);
        };
        // Name and number share one condition, so they are reported or left out together.
        g.push_back({"IsDistrictName", district});
        g.push_back({"IsDistrictNumber", district});
        // The parts must be spelled as in kLandParts, because landPart() uses the text both as the
        // field name and to look for the other parts.
        g.push_back({"IsMeridian", [](const FormData& c, int) { return yes(landPart(c, "meridian")); }});
        g.push_back({"IsQuarter", [](const FormData& c, int) { return yes(landPart(c, "quarter")); }});
        g.push_back({"IsRange", [](const FormData& c, int) { return yes(landPart(c, "range")); }});
        g.push_back({"IsSection", [](const FormData& c, int) { return yes(landPart(c, "section")); }});
        g.push_back({"IsTownship", [](const FormData& c, int) { return yes(landPart(c, "township")); }});
        g.push_back({"IsOtherOperation", [](const FormData& c, int n) { return yes(otherOperation(c, n)); }});
        return GetterTable(std::move(g));
    }();
    return t;
}

} // namespace t1::farm

namespace t1 {

// Gives the filing access to the shared table without creating a form.
const GetterTable& FormT1273::getters() { return farm::t1273Table(); }

} // namespace t1
