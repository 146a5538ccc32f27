// FormT11341Section: what the sections of a T1134 supplement share (1.B to
// 1.D, 3.A and 3.B of Part II, Part III): the header copied from the owning
// supplement, the key look-ups of a row, the entry checks of its references
// and the text forms the document reads a row in.
#pragma once

#include "forms/Lines.h"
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
    // The fields are made when the form is first used (add_internal_fields).
    void add_fields() override;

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
    // A Y/N answer of the row: "1" for Y, "0" for N, else "".
    std::string answer(const char* column, int r) const;
    // A percentage of the row, "%01.2f" of the entered one ("0.00" when empty).
    std::string percent(const char* column, int r) const;
    // Whether the key row number of pair `pairBase` lies in [lo, hi].
    bool keyRowIn(const char* pairBase, int r, int lo, int hi) const;

protected:
    void addHeader();
    // A cell the key table fills (text, shown in the chart).
    void addCell(const std::string& name);
    // A row's reference cell and its pair.
    void addReference(const std::string& base);
    // An entered whole-dollar amount: a typed 0 is filed as 0, an amount
    // never typed is not.
    void addAmount(const std::string& name);
    // The key copy number checks, then the uniqueness of each group's pairs.
    bool referencesAccepted(FieldData& f, const std::string& typedText, std::span<const t1134::UniqueGroup> groups);
    void headerNumber(const char* name);
    // The key field `keyColumn` of the row's referenced reporting entity
    // (key rows `lo` to `hi`; any other row shows nothing).
    void lookUp(const char* column, int r, const char* keyColumn, int lo = 1, int hi = 40);
};

// The definition of a section: a lazy sub-form of the supplement whose
// links, F::lines(), are declared when it is first used.
template <class F>
class T11341SectionDef : public FormDef<F, FormBaseSub> {
public:
    void init() override { t1134::initSection(*this, F::kName, "T1134-1 E", "T11341"); }
    void add_cal_srcs() override {
        if (!this->internalField) add_internal_srcs();
    }
    void add_internal_srcs() override { declareLines(*this, F::lines()); }
};

// The header's lines: each field follows the owning supplement's.
void addSectionHeaderLines(std::vector<LineDecl>& out);
// The header's calculations, first in a section's calculation table.
#define T1_SECTION_HEADER_CALCS                                                                                    \
    CALC(supp_num), CALC(fa_name), CALC(fa_from_year), CALC(fa_from_month), CALC(fa_from_day), CALC(fa_to_year), \
        CALC(fa_to_month), CALC(fa_to_day)

} // namespace t1
