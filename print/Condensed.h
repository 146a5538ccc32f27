// The condensed T1 printed for mailing: pages numbered from 3 that list
// the return section by section, each line's CRA code with its description
// and amount.
//
// The layout table "CONDENSE" of the help folder gives the rows in
// printing order, one a line, fields separated by "|":
//   1|Y|title        a section (Y: its rows under a subtitle)
//   2|title          a subsection ("RC381" and "Schedule 8" are gated on S8)
//   3|code|text      a line row, left out when zero; "code\code" and
//                    "text\text" for two codes on one row, "text&text" for
//                    a second text
//   4|code|text      a line row with its amount in the inner column; with
//                    two codes laid out as a line row of two codes
//   5|code[,PR...]   a grid cell, five to a row, code and value only (only
//                    for the provinces named, when any); two codes take a
//                    cell each
//   6|code|text      a boxed line row, printed even when zero ("6.1" the
//                    same in the other input style); two codes a boxed row
//                    each
// Every amount prints with the dollars-and-cents divider "&#9474;".
// The page templates of the forms folder: "T1-C.htm" (the first page: its
// lines before the one holding "insert point" are the head, those after it
// the tail of every page) and "T1-C1.htm" (the head of every further page).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace t1::print {

// Where a run reads its table and templates and writes its pages.
struct CondensedFiles {
    std::string layout;        // the "CONDENSE" table
    std::string formsFolder;   // holding "T1-C.htm" and "T1-C1.htm", ending in "/"
    std::string outFolder;     // the pages are written here, ending in "/"
};
// The help folder's table and the forms folder beside it.
CondensedFiles defaultCondensedFiles(const std::string& outFolder);

struct CondensedRun {
    int pageCount = 0;                 // pages written, from "T1-C-3.htm" on
    int currCondense = 0;              // the number in the last page's name
    std::vector<std::string> pages;    // the paths written, in order
};

// Builds and writes the condensed pages of return `ret` (0 the taxpayer,
// 1 the spouse). A page that cannot be written is reported and ends the
// run: the pages before it stand, and pageCount counts only them.
CondensedRun generateCondensed(int ret, const CondensedFiles& files);

// --- pieces ---
// "#,##0.00" (or "#,##0" with `decimals` 0) of a number, rounded half away
// from zero.
std::string groupedNumber(double v, int decimals);
// Every "." as the printed decimal mark "&#9474;".
std::string replaceDecimal(std::string_view text);

} // namespace t1::print
