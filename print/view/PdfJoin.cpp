/*
 * Appends the pages of the source PDFs to an empty document and writes it in one go at the end. A
 * qpdf exception at any step ends the join and is turned into a false return with its message.
 */
#include "print/view/PdfJoin.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>

namespace t1print {

bool joinPdf(const std::vector<std::string>& parts, const std::string& out, std::string& error) {
    try {
        QPDF joined;
        joined.emptyPDF();
        QPDFPageDocumentHelper target(joined);
        // The parts stay open until the result is written: their pages are
        // copied from them.
        std::vector<std::unique_ptr<QPDF>> sources;
        for (const std::string& part : parts) {
            auto src = std::make_unique<QPDF>();
            src->processFile(part.c_str());
            // The false argument appends at the end, which keeps the order of the parts and of
            // their pages.
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*src).getAllPages())
                target.addPage(page, false);
            sources.push_back(std::move(src));
        }
        QPDFWriter writer(joined, out.c_str());
        writer.write();
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

} // namespace t1print
