// "T101": statement of resource expenses (flow-through shares), one copy per
// slip. It computes nothing; the resource credit forms read its boxes.
#pragma once

#include "model/FormBase.h"

namespace t1 {

class FormT101 : public FormData {
public:
    void add_fields() override;
};

class FormT101s : public FormDef<FormT101> {
public:
    void init() override;
};

} // namespace t1
