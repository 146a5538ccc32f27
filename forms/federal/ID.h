// "ID": its own class comes next; until then it holds the fields other forms read.
#pragma once

#include "forms/stubs/StubForms.h"

namespace t1 {

class FormIDs : public FormStubs {
public:
    FormIDs() : FormStubs("ID", "5000-R", "", false) {}
};

} // namespace t1
