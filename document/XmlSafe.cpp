#include "document/XmlSafe.h"

#include "document/Resources.h"
#include "model/Messages.h"

#include <libxml/HTMLparser.h>
#include <libxml/SAX2.h>
#include <libxml/dict.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/valid.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlversion.h>

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <malloc.h>
#include <time.h>

namespace t1 {

// ---- What libxml2 and libxslt hold, counted per thread

namespace {

// The bytes libxml2 (and libxslt, which allocates through it) holds that
// this thread allocated, less those it freed; and the read being watched
// on this thread, if any. A block freed on another thread than the one
// that allocated it moves the two totals apart by its size: a budget
// looks only at what its thread's total does while it runs.
thread_local long long heldByThread = 0;
thread_local ReadBudget* watching = nullptr;

void held(long long change) {
    heldByThread += change;
    if (watching && change > 0) watching->noteHeld(heldByThread);
}

void* countedMalloc(size_t n) {
    void* p = std::malloc(n);
    if (p) held(static_cast<long long>(malloc_usable_size(p)));
    return p;
}
void* countedRealloc(void* p, size_t n) {
    const long long before = p ? static_cast<long long>(malloc_usable_size(p)) : 0;
    void* q = std::realloc(p, n);
    if (q) held(static_cast<long long>(malloc_usable_size(q)) - before);
    return q;
}
void countedFree(void* p) {
    if (!p) return;
    heldByThread -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
char* countedStrdup(const char* s) {
    if (!s) return nullptr;
    const size_t n = std::strlen(s) + 1;
    auto* p = static_cast<char*>(countedMalloc(n));
    if (p) std::memcpy(p, s, n);
    return p;
}

// Installed before anything else of libxml2 is used (a block the library
// allocated before with the C library's own functions is freed the same
// way by these).
bool countingAllocators() {
    static const bool installed = [] {
        xmlMemSetup(countedFree, countedMalloc, countedRealloc, countedStrdup);
        xmlGcMemSetup(countedFree, countedMalloc, countedMalloc, countedRealloc, countedStrdup);
        return true;
    }();
    return installed;
}
[[maybe_unused]] const bool countingAtStart = countingAllocators();

long threadMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<long>(t.tv_sec) * 1000000L + t.tv_nsec / 1000;
}

} // namespace

ReadBudget::ReadBudget(size_t bytes, void (*onSpent)(void*), void* arg)
    : bytes_(static_cast<long long>(std::min(bytes, kMaxBytesOfOneRead))), base_(heldByThread),
      startCpu_(threadMicroseconds()), onSpent_(onSpent), arg_(arg), outer_(watching) {
    countingAllocators();
    watching = this;
}

ReadBudget::~ReadBudget() { watching = outer_; }

void ReadBudget::overrun(int why) {
    if (state_ != Within) return;
    state_ = why == PastTime ? PastTime : PastMemory;
    if (onSpent_) onSpent_(arg_);
}

void ReadBudget::noteHeld(long long heldNow) {
    if (heldNow - base_ > bytes_) overrun(PastMemory);
    // The clock costs more than an allocation: looked at now and then.
    if ((++calls_ & 1023) == 0 && threadMicroseconds() - startCpu_ > kMaxMillisecondsOfOneRead * 1000L)
        overrun(PastTime);
}

bool ReadBudget::spent(bool lookAtTheClock) {
    if (state_ == Within && (lookAtTheClock || (++ticks_ & 255) == 0) &&
        threadMicroseconds() - startCpu_ > kMaxMillisecondsOfOneRead * 1000L)
        overrun(PastTime);
    return state_ != Within;
}

std::string ReadBudget::why() const {
    return state_ == PastTime ? "past the time of one read" : state_ == PastMemory ? "past the memory of one read" : "";
}

std::string overBudgetReason(const std::string& kind) {
    return "reading it would take longer or hold more memory than any " + kind + " does";
}

bool pastOutsideBounds(const MarkupCount& m) {
    const long read = m.startTags + m.otherNodes + std::max(0L, m.endTags - m.startTags) + m.references +
                      m.declarations;
    return read > kMaxElementsOfOutsideXml || m.attributes > kMaxAttributesOfOutsideXml;
}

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
    int line = 0;
    int code = 0;

    static void structured(void* ctx, xmlErrorPtr e) {
        auto* self = static_cast<ErrorCapture*>(ctx);
        if (!self || !e || e->level < XML_ERR_ERROR || !self->first.empty()) return;
        std::string msg = e->message ? e->message : "error";
        while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
        // (A name or value of the document in the message is cut short: the
        // log keeps no more of it than a person would read.)
        msg = shownText(msg, kShownReplyText);
        self->first = "line " + std::to_string(e->line) + ": " + msg;
        self->line = e->line;
        self->code = e->code;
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
        countingAllocators();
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
// attributes from the document's DTD, no XInclude; and the bytes are
// UTF-8 whatever the document declares, so the parser reads the same
// markup as the count before it.
constexpr int kOutsideOptions = XML_PARSE_NONET | XML_PARSE_IGNORE_ENC;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool mentions(std::string_view message, std::string_view words) {
    const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    return std::search(message.begin(), message.end(), words.begin(), words.end(),
                       [&](char a, char b) { return lower(static_cast<unsigned char>(a)) == b; }) != message.end();
}

// A fault that is the parser's own bound on a name or a value. Only a
// name's has a code of its own; the others share theirs with faults of
// another kind and tell the bound in words.
bool pastParserBound(int code, std::string_view message) {
    switch (code) {
    case XML_ERR_NAME_TOO_LONG: return true;
    case XML_ERR_INTERNAL_ERROR: return mentions(message, "huge input lookup");
    case XML_ERR_NO_MEMORY: return mentions(message, "huge text node");
    case XML_ERR_ATTRIBUTE_NOT_FINISHED:
    case XML_ERR_LITERAL_NOT_FINISHED: return mentions(message, "too long");
    case XML_ERR_COMMENT_NOT_FINISHED:
    case XML_ERR_PI_NOT_FINISHED:
    case XML_ERR_CDATA_NOT_FINISHED: return mentions(message, "too big");
    default: return false;
    }
}

// A fault met in following an entity reference (general or parameter):
// one not declared, a loop, or one the parser may not follow.
bool entityFault(int code) {
    switch (code) {
    case XML_ERR_PEREF_AT_EOF:
    case XML_ERR_PEREF_IN_PROLOG:
    case XML_ERR_PEREF_IN_EPILOG:
    case XML_ERR_PEREF_IN_INT_SUBSET:
    case XML_ERR_UNDECLARED_ENTITY:
    case XML_WAR_UNDECLARED_ENTITY:
    case XML_ERR_UNPARSED_ENTITY:
    case XML_ERR_ENTITY_IS_EXTERNAL:
    case XML_ERR_ENTITY_IS_PARAMETER:
    case XML_ERR_ENTITY_PE_INTERNAL:
    case XML_ERR_ENTITY_LOOP:
    case XML_ERR_ENTITY_BOUNDARY:
    case XML_ERR_ENTITY_PROCESSING: return true;
    default: return false;
    }
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool startsWithNoCase(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && mentions(s.substr(0, p.size()), p);
}

// Past the first `end` at or after `from` (the end of the bytes when none).
size_t past(std::string_view bytes, size_t from, std::string_view end) {
    const size_t at = bytes.find(end, std::min(from, bytes.size()));
    return at == std::string_view::npos ? bytes.size() : at + end.size();
}

// Past the quoted literal whose opening quote is at `i`.
size_t pastLiteral(std::string_view bytes, size_t i) { return past(bytes, i + 1, bytes.substr(i, 1)); }

size_t line(std::string_view bytes, size_t at) {
    return 1 + static_cast<size_t>(std::count(bytes.begin(), bytes.begin() + static_cast<long>(at), '\n'));
}

// ---- XML

// The attributes of the start tag whose name begins at `i`, counted up to
// one past the bound; `i` ends at the tag's ">" (or the end). Any bytes
// make progress: what is not a name, a "=" or a value is a name. (The
// parser stops at the first fault of a tag, so only a well-formed one is
// read further than this reads it.)
size_t attributesOfXmlTag(std::string_view bytes, size_t& i) {
    const size_t n = bytes.size();
    auto nameEnds = [](char c) { return isSpace(c) || c == '=' || c == '>' || c == '/'; };
    while (i < n && !nameEnds(bytes[i])) ++i;   // the tag's name
    size_t count = 0;
    while (i < n && count <= kMaxAttributesOfOneElement) {
        const char c = bytes[i];
        if (c == '>') break;
        if (isSpace(c) || c == '/') {
            ++i;
            continue;
        }
        if (c == '"' || c == '\'' || c == '=') {
            // A value without a name: passed over as one.
            i = c == '=' ? i + 1 : pastLiteral(bytes, i);
            ++count;
            continue;
        }
        while (i < n && !nameEnds(bytes[i])) ++i;
        ++count;
        while (i < n && isSpace(bytes[i])) ++i;
        if (i >= n || bytes[i] != '=') continue;
        ++i;
        while (i < n && isSpace(bytes[i])) ++i;
        if (i < n && (bytes[i] == '"' || bytes[i] == '\'')) i = pastLiteral(bytes, i);
        else
            while (i < n && !isSpace(bytes[i]) && bytes[i] != '>') ++i;
    }
    return count;
}

// The internal subset that begins at `i` (past its "["): where its closing
// "]" stands (the end of the bytes when none). Its declarations are read
// whole, their literals with them, and so are its comments and processing
// instructions.
size_t subsetEndFrom(std::string_view bytes, size_t i) {
    const size_t n = bytes.size();
    while (i < n) {
        const char c = bytes[i];
        const std::string_view rest = bytes.substr(i);
        if (c == ']') return i;
        if (rest.starts_with("<!--")) i = past(bytes, i + 4, "-->");
        else if (rest.starts_with("<?")) i = past(bytes, i + 2, "?>");
        else if (c == '<') {
            for (++i; i < n && bytes[i] != '>';)
                i = bytes[i] == '"' || bytes[i] == '\'' ? pastLiteral(bytes, i) : i + 1;
            if (i < n) ++i;
        } else if (c == '"' || c == '\'') i = pastLiteral(bytes, i);
        else ++i;
    }
    return n;
}

// Past the document type declaration that begins at `i` ("<!DOCTYPE"): its
// literals whole, its internal subset (whose place is kept in `out`, for
// the first declaration) passed over.
size_t pastDocType(std::string_view bytes, size_t i, MarkupCount& out) {
    const size_t n = bytes.size();
    for (i += 9; i < n;) {
        const char c = bytes[i];
        if (c == '>') return i + 1;
        if (c == '"' || c == '\'') {
            i = pastLiteral(bytes, i);
        } else if (c == '[') {
            const size_t end = subsetEndFrom(bytes, i + 1);
            if (out.subsetBegin == 0 && out.subsetEnd == 0) {
                out.subsetBegin = i + 1;
                out.subsetEnd = end;
            }
            i = end + 1;
        } else {
            ++i;
        }
    }
    return n;
}

// ---- HTML, as libxml2's HTML parser reads it

bool htmlNameStart(char c) { return isAsciiLetter(c) || c == '_' || c == ':' || c == '.'; }
bool htmlNameChar(char c) { return htmlNameStart(c) || (c >= '0' && c <= '9') || c == '-'; }
// The parser reads a name in pieces of at most this many characters: the
// rest of a longer one is read as further names.
constexpr size_t kHtmlNamePiece = 100;

// Past the name that begins at `i` (`i` itself when none begins there).
size_t pastHtmlName(std::string_view bytes, size_t i) {
    if (i >= bytes.size() || !htmlNameStart(bytes[i])) return i;
    const size_t end = std::min(bytes.size(), i + kHtmlNamePiece);
    while (i < end && htmlNameChar(bytes[i])) ++i;
    return i;
}

size_t pastBlanks(std::string_view bytes, size_t i) {
    while (i < bytes.size() && isSpace(bytes[i])) ++i;
    return i;
}

bool htmlTagEnds(std::string_view bytes, size_t i) {
    return i >= bytes.size() || bytes[i] == '>' || (bytes[i] == '/' && i + 1 < bytes.size() && bytes[i + 1] == '>');
}

// The attributes of the HTML start tag whose name begins at `i`, counted
// up to one past the bound; `i` ends at the tag's ">" or "/>" (or the
// end), and `name` gets the tag's name in lower case.
size_t attributesOfHtmlTag(std::string_view bytes, size_t& i, std::string& name) {
    const size_t n = bytes.size();
    const size_t nameEnd = pastHtmlName(bytes, i);
    name.assign(bytes.substr(i, nameEnd - i));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    i = pastBlanks(bytes, nameEnd);
    size_t count = 0;
    while (!htmlTagEnds(bytes, i) && count <= kMaxAttributesOfOneElement) {
        const size_t at = pastHtmlName(bytes, i);
        if (at == i) {
            // No name: what stands there, up to a blank or the tag's end, is
            // passed over (a quote too: it opens nothing here).
            while (i < n && !isSpace(bytes[i]) && !htmlTagEnds(bytes, i)) ++i;
        } else {
            ++count;
            i = pastBlanks(bytes, at);
            if (i < n && bytes[i] == '=') {
                i = pastBlanks(bytes, i + 1);
                if (i < n && (bytes[i] == '"' || bytes[i] == '\'')) i = pastLiteral(bytes, i);
                else
                    while (i < n && bytes[i] != '>' && !isSpace(bytes[i])) ++i;
            }
        }
        i = pastBlanks(bytes, i);
    }
    return count;
}

// Where the next `what` at or after a place stands, found once for all the
// places asked about in turn (each later than the one before): the bytes
// are searched for it once, not once for each place.
struct NextOf {
    std::string_view what;
    size_t at = 0;
    bool known = false;
    // Past the first `what` at or after `from` (the end of the bytes when
    // none).
    size_t past(std::string_view bytes, size_t from) {
        if (!known || (at != std::string_view::npos && at < from)) {
            at = bytes.find(what, from);
            known = true;
        }
        return at == std::string_view::npos ? bytes.size() : at + what.size();
    }
};

// Past an HTML comment that begins at `i` ("<!--"): at its first "-->" or
// "--!>".
size_t pastHtmlComment(std::string_view bytes, size_t i, NextOf& close, NextOf& bangClose) {
    return std::min(close.past(bytes, i + 4), bangClose.past(bytes, i + 4));
}

// To the end of the text of a script or a style that begins at `i`: its
// first "</" followed by a letter.
size_t rawTextEnd(std::string_view bytes, size_t i) {
    for (i = bytes.find("</", i); i != std::string_view::npos; i = bytes.find("</", i + 1))
        if (i + 2 < bytes.size() && isAsciiLetter(bytes[i + 2])) return i;
    return bytes.size();
}

} // namespace

namespace {
// Past the "</" of an HTML end tag at `i`, counted. What follows the end of
// the page or of a paragraph is put in elements the parser makes of its
// own, which no start tag shows: a page's end ("</html>") may be followed
// by a body and a paragraph made anew, a paragraph's end by a paragraph.
// Those are counted with the end tag.
size_t pastHtmlEndTag(std::string_view bytes, size_t i, MarkupCount& out) {
    ++out.endTags;
    const size_t nameEnd = pastHtmlName(bytes, i + 2);
    std::string name(bytes.substr(i + 2, nameEnd - i - 2));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "html") out.otherNodes += 2;
    else if (name == "p") out.otherNodes += 1;
    return i + 2;
}
} // namespace

MarkupCount countMarkup(std::string_view bytes, long tagBound, Markup kind) {
    MarkupCount out;
    const size_t n = bytes.size();
    std::string name;   // (HTML) the tag's, lower case
    NextOf close{"-->"}, bangClose{"--!>"};   // (HTML) the ends of comments
    for (size_t i = bytes.find('<'); i < n && out.startTags <= tagBound; i = bytes.find('<', i)) {
        const size_t tag = i;
        const std::string_view rest = bytes.substr(i);
        const char next = rest.size() > 1 ? rest[1] : '\0';
        bool opensTag = false;
        if (kind == Markup::Xml) {
            if (rest.starts_with("<!--")) i = past(bytes, i + 4, "-->"), ++out.otherNodes;
            else if (rest.starts_with("<![CDATA[")) i = past(bytes, i + 9, "]]>"), ++out.otherNodes;
            else if (rest.starts_with("<?")) i = past(bytes, i + 2, "?>"), ++out.otherNodes;
            else if (rest.starts_with("<!DOCTYPE")) i = pastDocType(bytes, i, out);
            else opensTag = std::isalpha(static_cast<unsigned char>(next)) || next == '_' || next == ':' ||
                            static_cast<unsigned char>(next) >= 0x80;
        } else {
            if (rest.starts_with("<!--")) i = pastHtmlComment(bytes, i, close, bangClose), ++out.otherNodes;
            else if (startsWithNoCase(rest, "<!doctype")) i = past(bytes, i + 9, ">"), ++out.declarations;
            else if (next == '!' || next == '?') ++out.otherNodes;   // read as a comment, or as an instruction
            else if (next == '/') i = pastHtmlEndTag(bytes, i, out);
            else opensTag = isAsciiLetter(next);
        }
        if (!opensTag) {
            if (i == tag) ++i;   // a "<" that opens nothing
            continue;
        }
        ++i;
        ++out.startTags;
        const size_t attributes =
            kind == Markup::Xml ? attributesOfXmlTag(bytes, i) : attributesOfHtmlTag(bytes, i, name);
        out.attributes += static_cast<long>(attributes);
        if (attributes > kMaxAttributesOfOneElement) {
            out.crowdedLine = static_cast<int>(line(bytes, tag));
            break;
        }
        // The text of an HTML script or style is no markup, up to where the
        // parser ends it.
        if (kind == Markup::Html && i < n && bytes[i] == '>' && (name == "script" || name == "style"))
            i = rawTextEnd(bytes, i + 1);
    }
    // (Every "&" is counted, a script's and a comment's too: more than the
    // parser reads as references, never fewer.)
    if (kind == Markup::Html) out.references = static_cast<long>(std::count(bytes.begin(), bytes.end(), '&'));
    return out;
}

namespace {

// What the parse under way lets go of (a parse runs on one thread, from its
// start to its end), and the element whose text is being bounded with what
// it has been given so far.
struct Trimming {
    const ParseTrim* trim = nullptr;
    const xmlNode* bounded = nullptr;
    size_t seen = 0;
};
thread_local Trimming trimming;

void endElementTrimming(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    xmlNode* ended = ctxt->node;
    xmlSAX2EndElementNs(ctx, localname, prefix, uri);
    if (ended == trimming.bounded) trimming.bounded = nullptr;
    if (ended && ended != ctxt->node && ended->type == XML_ELEMENT_NODE && ended->parent && trimming.trim &&
        trimming.trim->dropped && trimming.trim->dropped(ended)) {
        xmlUnlinkNode(ended);
        xmlFreeNode(ended);
        // The parent's last child may now be text: text that follows is
        // joined to it the careful way, not by the parser's running length
        // of the text it last made (which is another node's).
        ctxt->nodemem = 0;
    }
}

// Text of the element being read, kept up to its bound.
void keepWithinBound(void* ctx, const xmlChar* ch, int len, void (*keep)(void*, const xmlChar*, int)) {
    const xmlNode* at = static_cast<xmlParserCtxtPtr>(ctx)->node;
    const size_t bound = at && trimming.trim && trimming.trim->textBound ? trimming.trim->textBound(at) : 0;
    if (bound == 0 || len <= 0) {
        keep(ctx, ch, len);
        return;
    }
    if (at != trimming.bounded) {
        trimming.bounded = at;
        trimming.seen = 0;
    }
    const size_t room = trimming.seen < bound ? bound - trimming.seen : 0;
    trimming.seen += static_cast<size_t>(len);
    if (room > 0) keep(ctx, ch, static_cast<int>(std::min(room, static_cast<size_t>(len))));
}
void charactersWithinBound(void* ctx, const xmlChar* ch, int len) { keepWithinBound(ctx, ch, len, xmlSAX2Characters); }
void cdataWithinBound(void* ctx, const xmlChar* ch, int len) { keepWithinBound(ctx, ch, len, xmlSAX2CDataBlock); }

// The bytes handed to the parser a piece at a time, as a file's would be:
// it holds a window of them, never a whole copy. The internal subset of the
// document type declaration is handed over as blanks (its lines kept), so
// nothing it declares is read. Once the XML parser has met a fault the
// bytes end: the parser would go on reading the rest for further faults,
// and what it spends on it is bounded by nothing the count before the
// parse could see. (The HTML parser reads past its faults, as the count
// before it does.)
struct Pieces {
    std::string_view bytes;
    size_t blankFrom = 0, blankTo = 0;
    xmlParserCtxtPtr ctxt = nullptr;
    bool toTheFirstFault = true;
    size_t at = 0;
};
// Copies the `n` bytes from `at` into `buffer`, what lies in the internal
// subset [from, to) as blanks, its line ends kept.
void copyPiece(std::string_view bytes, size_t at, size_t n, size_t from, size_t to, char* buffer) {
    std::memcpy(buffer, bytes.data() + at, n);
    for (size_t k = std::max(at, from); k < std::min(at + n, to); ++k)
        if (buffer[k - at] != '\n') buffer[k - at] = ' ';
}

// ---- The parse watched while it runs

// What the parse under way on this thread has made so far, against the
// bounds of outside XML, and the budget of its time and memory. Each node
// the parser makes passes through one of the handlers below, which count
// it and stop the parser past a bound (xmlStopParser may be called from a
// handler, never from the allocator or the reading of a piece: it frees
// the parser's input).
struct Watch {
    ReadBudget* budget = nullptr;
    bool html = false;
    xmlSAXHandler next{};   // the handlers that make the tree
    long nodes = 0, attributes = 0, namespaces = 0;
    XmlStatus stop = XmlStatus::Ok;
    std::string why;
};
thread_local Watch* watch = nullptr;

// Whether the parse is past a bound now; the first one met is kept.
bool past(Watch& w, xmlParserCtxtPtr ctxt) {
    if (w.stop != XmlStatus::Ok) return true;
    if (w.nodes > kMaxElementsOfOutsideXml || w.attributes > kMaxAttributesOfOutsideXml) {
        w.stop = XmlStatus::TooMany;
        w.why = "more than " + std::to_string(kMaxElementsOfOutsideXml) + " elements and other nodes or " +
                std::to_string(kMaxAttributesOfOutsideXml) + " attributes";
    } else if (w.namespaces > kMaxNamespacesOfOutsideXml) {
        w.stop = XmlStatus::OverBudget;
        w.why = "more than " + std::to_string(kMaxNamespacesOfOutsideXml) + " namespace declarations";
    } else if (ctxt->dict && static_cast<size_t>(xmlDictSize(ctxt->dict)) > kMaxNamesOfOutsideXml) {
        w.stop = XmlStatus::OverBudget;
        w.why = "more than " + std::to_string(kMaxNamesOfOutsideXml) + " distinct names";
    } else if (w.html && ctxt->nameNr > kMaxDepthOfOutsideHtml) {
        w.stop = XmlStatus::OverBudget;
        w.why = "elements nested more than " + std::to_string(kMaxDepthOfOutsideHtml) + " deep";
    } else if (w.budget->spent()) {
        w.stop = XmlStatus::OverBudget;
        w.why = w.budget->why();
    }
    return w.stop != XmlStatus::Ok;
}

// Counts a node of `attributes` attributes and `namespaces` namespace
// declarations; false (the parser stopped) past a bound.
bool counted(void* ctx, long attributes, long namespaces) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    Watch& w = *watch;
    ++w.nodes;
    w.attributes += attributes;
    w.namespaces += namespaces;
    if (!past(w, ctxt)) return true;
    xmlStopParser(ctxt);
    return false;
}

void watchedStartElementNs(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri,
                           int nbNamespaces, const xmlChar** namespaces, int nbAttributes, int nbDefaulted,
                           const xmlChar** attributes) {
    if (counted(ctx, nbAttributes, nbNamespaces) && watch->next.startElementNs)
        watch->next.startElementNs(ctx, localname, prefix, uri, nbNamespaces, namespaces, nbAttributes, nbDefaulted,
                                   attributes);
}
// (HTML) An element and its attributes, in pairs of name and value.
void watchedStartElement(void* ctx, const xmlChar* name, const xmlChar** attributes) {
    long n = 0;
    for (const xmlChar** a = attributes; a && *a; a += 2) ++n;
    if (counted(ctx, n, 0) && watch->next.startElement) watch->next.startElement(ctx, name, attributes);
}
// Comments and processing instructions make no node: no reader uses them.
void watchedComment(void* ctx, const xmlChar*) { counted(ctx, 0, 0); }
void watchedInstruction(void* ctx, const xmlChar*, const xmlChar*) { counted(ctx, 0, 0); }
void watchedCdata(void* ctx, const xmlChar* value, int len) {
    // (HTML) The text of a script or a style comes this way in pieces,
    // inside an element already counted.
    const bool kept = watch->html ? !past(*watch, static_cast<xmlParserCtxtPtr>(ctx)) : counted(ctx, 0, 0);
    if (kept && watch->next.cdataBlock) watch->next.cdataBlock(ctx, value, len);
}

// (HTML) What the parser hands over besides the elements' starts: their
// ends, text, references and the document type declaration, each read
// with a name the parser keeps (an end tag's, an entity's, a
// declaration's). It keeps names for what it hands over to no handler too
// (an end tag that closes nothing, a reference in a value, a misplaced
// <html> tag's attributes): those the watch sees between the pieces. The
// parser is not stopped from these handlers (it would read on from where
// it stood in a text it no longer holds); past a bound they hand nothing
// on, and the pieces end.
bool handedOn(void* ctx) { return !past(*watch, static_cast<xmlParserCtxtPtr>(ctx)); }
void watchedEndElement(void* ctx, const xmlChar* name) {
    if (handedOn(ctx) && watch->next.endElement) watch->next.endElement(ctx, name);
}
void watchedCharacters(void* ctx, const xmlChar* ch, int len) {
    if (handedOn(ctx) && watch->next.characters) watch->next.characters(ctx, ch, len);
}
void watchedWhitespace(void* ctx, const xmlChar* ch, int len) {
    if (handedOn(ctx) && watch->next.ignorableWhitespace) watch->next.ignorableWhitespace(ctx, ch, len);
}
void watchedReference(void* ctx, const xmlChar* name) {
    if (handedOn(ctx) && watch->next.reference) watch->next.reference(ctx, name);
}
void watchedInternalSubset(void* ctx, const xmlChar* name, const xmlChar* externalId, const xmlChar* systemId) {
    if (handedOn(ctx) && watch->next.internalSubset) watch->next.internalSubset(ctx, name, externalId, systemId);
}

// Watches the parse of `ctxt` (whose handlers make the tree) on this
// thread while it lives.
class Watching {
public:
    Watching(xmlParserCtxtPtr ctxt, bool html) : outer_(watch) {
        w_.budget = &budget_;
        w_.html = html;
        if (ctxt->sax) {
            w_.next = *ctxt->sax;
            ctxt->sax->comment = watchedComment;
            ctxt->sax->processingInstruction = watchedInstruction;
            ctxt->sax->cdataBlock = watchedCdata;
            if (html) {
                ctxt->sax->startElement = watchedStartElement;
                // (A handler the parser has not is left out: it may read
                // differently where it has none.)
                if (w_.next.endElement) ctxt->sax->endElement = watchedEndElement;
                if (w_.next.characters) ctxt->sax->characters = watchedCharacters;
                if (w_.next.ignorableWhitespace) ctxt->sax->ignorableWhitespace = watchedWhitespace;
                if (w_.next.reference) ctxt->sax->reference = watchedReference;
                if (w_.next.internalSubset) ctxt->sax->internalSubset = watchedInternalSubset;
            } else {
                ctxt->sax->startElementNs = watchedStartElementNs;
            }
        }
        watch = &w_;
    }
    ~Watching() { watch = outer_; }
    Watching(const Watching&) = delete;
    Watching& operator=(const Watching&) = delete;
    // Why the parse was stopped (Ok: it was not).
    XmlStatus stop() const { return w_.stop; }
    // Tells `r` why the parse was stopped; a count past the bounds is the
    // markup's count too.
    void tell(XmlParse& r) const {
        r.status = w_.stop;
        r.detail = w_.why;
        if (w_.stop == XmlStatus::TooMany) {
            r.markup.otherNodes = std::max(r.markup.otherNodes, w_.nodes - r.markup.startTags);
            r.markup.attributes = std::max(r.markup.attributes, w_.attributes);
        }
    }

private:
    ReadBudget budget_;
    Watch w_;
    Watch* outer_;
};

int readPiece(void* ctx, char* buffer, int len) {
    auto* p = static_cast<Pieces*>(ctx);
    if (len <= 0 || (p->toTheFirstFault && p->ctxt && !p->ctxt->wellFormed)) return 0;
    // Between pieces the clock too: the bytes end once the parse is past
    // its budget (the parser is stopped by its next handler that may stop
    // it, and the HTML parser's other handlers hand nothing more on: it
    // reads no further than what it holds).
    if (watch && past(*watch, p->ctxt)) return 0;
    const size_t n = std::min(static_cast<size_t>(len), p->bytes.size() - p->at);
    copyPiece(p->bytes, p->at, n, p->blankFrom, p->blankTo, buffer);
    p->at += n;
    return static_cast<int>(n);
}
int closePieces(void*) { return 0; }

} // namespace

namespace {

// Refuses in `r` what the count before the parse shows to be past the
// bounds: an element of too many attributes (Invalid), too many elements,
// other nodes or attributes in all (TooMany).
bool refusedByTheCount(const MarkupCount& m, XmlParse& r) {
    r.markup = m;
    if (m.crowdedLine > 0) {
        r.status = XmlStatus::Invalid;
        r.detail = "line " + std::to_string(m.crowdedLine) + ": an element with more than " +
                   std::to_string(kMaxAttributesOfOneElement) + " attributes";
        r.line = m.crowdedLine;
        return true;
    }
    if (pastOutsideBounds(m)) {
        r.status = XmlStatus::TooMany;
        r.detail = "more than " + std::to_string(kMaxElementsOfOutsideXml) + " elements and other nodes or " +
                   std::to_string(kMaxAttributesOfOutsideXml) + " attributes";
        return true;
    }
    return false;
}

XmlParse parseXml(std::string_view bytes, const std::string& name, bool readOnly, const ParseTrim& trim,
                  bool keepSubset) {
    checkLibrary();
    XmlParse r;
    // The byte order mark of UTF-8, which the parser told the encoding
    // takes for text.
    if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
    const MarkupCount m = countMarkup(bytes, std::numeric_limits<long>::max());
    if (refusedByTheCount(m, r)) return r;
    ErrorCapture errors;
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) {
        r.status = XmlStatus::NoContext;
        return r;
    }
    struct Trim {
        explicit Trim(const ParseTrim& t) { trimming = Trimming{&t}; }
        ~Trim() { trimming = Trimming{}; }
    } trimScope(trim);
    if (ctxt->sax) {
        if (trim.dropped) ctxt->sax->endElementNs = endElementTrimming;
        if (trim.textBound) {
            ctxt->sax->characters = charactersWithinBound;
            if (ctxt->sax->ignorableWhitespace == xmlSAX2Characters)
                ctxt->sax->ignorableWhitespace = charactersWithinBound;
            ctxt->sax->cdataBlock = cdataWithinBound;
            ctxt->sax->endElementNs = endElementTrimming;
        }
    }
    Pieces pieces{bytes};
    if (!keepSubset) {
        pieces.blankFrom = m.subsetBegin;
        pieces.blankTo = m.subsetEnd;
    }
    pieces.ctxt = ctxt;
    xmlDoc* doc = nullptr;
    bool wellFormed = false;
    {
        Watching watching(ctxt, false);
        doc = xmlCtxtReadIO(ctxt, readPiece, closePieces, &pieces, name.c_str(), "UTF-8",
                            kOutsideOptions | (readOnly ? XML_PARSE_COMPACT : 0));
        wellFormed = doc && ctxt->wellFormed;
        if (watching.stop() != XmlStatus::Ok) {
            if (doc) xmlFreeDoc(doc);
            xmlFreeParserCtxt(ctxt);
            watching.tell(r);
            return r;
        }
    }
    xmlFreeParserCtxt(ctxt);
    r.doc.reset(doc);
    if (!wellFormed || !xmlDocGetRootElement(doc)) {
        r.doc.reset();
        r.status = entityFault(errors.code)                   ? XmlStatus::Unsafe
                   : pastParserBound(errors.code, errors.first) ? XmlStatus::TooLong
                                                                : XmlStatus::NotWellFormed;
        r.detail = errors.first.empty() ? "not well-formed" : errors.first;
        r.line = errors.line;
        r.code = errors.code;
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

} // namespace

XmlParse parseOutsideHtml(std::string_view bytes, const std::string& name) {
    checkLibrary();
    XmlParse r;
    // (No page of a download comes near 2 GB: one past it is refused unread.)
    MarkupCount m = countMarkup(bytes, std::numeric_limits<long>::max(), Markup::Html);
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) m.startTags = kMaxElementsOfOutsideXml + 1;
    if (refusedByTheCount(m, r)) return r;
    htmlParserCtxtPtr ctxt = htmlNewParserCtxt();
    if (!ctxt) {
        r.status = XmlStatus::NoContext;
        return r;
    }
    // Handed over in pieces, as the XML parser is: the watch looks at the
    // parse between them too. (Read this way, the parser makes of the
    // stylesheet's pages the trees it made of them handed over whole; only
    // markup broken where a piece ends may be read otherwise.)
    Pieces pieces{bytes};
    pieces.ctxt = ctxt;
    pieces.toTheFirstFault = false;
    htmlDocPtr doc = nullptr;
    {
        Watching watching(ctxt, true);
        doc = htmlCtxtReadIO(ctxt, readPiece, closePieces, &pieces, name.c_str(), "UTF-8",
                             HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_IGNORE_ENC);
        if (watching.stop() != XmlStatus::Ok) {
            if (doc) xmlFreeDoc(doc);
            htmlFreeParserCtxt(ctxt);
            watching.tell(r);
            return r;
        }
    }
    htmlFreeParserCtxt(ctxt);
    if (!doc) {
        r.status = XmlStatus::NotWellFormed;
        r.detail = "not HTML";
        return r;
    }
    r.doc.reset(doc);
    return r;
}

XmlParse parseOutsideXml(std::string_view bytes, const std::string& name, bool readOnly) {
    return parseXml(bytes, name, readOnly, ParseTrim{}, false);
}

XmlParse parseOutsideXml(std::string_view bytes, const std::string& name, bool readOnly, const ParseTrim& trim) {
    return parseXml(bytes, name, readOnly, trim, false);
}

bool endsTooSoon(std::string_view bytes, const MarkupCount& counted) {
    checkLibrary();
    ErrorCapture quiet;
    // Read for its form alone: nothing is built.
    xmlSAXHandler sax;
    xmlSAXVersion(&sax, 2);
    sax.startElementNs = nullptr;
    sax.endElementNs = nullptr;
    sax.characters = nullptr;
    sax.ignorableWhitespace = nullptr;
    sax.cdataBlock = nullptr;
    sax.comment = nullptr;
    sax.processingInstruction = nullptr;
    sax.reference = nullptr;
    xmlParserCtxtPtr ctxt = xmlCreatePushParserCtxt(&sax, nullptr, nullptr, 0, nullptr);
    if (!ctxt) return false;
    xmlCtxtUseOptions(ctxt, kOutsideOptions);
    xmlSwitchEncoding(ctxt, XML_CHAR_ENCODING_UTF8);
    // Read again under the same bounds and budget as the parse: a reading
    // stopped by them tells nothing of the end.
    Watching watching(ctxt, false);
    // Handed over in pieces, the parser answers what it can of each and
    // waits for more at its end: a fault it finds before the last piece is
    // in the bytes, one it finds only when told there is no more is their
    // end missing. (Small pieces: the parser reads a piece whole, past a
    // fault too.) What the document's own DTD would declare is not read.
    if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
    constexpr size_t kPiece = 4 * 1024;
    char piece[kPiece];
    for (size_t at = 0; at < bytes.size() && ctxt->wellFormed && watching.stop() == XmlStatus::Ok; at += kPiece) {
        if (past(*watch, ctxt)) break;
        const size_t n = std::min(kPiece, bytes.size() - at);
        copyPiece(bytes, at, n, counted.subsetBegin, counted.subsetEnd, piece);
        xmlParseChunk(ctxt, piece, static_cast<int>(n), 0);
    }
    const bool allRead = ctxt->wellFormed && watching.stop() == XmlStatus::Ok;
    if (allRead) xmlParseChunk(ctxt, nullptr, 0, 1);
    const bool cut = allRead && !ctxt->wellFormed && watching.stop() == XmlStatus::Ok;
    if (ctxt->myDoc) xmlFreeDoc(ctxt->myDoc);
    xmlFreeParserCtxt(ctxt);
    return cut;
}

namespace {
XmlParse parseFile(const std::string& path, bool readOnly, bool keepSubset) {
    std::string why;
    auto bytes = readWholeFile(path, &why);
    if (!bytes) {
        XmlParse r;
        r.status = XmlStatus::Unreadable;
        r.detail = why;
        return r;
    }
    return parseXml(*bytes, path, readOnly, ParseTrim{}, keepSubset);
}
} // namespace

XmlParse parseOutsideFile(const std::string& path, bool readOnly) { return parseFile(path, readOnly, false); }

XmlParse parseResourceFile(const std::string& path) { return parseFile(path, false, true); }

XmlParse readReturnTemplate() {
    std::string path = helpDirectory() + "return.xml";
    XmlParse r = parseResourceFile(path);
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

namespace {

// Whether the document follows the DTD in force (its own subsets put aside
// for it), checked as xmlValidateElement checks a tree, node by node in
// document order, up to the first node that does not: `bad` gets that node
// (the root when the root is not the DTD's). A node's check says at most a
// few faults, all of it.
bool followsDtd(xmlValidCtxtPtr v, xmlDoc* doc, const xmlNode*& bad) {
    xmlNode* const root = xmlDocGetRootElement(doc);
    bad = root;
    if (!root || !xmlValidateRoot(v, doc)) return false;
    for (xmlNode* n = root; n;) {
        bad = n;
        if (n->type == XML_ENTITY_REF_NODE || !xmlValidateOneElement(v, doc, n)) return false;
        if (n->type == XML_ELEMENT_NODE) {
            for (xmlAttr* a = n->properties; a; a = a->next) {
                xmlChar* value = xmlNodeListGetString(doc, a->children, 0);
                const int ok = xmlValidateOneAttribute(v, doc, n, a, value);
                if (value) xmlFree(value);
                if (!ok) return false;
            }
            for (xmlNs* ns = n->nsDef; ns; ns = ns->next)
                if (!xmlValidateOneNamespace(v, doc, n, n->ns ? n->ns->prefix : nullptr, ns, ns->href)) return false;
        }
        n = nextInDocumentOrder(n, root);
    }
    return true;
}

} // namespace

XmlStatus validateAgainstReturnDtd(xmlDoc* doc, std::string& detail, int* line) {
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
    // The application's DTD in place of the document's own, for the check.
    xmlDtd* const ownInt = doc->intSubset;
    xmlDtd* const ownExt = doc->extSubset;
    doc->intSubset = nullptr;
    doc->extSubset = templ.doc->intSubset;
    const xmlNode* bad = nullptr;
    const bool follows = followsDtd(v, doc, bad);
    doc->intSubset = ownInt;
    doc->extSubset = ownExt;
    xmlFreeValidCtxt(v);
    if (!follows) {
        detail = errors.first.empty() ? "not valid" : errors.first;
        if (line) *line = errors.line > 0 ? errors.line : bad ? static_cast<int>(xmlGetLineNo(bad)) : 0;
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

xmlNode* nextInDocumentOrder(const xmlNode* n, const xmlNode* top) {
    if (n->type == XML_ELEMENT_NODE && n->children) return n->children;
    while (n != top && !n->next) n = n->parent;
    return n != top ? n->next : nullptr;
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
