// "T1204": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT1204s : public FormStubs {
public:
    FormT1204s() : FormStubs("T1204", "", "", false) {}
};

} // namespace t1
