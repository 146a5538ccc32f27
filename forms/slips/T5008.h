// "T5008": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT5008s : public FormStubs {
public:
    FormT5008s() : FormStubs("T5008", "", "", false) {}
};

} // namespace t1
