// Provincial and territorial credit lines: the 479 forms, ON-BEN, the
// investment and exploration credits of the provinces, and the Northwest
// Territories indicator 8001.
#include "linemaps/Sfield.h"

#include "linemaps/CondenseFlags.h"
#include "linemaps/SfieldRead.h"
#include "model/FieldData.h"

#include <string>

namespace t1 {

using namespace sfield;

namespace {

// A field of a form for a resident of the province, else "0".
std::string resident(std::string_view p, const char* field, const char* form) {
    return gated(prov() == p, field, form);
}
// The same for a province in use.
std::string used(std::string_view p, const char* field, const char* form) { return gated(inUse(p), field, form); }

bool spouseAbroad() { return filled("spouseNonResident", "APPENDIX"); }

// A yes-or-no question: "1" yes, "2" no, "0" unanswered.
std::string answer(const std::string& line, const char* form) {
    if (filled(line + "_yes", form)) return yes();
    if (filled(line + "_no", form)) return whole(2);
    return no();
}

// Lines 60969 and 60970 of Ontario.
std::string ontarioFamily(const char* line) {
    if (couple() && val("line23600", "T1") < val("spouse_net_income", "ID")) return no();
    if (mj()) {
        condenseNoField = true;
        return amt(val(line, "ON428MJ"));
    }
    return amt(val(line, "ON428"));
}

// British Columbia's training tax credits, for its residents.
std::string bcTraining(const char* line) { return gated(prov() == "BC" && val("line16", "T1014") != 0, line, "T1014"); }
std::string bcApprentice(const char* line) {
    return gated(prov() == "BC" && val("line4", "T10141") != 0, line, "T10141");
}

} // namespace

std::string FormSfield::line60575() { return resident("BC", "line60575", "BC479"); }
std::string FormSfield::line60855() { return resident("MB", "line60855", "T12561"); }
std::string FormSfield::line60856() { return resident("MB", "line60856", "T12561"); }
std::string FormSfield::line61268() { return resident("MB", "line61268", "MB479"); }
std::string FormSfield::line61690() { return resident("NB", "line61690", "T1258"); }
std::string FormSfield::line61700() { return resident("NB", "line61700", "T1258"); }
std::string FormSfield::line61710() { return resident("NB", "line61710", "T1258"); }
std::string FormSfield::line61720() { return resident("NB", "line61720", "T1258"); }
std::string FormSfield::line61740() { return resident("NL", "line61740", "T1297"); }
std::string FormSfield::line61830() { return resident("NL", "line61830", "T1297"); }
std::string FormSfield::line61840() { return resident("NL", "line61840", "T1297"); }
std::string FormSfield::line61850() { return resident("NL", "line61850", "T1297"); }
std::string FormSfield::line61770() { return resident("NL", "line61770", "T1272"); }
std::string FormSfield::line61780() { return resident("NL", "line61780", "T1272"); }
std::string FormSfield::line61790() { return resident("NL", "line61790", "T1272"); }
std::string FormSfield::line61800() { return resident("NL", "line61800", "T1272"); }

std::string FormSfield::line60940() { return used("MB", "line60940", "T12562"); }

std::string FormSfield::line62450() {
    const std::string& p = prov();
    if (p == "NT") return amt(val("line62450", "NT479") + val("line62450_1", "NT479"));
    if (p == "NU") return amt(val("line62450", "NU479") + val("line62450_1", "NU479"));
    return no();
}

std::string FormSfield::line62480() {
    if (prov() != "NT" || val("line7", "NT479") == 0 || val("line62470", "NT479") == 0) return no();
    return amt(val("line62480", "NT479"));
}

// Manitoba's fertility treatment rate, filed as a percentage.
std::string FormSfield::line61255() {
    if (prov() != "MB" || !anyNonZero("MB479", {"line19", "line33", "line44", "line57", "line61240"}) ||
        val("line14500", "T1") == 0)
        return no();
    return amt(val("line61255", "MB479") * 100);
}

std::string FormSfield::line60890() {
    if (!couple() || spouseAbroad()) return no();
    const std::string& p = prov();
    bool ticked = false;
    if (p == "BC") ticked = filled("line60890", "BC479");
    else if (p == "MB" || p == "NB") {
        const char* form = p == "MB" ? "MB479" : "NB(S12)";
        ticked = filled("line60890", form) || filled("line60890_1", form) || filled("line60890_2", form);
    }
    return ticked ? yes() : no();
}

std::string FormSfield::line61020() { return prov() == "ON" && filled("line61020", "ON-BEN") ? yes() : no(); }
std::string FormSfield::line61040() { return prov() == "ON" && filled("line61040", "ON-BEN") ? yes() : no(); }
std::string FormSfield::line61060() { return prov() == "ON" && filled("line61060", "ON-BEN") ? yes() : no(); }
std::string FormSfield::line61070() { return prov() == "ON" && filled("line61070", "ON-BEN") ? yes() : no(); }

std::string FormSfield::line61080() {
    return prov() == "ON" && filled("line61080", "ON-BEN") && !spouseAbroad() ? yes() : no();
}

std::string FormSfield::line61120() {
    const std::string& p = prov();
    if (p == "MB") return amt(val("line61120", "MB479"));
    if (p == "ON") {
        const bool claimed =
            filled("line61070", "ON-BEN") || filled("line61020", "ON-BEN") || filled("line61040", "ON-BEN");
        return claimed ? amt(val("line61120", "ON-BEN")) : no();
    }
    return no();
}

std::string FormSfield::line61140() {
    const std::string& p = prov();
    if (p == "MB") return amt(val("line61140", "MB479"));
    if (p == "ON") return filled("line61140", "ON-BEN") ? yes() : no();
    return no();
}

std::string FormSfield::line60969() { return prov() == "ON" ? ontarioFamily("line60969") : no(); }

std::string FormSfield::line60970() {
    const std::string& p = prov();
    if (p == "MB") return amt(val("line60970", "MB479"));
    return p == "ON" ? ontarioFamily("line60970") : no();
}

std::string FormSfield::line60999() {
    const std::string& p = prov();
    if (p == "MB") return amt(val("line60999", "MB479"));
    if (p == "NS") return amt(val("line60999", mj() ? "NS428MJ" : "NS428"));
    if (p == "PE") return amt(val("line60999", mj() ? "PE428MJ" : "PE428"));
    return no();
}

std::string FormSfield::line63045() {
    return prov() == "ON" && val("line8", "ON479-A") != 0 ? amt(val("line63045", "ON479-A")) : no();
}
std::string FormSfield::line63047() {
    return prov() == "ON" && val("line8", "ON479-A") != 0 ? amt(val("line63047", "ON479-A")) : no();
}

std::string FormSfield::line63265() { return inUse("ON") ? answer("line63265", "ON479") : no(); }

// At most nine characters of the answer.
std::string FormSfield::line63270() {
    if (!inUse("ON") || !filled("line63265_yes", "ON479")) return no();
    return textOf("line63270", "ON479").substr(0, 9);
}

std::string FormSfield::line63430() { return bcTraining("line63430"); }
std::string FormSfield::line63440() { return bcTraining("line63440"); }
std::string FormSfield::line63450() { return bcTraining("line63450"); }
std::string FormSfield::line63460() { return bcTraining("line63460"); }
std::string FormSfield::line63470() { return bcApprentice("line63470"); }
std::string FormSfield::line63480() { return bcApprentice("line63480"); }
std::string FormSfield::line63490() { return bcApprentice("line63490"); }
std::string FormSfield::line63600() { return resident("SK", "line63600", "T1279"); }
std::string FormSfield::line63601() { return resident("SK", "line63601", "T1279"); }
std::string FormSfield::line63602() { return resident("SK", "line63602", "T1279"); }
std::string FormSfield::line63603() { return resident("SK", "line63603", "T1279"); }

std::string FormSfield::line63790() { return prov() == "YT" ? answer("line63790", "YT(S14)") : no(); }

std::string FormSfield::line63856() { return used("YT", "line63856", "YT479"); }
std::string FormSfield::line60545() { return used("BC", "line60545", "BC479"); }
std::string FormSfield::line60835() { return used("MB", "line60835", "T1256"); }
std::string FormSfield::line61484() { return used("MB", "line61484", "MB479"); }

std::string FormSfield::line68800() {
    if (prov() != "BC" || !anyNonZero("T1231", {"line9", "line68820", "line68830", "line68840"})) return no();
    return amt(val("line68800", "T1231"));
}
std::string FormSfield::line68820() { return resident("BC", "line68820", "T1231"); }
std::string FormSfield::line68830() { return resident("BC", "line68830", "T1231"); }
std::string FormSfield::line68840() { return resident("BC", "line68840", "T1231"); }
std::string FormSfield::line68850() { return resident("MB", "line68850", "T1241"); }

std::string FormSfield::line8001() {
    if (prov() != "NT" || !filled("spouseCreditZero", "APPENDIX")) return no();
    return val("line62480", "NT479") == 0 ? yes() : no();
}

} // namespace t1
