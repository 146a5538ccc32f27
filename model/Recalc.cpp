// The recalculation: a store pushes to the fields that read it (push,
// forEachTarget), each worked out by its calculation (calculate); inside a
// BatchRecalc the fields are queued instead and worked out once, sources
// first, when the batch settles.
#include "model/FieldData.h"

#include "model/Context.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/FormRules.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "model/Store.h"
#include "model/Taxpayer.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace t1 {

namespace {
// The batch: its nesting, and the queue of fields to recalculate ordered by
// level (sources first), then by when they were queued.
int batchDepth = 0;
bool settling = false;
unsigned currentEpoch = 1;   // fields start at 0: not yet worked out
unsigned long batchSeq = 0;
// A field's level stays right until a link changes: the levels are worked
// out again only for a settle that follows such a change.
unsigned long linkGeneration = 1;
unsigned long levelsGeneration = 0;
// A field's runs are kept with the stamp of the settle that counted them
// (runs in the low seven bits): a field last counted in another settle has
// made none in this one. Stamps go round after 16 million settles; 0 is
// never used, so a new field counts none.
unsigned settleStamp = 0;
int runsThisSettle(const FieldData* f) {
    const uint32_t v = f->batchRuns;
    return (v >> 7) == settleStamp ? static_cast<int>(v & 127u) : 0;
}
void countRun(FieldData* f, int runs) { f->batchRuns = (settleStamp << 7) | static_cast<uint32_t>(runs); }
static_assert(kMaxBatchRuns + 1 < 128);
static_assert(sizeof(FieldData::batchRuns) * 8 >= 24 + 7, "a field's runs keep the whole stamp of their settle");
void refreshLevels() {
    if (levelsGeneration == linkGeneration) return;
    levelsGeneration = linkGeneration;
    ++currentEpoch;
}
struct Queued {
    int level;
    unsigned long seq;
    FieldData* field;
    FormBase* everyCopy;   // not null: the field of that name in every copy of this form
};
std::vector<Queued> batchQueue;   // a heap
bool laterInQueue(const Queued& a, const Queued& b) {
    return a.level != b.level ? a.level > b.level : a.seq > b.seq;
}

// How many sources deep a field sits: 0 for one that reads nothing, else one
// more than its deepest source. A loop is cut where it closes. Worked out
// once per settle (which also starts the field's count of runs).
int levelOf(FieldData* f) {
    if (f->batchEpoch == currentEpoch) return f->batchLevel;
    f->batchEpoch = currentEpoch;
    f->batchLevel = 0;   // while it is worked out: a loop back here counts 0
    int level = 0;
    for (const auto& e : std::as_const(f->calculationLocal.srcField))
        if (FieldData* s = sourceOf(e, *f); s && s != f) level = std::max(level, levelOf(s) + 1);
    f->batchLevel = level;
    return level;
}

void enqueueBatch(FieldData* f, FormBase* everyCopy = nullptr) {
    if (everyCopy ? f->batchCopiesQueued : f->batchQueued) return;
    if (everyCopy) f->batchCopiesQueued = true;
    else f->batchQueued = true;
    batchQueue.push_back({levelOf(f), batchSeq++, f, everyCopy});
    std::push_heap(batchQueue.begin(), batchQueue.end(), laterInQueue);
}

void unmark(const Queued& e) {
    if (e.everyCopy) e.field->batchCopiesQueued = false;
    else e.field->batchQueued = false;
}
} // namespace

void linksChanged() { ++linkGeneration; }

void SrcFields::readerLinked(const FieldData& reader) {
    // No level was worked out through the reader since the last change: none
    // depends on its sources yet.
    if (reader.batchEpoch == currentEpoch) linksChanged();
}

template <class Each, class EachCopy>
void FieldData::forEachTarget(Each&& each, EachCopy&& eachCopy) {
    if (!calculation) return;
    Taxpayer* tp = owner();
    // Walk by index: a calculation may add links while we go.
    for (size_t i = 0; i < calculation->destField.size(); ++i) {
        FieldData* d = calculation->destField[i].field;
        if (!d || !d->parent) continue;
        FormData* C = d->parent;
        FormBase* F = C->parent;
        bool sameCopy = C == parent;
        if (sameCopy) {
            each(d);
            if (d->fieldSubType != 18) continue;
        }
        // A province's multiple-jurisdiction forms follow the province like
        // its other forms; the others ending in MJ (S5AMJ) go by their kind.
        const bool mj = isMultiJurisdictionForm(F->formName) && !isProvinceCode(F->formName.substr(0, 2));
        if (F->formType != "P" || mj) {
            if (sameCopy) {
                // Sub-type 18: go on in every copy of its form.
                if (!(F->formMultiFormData || F->isSubForm)) continue;
            }
            if (F->formMultiFormData || F->isSubForm) {
                eachCopy(F, d, sameCopy ? C : nullptr);
            } else if (!sameCopy) {
                each(d);
            }
            continue;
        }
        if (sameCopy) continue;
        // A provincial form of several copies (ON-WSA): a link inside the
        // form goes on in each copy, as for any form of several copies.
        if (F->formMultiFormData && F == parent->parent) {
            eachCopy(F, d, nullptr);
            continue;
        }
        // A provincial form: only for the province in play (the province
        // its set belongs to, whatever its name says).
        const std::string prov = provinceOfForm(F->formName);
        bool run = false;
        if (clearing) {
            run = visitedProvince.found(F->formName);
        } else if (prov == provinceOf(F->parent ? F->parent : tp)) {
            run = true;
        } else {
            // The allocation of the return being recalculated.
            if (Taxpayer* rt = F->parent ? F->parent : tp) run = allocatedTo(*rt, prov);
        }
        if (run) each(d);
    }
}

void FieldData::push() {
    if (batchDepth > 0) {
        // The field of that name in every copy is queued as one entry.
        forEachTarget([](FieldData* f) { enqueueBatch(f); },
                      [](FormBase* F, FieldData* d, FormData*) { enqueueBatch(d, F); });
        return;
    }
    forEachTarget([](FieldData* f) { f->calculate(); },
                  [](FormBase* F, FieldData* d, FormData* skip) {
                      for (size_t k = 0; k < F->formDatas.size(); ++k) {
                          FormData* c = F->formDatas[k];
                          if (c == skip) continue;
                          if (FieldData* f = c->field(d->fieldName)) f->calculate();
                      }
                  });
}

// ---------------------------------------------------------------- BatchRecalc

BatchRecalc::BatchRecalc() {
    if (batchDepth++ == 0) refreshLevels();
}

BatchRecalc::~BatchRecalc() {
    if (batchDepth == 1) settle();
    --batchDepth;
    if (batchDepth == 0) {
        // Anything left (a stopped settle) is dropped with its marks.
        for (auto& e : batchQueue) unmark(e);
        batchQueue = {};
    }
}

bool BatchRecalc::active() { return batchDepth > 0; }

void BatchRecalc::settle() {
    if (batchDepth == 0 || settling || batchQueue.empty()) return;
    settling = true;
    refreshLevels();
    settleStamp = (settleStamp + 1) & 0xFFFFFFu;
    if (settleStamp == 0) settleStamp = 1;
    // What was queued before this settle takes its level now.
    for (auto& e : batchQueue) e.level = levelOf(e.field);
    std::make_heap(batchQueue.begin(), batchQueue.end(), laterInQueue);
    bool stopped = false;
    while (!batchQueue.empty()) {
        std::pop_heap(batchQueue.begin(), batchQueue.end(), laterInQueue);
        const Queued e = batchQueue.back();
        batchQueue.pop_back();
        unmark(e);
        FieldData* f = e.field;
        const int runs = runsThisSettle(f) + 1;
        countRun(f, runs);
        if (runs > kMaxBatchRuns) {
            ++engineFaults().notSettled;
            logLine("Recalculation did not settle: " + f->qualifiedName() + " worked " +
                    std::to_string(kMaxBatchRuns) + " times");
            stopped = true;
            break;
        }
        if (!e.everyCopy) {
            f->calculate();
            continue;
        }
        const std::vector<FormData*>& copies = e.everyCopy->formDatas;
        for (size_t k = 0; k < copies.size(); ++k)
            if (FieldData* x = copies[k]->field(f->fieldName)) x->calculate();
    }
    if (stopped) {
        for (auto& e : batchQueue) unmark(e);
        batchQueue.clear();
    }
    settling = false;
}

void FieldData::calculate() {
    if (isShare()) {
        std::string d = dispValue;
        setFieldValue(d);
        return;
    }
    FieldData* saved = currCalculationField;
    currCalculationField = this;
    struct Restore {
        FieldData* s;
        ~Restore() { currCalculationField = s; }
    } restore{saved};

    if (spouse_field && (session().taxpayerNumber == 1 || clearing)) return;
    // A form built on first use for an earlier document waits for its next
    // use, as one not built yet.
    if (parent && parent->parent && parent->parent->waitsForUse(*this)) return;

    if (inChart) {
        if (!chartCalc) {
            ++engineFaults().missingCalc;
            logLine("Exception caught: no chart calculation for " + qualifiedName());
            return;
        }
        try {
            chartCalc(*parent, chartRow);
        } catch (const std::exception& e) {
            ++engineFaults().calcException;
            logLine(std::string("Exception caught: ") + e.what());
        }
        return;
    }
    if (!calc) {
        ++engineFaults().missingCalc;
        logLine("Exception caught: no calculation " + fieldName + "_cal on form " + formName());
        return;
    }
    try {
        calc(*parent);
    } catch (const std::exception& e) {
        ++engineFaults().calcException;
        logLine(std::string("Exception caught: ") + e.what());
    }
}

} // namespace t1
