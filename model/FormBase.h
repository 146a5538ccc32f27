// The definition of one form kind in one return: names, catalogue
// attributes, the copies, and the dependency declarations.
#pragma once

#include "model/FieldData.h"
#include "model/FormData.h"

#include <list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace t1 {

class Taxpayer;

// The dependency node of each field name of a form. Most forms only ever
// make nodes (their first copy), whose nodes are its fields' own: those are
// found through the copy's fields instead of being listed. Nodes made
// otherwise are listed, and their lookup is built when a copy first asks
// for one.
class NodeIndex {
public:
    // Records the node made for `name`: the newest of a name is the one found.
    void made(FieldName name, SrcFields* node) { made_.emplace_back(name, node); }
    // Whether the fields of `fields` are nodes found through the table, not
    // listed: true for the first table asked, which must keep its fields for
    // as long as this lives (the form's first copy, while the form is built).
    bool foundThrough(const FieldTable* fields) {
        if (!fields_) fields_ = fields;
        return fields_ == fields;
    }
    SrcFields* find(std::string_view name) { return find(name, hashName(name)); }
    SrcFields* find(std::string_view name, uint32_t hash) {   // hash: hashName(name)
        // Every listed node is newer than the table's: it is made once the
        // form is built.
        catchUp();
        if (SrcFields* const* n = index_.find(name, hash)) return *n;
        if (FieldData* f = fields_ ? fields_->find(name, hash) : nullptr) return f->calculation;
        return nullptr;
    }
    void reserve(size_t n) { made_.reserve(made_.size() + n); }

private:
    void catchUp() {
        if (indexed_ == made_.size()) return;
        index_.reserve(made_.size());
        for (; indexed_ < made_.size(); ++indexed_) {
            auto [slot, added] = index_.tryEmplace(std::string_view(made_[indexed_].first), made_[indexed_].second);
            if (!added) *slot = made_[indexed_].second;
        }
    }
    std::vector<std::pair<FieldName, SrcFields*>> made_;
    FlatIndex<SrcFields*> index_;
    size_t indexed_ = 0;
    const FieldTable* fields_ = nullptr;
};

// How many fields the first copy of `form` had when a model was last built
// (0: none yet), a size hint.
size_t fieldCountSeen(const std::string& form);

// A dependency declaration row: the dependant field reads `src` of `form`
// ("parent" for the parent copy, nullptr for the same copy).
struct SrcDecl {
    const char* field;
    const char* src;
    const char* form = nullptr;
};

class FormBase {
public:
    virtual ~FormBase();

    std::string formName;
    std::string formAlias;
    std::string formType;      // catalogue letter, "" until the catalogue is read
    std::string formNumber;
    DeletedCopyList delFormData4ReFile;
    DeletedCopyList spouse_delFormData4ReFile;
    Taxpayer* parent = nullptr;
    uint32_t place = 0;                  // its place among the return's forms (allForms)
    bool isSupForm = false;
    bool isSubForm = false;
    bool formMultiFormData = false;
    bool calculationInited = false;
    bool internalField = false;          // built on first use and not built yet
    std::vector<FormData*> formDatas;    // visible copies, in order
    // Moves on whenever formDatas changes other than by a copy added at its
    // end, and when a copy already built declares a field.
    unsigned long copiesGeneration = 0;
    // The dependency node of each field name, shared by the copies (a form
    // built on first use gives each copy its own). The key views the name
    // held by the field that made the node; copies live as long as this.
    NodeIndex calculation;
    // Every node made apart from a field, at fixed addresses: one replaced by
    // a later declaration of the same name may still be pointed to, so none
    // is freed. (A list: most forms make none, and an empty list holds no
    // memory.)
    std::list<SrcFields> nodes;
    FormData* tmpForm = nullptr;
    size_t fieldsPerCopy = 0;            // of the last copy built (a size hint)
    FormData* calculationForm = nullptr;

    // Sets the names and builds the first copy. Each form overrides it, sets
    // formName/formNumber/formAlias (and internalField for a lazy form when
    // initAllForm is off), then calls add_formData() unless it is a child form.
    virtual void init() {}
    // A new, empty copy of this form's copy class.
    virtual std::unique_ptr<FormData> newCopy() = 0;
    // Builds a new copy and appends it to formDatas.
    virtual void add_formData();
    virtual void add_cal_srcs() {}
    virtual void add_internal_srcs() {}

    void add_field_src(std::string_view field, std::string_view src, const char* form = nullptr);
    // The same for a dependant already found on the copy being declared
    // (`form`: "" for the same copy, "parent", or a form's name).
    void linkSource(FieldData& dependant, std::string_view src, std::string_view form);
    // The same with the link's key as internKey(form, src) gave it.
    void linkSource(FieldData& dependant, std::string_view src, std::string_view form, std::string_view srcKey);
    // Whether a copy after the form's first lists the fields of its own
    // copy that its fields read by name alone (see linkByName).
    bool linksByName() const;
    // Lists `src`, a field of the dependant's own copy, by its name alone
    // when linksByName(): the link holds no field, and a read finds the
    // copy's field by name, made or not (sourceOf). Such a list is the
    // same on every copy of the form, and a field nothing fills need not
    // be made to be read. Answers false, listing nothing, otherwise.
    // `reader`: as SrcFields::setSrcKey takes it.
    bool linkByName(FieldData& dependant, std::string_view src, std::string_view srcKey, const FieldData* reader,
                    bool srcKeyAbsent = false);
    // The two halves of linkSource. The source `src` of `form` as the
    // dependant reads it (nullptr: none):
    FieldData* findSource(const FieldData& dependant, std::string_view src, std::string_view form) const;
    // and the link entered on both sides, once the source is found. `depKey`,
    // when given, is the dependant's own key as the source's list spells it:
    // internKey(name), or internKey(formName, name) when `form` is not empty.
    // `srcKeyAbsent`: the dependant lists no source under srcKey yet.
    void linkFound(FieldData& dependant, FieldData& source, std::string_view form, std::string_view srcKey,
                   std::string_view depKey = {}, bool srcKeyAbsent = false);
    void declare(std::span<const SrcDecl> rows);
    void declare(std::initializer_list<SrcDecl> rows) { declare(std::span<const SrcDecl>(rows.begin(), rows.size())); }
    void addPercentSrcDest(FieldData* dep, FieldData* src, FieldData* pct, std::string_view depKey,
                           std::string_view pctKey);

    // Links a calculated field declared unmade (see FieldTable::putUnmade),
    // made after its copy was declared, as its form's rows link one made at
    // once; set by the module of the rows.
    static inline void (*linkMadeLate)(FormBase& def, FieldData& field) = nullptr;

    // The node the copies share for the field `name` (hash: hashName(name)),
    // made apart from any field when none exists yet.
    SrcFields* sharedNode(FieldName name, uint32_t hash) {
        SrcFields* node = calculation.find(name, hash);
        if (!node) {
            node = &nodes.emplace_back();
            calculation.made(name, node);
        }
        return node;
    }

    // What the fields of this form's copies resolved to by place, when their
    // class has no calculations (kept for the run, by the form's name).
    ResolvedPlaces& placesWithoutCalcs();

    // formName as internKey kept it, once the form is in its return (its
    // name is fixed from then on); nullptr before.
    const char* nameKey() const { return nameKey_; }
    void keepNameKey() { nameKey_ = internKey(formName).data(); }

    // --- starting over with the next document ---
    // Keeps what the first copy holds now, in a model just built: the
    // values every document starts from (presets and what they work out).
    void keepFreshImage();
    // The same for the fields a form built on first use has just declared
    // (their presets), once it is built.
    void keepBuiltImage(size_t firstDeclared);
    // Puts the first copy back to what it held when the model was built,
    // field by field and without recalculating: the caller starts every
    // form of both returns over together, so the returns are as consistent
    // as a model just built. A form built on first use since is built again
    // (its presets and first recalculation) when it is next used.
    void startOver();
    // Whether the form waits to be built again on its next use (see
    // startOver) and the field is one its first use linked: until then
    // nothing works the field out, as on a form not built yet.
    bool waitsForUse(const FieldData& f) const {
        return restartOnUse_ && !(f.ordinal < linkedUnbuilt_.size() && linkedUnbuilt_[f.ordinal]);
    }
    // The same, clearing the mark: the form is built again now.
    bool takeRestartOnUse();
    // The fields the form declared when it was first built, back to their presets.
    void restoreBuiltImage();

    bool isChild() const { return isChildForm_; }
    bool typeC() const { return formType == "C"; }
    FormData* copy(size_t i) const { return i < formDatas.size() ? formDatas[i] : nullptr; }
    int indexOf(const FormData* c) const;
    // Removes a visible copy from the list; the object stays alive (retired, see model/Retired.h).
    void removeCopy(FormData* c);

protected:
    // Builds the copy in tmpForm: declares its fields and hands it to the
    // list given (formDatas unless a hidden child copy is built).
    FormData* buildTmp(std::vector<FormData*>& into);
    std::vector<std::unique_ptr<FormData>> allCopies_;   // every copy built and not freed
    bool isChildForm_ = false;
    ResolvedPlaces* placesWithoutCalcs_ = nullptr;
    const char* nameKey_ = nullptr;
    // A field's value as a fresh model holds it (see keepFreshImage).
    struct HeldValue {
        FieldName name;
        std::string value, dispValue;
        double numValue = 0, roundValue = 0;
    };
    static void keepValues(const FormData& c, size_t firstOrdinal, std::vector<HeldValue>& into);
    static void putValues(FormData& c, const std::vector<HeldValue>& values);
    std::vector<HeldValue> fresh_;
    bool freshWroteTotals_ = false;
    bool freshUnbuilt_ = false;          // built on first use, and not built when the model was
    std::vector<HeldValue> builtImage_;  // the presets of the fields its first use declared
    std::vector<bool> linkedUnbuilt_;    // by place: the fields linked before its first use
    bool restartOnUse_ = false;
};

// Definition with a given copy class.
template <class Copy, class Base = FormBase>
class FormDef : public Base {
public:
    std::unique_ptr<FormData> newCopy() override { return std::make_unique<Copy>(); }
};

// A child form hung on a parent copy ("T1139", "T1175", "MOTOR").
class FormBaseChild : public FormBase {
public:
    FormBaseChild() { isChildForm_ = true; }
    std::vector<FormData*> hideFormDatas;
    FormData* add_hideFormData();
    void add_formData(FormData* c) { formDatas.push_back(c); }
    using FormBase::add_formData;
    virtual void delete_formData(FormData* c);
};

// A form whose copies belong to a copy of another form.
class FormBaseSub : public FormBase {
public:
    FormBaseSub() { isSubForm = true; }
    std::string supFormName;
};

// A form whose copies own sub-form copies.
class FormBaseSup : public FormBaseSub {
public:
    FormBaseSup() { isSubForm = false; isSupForm = true; }
};

} // namespace t1
