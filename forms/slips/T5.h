// "T5": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT5s : public FormStubs {
public:
    FormT5s() : FormStubs("T5", "", "", false) {}
};

} // namespace t1
