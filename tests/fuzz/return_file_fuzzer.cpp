// The return-file reader: any bytes are opened as a return file; what opens
// is saved again, and a saved return must open again with nothing of it
// left out: what the program writes, it reads back.
#include "tests/fuzz/FuzzSupport.h"

#include "document/ReturnFile.h"
#include "document/WorkBook.h"
#include "document/XmlSafe.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace t1;
    fuzz::setUp();
    fuzz::freshModelEvery(500);
    const std::string& path = fuzz::inputFile(data, size, ".X24");
    if (!thisWorkBook->openFile(path)) return 0;
    const std::string saved = returnFileBytes();
    if (saved.empty()) std::abort();
    XmlParse again = parseOutsideXml(saved, "saved");
    if (again.status != XmlStatus::Ok) std::abort();
    std::string detail;
    if (validateAgainstReturnDtd(again.doc.get(), detail) != XmlStatus::Ok) std::abort();
    const std::string& savedPath =
        fuzz::inputFile(reinterpret_cast<const uint8_t*>(saved.data()), saved.size(), ".saved.X24");
    fuzz::takeLastAlert();
    if (!thisWorkBook->openFile(savedPath)) std::abort();
    if (fuzz::takeLastAlert().starts_with("Some of what")) std::abort();
    return 0;
}
