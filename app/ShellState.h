// The shell's process-wide state. Everything runs on the main thread; it
// starts over with the document (init_define, resetModel).
#pragma once

#include <string>
#include <vector>

namespace t1 {

// The form the last print of one form printed ("T1" for the identification).
extern std::string currPrintForm;
// The forms on hold (the help folder's onhold.lst), whose printing is
// blocked when the session shows forms on hold.
extern std::vector<std::string> FormsOnHold;
// The CRA service the terms sheet leads to when the user agrees: 1 the tax
// data download, 2 the notice of assessment, 11 and 12 the CRA's sign-in.
extern int AFRMethod;
// The user closed the program to install an update: the update's page
// opens as the program ends.
extern bool closeByUpdate;

} // namespace t1
