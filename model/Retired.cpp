#include "model/Retired.h"

#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/FormDataSFD.h"
#include "model/Globals.h"
#include "model/HeldFields.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace t1 {

namespace {

// Every copy a form built and has not freed (its own list, kept from other
// code so that nothing frees a copy behind the form's back).
struct BuiltCopies : FormBase {
    static std::vector<std::unique_ptr<FormData>>& of(FormBase& def) { return def.*(&BuiltCopies::allCopies_); }
};

std::vector<FormBase*> allDefinitions() {
    std::vector<FormBase*> forms;
    for (const auto& tp : session().taxpayers)
        if (tp)
            for (FormBase* def : tp->allForms) forms.push_back(def);
    return forms;
}

// The fields of the copy are dependency nodes other copies share (the
// form's first copy, or every copy of a form built on first use).
bool holdsNodes(const FormData& c) {
    // (A field not made yet links to its form's node, never its own.)
    return c.fieldDatas.anyMade([](const FieldData* f) { return f->calculation == &f->calculationLocal; });
}

// The copies of `def` it no longer shows, that may be freed if nothing
// reaches them.
void addRetired(FormBase& def, std::unordered_set<const FormData*>& retired) {
    auto& built = BuiltCopies::of(def);
    auto* child = dynamic_cast<FormBaseChild*>(&def);
    const size_t shownCount = def.formDatas.size() + (child ? child->hideFormDatas.size() : 0);
    if (built.size() <= shownCount && !child) return;
    std::unordered_set<const FormData*> shown(def.formDatas.begin(), def.formDatas.end());
    if (child) shown.insert(child->hideFormDatas.begin(), child->hideFormDatas.end());
    for (const auto& owned : built) {
        const FormData* c = owned.get();
        if (shown.count(c) || c == def.calculationForm || c == def.tmpForm || c == currInitForm || c == loadingCopy)
            continue;
        if (holdsNodes(*c)) continue;
        retired.insert(c);
    }
}

// Walks what kept copies point to: a retired copy reached is kept, and what
// it points to is walked in turn.
class Reach {
public:
    explicit Reach(std::unordered_set<const FormData*>& retired) : retired_(retired) {}

    void copy(const FormData* c) {
        // Most links lead to a few copies (the same one, the return's main
        // forms): one known kept is not looked up again.
        const FormData*& seen = seen_[(reinterpret_cast<uintptr_t>(c) >> 6) % kSeen];
        if (!c || seen == c) return;
        seen = c;
        if (retired_.erase(c)) pending_.push_back(c);
    }
    void field(const FieldData* f) {
        if (f) copy(f->parent);
    }
    void node(const SrcFields& n) {
        for (const SrcEntry& e : n.srcField) field(e.field);
        for (const SrcEntry& e : n.destField) field(e.field);
    }
    // What one kept copy links to.
    void from(const FormData& c) {
        c.fieldDatas.forEachMade([&](const FieldData* f) { node(f->calculationLocal); });
        copy(c.spouseForm);
        for (const FormDataChild* ch : c.childForms) copy(ch);
        if (auto* ch = dynamic_cast<const FormDataChild*>(&c)) copy(ch->parentForm);
        if (auto* sub = dynamic_cast<const FormDataSub*>(&c)) copy(sub->supFormData);
        if (auto* sup = dynamic_cast<const FormDataSup*>(&c))
            for (const FormDataSup::SubFormList* list : sup->subFormCol)
                if (list)
                    for (const FormData* s : *list) copy(s);
    }
    // Walks the retired copies found kept until none is left to walk.
    void drain() {
        while (!pending_.empty()) {
            const FormData* c = pending_.back();
            pending_.pop_back();
            from(*c);
        }
    }

private:
    static constexpr size_t kSeen = 64;
    std::unordered_set<const FormData*>& retired_;
    const FormData* seen_[kSeen] = {};
    std::vector<const FormData*> pending_;
};

} // namespace

size_t releaseRetiredCopies() {
    // A batch may have queued fields of any copy.
    if (BatchRecalc::active()) return 0;
    const std::vector<FormBase*> forms = allDefinitions();
    std::unordered_set<const FormData*> retired;
    for (FormBase* def : forms) addRetired(*def, retired);
    if (retired.empty()) return 0;

    // Everything not retired is kept, and so is whatever it reaches.
    Reach reach(retired);
    for (FormBase* def : forms) {
        for (const SrcFields& n : def->nodes) reach.node(n);
        for (const auto& owned : BuiltCopies::of(*def))
            if (!retired.count(owned.get())) reach.from(*owned);
        reach.drain();
    }
    // The fields the layers above hold (the shell's related fields, the
    // review's findings).
    forEachHeldField([&](const FieldData* f) { reach.field(f); });
    reach.drain();
    if (retired.empty()) return 0;

    size_t freed = 0;
    for (FormBase* def : forms) {
        auto& built = BuiltCopies::of(*def);
        const size_t before = built.size();
        std::erase_if(built, [&](const std::unique_ptr<FormData>& c) { return retired.count(c.get()) != 0; });
        freed += before - built.size();
    }
    return freed;
}

size_t builtCopyCount() {
    size_t n = 0;
    for (FormBase* def : allDefinitions()) n += BuiltCopies::of(*def).size();
    return n;
}

} // namespace t1
