#include "document/XmlSafe.h"

#include "document/Resources.h"
#include "model/Messages.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/valid.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlversion.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace t1 {

namespace {

// Collects libxml2's complaints instead of letting them reach stderr, and
// puts the previous handlers back when done.
class ErrorCapture {
public:
    ErrorCapture()
        : savedStructured_(xmlStructuredError), savedStructuredCtx_(xmlStructuredErrorContext),
          savedGeneric_(xmlGenericError), savedGenericCtx_(xmlGenericErrorContext) {
        xmlSetStructuredErrorFunc(this, &ErrorCapture::structured);
        xmlSetGenericErrorFunc(this, &ErrorCapture::generic);
    }
    ~ErrorCapture() {
        xmlSetStructuredErrorFunc(savedStructuredCtx_, savedStructured_);
        xmlSetGenericErrorFunc(savedGenericCtx_, savedGeneric_);
    }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    std::string first;

    static void structured(void* ctx, xmlErrorPtr e) {
        auto* self = static_cast<ErrorCapture*>(ctx);
        if (!self || !e || e->level < XML_ERR_ERROR || !self->first.empty()) return;
        std::string msg = e->message ? e->message : "error";
        while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
        self->first = "line " + std::to_string(e->line) + ": " + msg;
    }
    static void generic(void* ctx, const char* fmt, ...) {
        auto* self = static_cast<ErrorCapture*>(ctx);
        if (!self || !self->first.empty()) return;
        char buf[512];
        va_list ap;
        va_start(ap, fmt);
        std::vsnprintf(buf, sizeof buf, fmt, ap);
        va_end(ap);
        std::string msg = buf;
        while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
        self->first = msg;
    }

private:
    xmlStructuredErrorFunc savedStructured_;
    void* savedStructuredCtx_;
    xmlGenericErrorFunc savedGeneric_;
    void* savedGenericCtx_;
};

void checkLibrary() {
    static const bool checked = [] {
        xmlInitParser();
        // The return file needs libxml2 2.9.4 or later.
        if (std::atoi(xmlParserVersion) < 20904)
            logLine(std::string("libxml2 ") + xmlParserVersion + " is older than 2.9.4");
        return true;
    }();
    (void)checked;
}

bool holdsEntityReference(const xmlNode* n) {
    for (; n; n = n->next) {
        if (n->type == XML_ENTITY_REF_NODE || n->type == XML_ENTITY_NODE) return true;
        if (n->type == XML_ELEMENT_NODE) {
            for (const xmlAttr* a = n->properties; a; a = a->next)
                if (holdsEntityReference(a->children)) return true;
            if (holdsEntityReference(n->children)) return true;
        }
    }
    return false;
}

// No network, no entity substitution, no external DTD, no default
// attributes from the document's DTD, no XInclude.
constexpr int kOutsideOptions = XML_PARSE_NONET;

} // namespace

namespace {

// The element a parse lets go of, per parser context (a parse runs on one
// thread, from its start to its end).
thread_local DroppedElement droppedElement = nullptr;

void endElementDropping(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    xmlNode* ended = ctxt->node;
    xmlSAX2EndElementNs(ctx, localname, prefix, uri);
    if (ended && ended != ctxt->node && ended->type == XML_ELEMENT_NODE && ended->parent && droppedElement &&
        droppedElement(ended)) {
        xmlUnlinkNode(ended);
        xmlFreeNode(ended);
        // The parent's last child may now be text: text that follows is
        // joined to it the careful way, not by the parser's running length
        // of the text it last made (which is another node's).
        ctxt->nodemem = 0;
    }
}

} // namespace

XmlParse parseOutsideXml(std::string_view bytes, const std::string& name, bool readOnly) {
    return parseOutsideXml(bytes, name, readOnly, nullptr);
}

XmlParse parseOutsideXml(std::string_view bytes, const std::string& name, bool readOnly, DroppedElement drop) {
    checkLibrary();
    XmlParse r;
    ErrorCapture errors;
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) {
        r.status = XmlStatus::NoContext;
        return r;
    }
    struct Dropping {
        explicit Dropping(DroppedElement d) { droppedElement = d; }
        ~Dropping() { droppedElement = nullptr; }
    } dropping(drop);
    if (drop && ctxt->sax) ctxt->sax->endElementNs = endElementDropping;
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        xmlFreeParserCtxt(ctxt);
        r.status = XmlStatus::NotWellFormed;
        r.detail = "document too large";
        return r;
    }
    xmlDoc* doc = xmlCtxtReadMemory(ctxt, bytes.data(), static_cast<int>(bytes.size()), name.c_str(), nullptr,
                                    kOutsideOptions | (readOnly ? XML_PARSE_COMPACT : 0));
    const bool wellFormed = doc && ctxt->wellFormed;
    xmlFreeParserCtxt(ctxt);
    r.doc.reset(doc);
    if (!wellFormed || !xmlDocGetRootElement(doc)) {
        r.doc.reset();
        r.status = XmlStatus::NotWellFormed;
        r.detail = errors.first.empty() ? "not well-formed" : errors.first;
        return r;
    }
    if (holdsEntityReference(doc->children)) {
        r.doc.reset();
        r.status = XmlStatus::Unsafe;
        r.detail = "entity reference";
        return r;
    }
    return r;
}

XmlParse parseOutsideFile(const std::string& path, bool readOnly) {
    std::string why;
    auto bytes = readWholeFile(path, &why);
    if (!bytes) {
        XmlParse r;
        r.status = XmlStatus::Unreadable;
        r.detail = why;
        return r;
    }
    return parseOutsideXml(*bytes, path, readOnly);
}

XmlParse readReturnTemplate() {
    std::string path = helpDirectory() + "return.xml";
    XmlParse r = parseOutsideFile(path);
    if (r.status != XmlStatus::Ok) {
        logLine("Return file template " + path + " unusable: " + r.detail);
        return r;
    }
    if (!r.doc->intSubset) {
        logLine("Return file template " + path + " has no document type definition");
        r.doc.reset();
        r.status = XmlStatus::Invalid;
        r.detail = "template without DTD";
    }
    return r;
}

XmlStatus validateAgainstReturnDtd(xmlDoc* doc, std::string& detail) {
    XmlParse templ = readReturnTemplate();
    if (templ.status != XmlStatus::Ok) {
        detail = "the application's DTD cannot be read";
        return templ.status == XmlStatus::NoContext ? XmlStatus::NoContext : XmlStatus::Invalid;
    }
    ErrorCapture errors;
    xmlValidCtxtPtr v = xmlNewValidCtxt();
    if (!v) return XmlStatus::NoContext;
    v->userData = &errors;
    v->error = &ErrorCapture::generic;
    v->warning = nullptr;
    int ok = xmlValidateDtd(v, doc, templ.doc->intSubset);
    xmlFreeValidCtxt(v);
    if (ok != 1) {
        detail = errors.first.empty() ? "not valid" : errors.first;
        return XmlStatus::Invalid;
    }
    return XmlStatus::Ok;
}

namespace {
// The text of a node list that is one text node (the common case: a value
// or an attribute without entities), read in place.
const xmlChar* loneText(const xmlNode* list) {
    return list && list->type == XML_TEXT_NODE && !list->next && list->content ? list->content : nullptr;
}
} // namespace

std::string nodeText(const xmlNode* n) {
    if (!n) return {};
    if (n->type == XML_ELEMENT_NODE)
        if (const xmlChar* t = loneText(n->children)) return reinterpret_cast<const char*>(t);
    xmlChar* c = xmlNodeGetContent(n);
    if (!c) return {};
    std::string s(reinterpret_cast<const char*>(c));
    xmlFree(c);
    return s;
}

bool attr(const xmlNode* n, const char* name, std::string& out) {
    if (!n) return false;
    xmlAttr* a = xmlHasProp(const_cast<xmlNode*>(n), reinterpret_cast<const xmlChar*>(name));
    if (!a) return false;
    if (const xmlChar* t = loneText(a->children)) {
        out = reinterpret_cast<const char*>(t);
        return true;
    }
    xmlChar* v = xmlNodeListGetString(n->doc, a->children, 1);
    out = v ? reinterpret_cast<const char*>(v) : "";
    if (v) xmlFree(v);
    return true;
}

std::string attrOr(const xmlNode* n, const char* name, const std::string& fallback) {
    std::string v;
    return attr(n, name, v) ? v : fallback;
}

bool isElement(const xmlNode* n, const char* name) {
    return n && n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

std::string xmlSafeText(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        unsigned char c = p[i];
        if (c < 0x80) {
            if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') out += static_cast<char>(c);
            ++i;
            continue;
        }
        int len = 0;
        unsigned cp = 0;
        if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; }
        bool ok = len > 0 && i + static_cast<size_t>(len) <= n;
        for (int k = 1; ok && k < len; ++k) {
            unsigned char cc = p[i + static_cast<size_t>(k)];
            if ((cc & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (cc & 0x3F);
        }
        if (ok) {
            // Overlong forms, surrogates, values past U+10FFFF and the two
            // non-characters XML excludes.
            if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
                (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF || cp == 0xFFFE || cp == 0xFFFF)
                ok = false;
        }
        if (ok) {
            out.append(s.substr(i, static_cast<size_t>(len)));
            i += static_cast<size_t>(len);
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

std::string serializeXml(xmlDoc* doc) {
    xmlChar* mem = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(doc, &mem, &size, "UTF-8");
    std::string out;
    if (mem) {
        out.assign(reinterpret_cast<const char*>(mem), static_cast<size_t>(size));
        xmlFree(mem);
    }
    return out;
}

} // namespace t1
