// Taking copies out of a return and putting both returns back to their
// empty state, keeping the dependency links, the spouse links, the parent
// and child links and the ReFILE bookkeeping consistent.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace t1 {

class FormData;
class Taxpayer;

// --- deleting one copy (current return) ---
// Deletes copy `index` of the form: child copies go with it; a copy split
// with the spouse asks whether the spouse's copy goes too; the only copy of
// a form is emptied and the form switched off instead. Answers the copy to
// show next (nothing when there was no such copy to delete).
struct CopyToShow {
    std::string form;
    int copy = 0;
    int page = 1;
};
std::optional<CopyToShow> deleForm(std::string_view form, int index);
// Logs the copy for ReFILE (filed returns), empties its entered fields and
// re-initialises it.
void clearFields(std::string_view form, int index);
// Detaches the copy's fields from the dependants lists of sources in other
// copies, and re-initialises it.
void clearDestFields(std::string_view form, int index);
// Hands the dependency links of copy 0 over to copy 1 (before copy 0 goes).
void resetSrcFields(std::string_view form);
// Takes a sub-form copy out of its owning copy's list and recalculates the owner.
void delSubFormCol(std::string_view form, int index);

// --- whole returns ---
// Empties both returns (whether or not the return is coupled now, so that
// nothing of a former spouse survives into the next file).
void clearForms();
// Recalculates every spouse field of both returns; the document is unsaved.
void recal_spouse();

// --- lookups ---
// The form is in use in the return (the return file keeps such forms).
bool formVisible(int ret, std::string_view form);
// The position of that very copy in the list, or -1.
int getFormIndex(const std::vector<FormData*>& copies, const FormData* copy);
// The copy number in parentheses after the first blank: "S3 (12)" 12,
// "T4" -1 (no blank), "Form S3" 0 (no parentheses).
int extractNumber(std::string_view text);
// The copy index the interview works on for the form (current return).
int getInterviewFormIndex(std::string_view form);

// The copies the interview works on (the interview view keeps them here);
// -1 until set.
struct InterviewIndexes {
    int interviewFormIndex = -1;
    int interviewSubFormIndex = -1;
};
InterviewIndexes& interviewIndexes();

// What the shell does around deleting and clearing. Each is optional; a
// hook not installed does nothing.
struct ClearingHooks {
    std::function<void()> clearEditorNames;         // the editor's FirstName, SecondName, FamilyName
    std::function<void(Taxpayer&)> clearInterviewPages;   // clearAll of a return's page tree
    std::function<void()> hideQuickJump;            // close the Quick Jump window
    std::function<void()> navigatorToOrigin;        // scroll the return list back to the top
};
ClearingHooks& clearingHooks();

} // namespace t1
