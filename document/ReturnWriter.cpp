// Writing the return file and the copy snapshot.
#include "document/ReturnFile.h"

#include "document/ReFile.h"
#include "document/Resources.h"
#include "document/SubForms.h"
#include "document/WorkBook.h"
#include "model/Clearing.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <libxml/tree.h>

#include <string>

namespace t1 {

namespace {

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }
const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

xmlNode* addElement(xmlNode* parent, const char* name) { return xmlNewChild(parent, nullptr, X(name), nullptr); }

void setAttr(xmlNode* n, const char* name, const std::string& value) {
    xmlSetProp(n, X(name), X(xmlSafeText(value)));
}

void addText(xmlNode* n, const std::string& text) {
    xmlAddChild(n, xmlNewDocText(n->doc, X(xmlSafeText(text))));
}

// A text kept whole in CDATA: a "]]>" inside it ends one section and the
// rest follows in the next, so the text reads back unchanged.
void addCData(xmlNode* n, const std::string& raw) {
    const std::string text = xmlSafeText(raw);
    size_t start = 0;
    while (true) {
        size_t end = text.find("]]>", start);
        size_t stop = end == std::string::npos ? text.size() : end + 2;
        std::string piece = text.substr(start, stop - start);
        xmlAddChild(n, xmlNewCDataBlock(n->doc, X(piece), static_cast<int>(piece.size())));
        if (end == std::string::npos) break;
        start = stop;
    }
}

bool isCalculated(const FieldData& f) { return !f.calculationLocal.srcField.empty(); }

void addFlags(xmlNode* parent, const InterviewFlags& node, int depth) {
    node.children.forEachKeyed([&](const std::string&, InterviewFlags* c) {
        if (!c) return;
        if (c->flag || c->disabled) {
            xmlNode* f = addElement(parent, "flag");
            setAttr(f, "name", c->flagName);
            setAttr(f, "set", c->flag ? "-1" : "0");
            setAttr(f, "disabled", c->disabled ? "-1" : "0");
        }
        if (depth < 3) addFlags(parent, *c, depth + 1);
    });
}

// (A field not made yet holds nothing: these walks pass it by.)
void addFields(xmlNode* formData, const FormData& c, bool childCopy) {
    c.fieldDatas.forEachMade([&](const FieldData* f) {
        if (f->dispValue.empty()) return;
        xmlNode* e = addElement(formData, "field");
        addText(e, f->dispValue);
        setAttr(e, "name", f->fieldName);
        setAttr(e, "type", std::to_string(fileFieldType(*f, childCopy)));
    });
}

bool hasValue(const FormData& c) {
    return c.fieldDatas.anyMade([](const FieldData* f) { return !f->dispValue.empty(); });
}

FormData* childInList(const FormData& c, int slot) {
    FormDataChild* ch = c.childForms[slot];
    if (!ch || !ch->parent || ch->parent->indexOf(ch) < 0) return nullptr;
    return ch;
}

// A copy that another copy points to (the spouse's linked copy, the parent
// of sub-form copies) or that points to one is written even when it holds
// no value, so the positions stored in the links find it again.
bool linked(const FormData& c) {
    return (session().taxpayerNumber == 2 && c.spouseForm) || hasSubFormCopies(&c) || supFormData(&c);
}

void writeReturn(xmlNode* ret, int r) {
    Taxpayer* tp = taxpayerAt(r);
    if (!tp) return;

    xmlNode* results = addElement(ret, "netfileResults");
    if (!tp->NetfileXML.empty()) addCData(addElement(results, "NetfileXML"), tp->NetfileXML);
    if (!tp->ReFileXML.empty()) addCData(addElement(results, "ReFileXML"), tp->ReFileXML);
    if (tp->filedLines) {
        xmlNode* lines = addElement(results, "filedLines");
        for (const auto& [code, value] : *tp->filedLines) {
            xmlNode* l = addElement(lines, "filedLine");
            setAttr(l, "code", code);
            addText(l, value);
        }
    }

    xmlNode* flags = addElement(ret, "interviewFlag");
    if (tp->interviewFlagsTree) addFlags(flags, *tp->interviewFlagsTree, 1);

    xmlNode* pages = addElement(ret, "interviewPage");
    std::vector<std::string> shown;
    if (auto& fromInterview = interviewPageHooks().shownPages) shown = fromInterview(*tp);
    else if (thisWorkBook && r < 2) shown = thisWorkBook->shownPages[static_cast<size_t>(r)];
    for (const std::string& name : shown) {
        xmlNode* p = addElement(pages, "page");
        setAttr(p, "name", name);
        setAttr(p, "showed", "-1");
    }

    tp->allForms.forEachKeyed([&](const std::string&, FormBase* d) {
        if (!d) return;
        xmlNode* form = nullptr;
        auto formElement = [&]() {
            if (!form) {
                form = addElement(ret, "form");
                setAttr(form, "name", d->formName);
            }
            return form;
        };
        if (!d->delFormData4ReFile.empty()) setAttr(formElement(), "delFormData4ReFile", d->delFormData4ReFile.text());
        if (!d->spouse_delFormData4ReFile.empty())
            setAttr(formElement(), "spouse_delFormData4ReFile", d->spouse_delFormData4ReFile.text());
        if (d->isChild()) return;   // child copies are written under their parent copy
        if (!formVisible(r, d->formName) && d->formName != "CARRY" && d->formName != "T1A") return;

        for (size_t k = 0; k < d->formDatas.size(); ++k) {
            FormData* c = d->formDatas[k];
            bool children = childInList(*c, 0) || childInList(*c, 1) || childInList(*c, 2);
            if (!hasValue(*c) && !children && !linked(*c)) continue;

            xmlNode* fd = addElement(formElement(), "formData");
            setAttr(fd, "index", std::to_string(k + 1));
            if (r == 1 && c->spouseForm && c->spouseForm->parent) {
                int pos = c->spouseForm->parent->indexOf(c->spouseForm);
                if (pos >= 0) setAttr(fd, "spouseForm", std::to_string(pos + 1));
            }
            if (c->add4ReFile) setAttr(fd, "add4ReFile", "Y");
            if (c->spouse_add4ReFile) setAttr(fd, "spouse_add4ReFile", "Y");
            if (!c->fields4ReFile.empty()) setAttr(fd, "fields4ReFile", c->fields4ReFile.text());
            if (!c->spouse_fields4ReFile.empty()) setAttr(fd, "spouse_fields4ReFile", c->spouse_fields4ReFile.text());
            if (d->isSubForm) {
                FormData* up = supFormData(c);
                if (up && up->parent && up->parent->indexOf(up) >= 0) {
                    setAttr(fd, "supFormDataName", up->parent->formName);
                    setAttr(fd, "supFormDataIndex", std::to_string(up->parent->indexOf(up) + 1));
                }
            }
            addFields(fd, *c, false);

            xmlNode* childForm = nullptr;
            for (int slot = 0; slot < 3; ++slot) {
                FormData* ch = childInList(*c, slot);
                if (!ch) continue;
                if (!childForm) {
                    childForm = addElement(fd, "form");
                    setAttr(childForm, "name", "child");
                }
                xmlNode* cd = addElement(childForm, "formData");
                setAttr(cd, "index", std::to_string(slot + 1));
                addFields(cd, *ch, true);
            }
        }
    });
}

} // namespace

int fileFieldType(const FieldData& f, bool childCopy) {
    const bool calc = isCalculated(f);
    if (childCopy) return calc ? 1 : (f.valueType == 2 ? 2 : 0);
    if (calc) return f.spouse_field && session().taxpayerNumber == 1 ? 0 : 1;
    return f.valueType == 2 ? 2 : 0;
}

namespace {

// The elements of a document and their attributes, as the count before a
// parse finds them in its bytes.
void countElements(const xmlNode* n, MarkupCount& m) {
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        ++m.startTags;
        for (const xmlAttr* a = n->properties; a; a = a->next) ++m.attributes;
        countElements(n->children, m);
    }
}

// The return file as bytes; `refusal`, when given, gets why the program's
// own open would refuse it (more copies, fields or entries than it opens),
// or "".
std::string returnFileBytes(std::string* refusal, const std::string& path) {
    XmlParse templ = readReturnTemplate();
    if (templ.status != XmlStatus::Ok) return {};
    xmlDoc* doc = templ.doc.get();
    xmlNode* root = xmlDocGetRootElement(doc);
    if (!root) return {};
    setAttr(root, "decimalSep", kFileDecimalSep);
    setAttr(root, "groupSep", kFileGroupSep);

    xmlNode* first = nullptr;
    for (xmlNode* n = root->children; n; n = n->next)
        if (isElement(n, "return")) {
            first = n;
            break;
        }
    if (!first) first = addElement(root, "return");
    const int returns = session().taxpayerNumber == 2 ? 2 : 1;
    for (int r = 0; r < returns; ++r) writeReturn(r == 0 ? first : addElement(root, "return"), r);
    if (refusal) {
        MarkupCount m;
        countElements(root, m);
        *refusal = elementBoundRefusal(m, path, /*saving=*/true);
        if (refusal->empty()) *refusal = copyBoundRefusal(doc, path, /*saving=*/true);
    }
    return serializeXml(doc);
}

} // namespace

std::string returnFileBytes() { return returnFileBytes(nullptr, {}); }

bool writeXML(const std::string& path, ChangedElsewhere changed) {
    // What the file held when this document read or last wrote it: a save
    // over it replaces only those bytes. (Another path is the user's choice
    // to replace whatever it holds.)
    FileStamp expected =
        thisWorkBook && sameFilePath(thisWorkBook->fileStamp.path, path) ? thisWorkBook->fileStamp : FileStamp{};
    constexpr const char* kChanged = "has been changed by another window or program since this return was opened or "
                                     "last saved there: it was left as it is.";
    // A file another window or program saved since is not replaced without
    // asking.
    if (changedSince(expected)) {
        if (changed == ChangedElsewhere::Refuse) {
            logLine("Not saved over " + path + ": changed elsewhere since it was opened or saved");
            MsgBox("Failed to save file.\n\n" + path + " " + kChanged);
            return false;
        }
        // (Asked without the save lock: no other save waits on the person.)
        const FileStamp asked = stampNow(expected.path);
        // Enter keeps the other's file: replacing it is a choice made on purpose.
        if (getMsgBoxNo(path + " has been changed by another window or program since this return was opened or last "
                               "saved there.\n\nDo you want to replace it with this return? (No leaves the file as "
                               "it is; you can save this return under another name.)") != 1)
            return false;
        // Replaced as the person saw it when they said yes.
        expected = asked;
    }
    std::string refusal;
    std::string bytes = returnFileBytes(&refusal, path);
    // A return this program would not open again is not written: the
    // person keeps it, unsaved, and is told why.
    if (!refusal.empty()) {
        logLine("Not saved " + path + ": more than the program opens again");
        MsgBox(failedToSave("Cannot save " + path + ": " + refusal +
                            "\n\nIt was not saved, so that the program can open again what it saves; your changes "
                            "are kept. Delete the copies you do not need, then save again."));
        return false;
    }
    // Looked at again under the file's save lock, before writing and just
    // before the rename: a save that overlapped this one (another window,
    // t1calc) and landed first makes this one a change of someone else's.
    const SaveCheck unchanged = [&]() -> std::string { return changedSince(expected) ? kChanged : ""; };
    if (bytes.empty() || !writeFileAtomically(path, bytes, &refusal, unchanged)) {
        MsgBox(failedToSave(refusal));
        return false;
    }
    if (thisWorkBook) {
        thisWorkBook->saved = true;
        // The file is new: what it holds is known, and the lock is taken on it.
        thisWorkBook->fileStamp = stampOf(path, bytes);
        thisWorkBook->fileLock.take(path);
    }
    return true;
}

XmlDocPtr xmlByFormData(FormData* copy, bool spouseSet) {
    XmlDocPtr doc(xmlNewDoc(X("1.0")));
    xmlNode* root = xmlNewDocNode(doc.get(), nullptr, X("formData"), nullptr);
    xmlDocSetRootElement(doc.get(), root);
    if (!copy) return doc;
    if (copy->spouseForm) setAttr(root, "spouseForm", "Y");
    const FiledValueList& log = spouseSet ? copy->spouse_fields4ReFile : copy->fields4ReFile;
    for (const FieldData* f : copy->fieldDatas) {
        if (isAccessCode(*f)) continue;
        std::string value;
        if (!filedValueOf(log, f->fieldName, value)) value = f->dispValue;
        if (value.empty()) continue;
        xmlNode* e = addElement(root, "field");
        addText(e, value);
        setAttr(e, "name", f->fieldName);
        setAttr(e, "type", std::to_string(fileFieldType(*f, false)));
    }
    return doc;
}

std::string copySnapshotText(FormData* copy, bool spouseSet) {
    XmlDocPtr doc = xmlByFormData(copy, spouseSet);
    std::string text = serializeXml(doc.get());
    // "|" separates the entries of a deleted-copy list; inside the snapshot
    // it can only stand in text or attribute values, where a character
    // reference means the same.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '|') out += "&#124;";
        else out += c;
    }
    return out;
}

std::string copyAsXml(FormData* copy) { return copySnapshotText(copy, false); }

} // namespace t1
