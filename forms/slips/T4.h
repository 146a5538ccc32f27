// "T4": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT4s : public FormStubs {
public:
    FormT4s() : FormStubs("T4", "", "", false) {}
};

} // namespace t1
