/*
 * Builds a form's copies, links dependant fields to the fields they read, and keeps images of the
 * first copy's values so that the form can be blanked and refilled without a rebuild. Copies come
 * from buildTmp, which lists them and hands ownership to allCopies_. A declared link goes through
 * add_field_src to linkSource, which leaves it as a key where linksByName allows and otherwise
 * finds the source field and records it. keepFreshImage has to run before startOver, and before
 * keepBuiltImage because it clears the built image.
 */
#include "model/FormBase.h"

#include "model/Accessors.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <algorithm>
#include <utility>

namespace t1 {

FormBase::~FormBase() = default;

namespace {
// The field count of each form's first copy, from the last model built: the
// next build sizes its tables at once.
std::unordered_map<std::string, size_t>& fieldCounts() {
    static std::unordered_map<std::string, size_t> m;
    return m;
}
} // namespace

// Forms with the same formName share one entry, which outlives them. The pointer can be cached
// because an unordered_map keeps its elements in place when it rehashes.
ResolvedPlaces& FormBase::placesWithoutCalcs() {
    if (!placesWithoutCalcs_) {
        static std::unordered_map<std::string, ResolvedPlaces> byForm;
        placesWithoutCalcs_ = &byForm[formName];
    }
    return *placesWithoutCalcs_;
}

size_t fieldCountSeen(const std::string& form) {
    auto it = fieldCounts().find(form);
    return it == fieldCounts().end() ? 0 : it->second;
}

FormData* FormBase::buildTmp(std::vector<FormData*>& into) {
    std::unique_ptr<FormData> c = newCopy();
    FormData* raw = c.get();
    tmpForm = raw;
    raw->parent = this;
    FormData* savedInit = currInitForm;
    // currInitForm names this copy only while add_fields runs; the earlier value is put back, so a
    // build started inside another one returns to the outer copy.
    currInitForm = raw;
    raw->add_fields();
    currInitForm = savedInit;
    // fieldsPerCopy is 0 until a copy with fields has been built, so later copies leave the
    // recorded count alone.
    if (fieldsPerCopy == 0) fieldCounts()[formName] = raw->fieldDatas.size();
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

// Only takes the copy out of formDatas. allCopies_ still owns it, so pointers to it stay valid,
// and the generation goes up even when the copy was not listed.
void FormBase::removeCopy(FormData* c) {
    formDatas.erase(std::remove(formDatas.begin(), formDatas.end(), c), formDatas.end());
    ++copiesGeneration;
}

// ---------------------------------------------------------------- starting over

void FormBase::keepValues(const FormData& c, size_t firstOrdinal, std::vector<HeldValue>& into) {
    c.fieldDatas.forEachMade([&](const FieldData* f) {
        if (f->ordinal < firstOrdinal) return;
        // Blank fields are left out of the image, so putting it back does not blank a field filled
        // since. A text of "0" is not blank and is kept.
        if (f->value.empty() && f->dispValue.empty() && f->numValue == 0 && f->roundValue == 0) return;
        into.push_back({f->fieldName, std::string(f->value), std::string(f->dispValue), f->numValue, f->roundValue});
    });
}

namespace {
// Stores what a field held, without a push: the caller puts every form back
// together. A sum kept over copies forgets a number that changed.
void hold(FieldData& f, std::string_view value, std::string_view dispValue, double numValue, double roundValue) {
    // Compared before numValue is overwritten: going from 5 to 0 tells the calculation, going from
    // 5 to 5 does not.
    const bool numberChanged = f.numValue != numValue;
    f.value = value;
    f.dispValue = dispValue;
    f.numValue = numValue;
    f.roundValue = roundValue;
    if (numberChanged && f.calculation) f.calculation->numberChanged();
}
} // namespace

void FormBase::putValues(FormData& c, const std::vector<HeldValue>& values) {
    for (const HeldValue& v : values)
        if (FieldData* f = c.field(v.name)) hold(*f, v.value, v.dispValue, v.numValue, v.roundValue);
}

void FormBase::keepFreshImage() {
    fresh_.clear();
    builtImage_.clear();
    restartOnUse_ = false;
    freshUnbuilt_ = internalField;
    linkedUnbuilt_.clear();
    FormData* c0 = copy(0);
    if (!c0 || typeC()) return;
    keepValues(*c0, 0, fresh_);
    freshWroteTotals_ = c0->wroteTotals;
    if (freshUnbuilt_)
        c0->fieldDatas.forEachMade([&](const FieldData* f) {
            if (f->calculationLocal.srcField.empty()) return;
            // Indexed by ordinal and grown on demand: ordinal 5 makes the size 6, with the gaps
            // false. Fields past the last linked one have no entry, so a reader must check the
            // size.
            if (linkedUnbuilt_.size() <= f->ordinal) linkedUnbuilt_.resize(f->ordinal + 1);
            linkedUnbuilt_[f->ordinal] = true;
        });
}

void FormBase::keepBuiltImage(size_t firstDeclared) {
    builtImage_.clear();
    if (FormData* c0 = copy(0)) keepValues(*c0, firstDeclared, builtImage_);
}

void FormBase::startOver() {
    FormData* c0 = copy(0);
    if (!c0 || typeC()) return;
    // The first copy, and the one it replaced (its fields are the nodes
    // the start-up links name).
    for (FormData* c : {c0, calculationForm == c0 ? nullptr : calculationForm}) {
        if (!c) continue;
        // Blanking comes first because fresh_ lists only fields that held something: a field that
        // has since received 12 and is not listed would otherwise keep it.
        c->fieldDatas.forEachMade([](FieldData* f) {
            if (!f->value.empty() || !f->dispValue.empty() || f->numValue != 0 || f->roundValue != 0)
                hold(*f, {}, {}, 0, 0);
        });
        putValues(*c, fresh_);
        c->wroteTotals = freshWroteTotals_;
    }
    // The image was taken while internalField was set and the form has since left that state, so a
    // restart is left pending until takeRestartOnUse reads and clears it.
    if (freshUnbuilt_ && !internalField) restartOnUse_ = true;
}

bool FormBase::takeRestartOnUse() { return std::exchange(restartOnUse_, false); }

// Writes over what the copy holds without blanking it first. Fields below keepBuiltImage's
// firstDeclared, and those blank at that time, are not in the image and stay as they are.
void FormBase::restoreBuiltImage() {
    if (FormData* c0 = copy(0)) putValues(*c0, builtImage_);
}

void FormBase::declare(std::span<const SrcDecl> rows) {
    // All rows are linked before any list is shared, as several rows may add sources to the same
    // field.
    for (const auto& r : rows) add_field_src(r.field, r.src, r.form);
    // A later copy's lists are most often the ones its form's other copies
    // hold (see LinkList::share).
    if (!linksByName()) return;
    if (FormData* D = copy(static_cast<size_t>(std::max(0, calculationFormIndex))))
        for (const auto& r : rows)
            if (FieldData* d = D->fieldDatas.findMade(r.field)) d->calculationLocal.srcField.share();
}

void FormBase::add_field_src(std::string_view n, std::string_view m, const char* fcs) {
    // A negative calculationFormIndex, such as -1, means the first copy.
    FormData* D = copy(static_cast<size_t>(std::max(0, calculationFormIndex)));
    if (!D) return;
    FieldData* d = D->field(n);
    if (!d) {
        logLine("No dependant field " + std::string(n) + " on form " + formName);
        ++engineFaults().missingSource;
        return;
    }
    linkSource(*d, m, fcs ? std::string_view(fcs) : std::string_view());
}

void FormBase::linkSource(FieldData& d, std::string_view m, std::string_view f) {
    linkSource(d, m, f, internKey(f, m));
}

void FormBase::linkSource(FieldData& d, std::string_view m, std::string_view f, std::string_view srcKey) {
    // Only a link without a form name can stay a key. When linkByName declines, the source is
    // looked up at once; one that is not found is logged and counted, and the link is dropped.
    if (f.empty() && linkByName(d, m, srcKey, calculation_inited ? &d : nullptr)) return;
    FieldData* s = findSource(d, m, f);
    if (!s) {
        logLine("No object found for key: " + std::string(srcKey));
        ++engineFaults().missingSource;
        return;
    }
    linkFound(d, *s, f, srcKey);
}

// calculation_inited and calculationInited are two separate flags, and both must be set. The
// second is set as soon as add_formData or add_hideFormData has built a copy.
bool FormBase::linksByName() const { return calculation_inited && calculationInited && !internalField && !typeC(); }

bool FormBase::linkByName(FieldData& d, std::string_view m, std::string_view srcKey, const FieldData* reader,
                          bool srcKeyAbsent) {
    FormData* c = d.parent;
    if (!c || d.spouse_field || !linksByName()) return false;
    // (A name the copy does not declare is looked up, and reported, as any.)
    if (!c->fieldDatas.findMade(m) && !c->fieldDatas.unmadeDeclaration(m)) return false;
    // The null source leaves the link as a key with no field pointer yet. Returning false instead
    // means nothing was stored and the caller must resolve the source itself.
    d.calculationLocal.setSrcKey(srcKey, nullptr, reader, srcKeyAbsent);
    return true;
}

FieldData* FormBase::findSource(const FieldData& d, std::string_view m, std::string_view f) const {
    // Tested before the spouse case, so "parent" always means the form a child copy hangs from,
    // even for a spouse field.
    if (f == "parent") {
        auto* child = dynamic_cast<FormDataChild*>(d.parent);
        return child && child->parentForm ? child->parentForm->field(m) : nullptr;
    }
    if (!f.empty() || d.spouse_field) {
        // A spouse field reads from the other taxpayer: index 0 gives 1 and 1 gives 0. With no
        // form named it reads the form of the same name there. Links across forms go to the first
        // copy.
        Taxpayer* tp = d.spouse_field ? taxpayerAt(parent ? 1 - parent->index() : getSpouse()) : parent;
        if (tp)
            if (FormBase* sd = tp->form(f.empty() ? std::string_view(formName) : f))
                if (FormData* c0 = sd->copy(0)) return c0->field(m);
        return nullptr;
    }
    return d.parent->field(m);
}

void FormBase::linkFound(FieldData& d, FieldData& src, std::string_view f, std::string_view srcKey,
                         std::string_view depKey, bool srcKeyAbsent) {
    FieldData* s = &src;
    d.calculationLocal.setSrcKey(srcKey, s, &d, srcKeyAbsent);

    // The keys spell the link as declared: the name alone within the copy,
    // "form+name" (or "parent+name") across copies. A line declares its
    // sources one after another: unless the caller knows it, its own key,
    // plain or qualified, is looked up once for all of them (the texts are
    // checked: a later model may put another field at the same address).
    static std::string_view lastPlain, lastQualified;
    auto dependantKey = [&] {
        if (!depKey.empty()) return depKey;
        const std::string& n = d.fieldName;
        if (f.empty()) {
            if (lastPlain != n) lastPlain = internKey(n);
            return lastPlain;
        }
        const std::string_view q = lastQualified;
        // The size is checked first so that the substr and index calls stay in range. For form
        // "AB" and field "tax" the key "AB+tax" has size 2 + 1 + 3 = 6, with the plus at index 2.
        if (!(q.size() == formName.size() + 1 + n.size() && q.substr(formName.size() + 1) == n &&
              q.substr(0, formName.size()) == formName && q[formName.size()] == '+'))
            lastQualified = internKey(formName, n);
        return lastQualified;
    };
    // Sets the reverse link, from the source's calculation to its dependant. During the first
    // set-up, or on an internal form, this covers every source that has a calculation; later, only
    // parent sources and type C sources within the copy.
    if (!calculation_inited || internalField) {
        if (s->calculation) s->calculation->setDestKey(dependantKey(), &d);
        if (s->isShare())
            addPercentSrcDest(&d, s, s->parent ? s->parent->field("percentage_internal") : nullptr, dependantKey(),
                              internKey(f, "percentage_internal"));
    } else if (f == "parent" || (f.empty() && s->definition() && s->definition()->typeC())) {
        if (s->calculation) s->calculation->setDestKey(dependantKey(), &d);
    }
}

// A share depends on its percentage as well, so d gets p as a further source, and p's calculation
// gets both d and the share s as destinations. Without a percentage field nothing is linked.
void FormBase::addPercentSrcDest(FieldData* d, FieldData* s, FieldData* p, std::string_view depKey,
                                 std::string_view pctKey) {
    if (!p) return;
    d->calculationLocal.setSrc(pctKey, p);
    if (p->calculation) {
        p->calculation->setDest(depKey, d);
        p->calculation->setDest(s->fieldName, s);
    }
}

} // namespace t1
