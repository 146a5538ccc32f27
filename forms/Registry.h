// The application's forms: the registry the returns are built from.
#pragma once

#include "model/Registry.h"

#include <memory>

namespace t1 {

// The application's registry, in registration order.
const Registry& formRegistry();
// The factory of a form whose own calculations come later: it holds the
// fields that other forms read (forms/stubs).
std::unique_ptr<FormBase> makeStubForm(const FormRegistration& r);

} // namespace t1
