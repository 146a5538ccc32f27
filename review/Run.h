// The review run: the three chains of rules, the filing documents built in
// review mode, the summary and the return's reviewed mark. The window shows
// the list the run leaves (review/view); t1calc --review prints it.
#pragma once

#include "review/Findings.h"

#include <set>
#include <span>
#include <string>
#include <string_view>

namespace t1 {

namespace cra {
class TemplateFindings;
}

namespace review {

inline constexpr const char* kCheckingStatus = "Please wait while the system is checking your tax return...";

class ReviewRun {
public:
    ReviewList list;
    bool EPSPassed = true;
    bool inReview = false;     // while the filing documents are built for the review
    std::string summary;       // the text under the list after the run

    // Reviews the return shown: the chains, then the filing documents, then
    // the summary; marks the return reviewed.
    void review_return();
    void EPS();
    void EPS_netfile();
    void EPS_ReFile();

    // A stored filed copy of `form` that could not be read (or that a
    // return being amended lacks): told once, after the chains.
    void storedCopyProblem(std::string_view form, bool missing);
    bool running() const { return running_; }

private:
    void runChain(std::span<const char* const> chain);
    void tellStoredCopyProblems();
    std::set<std::string> damaged_, missing_;
    bool running_ = false;
};

// The document's review (one for the application).
ReviewRun& reviewRun();

// The summary under the list of a finished run.
std::string summaryText(const ReviewList& list);

// Builds the filing document of `method` (1 the T1, 61 the T1134, 11 the
// T1135) in review mode: every failed template check becomes a finding.
void buildFilingDocumentsForReview(cra::TemplateFindings& findings, int method);

enum class StoredCopy { Filed, NeverFiled, Damaged };
// The value field `field` of form `form` had when the shown return was
// filed (its display text without group separators), read from the copy
// stored at the filing; a form never filed, or a field it did not hold,
// reads "0" for an amount, a number, a year, a month or a day, else "".
// A stored copy that does not parse reads "" and says Damaged in `status`.
std::string getFieldValue4ReFile(std::string_view field, std::string_view form, StoredCopy* status = nullptr);

} // namespace review
} // namespace t1
