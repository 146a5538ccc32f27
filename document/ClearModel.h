// Clearing both returns before a new or another return is loaded.
#pragma once

namespace t1 {

// Empties both returns through the model's clearForms (every field back to
// what a model just built holds), then what the document keeps beside the
// model: the entry still pending in the form view, the filing results and
// review marks, the shown interview pages, the sub-form links it holds, the
// visited provinces. Leaves a single return current, on the identification
// form.
void clearDocumentModel();

} // namespace t1
