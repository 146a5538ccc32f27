// Marital status indicators, the spouse's amounts and the amounts
// transferred from the spouse on the provincial Schedule 2.
#include "linemaps/Sfield.h"

#include "linemaps/CondenseFlags.h"
#include "linemaps/SfieldRead.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <string>
#include <string_view>
#include <initializer_list>
#include <vector>

namespace t1 {

using namespace sfield;

namespace {

constexpr std::string_view kSchedule2Provinces[] = {"AB", "BC", "MB", "NB", "NL", "NS",
                                                    "NT", "NU", "ON", "PE", "SK", "YT"};

bool hasSchedule2(std::string_view p) {
    for (std::string_view q : kSchedule2Provinces)
        if (q == p) return true;
    return false;
}

std::string schedule2(std::string_view p) { return std::string(p) + "(S2)"; }

// The amount the province's Schedule 2 carries to its 428 form.
const char* schedule2Result(std::string_view p) {
    if (p == "AB" || p == "ON") return "line8";
    if (p == "SK" || p == "NU" || p == "YT") return "line10";
    return "line9";
}

bool change() { return filled("marriageChange", "APPENDIX"); }
bool joined() { return filled("marriedThisYear", "APPENDIX") || filled("commonLawThisYear", "APPENDIX"); }
bool widowed() { return filled("widowed", "ID"); }
bool endedThisYear() {
    return filled("widowedThisYear", "APPENDIX") || filled("divorcedThisYear", "APPENDIX") ||
           filled("separatedThisYear", "APPENDIX") || filled("singleThisYear", "APPENDIX");
}
bool manitobaCredit() { return prov() == "MB" && val("line60900", "MB479") != 0; }

} // namespace

bool FormSfield::married() { return couple() || numberOf(textOf("line55220", "APPENDIX")) == 1; }

bool FormSfield::getProvS2() {
    const std::string& p = prov();
    return hasSchedule2(p) && val(schedule2Result(p), schedule2(p)) != 0;
}

std::string FormSfield::line55220() {
    if (val("line30400", "T1") != 0) return no();
    const std::string& p = prov();
    const bool cj = change() && joined();
    const bool lateDeath = widowed() && val("decease_year", "APPENDIX") == currTaxYear &&
                           val("decease_month", "APPENDIX") > 6;
    const bool rules[] = {
        cj && !couple() && (val("line30300", "T1") != 0 || manitobaCredit()),
        (cj || lateDeath) && val("line42", "S6") != 0 && filled("line38101_yes", "S6"),
        change() &&
            (!(filled("marriedLastYear", "APPENDIX") || filled("commonLawLastYear", "APPENDIX")) || endedThisYear()) &&
            couple() && manitobaCredit(),
        cj && widowed() && manitobaCredit(),
        cj && widowed() && p == "NB" && val("line61580", "NB428") != 0,
        cj && widowed() && p == "NS" && val("line61970", "NS428") != 0,
        cj && !couple() && filled("spouse_self_employed", "ID") && p == "NS" && val("line62150", "NS428") != 0,
        cj && !couple() && filled("spouse_self_employed", "ID") && p == "ON" && val("line62150", "ON428") != 0,
        cj && widowed() && p == "SK" && val("line59800", "SK479") != 0,
        cj && !couple() && numberOf(textOf("spouse_split_income", "APPENDIX")) != 0,
    };
    for (bool r : rules)
        if (r) return yes();
    return no();
}

std::string FormSfield::line55270() { return filled("spouseNonResident", "APPENDIX") ? yes() : no(); }

std::string FormSfield::line55290() {
    if (val("line30400", "T1") == 0 || !couple()) return no();
    if (endedThisYear() || (!change() && filled("currYearSeparation", "APPENDIX")) ||
        ecount("line55290", "S5A") != 0)
        return yes();
    return no();
}

// The claim chart of the last S5A copy that claims line 30400.
std::string FormSfield::line55295() {
    if (val("line30400", "T1") == 0) return {};
    Taxpayer* tp = currentReturn();
    FormBase* d = tp ? tp->form("S5A") : nullptr;
    std::string answer;
    for (FormData* c : d ? d->formDatas : std::vector<FormData*>{}) {
        const FieldData* claim = c->field("chart2_claim30400");
        if (!claim || claim->value.empty()) continue;
        const FieldData* f = c->field("line55295");
        answer = f ? f->value : std::string();
    }
    return answer;
}

std::string FormSfield::line55370() {
    return couple() || numberOf(line55220()) != 0 ? amt(val("line55370", "APPENDIX")) : no();
}

std::string FormSfield::line55380() {
    return couple() || numberOf(line55220()) != 0 ? amt(val("line55380", "APPENDIX")) : no();
}

std::string FormSfield::line57730() {
    if (!filled("No90DaySeparation", "APPENDIX")) return no();
    const std::string& p = prov();
    if (anyNonZero("T1", {"line11600", "line21000", "line32600"}) ||
        (!p.empty() && p != "QC" && val("line58640", p + "428") != 0))
        return yes();
    return no();
}

namespace {

// A transferred amount of the Schedule 2 of the residence, for the provinces
// listed (all twelve when none is), scaled by ID rateS2 when asked.
std::string transferred(FormSfield& s, const char* line, std::initializer_list<std::string_view> provinces,
                        bool scaled) {
    if (mj() || !s.married()) return no();
    const std::string& p = prov();
    if (!hasSchedule2(p)) return no();
    if (provinces.size() != 0) {
        bool listed = false;
        for (std::string_view q : provinces) listed = listed || q == p;
        if (!listed) return no();
    }
    if (val(schedule2Result(p), schedule2(p)) == 0 && val("line13", "S2") == 0) return no();
    const double v = val(line, schedule2(p));
    return amt(scaled ? v * val("rateS2", "ID") : v);
}

} // namespace

std::string FormSfield::line59000() { return transferred(*this, "line59000", {"NU"}, true); }
std::string FormSfield::line59010() { return transferred(*this, "line59010", {"SK"}, true); }
std::string FormSfield::line59020() { return transferred(*this, "line59020", {}, true); }
std::string FormSfield::line59030() { return transferred(*this, "line59030", {"SK"}, true); }
std::string FormSfield::line59040() { return transferred(*this, "line59040", {"YT"}, true); }
std::string FormSfield::line59050() { return transferred(*this, "line59050", {}, false); }
std::string FormSfield::line59070() { return transferred(*this, "line59070", {}, false); }
std::string FormSfield::line59090() {
    return transferred(*this, "line59090", {"BC", "MB", "NB", "NL", "NS", "NT", "NU", "PE", "YT"}, false);
}

// A marital status change alone lets the line through; a Schedule 2 with
// nothing on the line is filed as 1.
std::string FormSfield::line59120() {
    if (mj()) return no();
    if (!couple() && !change()) return no();
    if (val("line13", "S2") == 0 && !getProvS2()) return no();
    const std::string& p = prov();
    if (!hasSchedule2(p)) return no();
    if (const double v = val("line59120", schedule2(p)); v != 0) return amt(v);
    condenseFieldP = true;
    return yes();
}

} // namespace t1
