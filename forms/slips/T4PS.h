// "T4PS": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT4PSs : public FormStubs {
public:
    FormT4PSs() : FormStubs("T4PS", "", "", false) {}
};

} // namespace t1
