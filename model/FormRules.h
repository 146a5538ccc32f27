// What the model must know of particular forms, handed in by the layer that
// defines them (the model itself names no form but the identification form).
// A rule left empty answers as for an ordinary form.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace t1 {

class Taxpayer;

// The filing a deleted copy amends: the identification fields dating the
// filing and its amendment, and a field stamped in the copy itself (in the
// owning copy, for a sub-form), if any.
struct AmendmentStamp {
    std::string filed = "returnNetfiled";
    std::string amended = "returnAmended";
    std::string copyField;
};

// A help anchor of a field of a form's first copy.
struct FieldHelpAnchor {
    const char* form;
    const char* field;
    const char* anchor;
};

struct FormRules {
    // The province whose set a provincial form belongs to; empty: its
    // name's first two letters.
    std::string (*provinceOfForm)(std::string_view form) = nullptr;
    // A form named like a province's that is switched with none.
    bool (*followsNoProvince)(std::string_view form) = nullptr;
    // A multiple-jurisdiction form.
    bool (*multiJurisdiction)(std::string_view form) = nullptr;
    // The return's allocation of income among provinces gives the province some.
    bool (*allocatedTo)(Taxpayer& ret, std::string_view province) = nullptr;
    // `other` is emptied and switched off when the only copy of `form` is deleted.
    bool (*switchedOffWith)(std::string_view form, std::string_view other) = nullptr;
    // The filing that deleting a copy of the form amends.
    AmendmentStamp (*amendmentStamp)(std::string_view form) = nullptr;
    // The help anchors of fields, in the order they are attached.
    std::span<const FieldHelpAnchor> fieldHelp;
};

// The rules the model follows (handed in before the returns are built).
void setFormRules(const FormRules& rules);

// The rules with their defaults applied.
std::string provinceOfForm(std::string_view form);
bool followsNoProvince(std::string_view form);
bool isMultiJurisdictionForm(std::string_view form);
bool allocatedTo(Taxpayer& ret, std::string_view province);
bool switchedOffWith(std::string_view form, std::string_view other);
AmendmentStamp amendmentStamp(std::string_view form);
std::span<const FieldHelpAnchor> fieldHelpAnchors();

} // namespace t1
