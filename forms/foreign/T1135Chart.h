// The seven categories of specified foreign property that the statement
// T1135 and its worksheet T1135A share: their columns, in the CRA's order,
// and the name of each category's record test and filing element.
#pragma once

#include <string>
#include <string_view>

namespace t1::foreign {

struct PropertyCategory {
    const char* element;      // the category's element in the filing document
    const char* recordTest;   // "Is<element>Record"
    const char* nameColumn;   // the name or description
    const char* country;      // the country code
    const char* amounts[5];   // maximum, year end, income (and the rest), gain last; nullptr after
    const char* totals[4];    // the totalled columns; nullptr after
    const char* more;         // the tick that confirms a year-end amount above the maximum
    const char* partATick;    // the type of property on Part A
};

inline constexpr int kCategories = 7;
inline constexpr int kWorksheetRows = 5;   // rows 1 to 5 of a worksheet copy

inline constexpr PropertyCategory kPropertyCategories[kCategories] = {
    {"ForeignFunds", "IsForeignFundsRecord", "chart1_name", "chart1_country_code",
     {"chart1_max_funds", "chart1_year_end_funds", "chart1_income"},
     {"chart1_year_end_funds", "chart1_income"}, "chart1_yearend_more", "funds"},
    {"NonResidentCorporationShare", "IsNonResidentCorporationShareRecord", "chart2_name", "chart2_country_code",
     {"chart2_max_cost", "chart2_year_end_cost", "chart2_income", "chart2_gain"},
     {"chart2_year_end_cost", "chart2_income", "chart2_gain"}, "chart2_yearend_more", "shares"},
    {"NonResidentIndebtedness", "IsNonResidentIndebtednessRecord", "chart3_description", "chart3_country_code",
     {"chart3_max_cost", "chart3_year_end_cost", "chart3_income", "chart3_gain"},
     {"chart3_year_end_cost", "chart3_income", "chart3_gain"}, "chart3_yearend_more", "indebtedness"},
    {"NonResidentTrustInterest", "IsNonResidentTrustInterestRecord", "chart4_name", "chart4_country_code",
     {"chart4_max_cost", "chart4_year_end_cost", "chart4_income_received", "chart4_capital_received", "chart4_gain"},
     {"chart4_year_end_cost", "chart4_income_received", "chart4_capital_received", "chart4_gain"},
     "chart4_yearend_more", "interests"},
    {"ForeignRealProperty", "IsForeignRealPropertyRecord", "chart5_description", "chart5_country_code",
     {"chart5_max_cost", "chart5_year_end_cost", "chart5_income", "chart5_gain"},
     {"chart5_year_end_cost", "chart5_income", "chart5_gain"}, "chart5_yearend_more", "real_property"},
    {"OtherForeignProperty", "IsOtherForeignPropertyRecord", "chart6_description", "chart6_country_code",
     {"chart6_max_cost", "chart6_year_end_cost", "chart6_income", "chart6_gain"},
     {"chart6_year_end_cost", "chart6_income", "chart6_gain"}, "chart6_yearend_more", "other_property"},
    {"CanadianHeldForeignProperty", "IsCanadianHeldForeignPropertyRecord", "chart7_name", "chart7_country_code",
     {"chart7_max_value", "chart7_year_end_value", "chart7_income", "chart7_gain"},
     {"chart7_year_end_value", "chart7_income", "chart7_gain"}, "chart7_yearend_more", "property_account"},
};

// The gain column (it takes a negative amount; the others refuse one).
inline bool gainColumn(std::string_view column) {
    return column.size() > 5 && column.substr(column.size() - 5) == "_gain";
}

// The text of an entered amount for the filing document: empty while the
// field shows nothing, else its stored value to the whole dollar, a half
// away from zero (10.50 gives 11), as every filed amount.
std::string filedAmount(std::string_view display, double stored);

} // namespace t1::foreign
