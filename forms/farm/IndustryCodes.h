// The code lists of the harmonized farm statements (T1273, T1274), from the
// CRA's Farming Income and the AgriStability and AgriInvest Programs
// Harmonized Guide: the farming industry codes, the expense, commodity,
// program payment and productive capacity codes, and the two inventory
// code lists with the provinces of the main farmstead that may use each
// code and the perishable crops. Built once on first use; read only.
// Codes are compared as text: "046" and "46" differ.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace t1::farm {

enum class CodeList {
    Farming,              // NAICS 111 and 112: a farm's industry code
    Fishing,              // NAICS 114113, 114114
    Expense,              // the guide's expense codes (9661 ...)
    Commodity,            // the guide's commodity list (002 ...)
    ProgramPayment,       // the guide's program payment lists (401 ...)
    InventoryA,           // inventory code list A (4990 ...)
    InventoryB,           // inventory code list B (7502 ...)
    ProductiveCapacity,   // productive capacity inventory codes (100 ...)
};

// The bit of the Northwest Territories in a province mask.
inline constexpr int kNorthwestTerritories = 64;

// The mask of a main farmstead's province or territory (NT 64, BC 32,
// MB 16, NL 8, NB 4, NS 2, YT 1; lowercase counts as uppercase); 0 for a
// province the harmonized statements do not serve.
int provinceMask(std::string_view province);

// The codes of a list, in ascending text order, each once.
const std::vector<std::string>& codesOf(CodeList list);
bool codeFound(CodeList list, std::string_view code);
// An inventory code (list A, then list B) that the province mask may use.
bool inventoryCodeAllowed(std::string_view code, int mask);
// A perishable crop of inventory list A.
bool perishableCrop(std::string_view code);

// ---------------------------------------------------------------- the statements' code cells

// The reason a code typed into a program-information cell of a harmonized
// statement is refused, or nothing when the code is accepted. `column` is
// the cell's column without its row ("section7_code"); a column that takes
// no listed code accepts anything. Each column has a code of its own that
// needs no list (section 7 "4001", section 8 "4000", ...). The inventory
// codes of sections 7 and 8 are also checked against `provinceMask`, the
// mask of the province of the main farmstead (0: no code of the lists).
std::optional<std::string> sectionCodeRefusal(std::string_view column, std::string_view code, int provinceMask);
// Why a perishable crop's row takes no ending inventory.
inline constexpr const char* kPerishableInventoryRefusal =
    "Perishable crop inventory valuation codes can't have an ending inventory value.";

// ---------------------------------------------------------------- descriptions

// The description lists the harmonized statements show beside a code: the
// commodity rows (list 1), the inventories of sections 7 and 8, the
// productive capacity of section 9 (each entry a description, a tab and a
// unit) and the year-end amounts of sections 10 to 12.
enum class DescriptionList {
    Commodity = 1,
    Livestock = 7,
    Crop = 8,
    ProductiveCapacity = 9,
    PurchaseInput = 10,
    Receivable = 11,
    Payable = 12,
};

// One description list: an entry is an option element,
// "<option value=''>", the code, one separator character, the text and
// "</option>". A look-up matches the whole code: "10" never finds the
// entry of "101".
class Descriptions {
public:
    static Descriptions parse(std::string_view options);
    // The entry's text; "" for an empty code or one the list does not hold.
    std::string_view find(std::string_view code) const;
    size_t size() const { return byCode_.size(); }

private:
    std::map<std::string, std::string, std::less<>> byCode_;
};

// The list, read once on first use and kept.
const Descriptions& descriptions(DescriptionList list);
// The entry text of a code ("" when none).
std::string_view describe(DescriptionList list, std::string_view code);
// The parts of an entry of the productive capacity list: the description
// (before the first tab) and the unit (after it, up to the next tab).
std::string_view descriptionPart(std::string_view entry);
std::string_view unitPart(std::string_view entry);

} // namespace t1::farm
