// Starting and ending the application's model: the document, the service
// objects, and both returns built from the application's forms.
#pragma once

#include "model/Globals.h"

#include <functional>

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

// A layer above the document whose process-wide state starts over with the
// document (the shell's, printing's, filing's) registers how, once, beside
// that state; init_define and resetModel call each in turn.
void registerStartOver(std::function<void()> startOver);

} // namespace t1
