// The twelve provinces' credit blocks of T2203: each province's
// non-refundable credits worked on the taxpayer's own amounts, line by line
// as its 428 form does, ending in the province's total that its 428MJ form
// takes. One pattern serves every block: a table of the province's lines
// and figures (forms/figures/provinces/<XX>.h) plus its departures.
//
// Every line of a block but Ontario's tuition line starts with the
// allocation guard: a province with no income allocated and nothing entered
// in its column 2 writes 0.
#pragma once

#include "forms/Lines.h"
#include "model/Calc.h"

#include <vector>

namespace t1 {
class FormData;
}

namespace t1::mj {

// The rows of every block's computed lines (name and sources).
const std::vector<LineDecl>& blockLines();
// Their calculations.
const std::vector<CalcEntry>& blockCalcs();
// Declares the blocks' fields of a page (page 0: their working parts).
void addBlockFields(FormData& copy, int page);
// The basic amounts shown until the first calculation.
void seedBlocks(FormData& copy);

} // namespace t1::mj
