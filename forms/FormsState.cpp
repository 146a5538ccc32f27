/*
 * Holds two process-wide values and the one reset covering both.
 */
#include "forms/FormsState.h"

namespace t1 {

std::string currProvince;
int fileMaritalStatus = 0;

void resetFormsState() {
    currProvince.clear();
    fileMaritalStatus = 0;
}

} // namespace t1
