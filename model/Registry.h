// The shape of a registry of forms: short name, catalogue letter, multi-copy
// flag, title, built at start or on first use, and the factory of its
// definition. The forms layer defines the application's registry and hands
// it to the model; config/form.lst is generated from it.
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

// A province or territory as the engine needs to know it. The forms layer
// holds the table and hands it to the model with the registry.
struct ProvinceEntry {
    const char* code;                 // "ON"; "NR" for a non-resident's allocation
    const char* allocationLine;       // its line in Part 1 of T2203, "" for none
    bool residence;                   // a province or territory one can live in
    const char* creditForms[2];       // its credit forms switched on when it takes part in an
                                      // allocation (nullptr where there is none)
    bool selfEmploymentCredit;        // its first credit form also follows business done there
};

// The factory of a form class.
template <class Def>
std::unique_ptr<FormBase> makeForm(const FormRegistration&) { return std::make_unique<Def>(); }
// The catalogue text for a registry ("name type multi title\r\n" per line).
std::string catalogueText(const Registry& reg);

} // namespace t1
