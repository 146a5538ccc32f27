#include "model/Taxpayer.h"

#include "model/Accessors.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Messages.h"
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
                FormData* savedInit = currInitForm;
                currInitForm = c0;
                c0->add_internal_fields();
                currInitForm = savedInit;
                calculationFormIndex = 0;
                D->add_internal_srcs();
                D->internalField = false;
                c0->init_value();
                calExternal(D->formName, 0);
            } else {
                D->internalField = false;
            }
            info("");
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
    for (size_t i = 0; i < taxpayers.size(); ++i)
        if (taxpayers[i].get() == this) return static_cast<int>(i);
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
        if (taxpayerNumber == 2) {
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
    // Help anchors of the T1 lines, in the order they are attached; a field
    // named twice keeps the later anchor.
    static const char* const kT1[][2] = {
        {"line10100", "s3rf3"},  {"line10120", "s3rf3"},  {"line10400", "s3rf3"},  {"line10105", "s3rf3"},
        {"line22900", "s3rf3"},  {"line45700", "s3rf3"},  {"line22200", "s3rf3"},  {"line22215", "s3rf3"},
        {"line31000", "s3rf3"},  {"line21200", "s3rf5"},  {"line23100", "s3rf6"},  {"line24900", "s3rf7"},
        {"line25000", "s3rf8"},  {"line22900", "s3rf9"},  {"line13500", "s3rf13"}, {"line13700", "s3rf13"},
        {"line13900", "s3rf13"}, {"line14100", "s3rf14"}, {"line14300", "s3rf15"}, {"line12600", "s3rf16"},
        {"line12599", "s3rf16"}, {"line12200", "s3rf17"}, {"line25100", "s3rf18"}, {"line12000", "s3rf19"},
        {"line40425", "s3rf19"}, {"line12100", "s3rf20"}, {"line22100", "s3rf21"}, {"line12700", "s3rf22"},
        {"line25300", "s3rf23"}, {"line21700", "s3rf24"}, {"line25400", "s3rf25"}, {"line12900", "s3rf26"},
        {"line11500", "s3rf27"}, {"line11700", "s3rf27"}, {"line11300", "s3rf28"}, {"line14600", "s3rf28"},
        {"line23500", "s3rf28"}, {"line11400", "s3rf29"}, {"line11410", "s3rf29"}, {"line20600", "s3rf30"},
        {"line20800", "s3rf31"}, {"line20700", "s3rf32"}, {"line21900", "s3rf38"}, {"line11900", "s3rf33"},
        {"line14500", "s3rf34"}, {"line23500", "s3rf28"}, {"line12800", "s3rf44"}, {"line12799", "s3rf44"},
        {"line22000", "s3rf44"}, {"line21999", "s3rf44"}, {"line21500", "s3rf35"}, {"line21400", "s3rf36"},
        {"line25500", "s3rf39"}, {"line25200", "s3rf40"}, {"line13000", "s3rf37"}, {"line13010", "s3rf37"},
        {"line23200", "s3rf37"}, {"line25600", "s3rf37"}, {"line21900", "s3rf38"}, {"line30000", "s4rf3"},
        {"line30100", "s4rf4"},  {"line31600", "s4rf5"},  {"line32300", "s4rf6"},  {"line31900", "s4rf7"},
        {"line31260", "s4rf8"},  {"line31270", "s4rf9"},  {"line31300", "s4rf10"}, {"line30425", "s4rf11"},
        {"line30300", "s4rf12"}, {"line30400", "s4rf13"}, {"line30450", "s4rf14"}, {"line32600", "s4rf16"},
        {"line31800", "s4rf17"}, {"line31000", "s4rf18"}, {"line32400", "s4rf20"}, {"line33099", "s4rf15"},
        {"line33199", "s4rf15"}, {"line45200", "s4rf15"}, {"line34900", "s4rf21"}, {"line30800", "s4rf22"},
        {"line44800", "s4rf23"}, {"line31200", "s4rf19"}, {"line31217", "s4rf19"}, {"line45000", "s4rf19"},
        {"line31400", "s4rf24"}, {"line40424", "s4rf25"}, {"line40427", "s4rf26"}, {"line41000", "s4rf27"},
        {"line41200", "s4rf28"}, {"line41300", "s4rf29"}, {"line41800", "s4rf30"}, {"line47600", "s5rf2"},
    };
    for (const auto& row : kT1) add_field_help("T1", row[0], row[1]);
    add_field_help("S3", "line19200", "s3rf53");
}

void Taxpayer::reset_netfileResults() {
    NetfileXML.clear();
    ReFileXML.clear();
    filedLines.reset();
}

} // namespace t1
