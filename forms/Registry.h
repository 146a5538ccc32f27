// The application's forms: the registry the returns are built from.
#pragma once

#include "model/Registry.h"

#include <memory>
#include <string_view>

namespace t1 {

class GetterTable;

// The application's registry, in registration order.
const Registry& formRegistry();
// The factory of a form whose own calculations come later: it holds the
// fields that other forms read (forms/stubs).
std::unique_ptr<FormBase> makeStubForm(const FormRegistration& r);
// The filing getters of a registered form, as its class answers them
// (forms/FormGetters.h); nullptr for a form without any.
const GetterTable* registeredGetters(std::string_view name);

} // namespace t1
