// The definition every slip shares: one copy to start with, named by the
// copy class's kName (and, where it has one, kAlias), and the links of its
// computed lines declared from the copy class's line rows (lines()).
#pragma once

#include "forms/Lines.h"
#include "model/FormBase.h"

#include <span>

namespace t1::slips {

template <class Copy, class Base = FormBase>
class SlipDef : public FormDef<Copy, Base> {
public:
    void init() override {
        this->formName = Copy::kName;
        if constexpr (requires { Copy::kAlias; }) this->formAlias = Copy::kAlias;
        this->add_formData();
    }
    void add_cal_srcs() override { declareLines(*this, Copy::lines()); }
};

} // namespace t1::slips
