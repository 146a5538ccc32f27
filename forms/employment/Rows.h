// Line rows of the employment forms whose sources name chart columns: a
// source "@column" stands for the column's cells of rows 1 to `rows`.
#pragma once

#include "forms/Lines.h"
#include "forms/business/Kit.h"

#include <span>

namespace t1::employment {

// Appends `rows` to `out`, each "@column" source spread over the rows.
void addChartRows(business::LineList& out, std::span<const LineDecl> rows, int chartRows);

} // namespace t1::employment
