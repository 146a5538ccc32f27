// "T1WS": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT1WSs : public FormStubs {
public:
    FormT1WSs() : FormStubs("T1WS", "5000-D1", "", false) {}
};

} // namespace t1
