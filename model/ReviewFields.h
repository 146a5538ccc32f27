// The fields the review's findings point at. The model knows nothing of the
// review: the review installs its list, and without one no field is kept
// for it.
#pragma once

#include <functional>

namespace t1 {

class FieldData;

class ReviewFields {
public:
    virtual ~ReviewFields() = default;
    // Every field the findings point at, in the findings' order.
    virtual void forEachField(const std::function<void(const FieldData*)>& visit) const = 0;
    // The returns are built again or torn down: the fields are gone.
    virtual void forgetFields() = 0;
};

// Installs the review's list (nullptr: none). The caller keeps it alive.
void setReviewFields(ReviewFields* fields);
// The installed list, or nullptr.
ReviewFields* reviewFields();

} // namespace t1
