// The identification form "ID" (5000-R): who the person of a return is,
// residence and moves, the spouse, the questions of the second page, the
// NETFILE access code and the filing status that filing and change tracking
// write back. One copy per return; never printed.
#pragma once

#include "model/FormBase.h"
#include "model/FormData.h"

#include <functional>
#include <string>
#include <string_view>

namespace t1 {

// The copy.
class FormID : public FormData {
public:
    using Self = FormID;

    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    // The province fields hold a province or territory code (and the one of
    // self-employment MJ); nothing else, from any road.
    bool valueAllowed(const FieldData& f, std::string_view text) const override;
    void Form_Change(FieldData& f) override;
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override;

    // True when every character is a letter A to Z (either case) or a digit;
    // the empty text passes. The NETFILE access-code sheet uses it too.
    static bool codeValid(std::string_view code);
    // On a coupled return the marital status cannot change: tells the user,
    // puts back the couple's status and answers true. False on a single return.
    bool checkMSEntry();
    // Zeroes the provincial amounts that only a spouse gives.
    void clearSpouseFields();
    // Empties the marital-change indicators of the APPENDIX.
    void clearSpouseIndicators();
    // Zeroes the spouse fields of the built federal and provincial S2 forms.
    void clearS2();
    // Follows the spouse's year of birth into the S2 forms (0: unknown).
    void spouse_DOB(int year);
    // Of a couple prepared together, moves the spouse amount claim to the
    // spouse with the higher net income when the other one holds it.
    static void placeSpouseClaim();

#define T1_ROWS_MEMBERS "forms/federal/IDLines.inc"
#include "forms/Rows.inc"

private:
    bool spouseClaimPending_ = false;
    int ret() const;   // the return that owns this copy
    bool ticked(std::string_view name) const;
    void provinceChanged(const std::string& province);
    void retitleTaxpayer();
};

// The definition.
class FormIDs : public FormDef<FormID> {
public:
    void init() override;
    void add_cal_srcs() override;
};

// Keeps the user on the identification page of the current return until it
// holds a marital status, a whole date of birth and a province of residence.
// Shows what is missing and answers false.
bool checkID();

// Fields whose value is a secret of the user: never logged, never listed in
// a change list or change log, never exported. They stay in the return file.
bool isSecretField(std::string_view form, std::string_view field);

// The Yukon first nation of a code (11001 to 11013), or "".
std::string yukonFirstNationName(int code);

// The CRA's no-reply address named in the online-mail notice.
inline constexpr const char* kCRANoReplyAddress = "notification@cra-arc.gc.ca";

// Whose notes a copy's "AFRMsg" holds: the program's own notices about the
// person's answers (the foreign property notice of this form), the notes
// an import of CRA data left, or both. Told apart by the own notices' texts,
// so a return file holds the notes as it always has.
enum class NotesSource { Own, Imported, Both };
NotesSource notesSource(const std::string& notes);

// What the identification form asks of the windows, the document and the
// forms built elsewhere. The shell and those forms install their handlers;
// a handler left empty does nothing (appendAFRMsg falls back to the
// document's plain behaviour).
struct IdentificationLinks {
    // Form view: highlight a named span of the page; show the ID page.
    std::function<void(const std::string& span)> setNamedSpan;
    std::function<void()> loadID;
    // Interview of a return: its current page name; the page that follows a
    // page; move the interview to a page (reload it and mark it shown).
    std::function<std::string(int ret)> interviewPage;
    std::function<std::string(const std::string& page)> nextPage;
    std::function<void(const std::string& page)> showInterviewPage;
    // Quick Jump and the review window.
    std::function<void()> hideQuickJump;
    std::function<void()> closeReview;
    // Navigator taxpayer selector: replace item `item` with `title`, select
    // it and run the selector's action.
    std::function<void(int item, const std::string& title)> retitleTaxpayer;
    // T2203: add the credit forms of another province that takes part.
    std::function<void(FormData* t2203, const std::string& province)> addForm479;
    // Document: appending a notice to a copy's AFRMsg; false when the
    // notes have no room for it.
    std::function<bool(const std::string& text, const std::string& form, int copy)> appendAFRMsg;
};
IdentificationLinks& identificationLinks();

// The document's appendAFRMsg: the copy's AFRMsg (current return) becomes
// its old text, the note and two line breaks, unless it holds the note.
// The notes are a text of the return, which a file holds no longer than a
// typed one (kMaxEntryCharacters): a note that would make them longer is
// not added and what they hold is kept as it is. False then; the caller
// tells the person (notesFullMessage).
bool appendAFRMsg(const std::string& text, const std::string& form, int copy);
// What the person is told of a note that found no room in a copy's notes:
// where, why, and what to do; `again` says how the note comes back ("answer
// the question again").
std::string notesFullMessage(const std::string& form, int copy, const std::string& again);

} // namespace t1
