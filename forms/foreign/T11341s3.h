// "T11341s3": section 3.A of Part II of a T1134 supplement: the exempt,
// hybrid, taxable and pre-acquisition surplus of the supplement's
// affiliate, each for the reporting entity it relates to, the elections on
// taxable and pre-acquisition surplus, and the upstream loan answers
// (3.A.4). Three rows per group and copy; more rows, more copies. A row
// names its reporting entity by a key reference; its account number is
// looked up from the key table.
//
// FormT11341Section: what the supplement's sections 3.A and 3.B share: the
// header copied from the owning supplement, the key look-ups of a row and
// the entry checks of its references.
#pragma once

#include "forms/foreign/T1134Ref.h"
#include "model/FormBase.h"
#include "model/FormDataSFD.h"

#include <span>
#include <string>

namespace t1 {

class GetterTable;

class FormT11341Section : public FormDataSub {
public:
    int printNum() override { return -1; }

    // The header: the owning supplement's field of the same name.
    void supp_num_cal();
    void fa_name_cal();
    void fa_from_year_cal();
    void fa_from_month_cal();
    void fa_from_day_cal();
    void fa_to_year_cal();
    void fa_to_month_cal();
    void fa_to_day_cal();

    // The stored text of a row field ("exempt_surplus_re_acct_num", 2).
    std::string rowText(const char* column, int r) const;
    // The row's account number without hyphens, as the document writes it.
    std::string account(const char* column, int r) const;
    // The sequence number the row's reporting entity took in the document.
    double seqNum(const char* column, int r) const;
    // The owning supplement's field (empty without a supplement).
    std::string supplementText(const char* name) const;

protected:
    void addHeader();
    // The key copy number checks, then the uniqueness of each group's pairs.
    bool referencesAccepted(FieldData& f, const std::string& typedText, std::span<const t1134::UniqueGroup> groups);
    void headerNumber(const char* name);
    // The key field `keyColumn` of the row's referenced key row.
    void lookUp(const char* column, int r, const char* keyColumn);
};

// The header's lines: each field follows the owning supplement's.
void addSectionHeaderLines(std::vector<LineDecl>& out);
// The header's calculations, first in a section's calculation table.
#define T1_SECTION_HEADER_CALCS                                                                                    \
    CALC(supp_num), CALC(fa_name), CALC(fa_from_year), CALC(fa_from_month), CALC(fa_from_day), CALC(fa_to_year), \
        CALC(fa_to_month), CALC(fa_to_day)

class FormT11341s3 : public FormT11341Section {
public:
    static constexpr const char* kName = "T11341s3";
    using Self = FormT11341s3;
    // The getters its filing calls by name.
    static const GetterTable& getters();

    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    const CalcTable& calcTable() const override;

    void exempt_surplus_re_acct_num_cal(int r);
    void hybrid_surplus_re_acct_num_cal(int r);
    void taxable_surplus_re_acct_num_cal(int r);
    void acquisition_surplus_re_acct_num_cal(int r);
    void loan_rule_re_acct_num_cal(int r);

    // --- what the T1134 document reads, by row ---
    bool filled(const char* column, int r) const { return !rowText(column, r).empty(); }
    std::string answer(const char* column, int r) const;   // "1" for Y, "0" for N
    bool IsSubsection90_6_ApplyIndicator(int r) const;
    bool IsSubsection90_8_ApplyIndicator(int r) const;
    bool IsLoanToReportingEntityIndicator(int r) const;
};

class FormT11341s3s final : public FormDef<FormT11341s3, FormBaseSub> {
public:
    void init() override;
    void add_cal_srcs() override;
    void add_internal_srcs() override;
};

} // namespace t1
