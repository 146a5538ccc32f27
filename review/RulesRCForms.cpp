// Review rules of the RC forms (RC383, RC62, RC267 to RC269) and of the
// principal residence designations (T2091(IND), T1255).
#include "review/RuleKit.h"

#include "model/FormData.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <cctype>
#include <string>

namespace t1::review {
namespace {

enum Text {
    kRC383Sum, kRC383T90, kRC383HBP, kRC383LLP, kRC62, kRC267Pair, kRC267Needs, kRC268Needs, kRC268Part2, kRC269_1,
    kRC269_2, kRC269_3, kRC269_4, kRC269_5, kRC269_6, kRCForms, kPostalSix, kPostalFormat, kZipTen, kZipFormat,
    kEnterLine,
};

const char* const kTexts[] = {
    "Sum of lines 58830 and 58970 can't be greater than line 58820 on form RC383.",
    "Sum of lines 58750 and 58810 on form RC383 can't be greater than line 10000 on form T90.",
    "You have entered line 58830 of form RC383.\nPlease enter Home Buyer Plan required repayment amount for current "
    "tax year on form CARRY.",
    "You have entered line 58970 of form RC383.\nPlease enter Lifelong Learning Plan required repayment amount for "
    "current tax year on form CARRY.",
    "Please make designation on all RC62 slips, or none of them",
    "You claim line 51220 but do not claim line 51204 on form RC267, or vice versa.",
    "You claim line 51230 but do not claim line 51204 on form RC267.",
    "You claim line 51230 but do not claim line 51205 on form RC268.",
    "You have entered line 51205 on form RC268. Please also enter applicable line(s) related to calculation of line "
    "51230 on form RC268. Enter 0 if an amount is zero.",
    "You claim line 51180 but do not claim line 51190 on form RC269, or vice versa. Please claim both lines.",
    "Line 51190 cannot be greater than line 51180 on form RC269.",
    "Line 51190 is greater than line 51200 on form RC269. You must enter line 51220 on form RC269.",
    "You have entered line 51210 on form RC269. You must also enter line 51220 on form RC269.",
    "You have entered line 51220 on form RC269. You must also enter line 51190 or line 51210 on form RC269.",
    "You have entered line 51230 on form RC269. You must also enter line 51190 or line 51210 on form RC269.",
    "You can only use one of the three forms: RC267, RC268, RC269.",
    "Postal Code must be six characters.",
    "The format of Postal Code must be ANANAN.",
    "Zip Code must be ten characters.",
    "The format of Postal Code must be 99999-9999.",
    "Please enter line %@ on form %@.",
};
std::string T(Text t) { return kTexts[t]; }

bool EPSRC383() {
    const char* F = "RC383";
    if (num("line58830", F) + num("line58970", F) > num("line58820", F)) error(T(kRC383Sum), "line58830", F);
    if (num("line58750", F) + num("line58810", F) > num("line10000", "T90")) error(T(kRC383T90), "line58750", F);
    if (num("line58830", F) != 0 && num("HBPRepay", "CARRY") == 0) error(T(kRC383HBP), "HBPRepay", "CARRY");
    if (num("line58970", F) != 0 && num("LLPRepay", "CARRY") == 0) error(T(kRC383LLP), "LLPRepay", "CARRY");
    return true;
}

bool EPSRC62() {
    const int c = static_cast<int>(countNonZero("designation", "RC62")), n = copyCount("RC62");
    if (c != 0 && c != n) error(T(kRC62), "designation", "RC62");
    return true;
}

bool EPSRC267() {
    const char* F = "RC267";
    if ((num("line51220", F) != 0) != (num("line51204", F) != 0)) error(T(kRC267Pair), "line51220", F);
    if (num("line51230", F) != 0 && num("line51204", F) == 0) error(T(kRC267Needs), "line51204", F);
    return true;
}

bool EPSRC268() {
    const char* F = "RC268";
    if (num("line51230", F) != 0 && num("line51205", F) == 0) error(T(kRC268Needs), "line51205", F);
    if (!shown("part2_line2", F) && !shown("part2_line3_1", F) && !shown("part2_line4", F) &&
        !shown("part2_line5_1", F) && num("line51205", F) != 0)
        error(T(kRC268Part2), "line51230", F);
    return true;
}

bool EPSRC269() {
    const char* F = "RC269";
    auto v = [&](const char* l) { return num(l, F); };
    if ((v("line51180") != 0) != (v("line51190") != 0)) error(T(kRC269_1), "line51180", F);
    if (v("line51190") > v("line51180")) error(T(kRC269_2), "line51190", F);
    if (v("line51190") > v("line51200") && v("line51220") == 0) error(T(kRC269_3), "line51220", F);
    if (v("line51210") > 0 && v("line51220") == 0) error(T(kRC269_4), "line51220", F);
    if (v("line51220") != 0 && v("line51190") == 0 && v("line51210") == 0) error(T(kRC269_5), "line51220", F);
    if (v("line51230") != 0 && v("line51190") == 0 && v("line51210") == 0) error(T(kRC269_6), "line51230", F);
    return true;
}

bool EPSRCForms() {
    Taxpayer* tp = currentReturn();
    if (!tp) return true;
    int count = 0;
    std::string last;
    for (int i = 0; i < tp->formList.iFormcount(); ++i) {
        const std::string& name = tp->formList.getForm(i);
        if ((name == "RC267" || name == "RC268" || name == "RC269") && tp->formList.getFormUsed(i)) {
            ++count;
            last = name;
        }
    }
    if (count > 1) error(T(kRCForms), "line51230", last);
    return true;
}

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Postal code and lines of each designation copy; a code of the wrong
// length ends the rule.
void residenceCopies(const char* form) {
    if (catalogueOff(form)) return;
    int n = 0;
    for (FormData* c : copies(form)) {
        ++n;
        const std::string p = ctext(*c, "postal_code1"), country = ctext(*c, "country1");
        if (country == "CAN") {
            if (p.size() != 6) {
                error(T(kPostalSix), "postal_code1", form, n);
                return;
            }
            for (size_t i = 0; i < 6; ++i)
                if (i % 2 == 0 ? !isLetter(p[i]) : !isDigit(p[i])) error(T(kPostalFormat), "postal_code1", form, n);
        } else if (country == "USA") {
            if (p.size() != 10) {
                error(T(kZipTen), "postal_code1", form, n);
                return;
            }
            for (size_t i = 0; i < 10; ++i)
                if (i == 5 ? p[i] != '-' : !isDigit(p[i])) error(T(kZipFormat), "postal_code1", form, n);
        }
        for (const char* l : {"line9954", "line9955", "line9956"})
            if (cnum(*c, l) == 0) error(fill(T(kEnterLine), {std::string(l).substr(4), form}), l, form, n);
    }
}

bool EPST2091_IND_() {
    residenceCopies("T2091(IND)");
    return true;
}

bool EPST1255() {
    residenceCopies("T1255");
    return true;
}

} // namespace

const RuleEntry kRCFormRules[] = {
    {"EPSRC383", rule<EPSRC383>},     {"EPSRC62", rule<EPSRC62>},   {"EPSRC267", rule<EPSRC267>},           {"EPSRC268", rule<EPSRC268>},
    {"EPSRC269", rule<EPSRC269>},     {"EPSRCForms", rule<EPSRCForms>}, {"EPST2091_IND_", rule<EPST2091_IND_>}, {"EPST1255", rule<EPST1255>},
};
std::span<const RuleEntry> rcFormRules() { return kRCFormRules; }

} // namespace t1::review
