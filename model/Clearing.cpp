#include "model/Clearing.h"
#include "model/FormRules.h"
#include "model/Store.h"

#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/FormDataSFD.h"
#include "model/Globals.h"
#include "model/Listener.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"

#include <utility>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace t1 {

namespace {

void run(const std::function<void()>& hook) {
    if (hook) hook();
}

void markUnsaved() {
    modelListener().returnChanged();
}

std::string today() {
    platform::Date d = platform::clock().today();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

void resetReFileMarks(FormData* c) {
    c->add4ReFile = false;
    c->spouse_add4ReFile = false;
    c->fields4ReFile.clear();
    c->spouse_fields4ReFile.clear();
}

// Clears a spouse link on both sides.
void unlinkSpouse(FormData* c) {
    if (!c || !c->spouseForm) return;
    if (c->spouseForm->spouseForm == c) c->spouseForm->spouseForm = nullptr;
    c->spouseForm = nullptr;
}

bool isCalculated(const FieldData* f) { return !f->calculationLocal.srcField.empty(); }

// A snapshot of the copy's fields made so far (stores may not add fields,
// but a walk must not depend on it). A field not made yet holds nothing,
// reads nothing and is read by nothing of its copy: no walk here changes it.
std::vector<FieldData*> fieldsOf(const FormData* c) { return c->fieldDatas.made(); }

// clearFields on a copy of a definition.
void clearCopy(FormBase* def, int index) {
    FormData* c = def ? def->copy(static_cast<size_t>(index)) : nullptr;
    if (!c) return;
    modelListener().copyDeleting(*c);
    for (FieldData* f : fieldsOf(c)) {
        if (isCalculated(f)) continue;
        if (f->valueType == 2 && f->pageNum != 0) continue;
        if (!f->dispValue.empty()) f->setFieldValue("");
    }
    c->init_value();
}

void clearDest(FormBase* def, int index) {
    FormData* c = def ? def->copy(static_cast<size_t>(index)) : nullptr;
    if (!c) return;
    for (FieldData* f : fieldsOf(c)) {
        const std::string key = def->formName + "+" + f->fieldName;
        for (const SrcEntry& e : std::as_const(f->calculationLocal.srcField)) {
            FieldData* s = e.field;
            if (!s || s->parent == c || !s->calculation) continue;
            auto& dests = s->calculation->destField;
            dests.erase(std::remove_if(dests.begin(), dests.end(), [&](const SrcEntry& d) { return d.key.view() == key; }),
                        dests.end());
            linksChanged();
        }
    }
    c->init_value();
}

void delSubCol(FormBase* def, int index) {
    if (!def || !def->isSubForm) return;
    auto* sub = dynamic_cast<FormDataSub*>(def->copy(static_cast<size_t>(index)));
    if (!sub || !sub->supFormData) return;
    auto* owner = dynamic_cast<FormDataSup*>(sub->supFormData);
    if (!owner) return;
    owner->detachSubFormCopy(def->formName, sub);
    calExternal(owner->formName(), owner->copyIndex());
}

// Step 1 of deleting a copy: its child copies go with it.
void deleteChildCopies(FormData* c) {
    for (auto& slot : c->childForms) {
        FormDataChild* E = slot;
        if (!E) continue;
        if (FormBase* D = E->parent) {
            int i = getFormIndex(D->formDatas, E);
            if (i >= 0) {
                clearCopy(D, i);
                clearDest(D, i);
                D->removeCopy(E);
            }
            if (auto* child = dynamic_cast<FormBaseChild*>(D)) {
                auto& hidden = child->hideFormDatas;
                hidden.erase(std::remove(hidden.begin(), hidden.end(), E), hidden.end());
            }
        }
        slot = nullptr;
    }
}

FieldData* idField(std::string_view name) {
    Taxpayer* tp = currentReturn();
    FormBase* id = tp ? tp->form("ID") : nullptr;
    FormData* c0 = id ? id->copy(0) : nullptr;
    return c0 ? c0->field(name) : nullptr;
}

bool idSet(std::string_view name) {
    FieldData* f = idField(name);
    return f && !f->value.empty();
}

void stamp(FieldData* f, const std::string& date) {
    if (f) f->setFieldValue(date);
}

// Step 6 of deleting a copy: the amendment date of a filed return.
void stampAmended(std::string_view N, FormBase* def, FormData* c) {
    const AmendmentStamp rule = amendmentStamp(N);
    if (!idSet(rule.filed)) return;
    const std::string date = today();
    stamp(idField(rule.amended), date);
    if (rule.copyField.empty()) return;
    if (!def->isSubForm) {
        stamp(c->field(rule.copyField), date);
    } else if (auto* sub = dynamic_cast<FormDataSub*>(c)) {
        if (sub->supFormData) stamp(sub->supFormData->field(rule.copyField), date);
    }
}

void clearFlags(InterviewFlags* node) {
    if (!node) return;
    for (InterviewFlags* c : node->children) {
        c->flag = false;
        c->disabled = false;
        clearFlags(c);
    }
}

long long leadingInt(std::string_view s) {
    std::string t(s);
    return std::strtoll(t.c_str(), nullptr, 10);
}

} // namespace

ClearingHooks& clearingHooks() {
    static ClearingHooks h;
    return h;
}

InterviewIndexes& interviewIndexes() {
    static InterviewIndexes i;
    return i;
}

// ---------------------------------------------------------------- one copy

void clearFields(std::string_view form, int index) {
    Taxpayer* tp = currentReturn();
    clearCopy(tp ? tp->form(form) : nullptr, index);
}

void clearDestFields(std::string_view form, int index) {
    Taxpayer* tp = currentReturn();
    clearDest(tp ? tp->form(form) : nullptr, index);
}

void resetSrcFields(std::string_view form) {
    Taxpayer* tp = currentReturn();
    FormBase* def = tp ? tp->form(form) : nullptr;
    FormData* c0 = def ? def->copy(0) : nullptr;
    FormData* c1 = def ? def->copy(1) : nullptr;
    if (!c0 || !c1) return;
    for (FieldData* F : fieldsOf(c0)) {
        SrcFields* node = F->calculation;
        if (!node || node->destField.empty()) continue;
        FieldData* G = c1->field(F->fieldName);
        if (!G) continue;
        G->calculation = node;
        const std::string key = def->formName + "+" + F->fieldName;
        for (const SrcEntry& e : node->destField) {
            FieldData* D = e.field;
            FormBase* Ddef = D ? D->definition() : nullptr;
            if (!Ddef || Ddef == def || Ddef->typeC()) continue;
            for (FormData* X : Ddef->formDatas) {
                FieldData* XF = X->field(D->fieldName);
                if (!XF) continue;
                for (SrcEntry& s : XF->calculationLocal.srcField)
                    if (s.key.view() == key) {
                        s.field = G;
                        linksChanged();
                    }
            }
        }
    }
}

void delSubFormCol(std::string_view form, int index) {
    Taxpayer* tp = currentReturn();
    delSubCol(tp ? tp->form(form) : nullptr, index);
}

std::optional<CopyToShow> deleForm(std::string_view form, int K) {
    Taxpayer* tp = currentReturn();
    FormBase* def = tp ? tp->form(form) : nullptr;
    FormData* c = def ? def->copy(static_cast<size_t>(K)) : nullptr;
    if (!c) {
        logLine("deleForm: no copy " + std::to_string(K) + " of " + std::string(form));
        return std::nullopt;
    }
    CopyToShow next;
    const std::string N(form);

    // 1. Child copies.
    deleteChildCopies(c);

    // 2. A copy split with the spouse.
    if (FormData* linked = c->spouseForm) {
        int answer = getMsgBox("You have split the " + N +
                               " with your spouse. Do you also want to delete it from your spouse return?");
        if (answer == 1) {
            Taxpayer* other = linked->owner();
            FormBase* odef = other ? other->form(N) : nullptr;
            int oi = odef ? getFormIndex(odef->formDatas, linked) : -1;
            unlinkSpouse(c);
            if (oi >= 0) {
                TaxpayerScope scope(other->index());
                deleForm(N, oi);
            }
        } else {
            if (FieldData* p = linked->field("percentage")) p->setFieldValue("");
            unlinkSpouse(c);
        }
    }

    formlist& fl = tp->formList;
    if (def->formDatas.size() < 2) {
        // 3. The only copy stays, emptied and switched off.
        int i = fl.indexOf(N);
        if (i >= 0) {
            clearCopy(def, K);
            delSubCol(def, K);
            fl.setFormUsed(i, false);
        }
        {
            for (int j = 0; j < fl.iFormcount(); ++j) {
                const std::string& name = fl.getForm(j);
                if (!fl.getFormUsed(j) || !switchedOffWith(N, name)) continue;
                clearCopy(tp->form(name), 0);
                fl.setFormUsed(j, false);
            }
        }
        next = {fl.forwardOne(N), 0, 1};
    } else {
        // 4. The copy is removed.
        const int last = static_cast<int>(def->formDatas.size()) - 1;
        clearCopy(def, K);
        if (K == 0) {
            resetSrcFields(N);
            // Links made at start-up still name this copy's fields: it stays alive.
            if (!def->calculationForm) def->calculationForm = c;
        }
        delSubCol(def, K);
        def->removeCopy(c);
        for (size_t k = 0; k < def->formDatas.size(); ++k) calExternal(N, static_cast<int>(k));
        next = {N, K == last ? K - 1 : K, 1};
    }

    // 5. The document changed.
    markUnsaved();

    // 6. Amendment dates of a filed return.
    stampAmended(N, def, c);

    // 7. The chart.
    platform::chart().redraw();
    return next;
}

// ---------------------------------------------------------------- whole returns

void clearForms() {
    clearing = true;
    inBatch = true;
    info("Clearing forms...");
    run(clearingHooks().clearEditorNames);

    // Both returns, whether or not the return is coupled now: a couple that
    // became single must not carry the former spouse's data into the next file.
    const int returns = static_cast<int>(session().taxpayers.size());

    // First pass: empty what was entered. The emptied fields are
    // recalculated together once the pass is over (each once, not once for
    // every emptied source).
    {
        BatchRecalc batch;
        for (int i = 0; i < returns; ++i) {
            session().currTaxpayer = i;
            Taxpayer* tp = taxpayerAt(i);
            for (FormBase* def : tp->allForms) {
                def->delFormData4ReFile.clear();
                def->spouse_delFormData4ReFile.clear();
                const std::vector<FormData*> copies = def->formDatas;
                if (def->typeC()) {
                    for (FormData* c : copies) resetReFileMarks(c);
                    continue;
                }
                for (FormData* c : copies) {
                    resetReFileMarks(c);
                    for (FieldData* f : fieldsOf(c)) {
                        // (What the field's first cache line tells comes first.)
                        if (f->valueType == 2) continue;
                        if (isCalculated(f) && !f->spouse_field) continue;
                        if (f->dispValue.empty()) continue;
                        f->setFieldValue("");
                    }
                    deleteChildCopies(c);
                }
            }
        }
    }

    // Second pass: one copy of each form, no links.
    for (int i = 0; i < returns; ++i) {
        session().currTaxpayer = i;
        Taxpayer* tp = taxpayerAt(i);
        formlist& fl = tp->formList;
        for (FormBase* def : tp->allForms) {
            // Child copies deleted in the first pass may have logged
            // themselves in a definition already emptied: nothing of the
            // old file's deletions goes into the next one.
            def->delFormData4ReFile.clear();
            def->spouse_delFormData4ReFile.clear();
            if (!def->typeC()) {
                while (def->formDatas.size() > 1) {
                    FormData* c = def->formDatas.back();
                    unlinkSpouse(c);
                    def->removeCopy(c);
                }
                if (FormData* c0 = def->copy(0)) {
                    unlinkSpouse(c0);
                    if (!def->internalField) c0->init_value();
                }
            }
            int k = fl.indexOf(def->formName);
            if (k >= 0 && fl.getFormType(k) != "D" && fl.getFormUsed(k)) fl.setFormUsed(k, false);
            if (def->isSupForm)
                for (FormData* c : def->formDatas)
                    if (auto* sup = dynamic_cast<FormDataSup*>(c)) sup->clearSubFormCopies();
            if (def->isSubForm)
                for (FormData* c : def->formDatas)
                    if (auto* sub = dynamic_cast<FormDataSub*>(c)) {
                        sub->supFormData = nullptr;
                        sub->supFormDataNameLoading.clear();
                        sub->supFormDataIndexLoading = -1;
                    }
        }
    }

    // Last, every first copy of both returns goes back to what a model just
    // built holds. Emptying what was entered leaves what it worked out to
    // recalculation, which stops where a value does not change and passes
    // by what the empty return does not read (the totals a slip's codes
    // were counted into, the spouse's figures, a former province's forms):
    // those would outlive the return.
    for (int i = 0; i < returns; ++i)
        for (FormBase* def : taxpayerAt(i)->allForms) def->startOver();

    visitedProvince.reset();
    for (int i = 0; i < returns; ++i) {
        Taxpayer* tp = taxpayerAt(i);
        clearFlags(tp->interviewFlagsTree.get());
        if (clearingHooks().clearInterviewPages) clearingHooks().clearInterviewPages(*tp);
    }
    run(clearingHooks().hideQuickJump);

    clearing = false;
    platform::formView().refresh();
    platform::chart().redraw();
    info("");
    run(clearingHooks().navigatorToOrigin);
    inBatch = false;
}

void recal_spouse() {
    for (int i = 0; i < static_cast<int>(session().taxpayers.size()); ++i) {
        TaxpayerScope scope(i);
        Taxpayer* tp = taxpayerAt(i);
        for (FormBase* def : tp->allForms) {
            if (def->formName.rfind("ID", 0) == 0) {
                FormData* c0 = def->copy(0);
                bool provincial = def->formType == "P" && !isMultiJurisdictionForm(def->formName);
                if (def->typeC() || provincial || !c0 || !c0->spouseField) continue;
            }
            const std::vector<FormData*> copies = def->formDatas;
            for (FormData* c : copies) {
                if (!c->spouseField) continue;   // no spouse field: its fields need not be read
                for (FieldData* f : fieldsOf(c))
                    if (f->spouse_field) f->calculate();
            }
        }
    }
    markUnsaved();
}

// ---------------------------------------------------------------- lookups

bool formVisible(int ret, std::string_view form) {
    Taxpayer* tp = taxpayerAt(ret);
    if (!tp) return false;
    int i = tp->formList.indexOf(form);
    if (i < 0) return false;
    const std::string& type = tp->formList.getFormType(i);
    if (type == "D") return true;
    if (type == "N" || type == "P") return tp->formList.getFormUsed(i);
    return false;
}

int getFormIndex(const std::vector<FormData*>& copies, const FormData* copy) {
    for (size_t i = 0; i < copies.size(); ++i)
        if (copies[i] == copy) return static_cast<int>(i);
    return -1;
}

int extractNumber(std::string_view text) {
    size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return -1;
    size_t open = text.find('(', blank);
    size_t close = text.find(')', blank);
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return 0;
    return static_cast<int>(leadingInt(text.substr(open + 1, close - open - 1)));
}

int getInterviewFormIndex(std::string_view form) {
    Taxpayer* tp = currentReturn();
    FormBase* def = tp ? tp->form(form) : nullptr;
    if (def && def->isSubForm) return interviewIndexes().interviewSubFormIndex;
    return interviewIndexes().interviewFormIndex;
}

} // namespace t1
