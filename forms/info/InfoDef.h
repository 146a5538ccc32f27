// The definition shared by the return's own information and plan forms:
// named by the copy class (kName, and kNumber where the form has a CRA
// number), one copy to start with, and the links of its computed lines
// declared from the copy class's line rows (lines()). A copy class with
// kLazy is built on first use: its links are declared when it is built.
#pragma once

#include "forms/Lines.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Session.h"

#include <initializer_list>

namespace t1 {

template <class Copy>
class InfoDef : public FormDef<Copy> {
public:
    void init() override {
        this->formName = Copy::kName;
        if constexpr (requires { Copy::kNumber; }) this->formNumber = Copy::kNumber;
        if constexpr (requires { Copy::kLazy; })
            if (!session().initAllForm) this->internalField = true;
        this->add_formData();
    }
    void add_cal_srcs() override {
        if (!this->internalField) add_internal_srcs();
    }
    void add_internal_srcs() override { declareLines(*this, Copy::lines()); }
};

// The amount a field of the copy holds (0 for a field it does not have).
inline double amountOf(const FormData& copy, const char* name) {
    FieldData* f = copy.field(name);
    return f ? f->numValue : 0;
}

// A form printed (0) when any of these amounts is not 0, else left out (-1).
inline int printWhenAny(const FormData& copy, std::initializer_list<const char*> amounts) {
    for (const char* n : amounts)
        if (amountOf(copy, n) != 0) return 0;
    return -1;
}

} // namespace t1
