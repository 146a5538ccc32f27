// The definition shared by the return's own information and plan forms:
// named by the copy class (kName, and kNumber where the form has a CRA
// number), one copy to start with, and the links of its computed lines
// declared from the copy class's line rows (lines()). A copy class with
// kLazy is built on first use: its links are declared when it is built.
#pragma once

#include "forms/Lines.h"
#include "model/FormBase.h"
#include "model/Globals.h"

namespace t1 {

template <class Copy>
class InfoDef : public FormDef<Copy> {
public:
    void init() override {
        this->formName = Copy::kName;
        if constexpr (requires { Copy::kNumber; }) this->formNumber = Copy::kNumber;
        if constexpr (requires { Copy::kLazy; })
            if (!initAllForm) this->internalField = true;
        this->add_formData();
    }
    void add_cal_srcs() override {
        if (!this->internalField) add_internal_srcs();
    }
    void add_internal_srcs() override { declareLines(*this, Copy::lines()); }
};

} // namespace t1
