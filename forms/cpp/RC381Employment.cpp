// RC381: the months and maxima of both plans (lines A to J) and part 3, the
// contributions required and deducted on employment income under each plan.
#include "forms/cpp/RC381.h"
#include "forms/cpp/Shared.h"
#include "forms/figures/Federal.h"

namespace t1 {

using namespace contrib;
using namespace fed;

// ---------------------------------------------------------------- months and maxima

void FormRC381::line50372_cal() { resultWhole(of("line50372", "S8")); }
void FormRC381::line50374_cal() { resultWhole(of("line50374", "S8")); }
// Lines A and B are the month counts that scale everything below: 12 gives the full yearly
// amounts, 6 gives half and 0 gives none.
void FormRC381::lineA_cal() { resultWhole(of("month", "S8")); }
void FormRC381::lineB_cal() { resultWhole(of("monthQPP", "S8")); }
// Under the CPP for its months (C to F), under the QPP for its months (G to J).
void FormRC381::lineC_cal() { result(of("CPPAddMaxPensionableEarning", "S8") * n("lineA") / 12); }
void FormRC381::lineD_cal() { result(of("CPPMaxPensionableEarning", "S8") * n("lineA") / 12); }
void FormRC381::lineE_cal() { result(kCppBasicExemption * n("lineA") / 12); }
// The width of the band between the two ceilings, which equals line C less line D. With ceilings
// of 80,000 and 70,000 and six months it is 5,000.
void FormRC381::lineF_cal() {
    result((of("CPPAddMaxPensionableEarning", "S8") - of("CPPMaxPensionableEarning", "S8")) * n("lineA") / 12);
}
void FormRC381::lineG_cal() { result(of("CPPAddMaxPensionableEarning", "S8") * n("lineB") / 12); }
// The QPP lines use the same Schedule 8 ceilings and the same exemption constant as the CPP lines;
// only the month count differs.
void FormRC381::lineH_cal() { result(of("CPPMaxPensionableEarning", "S8") * n("lineB") / 12); }
void FormRC381::lineI_cal() { result(kCppBasicExemption * n("lineB") / 12); }
void FormRC381::lineJ_cal() {
    result((of("CPPAddMaxPensionableEarning", "S8") - of("CPPMaxPensionableEarning", "S8")) * n("lineB") / 12);
}

// ---------------------------------------------------------------- part 3: pensionable earnings

void FormRC381::line50329_cal() { resultIf(of("RC381", "S8") == 1, sumOf("line50329_RC381", "T4")); }
// Both earnings totals depend on Schedule 8's RC381 being 1, the same switch that makes CPT20 take
// its exemption from line E.
void FormRC381::line50339_cal() { resultIf(of("RC381", "S8") == 1, sumOf("line50339_RC381", "T4")); }
void FormRC381::part3_line3_cal() { result(n("line50329") + n("line50339")); }
void FormRC381::part3_line4_cal() { result(n("line50339")); }
void FormRC381::part3_line5_cal() { result(n("part3_line3")); }
// The CPP share of the pensionable earnings.
void FormRC381::part3_line6_cal() {
    // Guards the division when there are no earnings under either plan. Otherwise 30,000 under the
    // CPP out of 75,000 in all gives a share of 0.4.
    if (n("part3_line5") == 0) return resultWhole(0);
    result(n("part3_line4") / n("part3_line5"));
}

// ---------------------------------------------------------------- part 3: CPP

void FormRC381::part3_line7_cal() { result(n("lineC") * n("part3_line6")); }
void FormRC381::part3_line8_cal() { result(n("lineD") * n("part3_line6")); }
void FormRC381::part3_line9_cal() { result(n("lineE") * n("part3_line6")); }
void FormRC381::part3_line10_cal() { result(n("lineF") * n("part3_line6")); }
void FormRC381::part3_line11_cal() { result(std::min(n("line50339"), n("part3_line7"))); }
// The test uses the earnings of both plans together against the unshared line D, so a person can
// reach the second layer even when neither plan's earnings would do so alone.
void FormRC381::part3_line12_cal() { resultIf(n("part3_line3") > n("lineD"), n("part3_line11")); }
void FormRC381::part3_line13_cal() { resultIf(n("part3_line3") > n("lineD"), n("part3_line8")); }
void FormRC381::part3_line14_cal() { result(pos(n("part3_line12") - n("part3_line13"))); }
// Second-layer earnings, limited to the CPP's share of the band. Continuing the example, 30,000
// less 28,000 leaves 2,000, which is under 4,000 and stands.
void FormRC381::part3_line15_cal() { result(std::min(n("part3_line10"), n("part3_line14"))); }
// Removing the second-layer part here keeps the same earnings from being charged in both layers:
// 30,000 less 2,000 is 28,000.
void FormRC381::part3_line16_cal() { result(pos(n("part3_line11") - n("part3_line15"))); }
void FormRC381::part3_line17_cal() { result(n("part3_line9")); }
void FormRC381::part3_line18_cal() { result(pos(n("part3_line16") - n("part3_line17"))); }
void FormRC381::line50340_cal() { result(sumOf("line50340", "T4")); }
void FormRC381::part3_line20_cal() { result(n("line50340") * kCppBaseShare); }
void FormRC381::part3_line21_cal() { result(pos(n("line50340") - n("part3_line20"))); }
void FormRC381::part3_line22_cal() { result(n("part3_line18") * kCppBaseRate); }
void FormRC381::part3_line23_cal() { result(n("part3_line18") * kCppFirstAdditionalRate); }
void FormRC381::part3_line24_cal() { result(n("part3_line22") + n("part3_line23")); }
void FormRC381::line50341_cal() { result(sumOf("line50341", "T4")); }
void FormRC381::part3_line26_cal() { result(n("part3_line15") * kCppSecondAdditionalRate); }

// ---------------------------------------------------------------- part 3: QPP, for what the QPP months leave

void FormRC381::part3_line27_cal() { result(pos(n("lineG") - n("part3_line7"))); }
void FormRC381::part3_line28_cal() { result(pos(n("lineH") - n("part3_line8"))); }
void FormRC381::part3_line29_cal() { result(pos(n("lineI") - n("part3_line9"))); }
void FormRC381::part3_line30_cal() { result(pos(n("lineJ") - n("part3_line10"))); }
void FormRC381::part3_line31_cal() { result(std::min(n("line50329"), n("part3_line27"))); }
void FormRC381::part3_line32_cal() { resultIf(n("part3_line3") > n("lineH"), n("part3_line31")); }
void FormRC381::part3_line33_cal() { resultIf(n("part3_line3") > n("lineH"), n("part3_line28")); }
void FormRC381::part3_line34_cal() { result(pos(n("part3_line32") - n("part3_line33"))); }
void FormRC381::part3_line35_cal() { result(std::min(n("part3_line30"), n("part3_line34"))); }
void FormRC381::part3_line36_cal() { result(pos(n("part3_line31") - n("part3_line35"))); }
void FormRC381::part3_line37_cal() { result(n("part3_line29")); }
void FormRC381::part3_line38_cal() { result(pos(n("part3_line36") - n("part3_line37"))); }
void FormRC381::line50330_cal() { result(sumOf("line50330", "T4")); }
void FormRC381::part3_line40_cal() { result(n("line50330") * kQppBaseShare); }
void FormRC381::part3_line41_cal() { result(pos(n("line50330") - n("part3_line40"))); }
void FormRC381::part3_line42_cal() { result(n("part3_line38") * kQppBaseRate); }
void FormRC381::part3_line43_cal() { result(n("part3_line38") * kCppFirstAdditionalRate); }
void FormRC381::part3_line44_cal() { result(n("part3_line42") + n("part3_line43")); }
void FormRC381::line50331_cal() { result(sumOf("line50331", "T4")); }
void FormRC381::part3_line46_cal() { result(n("part3_line35") * kCppSecondAdditionalRate); }

// ---------------------------------------------------------------- part 3: deducted against required

void FormRC381::part3_line47_cal() { result(n("part3_line20")); }
void FormRC381::part3_line48_cal() { result(n("part3_line40")); }
void FormRC381::part3_line49_1_cal() { result(n("part3_line47") + n("part3_line48")); }
void FormRC381::part3_line49_cal() { result(n("part3_line49_1")); }
void FormRC381::part3_line50_cal() { result(n("part3_line22")); }
void FormRC381::part3_line51_cal() { result(n("part3_line42")); }
void FormRC381::part3_line52_1_cal() { result(n("part3_line50") + n("part3_line51")); }
void FormRC381::part3_line52_cal() { result(n("part3_line52_1")); }
void FormRC381::part3_line53_cal() { result(n("part3_line49") - n("part3_line52")); }
void FormRC381::part3_line54_cal() { result(n("part3_line21")); }
void FormRC381::part3_line55_cal() { result(n("part3_line41")); }
void FormRC381::part3_line56_1_cal() { result(n("part3_line54") + n("part3_line55")); }
void FormRC381::part3_line56_cal() { result(n("part3_line56_1")); }
void FormRC381::part3_line57_cal() { result(n("part3_line23")); }
void FormRC381::part3_line58_cal() { result(n("part3_line43")); }
void FormRC381::part3_line59_1_cal() { result(n("part3_line57") + n("part3_line58")); }
void FormRC381::part3_line59_cal() { result(n("part3_line59_1")); }
void FormRC381::part3_line60_1_cal() { result(n("part3_line56") - n("part3_line59")); }
void FormRC381::part3_line60_cal() { result(n("part3_line60_1")); }
void FormRC381::part3_line61_cal() { result(n("part3_line53") + n("part3_line60")); }
void FormRC381::part3_line62_cal() { result(n("line50341")); }
void FormRC381::part3_line63_cal() { result(n("line50331")); }
void FormRC381::part3_line64_1_cal() { result(n("part3_line62") + n("part3_line63")); }
void FormRC381::part3_line64_cal() { result(n("part3_line64_1")); }
void FormRC381::part3_line65_cal() { result(n("part3_line26")); }
void FormRC381::part3_line66_cal() { result(n("part3_line46")); }
void FormRC381::part3_line67_1_cal() { result(n("part3_line65") + n("part3_line66")); }
void FormRC381::part3_line67_cal() { result(n("part3_line67_1")); }
void FormRC381::part3_line68_1_cal() { result(n("part3_line64") - n("part3_line67")); }
void FormRC381::part3_line68_cal() { result(n("part3_line68_1")); }
void FormRC381::part3_line69_cal() { result(n("part3_line61") + n("part3_line68")); }

// An overpayment (line 69 above 0): the amounts required are claimed.
void FormRC381::part3_line70_cal() { resultIf(n("part3_line69") > 0, n("part3_line52")); }
void FormRC381::part3_line71_cal() { resultIf(n("part3_line69") > 0, n("part3_line59")); }
void FormRC381::part3_line72_cal() { resultIf(n("part3_line69") > 0, n("part3_line67")); }
void FormRC381::part3_line73_cal() { result(n("part3_line71") + n("part3_line72")); }
void FormRC381::part3_line74_cal() { resultIf(n("part3_line69") > 0, n("part3_line69")); }

// No overpayment: what was deducted, a shortfall met by another layer's excess.
namespace {
// Exactly zero counts as no overpayment, the complement of the tests above, so one branch or the
// other applies. The function has no form argument, so n() must find the form being calculated by
// itself; call it only from within a line's calculation.
bool noOverpayment() { return n("part3_line69") <= 0; }
} // namespace
void FormRC381::part3_line75_cal() {
    if (!noOverpayment()) return resultWhole(0);
    result(n("part3_line53") >= 0 ? n("part3_line52") : n("part3_line49"));
}
void FormRC381::part3_line76_cal() { resultIf(noOverpayment() && n("part3_line60") >= 0, n("part3_line59")); }
void FormRC381::part3_line77_cal() { resultIf(noOverpayment() && n("part3_line60") < 0, -n("part3_line60")); }
void FormRC381::part3_line78_cal() { resultIf(noOverpayment() && n("part3_line60") < 0, n("part3_line56")); }
void FormRC381::part3_line79_cal() {
    resultIf(noOverpayment() && n("part3_line60") < 0 && n("part3_line53") > 0,
             std::min(n("part3_line77"), n("part3_line53")));
}
void FormRC381::part3_line80_1_cal() { result(n("part3_line78") + n("part3_line79")); }
void FormRC381::part3_line80_cal() { result(n("part3_line80_1")); }
void FormRC381::part3_line81_cal() { resultIf(noOverpayment() && n("part3_line68") == 0, n("part3_line67")); }
void FormRC381::part3_line82_cal() { resultIf(noOverpayment() && n("part3_line68") < 0, -n("part3_line68")); }
void FormRC381::part3_line83_cal() { resultIf(noOverpayment() && n("part3_line68") < 0, n("part3_line64")); }
void FormRC381::part3_line84_cal() {
    resultIf(noOverpayment() && n("part3_line68") < 0 && n("part3_line61") > 0,
             std::min(n("part3_line82"), n("part3_line61")));
}
void FormRC381::part3_line85_1_cal() { result(n("part3_line83") + n("part3_line84")); }
void FormRC381::part3_line85_cal() { result(n("part3_line85_1")); }
void FormRC381::part3_line86_cal() {
    result(n("part3_line76") + n("part3_line80") + n("part3_line81") + n("part3_line85"));
}

} // namespace t1
