// Export and import of one statement copy's entered values (with its child
// copies) as a text file (".IO4") laid out by the form's template
// (HelpFiles/<form>.kvs). Lines end in CR LF. A template line is blank, a
// comment ("#..."), a section header ("[T2125]": the form first, then the
// child form of child slot 1, 2, 3), or a field line "name=" plus one more
// character; the export writes each field line followed by the value, and
// the import reads the value after that character, up to a further "=".
#pragma once

#include <string>
#include <vector>

namespace t1 {

class FormData;

// The nine forms whose values can be exported.
const std::vector<std::string>& exportableForms();

// The template's text, or nothing when it cannot be read.
bool readFormTemplate(const std::string& form, std::string& text);
// The export of a copy following a template.
std::string exportText(const FormData& copy, const std::string& templateText);

// Menu commands on a copy of a form of the current return (the one on
// screen): export asks for a file with the save panel and writes it; import
// asks with the open panel and reads it.
bool exportForm(const std::string& form, int copy);
void importForm(const std::string& form, int copy);
// Reads a file into the copy: 0 when read, -1 when it is for another form.
int loadImportFile(const std::string& path, const std::string& form, int copy);

} // namespace t1
