// "T4RSP": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT4RSPs : public FormStubs {
public:
    FormT4RSPs() : FormStubs("T4RSP", "", "", false) {}
};

} // namespace t1
