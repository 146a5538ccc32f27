// The saved download reader: any bytes are opened as a "TD4" file and as an
// "NA4" file for the return's person, and what opens is made into its page
// with the help folder's stylesheet (the notice with the return's identity
// filled in), as the desktop does.
#include "tests/fuzz/FuzzSupport.h"

#include "cra/DownloadFile.h"
#include "document/Resources.h"
#include "model/Accessors.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace t1;
    fuzz::setUp();
    fuzz::freshModelEvery(2000);
    // The seeds carry this number's digest.
    static const char* const kSin = "046454286";
    if (getFieldValue("SIN", "ID").str() != kSin) setFieldValue(kSin, "SIN", "ID");
    const std::string help = helpDirectory();
    for (const auto kind : {cra::DownloadKind::TaxData, cra::DownloadKind::Notice}) {
        const bool taxData = kind == cra::DownloadKind::TaxData;
        const std::string& path = fuzz::inputFile(data, size, taxData ? ".TD4" : ".NA4");
        cra::OpenedDownload file = cra::readDownloadFile(path, kSin, kind);
        if (!file.doc) {
            if (file.message.empty()) std::abort();
            continue;
        }
        if (!taxData) cra::fillNoticeIdentity(file.doc.get());
        std::string error;
        const std::string page = cra::renderDownload(
            file.doc.get(), help + (taxData ? "cratdd/tdd.xsl" : "enoa/xnoa-html-transform.xsl"), error);
        if (page.empty() == error.empty()) std::abort();
    }
    return 0;
}
