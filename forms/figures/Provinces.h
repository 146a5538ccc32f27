// The provinces and territories: the lists and the per-province tables the
// forms read, built from each jurisdiction's own module.
#pragma once

#include "forms/figures/Federal.h"
#include "model/Registry.h"

#include <string>
#include <string_view>
#include "forms/figures/provinces/AB.h"
#include "forms/figures/provinces/BC.h"
#include "forms/figures/provinces/MB.h"
#include "forms/figures/provinces/NB.h"
#include "forms/figures/provinces/NL.h"
#include "forms/figures/provinces/NS.h"
#include "forms/figures/provinces/NT.h"
#include "forms/figures/provinces/NU.h"
#include "forms/figures/provinces/ON.h"
#include "forms/figures/provinces/PE.h"
#include "forms/figures/provinces/SK.h"
#include "forms/figures/provinces/YT.h"

#include <string_view>

namespace t1::prov {

// The provinces and territories with a 428 form (Quebec files its own return).
inline constexpr const char* kWith428[] = {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "SK", "YT"};
// The provinces and territories of residence.
inline constexpr const char* kResidence[] = {"AB", "BC", "MB", "NB", "NL", "NS", "NT",
                                             "NU", "ON", "PE", "QC", "SK", "YT"};

// What the engine knows of each jurisdiction: its line in Part 1 of T2203
// (income allocated to it), its credit forms in a multiple-jurisdiction
// return, and whether its credit form also follows business done there.
inline constexpr ProvinceEntry kEngineTable[] = {
    {"NL", "line52100", true, {"NL479", nullptr}, false},
    {"PE", "line52110", true, {"PE479", nullptr}, false},
    {"NS", "line52120", true, {"NS479", nullptr}, false},
    {"NB", "line52130", true, {"NB479", nullptr}, false},
    {"QC", "line52140", true, {"QC479", nullptr}, false},
    {"ON", "line52150", true, {"ON479", "ON479-A"}, true},
    {"MB", "line52160", true, {"MB479", nullptr}, true},
    {"SK", "line52170", true, {"SK479", nullptr}, false},
    {"AB", "line52180", true, {"AB479", nullptr}, false},
    {"BC", "line52190", true, {"BC479", nullptr}, true},
    {"NT", "line52200", true, {"NT479", nullptr}, false},
    {"YT", "line52210", true, {"YT479", "YT(S14)"}, true},
    {"NR", "line52220", false, {nullptr, nullptr}, false},
    {"NU", "line52230", true, {"NU479", nullptr}, true},
};

// The lines of each province's credits on its 428MJ form, in the order the
// multiple-jurisdiction charts list them ("50000" where it has none).
struct MJCreditLines {
    const char* code;
    const char* lines[8];
};
inline constexpr MJCreditLines kMJCreditLines[] = {
    {"AB", {"56200", "56270", "56340", "56410", "50000", "56480", "57860", "57940"}},
    {"BC", {"50000", "50000", "56350", "56420", "57800", "56490", "57870", "57950"}},
    {"MB", {"56860", "56870", "56880", "56890", "56900", "56910", "56920", "56930"}},
    {"NB", {"59310", "59320", "59330", "59340", "59350", "59360", "59370", "56940"}},
    {"NL", {"56150", "56220", "56290", "56360", "57740", "56430", "57810", "57890"}},
    {"NS", {"56170", "56240", "56310", "56380", "57760", "56450", "57830", "57910"}},
    {"NT", {"56760", "56780", "56800", "56820", "57960", "56840", "58000", "57980"}},
    {"NU", {"56770", "56790", "56810", "56830", "57970", "56850", "58010", "57990"}},
    {"ON", {"50000", "50000", "56320", "56390", "50000", "56460", "57840", "57920"}},
    {"PE", {"56160", "56230", "56300", "56370", "57750", "56440", "57820", "57900"}},
    {"SK", {"56190", "56260", "56330", "56400", "50000", "56470", "57850", "57930"}},
    {"YT", {"50000", "50000", "59430", "59440", "59450", "59460", "59470", "56950"}},
};

// The final line of each province's 428 form: its provincial tax, which
// T1 line 42800 takes for the province of residence.
struct FinalLine428 {
    const char* code;
    const char* form;
    const char* line;
};
inline constexpr FinalLine428 kFinalLines428[] = {
    {"AB", "AB428", "line66"}, {"BC", "BC428", "line91"}, {"MB", "MB428", "line82"}, {"NB", "NB428", "line97"},
    {"NL", "NL428", "line105"}, {"NS", "NS428", "line95"}, {"NT", "NT428", "line66"}, {"NU", "NU428", "line66"},
    {"ON", "ON428", "line90"}, {"PE", "PE428", "line97"}, {"SK", "SK428", "line81"}, {"YT", "YT428", "line79"},
};

// T1 line 47900: the form and line of each province's refundable credits
// for its residents (Prince Edward Island's are on its 428)...
struct RefundableCredit {
    const char* prov;
    const char* form;
    const char* field;
};
inline constexpr RefundableCredit kRefundableCredits[] = {
    {"AB", "T89", "line3"},       {"BC", "BC479", "line42"}, {"MB", "MB479", "line100"},
    {"NB", "NB(S12)", "line7"},   {"NL", "NL479", "line9"},  {"NS", "NS479", "line5"},
    {"NT", "NT479", "line62510"}, {"NU", "NU479", "line21"}, {"ON", "ON479", "line20"},
    {"SK", "SK479", "line59800"}, {"YT", "YT479", "line5"},
};
// ...and those a return with income allocated to the province (its T2203
// line) also claims.
struct AllocatedRefundableCredit {
    const char* prov;
    const char* line;
    const char* form;
    const char* field;
};
inline constexpr AllocatedRefundableCredit kAllocatedRefundableCredits[] = {
    {"NL", "line52100", "T1129", "line6"},   {"ON", "line52150", "ON479", "line63300"},
    {"MB", "line52160", "MB479", "line100"}, {"AB", "line52180", "T89", "line3"},
    {"BC", "line52190", "BC479", "line42"},  {"YT", "line52210", "YT479", "line5"},
    {"NU", "line52230", "NU479", "line21"},
};

// The provincial credits only one spouse may claim: each is ticked when its
// form starts, and a spouse's return added later gives it up.
struct OneSpouseCredit {
    const char* province;
    const char* form;
    const char* line;
};
inline constexpr OneSpouseCredit kOneSpouseCredits[] = {
    {"BC", "BC479", "line60330"}, {"MB", "MB479", "line7"},     {"NB", "NB428", "line61570"},
    {"NL", "NL428", "line61870"}, {"NS", "NS428", "line61950"}, {"NT", "NT479", "line7"},
    {"PE", "PE428", "line63370"},
};

// The pages that differ by province. `name` is the page's file name, "{P}"
// standing for the province's code. A row applies to the page numbered
// `page` (0: every page) of `form`, for the provinces listed, or for the
// province chosen on the form (`byChoice`, S5AMJ's part 3) instead of the
// province of residence. Rows apply in order; a later row wins.
struct ProvincePage {
    const char* form;
    int page;
    const char* name;
    const char* provinces[8];
    bool byChoice = false;
};
inline constexpr ProvincePage kProvincePages[] = {
    {"ID", 1, "ID-{P}", {"BC", "NL", "NU", "NT", "ON", "PE", "QC", "YT"}},
    {"ID", 2, "ID-2-{P}", {"BC", "NL", "NT", "NU", "ON", "QC", "YT"}},
    {"ID", 2, "ID-2-XX", {"AB", "NB", "MB", "NS", "SK"}},
    {"T1", 2, "T1-2-QC", {"QC"}},
    {"T1", 3, "T1-3-QC", {"QC"}},
    {"T1", 4, "T1-4-QC", {"QC"}},
    {"T1", 5, "T1-5-{P}", {"ON", "QC", "YT"}},
    {"S5A", 3, "S5A-3-{P}", {"BC", "ON"}},
    {"S5AMJ", 2, "S5AMJ-2{P}", {"BC", "ON"}, true},
    {"S6", 1, "S6-{P}", {"AB", "NU", "QC"}},
    {"S6", 2, "S6-2-{P}", {"AB", "NU", "QC"}},
    {"S6", 3, "S6-3-{P}", {"AB", "NU", "QC"}},
    {"S5A", 1, "S5A-{P}", {"ON", "BC", "MB", "PE", "YT"}},
    {"S5AMJ", 1, "S5AMJ-{P}", {"ON", "BC", "MB", "PE", "YT"}, true},
};
// The forms whose Quebec resident's pages are their own ("S2-QC", "S2-3-QC").
inline constexpr const char* kQuebecPageForms[] = {"S2", "S8", "S11"};

// The printed forms that differ by province: `form` prints as `name` ("{P}"
// the province) for the provinces listed.
struct ProvincePrint {
    const char* form;
    const char* name;
    const char* provinces[12];
};
inline constexpr ProvincePrint kProvincePrints[] = {
    {"T1", "T1-{P}", {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "ON", "PE", "QC", "SK", "YT"}},
    {"S2", "S2-QC", {"QC"}},
    {"S8", "S8-QC", {"QC"}},
    {"S11", "S11-QC", {"QC"}},
    {"S5A", "S5A-{P}", {"ON", "BC", "QC", "YT"}},
    {"S6", "S6-{P}", {"AB", "NU", "QC"}},
};

// Whether a code is among a row's provinces.
template <size_t N>
constexpr bool listed(const char* const (&codes)[N], std::string_view code) {
    for (const char* c : codes)
        if (c && code == c) return true;
    return false;
}
// A page or print name with "{P}" replaced by the province's code.
inline std::string withProvince(std::string_view name, std::string_view code) {
    std::string out(name);
    if (auto at = out.find("{P}"); at != std::string::npos) out.replace(at, 3, code);
    return out;
}

// The most a spouse can transfer of the disability amount: Schedule 2 line
// 35700 federally, the provincial S2 line 59070 elsewhere.
struct SpouseTransferCap {
    const char* form;
    const char* line;
    Figure max;
};
inline constexpr SpouseTransferCap kDisabilityTransferCaps[] = {
    {"S2", "line35700", fed::kDisabilityAmount},     {"AB(S2)", "line59070", ab::kDisabilityAmount},
    {"BC(S2)", "line59070", bc::kDisabilityAmount},  {"MB(S2)", "line59070", mb::kDisabilityAmount},
    {"NB(S2)", "line59070", nb::kDisabilityAmount},  {"NL(S2)", "line59070", nl::kDisabilityAmount},
    {"NT(S2)", "line59070", nt::kDisabilityAmount},  {"NS(S2)", "line59070", ns::kDisabilityAmount},
    {"ON(S2)", "line59070", on::kDisabilityAmount},  {"PE(S2)", "line59070", pe::kDisabilityAmount},
    {"SK(S2)", "line59070", sk::kDisabilityAmount},  {"YT(S2)", "line59070", yt::kDisabilityAmount},
    {"NU(S2)", "line59070", nu::kDisabilityAmount},
};


// ---------------------------------------------------------------- dependant amounts (S5A)

// A province's dependant amounts on the dependant form: the amount for
// infirm dependants 18 or older (line 58200: base and most), the caregiver
// amount (line 58400: base and most), the disability amount transferred
// from a dependant with the supplement for a child under 18 (line 58480:
// amount, the child care and attendant care threshold, the supplement),
// the allowable medical expenses for other dependants (line 58729: the cap
// of 3% of net income, the most for each dependant, negative for none) and
// the most adoption expenses for each child (line 58330). A province not
// listed takes kNoDependantAmounts.
struct DependantAmounts {
    const char* province;
    Figure infirmBase, infirmMax;
    Figure caregiverBase, caregiverMax;
    Figure disabilityAmount, supplementThreshold, supplementMax;
    Figure medicalThresholdCap, medicalMax;
    Figure adoptionMax;
};
inline constexpr Figure kNoMaximum = T1_FIGURE(-1);
inline constexpr DependantAmounts kDependantAmounts[] = {
    {"AB", T1_FIGURE(21038), T1_FIGURE(12669), T1_FIGURE(32811), T1_FIGURE(12669), ab::kDisabilityAmount,
     T1_FIGURE(3455), T1_FIGURE(12669), T1_FIGURE(2828), kNoMaximum, T1_FIGURE(18975)},
    {"BC", T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), bc::kDisabilityAmount,
     T1_FIGURE(3196), T1_FIGURE(5505), T1_FIGURE(2616), kNoMaximum, T1_FIGURE(19066)},
    {"MB", T1_FIGURE(8720), T1_FIGURE(3605), T1_FIGURE(15917), T1_FIGURE(3605), mb::kDisabilityAmount,
     T1_FIGURE(2112), T1_FIGURE(3605), T1_FIGURE(1728), kNoMaximum, T1_FIGURE(10000)},
    {"NB", T1_FIGURE(13753), T1_FIGURE(5686), T1_FIGURE(25103), T1_FIGURE(5686), nb::kDisabilityAmount,
     T1_FIGURE(3330), T1_FIGURE(5686), T1_FIGURE(2724), kNoMaximum, T1_FIGURE(0)},
    {"NL", T1_FIGURE(10818), T1_FIGURE(3435), T1_FIGURE(20224), T1_FIGURE(3435), nl::kDisabilityAmount,
     T1_FIGURE(2920), T1_FIGURE(3435), T1_FIGURE(2356), kNoMaximum, T1_FIGURE(14599)},
    {"NS", T1_FIGURE(8481), T1_FIGURE(2798), T1_FIGURE(18575), T1_FIGURE(4898), ns::kDisabilityAmount,
     T1_FIGURE(2346), T1_FIGURE(3449), T1_FIGURE(1637), kNoMaximum, T1_FIGURE(0)},
    {"NT", T1_FIGURE(13929), T1_FIGURE(5758), T1_FIGURE(25424), T1_FIGURE(5758), nt::kDisabilityAmount,
     T1_FIGURE(3373), T1_FIGURE(5758), T1_FIGURE(2759), T1_FIGURE(5000), T1_FIGURE(0)},
    {"NU", T1_FIGURE(13929), T1_FIGURE(5758), T1_FIGURE(25424), T1_FIGURE(5758), nu::kDisabilityAmount,
     T1_FIGURE(3373), T1_FIGURE(5758), T1_FIGURE(2759), T1_FIGURE(0), T1_FIGURE(0)},
    {"ON", T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), on::kDisabilityAmount,
     T1_FIGURE(3422), T1_FIGURE(5843), T1_FIGURE(2806), T1_FIGURE(15127), T1_FIGURE(15127)},
    {"PE", T1_FIGURE(7412), T1_FIGURE(2446), T1_FIGURE(14399), T1_FIGURE(2446), pe::kDisabilityAmount,
     T1_FIGURE(2354), T1_FIGURE(4019), T1_FIGURE(1678), kNoMaximum, T1_FIGURE(0)},
    {"SK", T1_FIGURE(18624), T1_FIGURE(10894), T1_FIGURE(29499), T1_FIGURE(10894), sk::kDisabilityAmount,
     T1_FIGURE(3191), T1_FIGURE(10894), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0)},
    // The Yukon's dependant amounts follow the federal worksheets.
    {"YT", T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0),
     T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(19066)},
};
inline constexpr DependantAmounts kNoDependantAmounts = {"", T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0),
    T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0), T1_FIGURE(0)};
inline const DependantAmounts& dependantAmounts(std::string_view province) {
    for (const DependantAmounts& d : kDependantAmounts)
        if (province == d.province) return d;
    return kNoDependantAmounts;
}
// Ontario's caregiver amount (ON428 line 58185) and British Columbia's
// (BC428 line 58175): base and most.
inline constexpr Figure kOntarioCaregiverBase = T1_FIGURE(25838);
inline constexpr Figure kOntarioCaregiverMax = T1_FIGURE(5844);
inline constexpr Figure kBritishColumbiaCaregiverBase = T1_FIGURE(24134);
inline constexpr Figure kBritishColumbiaCaregiverMax = T1_FIGURE(5505);
// Tuition transferred from a child: Ontario's most (line 58600).
inline constexpr Figure kOntarioTuitionTransferMax = T1_FIGURE(7033);
// The Yukon's amounts for an infirm dependant 18 or older and for an
// infirm child under 18, from the federal ones.
inline constexpr Figure kYukonCaregiverBase = fed::kCaregiverSpouseBase;
inline constexpr Figure kYukonCaregiverMax = fed::kCaregiverSpouseMaximum;
inline constexpr Figure kYukonChildAmount = fed::kInfirmAddition;
// Most for one child on the children's activity lines of Schedule 5A's
// chart (lines 63800, 58326 and 58365), and for a child under 18 for whom
// line 31800 is claimed.
inline constexpr Figure kChildActivity63800Max = T1_FIGURE(1000);
inline constexpr Figure kChildActivity63800DisabledMax = T1_FIGURE(1500);
inline constexpr Figure kChildActivity58326Max = T1_FIGURE(500);
inline constexpr Figure kChildActivity58326DisabledMax = T1_FIGURE(1000);
inline constexpr Figure kChildActivity58365Max = T1_FIGURE(1000);

} // namespace t1::prov
