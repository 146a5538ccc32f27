// "T1134s1": the summary's section 3.A, the reporting entities of a group
// filing (individuals, corporations, trusts, partnerships), each a key
// reference, and the other-information rows of section 3.B, one per
// reporting entity (row 0 the filer).
#pragma once

#include "model/FormBase.h"
#include "model/FormDataSFD.h"

#include <string>

namespace t1 {

class GetterTable;

class FormT1134s1 : public FormDataSub {
public:
    static constexpr const char* kName = "T1134s1";
    // The getters its filing calls by name.
    static const GetterTable& getters();
    using Self = FormT1134s1;

    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    int printNum() override { return -1; }
    const CalcTable& calcTable() const override;

    void trigger_cal();
    void acct_num0_cal();
    void person_first_name_cal(int r);
    void person_initial_cal(int r);
    void person_last_name_cal(int r);
    void person_SIN_cal(int r);
    void corp_name_cal(int r);
    void corp_BN_cal(int r);
    void trust_name_cal(int r);
    void trust_acct_num_cal(int r);
    void partnership_name_cal(int r);
    void partnership_acct_num_cal(int r);

    // Fills the other-information rows 1 to 12 from the entity rows.
    void listAccounts();
    // The sequence number of the entity an other-information row describes.
    double acctSeqNum(int r) const;
};

class FormT1134s1s final : public FormDef<FormT1134s1, FormBaseSub> {
public:
    void init() override;
    void add_cal_srcs() override;
    void add_internal_srcs() override;
};

} // namespace t1
