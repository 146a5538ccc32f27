// The description lists of the harmonized farm statements, as option
// elements (see Descriptions in IndustryCodes.h). Each list is parsed once,
// on first use.
//
// The expense codes of sections 10 and 12 are the statements' own expense
// lines, worded as on the statements' pages. The commodity, inventory,
// program payment and productive capacity lists hold no entries yet: a code
// of those lists is checked (IndustryCodes.cpp) but shown without a
// description.
#include "forms/farm/IndustryCodes.h"

namespace t1::farm::detail {

namespace {

// The allowable expenses of the statements (the guide's expense code list).
constexpr std::string_view kExpenseCodes =
    "<option value=''>9661 Containers, twine and baling wire</option>"
    "<option value=''>9662 Fertilizers and lime</option>"
    "<option value=''>9663 Pesticides (herbicides, insecticides, fungicides)</option>"
    "<option value=''>9665 Commissions and levies</option>"
    "<option value=''>9713 Veterinary fees, medicine and breeding fees</option>"
    "<option value=''>9714 Minerals and salts</option>"
    "<option value=''>9764 Machinery expenses: Gasoline, diesel fuel and oil</option>"
    "<option value=''>9799 Electricity</option>"
    "<option value=''>9801 Freight and trucking</option>"
    "<option value=''>9802 Heating fuel and curing fuel</option>"
    "<option value=''>9815 Arm's length salaries</option>"
    "<option value=''>9822 Insurance premiums (crop or production)</option>"
    "<option value=''>9836 Machinery lease</option>"
    "<option value=''>9953 Private crop and production insurance premiums</option>";

} // namespace

std::string_view descriptionOptions(DescriptionList list) {
    switch (list) {
    case DescriptionList::PurchaseInput:
    case DescriptionList::Payable: return kExpenseCodes;
    default: return {};
    }
}

} // namespace t1::farm::detail
