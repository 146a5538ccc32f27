#include "forms/mj/Form428MJ.h"

#include "model/Accessors.h"
#include "model/Helpers.h"

namespace t1 {

std::string Form428MJ::allocationLine() const { return lineFromProvMJ(figures().code); }

int Form428MJ::printNum() { return getFieldValue(allocationLine(), "T2203", 0, ownerIndex()).num() == 0 ? -1 : printNumber(); }

} // namespace t1
