#include "model/Taxpayer.h"
#include "model/FormRules.h"

#include "model/Accessors.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "platform/Platform.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace t1 {

// ---------------------------------------------------------------- InterviewFlags

InterviewFlags* InterviewFlags::addChild(const std::string& name) {
    auto n = std::make_unique<InterviewFlags>();
    n->flagName = name;
    InterviewFlags* raw = n.get();
    owned_.push_back(std::move(n));
    children.setObject(raw, name);
    return raw;
}

// ---------------------------------------------------------------- formlist

namespace {
// The last catalogue text read, its entries and what reading it logged: both
// returns of a model, and every model after, read the same text.
struct ReadCatalogue {
    std::string text;
    std::vector<FormItem> entries;
    std::vector<std::string> logged;
};
ReadCatalogue& lastCatalogue() {
    static auto* c = new ReadCatalogue;   // lives to the end
    return *c;
}

void readCatalogue(std::string_view text, ReadCatalogue& into) {
    into.text.assign(text);
    into.entries.clear();
    into.logged.clear();
    auto& entries = into.entries;
    entries.reserve(std::min<size_t>(formlist::kMaxEntries,
                                     static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1));
    size_t pos = 0;
    while (pos < text.size()) {
        size_t e = text.find("\r\n", pos);
        std::string_view line = text.substr(pos, e == std::string_view::npos ? std::string_view::npos : e - pos);
        pos = e == std::string_view::npos ? text.size() : e + 2;
        if (line.empty()) break;
        // The first four words; the title is the fourth (a fifth and more are
        // not read).
        std::string_view tok[4];
        size_t count = 0, s = 0;
        while (true) {
            size_t b = line.find(' ', s);
            if (count < 4) tok[count] = line.substr(s, b == std::string_view::npos ? std::string_view::npos : b - s);
            ++count;
            if (b == std::string_view::npos) break;
            s = b + 1;
        }
        if (count < 4) {
            into.logged.push_back("form.lst: line with fewer than four fields skipped: " + std::string(line));
            continue;
        }
        if (static_cast<int>(entries.size()) >= formlist::kMaxEntries) {
            into.logged.push_back("form.lst: more than 400 forms; the rest is ignored");
            break;
        }
        entries.push_back({std::string(tok[0]), std::string(tok[1]), std::string(tok[2]), std::string(tok[3]), false});
    }
}
} // namespace

void formlist::loadFormList(std::string_view text) {
    ReadCatalogue& last = lastCatalogue();
    if (last.text.empty() || text != last.text) readCatalogue(text, last);
    iFormList = last.entries;
    index_.places.clear();
    for (const std::string& line : last.logged) logLine(line);
}

void formlist::loadFormListFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        loadFormList({});
        logLine("form.lst not found: " + path);
        return;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    loadFormList(ss.str());
}

int formlist::indexOf(std::string_view name) const {
    auto& places = index_.places;
    if (places.empty() && !iFormList.empty()) {
        places.reserve(iFormList.size());
        for (int i = 0; i < iFormcount(); ++i) places.emplace(iFormList[i].formName, i);   // keeps the first
    }
    auto it = places.find(name);
    return it == places.end() ? -1 : it->second;
}

void formlist::setFormUsed(int i, bool used) {
    if (i < 0 || i >= iFormcount()) return;
    if (used && parent) {
        FormBase* D = parent->form(iFormList[i].formName);
        if (D && D->internalField) {
            TaxpayerScope scope(parent->index());
            info("Init form " + D->formName + "...");
            FormData* c0 = D->copy(0);
            if (c0) {
                const size_t declared = c0->fieldDatas.size();
                FormData* savedInit = currInitForm;
                currInitForm = c0;
                c0->add_internal_fields();
                currInitForm = savedInit;
                calculationFormIndex = 0;
                D->add_internal_srcs();
                D->internalField = false;
                D->keepBuiltImage(declared);
                c0->init_value();
                calExternal(D->formName, 0);
            } else {
                D->internalField = false;
            }
            info("");
        } else if (D && D->takeRestartOnUse()) {
            // Built for an earlier document: it starts as its first use did.
            TaxpayerScope scope(parent->index());
            if (FormData* c0 = D->copy(0)) {
                D->restoreBuiltImage();
                calculationFormIndex = 0;
                c0->init_value();
                calExternal(D->formName, 0);
            }
        }
    }
    iFormList[i].formUsed = used;
}

std::string formlist::forwardOne(std::string_view name) const {
    bool passed = false;
    for (const auto& e : iFormList) {
        if (passed && (e.formType == "D" || (e.formUsed && e.formType == "C"))) return e.formName;
        if (e.formName == name) passed = true;
    }
    return "ID";
}

// ---------------------------------------------------------------- Taxpayer

Taxpayer::Taxpayer()
    : interviewFlagsTree(std::make_unique<InterviewFlags>()), interviewPages(std::make_unique<InterviewPages>()) {
    formList.parent = this;
}

Taxpayer::~Taxpayer() = default;

int Taxpayer::index() const {
    for (size_t i = 0; i < session().taxpayers.size(); ++i)
        if (session().taxpayers[i].get() == this) return static_cast<int>(i);
    return 0;
}

bool Taxpayer::isFiled() const {
    if (!NetfileXML.empty()) return true;
    FormBase* id = form("ID");
    if (!id) return false;
    FormData* c0 = id->copy(0);
    FieldData* f = c0 ? c0->field("ReFile") : nullptr;
    return f && !f->value.empty();
}

void Taxpayer::add_form(std::unique_ptr<FormBase> def, const std::string& name) {
    def->parent = this;
    def->place = static_cast<uint32_t>(allForms.count());
    def->keepNameKey();
    allForms.setObject(def.get(), name);
    owned_.push_back(std::move(def));
}

void Taxpayer::init_forms(const Registry& reg) {
    allForms.removeAllObjects();
    for (const auto& r : reg) {
        std::unique_ptr<FormBase> def = r.factory(r);
        def->parent = this;   // the first copy may look at its return
        def->init();
        add_form(std::move(def), r.name);
    }
}

void Taxpayer::init_taxpayer(const Registry& reg, std::string_view catalogue) {
    reviewDone = false;
    barcodeReviewDone = false;
    init_forms(reg);
    formList.parent = this;
    formList.loadFormList(catalogue);
    for (int i = 0; i < formList.iFormcount(); ++i) {
        FormBase* d = form(formList.getForm(i));
        if (!d) {
            logLine("form.lst names a form that is not registered: " + formList.getForm(i));
            continue;
        }
        d->formType = formList.getFormType(i);
        d->formMultiFormData = formList.getMulti(i) != "N";
    }
}

void Taxpayer::add_calculation_fields() {
    calculationFormIndex = 0;
    allForms.forEachKeyed([](const std::string&, FormBase* d) {
        if (d->typeC()) return;
        calculationFormIndex = 0;
        d->add_cal_srcs();
    });
}

void Taxpayer::init_field_values() {
    allForms.forEachKeyed([](const std::string&, FormBase* d) {
        if (d->internalField || d->typeC()) return;
        for (size_t i = 0; i < d->formDatas.size(); ++i) d->formDatas[i]->init_value();
    });
}

void Taxpayer::addForm(std::string_view name) {
    int i = formList.indexOf(name);
    if (i < 0) return;
    FormBase* D = form(name);
    if (!D) return;
    FormData* marked = nullptr;
    if (formList.getFormType(i) == "D" || formList.getFormUsed(i)) {
        D->add_formData();
        calculationFormIndex = static_cast<int>(D->formDatas.size()) - 1;
        marked = D->formDatas.back();
        D->add_cal_srcs();
        marked->init_value();
        calExternal(D->formName, calculationFormIndex);
    } else {
        formList.setFormUsed(i, true);
        marked = D->copy(0);
    }
    if (marked) {
        Taxpayer* cur = currentReturn();
        if (cur && cur->isFiled()) marked->add4ReFile = true;
        if (session().taxpayerNumber == 2) {
            Taxpayer* other = taxpayerAt(getSpouse());
            if (other && other->isFiled()) marked->spouse_add4ReFile = true;
        }
    }
    if (this == currentReturn()) platform::navigator().generateFormList();
}

InterviewFlags* Taxpayer::interviewFlags(std::string_view name) const {
    InterviewFlags* found = nullptr;
    auto search = [&](InterviewFlags* node, int depth, auto&& self) -> bool {
        bool hit = false;
        node->children.forEachKeyed([&](const std::string&, InterviewFlags* c) {
            if (hit) return;
            if (c->flagName == name) { found = c; hit = true; return; }
            if (depth < 3 && self(c, depth + 1, self)) hit = true;
        });
        return hit;
    };
    search(interviewFlagsTree.get(), 1, search);
    return found;
}

void Taxpayer::add_field_help(std::string_view formName, std::string_view field, std::string_view anchor) {
    FormBase* d = form(formName);
    FormData* c0 = d ? d->copy(0) : nullptr;
    if (FieldData* f = c0 ? c0->field(field) : nullptr) help_[{d, f->fieldName.data()}] = internKey(anchor);
}

std::string_view Taxpayer::fieldHelp(const FieldData& f) const {
    const FormBase* d = f.definition();
    if (help_.empty() || !d || d->copy(0) != f.parent) return {};
    auto it = help_.find({d, f.fieldName.data()});
    return it == help_.end() ? std::string_view() : it->second;
}

void Taxpayer::add_help() {
    for (const FieldHelpAnchor& h : fieldHelpAnchors()) add_field_help(h.form, h.field, h.anchor);
}

void Taxpayer::reset_netfileResults() {
    NetfileXML.clear();
    ReFileXML.clear();
    filedLines.reset();
}

} // namespace t1
