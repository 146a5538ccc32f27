// "T4A(P)": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormT4A_P_s : public FormStubs {
public:
    FormT4A_P_s() : FormStubs("T4A(P)", "", "", false) {}
};

} // namespace t1
