// "SUM": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormSUMs : public FormStubs {
public:
    FormSUMs() : FormStubs("SUM", "", "", true) {}
};

} // namespace t1
