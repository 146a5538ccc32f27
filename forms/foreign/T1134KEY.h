// "T1134KEY": the key table of the T1134. Every reporting entity
// (individuals, corporations, trusts, partnerships) and every foreign
// affiliate is typed once here; the other T1134 forms name a row by a key
// reference, the key copy number (from 1) and the key row number:
//   1-10 individuals, 11-20 corporations, 21-30 trusts, 31-40 partnerships,
//   81-90 foreign affiliates.
// Row 1 of the first copy is the filer. The rows in use are numbered while
// the T1134 document is written (the row tests below).
#pragma once

#include "model/FormBase.h"
#include "model/FormData.h"

#include <span>
#include <string>

namespace t1 {

class GetterTable;

class FormT1134KEY : public FormData {
public:
    static constexpr const char* kName = "T1134KEY";
    // The getters its filing calls by name.
    static const GetterTable& getters();
    using Self = FormT1134KEY;

    void add_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override;

    void taxpayer_first_name_cal();
    void taxpayer_initial_cal();
    void taxpayer_last_name_cal();
    void taxpayer_SIN_cal();
    void re_name_cal(int row);
    void re_acct_num_cal(int row);
    void re_seqNum_cal(int row);
    void fa_name_cal(int row);
    void fa_tax_id_cal(int row);
    void fa_seqNum_cal(int row);

    // --- row tests of the T1134 document, by the row within its kind
    // (1-10): YES for a row in use, which takes the next sequence number ---
    bool IsREIndividual(int i);
    bool IsRECorporation(int i);
    bool IsRETrust(int i);
    bool IsREPartnership(int i);
    bool IsFA(int i);

    bool isFirstCopy() const;
};

class FormT1134KEYs final : public FormDef<FormT1134KEY> {
public:
    void init() override;
    void add_cal_srcs() override;
};

namespace t1134 {
// The numbering of the rows in use, reset by the T1134 document before it
// walks the key table for the entities and again for the affiliates.
int& seqNum();

// The kinds of key rows and the typed fields they read.
struct KeyKind {
    int first;              // first key row number
    const char* prefix;     // sequence field "<prefix>_seqNum%i"
    const char* name;       // name field of the typed row ("" for individuals)
    const char* account;    // account field of the typed row
};
// The kind of a key row number (1-40, 81-90); nullptr for no row.
const KeyKind* keyKind(int keyRow);
// A key copy by its number from 1 in the current return; nullptr when none.
FormData* keyCopy(int number);
// The number of key copies of the current return.
int keyCopies();
} // namespace t1134

} // namespace t1
