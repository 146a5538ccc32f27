// One-way writes of the T1 that lower an amount to the line capping it:
//   line 13000            -> T936 line68110 (cumulative net investment loss)
//   lines 22100 + 23200   -> T691 part1_line2 (carrying charges for minimum tax)
//   MEDICAL total         -> APPENDIX medicalToSpouse
//   45% of line43700_QC (its tax deducted outside Quebec) -> T1 line43800_QC
// A value in the middle of a push may be an intermediate one, so the write
// waits until the outermost store has settled and then compares with the
// settled amounts of this T1's own return. Nothing is ever raised, and
// nothing is written while a batch runs (opening, clearing, review, import).
#include "forms/federal/T1.h"

#include "forms/Lines.h"

#include "model/Accessors.h"
#include "model/Globals.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <algorithm>

namespace t1 {

void FormT1::scheduleCap(Cap which) {
    if (inBatch || capPending_[which]) return;
    capPending_[which] = true;
    afterSettling([this, which] {
        capPending_[which] = false;
        if (!inBatch) applyCap(which);
    });
}

void FormT1::applyCap(Cap which) {
    const int ret = ownerIndex();
    auto amount = [this](const char* name) {
        FieldData* f = field(name);
        return f ? f->numValue : 0.0;
    };
    auto lower = [ret](double cap, const char* name, const char* form) {
        if (getFieldValue(name, form, 0, ret).num() > cap) setFieldValue(fmtF(cap), name, form, 0, ret);
    };

    switch (which) {
    case kCapT936:
        lower(amount("line13000"), "line68110", "T936");
        break;
    case kCapT691:
        lower(amount("line22100") + amount("line23200"), "part1_line2", "T691");
        break;
    case kCapMedical:
        lower(getFieldSumValue("total", "MEDICAL", ret), "medicalToSpouse", "APPENDIX");
        break;
    case kCapQuebecTax: {
        const double cap = quebecTransferLimit();
        if (FieldData* f = field("line43800_QC"); f && f->numValue > cap) f->setFieldValue(fmtF(cap));
        break;
    }
    case kCapCount:
        break;
    }
}

// The tax deducted by a Quebec employer (a T4 whose province of employment
// is Quebec) can't be transferred: it is the federal tax of income earned
// in Quebec.
double FormT1::quebecTransferLimit() {
    const int ret = ownerIndex();
    double quebecEmployers = 0;
    if (Taxpayer* tp = taxpayerAt(ret))
        if (FormBase* t4 = tp->form("T4"))
            for (size_t k = 0; k < t4->formDatas.size(); ++k)
                if (getFieldValue("province", "T4", static_cast<int>(k), ret).str() == "QC")
                    quebecEmployers += getFieldValue("box22", "T4", static_cast<int>(k), ret).num();
    FieldData* tax = field("line43700_QC");
    return fed::kQuebecAbatementCap * std::max(0.0, (tax ? tax->numValue : 0) - quebecEmployers);
}

} // namespace t1
