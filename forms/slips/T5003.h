// "T5003": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT5003s : public FormStubs {
public:
    FormT5003s() : FormStubs("T5003", "", "", false) {}
};

} // namespace t1
