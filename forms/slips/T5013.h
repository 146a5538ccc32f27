// "T5013": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT5013s : public FormStubs {
public:
    FormT5013s() : FormStubs("T5013", "", "Statement of Partnership Income", false) {}
};

} // namespace t1
