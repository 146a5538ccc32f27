// Information lines: totals of worksheet details and slips, and indicators
// about the return.
#include "linemaps/Sfield.h"

#include "linemaps/SfieldRead.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Numbers.h"
#include "model/Taxpayer.h"

namespace t1 {

using namespace sfield;

namespace {

// A detail of T1WS line 12100, while that line is not 0.
std::string interestDetail(const char* field) {
    return val("line12100", "T1WS") != 0 ? amt(val(field, "T1WS")) : no();
}

} // namespace

std::string FormSfield::line9900() { return amt(sum("business_lineD", "T1139")); }
std::string FormSfield::line9901() { return amt(sum("business_lineF", "T1139")); }
std::string FormSfield::line9908() { return amt(sum("box16", "T4RSP")); }
std::string FormSfield::line9909() { return interestDetail("bank_interest"); }
std::string FormSfield::line9910() { return interestDetail("bond_interest"); }
std::string FormSfield::line9911() { return interestDetail("trust_interest"); }
std::string FormSfield::line9912() { return interestDetail("mortgage_interest"); }
std::string FormSfield::line9919() { return interestDetail("joint_account"); }

std::string FormSfield::line9906() { return filled("electionMade", "APPENDIX") ? yes() : no(); }
std::string FormSfield::line9914() { return prov() == "MB" && filled("noMBAssistance", "APPENDIX") ? yes() : no(); }
std::string FormSfield::line9915() { return filled("noIncome", "APPENDIX") ? yes() : no(); }

std::string FormSfield::line9917() {
    if (val("line30100_line1", "T1WS") == 0) return no();
    return val("line11300", "T1") == 0 && filled("noOAS", "APPENDIX") ? yes() : no();
}

// The spouse had no income: ticked, shown as 0.00, or a loss. A spouse's
// net income never entered shows nothing and does not count.
std::string FormSfield::line9918() {
    if (single()) return no();
    if (filled("spouseNoIncome", "APPENDIX")) return yes();
    if (shown("spouse_net_income", "ID") == "0.00") return yes();
    return val("spouse_net_income", "ID") < 0 ? yes() : no();
}

std::string FormSfield::line9922() {
    if (val("line20700", "T1") == 0) return no();
    return val("line20600", "T1") == 0 ? yes() : no();
}

} // namespace t1
