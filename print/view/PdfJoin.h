// Joins PDF files into one, page by page in the order given (qpdf).
#pragma once

#include <string>
#include <vector>

namespace t1print {

// Writes the pages of `parts`, in order, to `out`. False with the reason
// in `error` when a part cannot be read or the result cannot be written.
bool joinPdf(const std::vector<std::string>& parts, const std::string& out, std::string& error);

} // namespace t1print
