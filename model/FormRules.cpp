/*
 * Keeps one process-wide set of rules and answers each question through it, with a fallback where
 * a function pointer is null. setFormRules replaces the whole set, so rules left out of a second
 * call return to their defaults; the array behind fieldHelp is not copied and must stay alive.
 */
#include "model/FormRules.h"

namespace t1 {

namespace {
FormRules& rules() {
    static FormRules r;
    return r;
}
} // namespace

void setFormRules(const FormRules& r) { rules() = r; }

std::string provinceOfForm(std::string_view form) {
    if (rules().provinceOfForm) {
        std::string p = rules().provinceOfForm(form);
        if (!p.empty()) return p;
    }
    // Also reached when the rule answers with an empty text; a name shorter than two characters
    // comes back whole.
    return std::string(form.substr(0, 2));
}

bool followsNoProvince(std::string_view form) {
    return rules().followsNoProvince && rules().followsNoProvince(form);
}

bool isMultiJurisdictionForm(std::string_view form) {
    return rules().multiJurisdiction && rules().multiJurisdiction(form);
}

bool allocatedTo(Taxpayer& ret, std::string_view province) {
    return rules().allocatedTo && rules().allocatedTo(ret, province);
}

bool switchedOffWith(std::string_view form, std::string_view other) {
    return rules().switchedOffWith && rules().switchedOffWith(form, other);
}

AmendmentStamp amendmentStamp(std::string_view form) {
    return rules().amendmentStamp ? rules().amendmentStamp(form) : AmendmentStamp{};
}

std::span<const FieldHelpAnchor> fieldHelpAnchors() { return rules().fieldHelp; }

} // namespace t1
