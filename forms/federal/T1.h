// "T1": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT1s : public FormStubs {
public:
    FormT1s() : FormStubs("T1", "5000-R", "", false) {}
};

} // namespace t1
