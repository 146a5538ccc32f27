// "X12": the values of a return that sit on no form line, in the form the
// filing documents and the 2D barcode take them: the software's product
// codes, dates, the count of statements filed with the return, the
// identification answers, the spouse, the address and telephone, the
// ReFILE prompts, and the header of the foreign property statement T1135.
//
// Value methods answer a text ("" when there is no value); the barcode
// variants end in "_2D"; condition methods, named "Is...", answer yes or
// no. The filing templates and the barcode table name them; they are
// performed by name (callLineMethod, callCondition). Nothing is stored:
// every answer is read from the return at the call.
#pragma once

#include "linemaps/LineMap.h"
#include "model/FormBase.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace t1 {

// The three-digit identifier the CRA assigns to the software at its
// certification; every product code starts with it. It is the user
// default kCraSoftwareIdKey, with kCraSoftwareId as its default.
inline constexpr std::string_view kCraSoftwareId = "000";
inline constexpr const char* kCraSoftwareIdKey = "CraSoftwareId";
std::string craSoftwareId();
// The date of this release, as the filing header and the barcode give it.
inline constexpr std::string_view kReleaseDate = "20250325";

class FormX12 : public LineMapWithTable<FormX12> {
public:
    using Self = FormX12;
    static const LineMethodTable<FormX12>& lineMethods();

    // A condition by name; nullopt when there is none of that name.
    std::optional<bool> callCondition(std::string_view name);
    bool hasCondition(std::string_view name) const;
    // Whether the box `key` ("2C") was ticked on the ReFILE prompts page at
    // the user's last agreement.
    bool ISQ(std::string_view key) const;
    // The boxes ticked at the last agreement (the filing dialog sets them;
    // both returns of a couple read the same).
    static void setReFilePromptAnswers(std::set<std::string, std::less<>> ticked);

    std::string productNum();
    std::string productNumLong();
    std::string productNumXML();
    std::string productNum_2D();
    std::string productNumXMLReFile();
    std::string productNumT1134();
    std::string productNumT1135();
    std::string serialNum_2D();
    std::string releaseDate();
    std::string releaseDateXML();
    std::string tax_year();
    std::string currDate();
    std::string currLongDate();
    std::string currTime();
    std::string SFDCount();
    std::string SFDCount_2D();
    std::string SFDCountXML();
    std::string residecy_status();
    std::string language();
    std::string canadian_citizen();
    std::string election_canada();
    std::string donor();
    std::string donor_2D();
    std::string same_address();
    std::string same_address_2D();
    std::string maritalStatus();
    std::string income_exempt();
    std::string spouse_self_employed();
    std::string AFRFlag();
    std::string priorYearReturn();
    std::string marriage_change();
    std::string climate_action();
    std::string climate_action_2D();
    std::string foreignMailing();
    std::string taxingProvince();
    std::string multiple_jurisdiction();
    std::string spouse_first_name();
    std::string spouse_SIN();
    std::string spouse_net_income();
    std::string spouse_UCCB();
    std::string spouse_UCCB_repayment();
    std::string marriage_date();
    std::string marriage_date_2D();
    std::string NL_aboriginal_lands();
    std::string YT_aboriginal_lands();
    std::string YT_first_nation_citizen();
    std::string YT_first_nation_citizen_2D();
    std::string NT_first_nation();
    std::string NT_first_nation_2D();
    std::string NT_first_nation1();
    std::string NT_first_nation1_2D();
    std::string NT_first_nation2();
    std::string NT_first_nation_citizen_2D();
    std::string BC_nsaw_member();
    std::string BC_nsaw_member_2D();
    std::string aboriginal_lands();
    std::string first_nation_citizen_2D();
    std::string street();
    std::string street_2D();
    std::string PO_box_2D();
    std::string care_of_line();
    std::string birthDate();
    std::string moveDate();
    std::string moveDate_2D();
    std::string entryDate();
    std::string entryDate_2D();
    std::string telephone();
    std::string area_code();
    std::string local_number();
    std::string firstName();
    std::string lastName();
    std::string amendedT1135();
    std::string indiCodeT1135();
    std::string streetT1135();
    std::string period_fromT1135();
    std::string period_toT1135();
    std::string certifier_date();
    std::string preparer_address();
    std::string fundsType();
    std::string sharesType();
    std::string indebtednessType();
    std::string interestsType();
    std::string realPropertyType();
    std::string otherPropertyType();
    std::string propertyAccountType();
    std::string all_income();
    std::string all_disposition();

    bool IsSFD();
    bool IsAFR();
    bool IsCurrProvince();
    bool IsCanadianCitizen();
    bool IsElectionCanada();
    bool IsDonor();
    bool IsClimateAction();
    bool IsMultipleJurisdiction();
    bool IsMarriageChange();
    bool IsMailingAddress();
    bool IsMarried();
    bool IsSpouseNetIncome();
    bool IsSpouseUCCB();
    bool IsSpouseUCCBRepay();
    bool IsNLAboriginalLands();
    bool IsYTAboriginalLands();
    bool IsYTFirstNationID();
    bool IsYTFirstNationCitizen();
    bool IsNTFirstNation();
    bool IsNTFirstNation1();
    bool IsNTFirstNation2();
    bool IsBCTsawwassenFirstNation();
    bool IsAboriginalLands();
    bool IsTelephone();
    bool IsCANAddressT1135();
    bool IsUSAAddressT1135();
    bool IsOTHAddressT1135();
    bool IsForeignPropertyCostCategoryOne();
    bool IsForeignPropertyCostCategoryTwo();
    bool IsForeignPropertySimplifiedData();
    bool IsForeignPropertyDetailedData();
    bool IsForeignFunds();
    bool IsNonResidentCorporationShare();
    bool IsNonResidentIndebtedness();
    bool IsNonResidentTrustInterest();
    bool IsForeignRealProperty();
    bool IsOtherForeignProperty();
    bool IsCanadianHeldForeignProperty();

    // The conditions by name (those of the ReFILE prompts answered by ISQ).
    static const LineMethodTable<FormX12, bool>& conditionTable();

private:
    int sfdCount();
};

class FormX12s : public FormDef<FormX12> {
public:
    void init() override {
        formName = "X12";
        add_formData();
        calculationInited = true;
    }
};

} // namespace t1
