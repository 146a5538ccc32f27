// "T5007": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT5007s : public FormStubs {
public:
    FormT5007s() : FormStubs("T5007", "", "", false) {}
};

} // namespace t1
