// "T1134s2": the summary's lists of Part I, section 3: related
// corporations and their foreign affiliates, affiliates with another
// affiliate, partners, partnerships and their affiliates, and the dormant
// foreign affiliates (section 3.D). Each affiliate is a key reference.
// Dormant rows 1 to 6 are listed automatically: every affiliate answered
// "no supplement filed"; rows 7 to 12 are typed.
//
// "T1134s3": the lower-tier non-controlled foreign affiliates (section 3.E).
#pragma once

#include "model/FormBase.h"
#include "model/FormDataSFD.h"

#include <string>

namespace t1 {

class GetterTable;

class FormT1134s2 : public FormDataSub {
public:
    static constexpr const char* kName = "T1134s2";
    // The getters its filing calls by name.
    static const GetterTable& getters();
    using Self = FormT1134s2;

    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override;

    void trigger_cal();
    void r_corp_fa_name_cal(int row);
    void r_corp_tax_id_cal(int row);
    void fa_name_cal(int row);
    void fa_tax_id_cal(int row);
    void other_fa_name_cal(int row);
    void other_fa_tax_id_cal(int row);
    void partnership_fa_name_cal(int row);
    void dormant_fa_name_cal(int row);

    // Rebuilds the automatic dormant rows 1 to 6 (what trigger_cal sets off).
    void listDormant();

    // --- what the T1134 document reads, by row ---
    bool IsRelatedCorporation(int r) const;
    bool IsRelatedForeignAffiliate(int r) const;
    bool IsPartner(int r) const;
    bool IsPartnershipForeignAffiliate(int r) const;
    bool IsDormantForeignAffiliate(int r) const;
    bool IsDormantForeignAffiliateHoldingAsset(int r) const;
    bool ticked(const char* column, int r) const;   // IsFunds: ... IsPropertyHeldInAccountWithCanadianDealer:
    std::string taxId(const char* column, int r) const;     // r_corp_tax_id: fa_tax_id: other_fa_tax_id:
    std::string percent(const char* column, int r) const;   // the equity and interest percentages
    std::string suppNotFile(const char* column, int r) const;
    std::string tick(const char* column, int r) const;      // dormant_fa_fund: ...
    double seqNum(const char* pairColumn, int r) const;     // r_corp_fa_seqNum: fa_seqNum: partnership_fa_seqNum:
    double other_fa_seqNum(int r) const;
    double dormant_fa_seqNum(int r) const;
};

class FormT1134s2s final : public FormDef<FormT1134s2, FormBaseSub> {
public:
    void init() override;
    void add_cal_srcs() override;
    void add_internal_srcs() override;
};

class FormT1134s3 : public FormDataSub {
public:
    static constexpr const char* kName = "T1134s3";
    // The getters its filing calls by name.
    static const GetterTable& getters();
    using Self = FormT1134s3;

    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override;

    void lower_tier_fa_name_cal(int row);
    void lower_tier_fa_tax_id_cal(int row);

    // --- what the T1134 document reads, by row ---
    bool IsNonControlledForeignAffiliate(int r) const;
    double lower_tier_fa_seqNum(int r) const;
    std::string lower_tier_fa_tax_id(int r) const;
    // A question's condition (answered at all) and value ("1", "0" or "").
    bool answered(const char* column, int r) const;
    std::string answer(const char* column, int r) const;
};

class FormT1134s3s final : public FormDef<FormT1134s3, FormBaseSub> {
public:
    void init() override;
    void add_cal_srcs() override;
    void add_internal_srcs() override;
};

} // namespace t1
