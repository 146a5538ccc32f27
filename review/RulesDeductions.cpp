// Review rules of the deduction and income lines against their forms
// (T691, T936, T1206, T1212, T1170, T90, T2209) and of what keeps a return
// from being filed electronically.
#include "review/RuleKit.h"

#include "model/FormData.h"

#include <cmath>
#include <string>

namespace t1::review {
namespace {

enum Text {
    kT89, kT1129, kForeignNonBusiness, kForeignBusiness, kT2036, kT2209_43300, kT2209_43900, kT2209Duplicate,
    kT1170, kT90Needed, kT90Answer, kF141, kT936, kF232Appendix, kF232Covid, kF11900, kF10102, kF220, kF244, kF253,
    kF457, kF465, kT1212_65200, kT1212_65210, kT1206_1, kT1206_2, kT1206_3, kT691_1, kT691_2, kT691_3, kT691_4,
    kT691_5, kT691_6, kT691_7, kT691Loss, kT691_20, kT691_21, kT691_22, kT691_23,
};

const char* const kTexts[] = {
    "You are not eligible to NETFILE since you are claiming form T89.  Please print out your tax return and mail it "
    "to CRA.",
    "You are not eligible to NETFILE since you are claiming form T1129.  Please print out your tax return and mail "
    "it to CRA.",
    "You are not eligible to NETFILE since you are claiming non-business foreign income on form T2209 for more than "
    "three country. Please print out your tax return and mail it to CRA.",
    "You are not eligible to NETFILE since you are claiming business foreign income on form T2209 for more than "
    "three country. Please print out your tax return and mail it to CRA.",
    "You might be able to claim provincial foreign tax credit for %@ foreign country(s). Use form T2036 for each "
    "foreign country to claim the credit.",
    "You claimed line 43100, non-business income tax paid to a foreign country, on form %@. Please enter line "
    "43300, net foreign non-business income.",
    "You claimed line 43400, business income tax paid to a foreign country, on form %@. Please enter line 43900, "
    "net foreign business income.",
    "Duplicated foreign country found on form T2209.",
    "You entered line %@ on form T1170. Please designate eligible amount of gift in column 6.",
    "You've selected that you have income that is exempt under the Indian Act on form ID.\nYou need to use form T90 "
    "to enter the exempt income.",
    "You've entered exempt income on form T90.\nYou need to select that you have income that is exempt under the "
    "Indian Act on form ID.",
    "Restricted farm loss of previous years on form LOSS, cannot exceed line 14100 on form T1, net farming income.",
    "You entered line 13000, other income. If the income includes a recovery of exploration and development "
    "expenses (Field 68110 of Form T936) or other property income (Field 68100 of form T936), form T936 should be "
    "completed.",
    "You entered line 23200, other deductions. Check all the fields on form APPENDIX related to field 23200.",
    "There is an entry at line 23200. Please note that if any portion of the amount at line 23200 includes a "
    "deduction for Federal COVID-19 benefits received in a prior year and repaid in 2024, the total amount of "
    "Federal COVID-19 benefits repaid in 2024 can only be claimed as a deduction on your 2024 tax return. No amount "
    "can be claimed on the return for the year in which the Federal COVID-19 benefits were received.",
    "Line 11905 on form T1 cannot be greater than line 11900.",
    "Line 10120 on form T1 cannot be greater than line 10100.",
    "Line 22000 of form T1 can't be greater than line 21999.",
    "Line 24400 of form T1 can't be greater than line 10100.",
    "Net capital losses of other years (line 25300 of form T1) can't be greater than current year taxable capital "
    "gains (line 12700 of form T1) unless you have a pre-1986 capital loss balance.",
    "You do not qualify for GST/HST rebate on line 45700 of form T1 if your employer is a listed financial "
    "institution.\nFix it if you are employed by a financial institution.",
    "Line 46500 can't be greater than line 48400 (form T1).",
    "You cannot make a claim at line 65200 on form T1212 without a value at line 10690 on Schedule 3.",
    "You cannot make a claim at line 65210 on form T1212 without a value at line 13200 on Schedule 3.",
    "Line 68340 on form T1206 can't be greater than line 68330.",
    "Line 68340 on form T1206 can't be greater than line 12010 on form S4.",
    "Line 68330 on form T1206 can't be greater than line 12000 on form S4.",
    "You entered line 12200, limited partnership income.\nConfirm that you have no claim on tax shelters, limited "
    "partnerships, and non-active partners (Field 67840 on form T691).",
    "You entered line 22100, carrying charges and interest expenses, or line 23200, other deductions.\nConfirm that "
    "you have no CCA and carrying charges claimed on certified film property acquired before March 1996 (Field "
    "67820 on form T691).",
    "You entered line 22100, carrying charges and interest expenses, or line 23200, other deductions.\nConfirm that "
    "you have no claim on tax shelters, limited partnerships, and non-active partners (Field 67840 on form T691).",
    "You claimed line 12600, rental income. Check if you can claim capital cost allowance (CCA) and carrying "
    "charges (Field 67830 on form T691).",
    "You entered line 22100 (carrying charges and interest expenses) or line 23200 (other deductions).\nConfirm that "
    "you have no net resource property/flow-through shares expenditures, depletion allowances and carrying charges "
    "(Field 67860 on form T691).",
    "You entered line 22400 (exploration and development expenses).\nPlease check the calculation of net resource "
    "property/flow-through shares expenditures, depletion allowances and carrying charges (Field 67860 on form "
    "T691).",
    "You entered line 24900 (Security options deductions).\nConfirm that you have no specified deductions included "
    "on line 24900 (Line 67918 on form T691).",
    "You have non-capital loss for the year available for other years on line 25200 of form T1.\n%@",
    "Line 67940 of form T691 can't be greater than line 23 of Part 1 of form T691.",
    "Line 67924 on the Form T691 can't be entered when there is no entry on line 22100 of T1.",
    "Line 67926 on the Form T691 can't be entered when there is no entry on line 22900 of T1.",
    "Line 67922 of form T691 can't be greater than line 25300 of T1.",
};
std::string T(Text t) { return kTexts[t]; }
double t1(const char* line) { return num(line, "T1"); }

// Country slots (0 to 4) of T2209 whose summed fields are non-zero.
int slotsUsed(const char* a, const char* b) {
    int n = 0;
    for (int s = 0; s < 5; ++s)
        if (sum(a + whole(s), "T2209") != 0 || sum(b + whole(s), "T2209") != 0) ++n;
    return n;
}

bool EPST1170() {
    const char* rows[][3] = {{"line68214", "line68215", "P1_mutual_fund_col6_line1"},
                             {"line68216", "line68217", "P1_bond_col6_line1"},
                             {"line68218", "line68219", "P1_land_col6_line1"},
                             {"line68220", "line68230", "mutual_fund_col6_line1"},
                             {"line68240", "line68250", "bond_col6_line1"},
                             {"line68251", "line68252", "land_col6_line1"}};
    for (auto& r : rows)
        if (num(r[0], "T1170") != 0 && num(r[1], "T1170") == 0)
            error(fill(T(kT1170), {std::string(r[0]).substr(4)}), r[2], "T1170");
    return true;
}

bool EPST778() { return true; }

bool EPST89() {
    if (province() == "AB" && num("line3", "T89") != 0) error(T(kT89), "line3", "T89");
    return true;
}

bool EPST90() {
    const bool answer = filled("taxExempt_income_yes", "ID");
    const bool amounts = num("line14", "T90") != 0 || num("line15", "T90") != 0 || num("line17", "T90") != 0 ||
                         num("line19", "T90") != 0;
    if (answer && !amounts) error(T(kT90Needed), "line1", "T90");
    if (!answer && amounts) error(T(kT90Answer), "taxExempt_income_yes", "ID");
    return true;
}

bool EPST1129() {
    if (province() == "NL" && num("line6", "T1129") != 0) error(T(kT1129), "line6", "T1129");
    return true;
}

bool EPST2209() {
    if (slotsUsed("line1_country", "line2_1_country") > 3) error(T(kForeignNonBusiness), "line12", "T2209");
    if (slotsUsed("line4_country", "line5_1_country") > 3) error(T(kForeignBusiness), "line12", "T2209");
    // The treaty-exempt foreign pension reminder on each T2209 copy is the
    // pension rules' (one row per copy and run).
    int k = 0;
    for (int s = 0; s < 5; ++s)
        if (sum("line1_country" + whole(s), "T2209") > sum("line3_country" + whole(s), "T2209")) ++k;
    if (k > 0) reviewItem(fill(T(kT2036), {whole(k)}), "foreign_country", "T2036");
    const auto& cs = copies("T2209");
    for (size_t n = 0; n < cs.size(); ++n) {
        const FormData& c = *cs[n];
        const int copy = static_cast<int>(n) + 1;
        const std::string label = "T2209 (" + whole(copy) + ")";
        if (cnum(c, "line43100") != 0 && cnum(c, "line43300") == 0)
            error(fill(T(kT2209_43300), {label}), "line43300", "T2209", copy);
        if (cnum(c, "line43400") != 0 && cnum(c, "line43900") == 0)
            error(fill(T(kT2209_43900), {label}), "line43900", "T2209", copy);
        const long country = static_cast<long>(std::trunc(cnum(c, "foreign_country")));
        for (size_t m = 0; m < cs.size(); ++m)
            if (m != n && static_cast<long>(std::trunc(cnum(*cs[m], "foreign_country"))) == country)
                error(T(kT2209Duplicate), "foreign_country", "T2209", copy);
    }
    return true;
}

bool EPSF141() {
    const double loss = num("restrictFarm_thisyear", "LOSS");
    if (loss > t1("line14100") && loss != 0) error(T(kF141), "restrictFarm_thisyear", "LOSS");
    return true;
}

bool EPST936() {
    if (t1("line13000") != 0 && (num("line68110", "T936") == 0 || num("line68100", "T936") == 0))
        reviewItem(T(kT936), num("line68110", "T936") == 0 ? "line68110" : "line68100", "T936");
    return true;
}

bool EPSF232() {
    if (t1("line23200") != 0) {
        reviewItem(T(kF232Appendix), "line23200_11", "APPENDIX");
        reviewItem(T(kF232Covid), "line23200", "T1");
    }
    return true;
}

bool EPST691() {
    const char* F = "T691";
    const bool charges = t1("line22100") != 0 || t1("line23200") != 0;
    if (t1("line12200") != 0 && num("line67840", F) == 0) reviewItem(T(kT691_1), "line67840", F);
    if (charges && num("line67820", F) == 0) reviewItem(T(kT691_2), "line67820", F);
    if (charges && num("line67840", F) == 0) reviewItem(T(kT691_3), "line67840", F);
    if ((t1("line12599") != 0 || t1("line12600") != 0) && num("line67830", F) == 0)
        reviewItem(T(kT691_4), "line67830", F);
    if (charges && num("line67860", F) == 0) reviewItem(T(kT691_5), "line67860", F);
    if (t1("line22400") != 0 &&
        (num("part9_line2", F) == 0 || num("part9_line3", F) == 0 || num("part9_line4", F) == 0))
        reviewItem(T(kT691_6), "part9_line2", F);
    if (t1("line24900") != 0 && num("line67918", F) == 0) reviewItem(T(kT691_7), "line67918", F);
    if (t1("line25200") != 0) {
        const char* rows[][3] = {
            {"T1WS", "carrying_charge11",
             "For line 67820 of T691: Enter the carry charge fields in part III of T1WS. (Enter 0 if the amount is "
             "zero.)"},
            {"APPENDIX", "line23200_2",
             "For line 67820 of T691: Enter capital cost allowance (CCA) on certified films property for line 23200 "
             "of APPENDIX. (Enter 0 if the amount is zero.)"},
            {F, "part1_line3", "For line 67820 of T691: Enter line 3 of part 1 of T691. (Enter 0 if the amount is zero.)"},
            {F, "part1_line5", "For line 67830 of T691: Enter line 5 of part 1 of T691. (Enter 0 if the amount is zero.)"},
            {F, "part1_line6", "For line 67830 of T691: Enter line 6 of part 1 of T691. (Enter 0 if the amount is zero.)"},
            {F, "part1_line8", "For line 67840 of T691: Enter line 8 of part 1 of T691. (Enter 0 if the amount is zero.)"},
            {F, "part1_line9", "For line 67840 of T691: Enter line 9 of part 1 of T691. (Enter 0 if the amount is zero.)"},
            {F, "part1_line10",
             "For line 67840 of T691: Enter line 10 of part 1 of T691. (Enter 0 if the amount is zero.)"},
            {"T1WS", "carrying_charge12",
             "For line 67860 of T691: Enter the carry charge fields in part III of T1WS. (Enter 0 if the amount is "
             "zero.)"},
            {F, "part9_line2", "For line 67860 of T691: Enter line 2 of part 9 of T691. (Enter 0 if the amount is zero.)"},
            {F, "part9_line3", "For line 67860 of T691: Enter line 3 of part 9 of T691. (Enter 0 if the amount is zero.)"},
            {F, "part9_line4", "For line 67860 of T691: Enter line 4 of part 9 of T691. (Enter 0 if the amount is zero.)"},
        };
        for (auto& r : rows)
            if (!shown(r[1], r[0])) error(fill(T(kT691Loss), {r[2]}), r[1], r[0]);
    }
    if (num("line67940", F) > num("part1_line23", F)) reviewItem(T(kT691_20), "line67940", F);
    if (t1("line22100") == 0 && num("line67924", F) != 0) error(T(kT691_21), "line67924", F);
    if (t1("line22900") == 0 && num("line67926", F) != 0) error(T(kT691_22), "line67926", F);
    if (num("line67922", F) > t1("line25300")) error(T(kT691_23), "line67922", F);
    return true;
}

bool EPST1212() {
    if (num("line65200", "T1212") != 0 && num("line10689", "S3") == 0 && num("line10690", "S3") == 0)
        error(T(kT1212_65200), "line65200", "T1212");
    if (num("line65210", "T1212") != 0 && num("line13199", "S3") == 0 && num("line13200", "S3") == 0)
        error(T(kT1212_65210), "line65210", "T1212");
    return true;
}

bool EPSF11900() {
    if (t1("line11905") > t1("line11900")) error(T(kF11900), "line11905", "T1");
    return true;
}
bool EPSF10102() {
    if (t1("line10120") > t1("line10100")) error(T(kF10102), "line10120", "T1");
    return true;
}
bool EPSF220() {
    if (t1("line22000") > t1("line21999")) error(T(kF220), "line22000", "T1");
    return true;
}
bool EPSF244() {
    if (t1("line24400") > t1("line10100")) error(T(kF244), "line24400", "T1");
    return true;
}
bool EPSF253() {
    if (t1("line25300") > t1("capital_gain")) reviewItem(T(kF253), "line25300", "T1");
    return true;
}
bool EPSF457() {
    if (t1("line45700") != 0) reviewItem(T(kF457), "line45700", "T1");
    return true;
}
bool EPSF465() {
    if (t1("line46500") != 0 && t1("line46500") > t1("ON_fund1") && province() == "ON")
        error(T(kF465), "line46500", "T1");
    return true;
}

bool EPST1206() {
    const double a = num("line68330", "T1206"), b = num("line68340", "T1206");
    if (b > a) error(T(kT1206_1), "line68340", "T1206");
    if (b > num("line12010", "T1WS")) error(T(kT1206_2), "line68340", "T1206");
    if (a > num("line12000", "T1WS")) error(T(kT1206_3), "line68330", "T1206");
    return true;
}

} // namespace

const RuleEntry kDeductionRules[] = {
    {"EPST1170", rule<EPST1170>}, {"EPST778", rule<EPST778>},   {"EPST89", rule<EPST89>},       {"EPST90", rule<EPST90>},
    {"EPST1129", rule<EPST1129>}, {"EPST2209", rule<EPST2209>}, {"EPSF141", rule<EPSF141>},     {"EPST936", rule<EPST936>},
    {"EPSF232", rule<EPSF232>},   {"EPST691", rule<EPST691>},   {"EPST1212", rule<EPST1212>},   {"EPSF11900", rule<EPSF11900>},
    {"EPSF10102", rule<EPSF10102>}, {"EPSF220", rule<EPSF220>}, {"EPSF244", rule<EPSF244>},     {"EPSF253", rule<EPSF253>},
    {"EPSF457", rule<EPSF457>},   {"EPSF465", rule<EPSF465>},   {"EPST1206", rule<EPST1206>},
};
std::span<const RuleEntry> deductionRules() { return kDeductionRules; }

} // namespace t1::review
