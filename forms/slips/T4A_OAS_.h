// "T4A(OAS)": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT4A_OAS_s : public FormStubs {
public:
    FormT4A_OAS_s() : FormStubs("T4A(OAS)", "", "", false) {}
};

} // namespace t1
