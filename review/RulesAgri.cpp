// Review rules of the AgriStability and AgriInvest statements: which form
// family a main farmstead's province uses, the supplementary information,
// the rows that can be filed, and the contact person of T1273.
#include "review/RuleKit.h"

#include "model/FormData.h"
#include "model/Helpers.h"

#include <string>

namespace t1::review {
namespace {

// Each value is the index of its message in kTexts, so the two lists must keep the same order and
// an entry has to be added to or removed from both at the same place.
enum Text {
    kUseT1273, kNoFormsT1163, kUseT1274, kNoFormsT1164, kHarmonizedNot, kNoFormsT1273, kSupplementary, kUseT1164,
    kNoFormsT1274, kRows7T1273, kRows7T1274, kRows8T1273, kRows8T1274, kUnitsT1273, kUnitsT1274, kT1164NeedsT1163,
    kT1274NeedsT1273, kCOB, kContactInfo, kNoContact, kContactNeeded, kNLLocation, kDistrictNumber, kNTDistrict,
};

// Neighbouring literals join into one message until a comma ends it; a lost comma would merge two
// messages and shift the index of those after it. "%@" marks the place where fill() puts a
// province or a row number.
const char* const kTexts[] = {
    "Use form T1273 instead of T1163 to claim AgriStability and AgriInvest Programs income.",
    "When the province/territory of main farmstead is %@, you can't use AgriStability and AgriInvest Programs "
    "forms, including T1163.",
    "Use form T1274 instead of T1164 to claim AgriStability and AgriInvest Programs income.",
    "When the province/territory of main farmstead is %@, you can't use AgriStability and AgriInvest Programs "
    "forms, including T1164.",
    "When the province/territory of main farmstead is %@, you can't use Harmonized AgriStability and AgriInvest "
    "Programs forms.\nUse form T1163 instead of T1273 to claim AgriStability and AgriInvest Programs income.",
    "When the province/territory of main farmstead is %@, you can't use AgriStability and AgriInvest Programs "
    "forms, including T1273.",
    "Enter AgriStability and AgriInvest Programs supplementary information in page 5-7 of form T1273.",
    "Use form T1164 instead of T1274 to claim AgriStability and AgriInvest Programs income.",
    "When the province/territory of main farmstead is %@, you can't use AgriStability and AgriInvest Programs "
    "forms, including T1274.",
    "Use only first 10 rows of section 7, Livestock Inventory Valuation, on form T1273.\n\nTo claim more than 10 "
    "items, please print out your tax return and mail it to CRA.",
    "Use only first 10 rows of section 7, Livestock Inventory Valuation, on form T1274.\n\nTo claim more than 10 "
    "items, please print out your tax return and mail it to CRA.",
    "Use only first 10 rows of section 8, Crop Inventory Valuation, on form T1273.\n\nTo claim more than 10 items, "
    "please print out your tax return and mail it to CRA.",
    "Use only first 10 rows of section 8, Crop Inventory Valuation, on form T1274.\nTo claim more than 10 items, "
    "please print out your tax return and mail it to CRA.",
    "Please enter column Units for row %@ in Section 8 of form T1273.",
    "Please enter column Units for row %@ in Section 8 of form T1274.",
    "To use form T1164, you must first use form T1163.",
    "To use form T1274, you must first use form T1273.",
    "Please designate if you want a copy of your Calculation of Programs Benefits (COB) for the AgriStability "
    "program sent to your contact person on form T1273.",
    "Please enter information of contact person on form T1273.",
    "Information of contact person should NOT be entered if you have no contact person on form T1273.",
    "You have selected to send a copy to your contact person on form T1273. At least one of the information of the "
    "contact person is needed:\n. first name, last name and full address\n. business name and full address",
    "When the province/territory of main farmstead is NL, you can't enter information for location of main "
    "farmstead on form T1273.",
    "District number on form T1273 should be a number.",
    "When the province/territory of main farmstead is NT, district name/district number in section Other Farming "
    "Information of form T1273 are not applicable.",
};
std::string T(Text t) { return kTexts[t]; }

// The finding of a copy's form family against its farmstead (kind: its
// text and whether it names the province), or nothing.
bool familyFinding(const std::string& form, const FormData& c, int n) {
    const std::string p = ctext(c, "province_of_main_farmstead");
    // The three province groups do not overlap. The first belongs with T1273 and T1274, the second
    // with T1163 and T1164, and the third with none of the four forms. A province outside all
    // three, or an empty one, brings no province finding.
    const bool harmonizedProv = oneOf(p, {"BC", "MB", "NB", "NL", "NS", "NT", "YT"});
    const bool nonHarmonizedProv = oneOf(p, {"AB", "ON", "SK", "PE"});
    const bool none = oneOf(p, {"NU", "QC"});
    // Reports on copy n and returns true, so each branch below can report and leave in one
    // statement. A copy therefore gets one finding at most from this function.
    auto at = [&](const std::string& message, const char* field) {
        error(message, field, form, n);
        return true;
    };
    if (form == "T1163") {
        if (harmonizedProv) return at(T(kUseT1273), "province_of_main_farmstead");
        if (none) return at(fill(T(kNoFormsT1163), {p}), "province_of_main_farmstead");
    } else if (form == "T1164") {
        if (harmonizedProv) return at(T(kUseT1274), "province_of_main_farmstead");
        if (none) return at(fill(T(kNoFormsT1164), {p}), "province_of_main_farmstead");
    } else if (form == "T1273") {
        // With AB as the farmstead's province, a T1273 copy is reported here with "AB" put into
        // the text, and the CAIS test further down is not reached.
        if (nonHarmonizedProv) return at(fill(T(kHarmonizedNot), {p}), "province_of_main_farmstead");
        if (none) return at(fill(T(kNoFormsT1273), {p}), "province_of_main_farmstead");
        // Reached only when the province raised no finding. The field tested is CAIS, but the
        // finding is placed on PIN5.
        if (!cfilled(c, "CAIS")) return at(T(kSupplementary), "PIN5");
    } else if (form == "T1274") {
        if (nonHarmonizedProv) return at(T(kUseT1164), "province_of_main_farmstead");
        if (none) return at(fill(T(kNoFormsT1274), {p}), "province_of_main_farmstead");
        if (!cfilled(c, "CAIS")) return at(T(kSupplementary), "PIN5");
    }
    return false;
}

// Rows past the tenth of an inventory section, then (section 8) a crop row
// without its units; the first finding ends the walk.
void rowWalk(const char* form, int section, Text rowsText, Text unitsText) {
    // For section 7 this gives "section7_code"; the row number is appended below, as in
    // "section7_code11".
    const std::string code = "section" + whole(section) + "_code";
    int n = 0;
    for (FormData* c : copies(form)) {
        // Counted before the netfile test so that skipped copies keep their number: if only the
        // third copy has netfile filled, its finding names copy 3.
        ++n;
        if (!cfilled(*c, "netfile")) continue;
        // Ten rows are allowed, so any code in rows 11 to 50 is one too many. The return below
        // also leaves out the units check and the remaining copies.
        for (int r = 11; r <= 50; ++r)
            if (cfilled(*c, code + whole(r))) {
                error(T(rowsText), code + whole(r), form, n);
                return;
            }
        // The units check applies to section 8 alone; for section 7 the walk goes straight to the
        // next copy.
        if (section != 8) continue;
        // Rows 11 to 50 are known to have no code by now, so in effect this tests rows 1 to 10. A
        // code in row 3 with no units is reported on "section8_unit3" with "3" in the text.
        for (int r = 1; r <= 50; ++r)
            if (cfilled(*c, code + whole(r)) && !cfilled(*c, "section8_unit" + whole(r))) {
                error(fill(T(unitsText), {whole(r)}), "section8_unit" + whole(r), form, n);
                return;
            }
    }
}

// Checks the farmstead's province for all four forms, then the inventory rows of the two
// harmonized ones. It returns true whatever it found, so its findings do not stop the chain.
bool EPSCAIS() {
    for (const char* form : {"T1163", "T1164", "T1273", "T1274"}) {
        int n = 0;
        for (FormData* c : copies(form)) {
            ++n;
            // The break ends the copies of this form only; the next form is still examined. Copies
            // without netfile filled are passed over.
            if (cfilled(*c, "netfile") && familyFinding(form, *c, n)) break;
        }
    }
    // Section 7 has no units check, so the rows text is passed again merely to fill the last
    // parameter.
    rowWalk("T1273", 7, kRows7T1273, kRows7T1273);
    rowWalk("T1274", 7, kRows7T1274, kRows7T1274);
    rowWalk("T1273", 8, kRows8T1273, kUnitsT1273);
    rowWalk("T1274", 8, kRows8T1274, kUnitsT1274);
    return true;
}

// T1164 depends on T1163 being in use as well. The finding is placed on T1163, the form that still
// has to be completed, and not on the T1164 that called for it.
bool EPST1164() {
    if (filled("netfile1", "T1164") && !filled("netfile", "T1163")) error(T(kT1164NeedsT1163), "farm_loss_type", "T1163");
    return true;
}

// The same dependency for the harmonized pair: a T1274 in use needs T1273, and the finding goes on
// T1273.
bool EPST1274() {
    if (filled("netfile1", "T1274") && !filled("netfile", "T1273")) error(T(kT1274NeedsT1273), "farm_loss_type", "T1273");
    return true;
}

// Checks the contact person and the farm's location on T1273, and does nothing unless netfile is
// filled there. The checks are independent, so one form can collect several findings.
bool EPST1273() {
    const char* F = "T1273";
    if (!filled("netfile", F)) return true;
    auto has = [&](const char* f) { return filled(f, F); };
    const char* contact[] = {"contact_first_name", "contact_last_name", "contact_business_name", "contact_address",
                             "contact_city", "contact_province", "contact_postal_code"};
    // Becomes true as soon as one of the seven contact fields is filled; a lone city is enough.
    bool anyContact = false;
    for (const char* f : contact) anyContact = anyContact || has(f);
    if (has("contact_person") && !has("letter2contact_yes") && !has("letter2contact_no"))
        error(T(kCOB), "letter2contact_yes", F);
    // This test and the next are opposites, so at most one of them reports: the mark without any
    // details, or details without the mark.
    if (has("contact_person") && !anyContact) error(T(kContactInfo), "contact_first_name", F);
    if (!has("contact_person") && anyContact) error(T(kNoContact), "contact_person", F);
    // A person needs both first and last name, while a business name is enough by itself.
    const bool who = (has("contact_first_name") && has("contact_last_name")) || has("contact_business_name");
    // All four parts are needed for a full address.
    const bool address = has("contact_address") && has("contact_city") && has("contact_province") &&
                         has("contact_postal_code");
    // Stricter than the anyContact test: a business name with street, city and province but no
    // postal code passes that one and is reported here. If the contact mark and this choice are
    // both set with no details at all, both findings appear.
    if (has("letter2contact_yes") && !(who && address)) error(T(kContactNeeded), "letter2contact_yes", F);
    const std::string farm = text("province_of_main_farmstead", F);
    bool location = false;
    for (const char* f : {"district_name", "district_number", "quarter", "section", "township", "range", "meridian"})
        location = location || has(f);
    // One location field is enough to report, and the finding is placed on district_name whichever
    // field was filled.
    if (farm == "NL" && location) error(T(kNLLocation), "district_name", F);
    // An empty district number is accepted; only a filled one has to be numeric.
    if (has("district_number") && !isNumeric(text("district_number", F)))
        error(T(kDistrictNumber), "district_number", F);
    // Puts the finding on a field that is actually filled: the name if there is one, otherwise the
    // number. With both filled there is still a single finding.
    if (farm == "NT" && (has("district_name") || has("district_number")))
        error(T(kNTDistrict), has("district_name") ? "district_name" : "district_number", F);
    return true;
}

} // namespace

// The functions take no arguments, while RuleEntry holds a RuleFn taking a Review&; rule<>
// supplies the function of that type.
const RuleEntry kAgriRules[] = {
    {"EPSCAIS", rule<EPSCAIS>}, {"EPST1164", rule<EPST1164>}, {"EPST1273", rule<EPST1273>}, {"EPST1274", rule<EPST1274>},
};
// The span refers to the static table and copies nothing, so it stays valid for the whole run.
std::span<const RuleEntry> agriRules() { return kAgriRules; }

} // namespace t1::review
