// How the registry finds a form's filing getters: the copy class of the
// form's definition answers them with its own table,
//
//   class FormT777 : ... { static const GetterTable& getters(); };
//
// and a form whose copy class declares none has none.
#pragma once

#include "forms/slips/Getters.h"
#include "model/FormBase.h"

namespace t1 {

template <class Copy, class Base>
const GetterTable* gettersOfDefinition(const FormDef<Copy, Base>*) {
    if constexpr (requires { Copy::getters(); })
        return &Copy::getters();
    else
        return nullptr;
}

} // namespace t1
