#include "document/SubForms.h"

#include "model/FormData.h"
#include "model/FormDataSFD.h"

#include <algorithm>
#include <utility>

namespace t1 {

namespace {
// A copy taken out of its form is retired, not freed, while the table may
// name it: the document clears the table with the model, before the retired
// copies are freed (see clearDocumentModel).
std::vector<std::pair<const FormData*, FormData*>>& links() {
    static std::vector<std::pair<const FormData*, FormData*>> v;
    return v;
}
} // namespace

FormData* supFormData(const FormData* sub) {
    if (auto* s = dynamic_cast<const FormDataSub*>(sub); s && s->supFormData) return s->supFormData;
    for (auto& [s, p] : links())
        if (s == sub) return p;
    return nullptr;
}

void setSupFormData(FormData* sub, FormData* parent) {
    if (!sub || !parent) return;
    auto* s = dynamic_cast<FormDataSub*>(sub);
    auto* p = dynamic_cast<FormDataSup*>(parent);
    if (s && p) {
        p->attachSubFormCopy(sub->formName(), s);
        return;
    }
    auto& v = links();
    v.erase(std::remove_if(v.begin(), v.end(), [&](auto& e) { return e.first == sub; }), v.end());
    v.emplace_back(sub, parent);
}

bool hasSubFormCopies(const FormData* parent) {
    if (auto* p = dynamic_cast<const FormDataSup*>(parent))
        for (auto* list : p->subFormCol)
            if (list && !list->empty()) return true;
    for (auto& e : links())
        if (e.second == parent) return true;
    return false;
}

void clearSubFormLinks() { links().clear(); }

} // namespace t1
