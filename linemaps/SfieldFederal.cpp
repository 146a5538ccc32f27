// Federal form lines: minimum tax (T691), child care expenses (T778, with
// its 99xx codes), the pension split election (T1032), the cumulative net
// investment loss (T936), gifts of capital property (T1170), split income
// (T1206) and Schedule 15.
#include "linemaps/Sfield.h"

#include "linemaps/CondenseFlags.h"
#include "linemaps/SfieldRead.h"
#include "model/Accessors.h"

namespace t1 {

using namespace sfield;

namespace {

bool minimumTaxPart5() { return val("part5_line11", "T691") != 0; }
bool childCare() { return val("line21400", "T1") != 0; }

// T1 line 23200 differs from the other deductions that the minimum tax adds back.
bool deductionTest() {
    const double b = val("line23200_23", "APPENDIX") + sum("box30", "T4E") - sum("preCERBRepay", "T4E");
    return val("line23200", "T1") != b;
}

std::string indicatorP() {
    condenseFieldP = true;
    return yes();
}

// The pension split election of the return, or the other return's when this
// one receives the split amount.
std::string election(const char* line, int decimals) {
    double v;
    if (val("line11600", "T1") != 0) v = spouseVal(line, "T1032");
    else if (val("line22", "T1032") == 0) return no();
    else v = val(line, "T1032");
    return decimals == 0 ? whole(v) : amt(v);
}

// One total of a pair of T1170 totals; when only the partner has one, the
// condensed return shows the line with an empty box and nothing is filed.
std::string gift(const char* own, const char* partner) {
    const double v = val(own, "T1170");
    if (v == 0 && val(partner, "T1170") != 0) {
        condenseField = true;
        return no();
    }
    return amt(v);
}

} // namespace

std::string FormSfield::line67870() { return gated(minimumTaxPart5(), "line67870", "T691"); }
std::string FormSfield::line67880() { return gated(minimumTaxPart5(), "line67880", "T691"); }
std::string FormSfield::line67930() { return gated(minimumTaxPart5(), "line67930", "T691"); }
std::string FormSfield::line67940() { return gated(val("part4_line11", "T691") != 0, "line67940", "T691"); }
std::string FormSfield::line67920() { return gated(val("line25100", "T1") != 0, "line67920", "T691"); }
std::string FormSfield::line67922() { return gated(val("line25300", "T1") != 0, "line67922", "T691"); }
std::string FormSfield::line67924() { return gated(val("line22100", "T1") != 0, "line67924", "T691"); }
std::string FormSfield::line67926() { return gated(val("line22900", "T1") != 0, "line67926", "T691"); }

std::string FormSfield::line67820() {
    if (val("line22100", "T1") == 0 && val("line23200", "T1") == 0) return no();
    if (const double v = val("line67820", "T691"); v != 0) return amt(v);
    if (val("part1_line2", "T691") != 0) return no();
    if (deductionTest() || val("line22100", "T1") != 0) return indicatorP();
    return no();
}

std::string FormSfield::line67830() {
    const double line12600 = val("line12600", "T1");
    const bool due = line12600 < 0 || (val("line12599", "T1") != 0 && line12600 == 0) ||
                     val("part1_line5", "T691") != 0;
    const double v = val("line67830", "T691");
    if (due && v == 0) return indicatorP();
    condenseFieldP = true;
    return amt(v);
}

std::string FormSfield::line67840() {
    if (const double v = val("line67840", "T691"); v != 0) return amt(v);
    if (val("line12200", "T1") < 0) return indicatorP();
    if (val("line55070", "APPENDIX") > 0 && val("line14100", "T1") < 0) return indicatorP();
    if (val("line22100", "T1") != 0) return indicatorP();
    return no();
}

std::string FormSfield::line67860() {
    if (!anyNonZero("T1", {"line22100", "line22400", "line23200"})) return no();
    if (const double v = val("line67860", "T691"); v != 0) return amt(v);
    if (val("part9_line1", "T691") != 0) return yes();
    if (deductionTest() || val("line22100", "T1") != 0 || val("line22400", "T1") != 0) return indicatorP();
    return no();
}

std::string FormSfield::line67950() { return gated(childCare(), "line67950", "T778"); }
std::string FormSfield::line67954() { return gated(childCare(), "line67954", "T778"); }
std::string FormSfield::line67960() { return gated(childCare(), "line67960", "T778"); }
std::string FormSfield::line67980() { return gated(childCare(), "line67980", "T778"); }
std::string FormSfield::line67990() { return gated(childCare(), "line67990", "T778"); }
std::string FormSfield::line9902() { return gated(childCare(), "line1_1", "T778"); }
std::string FormSfield::line9903() { return gated(childCare(), "line9903", "T778"); }
std::string FormSfield::line9904() { return gated(childCare(), "line3_1", "T778"); }
std::string FormSfield::line9921() { return gated(childCare(), "line67960_1", "T778"); }
std::string FormSfield::line9971() { return gated(childCare(), "line9971", "T778"); }
std::string FormSfield::line9972() { return gated(childCare(), "line9972", "T778"); }

std::string FormSfield::line68020() { return election("line68020", 2); }
std::string FormSfield::line68025() { return election("line68025", 2); }
std::string FormSfield::line68026() { return election("line68026", 2); }
std::string FormSfield::line68030() { return election("line68030", 0); }
std::string FormSfield::line68040() { return election("line68040", 2); }
std::string FormSfield::line68050() { return election("line68050", 2); }

std::string FormSfield::line68080() {
    return gated(anyNonZero("T1", {"line14100", "line14300", "line23200"}), "line68080", "T936");
}
std::string FormSfield::line68100() {
    return gated(anyNonZero("T1", {"line11400", "line11500", "line13000", "line14100", "line14300", "line25100"}),
                 "line68100", "T936");
}
std::string FormSfield::line68110() { return gated(val("line13000", "T1") != 0, "line68110", "T936"); }

std::string FormSfield::line68200() { return qc() ? amt(val("line68200", "APPENDIX")) : no(); }

std::string FormSfield::line68214() { return gift("line68214", "line68215"); }
std::string FormSfield::line68215() { return gift("line68215", "line68214"); }
std::string FormSfield::line68216() { return gift("line68216", "line68217"); }
std::string FormSfield::line68217() { return gift("line68217", "line68216"); }
std::string FormSfield::line68218() { return gift("line68218", "line68219"); }
std::string FormSfield::line68219() { return gift("line68219", "line68218"); }
std::string FormSfield::line68220() { return gift("line68220", "line68230"); }
std::string FormSfield::line68230() { return gift("line68230", "line68220"); }
std::string FormSfield::line68240() { return gift("line68240", "line68250"); }
std::string FormSfield::line68250() { return gift("line68250", "line68240"); }
std::string FormSfield::line68251() { return gift("line68251", "line68252"); }
std::string FormSfield::line68252() { return gift("line68252", "line68251"); }

std::string FormSfield::line68330() { return amt(val("line68330", "T1206")); }
std::string FormSfield::line68340() { return amt(val("line68340", "T1206")); }
std::string FormSfield::line68360() { return amt(val("line68360", "T1206")); }
std::string FormSfield::line68370() { return amt(val("line68370", "T1206")); }
std::string FormSfield::line68380() {
    return val("line68370", "T1206") != 0 || val("line23600_negative", "T1") < 0 ? amt(val("line68380", "T1206"))
                                                                                  : no();
}

std::string FormSfield::line68930() { return filled("line68930_yes", "S15") ? yes() : no(); }
std::string FormSfield::line68965() { return filled("line68965_yes", "S15") ? yes() : no(); }

} // namespace t1
