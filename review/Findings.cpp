/*
 * Turns findings into the rows of the review window and records the field each one leads to. The
 * add functions end in addFinding, which stores the field, takes the next key and has addRow place
 * the row; template findings pass addOnce first, which drops repeats. The field list is global so
 * that a registered holder can show it to the model, and keys match its entries only while rows,
 * counters and list are cleared together. Ticks are kept on the return by message text, so they
 * outlast the rows.
 */
#include "review/Findings.h"

#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/HeldFields.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

namespace t1::review {

std::vector<FieldData*> reviewFieldList;

namespace {
// The review's fields as the model sees them.
class FindingFields : public FieldHolder {
public:
    void forEachField(const std::function<void(const FieldData*)>& visit) const override {
        for (const FieldData* f : reviewFieldList) visit(f);
    }
    // The rows keep their keys, and target then answers nullptr for them; clear() must come before
    // new findings, or keys and entries would no longer match.
    void forgetFields() override { reviewFieldList.clear(); }
};
FindingFields findingFields;
// The comma expression registers the holder during static initialization; the bool only gives the
// call a place to stand.
[[maybe_unused]] const bool findingFieldsInstalled = (addFieldHolder(&findingFields), true);
} // namespace

std::string tickKey(std::string_view text) {
    const size_t cut = text.find("\n\n");
    return std::string(cut == std::string_view::npos ? text : text.substr(0, cut));
}

namespace {

// Copy `index` (from 0) of `form` on the return shown, and its field.
FieldData* shownField(std::string_view field, std::string_view form, int index) {
    Taxpayer* tp = currentReturn();
    FormBase* def = tp ? tp->form(form) : nullptr;
    FormData* copy = def ? def->copy(static_cast<size_t>(index)) : nullptr;
    return copy ? copy->field(field) : nullptr;
}

int copyIndex(int copy) { return copy >= 1 ? copy - 1 : 0; }

} // namespace

// added_ stays as it is, so template findings already reported are still dropped until
// clearAddedFields is called.
void ReviewList::clear() {
    rows_.clear();
    reviewStart_ = 0;
    errorNum = reviewNum = reviewIndex = 0;
    reviewFieldList.clear();
}

// With rows E1, R1 a new error E2 goes in at position 1, giving E1, E2, R1. Positions shift, which
// is why fields are found by key.
void ReviewList::addRow(std::string text, bool error, int key, bool ticked) {
    Row row{std::move(text), error, key, ticked};
    if (error) {
        rows_.insert(rows_.begin() + reviewStart_, std::move(row));
        ++reviewStart_;
    } else {
        rows_.push_back(std::move(row));
    }
}

void ReviewList::addFinding(std::string_view message, int flag, FieldData* target, bool wholeMessageKey) {
    // A null target is stored as well, so that entry key - 1 always belongs to this row.
    reviewFieldList.push_back(target);
    const int key = ++reviewIndex;
    if (flag != 0) {
        addRow(std::string(message), true, key, false);
        ++errorNum;
        return;
    }
    bool ticked = session().developing;
    if (Taxpayer* tp = currentReturn(); !ticked && tp)
        ticked = tp->reviewedList.count(wholeMessageKey ? std::string(message) : tickKey(message)) > 0;
    std::string text(message);
    // Added only after the tick lookup, which works on the message without the tail.
    text += kReviewTail;
    addRow(std::move(text), false, key, ticked);
    ++reviewNum;
}

void ReviewList::add_review_list(std::string_view message, int flag, std::string_view field, std::string_view form,
                                 int copy) {
    addFinding(message, flag, shownField(field, form, copyIndex(copy)), false);
}

void ReviewList::addOnce(std::string_view message, int flag, std::string_view field, std::string_view form,
                         int index, FieldData* target) {
    // The message is not part of the key: a second, different finding on the same field and copy
    // is dropped too.
    std::string key(form);
    key += '+';
    key += field;
    key += '+';
    key += std::to_string(index);
    if (!added_.insert(std::move(key)).second) return;
    addFinding(message, flag, target, true);
}

void ReviewList::add_review_list1(std::string_view message, int flag, std::string_view field, std::string_view form,
                                  int copy) {
    const int index = copyIndex(copy);
    addOnce(message, flag, field, form, index, shownField(field, form, index));
}

void ReviewList::add_review_list2(std::string_view message, int flag, std::string_view field, FormData& copy) {
    const int index = copy.copyIndex();
    addOnce(message, flag, field, copy.formName(), index < 0 ? 0 : index, copy.field(field));
}

FieldData* ReviewList::target(int key) const {
    if (key < 1 || static_cast<size_t>(key) > reviewFieldList.size()) return nullptr;
    return reviewFieldList[static_cast<size_t>(key) - 1];
}

// Error rows are never ticked, so one of them is enough for false; an empty list gives true.
bool ReviewList::allTicked() const {
    for (const Row& r : rows_)
        if (!r.ticked) return false;
    return true;
}

bool ReviewList::tick(size_t row, bool on, Taxpayer& shown) {
    if (row >= rows_.size()) return false;
    Row& r = rows_[row];
    if (r.error) {
        r.ticked = false;
        return !on;
    }
    r.ticked = on;
    const std::string key = tickKey(r.text);
    if (on)
        shown.reviewedList.emplace(key, key);
    else
        shown.reviewedList.erase(key);
    return true;
}

// Both flags start true and can only fall. An unticked row with exactly the GST text clears
// reviewDone but leaves barcodeReviewDone.
void ReviewList::done(Taxpayer& shown) const {
    shown.reviewDone = true;
    shown.barcodeReviewDone = true;
    for (const Row& r : rows_) {
        if (r.ticked) continue;
        shown.reviewDone = false;
        if (r.text != kGstMissingText) shown.barcodeReviewDone = false;
    }
}

} // namespace t1::review
