// "BLANK": the current form whenever the form view shows no form.
#pragma once

#include "model/FormBase.h"

namespace t1 {

class FormBLANK : public FormData {};

class FormBLANKs : public FormDef<FormBLANK> {
public:
    void init() override {
        formName = "BLANK";
        add_formData();
    }
};

} // namespace t1
