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
    TooMany,       // more elements or attributes in all than any document
                   // from outside holds
    OverBudget,    // more than the program reads: its parse would take
                   // longer or hold more memory than the budget of a read
                   // from outside, or the document uses more distinct names
                   // or namespace declarations than any of ours
};

// The most attributes one element of outside XML may carry. The return
// file's carry at most nine and the CRA's documents a few namespaces more;
// the parser's time grows with the square of one element's attributes
// (100,000 take it many seconds), so more are refused before it starts.
inline constexpr size_t kMaxAttributesOfOneElement = 64;

// The most elements, and attributes in all, a document from outside may
// hold: twice what a return file of 10,000 T4 slips of ten entries each
// holds, and far more than any CRA reply or download. Each element and
// attribute read takes a hundred bytes or more and its time (4,000,000
// empty elements, 16 MB, took half a gigabyte), so more are refused
// before the parse.
inline constexpr long kMaxElementsOfOutsideXml = 400000;
inline constexpr long kMaxAttributesOfOutsideXml = 1000000;

// ---- The budget of every read of outside bytes
//
// Whatever shape a document takes within the bounds above, reading it
// (the parse, and the transform a saved download is made into its page
// by) is watched while it runs and stopped past one budget of time and of
// memory: the file is then refused as more than the program reads. The
// bounds below are deterministic and refuse the shapes known to cost the
// parser more than their bytes long before the clock would; the clock and
// the memory are the backstop for any other.
//
// The memory libxml2 and libxslt hold for one read, on its thread: the
// largest return the program admits (10,000 T4 slips, every box filled)
// holds 93 MB as the program saves it, 162 MB written with every box an
// entry. With the file's bytes (64 MB at most) beside it, a read stopped
// here keeps the program under half a gigabyte.
inline constexpr size_t kMaxBytesOfOneRead = size_t{320} << 20;
// The processor time of one read, on its thread (a sanitized build runs
// some five times slower). The largest return admitted is parsed in a
// third of a second.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr long kMaxMillisecondsOfOneRead = 10000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr long kMaxMillisecondsOfOneRead = 10000;
#else
inline constexpr long kMaxMillisecondsOfOneRead = 2000;
#endif
#else
inline constexpr long kMaxMillisecondsOfOneRead = 2000;
#endif
// The most distinct names (and short texts, which the parser keeps in the
// same table) a document from outside may use: the return file has some
// 25 names, the CRA's documents a few hundred. Past some thousands, each
// name the parser reads is looked up along a chain that grows with them.
inline constexpr size_t kMaxNamesOfOutsideXml = 20000;
// The most namespace declarations a document from outside may make: the
// return file makes none, the application's requests ten on their root.
// The parser looks up each prefixed name through every declaration in
// scope.
inline constexpr long kMaxNamespacesOfOutsideXml = 32;
// How deep the elements of an HTML page may nest (the XML parser stops at
// the same depth of its own).
inline constexpr int kMaxDepthOfOutsideHtml = 256;

// Why a read past the budget is refused, after "it is more than this
// program reads": what no `kind` ("return file", "reply", ...) takes.
std::string overBudgetReason(const std::string& kind);

// One read of outside bytes watched against the budget, on this thread,
// from its making to its end: the time the thread spends and the memory
// libxml2 and libxslt hold for it. `spent()` says whether it is past
// either; `onSpent`, when given, is called once at the moment it is (from
// inside libxml2's allocator: it may only set a flag, such as a
// transform's state).
class ReadBudget {
public:
    // `bytes`: the memory the read may hold, when less than
    // kMaxBytesOfOneRead.
    explicit ReadBudget(size_t bytes = kMaxBytesOfOneRead, void (*onSpent)(void*) = nullptr, void* arg = nullptr);
    ~ReadBudget();
    ReadBudget(const ReadBudget&) = delete;
    ReadBudget& operator=(const ReadBudget&) = delete;
    // Whether the read is past its budget; the clock is looked at every
    // so many calls, or at once when asked.
    bool spent(bool lookAtTheClock = false);
    // Called by the allocator with what it holds now.
    void noteHeld(long long heldNow);
    std::string why() const;   // for the log: "time" or "memory"

private:
    long long bytes_ = 0, base_ = 0;
    long startCpu_ = 0;   // microseconds of the thread's processor time
    unsigned calls_ = 0, ticks_ = 0;
    enum { Within, PastTime, PastMemory } state_ = Within;
    void (*onSpent_)(void*) = nullptr;
    void* arg_ = nullptr;
    ReadBudget* outer_ = nullptr;
    void overrun(int why);
};

// What the markup of outside bytes holds, counted without parsing them:
// the start tags and the first start tag that carries more than
// kMaxAttributesOfOneElement attributes. Counting stops past `tagBound`
// start tags or at that tag.
//
// The count reads the bytes as the parser that follows it does, so that
// nothing the parser takes for markup is passed over: where the two could
// differ, the count takes the parser's side or counts more, never less.
// In XML a document type declaration is read as one unit, its quoted
// literals and its internal subset whole (what they hold is no markup of
// the document), and so is each comment, CDATA section and processing
// instruction; the XML parser stops at its document's first fault, so
// what follows one is never read. The HTML parser never stops: there a
// tag's name and attributes are read as it reads them (a name in pieces of
// at most 100 characters, a quote only after "="), a comment ends at the
// first "-->" or "--!>", a document type declaration at its first ">", the
// text of a script or a style at its first "</" and a letter, and nothing
// else (no CDATA section, no processing instruction) is passed over.
enum class Markup { Xml, Html };
struct MarkupCount {
    long startTags = 0;
    long attributes = 0;   // of all the start tags counted
    int crowdedLine = 0;   // the line of the crowded start tag (0: none)
    // (XML) The internal subset of the document type declaration: the
    // bytes between its brackets, [subsetBegin, subsetEnd); none when both
    // are 0.
    size_t subsetBegin = 0;
    size_t subsetEnd = 0;
    // The nodes of other kinds the parser makes or reads as it does an
    // element's: comments, CDATA sections and processing instructions
    // (XML); comments, and what the HTML parser reads as one (a "<!" or
    // "<?" that opens no document type declaration), and the elements the
    // HTML parser makes of its own after an end tag, which no start tag
    // shows (a body and a paragraph after "</html>", a paragraph after
    // "</p>"). They count toward kMaxElementsOfOutsideXml.
    long otherNodes = 0;
    // (HTML) What the parser reads without making a node, keeping a name
    // for it as it does: end tags (every "</"), entity and character
    // references (every "&", wherever it stands) and document type
    // declarations. The end tags past the start tags (at least as many as
    // close no element a start tag opened), the references and the
    // declarations count toward kMaxElementsOfOutsideXml with the nodes.
    long endTags = 0;
    long references = 0;
    long declarations = 0;
};
// Whether the count is past kMaxElementsOfOutsideXml or
// kMaxAttributesOfOutsideXml.
bool pastOutsideBounds(const MarkupCount& m);

struct XmlParse {
    XmlDocPtr doc;
    XmlStatus status = XmlStatus::Ok;
    std::string detail;   // the parser's first complaint, for the log
    int line = 0;         // the line of that complaint (0: none known)
    int code = 0;         // libxml2's number for it (xmlParserErrors)
    MarkupCount markup;   // the count made before the parse
};
MarkupCount countMarkup(std::string_view bytes, long tagBound, Markup kind = Markup::Xml);

// Parses outside XML from memory or from a file, as UTF-8 whatever the
// document declares. Checks that the library is recent enough once. A
// document holding entity references is refused (Unsafe), and so is one
// whose parse met them (an undeclared entity, an entity loop); one with a
// name or value past the parser's bound is TooLong; one with an element of
// more than kMaxAttributesOfOneElement attributes is Invalid, and one of
// more elements (other nodes with them) or attributes in all than
// kMaxElementsOfOutsideXml and kMaxAttributesOfOutsideXml TooMany, both
// refused before the parser starts. While it runs, the parse counts the
// same again as it makes them (TooMany), and is stopped past the budget of
// a read or past kMaxNamespacesOfOutsideXml or kMaxNamesOfOutsideXml
// (OverBudget); comments and processing instructions make no node. The
// internal subset of the document's own document type declaration is never
// read (the parser is handed blanks in its place, the lines kept): what it
// would declare (entities, default attributes) is nothing the application
// uses. The parse stops at the document's first fault.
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
// Parses an HTML page from outside (the import's page) by the HTML
// parser's rules, with no network and as UTF-8, under the same bounds and
// budget: the count before the parse (Invalid for a crowded element,
// TooMany, the end tags, references and declarations with the nodes), and
// while it runs the elements and other nodes it makes, the names it keeps,
// how deep its elements nest, its time and memory (TooMany, OverBudget),
// looked at in every handler the parser calls and between the pieces the
// bytes are handed to it in (the parser keeps names for what it calls no
// handler for: an end tag that closes nothing, a reference in a value, a
// misplaced <html> tag's attributes). Comments make no node.
XmlParse parseOutsideHtml(std::string_view bytes, const std::string& name);
// A file of the application's own configuration folder (a template that
// carries its own DTD), read as outside XML is but with the internal
// subset of its document type declaration kept.
XmlParse parseResourceFile(const std::string& path);

// Whether bytes that are not well-formed are the start of a document that
// ends too soon (a file cut short): everything they hold reads as XML,
// and only their end is missing. `counted` is the count of their parse
// (XmlParse::markup).
bool endsTooSoon(std::string_view bytes, const MarkupCount& counted);

// The return file template "return.xml" of the help folder, whose document
// type declaration is the application's own DTD of the return file.
XmlParse readReturnTemplate();

// Validates the document against the template's DTD (the document's own
// DTD is ignored), element by element in document order, and stops at the
// first element or attribute that does not follow it: a file of many
// faults costs no more than one of one. Ok or Invalid (or the template's
// own failure); `line`, when given, gets the line of the first fault (0:
// none known).
XmlStatus validateAgainstReturnDtd(xmlDoc* doc, std::string& detail, int* line = nullptr);

// Text of a node's children (text and CDATA together), "" for none.
std::string nodeText(const xmlNode* n);
// An attribute's value, or nothing when the attribute is absent.
bool attr(const xmlNode* n, const char* name, std::string& out);
std::string attrOr(const xmlNode* n, const char* name, const std::string& fallback = {});
bool isElement(const xmlNode* n, const char* name);
// The node after `n` in document order within `top` (an element's
// children first, then what follows it, then what follows its parents
// below `top`), without recursion; nothing past the last.
xmlNode* nextInDocumentOrder(const xmlNode* n, const xmlNode* top);

// Text made safe for an XML document: invalid UTF-8 becomes U+FFFD and
// characters XML 1.0 does not allow are dropped.
std::string xmlSafeText(std::string_view text);

// The document serialized as UTF-8 with its XML declaration.
std::string serializeXml(xmlDoc* doc);

} // namespace t1
