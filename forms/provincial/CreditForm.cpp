#include "forms/provincial/CreditForm.h"

#include "forms/Formula.h"

#include <algorithm>

namespace t1::credits {

using formula::floorZero;

// Row 1: net income less the split capital gains of line 52300; row 2: the
// UCCB and RDSP repayments; row 4: the UCCB and RDSP income; row 5: row 1
// plus row 2 less row 4, not below 0. The spouse's column reads the
// spouse's amounts the identification form and APPENDIX hold.
void familyNetIncomeRow(int column, int row) {
    const auto num = [](std::string_view name, std::string_view form = {}) { return FormData::num(name, form); };
    const std::string col = "col" + std::to_string(column) + "_line";
    const bool self = column == 1;
    switch (row) {
    case 1:
        return FormData::result(self ? num("line23600_TOSI_negative", "T1") - num("line52300", "S3")
                                     : num("spouse_net_income_TOSI_negative", "ID") - num("line52300", "APPENDIX"));
    case 2:
        return FormData::result(self ? num("line21300", "T1") + num("line23200_23", "APPENDIX")
                                     : num("spouse_UCCB_repayment", "ID") + num("line55380", "APPENDIX"));
    case 3:
        return FormData::result(num(col + "1") + num(col + "2"));
    case 4:
        if (self) return FormData::result(num("adjusted_line11700", "T1") + num("line12500", "T1"));
        return FormData::result(std::min(num("spouse_UCCB", "ID"),
                                         num("spouse_net_income", "ID") + num("spouse_UCCB_repayment", "ID")) +
                                num("line55370", "APPENDIX"));
    default:
        return FormData::result(floorZero(num(col + "3") - num(col + "4")));
    }
}

} // namespace t1::credits
