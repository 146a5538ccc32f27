// T1274: Additional Harmonized AgriStability and AgriInvest Programs
// Farming Activity, one copy per additional farming operation of a farmer
// whose main farmstead is in British Columbia, Manitoba, New Brunswick,
// Nova Scotia, Newfoundland and Labrador, the Northwest Territories or
// Yukon (the main operation is on T1273). Its statement is the one every
// AgriStability statement works (FarmStatement); it adds the program
// information of sections 7 to 12, whose codes are checked against the
// harmonized guide's lists (IndustryCodes.h) and shown with their
// descriptions.
#pragma once

#include "forms/farm/T1273.h"
#include "forms/farm/FarmStatement.h"

#include <optional>
#include <string>

namespace t1 {

class GetterTable;

namespace farm {
// The chart sizes of the program information: the sections of the T1273.
using sections::kCapacityLines;
using sections::kCapacityRows;
using sections::kFiledInventoryRows;
using sections::kInventoryRows;
inline constexpr int kYearEndRows = sections::kAmountRows;                  // sections 10 to 12
inline constexpr int kContractNumbers = sections::kContracts;
} // namespace farm

class FormT1274 : public FarmStatement {
public:
    static constexpr const char* kName = "T1274";
    // The getters its filing calls by name.
    static const GetterTable& getters();
    static constexpr const char* kAlias = "Additional Harmonized AgriStability and AgriInvest Programs Farming Activity";
    using Self = FormT1274;
    static const business::LineSet& lineSet();
    const CalcTable& calcTable() const override;

    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;

#define T1_ROWS_MEMBERS "forms/farm/T1274Lines.inc"
#include "forms/Rows.inc"
    // Filed with the program information when any of it is filled.
    void CAIS_cal();

protected:
    bool additional() const override { return true; }
    bool describesCommodities() const override { return true; }
    bool pointOfSaleRow() const override { return true; }
    void startFields() override;
    void internalFields() override;

private:
    void programFields();   // sections 7 to 12
    // The province reminder is shown once for each province read that the
    // harmonized statements do not serve.
    std::optional<std::string> remindedFor_;
};

class FormT1274s final : public business::StatementDef<FormT1274> {};

} // namespace t1
