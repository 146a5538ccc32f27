// Reading a return file into the model.
#include "document/ReturnFile.h"

#include "document/EntryCheck.h"
#include "document/Resources.h"
#include "document/SubForms.h"
#include "document/WorkBook.h"
#include "forms/FormsState.h"
#include "forms/credits/Credits.h"
#include "forms/figures/Provinces.h"
#include "model/Accessors.h"
#include "model/Clearing.h"
#include "model/Context.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "model/TypedText.h"
#include "platform/Platform.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>

namespace t1 {

namespace {

bool endsWith(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

// A whole number written in an attribute; nothing for anything else.
std::optional<int> toInt(const std::string& text) {
    std::string_view s = text;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

int returnCount(const xmlNode* root) {
    int n = 0;
    for (const xmlNode* c = root ? root->children : nullptr; c; c = c->next)
        if (isElement(c, "return")) ++n;
    return n;
}

// What a file's copies would cost: the first form of a return asking for
// more than kMaxCopiesOfOneForm copies (its copies may come in several
// elements), and the fields the copies of the whole file would declare.
struct CopyCount {
    std::optional<std::pair<std::string, long>> overOneForm;
    long copies = 0;        // the copies of forms of many copies, and the deleted copies kept, in both returns
    long long fields = 0;   // the fields they declare
    // The first ReFILE list longer than what it records can hold: the form,
    // the entries, and what the list may hold.
    struct OverList {
        std::string form;
        size_t entries;
        long long bound;
        bool deleted;   // a list of deleted copies, else a copy's changed fields
    };
    std::optional<OverList> overList;
};

// The fields a copy of the form declares (a form built on first use and not
// built yet counts as a large one; an unknown form makes no copy).
long long fieldsOfACopy(const FormBase* d) {
    if (!d) return 0;
    const FormData* c = d->internalField ? nullptr : d->copy(0);
    return c ? std::max<long long>(static_cast<long long>(c->fieldDatas.size()), 1) : kFieldsOfALargeForm;
}

// The changed values a copy of the form may list for an amended filing:
// one a field, as many as a copy has fields. A form built on first use and
// not built yet has not declared them all: it may list kMaxFieldsOfAForm,
// far more than the largest form has (some 1,200).
constexpr long long kMaxFieldsOfAForm = 10000;
long long filedValuesOfACopy(const FormBase* d) {
    const FormData* c = d && !d->internalField ? d->copy(0) : nullptr;
    return c ? static_cast<long long>(c->fieldDatas.size()) : kMaxFieldsOfAForm;
}

// The ReFILE lists of a form element: a list of deleted copies of more
// copies than a form may hold, or a copy's list of more changed values than
// the copy has fields, is no record the program keeps, and each entry costs
// memory and time at every question about the filed return. A deleted copy
// counts as a copy of its form in the field bound: it is read, shown and
// sent as one.
void countReFileLists(const xmlNode* form, const std::string& name, const FormBase* d, CopyCount& out) {
    if (!d) return;   // a form no return has: the reader passes it by
    for (const char* list : {"delFormData4ReFile", "spouse_delFormData4ReFile"}) {
        const size_t n = entriesInListText(attrOr(form, list));
        out.copies += static_cast<long>(n);
        out.fields += static_cast<long long>(n) * fieldsOfACopy(d);
        if (n > static_cast<size_t>(kMaxCopiesOfOneForm) && !out.overList)
            out.overList = CopyCount::OverList{name, n, kMaxCopiesOfOneForm, true};
    }
    const long long fields = filedValuesOfACopy(d);
    for (const xmlNode* c = form->children; c; c = c->next) {
        if (!isElement(c, "formData")) continue;
        for (const char* list : {"fields4ReFile", "spouse_fields4ReFile"}) {
            const size_t n = entriesInListText(attrOr(c, list));
            if (static_cast<long long>(n) > fields && !out.overList)
                out.overList = CopyCount::OverList{name, n, fields, false};
        }
    }
}

// The copies of one return, by form, into the count; `sizer` the return
// whose forms say what a copy costs.
void countFormCopies(const std::map<std::string, long>& copies, const Taxpayer* sizer, CopyCount& out) {
    for (const auto& [name, n] : copies) {
        if (n > kMaxCopiesOfOneForm && !out.overOneForm) out.overOneForm = std::pair{name, n};
        const FormBase* d = sizer ? sizer->form(name) : nullptr;
        // A form of one copy makes one, whatever the file asks: the copy
        // every return has, or builds when the form is first used, so the
        // catalogue bounds what they cost. Only the copies of forms of
        // many copies count (counted too, the one-copy forms a save writes
        // of each return put a return the program held past its own open).
        if (d && !d->formMultiFormData && !d->isSubForm) continue;
        out.copies += n;
        out.fields += n * fieldsOfACopy(d);
    }
}

CopyCount countCopies(const xmlNode* root) {
    CopyCount out;
    int r = -1;
    for (const xmlNode* ret = root ? root->children : nullptr; ret; ret = ret->next) {
        if (!isElement(ret, "return")) continue;
        ++r;
        // A return beyond the model's is sized by the first return's forms.
        Taxpayer* tp = taxpayerAt(r);
        const Taxpayer* sizer = tp ? tp : taxpayerAt(0);
        std::map<std::string, long> copies;
        for (const xmlNode* e = ret->children; e; e = e->next) {
            std::string name;
            if (!isElement(e, "form") || !attr(e, "name", name)) continue;
            if (name.rfind("Relev", 0) == 0) name = "RL-1";
            long& n = copies[name];
            for (const xmlNode* c = e->children; c; c = c->next)
                if (isElement(c, "formData")) ++n;
            countReFileLists(e, name, sizer ? sizer->form(name) : nullptr, out);
        }
        countFormCopies(copies, sizer, out);
    }
    return out;
}

std::string refusalOf(const CopyCount& count, const std::string& what) {
    if (const auto& over = count.overOneForm)
        return what + " holds " + std::to_string(over->second) + " copies of form " + over->first +
               ". A return holds at most " + std::to_string(kMaxCopiesOfOneForm) + " copies of one form.";
    if (const auto& over = count.overList) {
        if (over->deleted)
            return what + " keeps, for an amended filing, " + std::to_string(over->entries) +
                   " deleted copies of form " + over->form + ". A return holds at most " +
                   std::to_string(over->bound) + " copies of one form.";
        return what + " keeps, for an amended filing, " + std::to_string(over->entries) +
               " changed values of a copy of form " + over->form + "; a copy of that form has at most " +
               std::to_string(over->bound) + " fields, and keeps at most one value a field.";
    }
    if (count.fields > kMaxFieldsOfCopiesInFile)
        return what + " holds " + std::to_string(count.copies) +
               " copies of forms, more than this program opens: their fields would take more memory and time than "
               "any return needs.";
    return {};
}

// A worked-out value (type 1 or 2) of any copy but the first in its form
// element: the reader passes it by (only a copy's first may bring back a
// preset credit), so the parse lets go of it at once. A saved file holds
// several on each copy, and 10,000 copies held them by the hundred
// thousand, each a few hundred bytes in memory.
//
// A copy is a later one when the element before it among its form's
// children (what the parse has not let go of) is a copy. That is known
// without looking back over the file: elements end in the file's order, so
// when a value ends, the last element kept that ended among its copy's
// siblings is the one before its copy. The parse keeps, for each element
// still open, whether the last kept element that ended inside it was a
// copy (looking back cost every worked-out value a walk over all that came
// before its copy: 200,000 comments before 4,000 values took seconds).
struct LaterCopies {
    struct Open {
        const xmlNode* element;
        bool lastKeptIsCopy;
    };
    // The elements still open that have a child ended, outermost first.
    std::vector<Open> open;
    const Open* find(const xmlNode* e) const {
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if (it->element == e) return &*it;
        return nullptr;
    }
};
thread_local LaterCopies laterCopies;

bool workedOutOfALaterCopy(const xmlNode* e) {
    LaterCopies& state = laterCopies;
    // What ended inside the element is of no more use.
    if (!state.open.empty() && state.open.back().element == e) state.open.pop_back();
    bool drop = false;
    if (isElement(e, "field") && e->parent && isElement(e->parent, "formData")) {
        const std::string type = attrOr(e, "type");
        if (type == "1" || type == "2") {
            const LaterCopies::Open* siblings = state.find(e->parent->parent);
            drop = siblings && siblings->lastKeptIsCopy;
        }
    }
    if (!drop && e->parent) {
        const bool copy = isElement(e, "formData");
        if (!state.open.empty() && state.open.back().element == e->parent) state.open.back().lastKeptIsCopy = copy;
        else state.open.push_back({e->parent, copy});
    }
    return drop;
}

bool isCalculated(const FieldData& f) { return !f.calculationLocal.srcField.empty(); }

// Fields that a form's initialisation fills and the user may have emptied;
// an emptied field is not in the file, so they are emptied before a copy is
// read and the file alone decides.
struct DefaultOn {
    const char* form;
    std::vector<const char*> fields;
};
const std::vector<DefaultOn>& firstCopyDefaults() {
    static const std::vector<DefaultOn> t = {
        {"S6", {"line38102_yes"}},
        {"T657",
         {"yr15_part1_yes", "yr15_part2_yes", "yr16_part1_yes", "yr16_part2_yes", "yr17_part1_yes",
          "yr17_part2_yes", "yr18_part1_yes", "yr18_part2_yes", "yr19_part1_yes", "yr19_part2_yes",
          "yr20_part1_yes", "yr20_part2_yes", "yr21_part1_yes", "yr21_part2_yes", "yr22_part1_yes",
          "yr22_part2_yes", "yr23_part1_yes", "yr23_part2_yes", "yr24P1_part1_yes", "yr24_part1_yes"}},
    };
    return t;
}
// The credits only one spouse may claim start ticked, on the 428 form and
// its multiple-jurisdiction twin.
bool oneSpouseCreditOn(const prov::OneSpouseCredit& c, const std::string& form) {
    return form == c.form || (endsWith(c.form, "428") && form == std::string(c.form) + "MJ");
}
void emptyOneSpouseCredits(const std::string& form, int ret) {
    for (const prov::OneSpouseCredit& c : prov::kOneSpouseCredits)
        if (oneSpouseCreditOn(c, form)) setFieldValue("", c.line, form, 0, ret);
}
// Such a credit that the form presets (the user can't type it) is written
// as a worked-out amount, and so was one the person may now change in a
// file of an earlier build; having been emptied, it is read back as it was
// kept: the claim, or nothing when the spouse's return gave it up.
bool oneSpouseCreditLine(const std::string& form, std::string_view name) {
    for (const prov::OneSpouseCredit& c : prov::kOneSpouseCredits)
        if (name == c.line && oneSpouseCreditOn(c, form)) return true;
    return false;
}
const std::vector<DefaultOn>& everyCopyDefaults() {
    static const std::vector<DefaultOn> t = {
        {"S5A", {"chart2_claim30500"}},
        {"T1163", {"method_of_accounting"}},
        {"T1164", {"method_of_accounting"}},
        {"T1273", {"method_of_accounting"}},
        {"T1274", {"method_of_accounting"}},
        {"T2042", {"accounting_method_accrual"}},
        {"T2121", {"accounting_method_accrual"}},
        {"T2125", {"accounting_method_accrual"}},
        {"T5013", {"accounting_method_accrual"}},
    };
    return t;
}
void emptyDefaults(const std::vector<DefaultOn>& table, const std::string& form, int copy, int ret) {
    for (const auto& row : table)
        if (form == row.form)
            for (const char* f : row.fields) setFieldValue("", f, form, copy, ret);
}

const char* childFormOfSlot(int index) {
    switch (index) {
    case 1: return "T1139";
    case 2: return "T1175";
    case 3: return "MOTOR";
    default: return nullptr;
    }
}

// What a file held that was not used, gathered while it is read and told
// once at the end; a hostile file cannot make the message endless.
class Findings {
public:
    void add(const std::string& line) {
        if (!seen_.insert(line).second) return;
        if (lines_.size() < kShown) lines_.push_back(line);
        else ++more_;
    }
    std::string message(const std::string& path) const {
        if (lines_.empty()) return {};
        std::string m = "Some of what " + path + " holds was not read:\n";
        for (const std::string& l : lines_) m += "\n" + l;
        if (more_ > 0) m += "\n... and " + std::to_string(more_) + " more.";
        return m;
    }

private:
    static constexpr size_t kShown = 30;
    std::vector<std::string> lines_;
    std::set<std::string> seen_;
    size_t more_ = 0;
};

struct SubLink {
    FormData* copy;
    std::string parentName;
    int parentIndex;   // the parent's index attribute (1-based)
};

class Reader {
public:
    explicit Reader(FileSeparators seps) : seps_(std::move(seps)) {}

    const Findings& findings() const { return findings_; }

    // The log of what the file held that was passed by: one line for the
    // interview flags the program does not know (how many, and the first
    // few names cut short), and each other kind of thing passed by once,
    // with how often; a file of many such things writes no more.
    void writeLog(const std::string& path) const {
        if (unknownFlags_ > 0) {
            std::string names;
            for (const std::string& n : unknownFlagNames_) names += (names.empty() ? "" : ", ") + n;
            if (static_cast<size_t>(unknownFlags_) > unknownFlagNames_.size()) names += ", ...";
            logLine("Return file " + path + ": " + std::to_string(unknownFlags_) +
                    " interview flags not known to this program passed by (" + names + ")");
        }
        for (const auto& [line, times] : notes_)
            logLine("Return file " + path + ": " + line + (times > 1 ? " (" + std::to_string(times) + " times)" : ""));
    }

    // (The copies' elements are freed once read: a file of many copies is
    // not held twice, as elements and as copies.)
    void readReturn(xmlNode* ret, int r) {
        r_ = r;
        tp_ = taxpayerAt(r);
        if (!tp_) return;
        tp_->reset_netfileResults();
        subLinks_.clear();
        copiesRead_.clear();
        for (xmlNode* e = ret->children; e; e = e->next) {
            if (e->type != XML_ELEMENT_NODE) continue;
            if (isElement(e, "netfileResults") || isElement(e, "efileResults")) readResults(e);
            else if (isElement(e, "interviewFlag")) readFlags(e);
            else if (isElement(e, "interviewPage")) readPages(e);
            else if (isElement(e, "form")) readForm(e);
        }
        linkSubForms();
    }

private:
    void readResults(const xmlNode* e) {
        for (const xmlNode* c = e->children; c; c = c->next) {
            if (isElement(c, "NetfileXML")) tp_->NetfileXML = nodeText(c);
            else if (isElement(c, "ReFileXML")) tp_->ReFileXML = nodeText(c);
            else if (isElement(c, "filedLines")) readFiledLines(c);
        }
    }

    void readFiledLines(const xmlNode* e) {
        std::map<std::string, std::string>& lines = tp_->filedLines.emplace();
        for (const xmlNode* c = e->children; c; c = c->next) {
            std::string code;
            if (isElement(c, "filedLine") && attr(c, "code", code)) lines[code] = nodeText(c);
        }
    }

    void readFlags(const xmlNode* e) {
        for (const xmlNode* c = e->children; c; c = c->next) {
            std::string name, v;
            if (!isElement(c, "flag") || !attr(c, "name", name)) continue;
            if (!tp_->interviewFlags(name)) {
                if (unknownFlagNames_.size() < kFlagNamesLogged) unknownFlagNames_.push_back(shownText(name, 40));
                ++unknownFlags_;
                continue;
            }
            if (attr(c, "set", v) && v != "0") setFlagChild(r_, name, true);
            if (attr(c, "disabled", v) && v != "0") setFlagChild(r_, name, true);
        }
    }

    void readPages(const xmlNode* e) {
        for (const xmlNode* c = e->children; c; c = c->next) {
            std::string name;
            if (!isElement(c, "page") || !attr(c, "name", name)) continue;
            if (thisWorkBook) thisWorkBook->markPageShown(r_, name);
        }
    }

    void readForm(xmlNode* e) {
        std::string name;
        if (!attr(e, "name", name)) return;
        if (name.rfind("Relev", 0) == 0) name = "RL-1";
        FormBase* d = tp_->form(name);
        if (!d) {
            findings_.add("Can't find form " + shownText(name) + ".");
            return;
        }
        // The ReFILE lists are read here, once (the open has refused a list
        // longer than its form or copy can hold).
        d->delFormData4ReFile = attrOr(e, "delFormData4ReFile");
        d->spouse_delFormData4ReFile = attrOr(e, "spouse_delFormData4ReFile");
        if (d->isChild()) {
            note("copies of child form " + name + " outside a parent copy skipped");
            return;
        }
        // The same form may come in more than one element: its copies
        // follow the ones read before.
        int& n = copiesRead_[d->formName];
        for (xmlNode* c = e->children; c;) {
            xmlNode* next = c->next;
            if (isElement(c, "formData")) {
                if (readCopy(c, d, n)) ++n;
                xmlUnlinkNode(c);
                xmlFreeNode(c);
            }
            c = next;
        }
        // The rest of the return depends on the province of residence: the
        // identification is settled before the next form is read.
        if (name == "ID") BatchRecalc::settle();
    }

    static bool hasEnteredField(const xmlNode* fd) {
        for (const xmlNode* c = fd->children; c; c = c->next)
            if (isElement(c, "field") && attrOr(c, "type") == "0") return true;
        return false;
    }

    // One copy; n copies of this form were made before it. False when no
    // copy is made.
    bool readCopy(const xmlNode* fd, FormBase* d, int n) {
        const std::string& name = d->formName;
        if ((name == "CARRY" || name == "T1A") && !hasEnteredField(fd)) return false;
        if (n > 0 && !d->formMultiFormData && !d->isSubForm) {
            note("more than one copy of " + name + "; the extra copy is skipped");
            return false;
        }

        int entry = tp_->formList.indexOf(name);
        if (entry >= 0) {
            const std::string& type = tp_->formList.getFormType(entry);
            if ((type == "N" || type == "P") && !tp_->formList.getFormUsed(entry))
                tp_->formList.setFormUsed(entry, true);
        }
        if (d->internalField) {
            note("form " + name + " is not in the catalogue; skipped");
            return false;
        }
        if (n == 0) {
            emptyDefaults(firstCopyDefaults(), name, 0, r_);
            emptyOneSpouseCredits(name, r_);
        }

        FormData* copy = nullptr;
        if (n == 0) {
            copy = d->copy(0);
        } else {
            d->add_formData();
            calculationFormIndex = static_cast<int>(d->formDatas.size()) - 1;
            copy = d->formDatas.back();
        }
        if (!copy) return false;

        std::string v;
        copy->add4ReFile = attr(fd, "add4ReFile", v);
        copy->spouse_add4ReFile = attr(fd, "spouse_add4ReFile", v);
        copy->fields4ReFile = attrOr(fd, "fields4ReFile");
        copy->spouse_fields4ReFile = attrOr(fd, "spouse_fields4ReFile");

        const int position = static_cast<int>(d->formDatas.size()) - 1;
        if (n > 0) {
            d->add_cal_srcs();
            copy->init_value();
            calExternal(name, position);
        }
        emptyDefaults(everyCopyDefaults(), name, n == 0 ? 0 : position, r_);

        // Where the file put the copy: links name copies by that index.
        if (auto idx = toInt(attrOr(fd, "index"))) copiesByIndex_[r_][name].emplace(*idx, copy);

        if (d->isSubForm) {
            auto parentIndex = toInt(attrOr(fd, "supFormDataIndex"));
            if (parentIndex && *parentIndex >= 1)
                subLinks_.push_back({copy, attrOr(fd, "supFormDataName"), *parentIndex});
        }

        if (auto sf = toInt(attrOr(fd, "spouseForm")); sf && *sf != 0 && r_ == 1) linkSpouse(copy, name, *sf);

        {
            struct Loading {
                explicit Loading(FormData* c) { loadingCopy = c; }
                ~Loading() { loadingCopy = nullptr; }
            } loading(copy);
            const int at = n == 0 ? 0 : position;
            for (const xmlNode* c = fd->children; c; c = c->next)
                if (isElement(c, "field")) readField(c, copy, at, false);
        }
        copy->afterLoad();   // once per copy: slips recount their slots here
        for (const xmlNode* c = fd->children; c; c = c->next)
            if (isElement(c, "form")) readChildren(c, copy);
        return true;
    }

    void linkSpouse(FormData* copy, const std::string& form, int index) {
        FormData* other = nullptr;
        auto f = copiesByIndex_[0].find(form);
        if (f != copiesByIndex_[0].end()) {
            auto it = f->second.find(index);
            if (it != f->second.end()) other = it->second;
        }
        if (!other) {
            note("spouse link of " + form + " names a copy that is not in the file");
            return;
        }
        copy->spouseForm = other;
        other->spouseForm = copy;
    }

    // `at`: the copy's position among its form's copies (the reader made
    // it there; asking the form would search its copies, field by field).
    void readField(const xmlNode* e, FormData* copy, int at, bool childCopy) {
        const std::string type = attrOr(e, "type");
        if (type == "2" || type == "1") {
            // Only a preset credit of one spouse is read back among the
            // worked-out values (or one an earlier build worked out).
            if (childCopy || at != 0) return;
            const std::string name = attrOr(e, "name");
            if (!oneSpouseCreditLine(copy->formName(), name)) return;
            if (FieldData* f = copy->field(name); f && !isCalculated(*f)) {
                const std::string text = convertSeparators(nodeText(e), seps_);
                if (!withinAmountBound(numberOf(text))) {
                    findings_.add(copy->formName() + (r_ == 1 ? " (spouse)" : "") + ", " + name +
                                  " left empty: beyond " + kAmountBoundText + ".");
                    return;
                }
                f->setFieldValue(text);
            }
            return;
        }
        if (type != "0") return;
        std::string name = attrOr(e, "name");
        FieldData* f = copy->field(name);
        if (!f) {
            findings_.add("Can't find field " + shownText(name) + " on form " + copy->formName() + ".");
            return;
        }
        if (!childCopy && f->valueType == 2) return;
        if (!childCopy && r_ == 1 && thisWorkBook) {
            static const std::pair<const char*, int> kMarital[] = {
                {"married", 10},   {"common_law", 20}, {"widowed", 30},        {"divorced", 40},
                {"separated", 50}, {"single", 60},     {"marriedThisYear", 1}, {"commonLawThisYear", 2}};
            for (const auto& [field, code] : kMarital)
                if (name == field) thisWorkBook->maritalStatus += code;
        }
        if (isCalculated(*f) && !f->spouse_field) return;
        std::string text = nodeText(e);
        if (f->fieldType == kMoney || f->fieldType == kNumber || f->fieldType == kPercent)
            text = convertSeparators(text, seps_);
        // Numbers, dates and identifiers get the entry's check. Free text
        // is kept as the file has it: a download may bring characters no
        // one types (an employer's "&").
        if (std::string why = entryCheck(*f, text); !why.empty()) {
            findings_.add(copy->formName() + (at > 0 ? " copy " + std::to_string(at + 1) : std::string()) +
                          (r_ == 1 ? " (spouse)" : "") + ", " + name + " left empty: " + why);
            return;
        }
        f->setFieldValue(text);
    }

    void readChildren(const xmlNode* e, FormData* parentCopy) {
        for (const xmlNode* c = e->children; c; c = c->next) {
            if (!isElement(c, "formData")) continue;
            auto idx = toInt(attrOr(c, "index"));
            const char* childName = idx ? childFormOfSlot(*idx) : nullptr;
            if (!childName) {
                note("child copy of " + parentCopy->formName() + " with an unknown slot skipped");
                continue;
            }
            const int slot = *idx - 1;
            auto* cd = dynamic_cast<FormBaseChild*>(tp_->form(childName));
            if (!cd || parentCopy->childForms[slot]) {
                note("child copy " + std::string(childName) + " of " + parentCopy->formName() +
                        " skipped");
                continue;
            }
            auto* ch = dynamic_cast<FormDataChild*>(cd->add_hideFormData());
            if (!ch) continue;
            parentCopy->childForms[slot] = ch;
            ch->parentForm = parentCopy;
            ch->parentFormName = parentCopy->formName();
            cd->add_formData(ch);
            const int at = static_cast<int>(cd->formDatas.size()) - 1;
            calculationFormIndex = at;
            cd->add_cal_srcs();
            ch->init_value();
            calExternal(childName, at);
            for (const xmlNode* f = c->children; f; f = f->next)
                if (isElement(f, "field")) readField(f, ch, at, true);
        }
    }

    void linkSubForms() {
        for (const SubLink& l : subLinks_) {
            auto* def = l.copy->parent;
            std::string parentName = l.parentName;
            if (parentName.empty())
                if (auto* sub = dynamic_cast<FormBaseSub*>(def)) parentName = sub->supFormName.substr(0, sub->supFormName.find('/'));
            FormData* parent = nullptr;
            auto f = copiesByIndex_[r_].find(parentName);
            if (f != copiesByIndex_[r_].end()) {
                auto it = f->second.find(l.parentIndex);
                if (it != f->second.end()) parent = it->second;
            }
            if (parent) setSupFormData(l.copy, parent);
            else note("parent copy of " + def->formName + " is not in the file");
        }
        tp_->allForms.forEachKeyed([&](const std::string&, FormBase* d) {
            if (!(d->isSubForm || d->isSupForm) || d->internalField) return;
            for (size_t k = 0; k < d->formDatas.size(); ++k) calExternal(d->formName, static_cast<int>(k));
        });
    }

    void note(const std::string& line) { ++notes_[line]; }

    static constexpr size_t kFlagNamesLogged = 5;
    FileSeparators seps_;
    int r_ = 0;
    Taxpayer* tp_ = nullptr;
    std::map<std::string, std::map<int, FormData*>> copiesByIndex_[2];
    std::vector<SubLink> subLinks_;
    std::map<std::string, int> copiesRead_;
    Findings findings_;
    long unknownFlags_ = 0;
    std::vector<std::string> unknownFlagNames_;
    // Each kind of thing passed by (its names are the program's own forms),
    // with how often.
    std::map<std::string, long> notes_;
};

// The extra provincial forms of a province in a multiple-jurisdiction return.
void addExtraProvincialForms(Taxpayer& tp, const std::string& prov) {
    if (prov == provinceOf(&tp)) return;
    const std::vector<std::string> names = allocationCreditForms(prov);
    for (const auto& n : names) {
        int i = tp.formList.indexOf(n);
        if (i < 0 || tp.formList.getFormUsed(i)) continue;
        tp.formList.setFormUsed(i, true);
        calExternal(n, 0);
    }
}

double t2203Number(const std::string& field) { return getFieldValue(field, "T2203").num(); }
std::string t2203Display(const std::string& field) {
    Taxpayer* tp = currentReturn();
    FormBase* d = tp ? tp->form("T2203") : nullptr;
    FormData* c = d ? d->copy(0) : nullptr;
    FieldData* f = c ? c->field(field) : nullptr;
    return f ? f->dispValue : std::string();
}

// Switches on the forms of the province of residence and of the provinces
// in the allocation, and recalculates what reads other copies.
void provincePass() {
    for (int r = 0; r < session().taxpayerNumber; ++r) {
        Taxpayer* tp = taxpayerAt(r);
        if (!tp) continue;
        TaxpayerScope scope(r);
        formlist& fl = tp->formList;
        const std::string province = provinceOf(tp);
        const bool mjReturn = getFieldValue("self_employ_province", "ID").str() == "MJ";
        for (int i = 0; i < fl.iFormcount(); ++i) {
            const std::string t = fl.getForm(i);
            const std::string p = t.substr(0, 2);
            const bool mj = endsWith(t, "MJ");
            if (p == province && !mj && t != "ABIL" && t != "ON-WSA") {
                calExternal(t, 0);
                fl.setFormUsed(i, true);
            } else if (p == province && mj && !mjReturn) {
                // The province's multiple-jurisdiction forms follow it even
                // while they are not in use: what reached them before the
                // province was read is worked again.
                calExternal(t, 0);
            } else if (mjReturn && (endsWith(t, "479") || endsWith(t, "(S14)"))) {
                std::string line = lineFromProvMJ(p);
                bool allocated = (!line.empty() && t2203Number(line) != 0) || !t2203Display("column2_" + p).empty();
                if (p != province && allocated) {
                    calExternal(t, 0);
                    addExtraProvincialForms(*tp, p);
                }
            } else if (mj && t != "S5AMJ") {
                if (t2203Number("column2_" + p) + t2203Number("column3_" + p) != 0 ||
                    !t2203Display("column2_" + p).empty()) {
                    calExternal(t, 0);
                    fl.setFormUsed(i, true);
                }
            } else {
                const std::string& type = fl.getFormType(i);
                if (type == "P" && !mj) continue;
                if (type == "C") continue;
                FormBase* d = tp->form(t);
                FormData* c0 = d && !d->internalField ? d->copy(0) : nullptr;
                if (c0 && c0->spouseField) calExternal(t, 0);
            }
        }
    }
}

} // namespace

FileSeparators fileSeparators(const xmlNode* root) {
    FileSeparators s;
    s.decimal = attrOr(root, "decimalSep");
    s.group = attrOr(root, "groupSep");
    // A file that does not say which separators it used was written with
    // the user's own.
    if (s.decimal.empty()) s.decimal = decimalSep;
    if (s.group.empty()) s.group = groupSep;
    if (s.decimal == s.group) {
        logLine("Return file: decimal and group separators are the same; values are read as they stand");
        s.convert = false;
        return s;
    }
    s.convert = s.decimal != kFileDecimalSep || s.group != kFileGroupSep;
    return s;
}

std::string convertSeparators(std::string_view text, const FileSeparators& seps) {
    if (!seps.convert) return std::string(text);
    std::string s(text);
    auto replaceAll = [](std::string& str, const std::string& from, const std::string& to) {
        if (from.empty()) return;
        size_t pos = 0;
        while ((pos = str.find(from, pos)) != std::string::npos) {
            str.replace(pos, from.size(), to);
            pos += to.size();
        }
    };
    replaceAll(s, seps.group, "*");
    replaceAll(s, seps.decimal, kFileDecimalSep);
    replaceAll(s, "*", kFileGroupSep);
    return s;
}

namespace {

// What a field's text keeps while a file is parsed: enough to see that a
// longer one is longer than any entry.
size_t fieldTextBound(const xmlNode* e) { return isElement(e, "field") ? kBytesPastTheEntryBound : 0; }

std::string atLine(int line) { return line > 0 ? " at line " + std::to_string(line) : std::string(); }

std::string notInTheFormat(int line) {
    return "it is not a return file this program can read (" +
           (line > 0 ? "what it holds at line " + std::to_string(line) : std::string("what it holds")) +
           " does not follow the return file's format)";
}

// Why bytes that do not parse are no return file, in words for the user:
// the kind of fault and where, never what the file holds.
std::string whyNotParsed(const XmlParse& p, std::string_view bytes) {
    const size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return "the file is empty";
    std::string_view start = bytes.substr(first);
    if (start.starts_with("\xEF\xBB\xBF")) start.remove_prefix(3);   // the UTF-8 byte order mark
    if (!start.starts_with("<")) return "it is not a return file (it is not XML)";
    switch (p.status) {
    case XmlStatus::Unsafe: return "it holds entity references, which no return file holds";
    case XmlStatus::TooLong:
        return "it holds" + (p.line > 0 ? ", at line " + std::to_string(p.line) + "," : std::string()) +
               " a name or a value longer than any return file holds";
    case XmlStatus::Invalid: return notInTheFormat(p.line);
    case XmlStatus::OverBudget: return "it is more than this program reads (" + overBudgetReason("return file") + ")";
    default: break;
    }
    if (endsTooSoon(bytes, p.markup))
        return "it is cut short: it ends" + atLine(p.line) + " before the return does (a save or a copy that did "
               "not finish)";
    return "it is not well-formed XML" + atLine(p.line);
}

} // namespace

CheckedReturnFile readCheckedReturnFile(const std::string& path, bool forLoading, const std::string& kind) {
    CheckedReturnFile out;
    auto refuse = [&](const std::string& refusal, const std::string& why) {
        logLine(kind + " " + path + " refused: " + why);
        out.refusal = refusal;
        return std::move(out);
    };
    std::string why;
    const std::optional<std::string> bytes = readWholeFile(path, &why);
    if (!bytes) return refuse(unreadableMessage(path, why), why);
    // A save into the file itself marks it while it holds neither the old
    // return nor the new one: the mark is refused and names the whole copy
    // of the new return (by name only; no copy is read).
    if (const std::optional<SaveMark> mark = saveMarkIn(path, *bytes, bytes->size()))
        return refuse(markedFileRefusal(path, *mark),
                      mark->underWay == true ? "a save is writing it" : "marked by a save cut short");
    ParseTrim trim;
    trim.textBound = fieldTextBound;
    if (forLoading) trim.dropped = workedOutOfALaterCopy;
    laterCopies = {};
    XmlParse p = parseOutsideXml(*bytes, path, /*readOnly=*/forLoading, trim);
    laterCopies = {};
    switch (p.status) {
    case XmlStatus::Ok: break;
    case XmlStatus::NoContext: return refuse("Failed to allocate parser context\n", "no parser context");
    // Counted before the document is built: each element read takes a few
    // hundred bytes.
    case XmlStatus::TooMany: return refuse(elementBoundRefusal(p.markup, path), "too many elements");
    default: return refuse(unreadableMessage(path, whyNotParsed(p, *bytes)), p.detail);
    }
    const xmlNode* root = xmlDocGetRootElement(p.doc.get());
    if (!isElement(root, "file"))
        return refuse(unreadableMessage(path, "it is not a return file (an XML document of another kind)"),
                      "root element not file");
    if (const int returns = returnCount(root); returns > 2)
        return refuse("The file " + path +
                          " holds more than two returns. A return file holds one return, or a taxpayer's and a "
                          "spouse's.",
                      std::to_string(returns) + " returns");
    if (std::string tooMany = copyBoundRefusal(p.doc.get(), path); !tooMany.empty())
        return refuse(tooMany, "too many copies");
    int line = 0;
    switch (validateAgainstReturnDtd(p.doc.get(), p.detail, &line)) {
    case XmlStatus::Ok: break;
    case XmlStatus::NoContext: return refuse("Failed to allocate parser context\n", "no parser context");
    default: return refuse(unreadableMessage(path, notInTheFormat(line)), p.detail);
    }
    out.doc = std::move(p.doc);
    out.stamp = stampOf(path, *bytes);
    return out;
}

ReturnDocument readReturnDocument(const std::string& path) {
    info("Opening file...");
    CheckedReturnFile file = readCheckedReturnFile(path, /*forLoading=*/true, "Return file");
    if (!file.doc) {
        MsgBox(file.refusal);
        info("");
        return {};
    }
    ReturnDocument out;
    out.doc = std::move(file.doc);
    out.path = path;
    // The bytes read are the ones a later save compares the file with.
    out.stamp = file.stamp;
    return out;
}

std::string copyBoundRefusal(xmlDoc* doc, const std::string& path, bool saving) {
    return refusalOf(countCopies(doc ? xmlDocGetRootElement(doc) : nullptr), saving ? "This return" : "The file " + path);
}

std::string copyBoundRefusal(const std::map<std::string, long>& copies, const std::string& path) {
    CopyCount count;
    countFormCopies(copies, currentReturn(), count);
    return refusalOf(count, "The file " + path);
}

std::string elementBoundRefusal(const MarkupCount& m, const std::string& path, bool saving) {
    const std::string what = saving ? "This return" : "The file " + path;
    if (m.startTags + m.otherNodes > kMaxElementsInFile)
        return what + " holds more than " + std::to_string(kMaxElementsInFile) +
               " entries (forms, copies and values), more than any return file holds.";
    if (m.attributes > kMaxAttributesInFile)
        return what + " holds more than " + std::to_string(kMaxAttributesInFile) +
               " names and marks of entries (forms, copies and values), more than any return file holds.";
    return {};
}

std::string unreadableMessage(const std::string& path, const std::string& why) {
    return "Cannot open " + path + ": " + why + ".";
}

std::string applyReturnDocument(ReturnDocument file, LoadMode mode) {
    if (!file.doc) return {};
    // A batch stores what the file holds and recalculates once, in
    // dependency order; the push mode recalculates at every store.
    std::optional<BatchRecalc> batchRecalc;
    if (mode == LoadMode::Batch) batchRecalc.emplace();
    xmlNode* root = xmlDocGetRootElement(file.doc.get());
    Reader reader(fileSeparators(root));
    const int returns = returnCount(root);
    session().taxpayerNumber = returns == 2 ? 2 : 1;

    {
        FlagScope batch(inBatch, true);
        if (thisWorkBook) thisWorkBook->maritalStatus = 0;
        int r = -1;
        for (xmlNode* e = root->children; e; e = e->next) {
            if (!isElement(e, "return")) continue;
            ++r;
            TaxpayerScope scope(r);
            reader.readReturn(e, r);
        }
        BatchRecalc::settle();
        if (session().taxpayerNumber == 2) {
            recal_spouse();
            for (int k = 0; k < 2; ++k) {
                setFlagChild(k, "spouse_together", true);
                if (Taxpayer* tp = taxpayerAt(k))
                    if (InterviewFlags* f = tp->interviewFlags("spouse_together")) f->disabled = true;
                setFlagChild(k, "only_person", false);
            }
        }
        currProvince = getFieldValue("dec31_province", "ID", 0, 0).str();
        BatchRecalc::settle();
        provincePass();
        BatchRecalc::settle();
        session().currTaxpayer = 0;
        platform::screen().moveTo("ID", 0, 1);
    }
    batchRecalc.reset();
    // Corrections that waited for the load to recalculate the return.
    credits::batchEnded();
    platform::navigator().generateFormList();
    platform::interviewView().refresh();
    platform::formView().refresh();
    info("");
    reader.writeLog(file.path);
    return reader.findings().message(file.path);
}

} // namespace t1
