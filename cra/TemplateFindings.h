// Where the filing documents, built in review mode, report the checks of
// their templates that fail: the review's findings list implements it, so
// each failed check becomes an Error row of the review (the filing
// subsystem includes nothing of the review).
#pragma once

#include <string>

namespace t1 {

class FormData;

namespace cra {

class TemplateFindings {
public:
    virtual ~TemplateFindings() = default;
    // A row for `field` on the first copy of the form named `form` of the
    // current return (the review's add_review_list1).
    virtual void addOnForm(const std::string& text, bool error, const std::string& field, const std::string& form) = 0;
    // A row for `field` on the given copy (the review's add_review_list2).
    virtual void addOnCopy(const std::string& text, bool error, const std::string& field, FormData& copy) = 0;
};

} // namespace cra
} // namespace t1
