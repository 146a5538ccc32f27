// The body of the T1135 filing document: the rows of one category of
// specified foreign property, from the statement's entry row, then each
// worksheet copy's rows, then the statement's totals.
#pragma once

#include <libxml/tree.h>

namespace t1::cra {

class Builder;

// Appends the rows of category k (1 to 7) to its element.
void createXMLT1135(Builder& b, xmlNode* category, int k);

} // namespace t1::cra
