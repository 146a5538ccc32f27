#include "document/WorkBook.h"

#include "model/Globals.h"

namespace t1 {

WorkBook::WorkBook() {
    taxpayerNumber = 1;
    currTaxpayer = 0;
    inBatch = false;
    init_MJFields();
}

std::string copyAsXml(FormData*) { return {}; }

} // namespace t1
