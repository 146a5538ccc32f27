// "T4FHSA": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT4FHSAs : public FormStubs {
public:
    FormT4FHSAs() : FormStubs("T4FHSA", "", "", false) {}
};

} // namespace t1
