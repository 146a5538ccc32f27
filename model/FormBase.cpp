#include "model/FormBase.h"

#include "model/Globals.h"
#include "model/Accessors.h"
#include "model/Messages.h"
#include "model/Taxpayer.h"

#include <algorithm>

namespace t1 {

FormBase::~FormBase() = default;

FormData* FormBase::buildTmp(std::vector<FormData*>& into) {
    std::unique_ptr<FormData> c = newCopy();
    FormData* raw = c.get();
    tmpForm = raw;
    raw->parent = this;
    FormData* savedInit = currInitForm;
    currInitForm = raw;
    raw->add_fields();
    currInitForm = savedInit;
    fieldsPerCopy = raw->fieldDatas.size();
    allCopies_.push_back(std::move(c));
    into.push_back(raw);
    tmpForm = nullptr;
    return raw;
}

void FormBase::add_formData() {
    buildTmp(formDatas);
    calculationInited = true;
}

FormData* FormBaseChild::add_hideFormData() {
    FormData* c = buildTmp(hideFormDatas);
    calculationInited = true;
    return c;
}

void FormBaseChild::delete_formData(FormData* c) { removeCopy(c); }

int FormBase::indexOf(const FormData* c) const {
    for (size_t i = 0; i < formDatas.size(); ++i)
        if (formDatas[i] == c) return static_cast<int>(i);
    return -1;
}

void FormBase::removeCopy(FormData* c) {
    formDatas.erase(std::remove(formDatas.begin(), formDatas.end(), c), formDatas.end());
    ++copiesGeneration;
}

void FormBase::declare(std::span<const SrcDecl> rows) {
    for (const auto& r : rows) add_field_src(r.field, r.src, r.form);
}

void FormBase::add_field_src(std::string_view n, std::string_view m, const char* fcs) {
    FormData* D = copy(static_cast<size_t>(std::max(0, calculationFormIndex)));
    if (!D) return;
    FieldData* d = D->field(n);
    if (!d) {
        logLine("No dependant field " + std::string(n) + " on form " + formName);
        ++engineFaults().missingSource;
        return;
    }
    std::string_view f = fcs ? std::string_view(fcs) : std::string_view();
    FieldData* s = nullptr;
    std::string srcKey, depKey, pctKey;
    if (f == "parent") {
        auto* child = dynamic_cast<FormDataChild*>(D);
        if (child && child->parentForm) s = child->parentForm->field(m);
        srcKey = "parent+" + std::string(m);
        depKey = formName + "+" + std::string(n);
        pctKey = "parent+percentage_internal";
    } else if (!f.empty()) {
        Taxpayer* tp = d->spouse_field ? taxpayerAt(parent ? 1 - parent->index() : getSpouse()) : parent;
        if (tp)
            if (FormBase* sd = tp->form(f))
                if (FormData* c0 = sd->copy(0)) s = c0->field(m);
        srcKey = std::string(f) + "+" + std::string(m);
        depKey = formName + "+" + std::string(n);
        pctKey = std::string(f) + "+percentage_internal";
    } else {
        if (d->spouse_field) {
            Taxpayer* tp = taxpayerAt(parent ? 1 - parent->index() : getSpouse());
            if (tp)
                if (FormBase* sd = tp->form(formName))
                    if (FormData* c0 = sd->copy(0)) s = c0->field(m);
        } else {
            s = D->field(m);
        }
        srcKey = std::string(m);
        depKey = std::string(n);
        pctKey = "percentage_internal";
    }
    if (dumpCalSrcFld) logLine("declare " + formName + "." + std::string(n) + " <- " + srcKey);
    if (!s) {
        logLine("No object found for key: " + srcKey);
        ++engineFaults().missingSource;
        return;
    }
    d->calculationLocal.setSrc(srcKey, s);

    FormBase* sdef = s->definition();
    if (!calculation_inited || internalField) {
        if (s->calculation) s->calculation->setDest(depKey, d);
        if (s->fieldType == kMoney && (s->fieldSubType == 8 || s->fieldSubType == 9))
            addPercentSrcDest(d, s, s->parent ? s->parent->field("percentage_internal") : nullptr, depKey, pctKey);
    } else if (f == "parent" || (f.empty() && sdef && sdef->typeC())) {
        if (s->calculation) s->calculation->setDest(depKey, d);
    }
}

void FormBase::addPercentSrcDest(FieldData* d, FieldData* s, FieldData* p, const std::string& depKey,
                                 const std::string& pctKey) {
    if (!p) return;
    d->calculationLocal.setSrc(pctKey, p);
    if (p->calculation) {
        p->calculation->setDest(depKey, d);
        p->calculation->setDest(s->fieldName, s);
    }
}

} // namespace t1
