// The findings of one review run: the rows of the review window (Errors on
// top, in the order they were found, then the Review items), their counters,
// the field each row leads to, and the ticks a person gave Review items.
#pragma once

#include "cra/TemplateFindings.h"

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace t1 {

class FieldData;
class FormData;
class Taxpayer;

namespace review {

// Appended to the message of every Review row.
inline constexpr std::string_view kReviewTail = "\n\nPlease review this item. Tick box Reviewed if it is correct.";
// The alert shown when someone ticks an Error row.
inline constexpr std::string_view kErrorTickRefused =
    "You can't tick box for \"Error\" item. Please fix the error in tax return.";
// The one Error that still lets a return be printed with 2D barcodes.
inline constexpr std::string_view kGstMissingText = "Mandatory field is missing: GST credit on form ID";

// The field each finding of the current run leads to: entry `key` (from 1)
// is the field of the row with that key. The model keeps the copies these
// fields belong to, and forgets them when the returns are built again
// (model/HeldFields.h).
extern std::vector<FieldData*> reviewFieldList;

struct Row {
    std::string text;     // a Review row's text ends with kReviewTail
    bool error = false;
    int key = 0;          // entry `key` (from 1) of reviewFieldList is its field
    bool ticked = false;
};

// The key under which a row's tick is remembered: its text up to the first
// blank line.
std::string tickKey(std::string_view text);

class ReviewList : public cra::TemplateFindings {
public:
    int errorNum = 0;      // Error rows of this run
    int reviewNum = 0;     // Review rows of this run
    int reviewIndex = 0;   // rows of this run = entries of reviewFieldList

    // Forgets the rows, the counters and the fields they lead to (the start
    // of a run).
    void clear();
    // Forgets which template findings were reported (before the filing
    // documents are built).
    void clearAddedFields() { added_.clear(); }

    // A rule's finding on copy `copy` of `form` (counted from 1, 0 also the
    // first copy) of the return shown; flag 0 is a Review item, any other an
    // Error. Always added.
    void add_review_list(std::string_view message, int flag, std::string_view field, std::string_view form,
                         int copy = 0);
    // A template's finding on a form: dropped when the same form, field and
    // copy were reported already in this run.
    void add_review_list1(std::string_view message, int flag, std::string_view field, std::string_view form,
                          int copy = 0);
    // A template's finding on a given copy, dropped the same way.
    void add_review_list2(std::string_view message, int flag, std::string_view field, FormData& copy);

    // cra::TemplateFindings
    void addOnForm(const std::string& text, bool error, const std::string& field, const std::string& form) override {
        add_review_list1(text, error ? 1 : 0, field, form);
    }
    void addOnCopy(const std::string& text, bool error, const std::string& field, FormData& copy) override {
        add_review_list2(text, error ? 1 : 0, field, copy);
    }

    // The rows in the window's order.
    const std::vector<Row>& rows() const { return rows_; }
    // Error rows in the list (where the next Error row goes).
    int reviewStart() const { return reviewStart_; }
    // The field row `key` leads to (nullptr: none, or no such row).
    FieldData* target(int key) const;
    bool allTicked() const;

    // A person ticks or unticks row `row`: an Error row cannot be ticked
    // (answers false and stays unticked); a Review row's key goes into or
    // out of the shown return's tick memory.
    bool tick(size_t row, bool on, Taxpayer& shown);
    // Done: the return is ready for filing when every row is ticked, and for
    // printing with 2D barcodes when every unticked row is the missing GST
    // credit answer.
    void done(Taxpayer& shown) const;

private:
    void addRow(std::string text, bool error, int key, bool ticked);
    void addFinding(std::string_view message, int flag, FieldData* target, bool wholeMessageKey);
    void addOnce(std::string_view message, int flag, std::string_view field, std::string_view form, int index,
                 FieldData* target);
    std::vector<Row> rows_;
    int reviewStart_ = 0;
    std::set<std::string> added_;
};

} // namespace review
} // namespace t1
