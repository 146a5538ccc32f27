/*
 * Resolves field names to values for formulas, and reads or writes fields addressed by form, copy
 * and return. Formula reads start from currCalculationField: a single source must be among that
 * field's declared entries, while sums, counts, maxima and minima walk the copies of a form in the
 * return that owns it. Addressed access takes a return index instead, and a negative one falls
 * back to calcReturnIndex(). Sums and maxima inside a calculation may be kept on the dependency
 * node the copies share, so a repeat need not walk them again. Switching the session's current
 * return is paired through a stack, each set needing its restore.
 */
#include "model/Accessors.h"

#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Context.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/ReadTrace.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"

#include <utility>
#include <cassert>
#include <limits>
#include <vector>

namespace t1 {

namespace {

// The definition a copy-walking accessor visits: the named form in the
// return that owns the field being calculated, or the field's own form.
FormBase* walkForm(std::string_view form) {
    // Without a running calculation there is no return to look in, so the walks answer their
    // starting value instead of failing.
    FieldData* cur = currCalculationField;
    if (!cur) return nullptr;
    if (form.empty()) return cur->definition();
    Taxpayer* tp = cur->owner();
    return tp ? tp->form(form) : nullptr;
}

FormData* addressedCopy(std::string_view form, int copy, int ret) {
    Taxpayer* tp = taxpayerAt(ret < 0 ? calcReturnIndex() : ret);
    if (!tp) {
        logLine("No return " + std::to_string(ret));
        return nullptr;
    }
    FormBase* d = tp->form(form);
    if (!d) {
        logLine("No form " + std::string(form));
        return nullptr;
    }
    return d->copy(static_cast<size_t>(copy < 0 ? 0 : copy));
}

// Return indices saved by setLocalTaxpayer, last in first out, so nested switches unwind in
// reverse order.
std::vector<int> localStack;

// A figure over the field `name` of every copy of `d`, `step` adding one
// copy's field to it, from `start`. Copies whose fields of that name all
// share one dependency node keep the figure in it: asking again before one
// of them changes its number or a copy goes is one lookup, and after copies
// were added at the end it walks only those.
template <class Step>
double overCopies(FormBase& d, std::string_view name, CopiesFigures::Kind kind, double start, Step step) {
    const std::vector<FormData*>& copies = d.formDatas;
    // Leaving here also protects the front() call below, which needs at least one copy.
    if (copies.empty()) return start;
    FieldData* first = copies.front()->field(name);
    SrcFields* node = first ? first->calculation : nullptr;
    CopiesFigures* kept = node ? node->copiesFigures() : nullptr;
    // A kept figure counts for this call if it was made for the same form, the same first field
    // and the same copies generation; otherwise the walk starts again from copy 0.
    const bool sameCopies = kept && kept->form == &d && kept->first == first && kept->generation == d.copiesGeneration;
    size_t from = 0;
    double x = start;
    // copies[kind] is how many leading copies the kept figure covers, 0 meaning none kept for this
    // kind. With a sum of 60 kept over 3 copies and a fourth holding 15 added at the end, the loop
    // runs for i = 3 alone and gives 75.
    if (sameCopies && kept->copies[kind] != 0 && kept->copies[kind] <= copies.size()) {
        from = kept->copies[kind];
        x = kept->value[kind];
        if (from == copies.size()) return x;
    }
    // Turns false once a walked copy has its field on another node, or does not declare the name.
    // The result is still right for this call but is not kept, because the first copy's node does
    // not stand for that field.
    bool shared = node != nullptr;
    for (size_t i = from; i < copies.size(); ++i) {
        // (A field not made yet holds a zero or nothing, which adds nothing
        // and raises no maximum from 0; made, it takes the form's node.)
        bool declared;
        FieldData* f = copies[i]->fieldDatas.findMade(name, declared);
        if (!f) {
            shared = shared && declared;
            continue;
        }
        shared = shared && f->calculation == node;
        x = step(x, *f);
    }
    if (!shared) return x;
    if (!kept) kept = &node->keepCopiesFigures();
    // The record is replaced before the new figure goes in, so a sum and a maximum made from
    // different sets of copies are not held side by side.
    if (!sameCopies) *kept = CopiesFigures{&d, first, d.copiesGeneration};
    kept->value[kind] = x;
    kept->copies[kind] = copies.size();
    return x;
}

} // namespace

namespace {
// The declared source `form+name` of the field being calculated; an
// undeclared one is a fault, counted and logged.
// The declared source of the field being calculated, a field of its own
// copy listed by name found there (see sourceOf). One not made yet is
// answered nullptr with its declaration in `unmade`: it holds nothing.
FieldData* resolvedSource(std::string_view name, std::string_view form, const FieldDeclared** unmade) {
    FieldData* cur = currCalculationField;
    const SrcEntry* e = cur ? cur->calculationLocal.findEntry(name, form) : nullptr;
    if (!e) return nullptr;
    // An entry already bound to a field answers directly. An unbound one is looked up by name in
    // the calculating field's own copy, which needs a parent.
    if (e->field || !cur->parent) return e->field;
    if (FieldData* s = cur->parent->fieldDatas.findMade(name)) return s;
    if (unmade) *unmade = cur->parent->fieldDatas.unmadeDeclaration(name);
    return nullptr;
}

// Ends in one of three ways: the field; nullptr with `unmade` set, for a declared field not made
// yet; or nullptr after the fault is counted and logged.
FieldData* declaredSource(std::string_view name, std::string_view form, const FieldDeclared** unmade = nullptr) {
    traceRead(currCalculationField, name, form);
    FieldData* cur = currCalculationField;
    const FieldDeclared* notMade = nullptr;
    FieldData* s = resolvedSource(name, form, &notMade);
    // Tested before the fault branch, so a field not made yet is not reported as undeclared, even
    // when the caller passes no `unmade` and just sees nullptr.
    if (!s && notMade) {
        if (unmade) *unmade = notMade;
        return nullptr;
    }
    if (!s) {
        ++engineFaults().undeclaredSource;
        logLine("Undeclared source " + (form.empty() ? std::string(name) : std::string(form) + "+" + std::string(name)) +
                " read by " + (cur ? cur->qualifiedName() : std::string("(no calculation)")));
#ifdef T1_STRICT_SOURCES
        // The negated string literal is false, so this stops the program at the faulty formula
        // when asserts are enabled.
        assert(!"a formula read a source it did not declare");
#endif
    }
    return s;
}
} // namespace

Value fieldValue(std::string_view name, std::string_view form) {
    const FieldDeclared* unmade = nullptr;
    FieldData* s = declaredSource(name, form, &unmade);
    // The declared type picks the kind of empty answer, so a formula gets text from a text field
    // whether or not it has been made.
    if (unmade) return FieldData::isTextType(unmade->type) ? Value::text({}) : Value::number(0);
    if (!s) return {};
    if (s->isTextKind()) return Value::text(s->value);
    return Value::number(s->numValue);
}

double fieldNumber(std::string_view name, std::string_view form) {
    FieldData* s = declaredSource(name, form);
    if (!s) return 0;
    return s->isTextKind() ? numberOf(s->value) : s->numValue;
}

FieldData* sourceField(std::string_view name, std::string_view form) { return resolvedSource(name, form, nullptr); }

bool sourceEntered(std::string_view name) {
    const FieldDeclared* unmade = nullptr;
    if (FieldData* s = declaredSource(name, {}, &unmade)) return !s->value.empty();
    // A total of the copy not made yet holds the zero written to it.
    return unmade && unmade->calc == &writtenElsewhere && currCalculationField->parent->wroteTotals;
}

double fieldSumValue(std::string_view name, std::string_view form) {
    traceRead(currCalculationField, name, form);
    FormBase* d = walkForm(form);
    if (!d) return 0;
    // Each copy is rounded to its own fieldDec before adding. Two copies of 1.006 at two decimals
    // give 1.01 + 1.01 = 2.02, where rounding the total would give 2.01.
    return overCopies(*d, name, CopiesFigures::kSum, 0.0,
                      [](double sum, const FieldData& f) { return sum + roundTo(f.numValue, f.fieldDec); });
}

// Adds just the copies that `owner` owns, rounded like fieldSumValue. The result depends on the
// owner, so it is worked out afresh at every call.
double fieldSumValueSubForm(std::string_view name, std::string_view subForm, FormData* owner) {
    traceRead(currCalculationField, name, subForm);
    FormBase* d = walkForm(subForm);
    if (!d || !owner) return 0;
    double sum = 0;
    for (FormData* c : d->formDatas) {
        if (!owner->ownsSubFormCopy(subForm, c)) continue;
        if (FieldData* f = c->field(name)) sum += roundTo(f->numValue, f->fieldDec);
    }
    return sum;
}

double fieldCountValue(std::string_view name, std::string_view form) {
    traceRead(currCalculationField, name, form);
    FormBase* d = walkForm(form);
    if (!d) return 0;
    double n = 0;
    for (FormData* c : d->formDatas)
        if (FieldData* f = c->field(name))
            if (!f->fieldValue().str().empty()) n += 1;
    return n;
}

double fieldMaxValue(std::string_view name, std::string_view form) {
    traceRead(currCalculationField, name, form);
    FormBase* d = walkForm(form);
    if (!d) return 0;
    // The maximum starts from 0, so copies holding -5 and -2 answer 0, not -2.
    return overCopies(*d, name, CopiesFigures::kMax, 0.0,
                      [](double m, const FieldData& f) { return f.numValue > m ? f.numValue : m; });
}

// Starts from the largest double and returns it unchanged when there is no form or no copy has the
// field; callers must be ready for that value. Negative numbers do count here, unlike in
// fieldMaxValue.
double fieldMinValue(std::string_view name, std::string_view form) {
    traceRead(currCalculationField, name, form);
    FormBase* d = walkForm(form);
    double m = std::numeric_limits<double>::max();
    if (!d) return m;
    for (FormData* c : d->formDatas)
        if (FieldData* f = c->field(name))
            if (f->numValue < m) m = f->numValue;
    return m;
}

Value fieldValue1_Call(const FormData* copy, std::string_view name, std::string_view form, int ret) {
    const FormData* c = copy;
    // `form` takes effect only together with a return index of 0 or more, and then replaces `copy`
    // altogether. With ret at -1 the name is read from `copy`, even if a form was given.
    if (!form.empty() && ret >= 0) c = addressedCopy(form, 0, ret);
    if (!c) return {};
    FieldData* f = c->field(name);
    return f ? f->fieldValue() : Value{};
}

Value getFieldValue(std::string_view field, std::string_view form, int copy, int ret) {
    traceRead(currCalculationField, field, form);
    Taxpayer* tp = taxpayerAt(ret < 0 ? calcReturnIndex() : ret);
    FormBase* d = tp ? tp->form(form) : nullptr;
    if (!d) {
        logLine("getFieldValue: no form " + std::string(form));
        return {};
    }
    // An internal form answers empty text before any copy is looked up, whatever its fields hold.
    if (d->internalField) return Value::text("");
    FormData* c = d->copy(static_cast<size_t>(copy < 0 ? 0 : copy));
    if (!c) return {};
    FieldData* f = c->field(field);
    return f ? f->fieldValue() : Value{};
}

void setFieldValue(std::string_view value, std::string_view field, std::string_view form, int copy, int ret) {
    Taxpayer* tp = taxpayerAt(ret < 0 ? calcReturnIndex() : ret);
    FormBase* d = tp ? tp->form(form) : nullptr;
    if (!d) {
        logLine("setFieldValue: no form " + std::string(form));
        return;
    }
    if (d->internalField) return;
    FormData* c = d->copy(static_cast<size_t>(copy < 0 ? 0 : copy));
    FieldData* f = c ? c->field(field) : nullptr;
    if (!f) {
        logLine("setFieldValue: no field " + std::string(field) + " on " + std::string(form));
        return;
    }
    // The shown text must be saved before the write, both to detect a change and to hand the old
    // text to the form view. Writing what is already shown, or writing during a batch, reports
    // nothing.
    std::string before = f->dispValue;
    f->setFieldValue(value);
    if (f->dispValue != before && !inBatch) platform::formView().addField4ReFile(f, before);
}

namespace {
template <class F>
void eachCopyField(std::string_view field, std::string_view form, int ret, F&& fn) {
    traceRead(currCalculationField, field, form);
    Taxpayer* tp = taxpayerAt(ret < 0 ? calcReturnIndex() : ret);
    FormBase* d = tp ? tp->form(form) : nullptr;
    if (!d) return;
    for (FormData* c : d->formDatas)
        if (FieldData* f = c->field(field)) fn(*f);
}
} // namespace

double getFieldSumValue(std::string_view field, std::string_view form, int ret) {
    double s = 0;
    // Adds the raw numbers without rounding, so two copies of 1.006 give 2.012 here and 2.02 from
    // fieldSumValue.
    eachCopyField(field, form, ret, [&](FieldData& f) { s += f.numValue; });
    return s;
}

double getRoundSumValue(std::string_view field, std::string_view form, int ret) {
    return getFieldSumValue(field, form, ret);
}

double getFieldCountValue(std::string_view field, std::string_view form, int ret) {
    double n = 0;
    eachCopyField(field, form, ret, [&](FieldData& f) {
        Value v = f.fieldValue();
        if (v.isText()) {
            // Text of subtypes 8 and 9 is judged by its number, so "0" is not counted; in other
            // text fields "0" is non-empty and counts.
            if (f.fieldSubType == 8 || f.fieldSubType == 9) {
                if (numberOf(v.str()) != 0) n += 1;
            } else if (!v.str().empty()) {
                n += 1;
            }
        } else if (v.num() != 0) {
            n += 1;
        }
    });
    return n;
}

double getFieldMaxValue(std::string_view field, std::string_view form, int ret) {
    double m = 0;
    eachCopyField(field, form, ret, [&](FieldData& f) {
        if (f.numValue >= m) m = f.numValue;
    });
    return m;
}

void setLocalTaxpayer() {
    // Pushed even when no calculation is running, so that the matching restore finds an entry of
    // its own.
    localStack.push_back(session().currTaxpayer);
    if (currCalculationField) session().currTaxpayer = currCalculationField->ownerIndex() == 0 ? 0 : 1;
}

void restoreLocalTaxpayer() {
    if (localStack.empty()) return;
    session().currTaxpayer = localStack.back();
    localStack.pop_back();
}

int getSpouse() { return calcSpouseIndex(); }
// Passed on as `ret`, -1 makes the accessors above use the calculation's return.
int getSavedTaxpayer() { return session().taxpayerNumber == 1 ? -1 : getSpouse(); }

void calExternal(std::string_view form, int copy) {
    Taxpayer* tp = currentReturn();
    FormBase* d = tp ? tp->form(form) : nullptr;
    FormData* c = d ? d->copy(static_cast<size_t>(copy < 0 ? 0 : copy)) : nullptr;
    if (!c) return;
    // (A field not made yet reads nothing.)
    const std::vector<FieldData*> fields = c->fieldDatas.made();
    // The loop runs over its own copy of the list, so fields made while calculating cannot disturb
    // it; they are not visited either.
    for (FieldData* f : fields) {
        for (const auto& e : std::as_const(f->calculationLocal.srcField)) {
            // Entries with no bound field are skipped, as they are looked up by name within the
            // copy. The first source outside the copy is enough, and the break keeps a field with
            // several from being calculated repeatedly.
            if (e.field && e.field->parent != c) {
                f->calculate();
                break;
            }
        }
    }
}

} // namespace t1
