// Which copy of its parent form a sub-form copy belongs to (a T1134 section
// under its T1134 summary, say). Copies of the sub-form and owner classes
// (FormDataSub, FormDataSup) keep the link themselves; for copies of other
// classes (forms whose own class is not built yet) the document keeps it
// here until the model is cleared.
#pragma once

#include <string_view>
#include <vector>

namespace t1 {

class FormData;

// The parent copy of a sub-form copy, or nullptr.
FormData* supFormData(const FormData* sub);
// Attaches a sub-form copy to a parent copy.
void setSupFormData(FormData* sub, FormData* parent);
// True when some sub-form copy is attached to the copy.
bool hasSubFormCopies(const FormData* parent);
// Forgets the links the document keeps (the copies' own go with clearForms).
void clearSubFormLinks();

} // namespace t1
