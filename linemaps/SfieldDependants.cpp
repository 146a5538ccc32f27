// Dependant and plan lines (Schedule 5, RC267 to RC269), the income
// allocated to each jurisdiction (T2203), the newcomer and spouse amounts of
// the APPENDIX and the first three foreign countries of T2209.
#include "linemaps/Sfield.h"

#include "linemaps/SfieldRead.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/Helpers.h"
#include "model/Numbers.h"
#include "model/Taxpayer.h"

#include <string>

namespace t1 {

using namespace sfield;

namespace {

// Line 52100 and the following: "0" unless several jurisdictions; "1" for
// the residence with nothing allocated and for a jurisdiction filled in on
// T2203 with nothing (or a loss) allocated to it.
std::string allocation(std::string_view p) {
    if (!mj()) return no();
    const double v = val(lineFromProvMJ(p), "T2203");
    const bool residence = prov() == p;
    if (v <= 0 && !residence) {
        if (!shown("column2_" + std::string(p), "T2203").empty()) return yes();
    }
    if (residence && v == 0) return yes();
    return amt(v);
}

bool newcomer() { return val("entry_month", "ID") != 0 && val("entry_day", "ID") != 0; }

// The newcomer's amount, 1 when it is nothing or a loss.
std::string newcomerAmount(const char* line) {
    const double b = val(line, "APPENDIX");
    return amt(b <= 0 ? 1 : b);
}

// The n-th qualifying column of T2209 (both test fields not 0, summed over
// the copies): its value field.
std::string country(const char* test1, const char* test2, const char* value, int n) {
    int found = 0;
    for (int j = 0; j <= 4; ++j) {
        const std::string a = test1 + std::to_string(j), b = test2 + std::to_string(j);
        if (sum(a, "T2209") != 0 && sum(b, "T2209") != 0 && ++found == n)
            return amt(sum(value + std::to_string(j), "T2209"));
    }
    return amt(0);
}

} // namespace

bool FormSfield::single() { return !couple() && numberOf(line55220()) == 0; }

std::string FormSfield::line51051() {
    const double v = val("spouse_net_income_negative", "ID");
    return v < 0 ? amt(-v) : no();
}

std::string FormSfield::line51090() { return amt(val("line51090", "S5")); }

std::string FormSfield::line51100() { return val("line30400", "T1") != 0 ? amt(sum("line51100", "S5A")) : no(); }

std::string FormSfield::line51106() {
    bool open = val("line30400", "T1") != 0;
    if (!open && !prov().empty() && !qc()) open = val("line58160", prov() + "428") != 0;
    if (!open) return no();
    const double s = sum("line51106", "S5A");
    return amt(s == 0 ? 1 : s);
}

std::string FormSfield::line51220() {
    const double a = val("line51220", "RC267") + val("line51220", "RC269");
    if (val("line51204", "RC267") != 0 && a == 0) return yes();
    return amt(a);
}

std::string FormSfield::line51230() {
    const double a = val("line51230", "RC267") + val("line51230", "RC268") + val("line51230", "RC269");
    if (a == 0 && val("line51205", "RC268") != 0) return yes();
    return amt(a);
}

std::string FormSfield::line52100() { return allocation("NL"); }
std::string FormSfield::line52110() { return allocation("PE"); }
std::string FormSfield::line52120() { return allocation("NS"); }
std::string FormSfield::line52130() { return allocation("NB"); }
std::string FormSfield::line52140() { return allocation("QC"); }
std::string FormSfield::line52150() { return allocation("ON"); }
std::string FormSfield::line52160() { return allocation("MB"); }
std::string FormSfield::line52170() { return allocation("SK"); }
std::string FormSfield::line52180() { return allocation("AB"); }
std::string FormSfield::line52190() { return allocation("BC"); }
std::string FormSfield::line52200() { return allocation("NT"); }
std::string FormSfield::line52210() { return allocation("YT"); }
std::string FormSfield::line52230() { return allocation("NU"); }

std::string FormSfield::line52300() { return single() ? no() : amt(val("line52300", "APPENDIX")); }

std::string FormSfield::line52630() {
    if (!newcomer()) return no();
    const std::string b = newcomerAmount("line52630");
    return single() ? no() : b;
}

std::string FormSfield::line52670() {
    if (!newcomer()) return no();
    const std::string b = newcomerAmount("line52670");
    return single() ? no() : b;
}

std::string FormSfield::line52920() { return newcomer() ? newcomerAmount("line52920") : no(); }
std::string FormSfield::line52930() { return newcomer() ? newcomerAmount("line52930") : no(); }

std::string FormSfield::line43100(int n) { return country("line1_country", "line2_1_country", "line1_country", n); }
std::string FormSfield::line43300(int n) { return country("line1_country", "line2_1_country", "line2_1_country", n); }
std::string FormSfield::line43400(int n) { return country("line4_country", "line5_1_country", "line4_country", n); }
std::string FormSfield::line43900(int n) { return country("line4_country", "line5_1_country", "line5_1_country", n); }

std::string FormSfield::line52770() { return amt(numberOf(line43100(1))); }
std::string FormSfield::line52780() { return amt(numberOf(line43100(2))); }
std::string FormSfield::line52790() { return amt(numberOf(line43100(3))); }
std::string FormSfield::line52730() { return amt(numberOf(line43300(1))); }
std::string FormSfield::line52740() { return amt(numberOf(line43300(2))); }
std::string FormSfield::line52750() { return amt(numberOf(line43300(3))); }
std::string FormSfield::line52760() { return amt(numberOf(line43400(1))); }
std::string FormSfield::line52830() { return amt(numberOf(line43400(2))); }
std::string FormSfield::line52840() { return amt(numberOf(line43400(3))); }
std::string FormSfield::line52800() { return amt(numberOf(line43900(1))); }
std::string FormSfield::line52810() { return amt(numberOf(line43900(2))); }
std::string FormSfield::line52820() { return amt(numberOf(line43900(3))); }

} // namespace t1
