// "T101": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT101s : public FormStubs {
public:
    FormT101s() : FormStubs("T101", "", "", false) {}
};

} // namespace t1
