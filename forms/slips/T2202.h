// "T2202": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT2202s : public FormStubs {
public:
    FormT2202s() : FormStubs("T2202", "", "", false) {}
};

} // namespace t1
