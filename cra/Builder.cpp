#include "cra/Builder.h"
#include "cra/ForeignProperty.h"

#include "cra/ExternalIP.h"
#include "cra/Settings.h"
#include "document/Resources.h"
#include "linemaps/LineReader.h"
#include "linemaps/X12.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormDataSFD.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "model/Trim.h"

#include <libxml/parser.h>
#include <libxml/valid.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlschemas.h>

#include <cstdarg>
#include <cstdio>

namespace t1::cra {

namespace {

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// libxml2's complaints go nowhere: the builder shows its own messages.
void quiet(void*, const char*, ...) {}

// Keeps the first error libxml2 reports, for the log and the messages.
void firstError(void* ctx, xmlErrorPtr e) {
    auto* out = static_cast<std::string*>(ctx);
    if (!out || !e || !out->empty()) return;
    std::string m = e->message ? e->message : "error";
    while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
    *out = "line " + std::to_string(e->line) + ": " + m;
}

// Where a document breaks its schema, without the value that breaks it (a
// SIN or an amount must not reach the log): the line and the element.
void firstPlace(void* ctx, xmlErrorPtr e) {
    auto* out = static_cast<std::string*>(ctx);
    if (!out || !e || !out->empty()) return;
    const auto* n = static_cast<const xmlNode*>(e->node);
    *out = "line " + std::to_string(e->line) +
           (n && n->type == XML_ELEMENT_NODE ? std::string(", element ") + reinterpret_cast<const char*>(n->name) : "");
}

// While a schema is parsed, what it imports or includes is read from files
// only: no network.
class NoNetwork {
public:
    NoNetwork()
        : saved_(xmlGetExternalEntityLoader()), savedGeneric_(xmlGenericError),
          savedGenericCtx_(xmlGenericErrorContext) {
        xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
        xmlSetGenericErrorFunc(nullptr, quiet);
    }
    ~NoNetwork() {
        xmlSetExternalEntityLoader(saved_);
        xmlSetGenericErrorFunc(savedGenericCtx_, savedGeneric_);
    }
    NoNetwork(const NoNetwork&) = delete;
    NoNetwork& operator=(const NoNetwork&) = delete;

private:
    xmlExternalEntityLoader saved_;
    xmlGenericErrorFunc savedGeneric_;
    void* savedGenericCtx_;
};

xmlNode* firstElement(xmlNode* n) {
    for (; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE) return n;
    return nullptr;
}
xmlNode* firstChildElement(xmlNode* n) { return n ? firstElement(n->children) : nullptr; }
xmlNode* nextElement(xmlNode* n) { return n ? firstElement(n->next) : nullptr; }

// Frames are read with the blank text between their elements dropped, so
// the written document holds only what the walk puts in.
void dropBlankText(xmlNode* n) {
    for (xmlNode* c = n ? n->children : nullptr; c;) {
        xmlNode* next = c->next;
        if (c->type == XML_TEXT_NODE && xmlIsBlankNode(c)) {
            xmlUnlinkNode(c);
            xmlFreeNode(c);
        } else if (c->type == XML_ELEMENT_NODE) {
            dropBlankText(c);
        }
        c = next;
    }
}

// The length the CRA counts: UTF-16 code units of the text as written,
// each "&" as the five characters of its entity.
size_t writtenLength(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
        n += c == '&' ? 5 : len == 4 ? 2 : 1;
        i += len;
    }
    return n;
}

bool knownType(std::string_view t) { return t == "$" || t == "$/C" || t == "N" || t == "M" || t == "A"; }

bool zeroText(std::string_view v) {
    if (!v.empty() && v.front() == '-') v.remove_prefix(1);
    return v.empty() || v == "0" || v == "0.00" || v == "0" + decimalSep + "00";
}

const char* const kT1135Categories[] = {"ForeignFunds",          "NonResidentCorporationShare",
                                        "NonResidentIndebtedness", "NonResidentTrustInterest",
                                        "ForeignRealProperty",    "OtherForeignProperty",
                                        "CanadianHeldForeignProperty"};

int t1135Category(std::string_view prefix, std::string_view name) {
    if (prefix != "t1135") return 0;
    for (int k = 0; k < 7; ++k)
        if (name == kT1135Categories[k]) return k + 1;
    return 0;
}

FormX12* x12() {
    const Taxpayer* tp = currentReturn();
    return tp ? dynamic_cast<FormX12*>(linemaps::mapCopy(*tp, "X12")) : nullptr;
}

std::string numberText(const FieldData* f) {
    if (!f) return "0";
    Value v = f->fieldRoundValue();
    return v.isText() ? v.str() : linemaps::netfileWhole(v.num());
}

} // namespace

// ---------------------------------------------------------------- files

int validationCode(int m) {
    switch (m) {
    case kT1Create: case kT1Send: case kReFileCreate: case kReFileSend: case kT1Validate: return kT1Validate;
    case kT1135Create: case kT1135Send: case kT1135Validate: return kT1135Validate;
    case kT1134Create: case kT1134Send: case kT1134Validate: return kT1134Validate;
    default: return 0;
    }
}

std::string templateFile(int m) {
    switch (m) {
    case kT1Create: case kT1Send: return "xml.xml";
    case kT1135Create: case kT1135Send: return "xmlT1135.xml";
    case kReFileCreate: case kReFileSend: return "xmlReFile.xml";
    case kT1134Create: case kT1134Send: return "xmlT1134.xml";
    default: return {};
    }
}

std::string frameFile(int code) {
    switch (code) {
    case kT1Create: case kT1Send: return "wservice/soap.xml";
    case kT1135Create: case kT1135Send: return "wservice/soapT1135.xml";
    case kReFileCreate: case kReFileSend: return "wservice/soapReFile.xml";
    case kT1134Create: case kT1134Send: return "wservice/soapT1134.xml";
    case kT1Validate: return "netfile.xml";
    case kT1135Validate: return "netfileT1135.xml";
    case kT1134Validate: return "netfileT1134.xml";
    default: return {};
    }
}

std::string bareDocumentFile(int v) {
    switch (v) {
    case kT1Validate: return "wservice/netfile.xml";
    case kT1135Validate: return "wservice/T1135.xml";
    case kT1134Validate: return "wservice/T1134.xml";
    default: return {};
    }
}

std::string schemaFile(int v) {
    switch (v) {
    case kT1Validate: return "xsd/netfile.xsd";
    case kT1135Validate: return "xsd/ForeignIncomeVerificationStatement.xsd";
    case kT1134Validate: return "xsd/ControlledAndNotControlledForeignAffiliateReturn2021.xsd";
    default: return {};
    }
}

ForeignWriters& foreignWriters() {
    static ForeignWriters w = [] {
        ForeignWriters made;
        made.t1135 = createXMLT1135;
        installT1134Writers(made);
        return made;
    }();
    return w;
}

std::string replaceQuotation(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // U+2018, U+2019, U+201C, U+201D: E2 80 98/99/9C/9D.
        if (i + 2 < text.size() && static_cast<unsigned char>(text[i]) == 0xE2 &&
            static_cast<unsigned char>(text[i + 1]) == 0x80) {
            const unsigned char c = static_cast<unsigned char>(text[i + 2]);
            if (c == 0x98 || c == 0x99 || c == 0x9C || c == 0x9D) {
                out += '\'';
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string xmlDocToString(xmlDoc* doc) { return doc ? serializeXml(doc) : "(null)"; }

int is_valid(const std::string& documentPath, const std::string& schemaPath, std::string* detail) {
    std::string why;
    auto tell = [&](int code, std::string text) {
        if (detail) *detail = std::move(text);
        return code;
    };
    XmlParse schemaDoc = parseOutsideFile(schemaPath);
    if (schemaDoc.status != XmlStatus::Ok) return tell(-1, schemaDoc.detail);
    NoNetwork noNetwork;
    xmlSchemaParserCtxtPtr pc = xmlSchemaNewDocParserCtxt(schemaDoc.doc.get());
    if (!pc) return tell(-2, "no schema parser");
    xmlSchemaSetParserStructuredErrors(pc, firstError, &why);
    xmlSchemaPtr schema = xmlSchemaParse(pc);
    if (!schema) {
        xmlSchemaFreeParserCtxt(pc);
        return tell(-3, why.empty() ? "the schema cannot be parsed" : why);
    }
    xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(schema);
    int result = 0;
    if (!vc) {
        result = tell(-4, "no validation context");
    } else {
        XmlParse doc = parseOutsideFile(documentPath);
        if (doc.status != XmlStatus::Ok) {
            result = tell(-5, doc.detail);
        } else {
            why.clear();
            xmlSchemaSetValidStructuredErrors(vc, firstPlace, &why);
            result = xmlSchemaValidateDoc(vc, doc.doc.get()) == 0 ? 1 : tell(0, why);
        }
        xmlSchemaFreeValidCtxt(vc);
    }
    xmlSchemaFree(schema);
    xmlSchemaFreeParserCtxt(pc);
    return result;
}

// ---------------------------------------------------------------- loading

namespace {
// A template, frame or statement template of the help folder, read as
// outside XML is but with its own DTD kept; nothing (the user told) when it
// can't be used.
XmlDocPtr loadResource(const std::string& path, const char* what) {
    XmlParse p = parseResourceFile(path);
    if (p.status == XmlStatus::NoContext) {
        MsgBox("Failed to allocate parser context\n");
        return nullptr;
    }
    if (p.status != XmlStatus::Ok) {
        logLine(std::string(what) + " " + path + ": " + p.detail);
        MsgBox("Failed to parse " + path + "\n");
        return nullptr;
    }
    return std::move(p.doc);
}
} // namespace

Builder::Builder(TemplateFindings* findings, bool inReview) : findings_(findings), inReview_(inReview) {}

bool Builder::readXML1(int code) {
    template_.reset();
    rootNode1_ = nullptr;
    const std::string name = templateFile(code);
    if (name.empty()) return false;
    const std::string path = helpDirectory() + name;
    XmlDocPtr doc = loadResource(path, "Filing template");
    if (!doc) return false;
    // The template's own document type definition, given inside it (an
    // outside one is never read): a template without one is refused.
    bool valid = false;
    if (doc->intSubset) {
        xmlValidCtxtPtr v = xmlNewValidCtxt();
        if (v) {
            v->error = quiet;
            v->warning = quiet;
            valid = xmlValidateDtd(v, doc.get(), doc->intSubset) == 1;
            xmlFreeValidCtxt(v);
        }
    }
    if (!valid) {
        MsgBox("Failed to validate " + path);
        return false;
    }
    template_ = std::move(doc);
    rootNode1_ = xmlDocGetRootElement(template_.get());
    templateCode_ = code;
    return rootNode1_ != nullptr;
}

bool Builder::readXML2(int code) {
    out_.reset();
    rootNode2_ = nullptr;
    nsCache_.clear();
    const std::string name = frameFile(code);
    if (name.empty()) return false;
    const std::string path = helpDirectory() + name;
    XmlDocPtr doc = loadResource(path, "Output frame");
    if (!doc) return false;
    xmlNode* root = xmlDocGetRootElement(doc.get());
    dropBlankText(root);
    xmlNode* at = nullptr;
    if (code == kT1Validate) {
        at = firstChildElement(root);
    } else if (code == kT1135Validate || code == kT1134Validate) {
        at = root;
    } else {
        // The envelope: body, the header record, its positions 0 to 5, and
        // the first element of position 5.
        xmlNode* n = firstChildElement(firstChildElement(firstChildElement(root)));
        for (int i = 0; i < 5 && n; ++i) n = nextElement(n);
        at = firstChildElement(n);
    }
    if (!at) {
        logLine("Output frame " + path + " lacks an element on its insertion path");
        MsgBox("Failed to parse " + path + "\n");
        return false;
    }
    out_ = std::move(doc);
    rootNode2_ = at;
    return true;
}

bool Builder::readXMLSFD(const std::string& name) {
    sfdTemplate_.reset();
    sfdTemplate_ = loadResource(helpDirectory() + name + ".xml", "Statement template");
    return sfdTemplate_ != nullptr;
}

xmlNode* Builder::rootNodeSFD() const { return sfdTemplate_ ? xmlDocGetRootElement(sfdTemplate_.get()) : nullptr; }

// ---------------------------------------------------------------- elements

xmlNode* Builder::newElement(std::string_view prefix, std::string_view name) {
    xmlNs* ns = nullptr;
    if (!prefix.empty()) {
        auto it = nsCache_.find(prefix);
        if (it != nsCache_.end()) {
            ns = it->second;
        } else {
            const std::string p(prefix);
            ns = rootNode2_ ? xmlSearchNs(out_.get(), rootNode2_, X(p.c_str())) : nullptr;
            if (!ns) logLine("Filing template: the prefix " + p + " is not declared by the output frame");
            nsCache_.emplace(p, ns);
        }
    }
    const std::string n = ns || prefix.empty() ? std::string(name) : std::string(prefix) + ":" + std::string(name);
    return xmlNewDocNode(out_.get(), ns, X(n.c_str()), nullptr);
}

void Builder::setText(xmlNode* e, const std::string& text) {
    xmlNode* t = xmlNewTextLen(X(text.c_str()), static_cast<int>(text.size()));
    if (t) xmlAddChild(e, t);
}

// ---------------------------------------------------------------- checks

void Builder::record(xmlNode* templ, const std::string& finding, FormData* copy, bool sfd,
                     const std::string* missing) {
    std::string loc;
    if (!attr(templ, "fldLoc", loc)) {
        MsgBox("Can't find field location in XML file: " + attrOr(templ, "name"));
        if (missing) missing_.addOnForm(*missing, true, attrOr(templ, "name"), "?");
        return;
    }
    const size_t comma = loc.find(',');
    const bool onForm = comma != std::string::npos && loc.find(',', comma + 1) == std::string::npos;
    const std::string field = loc.substr(0, comma);
    FormData* at = onForm ? nullptr : sfd ? copy : static_cast<FormData*>(x12());
    for (TemplateFindings* to : {findings_, missing ? static_cast<TemplateFindings*>(&missing_) : nullptr}) {
        if (!to) continue;
        const std::string& text = to == &missing_ ? *missing : finding;
        if (onForm) to->addOnForm(text, true, field, loc.substr(comma + 1));
        else if (at) to->addOnCopy(text, true, field, *at);
    }
    if (!findings_) logLine("Filing template check: " + finding);
}

void Builder::checkValue(xmlNode* templ, xmlNode* out, const std::string& value, bool sfd, FormData* copy) {
    const std::string name = attrOr(templ, "name");
    if (!value.empty()) {
        setText(out, value);
        const size_t len = writtenLength(value);
        std::string minText, maxText;
        const bool hasMin = attr(templ, "minLen", minText), hasMax = attr(templ, "maxLen", maxText);
        const double minLen = hasMin ? numberOf(minText) : 0;
        const double maxLen = hasMax ? numberOf(maxText) : 1e9;
        if (static_cast<double>(len) < minLen || static_cast<double>(len) > maxLen) {
            std::string what = name;
            if (sfd) {
                std::string msg;
                if (!attr(templ, "errMsg", msg)) MsgBox("Can't find error message in XML file: " + name);
                what = msg;
            }
            record(templ,
                   "Invalid field length " + what + ":" + std::to_string(len) + ".\nThe valid length is between " +
                       minText + " and " + maxText + ".",
                   copy, sfd);
        }
        return;
    }
    const std::string required = attrOr(templ, "required");
    if (required == "M" || (!required.empty() && required[0] == 'C')) {
        std::string msg;
        if (!attr(templ, "errMsg", msg)) {
            MsgBox("Can't find error message in XML file: " + name);
            msg = required;
        }
        const std::string text = "Mandatory field is missing: " + msg;
        record(templ, text, copy, sfd, &msg);
    }
}

// ---------------------------------------------------------------- values

std::string Builder::nodeValue(const std::string& spec) {
    if (spec.empty()) return {};
    if (spec[0] == '$') {
        const std::string method = trim(spec.substr(1));
        FormX12* x = x12();
        std::optional<std::string> v = x ? x->callLineMethod(method) : std::nullopt;
        if (!v) {
            logLine("Filing template: X12 has no method " + method);
            return {};
        }
        return replaceQuotation(*v);
    }
    if (spec[0] == '(') {
        std::string inner = spec.substr(1, spec.size() >= 2 && spec.back() == ')' ? spec.size() - 2 : spec.size() - 1);
        const size_t comma = inner.find(',');
        if (comma == std::string::npos) return "0";
        return replaceQuotation(
            numberText(linemaps::fieldAt(trim(inner.substr(0, comma)), trim(inner.substr(comma + 1)))));
    }
    return replaceQuotation(spec);
}

bool Builder::condition(const std::string& method) {
    FormX12* x = x12();
    std::optional<bool> yes = x ? x->callCondition(method) : std::nullopt;
    if (!yes) {
        logLine("Filing template: X12 has no condition " + method);
        return false;
    }
    return *yes;
}

// ---------------------------------------------------------------- the walk

void Builder::createXML2(xmlNode* templ, xmlNode* out) {
    for (xmlNode* c = templ ? templ->children : nullptr; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE) {
            const std::string prefix = attrOr(c, "group"), name = attrOr(c, "name"), required = attrOr(c, "required");
            xmlNode* n = newElement(prefix, name);
            if (!n) continue;
            if (!required.empty() && required[0] == 'C') {
                if (!condition(trim(required.size() > 2 ? required.substr(2) : std::string()))) {
                    xmlFreeNode(n);
                    continue;
                }
                if (c->children) createXML2(c, n);
                if (prefix == "sfd" && name == "SelectedFinancialData") {
                    xmlFreeNode(n);
                    createXMLSFD1(out);
                    continue;
                }
                if (int k = t1135Category(prefix, name); k && foreignWriters().t1135)
                    foreignWriters().t1135(*this, n, k);
                if (n->children) xmlAddChild(out, n);
                else xmlFreeNode(n);
            } else if (!required.empty() && required[0] == 'O') {
                if (c->children) createXML2(c, n);
                if (n->children) xmlAddChild(out, n);
                else xmlFreeNode(n);
            } else if (prefix == "comm" && name == "ReturnLine") {
                filed_ = reFileBase();
                const Taxpayer* tp = currentReturn();
                for (const char* mapName : linemaps::kFilingMaps) {
                    FormDataSFD* map = tp ? linemaps::mapCopy(*tp, mapName) : nullptr;
                    if (!map) continue;
                    appendEachRow(out, n, map->fieldCount,
                                  [&](xmlNode* e, int row) { createXMLField(e, row, *map, *tp); });
                    n = newElement(prefix, name);
                }
                xmlFreeNode(n);
            } else {
                if (c->children) createXML2(c, n);
                xmlAddChild(out, n);
                if (prefix == "t1134" && name == "SoftwareRevisionDate") {
                    if (foreignWriters().t1134Summary) foreignWriters().t1134Summary(*this, out);
                    if (foreignWriters().t1134Supplement) foreignWriters().t1134Supplement(*this, out);
                }
            }
        } else if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
            const std::string content = c->content ? reinterpret_cast<const char*>(c->content) : "";
            if (trim(content, " \t\r\n").empty()) continue;
            checkValue(templ, out, nodeValue(content), false, nullptr);
        }
    }
}

void Builder::createXMLField(xmlNode* e, int row, FormDataSFD& map, const Taxpayer& tp) {
    const std::string& code = map.getNetfileFieldName(row);
    const std::string& type = map.getNetfileFieldType(row);
    const std::string text = linemaps::sourceText(tp, map, map.getNetfileFieldValueType(row));
    if (!knownType(type)) {
        if (zeroText(text)) return;
        MsgBox("Wrong format " + type + " found in field: " + code);
        appendLine(e, code, {});
        return;
    }
    // The value as the line maps write it: one rounding per value type.
    std::optional<std::string> v = linemaps::netfileValue(type, text);
    if (v) *v = replaceQuotation(*v);
    if (filed_) {
        // A ReFILE: only what differs from the lines the CRA holds; a line
        // it holds that has no value now is sent as zero.
        auto was = filed_->find(code);
        if (v && (was == filed_->end() || was->second != *v)) appendLine(e, code, *v);
        else if (!v && was != filed_->end()) appendLine(e, code, "0");
        return;
    }
    if (v) appendLine(e, code, *v);
}

const std::map<std::string, std::string>* Builder::reFileBase() const {
    if (templateCode_ != kReFileCreate && templateCode_ != kReFileSend) return nullptr;
    Taxpayer* t = taxpayerAt(session().currTaxpayer);
    if (t && t->filedLines) return &*t->filedLines;
    if (!inReview_)
        logLine("ReFILE: the lines filed are not kept with this return (filed by an earlier version); every line "
                "is sent");
    return nullptr;
}

void Builder::appendEachRow(xmlNode* out, xmlNode* n, int rows, const std::function<void(xmlNode*, int)>& fill) {
    const std::string prefix = n->ns && n->ns->prefix ? reinterpret_cast<const char*>(n->ns->prefix) : "";
    const std::string name = reinterpret_cast<const char*>(n->name);
    for (int row = 0; row < rows; ++row) {
        fill(n, row);
        if (n->children) {
            xmlAddChild(out, n);
            n = newElement(prefix, name);
        }
    }
    xmlFreeNode(n);
}

void Builder::appendLine(xmlNode* returnLine, const std::string& code, const std::string& value) {
    xmlNode* f = newElement("comm", "FieldCode");
    setText(f, code);
    xmlAddChild(returnLine, f);
    xmlNode* v = newElement("comm", "FieldValue");
    if (!value.empty()) setText(v, value);
    xmlAddChild(returnLine, v);
}

// ---------------------------------------------------------------- finishing

xmlNode* Builder::headerRecord() const {
    xmlNode* root = out_ ? xmlDocGetRootElement(out_.get()) : nullptr;
    return firstChildElement(firstChildElement(root));
}

void Builder::setSoapValue(int position, const std::string& text) {
    xmlNode* n = firstChildElement(headerRecord());
    for (int i = 0; i < position && n; ++i) n = nextElement(n);
    if (!n) return;
    while (n->children) {
        xmlNode* c = n->children;
        xmlUnlinkNode(c);
        xmlFreeNode(c);
    }
    setText(n, text);
}

void Builder::addSoapValue(const std::string& prefix, const std::string& name, const std::string& text) {
    xmlNode* record = headerRecord();
    if (!record) return;
    xmlNode* e = newElement(prefix, name);
    setText(e, text);
    xmlAddChild(record, e);
}

void Builder::insertSoapValue(const std::string& prefix, const std::string& name, const std::string& text,
                              int position) {
    xmlNode* n = firstChildElement(headerRecord());
    for (int i = 0; i < position && n; ++i) n = nextElement(n);
    if (!n) return;
    xmlNode* e = newElement(prefix, name);
    setText(e, text);
    xmlAddNextSibling(n, e);
}

bool Builder::writeOutput(const std::string& path) {
    std::string refusal;
    if (writeFileAtomically(path, xmlDocToString(out_.get()), &refusal)) return true;
    MsgBox(failedToSave(refusal.empty() ? path : refusal));
    return false;
}

int Builder::finishBare(const std::string& path, int code) {
    // A required entry left empty would leave its element empty, which the
    // schema refuses without saying which entry it is: the run stops here
    // and names each.
    if (!missing_.rows().empty()) {
        std::string names;
        for (const Finding& f : missing_.rows()) names += "\n" + FindingsList::place(f) + ": " + f.text;
        logLine("Filing document " + path + " not written: " + std::to_string(missing_.rows().size()) +
                " required entries are empty");
        MsgBox("The filing document was not written. These required entries are empty:" + names);
        return -1;
    }
    // A document that was not written is not checked: an older file of
    // that name must not pass for it.
    if (!writeOutput(path)) return -1;
    std::string detail;
    const std::string schema = helpDirectory() + schemaFile(code);
    const int valid = is_valid(path, schema, &detail);
    if (valid == 1) return 0;
    if (valid == 0) {
        logLine("Filing document " + path + " is not valid: " + detail);
        if (contactSupport) MsgBox("Netfile failed XSD validation. Please contact us at " + setting(kSupportEmail) + ".");
        else MsgBox("Netfile failed XSD validation: " + (detail.empty() ? std::string("the document") : detail) + ".");
    } else if (valid == -5) {
        logLine("Filing document " + path + " cannot be read back: " + detail);
        MsgBox("Failed to parse " + path + "\n");
    } else {
        logLine("Schema " + schema + " unusable: " + detail);
        MsgBox("The filing document can't be checked: the schema " + schema +
               " can't be read or used. The return was not filed.");
    }
    return -1;
}

int Builder::finishEnvelope(const std::string& path, int code) {
    auto idText = [](const char* field) { return linemaps::textOf(field, "ID"); };
    auto idWhole = [](const char* field) { return static_cast<int>(linemaps::amount(field, "ID")); };
    setSoapValue(0, idText("SIN"));
    char dob[32];
    std::snprintf(dob, sizeof dob, "%04i-%02i-%02i", idWhole("DOB_year"), idWhole("DOB_month"), idWhole("DOB_day"));
    setSoapValue(1, dob);
    setSoapValue(2, std::to_string(currTaxYear));
    setSoapValue(3, "1");
    setSoapValue(4, "0");
    const std::string nac = idText("NAC");
    if (!nac.empty()) insertSoapValue("t1rq", "NetfileAccessCode", nac, 4);
    insertSoapValue("comm", "OriginatingIP", ExternalIP, 4);
    addTestCaseIdentifier(code, statesTestCase());
    return writeOutput(path) ? 0 : -1;
}

int testCaseNumber(int methodCode) {
    const bool foreign = methodCode == kT1135Create || methodCode == kT1135Send || methodCode == kT1134Create ||
                         methodCode == kT1134Send;
    return static_cast<int>(linemaps::amount(foreign ? "third_number" : "first_no_of_shares", "S3"));
}

bool statesTestCase() { return kCertificationTestBuild && session().CCRAEPS; }

void Builder::addTestCaseIdentifier(int methodCode, bool certification) {
    if (!certification) return;
    // Inserted after position 4 last, it stands before OriginatingIP and NetfileAccessCode.
    if (const int n = testCaseNumber(methodCode); n != 0) insertSoapValue("comm", "TestCaseIdentifier", std::to_string(n), 4);
}

int Builder::createXML1(const std::string& path, int code) {
    errorno = 0;
    missing_ = FindingsList();
    if (!rootNode1_ || !rootNode2_) return -1;
    createXML2(rootNode1_, rootNode2_);
    int result = 0;
    if (!inReview_) {
        if (code == kT1Validate || code == kT1135Validate || code == kT1134Validate) result = finishBare(path, code);
        else if (writesFile(code)) result = finishEnvelope(path, code);
    }
    return errorno == -1 ? -1 : result;
}

int Builder::build(int methodCode, const std::string& barePath, const std::string& transmissionPath) {
    const int v = validationCode(methodCode);
    if (!v || !readXML1(methodCode)) return -2;
    if (!readXML2(v)) return -2;
    int result = createXML1(barePath, v);
    if (result != 0 || inReview_) return result;
    if (!readXML2(methodCode)) return -2;
    return createXML1(transmissionPath, methodCode);
}

} // namespace t1::cra
