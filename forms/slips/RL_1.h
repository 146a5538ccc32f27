// "RL-1": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormRL_1s : public FormStubs {
public:
    FormRL_1s() : FormStubs("RL-1", "", "", false) {}
};

} // namespace t1
