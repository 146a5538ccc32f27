// "T4A": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT4As : public FormStubs {
public:
    FormT4As() : FormStubs("T4A", "", "", false) {}
};

} // namespace t1
