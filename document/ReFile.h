// The record of what changed in a return since it was filed, kept for an
// amended filing (ReFILE): per copy the filed value of each changed field
// and whether the copy was added since, per form the copies deleted since,
// with their filed contents. The lists are kept read (FiledValueList,
// DeletedCopyList; model/FormData.h says how the return file writes them):
// the file's text is read once, when the file is.
#pragma once

#include "document/XmlSafe.h"
#include "model/FormData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace t1 {

class FieldData;
class FormData;
class FormBase;
class Taxpayer;

// The entries of a field list, in the order of the first changes.
const std::vector<FiledValue>& filedValues(const FiledValueList& log);
// The filed value of a field in a field list; false when not listed.
bool filedValueOf(const FiledValueList& log, std::string_view field, std::string& value);
// Appends an entry unless the field is listed already.
void addFiledValue(FiledValueList& log, std::string_view field, std::string_view value);
// The entries of a deleted-copy list.
const std::vector<DeletedCopy>& deletedCopies(const DeletedCopyList& log);
void addDeletedCopy(DeletedCopyList& log, int position, const std::string& xml);

// A copy snapshot of a deleted-copy list, read: its root's child elements
// in order, each with its element name, its "name" attribute (when it has
// one) and its text. `status` is the parse's (Ok when the snapshot reads).
struct KeptField {
    std::string element;
    bool named = false;
    std::string name;
    std::string text;
};
struct KeptCopy {
    XmlStatus status = XmlStatus::Ok;
    std::vector<KeptField> fields;
};
// The snapshot `xml` of form `d` (an entry of its deleted-copy lists, as
// a question about the filed return reads it) read once: asked again with
// the same text, the reading is answered without parsing it again. What is
// kept is let go of when the form's snapshot is another, and when the
// returns are cleared (forgetKeptCopies): no return sees another's.
std::shared_ptr<const KeptCopy> keptCopy(const FormBase& d, std::string_view xml);
void forgetKeptCopies();

// The identification form's access code: never recorded, listed, shown or
// exported.
bool isAccessCode(const FieldData& f);
bool isAccessCode(std::string_view form, std::string_view field);

// A return counts as filed once it has a NETFILE reply or was saved for
// ReFILE (ID ReFile not empty).
bool returnIsFiled(int ret);

// Records the filed value of a field whose display value changed (from
// `before`) in its copy's field lists, as the edit path and the accessor do.
void addField4ReFile(FieldData& f, const std::string& before);
// Marks a copy just created or switched on as added since the filing.
void markAddedForReFile(FormData& c);
// Keeps a copy that is being deleted in its form's deleted-copy lists (when
// the return is filed and the copy was not added since), then clears the
// copy's marks and field lists.
void recordDeletedCopy(FormData& c);
// After an edit on `form` (the form being edited), stamps today's date into
// the amendment fields of the current return; `edited` is the field changed.
void applyAmendedStamps(const std::string& form, FieldData& edited);
// The record of a user's accepted entry that changed a field's display
// value (from `before`), on `form` (the form being edited), as the form
// view keeps it: the document is unsaved, the filed value is recorded and
// the amendment dates stamped. A worked-out or preset field counts only as
// the form view lets it (a spouse's field worked out while the return is
// alone). Answers whether the entry counted as a change of the return.
bool recordUserEdit(FieldData& f, const std::string& before, const std::string& form);
// Stamps T1134Amended on every T1134 copy whose rows refer to the key row
// of the T1134KEY field just edited (in copy `keyCopy` of the key form).
void markChangedForm(std::string_view keyField, int keyCopy);
// Empties the record of a return: its own set, or the spouse_ set.
void resetReFileRecord(Taxpayer& tp, bool spouseSet);

} // namespace t1
