// Starting the current return from last year's return file (".X23"): the
// file is never loaded into the model; it is parsed once, read once into a
// map of its values, queried field by field from the map, and released when
// the import ends.
#pragma once

#include "document/ReturnFile.h"
#include "document/XmlSafe.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace t1 {

// Last year's file, open for queries. A value is addressed by the return
// number (1 the first return element, 2 the second), the form, the copy
// number (the formData index, from 1) and the field.
class PriorYearFile {
public:
    PriorYearFile() = default;
    // Writes the log of what was not carried (see note).
    ~PriorYearFile();
    PriorYearFile(const PriorYearFile&) = delete;
    PriorYearFile& operator=(const PriorYearFile&) = delete;

    // Parses and checks the file; shows the message and answers false when
    // it cannot be used.
    bool open(const std::string& path);
    bool isOpen() const { return doc_ != nullptr; }
    const std::string& path() const { return path_; }
    int returnCount() const;

    // The field's text, converted to the model's separators when the field
    // of the current year that gives the type is a money, number or percent
    // field; "" when the file has no such field. The type comes from
    // `currentField` on `currentForm`, else `field` on `currentForm`, else
    // `field` on `form` (a line name counts as money).
    std::string value(std::string_view field, std::string_view form, int copy = 1, int fileReturn = 1,
                      std::string_view currentForm = {}, std::string_view currentField = {}) const;
    // The number of copies of a form in a return.
    int copyCount(std::string_view form, int fileReturn) const;
    // The value as dollars rounded to cents, 0 when absent.
    double amount(std::string_view field, std::string_view form, int copy = 1, int fileReturn = 1) const;

    const FileSeparators& separators() const { return seps_; }

    // Something of the file not carried, for the log: each kind is one
    // line, with how often, once the import ends (a file of many copies
    // writes no more lines than one of a few).
    void note(const std::string& line) const { ++notes_[line]; }

    // A text read as a number, group separators removed, not rounded.
    static double cDbl(std::string_view text);
    // "line" + at least one more character, ending in three digits.
    static bool isLine(std::string_view name);

private:
    // What one return of the file holds, read once when the file is opened
    // (a query evaluated over the whole return for each value carried took
    // seconds on a file of many forms). The same answers as the paths
    // /file/return[R]/form[@name=F]/formData[@index=C]/field[@name=N] (the
    // first in the file's order) and count(.../form[@name=F]/formData):
    // names and marks in no namespace, compared as the file spells them.
    using FieldsByName = std::map<std::string, const xmlNode*, std::less<>>;
    struct FormCopies {
        int copies = 0;                                       // formData elements, of every form element
        std::map<std::string, FieldsByName, std::less<>> byIndex;   // by the index attribute's text
    };
    using FormsByName = std::map<std::string, FormCopies, std::less<>>;
    void readValues();
    const xmlNode* fieldNode(std::string_view field, std::string_view form, int copy, int fileReturn) const;

    XmlDocPtr doc_;
    std::string path_;
    std::vector<FormsByName> returns_;
    FileSeparators seps_;
    mutable std::map<std::string, long> notes_;
};

// Runs the whole carry-forward from the file into the current return:
// opens it, asks which return when it holds two, imports, closes.
bool carryForwardFrom(const std::string& path);

// The import of return `fileReturn` of the file into the current return.
void openCarryForward1(const PriorYearFile& file, int fileReturn);

// The carried amounts (each reads return `fileReturn` of the file, copy 1, and
// writes copy 0 of the current return).
void setCARRYValues(const PriorYearFile& file, int fileReturn);
void setLOSSValues(const PriorYearFile& file, int fileReturn);
void setDonationValues(const PriorYearFile& file, int fileReturn);
void setSUMValues(const PriorYearFile& file, int fileReturn);
// Last year's income statements, through the ".car" tables of the help folder.
void setSelfEmployValues(const PriorYearFile& file, int fileReturn);
// The copies last year's statements of return `fileReturn` make, by the
// current form they become (T2032, T2124 and T2125 all become T2125s).
std::map<std::string, long> statementCopies(const PriorYearFile& file, int fileReturn);

} // namespace t1
