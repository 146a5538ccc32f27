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

// The worksheets of a return allocated over several jurisdictions: the
// same charts on the whole return's amounts, with the lines of the
// province's credit block of T2203 shown beside them; the 428MJ forms and
// T2203 read them.
#define T1_WORKSHEET_MJ(code, number, isLazy)                           \
    struct Ws##code##MJ {                                               \
        static constexpr const char* kName = #code "(WS)MJ";            \
        static constexpr const char* kNumber = number;                  \
        static constexpr bool kLazy = isLazy;                           \
        static void build(WorksheetBuilder& b);                         \
    };                                                                  \
    using Form##code##WSMJs = WorksheetDef<Ws##code##MJ>;

T1_WORKSHEET_MJ(NL, "9401-D", true)
T1_WORKSHEET_MJ(PE, "9402-D", true)
T1_WORKSHEET_MJ(NS, "9403-D", true)
T1_WORKSHEET_MJ(NB, "9404-D", true)
T1_WORKSHEET_MJ(ON, "9406-D", true)
T1_WORKSHEET_MJ(MB, "9407-D", true)
T1_WORKSHEET_MJ(SK, "9408-D", false)
T1_WORKSHEET_MJ(AB, "9409-D", true)
T1_WORKSHEET_MJ(BC, "9410-D", true)
T1_WORKSHEET_MJ(YT, "9411-D", true)
T1_WORKSHEET_MJ(NT, "9412-D", true)
T1_WORKSHEET_MJ(NU, "9414-D", true)

#undef T1_WORKSHEET
#undef T1_WORKSHEET_MJ

// Nova Scotia's worksheet, single (`mj` false) or for multiple
// jurisdictions: the dividend chart's prefix and the medical lines differ.
void buildNovaScotia(WorksheetBuilder& b, bool mj);

} // namespace t1
