#include "cra/ForeignProperty.h"

#include "cra/Builder.h"
#include "model/FormBase.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <string>
#include <string_view>

namespace t1::cra {

namespace {

bool statementForm(std::string_view name) { return name.starts_with("T1135") && !name.starts_with("T1135A"); }

// Walks the statement template `name` over each copy of each form `which`
// admits, in the return's order of forms and copies.
template <class Which>
void walkCopies(Builder& b, const std::string& name, xmlNode* into, Which which) {
    Taxpayer* tp = taxpayerAt(session().currTaxpayer);
    if (!tp || !b.readXMLSFD(name)) return;
    for (FormBase* def : tp->allForms)
        if (def && which(def->formName))
            for (FormData* copy : def->formDatas)
                if (copy) b.createXMLSFD2(b.rootNodeSFD(), into, *copy);
}

// The worksheet counts only while the catalogue has it in use.
bool worksheetInUse() {
    Taxpayer* tp = taxpayerAt(session().currTaxpayer);
    if (!tp) return false;
    const int i = tp->formList.indexOf("T1135A");
    return i >= 0 && tp->formList.getFormUsed(i);
}

} // namespace

void createXMLT1135(Builder& b, xmlNode* category, int k) {
    const std::string n = std::to_string(k);
    walkCopies(b, "T1135_1" + n, category, statementForm);
    if (worksheetInUse())
        walkCopies(b, "T1135A_" + n, category, [](std::string_view f) { return f.starts_with("T1135A"); });
    walkCopies(b, "T1135_2" + n, category, statementForm);
}

} // namespace t1::cra
