// "T5004": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT5004s : public FormStubs {
public:
    FormT5004s() : FormStubs("T5004", "", "", false) {}
};

} // namespace t1
