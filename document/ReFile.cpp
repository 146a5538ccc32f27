#include "document/ReFile.h"

#include "forms/federal/ID.h"

#include "document/ReturnFile.h"
#include "document/Resources.h"
#include "document/SubForms.h"
#include "document/WorkBook.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Helpers.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <algorithm>

namespace t1 {

// ---------------------------------------------------------------- the lists

const std::vector<FiledValue>& filedValues(const FiledValueList& log) { return log.entries(); }

bool filedValueOf(const FiledValueList& log, std::string_view field, std::string& value) {
    const std::string* filed = log.find(field);
    if (filed) value = *filed;
    return filed != nullptr;
}

void addFiledValue(FiledValueList& log, std::string_view field, std::string_view value) { log.add(field, value); }

const std::vector<DeletedCopy>& deletedCopies(const DeletedCopyList& log) { return log.entries(); }

void addDeletedCopy(DeletedCopyList& log, int position, const std::string& xml) { log.add(position, xml); }

// ---------------------------------------------------------------- kept copies

namespace {

struct KeptReading {
    const FormBase* form;
    std::string xml;
    std::shared_ptr<const KeptCopy> copy;
};
// The snapshots read, the latest asked last; a form keeps at most two (its
// own list's and the spouse's, or the two ways the questions cut one list).
std::vector<KeptReading>& keptReadings() {
    static std::vector<KeptReading> readings;
    return readings;
}
constexpr size_t kReadingsOfAForm = 2;

KeptCopy readKeptCopy(std::string_view xml) {
    KeptCopy out;
    // No network, no entities, no outside DTD: the stored copy is outside text.
    XmlParse p = parseOutsideXml(xml, "the filed snapshot", true);
    out.status = p.status;
    const xmlNode* root = p.status == XmlStatus::Ok ? xmlDocGetRootElement(p.doc.get()) : nullptr;
    if (!root) {
        if (out.status == XmlStatus::Ok) out.status = XmlStatus::NotWellFormed;
        return out;
    }
    for (const xmlNode* n = root->children; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        KeptField& f = out.fields.emplace_back();
        f.element = reinterpret_cast<const char*>(n->name);
        f.named = attr(n, "name", f.name);
        f.text = nodeText(n);
    }
    return out;
}

} // namespace

std::shared_ptr<const KeptCopy> keptCopy(const FormBase& d, std::string_view xml) {
    std::vector<KeptReading>& readings = keptReadings();
    size_t ofTheForm = 0;
    for (size_t i = readings.size(); i-- > 0;) {
        if (readings[i].form != &d) continue;
        if (readings[i].xml == xml) {
            // The latest asked goes last: the one asked longest ago gives way first.
            std::rotate(readings.begin() + static_cast<std::ptrdiff_t>(i),
                        readings.begin() + static_cast<std::ptrdiff_t>(i) + 1, readings.end());
            return readings.back().copy;
        }
        ++ofTheForm;
    }
    // A text not read before: the form's reading asked longest ago gives way to it.
    if (ofTheForm >= kReadingsOfAForm)
        readings.erase(std::find_if(readings.begin(), readings.end(), [&](const KeptReading& r) { return r.form == &d; }));
    readings.push_back({&d, std::string(xml), std::make_shared<const KeptCopy>(readKeptCopy(xml))});
    return readings.back().copy;
}

void forgetKeptCopies() {
    std::vector<KeptReading>().swap(keptReadings());
}

bool isAccessCode(std::string_view form, std::string_view field) { return isSecretField(form, field); }
bool isAccessCode(const FieldData& f) { return isAccessCode(f.formName(), f.fieldName); }

bool returnIsFiled(int ret) {
    Taxpayer* t = taxpayerAt(ret);
    return t && t->isFiled();
}

// ---------------------------------------------------------------- recording

void addField4ReFile(FieldData& f, const std::string& before) {
    FormData* c = f.parent;
    if (!c || f.pageNum == 0 || isAccessCode(f)) return;
    if (returnIsFiled(session().currTaxpayer) && !c->add4ReFile) addFiledValue(c->fields4ReFile, f.fieldName, before);
    if (session().taxpayerNumber == 2 && returnIsFiled(getSpouse()) && !c->spouse_add4ReFile)
        addFiledValue(c->spouse_fields4ReFile, f.fieldName, before);
}

void markAddedForReFile(FormData& c) {
    if (returnIsFiled(session().currTaxpayer)) c.add4ReFile = true;
    if (session().taxpayerNumber == 2 && returnIsFiled(getSpouse())) c.spouse_add4ReFile = true;
}

void recordDeletedCopy(FormData& c) {
    FormBase* d = c.parent;
    if (!d) return;
    int index = d->indexOf(&c);
    int position = index < 0 ? 1 : index + 1;
    const bool own = returnIsFiled(session().currTaxpayer) && !c.add4ReFile;
    const bool other = session().taxpayerNumber == 2 && returnIsFiled(getSpouse()) && !c.spouse_add4ReFile;
    // Both snapshots are taken before either list is emptied.
    std::string ownXml = own ? copySnapshotText(&c, false) : std::string();
    std::string otherXml = other ? copySnapshotText(&c, true) : std::string();
    if (own) addDeletedCopy(d->delFormData4ReFile, position, ownXml);
    c.add4ReFile = false;
    c.fields4ReFile.clear();
    if (other) addDeletedCopy(d->spouse_delFormData4ReFile, position, otherXml);
    if (session().taxpayerNumber == 2) {
        c.spouse_add4ReFile = false;
        c.spouse_fields4ReFile.clear();
    }
}

void resetReFileRecord(Taxpayer& tp, bool spouseSet) {
    tp.allForms.forEachKeyed([&](const std::string&, FormBase* d) {
        (spouseSet ? d->spouse_delFormData4ReFile : d->delFormData4ReFile).clear();
        for (FormData* c : d->formDatas) {
            if (spouseSet) {
                c->spouse_add4ReFile = false;
                c->spouse_fields4ReFile.clear();
            } else {
                c->add4ReFile = false;
                c->fields4ReFile.clear();
            }
        }
    });
}

// ---------------------------------------------------------------- amended stamps

namespace {
bool startsWith(std::string_view s, std::string_view p) { return s.size() >= p.size() && s.substr(0, p.size()) == p; }
bool endsWith(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}
std::string idText(std::string_view field) { return getFieldValue(field, "ID").str(); }

void stampCopy(FormData* c, const std::string& today) {
    if (!c) return;
    if (FieldData* f = c->field("T1134Amended")) f->setFieldValue(today);
}
} // namespace

void applyAmendedStamps(const std::string& form, FieldData& edited) {
    const std::string today = todayText();
    if (form == "T1135" || form == "T1135A") {
        if (!idText("T1135Netfiled").empty()) setFieldValue(today, "T1135Amended", "ID");
        return;
    }
    if (form.size() >= 5 && startsWith(form, "T1134")) {
        if (idText("T1134Netfiled").empty()) return;
        setFieldValue(today, "T1134Amended", "ID");
        if (form == "T1134" || form == "T11341") {
            stampCopy(edited.parent, today);
        } else if (form == "T1134KEY") {
            markChangedForm(edited.fieldName, edited.parent ? edited.parent->copyIndex() : 0);
        } else if (FormBase* d = edited.definition(); d && d->isSubForm) {
            stampCopy(supFormData(edited.parent), today);
        }
        return;
    }
    if (!idText("returnNetfiled").empty()) setFieldValue(today, "returnAmended", "ID");
}

bool recordUserEdit(FieldData& f, const std::string& before, const std::string& form) {
    const bool computed = !f.calculationLocal.srcField.empty();
    const bool counts = computed ? (f.spouse_field && session().taxpayerNumber != 2) : f.valueType != 2;
    if (!counts) return false;
    if (thisWorkBook) thisWorkBook->saved = false;
    addField4ReFile(f, before);
    applyAmendedStamps(form, f);
    return true;
}

void markChangedForm(std::string_view name, int keyCopyIndex) {
    if (name.empty()) return;
    // The row number: the last two characters when they read as a number,
    // else the last one ("corp_BN10" 10, "person_SIN7" 7).
    std::string_view lastTwo = name.size() >= 2 ? name.substr(name.size() - 2) : name;
    int row = isNumeric(lastTwo) ? static_cast<int>(numberOf(lastTwo))
                                 : static_cast<int>(numberOf(name.substr(name.size() - 1)));
    int offset = 0;
    if (startsWith(name, "person")) offset = 0;
    else if (startsWith(name, "corp")) offset = 10;
    else if (startsWith(name, "trust")) offset = 20;
    else if (startsWith(name, "partner")) offset = 30;
    else if (startsWith(name, "fa")) offset = 80;
    const int seq = row + offset;
    const int keyCopy = keyCopyIndex + 1;
    const std::string today = todayText();

    Taxpayer* tp = currentReturn();
    if (!tp) return;
    static const char* const kForms[] = {"T1134s1",  "T1134s2",  "T1134s3",  "T11341",  "T11341s1",
                                         "T11341s2", "T11341s3", "T11341s4", "T11341s5"};
    for (const char* formName : kForms) {
        FormBase* d = tp->form(formName);
        if (!d) continue;
        for (FormData* c : d->formDatas) {
            for (FieldData* f : c->fieldDatas) {
                const std::string& n = f->fieldName;
                if (n.size() < 5 || !endsWith(n, "_idx")) continue;
                if (static_cast<int>(numberOf(f->value)) != keyCopy) continue;
                FieldData* s = c->field(n.substr(0, n.size() - 4) + "_seq");
                if (!s || static_cast<int>(numberOf(s->value)) != seq) continue;
                if (d->formName == "T11341") stampCopy(c, today);
                else if (d->isSubForm) stampCopy(supFormData(c), today);
            }
        }
    }
}

} // namespace t1
