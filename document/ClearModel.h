// Clearing both returns before a new or another return is loaded.
#pragma once

namespace t1 {

// Empties both returns through the model's clearForms, then what the
// document keeps beside the model: the filing results and review marks,
// the shown interview pages, the sub-form links it holds, the visited
// provinces. Leaves a single return current, on the identification form.
void clearDocumentModel();

} // namespace t1
