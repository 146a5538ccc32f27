// The import's page reader: any bytes are read as the import page of a tax
// data download, with the ticks and rates taken from the last bytes, and
// imported into the return; the duplicate question is answered in turn.
// A page refused, or one with nothing ticked, changes nothing.
#include "tests/fuzz/FuzzSupport.h"

#include "cra/Import.h"
#include "document/WorkBook.h"
#include "model/Accessors.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace t1;
    fuzz::setUp();
    // Imported copies pile up: the model is made afresh once they are many.
    static int copies = 0;
    if (copies > 2000) {
        fuzz::freshModel();
        copies = 0;
    }
    if (size < 2) return 0;
    // The last two bytes: one tick per bit, and a rate from the other.
    cra::PageInputs inputs;
    for (int bit = 0; bit < 8; ++bit) inputs.ticked.push_back((data[size - 1] >> bit) & 1);
    inputs.rates.push_back(std::to_string(data[size - 2] % 4) + ".25");
    inputs.rates.push_back(data[size - 2] & 0x80 ? "x" : "1");
    const std::string_view page(reinterpret_cast<const char*>(data), size - 2);
    int asked = 0;
    thisWorkBook->saved = true;
    const cra::ImportOutcome out =
        cra::importDownloadPage(page, inputs, [&](const std::string&, int) { return ++asked % 2 == 1; });
    copies += out.slips;
    if (out.refused && out.messages.empty()) std::abort();
    if ((out.refused || !out.ticked) && (!thisWorkBook->saved || out.slips != 0)) std::abort();
    if (out.slips > cra::kMaxImportSlips) std::abort();
    return 0;
}
