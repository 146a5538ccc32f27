// The return file (".X24"): one XML document holding one return or a
// coupled return, built from the template "return.xml" of the help folder
// whose DTD is the application's own definition of the format.
//
//   file [decimalSep groupSep]
//     return (taxpayer first, spouse second; at most two)
//       netfileResults > NetfileXML, ReFileXML (CDATA; "efileResults" in older files),
//                        filedLines > filedLine [code]  value as sent (optional)
//       interviewFlag > flag [name set disabled]
//       interviewPage > page [name showed]
//       form [name delFormData4ReFile spouse_delFormData4ReFile]
//         formData [index spouseForm add4ReFile spouse_add4ReFile fields4ReFile
//                   spouse_fields4ReFile supFormDataName supFormDataIndex]
//           field [name type]  display value
//           form name="child" > formData [index 1..3] > field
//
// A field's type is 0 when it is entered, 1 when calculated and 2 when
// preset; only entered values are applied when a file is read. Forms, copies,
// fields and flags are written in registry and declaration order, so the
// same return always gives the same bytes. Amounts are written as the model
// displays them, with "." and "," (the root's separators say so); a file
// written with other separators is converted when read.
#pragma once

#include "document/Resources.h"
#include "document/XmlSafe.h"

#include <map>
#include <string>
#include <string_view>

namespace t1 {

class FormData;
class FieldData;

// The separators the model's display values use, written into every file.
inline constexpr const char* kFileDecimalSep = ".";
inline constexpr const char* kFileGroupSep = ",";

// The return file of the model as bytes; empty (and the reason logged) when
// the template cannot be read.
std::string returnFileBytes();
// What a save does when the path is the file the document last read or
// wrote and another window or program has changed it since: asks the user
// (the desktop), or refuses (t1calc, which has no one to ask).
enum class ChangedElsewhere { Ask, Refuse };
// Builds the return file and saves it at the path (atomically). A file
// changed elsewhere since (see ChangedElsewhere) is replaced only when the
// user says so; refused, it is left as it is and the message says so. The
// file is looked at again under its save lock (SaveLock), before the writing
// and just before the rename: of two saves that overlap, the one that waited
// finds the other's bytes and is refused with the same message, keeping its
// return. On failure shows "Failed to save file." and answers false; on
// success marks the document saved and keeps the file's stamp and lock.
bool writeXML(const std::string& path, ChangedElsewhere changed = ChangedElsewhere::Ask);

// The "type" attribute of a field: 0 entered, 1 calculated, 2 preset.
// In a child copy the spouse-field rule does not apply.
int fileFieldType(const FieldData& f, bool childCopy);

// A copy as a standalone document: root "formData" (spouseForm="Y" when the
// copy is linked to the spouse's), one "field" per non-empty value; a field
// listed in the copy's field list (its spouse_ list when spouseSet) is
// written with its filed value.
XmlDocPtr xmlByFormData(FormData* copy, bool spouseSet = false);
// The same serialized (UTF-8, with declaration), "|" written as "&#124;".
std::string copySnapshotText(FormData* copy, bool spouseSet = false);

// A return file read and checked, not yet applied.
struct ReturnDocument {
    XmlDocPtr doc;
    std::string path;
    FileStamp stamp;   // of the bytes read
};
// More copies of one form than anyone fills in: a file asking for more is
// refused before anything is made of it.
inline constexpr long kMaxCopiesOfOneForm = 10000;
// What the copies of a whole file (both returns, every form) may declare,
// in fields: a copy costs memory and time to make in step with its fields
// (10 to 110 bytes a field), from a few kilobytes for a slip to some 80 KB
// for a business statement. 10,000 T4 slips fit (1.7 million fields), as
// do some 2,500 copies of the largest statements (at most about 300 MB and
// a few seconds, whatever the forms). A file asking for more is refused
// before any copy is made.
inline constexpr long long kMaxFieldsOfCopiesInFile = 2500000;
// A form built on first use and not built yet counts as this many fields.
inline constexpr long long kFieldsOfALargeForm = 1000;
// The elements a return file may hold (forms, copies, values, flags), and
// their attributes in all: counted before the file is read into memory.
// Twice what 10,000 T4 slips saved with ten entries each hold; what any
// document from outside may hold.
inline constexpr long kMaxElementsInFile = kMaxElementsOfOutsideXml;
inline constexpr long kMaxAttributesInFile = kMaxAttributesOfOutsideXml;

// Reads and checks a return file: well-formed, no entity references, at
// most two returns, at most kMaxElementsInFile elements, at most
// kMaxCopiesOfOneForm copies of any form in a return and copies of at most
// kMaxFieldsOfCopiesInFile fields in all, valid against the application's
// DTD. A file that holds the mark of a save into the file itself (see
// writeFileAtomically) is refused, naming the whole copy of the return that
// save wrote, or saying that it is under way; no copy is read, and a file
// with no mark does not look for one. Shows the message and answers an
// empty document on failure; the
// model is not touched. The document answered lacks what the reader would
// pass by: the worked-out values of a form's later copies, let go of as
// they were parsed, and the text of a value past what shows it longer than
// any entry (kBytesPastTheEntryBound).
ReturnDocument readReturnDocument(const std::string& path);

// A return file or last year's file read and checked as readReturnDocument
// says, without a message: on failure the document is empty and `refusal`
// says why in words for the user, naming the path ("Cannot open PATH: it is
// cut short ...", "... not well-formed XML at line N", "... not a return
// file ...", "... larger than any return file ..."), never quoting what the
// file holds; the reason is logged as `kind`'s. `forLoading`: the document
// is only read, and lets go of the worked-out values of later copies as
// readReturnDocument's does (last year's file is queried for them).
struct CheckedReturnFile {
    XmlDocPtr doc;
    FileStamp stamp;       // of the bytes read
    std::string refusal;
};
CheckedReturnFile readCheckedReturnFile(const std::string& path, bool forLoading, const std::string& kind);
// How a file's values reach the model: Batch stores them all and then
// recalculates in dependency order; Push recalculates at every store, as a
// user's entries do. Both end in the same values.
enum class LoadMode { Batch, Push };
// Applies a checked file to a cleared model (both returns) and
// recalculates. Each value first gets the check a typed entry gets (without
// its alert); a value that fails is left empty. Answers what was not used
// (unknown forms and fields, refused values) as one message for the user,
// or "" when everything was read. The document is used up: what it held of
// each copy is let go as soon as the copy is in.
std::string applyReturnDocument(ReturnDocument file, LoadMode mode = LoadMode::Batch);

// The refusal of a file asking for more than kMaxCopiesOfOneForm copies of
// one form in a return (naming the form and how many), or keeping for an
// amended filing a list of more deleted copies of a form than that, or of
// more changed values of a copy than the copy has fields, or for copies
// (deleted ones too) of more than kMaxFieldsOfCopiesInFile fields in all;
// or "". `saving`: the document is a return about to be saved, told of as
// "This return".
std::string copyBoundRefusal(xmlDoc* doc, const std::string& path, bool saving = false);
// The same for the copies, by form, that last year's file `path` would make
// of the current return's forms when carried forward.
std::string copyBoundRefusal(const std::map<std::string, long>& copies, const std::string& path);
// The refusal of a file whose bytes hold more than kMaxElementsInFile
// elements or kMaxAttributesInFile attributes, as counted before the parse
// (XmlParse::markup), or "".
std::string elementBoundRefusal(const MarkupCount& counted, const std::string& path, bool saving = false);

// The message for a file that cannot be read at all.
std::string unreadableMessage(const std::string& path, const std::string& why);

// Separators: a value of a money, number or percent field written with the
// file's separators, in the model's form.
struct FileSeparators {
    std::string decimal;
    std::string group;
    bool convert = false;
};
// The file's separators from the root's attributes; an absent attribute
// means the user's own separator (decimalSep, groupSep).
FileSeparators fileSeparators(const xmlNode* root);
std::string convertSeparators(std::string_view text, const FileSeparators& seps);

// MD5 of the text's bytes as 32 upper-case hexadecimal digits.
std::string md5(std::string_view text);

} // namespace t1
