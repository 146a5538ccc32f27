// Starting and ending the application's model: the document, the service
// objects, and both returns built from the application's forms.
#pragma once

#include "model/Globals.h"

namespace t1 {

// Creates the document (its session, installed for the model, and its
// workbook) and the process-wide service objects.
void init_define();
// Builds both returns; without a registry in the options, from the
// application's forms. Makes sure the document exists.
void buildModel(ModelOptions opts = {});
// Tears the returns and the document down and puts every global back to
// its start value; the model reads the standby session again, started over.
void resetModel();

} // namespace t1
