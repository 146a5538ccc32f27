// "TL11ABCD": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormTL11ABCDs : public FormStubs {
public:
    FormTL11ABCDs() : FormStubs("TL11ABCD", "", "", false) {}
};

} // namespace t1
