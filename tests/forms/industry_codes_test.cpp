// The code lists of the harmonized farm statements: membership is by the
// whole code as text, the inventory codes by the province of the main
// farmstead, and the perishable crops of inventory list A. Cases follow the
// CRA's harmonized guide's lists.
#include "forms/farm/IndustryCodes.h"
#include "model/PostalProvince.h"

#include <gtest/gtest.h>

#include <utility>

namespace t1::farm {
namespace {

TEST(IndustryCodes, ListsHoldTheGuidesCodes) {
    // Sizes of the guide's lists (each code once).
    EXPECT_EQ(codesOf(CodeList::Farming).size(), 40u);
    EXPECT_EQ(codesOf(CodeList::Expense).size(), 14u);
    EXPECT_EQ(codesOf(CodeList::Commodity).size(), 305u);
    EXPECT_EQ(codesOf(CodeList::ProgramPayment).size(), 111u);
    EXPECT_EQ(codesOf(CodeList::InventoryA).size(), 690u);
    EXPECT_EQ(codesOf(CodeList::InventoryB).size(), 344u);
    EXPECT_EQ(codesOf(CodeList::ProductiveCapacity).size(), 85u);

    const struct {
        CodeList list;
        const char* code;
        bool found;
    } cases[] = {
        {CodeList::Farming, "111110", true},   {CodeList::Farming, "111111", false},
        {CodeList::Farming, " 111110", false}, {CodeList::Farming, "11111", false},
        {CodeList::Commodity, "046", true},    {CodeList::Commodity, "46", false},
        {CodeList::Commodity, "802", true},    {CodeList::Commodity, "803", false},
        {CodeList::ProgramPayment, "410", true}, {CodeList::Expense, "9953", true},
        {CodeList::ProductiveCapacity, "107", false}, {CodeList::InventoryA, "57920", true},
        {CodeList::InventoryA, "5792", false}, {CodeList::Fishing, "114114", true},
    };
    for (const auto& c : cases) EXPECT_EQ(codeFound(c.list, c.code), c.found) << c.code;
}

TEST(IndustryCodes, InventoryCodesByProvinceOfTheMainFarmstead) {
    const struct {
        const char* code;
        const char* province;
        bool allowed;
    } cases[] = {
        {"4990", "BC", true},  {"4990", "MB", false}, {"5101", "MB", true},  {"5105", "NL", false},
        {"5105", "bc", true},  {"8423", "NL", true},  {"8423", "BC", false}, {"8452", "YT", true},
        {"5457", "YT", false}, {"9999", "BC", false}, {"5001", "ON", false},
        // The Northwest Territories use the codes open to every harmonized
        // province, not those kept to some of them.
        {"5001", "NT", true},  {"7502", "NT", true},  {"57920", "NT", true}, {"4990", "NT", false},
        {"5105", "NT", false}, {"8452", "NT", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(inventoryCodeAllowed(c.code, provinceMask(c.province)), c.allowed) << c.code << " " << c.province;
}

TEST(IndustryCodes, PerishableCrops) {
    EXPECT_TRUE(perishableCrop("4990"));
    EXPECT_TRUE(perishableCrop("7206"));
    EXPECT_FALSE(perishableCrop("5001"));
    EXPECT_FALSE(perishableCrop("7130"));
    EXPECT_FALSE(perishableCrop("57920"));
    EXPECT_FALSE(perishableCrop("7502"));
}

// A description is found by its whole code: the entry of "101" listed
// first is not the description of "10".
TEST(IndustryCodes, DescriptionOfTheWholeCode) {
    const Descriptions d = Descriptions::parse("<option value=''>101 Long code</option>"
                                               "<option value=''>10 Short code</option>"
                                               "<option value=''>120 Bison\thead</option>");
    EXPECT_EQ(d.find("10"), "Short code");
    EXPECT_EQ(d.find("101"), "Long code");
    EXPECT_EQ(d.find("1"), "");
    EXPECT_EQ(d.find(""), "");
    EXPECT_EQ(descriptionPart(d.find("120")), "Bison");
    EXPECT_EQ(unitPart(d.find("120")), "head");
    EXPECT_EQ(unitPart(d.find("10")), "");
    // The lists the statements show are built once.
    EXPECT_EQ(&descriptions(DescriptionList::Payable), &descriptions(DescriptionList::Payable));
    EXPECT_EQ(describe(DescriptionList::Payable, "9662"), "Fertilizers and lime");
    EXPECT_EQ(describe(DescriptionList::Payable, "966"), "");
}

TEST(IndustryCodes, SectionCodeRefusals) {
    const int bc = provinceMask("BC");
    EXPECT_FALSE(sectionCodeRefusal("section7_code", "4001", 0)) << "needs no list, whatever the province";
    EXPECT_TRUE(sectionCodeRefusal("section7_code", "4000", bc)) << "section 8's own code";
    EXPECT_FALSE(sectionCodeRefusal("section11_code", "4003", 0));
    EXPECT_FALSE(sectionCodeRefusal("section11_code", "4020", 0));
    EXPECT_FALSE(sectionCodeRefusal("section12_code", "9953", 0));
    EXPECT_FALSE(sectionCodeRefusal("line9540", "anything", 0)) << "no list for the column";
    EXPECT_EQ(sectionCodeRefusal("section9_code", "200", bc).value_or(""),
              "Code can't be found in Productive Capacity Inventory Codes List in Farming Income and the "
              "AgriStability and AgriInvest Programs Harmonized Guide.");
    EXPECT_EQ(sectionCodeRefusal("section11_code", "9662", bc).value_or(""),
              "Code can't be found in Commodity List and Program Payment Lists in Farming Income and the "
              "AgriStability and AgriInvest Programs Harmonized Guide.");
}

// The province of a statement's postal code, from its first three
// characters: X is the two territories' letter, Nunavut's three codes
// apart; letter case does not matter.
TEST(PostalCodes, TheFirstThreeCharactersGiveTheProvince) {
    const std::pair<const char*, const char*> cases[] = {
        {"K1A", "ON"}, {"h2x", "QC"}, {"T5J", "AB"}, {"V6B", "BC"}, {"Y1A", "YT"}, {"A1C", "NL"},
        {"X0A", "NU"}, {"X0B", "NU"}, {"X0C", "NU"}, {"x0a", "NU"}, {"X0E", "NT"}, {"X1A", "NT"},
        {"X0D", "NT"}, {"D1A", ""},   {"F1A", ""},   {"1AB", ""},   {"", ""},
    };
    for (const auto& [code, prov] : cases) EXPECT_EQ(provinceFromPostalCode(code), prov) << code;
}

} // namespace
} // namespace t1::farm
