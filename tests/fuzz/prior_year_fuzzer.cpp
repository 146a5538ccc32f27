// The prior-year reader: any bytes are carried forward into a new return.
#include "tests/fuzz/FuzzSupport.h"

#include "document/CarryForward.h"
#include "document/WorkBook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace t1;
    fuzz::setUp();
    fuzz::freshModelEvery(500);
    thisWorkBook->saved = true;
    thisWorkBook->newTaxFile();
    carryForwardFrom(fuzz::inputFile(data, size, ".X23"));
    return 0;
}
