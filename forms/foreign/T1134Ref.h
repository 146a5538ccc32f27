// Key references of the T1134 family: a row of a summary or supplement
// form names a key-table row by two number fields, its pair base followed
// by "_idx" (the key copy, from 1) and "_seq" (the key row in that copy).
// The referring cells show what the key row holds; the section forms keep
// a pair from being named twice within one group of rows of one owner.
#pragma once

#include "forms/Lines.h"

#include <string>
#include <string_view>
#include <vector>

namespace t1 {
class FieldData;
class FormData;
class FormDataSub;
class FormBaseSub;
} // namespace t1

namespace t1::t1134 {

// Key copy number `idx` (from 1) of the return `c` belongs to; nullptr when
// there is none.
const FormData* keyCopy(const FormData& c, int idx);
// The text of key field `column` (e.g. "fa_name", "re_acct_num") at key row
// `seq` of key copy `idx` of the return `c` belongs to; "" when the pair
// names nothing (either half 0, no such copy, no such field).
std::string keyText(const FormData& c, int idx, int seq, std::string_view column);
// The same, for the row pair `base` of copy `c` (its "_idx" and "_seq" values).
std::string referred(const FormData& c, std::string_view base, std::string_view column);
// The sequence number the referenced key row took when the document walked
// the key table ("fa_seqNum" or "re_seqNum"); 0 when the pair names nothing.
double referredSeqNum(const FormData& c, std::string_view base, std::string_view seqColumn);

// The check of a key copy number typed into a field ending in "_idx": the
// key table must be in use and hold that many copies. Shows the message
// and answers false to refuse; any other field passes.
bool keyCopyNumberAccepted(const FieldData& f, const std::string& typedText);

// A group of rows whose pairs must differ among the sub copies of one
// owning copy: `base` (the pair base without its row), rows per copy, and
// the location the message names.
struct UniqueGroup {
    const char* base;
    int rows;
    const char* location;
};
// Refuses (message shown, false) an entry into a pair field of the group
// that would make the row's pair equal to another row's pair in a copy of
// the same sub-form under the same owner. A half-filled pair is not checked.
bool uniqueInGroup(FormDataSub& s, const FieldData& f, const std::string& typedText, const UniqueGroup& g);

// The links a referring cell declares: for `rows` rows of column `cell`,
// the key field `keyColumn` of every key row in [`firstKey`, `lastKey`] and
// the row's own pair. `pairBase` names the pair column when it is not the
// cell's column; `extra` are further sources of every row, read before the
// pair. The rows are kept for the run of the program.
void addReferringLines(std::vector<LineDecl>& out, std::string_view cell, int rows, std::string_view keyColumn,
                       int firstKey, int lastKey, std::string_view pairBase = {}, std::string_view extra = {});

// The end of a family copy's add_fields: the fields made on first use are
// made at once when the form is built already (a copy added later).
void buildRestUnlessLazy(FormData& c);
// The settings of a section's definition, then its first copy.
void initSection(FormBaseSub& d, const char* name, const char* number, const char* owner);

// A form's column name with a row appended: ("fa_name", 3) -> "fa_name3".
std::string rowName(std::string_view column, int row);
// Keeps a text for the run of the program (for line tables made at run time).
const char* kept(std::string text);

} // namespace t1::t1134
