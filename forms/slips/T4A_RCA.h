// "T4A-RCA": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT4A_RCAs : public FormStubs {
public:
    FormT4A_RCAs() : FormStubs("T4A-RCA", "", "", false) {}
};

} // namespace t1
