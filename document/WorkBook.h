// The document: the return file's state. The engine needs only the
// provinces visited since the last clearing and the copy-to-XML hook.
#pragma once

#include "model/Helpers.h"

#include <string>

namespace t1 {

class FormData;

class WorkBook {
public:
    WorkBook();
    VisitedProvince visitedProvince;
    std::string fileName = "newtaxfile.X24";
};

// A copy as the return file writes it (the deletion log of filed copies
// keeps it); empty until the return file is built in.
std::string copyAsXml(FormData* copy);

} // namespace t1
