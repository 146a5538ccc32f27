// What changed since a return was filed, for the user before an amended
// filing: the change list (lines for the list sheet, from which a double
// click jumps to the form or field) and the change log page
// "refile/changeLog.htm" of the help folder (filed value, current value and
// difference of each changed field, contents of added and deleted copies).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace t1 {

class Taxpayer;

// The lines of return `tp`: its own record, or (spouseSet) the record of
// changes made on its copies since the other return was filed, each line
// then ending in " (spouse return)" when tp is not the current return.
// Each line is a kind, a tab and the rest:
//   "Form   Added:\tT4(2)"  "Form Deleted:\tT4(1)"  "Field Changed:\tT4(1) --> box14"
std::vector<std::string> genChangeList(const Taxpayer& tp, bool spouseSet);
// The change list command: the current return's lines and, for a coupled
// return, the other return's spouse_ lines, keyed "ChangeList%d" and
// "SpouseChangeList%d", sorted added, then deleted, then changed (stable).
std::vector<std::pair<std::string, std::string>> changeList();
// Orders two lines by kind; lines of one kind compare equal.
bool compareLine(const std::string& a, const std::string& b);

// Writes the change log page; answers its path, or "" when it could not be
// written. Texts from the return are escaped for HTML. Each part of the page
// (added, deleted, changed) shows at most a few hundred rows of a form,
// and a return a few thousand, then a row that says how many more there
// are; a cell shows the first few hundred characters of its text.
std::string genLogFile();
// The page's rows for one return (the part genLogFile appends).
std::string genChangeLog(const Taxpayer& tp, bool spouseSet);

std::string htmlEscape(const std::string& text);

} // namespace t1
