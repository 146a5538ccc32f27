// The registry of every form: short name, catalogue letter, multi-copy flag,
// title, built at start or on first use, and the factory of its definition.
// The catalogue file config/form.lst is generated from this table.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace t1 {

class FormBase;
struct FormRegistration;
using FormFactory = std::unique_ptr<FormBase> (*)(const FormRegistration&);

struct FormRegistration {
    const char* name;
    const char* type;      // "D", "N", "P", "C"
    bool multi;            // several copies allowed
    const char* title;     // one token, no blanks
    bool lazy;             // built on first use
    FormFactory factory;
    bool inCatalogue = true;
    const char* number = "";  // CRA form number
    const char* alias = "";
};

using Registry = std::vector<FormRegistration>;

// The factory of a form class.
template <class Def>
std::unique_ptr<FormBase> makeForm(const FormRegistration&) { return std::make_unique<Def>(); }
// The factory of a form whose own calculations come later: it holds the
// fields that other forms read (forms/stubs).
std::unique_ptr<FormBase> makeStubForm(const FormRegistration& r);

// The application's registry, in registration order.
const Registry& formRegistry();
// The catalogue text for a registry ("name type multi title\r\n" per line).
std::string catalogueText(const Registry& reg);

} // namespace t1
