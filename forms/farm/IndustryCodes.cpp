/*
 * Expands code lists written as compact ranges into sorted tables, then answers whether a code may
 * stand in a given statement column and what its description is. The tables are built together at
 * the first lookup and only read afterwards. sectionCodeRefusal picks the lists by column, and for
 * inventory columns it also needs the bit that provinceMask gives for the farmstead's province.
 * Descriptions are separate: they are parsed from option text into maps by code, and each entry is
 * split at its tabs. Codes are compared as text throughout, so leading zeros count.
 */
#include "forms/farm/IndustryCodes.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace t1::farm {

namespace detail {
// The option text of a description list (IndustryCodesDescriptions.cpp).
std::string_view descriptionOptions(DescriptionList list);
} // namespace detail

namespace {

// The codes of a list written as ranges: "002-004, 030" stands for 002,
// 003, 004 and 030 (the width of the first code is kept, with its zeros).
std::vector<std::string> expand(std::string_view spec) {
    // Codes come out in the order written, repeats included; putting them in order and dropping
    // repeats is left to tables().
    std::vector<std::string> out;
    size_t at = 0;
    while (at < spec.size()) {
        // The last part has no comma after it, so it runs to the end of the text.
        size_t end = spec.find(',', at);
        if (end == std::string_view::npos) end = spec.size();
        std::string_view part = spec.substr(at, end - at);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        // Moved on before the empty part is skipped, since the loop would otherwise never leave
        // that part. After the last part this is one past the size, which ends the loop.
        at = end + 1;
        if (part.empty()) continue;
        const size_t dash = part.find('-');
        // A single code is copied as text and never turned into a number, so "030" keeps its zero.
        if (dash == std::string_view::npos) {
            out.emplace_back(part);
            continue;
        }
        // The lower end is kept as text because its length sets the width of every code in the
        // range. std::stoi throws if either end does not start with a number, so a mistyped list
        // fails when the tables are built.
        const std::string lo(part.substr(0, dash));
        const int from = std::stoi(lo);
        const int to = std::stoi(std::string(part.substr(dash + 1)));
        // Both ends belong to the range. A range written backwards gives no codes and no error.
        for (int k = from; k <= to; ++k) {
            std::string c = std::to_string(k);
            // In "002-004" the number 2 prints as one character against a width of three, so two
            // zeros go in front. In "101-108" nothing is added.
            if (c.size() < lo.size()) c.insert(0, lo.size() - c.size(), '0');
            out.push_back(std::move(c));
        }
    }
    return out;
}

// NAICS codes of crop and animal production (subsectors 111 and 112).
constexpr const char* kFarming =
    "111110, 111120, 111130, 111140, 111150, 111160, 111190, 111211, 111219, 111310, 111320, 111330, "
    "111411, 111419, 111421, 111422, 111910, 111920, 111930, 111940, 111993, 111994, 111999, 112110, "
    "112120, 112210, 112310, 112320, 112330, 112340, 112391, 112399, 112410, 112420, 112510, 112910, "
    "112920, 112930, 112991, 112999";
constexpr const char* kFishing = "114113, 114114";
// The harmonized guide's expense code list.
constexpr const char* kExpense =
    "9661, 9662, 9663, 9665, 9713, 9714, 9764, 9799, 9801, 9802, 9815, 9822, 9836, 9953";
// The guide's commodity list.
constexpr const char* kCommodity =
    "002-004, 006-008, 010-015, 023-025, 030, 036-051, 053-056, 060, 065-076, 081-088, 091-097, 101-108, "
    "110-111, 113-123, 125-140, 142, 144, 147, 150-158, 160-171, 173-177, 179-187, 190-195, 197-198, "
    "201-209, 211-214, 221, 223, 227, 230, 233-237, 239-244, 246-247, 259, 263-264, 267-269, 282-283, "
    "310, 312-313, 316-319, 322-328, 332-334, 338, 341-344, 350-356, 366-367, 369-383, 407, 570-574, "
    "576-577, 589-592, 661, 663-665, 667, 672-677, 679-688, 699, 706, 712, 719-723, 734, 770-776, "
    "778-802";
// The guide's program payment lists.
constexpr const char* kProgramPayment =
    "401-402, 406, 410-412, 418-421, 425-427, 435, 441, 457, 463, 466, 468-471, 473-475, 478-489, "
    "491-499, 551-565, 569, 578-585, 587-588, 593-604, 606-632";
// The guide's productive capacity inventory codes.
constexpr const char* kProductiveCapacity =
    "100-106, 108-109, 111-113, 115-119, 121-130, 132, 136-138, 140-145, 149-178, 180-184, 186-188, "
    "190-199";

// The inventory codes, each with the provinces and territories of the main
// farmstead that may use it (a mask of the bits of provinceMask). The codes
// open to every harmonized province are open to the Northwest Territories
// as well.
struct Masked {
    // A sum of province bits: 48 is 16 + 32, Manitoba and British Columbia, and 38 is 32 + 4 + 2,
    // British Columbia, New Brunswick and Nova Scotia.
    int mask;
    const char* codes;
};
// 0x3F is 63, or 32 + 16 + 8 + 4 + 2 + 1: the six single bits provinceMask gives out besides the
// Northwest Territories. A province added there needs its bit here too.
constexpr int kEvery = 0x3F | kNorthwestTerritories;
// If a code stands in several rows, tables() joins their masks, so a row can only add provinces to
// a code and never take one away.
const Masked kInventoryA[] = {
    {kEvery,
     "4995-4998, 5000-5001, 5004-5005, 5009-5012, 5016, 5018, 5020-5022, 5024, 5030, 5032, 5034, 5036, "
     "5038, 5040, 5042, 5044, 5046, 5048, 5050, 5052, 5054, 5056, 5058-5064, 5066-5067, 5070, 5072, 5074, "
     "5076, 5078, 5080, 5082, 5084, 5086, 5248, 5250, 5252, 5254, 5259, 5268, 5270, 5272, 5282, 5284, "
     "5286, 5290, 5292, 5294, 5304, 5306, 5316, 5318, 5326, 5328, 5330, 5340, 5342, 5344, 5356, 5358, "
     "5360, 5369, 5375, 5382, 5384, 5392, 5394, 5402, 5404, 5412, 5414, 5422, 5424, 5432, 5434, 5442, "
     "5444, 5446, 5454, 5456, 5464, 5466, 5468, 5500, 5502, 5508, 5514, 5516, 5518, 5520, 5540, 5542, "
     "5544, 5550, 5552-5554, 5556, 5560, 5562, 5564, 5566, 5568, 5570, 5572, 5574, 5576, 5578-5580, "
     "5582-5584, 5586, 5588, 5592-5600, 5602-5604, 5606, 5608, 5610, 5612, 5614-5615, 5619-5620, 5622, "
     "5624, 5626, 5628, 5636, 5638, 5640, 5642, 5644, 5646, 5648, 5650, 5652, 5656, 5658-5660, 5662, "
     "5664, 5666, 5668, 5670-5672, 5674, 5676, 5680, 5682-5691, 5693, 5695-5700, 5702, 5704, 5706, "
     "5708-5709, 5714, 5716, 5718, 5720, 5722-5726, 5729-5734, 5736, 5742, 5750, 5752, 5754, 5768, 5770, "
     "5780, 5782, 5794, 5804, 5806, 5816, 5818, 5820-5821, 5830, 5832, 5834, 5836, 5840-5841, 5858, 5860, "
     "5870, 5872, 5874, 5884, 5886, 5900, 5902-5904, 5906-5908, 5910, 5912, 5914, 5916, 5918, 5920, 5932, "
     "5934, 5936, 5940, 5942, 5944, 5946, 5950, 5956, 5958, 5964, 5968, 5970, 5972, 5974, 5980, 5982, "
     "5984, 6826, 6850-6852, 6854-6856, 6858, 6860, 6862, 6864, 6866-6867, 6869-6870, 6872, 6874, "
     "6876-6877, 6879-6884, 6886, 6888, 6890, 6892-6894, 6896, 6898, 6900, 6902-6904, 6920, 6922, "
     "6928-6931, 6933-6934, 6936, 6938, 6940-6941, 6943, 6945-6946, 6948, 6951, 6956-6957, 6959-6966, "
     "6970, 6972, 6974-6976, 6978, 6980, 6982-6984, 6986, 6988, 6990-6992, 6994, 6996, 6998, 7000, 7002, "
     "7004, 7006, 7008, 7010, 7012, 7014-7016, 7018, 7020, 7022, 7024, 7026, 7028, 7030, 7032, 7034-7040, "
     "7042, 7044, 7046-7050, 7052, 7054, 7056-7058, 7060, 7062, 7064, 7066, 7068-7070, 7072-7074, 7076, "
     "7078, 7080, 7082-7084, 7086-7088, 7090, 7092, 7094, 7096, 7098-7099, 7101-7102, 7104, 7106, 7108, "
     "7110, 7112, 7114-7118, 7120, 7122, 7124, 7126, 7128-7129, 7134, 7200, 7202, 7204, 7206, 57920"},
    {48,
     "5105, 5110, 5115, 5120, 5125, 5130, 5135, 5145, 5150, 5155, 5175, 5204-5206, 5210-5211, 5220, 5225, "
     "5240, 5242, 5244, 5246, 5262, 5264, 5266, 5276, 5278, 5280, 5300, 5302-5303, 5310, 5312, 5314, "
     "5322, 5324-5325, 5350, 5352, 5354, 5370, 5372, 5374, 5376, 5378, 5380, 5386, 5388, 5390, 5396, "
     "5398, 5400, 5406, 5408, 5410, 5416, 5418, 5420, 5426, 5428, 5430, 5436, 5438, 5440, 5448, 5450, "
     "5452, 5458, 5460, 5462, 5504, 5506, 5510, 5512, 5760, 5762, 5764, 5766, 5772, 5774, 5776, 5778, "
     "5784, 5786, 5788, 5790, 5796, 5798, 5800, 5802, 5808, 5810, 5812, 5814, 5822, 5850, 5852, 5854, "
     "5856, 5862, 5864, 5866, 5868, 5876, 5878, 5880, 5882, 5930, 5952, 5954, 5960, 5962, 6005, 6010, "
     "6015, 6020, 6025, 6030, 6035, 6040, 6045, 6050, 6060, 6070, 6080, 6090, 6100, 6105, 6115, 6125, "
     "6135, 6145, 6155, 6160, 6165, 6170, 6315, 6320, 6325, 6330, 6335, 6340, 6350, 6360, 6370, 6380, "
     "6390, 6395, 6405, 6415, 6425, 6435, 6445, 6448, 6450, 6460, 6470, 6475, 6480, 6485, 6490, 6495, "
     "6500, 6510, 6520, 6530, 6540, 6550, 6560, 6567, 6572, 6575, 6582-6583, 6587-6588, 6590, 6595, 6605, "
     "6615, 6625, 6635, 6645, 6650, 6660, 6670, 6680, 6690, 6700, 6703, 6705, 6715, 6723, 6726, 6730, "
     "6735, 6740, 6745, 6750, 6755, 6770, 6775, 6780, 6782, 6785, 6790, 6795, 6800, 6805, 6810, 6815"},
    {38, "4990-4994"},
    {6, "5095-5099"},
    {25, "5006"},
    {57, "5007"},
    {31, "5031, 7130, 7132"},
    {47, "5100, 5200, 5215, 5260, 5274, 6000, 6820, 6825"},
    {16, "5101, 5102, 6001, 6002"},
    {32, "5195, 5727, 5728, 6725, 6937, 6949"},
    {14, "5368, 5405"},
    {30, "5457"},
};
// Here 14 is 8 + 4 + 2, Newfoundland and Labrador, New Brunswick and Nova Scotia, and 49 is 32 +
// 16 + 1, British Columbia, Manitoba and Yukon.
const Masked kInventoryB[] = {
    {kEvery,
     "7502, 7504, 7506, 7508, 7516, 7552, 7554, 7556, 7558, 7566, 7600, 7603-7604, 7606, 7608, 7610, "
     "7616, 7654, 7656, 7658, 7660, 7663-7665, 7667, 7670, 7672, 7674, 7676-7678, 7680-7682, 7702, 7706, "
     "7708, 7712, 7714, 7727, 7729, 7737, 7739, 7741, 7752, 7758, 7760, 7762, 7764, 7777, 7783, 7785, "
     "7787, 7789, 7793, 7795-7796, 7798, 7800, 7804, 7810-7814, 7818, 7820, 7825, 7827, 7833, 7835, 7837, "
     "7839, 7842, 7844-7845, 7847, 7852, 7856, 7858, 7860-7861, 7863, 7865, 7867, 7869-7873, 7876-7877, "
     "7880, 7882-7883, 7885, 7887-7888, 7890-7891, 7893-7895, 7899-7900, 7902, 7904, 7908, 7910, 7924, "
     "7926, 7928, 7930, 8000, 8002, 8007, 8014, 8016, 8018, 8020, 8022, 8024, 8026, 8028, 8030, 8032, "
     "8034, 8036, 8038, 8040, 8042, 8044, 8046, 8048, 8050, 8052, 8054, 8056, 8058, 8060, 8062-8063, "
     "8070-8072, 8077, 8080, 8082, 8084, 8086, 8088, 8090, 8092, 8094, 8096, 8098, 8100, 8102, 8104, "
     "8106, 8108, 8110, 8112, 8114, 8116, 8118, 8120, 8122, 8124, 8127-8128, 8134, 8200, 8202, 8204, "
     "8206, 8210, 8212, 8218, 8220, 8222, 8224, 8226, 8228, 8230, 8232, 8234, 8236, 8238, 8240, 8242, "
     "8244, 8246, 8248, 8250, 8252, 8254, 8256, 8258, 8260, 8262, 8266, 8272, 8274, 8278, 8280, 8282, "
     "8284, 8286, 8288, 8290, 8292, 8294, 8296, 8298, 8300, 8302, 8304, 8306, 8308, 8310, 8312, 8314, "
     "8316, 8318, 8320, 8322, 8324, 8326-8328, 8402, 8404, 8410, 8412, 8416, 8418-8422, 8502, 8504, 8508, "
     "8510, 8512, 8514, 8516, 8518, 8520, 8550-8553, 8555-8558, 8560-8562, 8567, 8569-8570, 8572, 8574, "
     "8576, 8578, 8582, 8600, 8602, 8604, 8627, 8629, 8631, 8637, 8652, 8654, 8656, 8662, 8677, 8679, "
     "8687, 8691, 8693, 8752, 8754-8755, 8763-8771, 8774, 8776, 8789, 8791, 8852, 8854, 8856, 8858, 8862, "
     "8902, 8904, 8910, 8912, 8916, 8918, 8920, 8922, 8952, 8954, 8960, 8962, 8966, 8968, 8970, 8972, "
     "8976"},
    {14, "8423-8427, 8430-8434, 8436"},
    {49, "8452-8454, 8456, 8460, 8462, 8469, 8470, 8474, 8476"},
};
// The perishable crops of inventory list A: they carry no ending inventory.
constexpr const char* kPerishable =
    "4990-4998, 5000, 5004, 5006-5007, 5009-5010, 5012, 5016, 5018, 5020, 5022, 5024, 5030-5032, 5034, "
    "5036, 5038, 5040, 5042, 5044, 5046, 5048, 5050, 5052, 5054, 5056, 5058-5064, 5066-5067, 5095-5099, "
    "6920, 6922, 6946, 6948-6949, 6951, 6970, 6972, 6974-6976, 6978, 6980, 6982-6984, 6986, 6990-6991, "
    "6994, 6996, 6998, 7008, 7010, 7012, 7014-7016, 7018, 7020, 7022, 7024, 7026, 7028, 7030, 7032, "
    "7034-7040, 7042, 7044, 7046-7050, 7052, 7054, 7056-7058, 7060, 7062, 7064, 7066, 7068-7070, 7072, "
    "7074, 7076, 7078, 7080, 7082-7084, 7086-7088, 7090, 7092, 7094, 7096, 7098-7099, 7200, 7202, 7204, "
    "7206";

// The lists answer whether a code exists, the two maps where it may be used. Inventory codes are
// in both forms, and the lists for them are made from the maps' keys, so the two can't drift
// apart.
struct Tables {
    std::map<CodeList, std::vector<std::string>> lists;
    // std::less<> lets the map be searched with a string_view, without making a string for each
    // lookup.
    std::map<std::string, int, std::less<>> inventoryA;
    std::map<std::string, int, std::less<>> inventoryB;
    // Kept out of the lists because it has no CodeList value; it must therefore be sorted on its
    // own.
    std::vector<std::string> perishable;
};

const Tables& tables() {
    // A local static is set up once, even when several threads arrive together, and is const from
    // then on. References into it stay valid until the program ends.
    static const Tables t = [] {
        Tables t;
        t.lists[CodeList::Farming] = expand(kFarming);
        t.lists[CodeList::Fishing] = expand(kFishing);
        t.lists[CodeList::Expense] = expand(kExpense);
        t.lists[CodeList::Commodity] = expand(kCommodity);
        t.lists[CodeList::ProgramPayment] = expand(kProgramPayment);
        t.lists[CodeList::ProductiveCapacity] = expand(kProductiveCapacity);
        // A code met for the first time gets a mask of 0 from the map, so the first |= simply
        // stores the row's mask.
        for (const Masked& m : kInventoryA)
            for (std::string& c : expand(m.codes)) t.inventoryA[std::move(c)] |= m.mask;
        for (const Masked& m : kInventoryB)
            for (std::string& c : expand(m.codes)) t.inventoryB[std::move(c)] |= m.mask;
        // This has to follow the loops that fill the maps, as it copies their keys. The masks are
        // left behind: the InventoryA list holds the codes of every province together.
        for (const auto& [code, mask] : t.inventoryA) t.lists[CodeList::InventoryA].push_back(code);
        for (const auto& [code, mask] : t.inventoryB) t.lists[CodeList::InventoryB].push_back(code);
        t.perishable = expand(kPerishable);
        // perishableCrop uses a binary search, which needs this order. A repeated code would do no
        // harm there, so none are removed.
        std::sort(t.perishable.begin(), t.perishable.end());
        for (auto& [list, codes] : t.lists) {
            std::sort(codes.begin(), codes.end());
            // std::unique removes only neighbours that are equal, so the sort has to come first.
            // The order is that of text, the same one codeFound searches by.
            codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
        }
        return t;
    }();
    return t;
}

// An unknown code gives 0, which shares no bit with any province, so callers need no separate test
// for a code that is not found.
int maskOf(const std::map<std::string, int, std::less<>>& table, std::string_view code) {
    auto it = table.find(code);
    return it == table.end() ? 0 : it->second;
}

} // namespace

// Gives one bit for a two-letter province code, in capitals or not: "nb" gives 4. The values must
// agree with the masks in the inventory tables above.
int provinceMask(std::string_view province) {
    std::string p(province);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for accented letters.
    for (char& c : p) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (p == "NT") return kNorthwestTerritories;
    if (p == "BC") return 32;
    if (p == "MB") return 16;
    if (p == "NL") return 8;
    if (p == "NB") return 4;
    if (p == "NS") return 2;
    if (p == "YT") return 1;
    // With no bit set, inventoryCodeAllowed refuses every code, so a blank or other province can
    // use only the codes that need no list.
    return 0;
}

// A list without a table gives an empty vector. It is static, so the returned reference is valid
// in that case too.
const std::vector<std::string>& codesOf(CodeList list) {
    static const std::vector<std::string> none;
    const auto& lists = tables().lists;
    auto it = lists.find(list);
    return it == lists.end() ? none : it->second;
}

// The code must match in full, zeros included: "002" is a commodity code, "2" is not found. For
// the inventory lists this says only that the code exists, not that a province may use it.
bool codeFound(CodeList list, std::string_view code) {
    const auto& codes = codesOf(list);
    return std::binary_search(codes.begin(), codes.end(), code, std::less<>());
}

// Being allowed in either list is enough. Code 5101 has mask 16 in list A: with Manitoba's 16 the
// common bits are 16 and it is allowed, with British Columbia's 32 they are 0 and it is refused.
bool inventoryCodeAllowed(std::string_view code, int mask) {
    return (maskOf(tables().inventoryA, code) & mask) != 0 || (maskOf(tables().inventoryB, code) & mask) != 0;
}

// The province plays no part here: a code counts as perishable even where inventoryCodeAllowed
// would refuse it.
bool perishableCrop(std::string_view code) {
    const auto& p = tables().perishable;
    return std::binary_search(p.begin(), p.end(), code, std::less<>());
}

// ---------------------------------------------------------------- the statements' code cells

namespace {

// Starts with a space because it is joined straight onto the list names in the refusal.
constexpr const char* kGuide = " in Farming Income and the AgriStability and AgriInvest Programs Harmonized Guide";

// One row for each column whose codes are checked. A new column needs only a row here, as
// sectionCodeRefusal takes both the rule and the wording from it.
struct CodeColumn {
    std::string_view column;
    std::string_view free1, free2;   // codes that need no list
    // A code passes if either list has it. A column with a single list names it twice, which costs
    // a second search but changes no answer.
    CodeList first, second;
    // When this is set, first and second are not consulted; the check goes through the province
    // masks instead.
    bool inventory;                  // the inventory lists, by province
    const char* lists;               // the lists named in the refusal
};
const CodeColumn kCodeColumns[] = {
    {"section7_code", "4001", {}, CodeList::InventoryA, CodeList::InventoryB, true,
     "Inventory Code Lists A and B"},
    {"section8_code", "4000", {}, CodeList::InventoryA, CodeList::InventoryB, true,
     "Inventory Code Lists A and B"},
    {"section10_code", "4002", {}, CodeList::Expense, CodeList::Commodity, false,
     "Expense Code List and Commodity List"},
    {"section12_code", "4004", {}, CodeList::Expense, CodeList::Commodity, false,
     "Expense Code List and Commodity List"},
    {"section11_code", "4003", "4020", CodeList::Commodity, CodeList::ProgramPayment, false,
     "Commodity List and Program Payment Lists"},
    {"section9_code", "4005", {}, CodeList::ProductiveCapacity, CodeList::ProductiveCapacity, false,
     "Productive Capacity Inventory Codes List"},
};

} // namespace

// No value means that there is nothing to object to; otherwise the text is the message for the
// user. The parameter is the number that the function provinceMask returns, and hides that
// function's name in here.
std::optional<std::string> sectionCodeRefusal(std::string_view column, std::string_view code, int provinceMask) {
    for (const CodeColumn& c : kCodeColumns) {
        if (c.column != column) continue;
        // The codes that need no list pass before the province is looked at, so 4001 is accepted
        // in section 7 even with a mask of 0. An unused free2 is empty and must not match an empty
        // code, which is refused like an unknown one.
        if (code == c.free1 || (!c.free2.empty() && code == c.free2)) return std::nullopt;
        if (c.inventory) {
            // The same code may pass in one province and fail in another, so the message for these
            // columns ends by naming the province as the reason.
            if (inventoryCodeAllowed(code, provinceMask)) return std::nullopt;
            return "Code can't be found in " + std::string(c.lists) + kGuide + " for current province.";
        }
        if (codeFound(c.first, code) || codeFound(c.second, code)) return std::nullopt;
        return "Code can't be found in " + std::string(c.lists) + kGuide + ".";
    }
    // A column without a row in the table is not checked at all, and any code in it is accepted.
    return std::nullopt;
}

// ---------------------------------------------------------------- descriptions

Descriptions Descriptions::parse(std::string_view options) {
    // The tag must match exactly, with its empty value in single quotes. Options written in
    // another way are passed over without an error.
    static constexpr std::string_view kOpen = "<option value=''>";
    static constexpr std::string_view kClose = "</option>";
    Descriptions d;
    size_t at = 0;
    while ((at = options.find(kOpen, at)) != std::string_view::npos) {
        at += kOpen.size();
        size_t end = options.find(kClose, at);
        // An entry without a closing tag runs to the end of the text instead of being lost.
        if (end == std::string_view::npos) end = options.size();
        const std::string_view entry = options.substr(at, end - at);
        // The next search starts where this entry ends, so the position moves forward on every
        // turn, also when the entry is skipped below.
        at = end;
        // The code is the run of digits; one separator follows it.
        size_t digits = 0;
        while (digits < entry.size() && entry[digits] >= '0' && entry[digits] <= '9') ++digits;
        // Entries that do not start with a digit, such as a heading or a prompt, have no code to
        // be stored under.
        if (digits == 0) continue;
        // An entry "123 Text" gives code "123" and text "Text". One made up of digits alone gets
        // an empty text; the test keeps substr from starting past the end, which would throw.
        const std::string_view text = digits < entry.size() ? entry.substr(digits + 1) : std::string_view();
        // If a code comes twice, try_emplace keeps the first description and ignores the later
        // one.
        d.byCode_.try_emplace(std::string(entry.substr(0, digits)), text);
    }
    return d;
}

// The result points into the stored text, so it must not outlive this object. An empty result can
// mean a blank code, an unknown code or an entry without text.
std::string_view Descriptions::find(std::string_view code) const {
    if (code.empty()) return {};
    auto it = byCode_.find(code);
    return it == byCode_.end() ? std::string_view() : std::string_view(it->second);
}

// All the lists are parsed together at the first call for any one of them, so that call does the
// whole work and later ones only look up.
const Descriptions& descriptions(DescriptionList list) {
    static const std::map<DescriptionList, Descriptions> all = [] {
        std::map<DescriptionList, Descriptions> m;
        // A list kind must be named here to get its descriptions; one left out falls back to the
        // empty table below, and every lookup in it gives empty text.
        for (DescriptionList l : {DescriptionList::Commodity, DescriptionList::Livestock, DescriptionList::Crop,
                                  DescriptionList::ProductiveCapacity, DescriptionList::PurchaseInput,
                                  DescriptionList::Receivable, DescriptionList::Payable})
            m.emplace(l, Descriptions::parse(detail::descriptionOptions(l)));
        return m;
    }();
    static const Descriptions none;
    auto it = all.find(list);
    return it == all.end() ? none : it->second;
}

// Gives the whole stored entry, tabs included. Use descriptionPart and unitPart to take it apart;
// as the tables last as long as the program, the views stay valid.
std::string_view describe(DescriptionList list, std::string_view code) { return descriptions(list).find(code); }

// An entry without a tab is all description: find then gives npos, and substr takes everything.
std::string_view descriptionPart(std::string_view entry) { return entry.substr(0, entry.find('\t')); }

// The unit is the second of the parts between tabs. If "Wheat", "Tonnes" and a third part are
// joined by tabs, this gives "Tonnes"; with no tab at all there is no unit.
std::string_view unitPart(std::string_view entry) {
    const size_t tab = entry.find('\t');
    if (tab == std::string_view::npos) return {};
    const std::string_view rest = entry.substr(tab + 1);
    // The second tab may be missing, in which case the unit runs to the end of the entry.
    return rest.substr(0, rest.find('\t'));
}

} // namespace t1::farm
