// "T1273": the harmonized AgriStability and AgriInvest statement of the
// main farming operation, for a main farmstead in British Columbia,
// Manitoba, New Brunswick, Nova Scotia, Newfoundland and Labrador, the
// Northwest Territories or Yukon. It is the T1163 (its lines, amounts,
// children and filing tables) with more: the legal land description and
// combined operations, contract numbers, commodity descriptions looked up
// from their codes, and the supplementary sections 7 to 12 (livestock and
// crop inventories, productive capacity, purchased inputs, receivables and
// payables), whose codes are checked against the guide's code lists.
#pragma once

#include "forms/farm/FarmStatement.h"

#include <string>
#include <string_view>
#include <vector>

namespace t1 {

class GetterTable;

namespace farm::sections {

// The rows of the supplementary sections.
inline constexpr int kInventoryRows = 50;   // sections 7 and 8
inline constexpr int kFiledInventoryRows = 10;   // the rows filed electronically
inline constexpr int kFlaggedInventoryRows = 15;   // the rows the supplementary flag counts
inline constexpr int kCapacityRows = 6;     // section 9, other codes
inline constexpr int kAmountRows = 8;       // sections 10, 11 and 12
inline constexpr int kOtherOperations = 4;
inline constexpr int kContracts = 6;
// The fixed lines of section 9, by their productive capacity code.
inline constexpr const char* kCapacityLines[] = {"104", "123", "145", "105", "106", "125", "124",
                                                 "141", "142", "113", "108", "109", "143", "144"};

} // namespace farm::sections

namespace farm {

// The entry check of a harmonized statement's field (T1273, T1274): the
// section codes against the guide's code lists (the inventory codes for the
// province of the main farmstead), and no ending inventory for a perishable
// crop. Empty when the entry is accepted, else the message that refuses it.
std::string harmonizedEntryRefusal(const FormData& copy, std::string_view field, const std::string& entry);

// The filing getters of the supplementary sections, the program questions
// the harmonized statements add and the livestock disaster answer.
void addHarmonizedGetters(std::vector<GetterEntry>& out);
// The getters of sections 7 to 12 alone, the same on both harmonized
// statements (T1274 files them too).
void addSectionGetters(std::vector<GetterEntry>& out);

// Links each description cell of a harmonized statement to its row's code.
void addDescriptionLinks(business::LineSet& set);
// The calculations of those cells (chart columns), for a statement's table.
std::vector<ChartEntry> descriptionCharts();
// The supplementary flag of a harmonized statement ("CAIS"): "3" when a
// statement filed electronically carries an amount of sections 7 to 12,
// else empty; worked on the copy being calculated. Its sources:
void supplementaryFlag();
std::string supplementaryFlagSources();

} // namespace farm

class FormT1273 : public FormT1163 {
public:
    static constexpr const char* kName = "T1273";
    // The getters its filing calls by name.
    static const GetterTable& getters();
    static constexpr const char* kAlias = "Harmonized AgriStability and AgriInvest Programs Farming Activity";
    using Self = FormT1273;
    static const business::LineSet& lineSet();
    const CalcTable& calcTable() const override;

    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;

#define T1_ROWS_MEMBERS "forms/farm/T1273Lines.inc"
#include "forms/Rows.inc"
    void CAIS_cal();

protected:
    bool describesCommodities() const override { return true; }
    void startFields() override;
    void internalFields() override;

private:
    void programFields();        // page 1: legal land description, combined operations, other details
    void supplementFields();     // pages 5 to 7: sections 7 to 12
    bool provinceWarned_ = false;
};

class FormT1273s final : public business::StatementDef<FormT1273> {};

} // namespace t1
