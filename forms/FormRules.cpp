/*
 * Answers questions about particular forms from their names and from what the return holds: the
 * province a form belongs to, whether it is switched, how an amended filing is stamped. The small
 * functions at the top are handed to the model as one rule set through modelFormRules(), and
 * adjustSheets() calls some of them directly, so a change to one reaches both. The slip tests look
 * at the name alone. if_self_employ_province() and adjustSheets() work on the current return;
 * without one, the first answers false and the second does nothing.
 */
#include "forms/FormRules.h"

#include "model/Accessors.h"
#include "model/Context.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/FormRules.h"
#include "model/Helpers.h"
#include "model/PostalProvince.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <algorithm>
#include <iterator>

namespace t1 {

namespace {

// The length is tested first because size() - 2 would wrap around for a shorter name and substr
// would throw. "S5AMJ" passes, and so does a bare "MJ".
bool endsWithMJ(std::string_view form) { return form.size() >= 2 && form.substr(form.size() - 2) == "MJ"; }

// The province-named forms that no province switches: Alberta's and
// Ontario's forms of these names are not part of a provincial set.
bool switchedWithNone(std::string_view form) { return form == "ABIL" || form == "ON-WSA"; }

// Goes by the ending alone, so T2203 itself does not count.
bool multiJurisdiction(std::string_view form) { return endsWithMJ(form); }

// Schedule 10 is Quebec's though its name does not say so.
std::string setProvinceOf(std::string_view form) { return form == "S10" ? "QC" : std::string(); }

// T2203 gives the province income (its allocation line) or business
// income (column 2).
bool allocated(Taxpayer& ret, std::string_view prov) {
    // Only the first copy is read; a return without the form, or without a copy of it, allocates
    // nothing to any province.
    FormBase* t2203 = ret.form("T2203");
    FormData* c0 = t2203 ? t2203->copy(0) : nullptr;
    if (!c0) return false;
    const std::string line = lineFromProvMJ(prov);
    // A province with no line of its own goes straight to column 2. An amount other than 0 settles
    // the answer, a negative one included, while a 0 still leaves column 2 to decide.
    if (!line.empty())
        if (FieldData* a = c0->field(line); a && a->fieldValue().num() != 0) return true;
    FieldData* c2 = c0->field("column2_" + std::string(prov));
    // The shown text counts here, not its number, so a displayed 0 is enough.
    return c2 && !c2->dispValue.empty();
}

// Deleting the only T2203 switches off the multiple-jurisdiction forms it
// allocates to (S5AMJ is not one of them).
bool offWith(std::string_view form, std::string_view other) {
    return form == "T2203" && endsWithMJ(other) && other != "S5AMJ";
}

// T1135 and T1134 have filing dates of their own; the T1134 summary and
// supplement carry their amendment date on the page too.
AmendmentStamp stampOf(std::string_view form) {
    if (form == "T1135" || form == "T1135A") return {"T1135Netfiled", "T1135Amended", ""};
    // Matched by prefix, so that summary and supplement share the same fields; the T1135 names
    // above must match exactly. Other forms get an empty stamp.
    if (form.starts_with("T1134")) return {"T1134Netfiled", "T1134Amended", "T1134Amended"};
    return {};
}

// Help anchors of the T1 lines, in the order they are attached; a field
// named twice keeps the later anchor.
constexpr FieldHelpAnchor kHelp[] = {
    {"T1", "line10100", "s3rf3"}, {"T1", "line10120", "s3rf3"}, {"T1", "line10400", "s3rf3"},
    {"T1", "line10105", "s3rf3"}, {"T1", "line22900", "s3rf3"}, {"T1", "line45700", "s3rf3"},
    {"T1", "line22200", "s3rf3"}, {"T1", "line22215", "s3rf3"}, {"T1", "line31000", "s3rf3"},
    {"T1", "line21200", "s3rf5"}, {"T1", "line23100", "s3rf6"}, {"T1", "line24900", "s3rf7"},
    {"T1", "line25000", "s3rf8"}, {"T1", "line22900", "s3rf9"}, {"T1", "line13500", "s3rf13"},
    {"T1", "line13700", "s3rf13"}, {"T1", "line13900", "s3rf13"}, {"T1", "line14100", "s3rf14"},
    {"T1", "line14300", "s3rf15"}, {"T1", "line12600", "s3rf16"}, {"T1", "line12599", "s3rf16"},
    {"T1", "line12200", "s3rf17"}, {"T1", "line25100", "s3rf18"}, {"T1", "line12000", "s3rf19"},
    {"T1", "line40425", "s3rf19"}, {"T1", "line12100", "s3rf20"}, {"T1", "line22100", "s3rf21"},
    {"T1", "line12700", "s3rf22"}, {"T1", "line25300", "s3rf23"}, {"T1", "line21700", "s3rf24"},
    {"T1", "line25400", "s3rf25"}, {"T1", "line12900", "s3rf26"}, {"T1", "line11500", "s3rf27"},
    {"T1", "line11700", "s3rf27"}, {"T1", "line11300", "s3rf28"}, {"T1", "line14600", "s3rf28"},
    {"T1", "line23500", "s3rf28"}, {"T1", "line11400", "s3rf29"}, {"T1", "line11410", "s3rf29"},
    {"T1", "line20600", "s3rf30"}, {"T1", "line20800", "s3rf31"}, {"T1", "line20700", "s3rf32"},
    {"T1", "line21900", "s3rf38"}, {"T1", "line11900", "s3rf33"}, {"T1", "line14500", "s3rf34"},
    {"T1", "line23500", "s3rf28"}, {"T1", "line12800", "s3rf44"}, {"T1", "line12799", "s3rf44"},
    {"T1", "line22000", "s3rf44"}, {"T1", "line21999", "s3rf44"}, {"T1", "line21500", "s3rf35"},
    {"T1", "line21400", "s3rf36"}, {"T1", "line25500", "s3rf39"}, {"T1", "line25200", "s3rf40"},
    {"T1", "line13000", "s3rf37"}, {"T1", "line13010", "s3rf37"}, {"T1", "line23200", "s3rf37"},
    {"T1", "line25600", "s3rf37"}, {"T1", "line21900", "s3rf38"}, {"T1", "line30000", "s4rf3"},
    {"T1", "line30100", "s4rf4"}, {"T1", "line31600", "s4rf5"}, {"T1", "line32300", "s4rf6"},
    {"T1", "line31900", "s4rf7"}, {"T1", "line31260", "s4rf8"}, {"T1", "line31270", "s4rf9"},
    {"T1", "line31300", "s4rf10"}, {"T1", "line30425", "s4rf11"}, {"T1", "line30300", "s4rf12"},
    {"T1", "line30400", "s4rf13"}, {"T1", "line30450", "s4rf14"}, {"T1", "line32600", "s4rf16"},
    {"T1", "line31800", "s4rf17"}, {"T1", "line31000", "s4rf18"}, {"T1", "line32400", "s4rf20"},
    {"T1", "line33099", "s4rf15"}, {"T1", "line33199", "s4rf15"}, {"T1", "line45200", "s4rf15"},
    {"T1", "line34900", "s4rf21"}, {"T1", "line30800", "s4rf22"}, {"T1", "line44800", "s4rf23"},
    {"T1", "line31200", "s4rf19"}, {"T1", "line31217", "s4rf19"}, {"T1", "line45000", "s4rf19"},
    {"T1", "line31400", "s4rf24"}, {"T1", "line40424", "s4rf25"}, {"T1", "line40427", "s4rf26"},
    {"T1", "line41000", "s4rf27"}, {"T1", "line41200", "s4rf28"}, {"T1", "line41300", "s4rf29"},
    {"T1", "line41800", "s4rf30"}, {"T1", "line47600", "s5rf2"}, {"S3", "line19200", "s3rf53"},
};

} // namespace

const FormRules& modelFormRules() {
    // Filled by the lambda on the first call and kept for the run, so callers share one constant
    // set and may hold on to the reference.
    static const FormRules rules = [] {
        FormRules r;
        r.provinceOfForm = setProvinceOf;
        r.followsNoProvince = switchedWithNone;
        r.multiJurisdiction = multiJurisdiction;
        r.allocatedTo = allocated;
        r.switchedOffWith = offWith;
        r.amendmentStamp = stampOf;
        r.fieldHelp = kHelp;
        return r;
    }();
    return rules;
}

bool isAFRMsgSlip(std::string_view form) {
    static const char* const kSlips[] = {"T3", "T4", "T4A", "T4A(P)", "T4RSP", "T4RIF", "T5", "T5013"};
    // The string_view makes this a comparison of text, not of pointers, and the whole name must
    // match.
    return std::find(std::begin(kSlips), std::end(kSlips), form) != std::end(kSlips);
}

bool isInformationSlip(std::string_view n) {
    // For a name shorter than two characters substr gives what there is, so an empty name simply
    // matches nothing.
    const std::string_view two = n.substr(0, 2);
    if (two == "T3" || two == "T4") return true;
    static const char* const kNamed[] = {"PRPP(R)", "RC210", "RC62",  "RENTASST", "RL-1",
                                         "RRSP(R)", "T101",  "T1204", "T2202",    "TL11ABCD"};
    if (std::find(std::begin(kNamed), std::end(kNamed), n) != std::end(kNamed)) return true;
    // Only the exact name T5004 is held back; T5 and T5013 both pass.
    return two == "T5" && n != "T5004";
}

bool if_self_employ_province(std::string_view P) {
    if (P == "NR") return false;
    Taxpayer* tp = currentReturn();
    if (!tp) return false;
    static const char* const forms[] = {"T2125", "T2042", "T2121", "T1163", "T1164", "T1273", "T1274"};
    bool yes = false;
    tp->allForms.forEachKeyed([&](const std::string& name, FormBase* d) {
        // The walk goes on to the remaining forms after a match, so later calls return at once.
        if (yes) return;
        if (std::find_if(std::begin(forms), std::end(forms), [&](const char* f) { return name == f; }) ==
            std::end(forms))
            return;
        // One copy has to meet all the conditions below by itself; k is also passed on, so the
        // postal code comes from the copy whose "netfile" was tested.
        for (size_t k = 0; k < d->formDatas.size(); ++k) {
            FieldData* net = d->formDatas[k]->field("netfile");
            if (!net || net->value != "1") continue;
            std::string pc = getFieldValue("postal_code", name, static_cast<int>(k)).str();
            if (pc.empty()) continue;
            if (getFieldValue("self_employ_province", "ID").str() != "MJ") continue;
            FormBase* t = tp->form("T2203");
            FormData* c0 = t ? t->copy(0) : nullptr;
            // Narrower than allocated(): only column 2 is asked, and an amount on the province's
            // allocation line does not help.
            FieldData* col = c0 ? c0->field("column2_" + std::string(P)) : nullptr;
            if (!col || col->dispValue.empty()) continue;
            // The first three characters of the business's postal code must lead to P as well, so
            // a column 2 entry alone is not enough.
            if (provinceFromPostalCode(pc.substr(0, 3)) != P) continue;
            yes = true;
            return;
        }
    });
    return yes;
}

void adjustSheets(std::string_view province) {
    Taxpayer* tp = currentReturn();
    if (!tp) return;
    formlist& fl = tp->formList;
    auto switchOn = [&](int i) {
        // The form is marked used before it is calculated; switching off only clears the mark.
        fl.setFormUsed(i, true);
        calExternal(fl.getForm(i), 0);
    };
    auto switchOff = [&](int i) { fl.setFormUsed(i, false); };
    // Read once before the loop, so calculations started by switchOn do not change it for the
    // forms that follow.
    const std::string selfEmploy = getFieldValue("self_employ_province", "ID").str();
    for (int i = 0; i < fl.iFormcount(); ++i) {
        const std::string s = fl.getForm(i);
        const std::string p = s.substr(0, 2);
        const bool mj = multiJurisdiction(s);
        const bool special = switchedWithNone(s);
        // The first two characters of this name are "S1", no province code, so the prefix tests
        // below cannot place it.
        if (s == "S10") {
            if (province == "QC") switchOn(i);
            else switchOff(i);
        }
        // With "ON" as the province, ON428 is switched on here, while ON428MJ and ON-WSA are
        // passed over.
        if (p == province && !mj && !special) {
            switchOn(i);
        } else if (selfEmploy == "MJ" && isSelfEmploymentCreditForm(s)) {
            // A credit form of the return's own province that gets this far keeps its present
            // state.
            if (p == provinceOf(tp)) continue;
            // This comes before the general switching off, which would otherwise drop the form. On
            // an Ontario return with "MJ", a credit form beginning with "BC" stays on only while
            // T2203 gives BC something.
            if (allocated(*tp, p)) switchOn(i);
            else switchOff(i);
        } else if (province == "QC" && s == "S10") {
            switchOn(i);
        } else if (isProvinceCode(p) && !mj && !special) {
            // The province code test spares federal forms: T2125 yields "T2" and is left alone.
            switchOff(i);
        }
    }
}

} // namespace t1
