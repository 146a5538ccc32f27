// The definition of a foreign reporting form built on first use: its names
// from the copy class (kName, kFormNumber, kAlias) and its links, from the
// copy class's lines, declared once the form is built.
#pragma once

#include "forms/Lines.h"
#include "model/FormBase.h"
#include "model/Session.h"

namespace t1::foreign {

template <class Copy>
class LazyDef : public FormDef<Copy> {
public:
    void init() override {
        this->formName = Copy::kName;
        this->formNumber = Copy::kFormNumber;
        this->formAlias = Copy::kAlias;
        if (!session().initAllForm) this->internalField = true;
        this->add_formData();
        this->calculationInited = true;
    }
    void add_cal_srcs() override {
        if (!this->internalField) add_internal_srcs();
    }
    void add_internal_srcs() override { declareLines(*this, Copy::lines()); }
};

} // namespace t1::foreign
