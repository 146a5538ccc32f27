/*
 * Builds forms that hold fields from a shared table but calculate nothing themselves. makeStubForm
 * picks the definition class from the registered name, and each copy later looks up its own form
 * name in the table to create its fields after those of its base class.
 */
#include "forms/stubs/StubForms.h"

#include "forms/Registry.h"

#include <algorithm>

namespace t1 {

void FormStub::add_fields() {
    FormData::add_fields();
    for (const StubField& f : stubFieldsOf(formName()))
        new_field(f.name, f.type, f.subType, f.decimals, nullptr, f.inChart, false);
}


// Both binary searches need allStubFields() sorted by form name; an entry out of order could be
// missed. A form with no entries gives an empty span, so its copies get only the base fields. The
// span points into the table and copies nothing.
std::span<const StubField> stubFieldsOf(std::string_view form) {
    auto all = allStubFields();
    auto lo = std::lower_bound(all.begin(), all.end(), form,
                               [](const StubField& f, std::string_view n) { return std::string_view(f.form) < n; });
    auto hi = std::upper_bound(lo, all.end(), form,
                               [](std::string_view n, const StubField& f) { return n < std::string_view(f.form); });
    return {lo, hi};
}

namespace {
// Where a stub stands in the form families: child forms hung on a parent
// copy, sub-forms owned by a copy of another form, and their owners.
const std::pair<const char*, const char*> kSubForms[] = {
    {"T1134s1", "T1134"},   {"T1134s2", "T1134"},   {"T1134s3", "T1134"},   {"T11341s1", "T11341"},
    {"T11341s2", "T11341"}, {"T11341s3", "T11341"}, {"T11341s4", "T11341"}, {"T11341s5", "T11341"},
    {"T777s1", "T777"},     {"T2043CC", "T1163/T1164/T1273/T1274/T2042/T5013"}};
const char* const kSupForms[] = {"T5013", "T1134", "T11341", "T1163", "T1164", "T1273",
                                 "T1274", "T2042", "T2121", "T2125", "T777"};
const char* const kChildForms[] = {"T1139", "T1175", "MOTOR"};

class FormStubChilds : public FormDef<FormStubChild, FormBaseChild> {
public:
    // Takes no alias or lazy flag, so those two registration values are not used for child forms.
    FormStubChilds(std::string name, std::string number) {
        formName = std::move(name);
        formNumber = std::move(number);
    }
};
} // namespace

void FormStubChild::add_fields() {
    FormData::add_fields();
    for (const StubField& f : stubFieldsOf(formName()))
        new_field(f.name, f.type, f.subType, f.decimals, nullptr, f.inChart, false);
}

void FormStubFamily::add_fields() {
    FormDataSFD::add_fields();
    for (const StubField& f : stubFieldsOf(formName()))
        new_field(f.name, f.type, f.subType, f.decimals, nullptr, f.inChart, false);
}

// The first match decides, in the order child, sub-form, owner, plain. "T777s1" becomes a sub-form
// with "T777" as its owner, "T777" itself an owner, and a name in none of the lists a plain stub.
std::unique_ptr<FormBase> makeStubForm(const FormRegistration& r) {
    std::string_view name = r.name;
    for (const char* c : kChildForms)
        if (name == c) return std::make_unique<FormStubChilds>(r.name, r.number);
    for (const auto& [sub, sup] : kSubForms)
        if (name == sub) {
            auto def = std::make_unique<FormStubFamilies>(r.name, r.number, r.alias, r.lazy);
            // Set after construction, because the constructor clears both family flags.
            def->isSubForm = true;
            // For "T2043CC" this is one string naming several possible owners, separated by
            // slashes.
            def->supFormName = sup;
            return def;
        }
    for (const char* s : kSupForms)
        if (name == s) {
            auto def = std::make_unique<FormStubFamilies>(r.name, r.number, r.alias, r.lazy);
            def->isSupForm = true;
            return def;
        }
    return std::make_unique<FormStubs>(r.name, r.number, r.alias, r.lazy);
}

} // namespace t1
