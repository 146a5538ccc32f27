// "T4RIF": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT4RIFs : public FormStubs {
public:
    FormT4RIFs() : FormStubs("T4RIF", "", "", false) {}
};

} // namespace t1
