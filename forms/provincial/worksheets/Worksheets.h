// The 428 worksheets of the twelve provinces and territories, one layout
// each (Worksheets.cpp; Nova Scotia's own charts in NSWorksheet.cpp).
#pragma once

#include "forms/provincial/worksheets/Worksheet.h"

namespace t1 {

#define T1_WORKSHEET(code, number, isLazy)                              \
    struct Ws##code {                                                   \
        static constexpr const char* kName = #code "428WS";             \
        static constexpr const char* kNumber = number;                  \
        static constexpr bool kLazy = isLazy;                           \
        static void build(WorksheetBuilder& b);                         \
    };                                                                  \
    using Form##code##428WSs = WorksheetDef<Ws##code>;

T1_WORKSHEET(ON, "5006-D", true)
T1_WORKSHEET(AB, "5009-D", true)
T1_WORKSHEET(NS, "5003-D", true)
T1_WORKSHEET(NT, "5012-D", true)
T1_WORKSHEET(BC, "5010-D", true)
T1_WORKSHEET(NU, "5014-D", true)
T1_WORKSHEET(MB, "5007-D", true)
T1_WORKSHEET(NB, "5004-D", true)
T1_WORKSHEET(NL, "5001-D", true)
T1_WORKSHEET(PE, "5002-D", true)
T1_WORKSHEET(SK, "5008-D", false)
T1_WORKSHEET(YT, "5011-D", true)

#undef T1_WORKSHEET

} // namespace t1
