// Deferred security option benefits (T1212) and the farmers' fuel charge
// credit (T2043).
#include "linemaps/Sfield.h"

#include "linemaps/SfieldRead.h"

namespace t1 {

using namespace sfield;

namespace {

// T1212 while Schedule 3 reports a gain on its shares.
std::string deferred(const char* line) {
    return anyNonZero("S3", {"line13199", "line13200"}) ? amt(val(line, "T1212")) : no();
}

// T2043 while its line 5D (the eligible farming expenses) is not 0.
std::string fuel(const char* line) { return val("line5D", "T2043") != 0 ? amt(val(line, "T2043")) : no(); }

} // namespace

std::string FormSfield::line65200() { return deferred("line65200"); }
std::string FormSfield::line65210() { return deferred("line65210"); }

std::string FormSfield::line67062() {
    return val("line5D", "T2043") != 0 && filled("line67062", "T2043") ? yes() : no();
}

std::string FormSfield::line67061() { return fuel("line67061"); }
std::string FormSfield::line67063() { return fuel("line67063"); }
std::string FormSfield::line67064() { return fuel("line67064"); }
std::string FormSfield::line67065() { return fuel("line67065"); }
std::string FormSfield::line67066() { return fuel("line67066"); }
std::string FormSfield::line67067() { return fuel("line67067"); }
std::string FormSfield::line67068() { return fuel("line67068"); }
std::string FormSfield::line67069() { return fuel("line67069"); }
std::string FormSfield::line67070() { return fuel("line67070"); }
std::string FormSfield::line67071() { return fuel("line67071"); }
std::string FormSfield::line67072() { return fuel("line67072"); }
std::string FormSfield::line67073() { return fuel("line67073"); }
std::string FormSfield::line67074() { return fuel("line67074"); }
std::string FormSfield::line67075() { return fuel("line67075"); }
std::string FormSfield::line67076() { return fuel("line67076"); }
std::string FormSfield::line67079() { return fuel("line67079"); }
std::string FormSfield::line67080() { return fuel("line67080"); }
std::string FormSfield::line67081() { return fuel("line67081"); }
std::string FormSfield::line67082() { return fuel("line67082"); }
std::string FormSfield::line67091() { return fuel("line67091"); }
std::string FormSfield::line67092() { return fuel("line67092"); }
std::string FormSfield::line67093() { return fuel("line67093"); }
std::string FormSfield::line67094() { return fuel("line67094"); }
std::string FormSfield::line67095() { return fuel("line67095"); }
std::string FormSfield::line67096() { return fuel("line67096"); }
std::string FormSfield::line67097() { return fuel("line67097"); }
std::string FormSfield::line67098() { return fuel("line67098"); }
std::string FormSfield::line67099() { return fuel("line67099"); }
std::string FormSfield::line67100() { return fuel("line67100"); }
std::string FormSfield::line67101() { return fuel("line67101"); }
std::string FormSfield::line67102() { return fuel("line67102"); }
std::string FormSfield::line67103() { return fuel("line67103"); }
std::string FormSfield::line67104() { return fuel("line67104"); }
std::string FormSfield::line67105() { return fuel("line67105"); }
std::string FormSfield::line67106() { return fuel("line67106"); }

} // namespace t1
