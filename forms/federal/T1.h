// The federal return "T1" (5000-R): one copy per return, holding every line
// from total income to the refund or balance owing, the federal bracket
// table of the year and the working values other forms read.
#pragma once

#include "forms/figures/Federal.h"
#include "model/FormBase.h"
#include "model/FormData.h"

#include <string_view>

namespace t1 {

// Every computed field of the T1, in declaration order. Each has a member
// <name>_cal() and an entry in the calculation table.
#define T1_COMPUTED_FIELDS(X) \
    X(line11500_1) X(line11500_under65) X(line12900_1) X(line13000_1) X(line14500_1) X(line14500_2) \
    X(adjusted_line11700) X(line15000_0) X(line15000_2) X(line23600_1) X(line23600_negative) X(line24500) \
    X(line45200_internal) X(spouse_pension_tax) X(line43700_QC_before_pension_split) \
    X(line43700_before_pension_split) X(line23400_TOSI) X(line23600_TOSI) X(line23600_TOSI_negative) \
    X(disability_child) X(spouse_claim30300) X(spouse_line14_T1032) X(spouse_line29_T1032) X(line33500_noSpouse) \
    X(line31800_dependent) X(basic_federal_tax) X(line30400_1) X(capital_gain_1) X(capital_gain) \
    X(capitalGain_deduction) X(line10100) X(line10120) X(line10130) X(line10400) X(line10105) X(line11300) \
    X(line11400) X(line11410) X(line11500) X(line11600) X(line11700) X(line11701) X(line11900) X(line11905) \
    X(line12000) X(line12010) X(line12100) X(line12200) X(line12500) X(line12599) X(line12600) X(line12700) \
    X(line12900) X(line12905) X(line12906) X(line13000) X(line13010) X(subtotal01) X(line13499) X(line13500) \
    X(line13699) X(line13700) X(line13899) X(line13900) X(line14099) X(line14100) X(line14299) X(line14300) \
    X(self_employ_1) X(self_employ) X(subtotal02) X(line14400) X(line14500) X(line14600) X(line14700_1) \
    X(line14700) X(line15000) X(line15000_1) X(line20600) X(line20700) X(line20800) X(line20805) X(line20810) \
    X(line21000) X(line21200) X(line21300) X(line21400) X(line21500) X(line21698) X(line21699) X(line21700) \
    X(line21900) X(line22100) X(line22200) X(line22215) X(line22300) X(line22400) X(line22900) X(line23100) \
    X(line23200) X(line23300) X(line23300_1) X(line23400) X(line23500) X(line23600) X(line24400) X(line24900) \
    X(line24901) X(line25000) X(line25100) X(line25200) X(line25300) X(line25395) X(line25400) X(line25500) \
    X(line25600) X(line25700) X(line25700_1) X(subtotal03) X(line26000) X(line1) X(col1_line1) X(col1_line3) \
    X(col1_line5) X(col1_line7) X(col2_line1) X(col2_line3) X(col2_line5) X(col2_line7) X(col3_line1) \
    X(col3_line3) X(col3_line5) X(col3_line7) X(col4_line1) X(col4_line3) X(col4_line5) X(col4_line7) \
    X(col5_line1) X(col5_line3) X(col5_line5) X(col5_line7) X(line30000) X(line30100) X(line30300_1) \
    X(line30300) X(line30425) X(line30400) X(line30450) X(line30499) X(line30500) X(subtotal04) X(line30800) \
    X(line31000) X(line31200) X(line31217) X(line31260) X(line31285) X(line31205) X(line31210) X(line31215) \
    X(line31300) X(subtotal_S2_1) X(subtotal_S2) X(line31400) X(subtotal05) X(line31600) X(line31800) \
    X(subtotal_S11) X(line32300) X(line32400) X(line32600) X(subtotal06) X(line33099) X(line33099_1) \
    X(line33099_2) X(line33199) X(line33200_1) X(line33200) X(line33500) X(line33800) X(line34900) X(line35000) \
    X(line44) X(line47_QC) X(line40424) X(line40400) X(line35000_1) X(line40425) X(line40427) X(line50) \
    X(line50_1) X(line53_QC) X(line53_1_QC) X(subtotal1) X(federal_surtax_outside) X(line42900) X(line40500) \
    X(subtotal2) X(itc_recapture) X(subtotal3) X(federal_logging_tax_credit) X(line40600) X(line40900) \
    X(line41000) X(line41200) X(line41400) X(line41600) X(line41600_1) X(line41700) X(line41500) X(line41800) \
    X(line42000) X(line42000_1) X(line42100) X(line42120) X(line42200) X(line42800_QC) X(line42800) X(line43200) \
    X(line43500) X(line43700_QC) X(line43850_1_QC) X(line43850_QC) X(line44000_QC) X(line45000_QC) X(lineB_QC) \
    X(line45100_1_QC) X(line45100_QC) X(line45200_QC) X(line45400_QC) X(line45600_QC) X(line45700_QC) \
    X(line43700) X(line44000) X(line44100) X(line44800) X(line45000) X(line45200) X(line45300) X(line45350) \
    X(line45355) X(line45400) X(line45600) X(line45700) X(line46900) X(line47555) X(line47556) X(line47900) \
    X(line48200) X(line48200_1) X(line48400_48500) X(line48400) X(line48500) X(ON_fund1) X(line46600)

// The copy: fields, entry checks, edit reactions and one calculation per
// computed line.
class FormT1 : public FormData {
public:
    using Self = FormT1;

    void add_fields() override;
    void init_value() override {}
    bool form_validate(FieldData& f) override;
    void Form_Change(FieldData& f) override;
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override;

#define T1_DECLARE_CAL(name) void name##_cal();
    T1_COMPUTED_FIELDS(T1_DECLARE_CAL)
#undef T1_DECLARE_CAL

protected:
    // Reading helpers of the calculations. All of them read in the return
    // that owns the field being calculated.
    static double sum(std::string_view name, std::string_view form);      // over every copy
    static double largest(std::string_view name, std::string_view form);  // over every copy, from 0
    static bool ticked(std::string_view name, std::string_view form = {}); // a non-empty text source
    static bool partnered();                                               // ID married or common-law
    static bool inProvince(std::string_view code);                         // province of residence
    static bool multiJurisdiction();                                       // ID self_employ_province "MJ"

private:
    // One-way writes that lower an amount on another form (or an entry of
    // this one) to the line that caps it. They wait until the outermost
    // store has settled and never run in a batch (see T1Caps.cpp).
    enum Cap { kCapT936, kCapT691, kCapMedical, kCapQuebecTax, kCapCount };
    void scheduleCap(Cap which);
    void applyCap(Cap which);
    bool capPending_[kCapCount] = {};
};

// The definition: names the form, builds its copy and declares its links.
class FormT1s : public FormDef<FormT1> {
public:
    void init() override;
    void add_formData() override;
    void add_cal_srcs() override;
};

} // namespace t1
