#include "forms/stubs/StubForms.h"

#include "model/Globals.h"
#include "model/Registry.h"

#include <algorithm>

namespace t1 {

void FormStub::add_fields() {
    FormData::add_fields();
    for (const StubField& f : stubFieldsOf(formName()))
        new_field(f.name, f.type, f.subType, f.decimals, nullptr, f.inChart, false);
}

void FormStubs::init() {
    if (lazy_ && !initAllForm) internalField = true;
    add_formData();
}

std::span<const StubField> stubFieldsOf(std::string_view form) {
    auto all = allStubFields();
    auto lo = std::lower_bound(all.begin(), all.end(), form,
                               [](const StubField& f, std::string_view n) { return std::string_view(f.form) < n; });
    auto hi = std::upper_bound(lo, all.end(), form,
                               [](std::string_view n, const StubField& f) { return n < std::string_view(f.form); });
    return {lo, hi};
}

std::unique_ptr<FormBase> makeStubForm(const FormRegistration& r) {
    return std::make_unique<FormStubs>(r.name, "", r.lazy);
}

} // namespace t1
