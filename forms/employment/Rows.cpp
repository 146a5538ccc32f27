/*
 * Expands the column shorthand in line declarations into full source lists, keeping the order of
 * rows and sources.
 */
#include "forms/employment/Rows.h"

#include <sstream>
#include <string>

namespace t1::employment {

void addChartRows(business::LineList& out, std::span<const LineDecl> rows, int chartRows) {
    for (const LineDecl& row : rows) {
        std::istringstream in(row.sources);
        // Extraction never yields an empty word, so front() has a character to read.
        std::string word, sources;
        while (in >> word) {
            if (!sources.empty()) sources += ' ';
            sources += word.front() == '@' ? business::cells(word.substr(1), 1, chartRows) : word;
        }
        out.add(row.name, sources);
    }
}

} // namespace t1::employment
