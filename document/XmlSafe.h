// Reading XML that comes from outside the application (return files, last
// year's files, the change records kept inside them): no network access, no
// entity substitution, no external DTD, and validation against the
// application's own DTD, never the one the document carries.
#pragma once

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <string_view>

namespace t1 {

struct XmlDocFree {
    void operator()(xmlDoc* d) const { if (d) xmlFreeDoc(d); }
};
using XmlDocPtr = std::unique_ptr<xmlDoc, XmlDocFree>;

enum class XmlStatus {
    Ok,
    NoContext,     // the parser could not be set up
    Unreadable,    // the file cannot be read (detail says why, for the user)
    NotWellFormed, // not XML
    Unsafe,        // entity references, which are never expanded
    TooLong,       // a name or a value longer than the parser holds
    Invalid,       // does not follow the application's DTD, or an element
                   // carries more attributes than any of ours
};

struct XmlParse {
    XmlDocPtr doc;
    XmlStatus status = XmlStatus::Ok;
    std::string detail;   // the parser's first complaint, for the log
    int line = 0;         // the line of that complaint (0: none known)
    int code = 0;         // libxml2's number for it (xmlParserErrors)
};

// The most attributes one element of outside XML may carry. The return
// file's carry at most nine and the CRA's documents a few namespaces more;
// the parser's time grows with the square of one element's attributes
// (100,000 take it many seconds), so more are refused before it starts.
inline constexpr size_t kMaxAttributesOfOneElement = 64;

// What the markup of outside bytes holds, counted without parsing them:
// the start tags (a "<" that opens a name, outside comments, CDATA
// sections and processing instructions; in HTML also outside the text of
// scripts and styles) and the first start tag that carries more than
// kMaxAttributesOfOneElement attributes. Counting stops past `tagBound`
// start tags or at that tag. Quoted values are passed over whole, and HTML's
// unquoted values and bare names count as attributes too.
enum class Markup { Xml, Html };
struct MarkupCount {
    long startTags = 0;
    int crowdedLine = 0;   // the line of the crowded start tag (0: none)
};
MarkupCount countMarkup(std::string_view bytes, long tagBound, Markup kind = Markup::Xml);

// Parses outside XML from memory or from a file. Checks that the library is
// recent enough once. A document holding entity references is refused
// (Unsafe), and so is one whose parse met them (an undeclared entity, an
// entity loop); one with a name or value past the parser's bound is
// TooLong; one with an element of more than kMaxAttributesOfOneElement
// attributes is Invalid, refused before the parser starts.
// `readOnly`: the tree is only read, never changed, so short texts may be
// kept inside their nodes. The bytes are read in pieces, never copied whole.
XmlParse parseOutsideXml(std::string_view bytes, const std::string& name, bool readOnly = false);
// What a parse lets go of as it reads, so that a large document is never
// held whole in the tree.
struct ParseTrim {
    // An element the parse may let go of as soon as it is complete: the
    // tree never holds it, nor what it holds. Asked of every element once
    // it ends.
    bool (*dropped)(const xmlNode* element) = nullptr;
    // The most bytes of text an element keeps (0: all of it); what its text
    // holds past that is read and let go of, so a text that long is still
    // seen to be longer than its bound.
    size_t (*textBound)(const xmlNode* element) = nullptr;
};
XmlParse parseOutsideXml(std::string_view bytes, const std::string& name, bool readOnly, const ParseTrim& trim);
XmlParse parseOutsideFile(const std::string& path, bool readOnly = false);

// Whether bytes that are not well-formed are the start of a document that
// ends too soon (a file cut short): everything they hold reads as XML,
// and only their end is missing.
bool endsTooSoon(std::string_view bytes);

// The return file template "return.xml" of the help folder, whose document
// type declaration is the application's own DTD of the return file.
XmlParse readReturnTemplate();

// Validates the document against the template's DTD (the document's own
// DTD is ignored). Ok or Invalid (or the template's own failure); `line`,
// when given, gets the line of the first fault (0: none known).
XmlStatus validateAgainstReturnDtd(xmlDoc* doc, std::string& detail, int* line = nullptr);

// Text of a node's children (text and CDATA together), "" for none.
std::string nodeText(const xmlNode* n);
// An attribute's value, or nothing when the attribute is absent.
bool attr(const xmlNode* n, const char* name, std::string& out);
std::string attrOr(const xmlNode* n, const char* name, const std::string& fallback = {});
bool isElement(const xmlNode* n, const char* name);

// Text made safe for an XML document: invalid UTF-8 becomes U+FFFD and
// characters XML 1.0 does not allow are dropped.
std::string xmlSafeText(std::string_view text);

// The document serialized as UTF-8 with its XML declaration.
std::string serializeXml(xmlDoc* doc);

} // namespace t1
