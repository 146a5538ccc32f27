// "T4E": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT4Es : public FormStubs {
public:
    FormT4Es() : FormStubs("T4E", "", "", false) {}
};

} // namespace t1
