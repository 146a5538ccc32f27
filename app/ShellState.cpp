/*
 * Defines the shell's global variables and the function that puts all four back to their starting
 * values.
 */
#include "app/ShellState.h"

#include "document/Session.h"

namespace t1 {

std::string currPrintForm;
std::vector<std::string> FormsOnHold;
int AFRMethod = 0;
bool closeByUpdate = false;

namespace {
void startOver() {
    currPrintForm.clear();
    FormsOnHold.clear();
    AFRMethod = 0;
    closeByUpdate = false;
}
// Registers startOver during static initialization; the comma expression gives the constant its
// value.
[[maybe_unused]] const bool shellStartsOver = (registerStartOver(startOver), true);
} // namespace

} // namespace t1
