// Last year's file: the queries and the import of the identification and
// the dependants.
#include "document/CarryForward.h"

#include "document/EntryCheck.h"
#include "document/Resources.h"
#include "document/WorkBook.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "model/Trim.h"
#include "platform/Platform.h"

#include <algorithm>
#include <map>
#include <optional>

namespace t1 {

namespace {

// An element of the return file's format: its name, in no namespace (as a
// path of the format names it).
bool formatElement(const xmlNode* n, const char* name) { return isElement(n, name) && !n->ns; }

// The text of an attribute in no namespace, as a path's @name reads it;
// false when the element has none.
bool formatAttr(const xmlNode* n, const char* name, std::string& out) {
    for (const xmlAttr* a = n->properties; a; a = a->next) {
        if (a->ns || xmlStrcmp(a->name, reinterpret_cast<const xmlChar*>(name)) != 0) continue;
        xmlChar* v = xmlNodeListGetString(n->doc, a->children, 1);
        out = v ? reinterpret_cast<const char*>(v) : "";
        if (v) xmlFree(v);
        return true;
    }
    return false;
}

// The field of the current year's model that gives a value its type: the
// field on copy 0 of the form in the current return, or none.
FieldData* modelField(std::string_view form, std::string_view field) {
    Taxpayer* tp = currentReturn();
    FormBase* d = tp ? tp->form(form) : nullptr;
    FormData* c = d ? d->copy(0) : nullptr;
    return c ? c->field(field) : nullptr;
}

void refreshPage() { platform::formView().refresh(); }

// Why the carry of return `fileReturn` is refused: the copies it would leave
// of a form (a copy that exists is written over: a form keeps as many as it
// has or as the carry makes, whichever is more; last year's T2032, T2124 and
// T2125 all become T2125s) past what the open of a return file takes, in
// the open's words; or "".
std::string carryBoundRefusal(const PriorYearFile& f, int fileReturn, const Taxpayer& tp) {
    std::map<std::string, long> copies = statementCopies(f, fileReturn);
    if (const int dependants = f.copyCount("S5A", fileReturn); dependants > 0) copies["S5A"] += dependants;
    for (auto& [form, n] : copies)
        if (const FormBase* d = tp.form(form)) n = std::max(n, static_cast<long>(d->formDatas.size()));
    return copyBoundRefusal(copies, f.path());
}

} // namespace

// ---------------------------------------------------------------- query state

PriorYearFile::~PriorYearFile() {
    for (const auto& [line, times] : notes_)
        logLine("Carry-forward from " + path_ + ": " + line + (times > 1 ? " (" + std::to_string(times) + " times)" : ""));
}

bool PriorYearFile::open(const std::string& path) {
    CheckedReturnFile file = readCheckedReturnFile(path, /*forLoading=*/false, "Prior-year file");
    if (!file.doc) {
        MsgBox(file.refusal);
        return false;
    }
    doc_ = std::move(file.doc);
    path_ = path;
    seps_ = fileSeparators(xmlDocGetRootElement(doc_.get()));
    readValues();
    return true;
}

void PriorYearFile::readValues() {
    returns_.clear();
    const xmlNode* root = xmlDocGetRootElement(doc_.get());
    if (!formatElement(root, "file")) return;
    std::string name, index;
    for (const xmlNode* ret = root->children; ret; ret = ret->next) {
        if (!formatElement(ret, "return")) continue;
        FormsByName& forms = returns_.emplace_back();
        for (const xmlNode* form = ret->children; form; form = form->next) {
            if (!formatElement(form, "form") || !formatAttr(form, "name", name)) continue;
            // The same form may come in several elements: its copies count
            // together, and a value is the first the file holds.
            FormCopies& copies = forms[name];
            for (const xmlNode* fd = form->children; fd; fd = fd->next) {
                if (!formatElement(fd, "formData")) continue;
                ++copies.copies;
                if (!formatAttr(fd, "index", index)) continue;
                FieldsByName& fields = copies.byIndex[index];
                for (const xmlNode* f = fd->children; f; f = f->next)
                    if (formatElement(f, "field") && formatAttr(f, "name", name)) fields.try_emplace(name, f);
            }
        }
    }
}

int PriorYearFile::returnCount() const {
    if (!doc_) return 0;
    int n = 0;
    for (xmlNode* c = xmlDocGetRootElement(doc_.get())->children; c; c = c->next)
        if (isElement(c, "return")) ++n;
    return n;
}

int PriorYearFile::copyCount(std::string_view form, int fileReturn) const {
    if (fileReturn < 1 || fileReturn > static_cast<int>(returns_.size())) return 0;
    const FormsByName& forms = returns_[static_cast<size_t>(fileReturn - 1)];
    auto f = forms.find(form);
    return f == forms.end() ? 0 : f->second.copies;
}

const xmlNode* PriorYearFile::fieldNode(std::string_view field, std::string_view form, int copy,
                                        int fileReturn) const {
    if (fileReturn < 1 || fileReturn > static_cast<int>(returns_.size())) return nullptr;
    const FormsByName& forms = returns_[static_cast<size_t>(fileReturn - 1)];
    auto f = forms.find(form);
    if (f == forms.end()) return nullptr;
    auto c = f->second.byIndex.find(std::to_string(copy));
    if (c == f->second.byIndex.end()) return nullptr;
    auto n = c->second.find(field);
    return n == c->second.end() ? nullptr : n->second;
}

std::string PriorYearFile::value(std::string_view field, std::string_view form, int copy, int fileReturn,
                                 std::string_view currentForm, std::string_view currentField) const {
    const xmlNode* n = fieldNode(field, form, copy, fileReturn);
    if (!n) return {};
    const std::string_view typeForm = currentForm.empty() ? form : currentForm;
    const std::string_view typeField = currentField.empty() ? field : currentField;
    FieldData* typed = modelField(typeForm, typeField);
    const int type = isLine(typeField) ? kMoney : typed ? typed->fieldType : -1;
    std::string text = nodeText(n);
    if (type == kMoney || type == kNumber || type == kPercent) text = convertSeparators(text, seps_);
    // Last year's values get the check a typed entry gets; one that fails
    // is not carried.
    std::string why;
    if (typed && typed->fieldType == type) why = entryCheck(*typed, text);
    else if (type == kMoney && !text.empty() && !isNumeric(removeAll(removeAll(text, kFileGroupSep), "$")))
        why = "Amount must be a number.";
    if (!why.empty()) {
        note(std::string(form) + " " + std::string(field) + " not carried: " + why);
        return {};
    }
    return text;
}

double PriorYearFile::amount(std::string_view field, std::string_view form, int copy, int fileReturn) const {
    std::string v = removeAll(removeAll(value(field, form, copy, fileReturn), kFileGroupSep), "$");
    if (v.empty()) return 0;
    return roundTo(numberOf(v), 2);
}

double PriorYearFile::cDbl(std::string_view text) { return numberOf(removeAll(text, kFileGroupSep)); }

bool PriorYearFile::isLine(std::string_view name) {
    return name.size() > 4 && name.substr(0, 4) == "line" && isNumeric(name.substr(name.size() - 3));
}

// ---------------------------------------------------------------- the command

namespace {

std::string priorName(const PriorYearFile& f, int fileReturn) {
    std::string n = f.value("first_name", "ID", 1, fileReturn) + " " + f.value("last_name", "ID", 1, fileReturn);
    return trimView(n, kWhiteSpace).empty() ? "Taxpayer " + std::to_string(fileReturn) : n;
}

} // namespace

bool carryForwardFrom(const std::string& path) {
    PriorYearFile file;
    if (!file.open(path)) return false;
    int fileReturn = 1;
    if (file.returnCount() == 2) {
        std::string body = "Two taxpayers found in file \n    " + path +
                           ".\nPlease select the taxpayer that you want to load into current tax return.";
        std::vector<std::string> buttons;
        for (int r = 1; r <= 2; ++r) buttons.push_back(priorName(file, r) + "(" + file.value("SIN", "ID", 1, r) + ")");
        int b = platform::alerts().runAlert("", " ", body, buttons);
        if (b < 0) return false;
        fileReturn = b == 1 ? 2 : 1;
    }
    openCarryForward1(file, fileReturn);
    return true;
}

void openCarryForward1(const PriorYearFile& f, int fileReturn) {
    Taxpayer* tp = currentReturn();
    if (!tp) return;
    auto current = [](std::string_view field) { return getFieldValue(field, "ID").str(); };

    // 1-2. The file must be this person's, and not the spouse's.
    std::string priorSIN = removeChars(f.value("SIN", "ID", 1, fileReturn), "- ");
    std::string currentSIN = removeChars(current("SIN"), "- ");
    if (priorSIN != currentSIN && !trimView(priorSIN, kWhiteSpace).empty() &&
        !trimView(currentSIN, kWhiteSpace).empty()) {
        MsgBox("Different SIN found: " + currentSIN + " - " + priorSIN +
               "\nCan't load carry forward information.\n\nFirst add joint spousal return if you'd like to carry "
               "forward second return of joint spouse returns.\nYou can then carry forward from the same file "
               "again.");
        refreshPage();
        return;
    }
    if (session().taxpayerNumber == 2) {
        std::string spouseSIN = removeChars(getFieldValue("SIN", "ID", 0, getSpouse()).str(), "- ");
        if (!trimView(priorSIN, kWhiteSpace).empty() && priorSIN == spouseSIN) {
            MsgBox("SIN can't be the same as spouse's SIN: " + priorSIN + " - " + spouseSIN +
                   "\nCan't load carry forward information.");
            refreshPage();
            return;
        }
    }

    if (const std::string tooMany = carryBoundRefusal(f, fileReturn, *tp); !tooMany.empty()) {
        logLine("Prior-year file " + f.path() + " refused: too many copies");
        MsgBox(tooMany);
        refreshPage();
        return;
    }

    // What is carried is worked out once, as the open and the import work
    // what they read: each value stored worked again every line that sums
    // the copies of its form (a file of thousands of statements took
    // minutes).
    std::optional<BatchRecalc> batch(std::in_place);

    FormBase* idDef = tp->form("ID");
    FormData* id = idDef ? idDef->copy(0) : nullptr;
    auto idChange = [&](const char* field) {
        if (!id) return;
        if (FieldData* fd = id->field(field)) id->Form_Change(*fd);
    };
    auto copyID = [&](const char* field) { setFieldValue(f.value(field, "ID", 1, fileReturn), field, "ID"); };

    // 3. Identification.
    for (const char* field : {"first_name", "last_name", "street", "PO_box", "city", "province_CAN",
                              "postal_code_CAN", "province_USA", "zip_code_USA", "province_OTH", "postal_code_OTH",
                              "SIN", "DOB_year", "DOB_month", "DOB_day", "language_english", "language_french",
                              "email_address"})
        copyID(field);
    // 4-5. Province of residence, only when none is entered yet. The worked-out
    // copy gets the check of the field it comes from.
    const std::string priorInternal = f.value("dec31_province_internal", "ID", 1, fileReturn, "ID", "dec31_province");
    if (current("dec31_province").empty()) {
        std::string prov = priorInternal.empty() ? f.value("dec31_province", "ID", 1, fileReturn) : priorInternal;
        setFieldValue(prov, "dec31_province", "ID");
        idChange("dec31_province");
    }
    setFieldValue(priorInternal, "dec31_province_prior", "CARRY");
    // 6-9.
    idChange("DOB_year");
    copyID("curr_province");
    if (session().taxpayerNumber != 2)
        for (const char* field : {"married", "common_law", "widowed", "divorced", "separated", "single", "spouse_SIN",
                                  "spouse_first_name", "spouse_DOB_year", "spouse_DOB_month", "spouse_DOB_day"})
            copyID(field);
    setFieldValue(f.value("telephone", "T1", 1, fileReturn), "telephone", "T1");
    // The rest of the return depends on the identification, settled first
    // as the open settles it.
    BatchRecalc::settle();

    // 10. Dependants: copy k of S5A takes dependant k. A copy that exists is
    // written over; only a copy added here is new since a filing, and no
    // copy is added beyond the last dependant.
    const int dependants = f.copyCount("S5A", fileReturn);
    const int s5a = tp->formList.indexOf("S5A");
    FormBase* s5aDef = tp->form("S5A");
    for (int k = 1; k <= dependants && s5a >= 0 && s5aDef; ++k) {
        if (!tp->formList.getFormUsed(s5a)) tp->addForm("S5A");
        else if (static_cast<int>(s5aDef->formDatas.size()) < k) tp->addForm("S5A");
        if (static_cast<int>(s5aDef->formDatas.size()) < k) break;
        for (const char* field : {"chart2_last_name", "chart2_first_name", "line55295", "chart2_address1",
                                  "chart2_address2", "chart2_relationship", "chart2_infirmity_yes", "chart2_year",
                                  "chart2_month", "chart2_day"})
            setFieldValue(f.value(field, "S5A", k, fileReturn, "S5A"), field, "S5A", k - 1);
    }

    // 11-12. The forms that receive carried amounts, then the amounts.
    for (const char* form : {"CARRY", "LOSS", "DONATION", "SUM"}) {
        int i = tp->formList.indexOf(form);
        if (i >= 0 && !tp->formList.getFormUsed(i)) tp->addForm(form);
    }
    // Each part is worked out before the next is written (see setSelfEmployValues).
    BatchRecalc::settle();
    for (void (*carry)(const PriorYearFile&, int) :
         {setCARRYValues, setLOSSValues, setDonationValues, setSUMValues, setSelfEmployValues}) {
        carry(f, fileReturn);
        BatchRecalc::settle();
    }
    batch.reset();

    // 13-18.
    refreshPage();
    platform::chart().redraw();
    if (thisWorkBook) thisWorkBook->saved = false;
    if (!current("returnNetfiled").empty()) setFieldValue(todayText(), "returnAmended", "ID");
    platform::navigator().generateFormList();
    std::string prov = current("dec31_province");
    if (!prov.empty() && thisWorkBook) thisWorkBook->visitedProvince.addProv(prov);
}

} // namespace t1
