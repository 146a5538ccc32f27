// "T3": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT3s : public FormStubs {
public:
    FormT3s() : FormStubs("T3", "", "", false) {}
};

} // namespace t1
