// The code lists of the harmonized farm statements (T1273, T1274), from the
// CRA's Farming Income and the AgriStability and AgriInvest Programs
// Harmonized Guide: the farming industry codes, the expense, commodity,
// program payment and productive capacity codes, and the two inventory
// code lists with the provinces of the main farmstead that may use each
// code and the perishable crops. Built once on first use; read only.
// Codes are compared as text: "046" and "46" differ.
#pragma once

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

} // namespace t1::farm
