/*
 * Carries an electronic filing from the first checks to the saved result, as a chain of callbacks
 * on one Filing object. After the gates and the ReFILE prompts, a create code writes the request
 * to a file, while a send code fetches the terms, shows them, and posts the return once they are
 * agreed to. Both replies go through parseReply, and only a confirmation is written back into the
 * return. Between callbacks the run lives in method_, answers_, last_ and sentLines_; waiting_
 * marks a lookup or request under way and must be cleared before the next step, which may set it
 * again.
 */
#include "cra/Filing.h"

#include "cra/Builder.h"
#include "cra/ExternalIP.h"
#include "cra/Settings.h"
#include "document/ChangeLog.h"
#include "document/ReFile.h"
#include "document/Resources.h"
#include "document/WorkBook.h"
#include "document/XmlSafe.h"
#include "linemaps/LineReader.h"
#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"

#include <libxml/parser.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace t1::cra {

namespace {

// libxml2 keeps a declared namespace prefix apart from the node's name, so comparisons with this
// result hold whichever prefix a reply uses. A null node gives "", which matches no element name
// tested here.
std::string localName(const xmlNode* n) { return n && n->name ? reinterpret_cast<const char*>(n->name) : ""; }

// Needs a non-null node. Comments and processing instructions count as blank; elements and CDATA
// sections do not, even when empty, because only a plain text node has its characters looked at.
bool blank(const xmlNode* n) {
    if (n->type == XML_COMMENT_NODE || n->type == XML_PI_NODE) return true;
    if (n->type != XML_TEXT_NODE || !n->content) return false;
    for (const xmlChar* c = n->content; *c; ++c)
        if (*c != ' ' && *c != '\t' && *c != '\n' && *c != '\r') return false;
    return true;
}

// The children that count: blank text and comments dropped.
std::vector<xmlNode*> children(const xmlNode* n) {
    // Replies are read by position (kids[0], kids[1] and so on), so the indentation between
    // elements must be dropped here or it would shift every index. The pointers belong to the
    // document and are good only while it lives.
    std::vector<xmlNode*> out;
    if (!n) return out;
    for (xmlNode* c = n->children; c; c = c->next)
        if (!blank(c)) out.push_back(c);
    return out;
}

// All the character data inside a node.
std::string allText(const xmlNode* n) {
    if (!n) return {};
    // libxml2 returns a newly allocated string holding the text of the node and its descendants.
    // It is copied into s before xmlFree releases it.
    xmlChar* t = xmlNodeGetContent(n);
    std::string s = t ? reinterpret_cast<const char*>(t) : "";
    xmlFree(t);
    return s;
}

bool httpsAddress(const std::string& a) {
    if (a.size() <= 8) return false;
    std::string head = a.substr(0, 8);
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return head == "https://";
}

// One of the CRA's texts as a page shows it: escaped, and no longer than a
// page quotes.
std::string pageText(std::string_view text) { return htmlEscape(shownText(text, kShownPageText)); }

// The most of one block of the CRA's texts (a message with its paragraphs
// and links, an error's texts) a page shows: the terms, the longest, hold
// a few kilobytes. What follows is marked "...".
constexpr size_t kShownBlock = 64 * 1024;

// A message block as an HTML fragment: the first child's text, then
// "<br><br>" and a link or the text of each further child. False when a
// Hyperlink lacks its address.
bool textBlock(const xmlNode* block, std::string& out) {
    out.clear();
    std::vector<xmlNode*> kids = children(block);
    bool full = false;
    for (size_t i = 0; i < kids.size(); ++i) {
        // Only a further child can be a link; a Hyperlink standing first is shown as plain text. A
        // link needs two children, the label and then the address, and that test comes before the
        // one on full so that a malformed link past the cut still refuses the block.
        const bool link = i > 0 && localName(kids[i]) == "Hyperlink";
        std::vector<xmlNode*> parts = link ? children(kids[i]) : std::vector<xmlNode*>();
        if (link && parts.size() < 2) return false;
        // Past what a page shows, the rest is only looked at.
        if (full) continue;
        // The size is tested before a piece is added, so a block may pass the limit by one last
        // piece. At exactly 65536 characters another piece still goes in; at 65537 the "..." is
        // written once and full stops the rest.
        if (out.size() > kShownBlock) {
            out += "<br><br>...";
            full = true;
            continue;
        }
        if (i > 0) out += "<br><br>";
        if (link) {
            const std::string label = allText(parts[0]);
            const std::string address = allText(parts[1]);
            // An address too long to show is not shortened, since a cut address would lead
            // elsewhere; the label then stands alone, as it does for an address that is not https.
            if (httpsAddress(address) && address.size() <= kShownPageText)
                out += "<a href='" + htmlEscape(address) + "' target='_blank'>" + pageText(label) + "</a>\n";
            else
                out += pageText(label);
        } else {
            out += pageText(allText(kids[i]));
        }
    }
    return true;
}

std::string errorTexts(const xmlNode* block) {
    std::string out;
    for (xmlNode* c : children(block)) {
        // Stops at the first text after the limit is passed and marks the cut. A block without
        // children gives an empty string.
        if (out.size() > kShownBlock) return out + "<br><br>...";
        out += "<br><br>" + pageText(allText(c));
    }
    return out;
}

// Starts from an empty SoapReply, so whatever parseReply had already filled in is dropped and a
// caller never sees half a reply beside the message.
SoapReply failed(std::string message) {
    SoapReply r;
    r.usable = false;
    r.message = std::move(message);
    return r;
}

const char* kMalformed = "The CRA's reply is incomplete and could not be read. Nothing was changed in your tax return.";

// A result element into the reply.
bool setSoapFields(const xmlNode* result, SoapReply& r) {
    // Two layouts are read by position. A Confirmation holds its code, the English block and the
    // French block, so at is 1; the other types start with the two blocks, so at is 0 and errors
    // follow from index 2. On false, r may be partly filled, and parseReply then returns failed()
    // instead.
    r.type = localName(result);
    std::vector<xmlNode*> kids = children(result);
    size_t at = 0;
    if (r.type == "Confirmation") {
        if (kids.size() < 3) return false;
        r.confirmationCode = allText(kids[0]);
        at = 1;
    } else if (kids.size() < 2) {
        return false;
    }
    if (!textBlock(kids[at], r.msgTextEn) || !textBlock(kids[at + 1], r.msgTextFr)) return false;
    if (r.type == "Confirmation") return true;
    for (size_t i = at + 2; i < kids.size(); ++i) {
        std::vector<xmlNode*> e = children(kids[i]);
        // An error is its code, its English texts and its French texts. One error with fewer
        // children refuses the whole reply, rather than showing a list with a gap in it.
        if (e.size() < 3) return false;
        r.errors.push_back({allText(e[0]), errorTexts(e[1]), errorTexts(e[2])});
    }
    return true;
}

// What a message quotes of the reply's text.
std::string quoted(std::string_view text) { return shownText(text, kShownReplyText); }

std::string faultMessage(const xmlNode* fault) {
    // Quotes the first two children of the fault, whatever their names. A missing one leaves its
    // place empty, so the message keeps its shape.
    std::vector<xmlNode*> kids = children(fault);
    return "Soap fault: " + (kids.size() > 0 ? quoted(allText(kids[0])) : std::string()) + " : " +
           (kids.size() > 1 ? quoted(allText(kids[1])) : std::string());
}

std::string nowText() {
    // Takes the time from the platform's clock, not straight from the system, and turns it into
    // local time. The text is 19 characters for a four-digit year, well within buf.
    const std::time_t t = std::chrono::system_clock::to_time_t(platform::clock().now());
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

bool validUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // n is the number of continuation bytes the lead byte calls for, or -1 when it cannot
        // start a character. 0xC3 shifted right by 5 is 6, so n is 1; 0xE2 by 4 is 14, so n is 2;
        // a stray 0x80 fits no case and gives -1.
        const int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The last byte of the character, at i + n, must lie inside the text. A two-byte character
        // cut after its first byte, at the end of a one-byte text, gives 0 + 1 >= 1 and is refused
        // before s[i + k] is read.
        if (n < 0 || i + n >= s.size()) return false;
        for (int k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n + 1;
    }
    return true;
}

std::string idText(const char* field) { return linemaps::textOf(field, "ID"); }
int idWhole(const char* field) { return static_cast<int>(linemaps::amount(field, "ID")); }

} // namespace

SoapReply parseReply(std::string_view text) {
    // The checks run from the cheapest up: size, then blankness, then the encoding, and only then
    // the XML parser. An oversized reply is therefore turned away before any of it is scanned or
    // quoted.
    if (text.size() > kMaxFilingReply)
        return failed("Server error: the reply is larger than any reply of the CRA's service and was not read.");
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return failed("Server error: the reply is empty.");
    const std::string shown = quoted(text);
    if (!validUtf8(text)) return failed("Server error: " + shown);
    XmlParse p = parseOutsideXml(text, "the CRA's reply", true);
    if (p.status == XmlStatus::TooMany || p.status == XmlStatus::OverBudget)
        return failed("Server error: the reply is more than this program reads (" + overBudgetReason("reply") +
                      ") and was not read.");
    if (p.status != XmlStatus::Ok || !p.doc) return failed("Server error: " + shown);
    SoapReply r;
    r.timeStamp = nowText();
    std::vector<xmlNode*> top = children(xmlDocGetRootElement(p.doc.get()));
    size_t at = 0;
    // The header is optional and its name is compared without regard to case. When it comes first,
    // the body is top[1], otherwise top[0]; an envelope with nothing but a header ends as
    // malformed at the next test.
    if (!top.empty() && top[0]->type == XML_ELEMENT_NODE) {
        std::string n = localName(top[0]);
        for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (n == "HEADER") at = 1;
    }
    if (at >= top.size()) return failed(kMalformed);
    if (top[at]->type != XML_ELEMENT_NODE)
        return failed("Unexpected soap response root element type: " +
                      quoted(localName(top.empty() ? nullptr : top[0])));
    std::vector<xmlNode*> body = children(top[at]);
    if (body.empty() || body[0]->type != XML_ELEMENT_NODE) return failed(kMalformed);
    // Only the first child of the body decides what the reply is; later ones are not looked at.
    const xmlNode* first = body[0];
    const std::string name = localName(first);
    if (name == "TermsAndConditionsResponse") {
        std::vector<xmlNode*> k = children(first);
        if (k.empty()) return failed(kMalformed);
        r.type = localName(k[0]);
        if (r.type == "TermsAndConditions") {
            std::vector<xmlNode*> blocks = children(k[0]);
            // The first block is the English terms and the second the French. Both must be
            // readable, or the whole reply is refused.
            if (blocks.size() < 2 || !textBlock(blocks[0], r.termTextEn) || !textBlock(blocks[1], r.termTextFr))
                return failed(kMalformed);
        } else if (r.type == "SystemError") {
            if (!setSoapFields(k[0], r)) return failed(kMalformed);
        } else {
            return failed("Undefined soap response type: " + quoted(r.type));
        }
        r.usable = true;
        return r;
    }
    if (name == "NetfileReturnResponse" || name == "FrrmsNetfileReturnResponse") {
        std::vector<xmlNode*> k = children(first);
        size_t i = 0;
        // ResultCode may be absent. When present it is taken and i moves to 1, so the kind is read
        // from the element after it; otherwise the kind is k[0].
        if (i < k.size() && localName(k[i]) == "ResultCode") r.resultCode = allText(k[i++]);
        if (i >= k.size()) return failed(kMalformed);
        const std::string kind = localName(k[i]);
        if (kind == "FileReturnResponse") {
            std::vector<xmlNode*> res = children(k[i]);
            if (res.empty()) return failed(kMalformed);
            const std::string type = localName(res[0]);
            // The type must be checked before setSoapFields, which would read any name other than
            // Confirmation with the error layout.
            if (type != "Confirmation" && type != "ProcessingError" && type != "Rejection" && type != "SystemError")
                return failed("Undefined soap response type: " + quoted(type));
            if (!setSoapFields(res[0], r)) return failed(kMalformed);
            r.usable = true;
            return r;
        }
        if (kind == "Fault") return failed(faultMessage(k[i]));
        return failed("Unrecognized response type.");
    }
    if (name == "Fault") return failed(faultMessage(first));
    return failed("Unrecognized response type.");
}

// ---------------------------------------------------------------- requests

std::string serviceUrl(int code) {
    // A create code has no address here. exchange() takes the empty string as a reason to end
    // before it marks the run as waiting.
    if (code == kT1Send || code == kReFileSend) return endpoint(Service::FileReturn);
    if (code == kT1135Send || code == kT1134Send) return endpoint(Service::FileForm);
    return {};
}

std::string termsTemplate(int code) {
    if (code == kReFileSend) return "wservice/soapReFileTerm.xml";
    if (code == kT1Send || code == kT1135Send || code == kT1134Send) return "wservice/soapTerm.xml";
    return {};
}

std::string termsPage(int code) {
    if (code == kReFileSend) return "wservice/ReFileTerms.htm";
    if (code == kT1Send || code == kT1135Send || code == kT1134Send) return "wservice/terms.htm";
    return {};
}

std::string filingRequest(int code, const FilerAnswers& a) {
    Builder b(nullptr, false);
    const int v = validationCode(code);
    // A result other than 0, or a build without a document, gives an empty request, which
    // sendWithAddress takes as the end of the run.
    if (b.build(code, helpDirectory() + bareDocumentFile(v)) != 0 || !b.output()) return {};
    char dob[32];
    // The birth date is padded with zeros, so 5 March 1970 becomes "1970-03-05".
    std::snprintf(dob, sizeof dob, "%04i-%02i-%02i", idWhole("DOB_year"), idWhole("DOB_month"), idWhole("DOB_day"));
    b.setSoapValue(0, idText("SIN"));
    b.setSoapValue(1, dob);
    b.setSoapValue(2, std::to_string(currTaxYear));
    b.setSoapValue(3, std::to_string(a.agreement));
    b.setSoapValue(4, std::to_string(a.firstTimeFiler));
    // The names and the access code exclude each other. A first-time filer states the names even
    // if an access code was read from ID; anyone else states the code, and only when there is one.
    if (a.firstTimeFiler == 1) {
        b.addSoapValue("comm", "GivenName", a.givenName);
        b.addSoapValue("t1rq", "SecondName", a.secondName);
        b.addSoapValue("comm", "FamilyName", a.familyName);
    } else if (!a.accessCode.empty()) {
        b.insertSoapValue("t1rq", "NetfileAccessCode", a.accessCode, 4);
    }
    b.insertSoapValue("comm", "OriginatingIP", ExternalIP.empty() ? std::string("0.0.0.0") : ExternalIP, 4);
    b.addTestCaseIdentifier(code, a.testCase && statesTestCase());
    return xmlDocToString(b.output());
}

// ---------------------------------------------------------------- write-back

namespace {

void snapshotForm(Taxpayer& t, const char* form) {
    FormBase* d = t.form(form);
    if (!d || d->formDatas.empty()) return;
    // Clearing first leaves a single copy, stored at position 1, which is the position filedValue
    // looks for. Only the form's first copy is kept, and a form without data leaves the earlier
    // snapshot alone.
    d->delFormData4ReFile.clear();
    addDeletedCopy(d->delFormData4ReFile, 1, copyAsXml(d->formDatas[0]));
}

void setOn(const char* field, const char* form, int copy, const std::string& value) {
    setFieldValue(value, field, form, copy, session().currTaxpayer);
}

int copies(const char* form) {
    Taxpayer* t = currentReturn();
    FormBase* d = t ? t->form(form) : nullptr;
    return d ? static_cast<int>(d->formDatas.size()) : 0;
}

} // namespace

void writeConfirmation(int code, const std::string& replyText, const std::map<std::string, std::string>* sentLines) {
    Taxpayer* t = currentReturn();
    if (!t) return;
    // 1. A first filing of its kind starts the ReFILE record afresh.
    if ((code == kT1Send && t->NetfileXML.empty()) || (code == kReFileSend && t->ReFileXML.empty())) {
        // An empty kept reply is the sign of a first filing, so this test must come before the
        // reply is stored below. On a second NETFILE the earlier reply is still there, and the
        // first snapshot stays as the basis for comparison.
        if (!session().CCRAEPS) {
            resetReFileRecord(*t, false);
            snapshotForm(*t, "ID");
            snapshotForm(*t, "T1");
            if (Taxpayer* other = otherReturnOfCouple()) resetReFileRecord(*other, true);
        }
    }
    // 2. The reply.
    if (code == kT1Send) t->NetfileXML = replyText;
    else if (code == kReFileSend) t->ReFileXML = replyText;
    if ((code == kT1Send || code == kReFileSend) && sentLines) t->filedLines = *sentLines;
    // 3. The date; every change clears the review's flags, which stay as they were.
    const bool reviewed = t->returnReviewed, done = t->reviewDone, barcode = t->barcodeReviewDone;
    const std::string today = todayText();
    bool stamped = false;
    auto stamp = [&](const char* field) {
        setOn(field, "ID", 0, today);
        stamped = true;
    };
    if (code == kT1135Send) {
        // The first filing date is never overwritten. With it empty, T1135Netfiled is stamped;
        // with it set and an amended mark present, T1135ReNetfiled is; with it set and no such
        // mark, nothing is stamped. The other forms follow the same pattern.
        if (idText("T1135Netfiled").empty()) stamp("T1135Netfiled");
        else if (!idText("T1135Amended").empty()) stamp("T1135ReNetfiled");
    } else if (code == kT1134Send) {
        const bool first = idText("T1134Netfiled").empty();
        if (first) stamp("T1134Netfiled");
        else if (!idText("T1134Amended").empty()) stamp("T1134ReNetfiled");
        if (stamped) {
            // The date on ID is repeated on the first T1134 and on every T11341 and T1134KEY copy,
            // and the amended marks of the first two forms are emptied. The count is tested
            // because copy 0 may not exist.
            if (copies("T1134") > 0) {
                setOn("T1134Netfiled", "T1134", 0, today);
                setOn("T1134Amended", "T1134", 0, "");
            }
            for (int i = 0, n = copies("T11341"); i < n; ++i) {
                setOn("T1134Netfiled", "T11341", i, today);
                setOn("T1134Amended", "T11341", i, "");
            }
            for (int i = 0, n = copies("T1134KEY"); i < n; ++i) setOn("T1134Netfiled", "T1134KEY", i, today);
        }
    } else {
        if (idText("returnNetfiled").empty()) stamp("returnNetfiled");
        else if (!idText("returnAmended").empty()) stamp("returnReNetfiled");
    }
    if (stamped && thisWorkBook) thisWorkBook->saved = false;
    // The flags are put back after the last stamp and before the save, so the saved file holds
    // them too. Restored any earlier, a later stamp would clear them again.
    t->returnReviewed = reviewed;
    t->reviewDone = done;
    t->barcodeReviewDone = barcode;
    // 4. Saved at once.
    platform::status().info("Save the tax return with Netfile result.");
    if (thisWorkBook) thisWorkBook->saveTaxFile();
    platform::status().info("");
}

std::string filedValue(std::string_view field, std::string_view form) {
    Taxpayer* t = currentReturn();
    FormBase* d = t ? t->form(form) : nullptr;
    FieldData* f = t ? linemaps::fieldAt(*t, field, form) : nullptr;
    // The fallback follows the field's kind: "0" for a numeric field, "" for a text one or one
    // that is not found. It also answers for a missing form, an unreadable snapshot and a field
    // the snapshot lacks.
    const std::string none = f && !f->isTextKind() ? "0" : "";
    if (!d) return none;
    for (const DeletedCopy& c : deletedCopies(d->delFormData4ReFile)) {
        if (c.position != 1) continue;
        const std::shared_ptr<const KeptCopy> kept = keptCopy(*d, c.xml);
        if (kept->status != XmlStatus::Ok) return none;
        for (const KeptField& e : kept->fields)
            if (e.element == "field" && e.name == field) return e.text;
        return none;
    }
    return none;
}

std::vector<std::string> reFilePrompts() {
    auto changed = [](const char* line) {
        // Compares the filed amount with the present one as numbers. Filed "5000" against 5200 now
        // is a change. Without a snapshot the filed side counts as 0, so any amount other than
        // zero on the line brings up its question.
        return std::strtod(filedValue(line, "T1").c_str(), nullptr) != linemaps::amount(line, "T1");
    };
    std::vector<std::string> out;
    if (changed("line24500")) out.push_back("line24500");
    if (changed("line20800")) out.push_back("line208");
    if (changed("line12900")) out.push_back("line129");
    // Two lines share one question, so a change in either or both adds it once.
    if (changed("line31600") || changed("line31800")) out.push_back("line31600");
    if (changed("line33099") || changed("line33199")) out.push_back("line33099");
    if (out.empty()) out.push_back("noQuestion");
    return out;
}

// ---------------------------------------------------------------- the run

bool readyToFile(int code) {
    Taxpayer* t = currentReturn();
    if (!t) return false;
    if (!t->returnReviewed) {
        MsgBox("You haven't reviewed your tax return after latest change.\nPlease first use menu Tax Return->Review "
               "Tax Return.");
        return false;
    }
    if (!t->reviewDone) {
        MsgBox("There are Errors or unticked Review items.\nPlease first use menu Tax Return->Review Tax Return.");
        return false;
    }
    if (sendsFile(code) && (!thisWorkBook || !thisWorkBook->taxFileSaved)) {
        MsgBox("Please first use menu File->Save to save current tax return.");
        return false;
    }
    return true;
}

std::string notSentNotice(int code) {
    switch (code) {
    case kT1135Create:
    case kT1134Create: {
        const std::string form = code == kT1135Create ? "T1135" : "T1134";
        return "Form " + form + " was not sent to the CRA: this file is only a copy of what NETFILE would send. To "
               "file the form, use the button \"File form " + form + " with NETFILE\" of the interview, or Tax "
               "Return > NETFILE Options > Directly Send " + form + " to CRA.";
    }
    case kReFileCreate:
        return "Your amended return was not sent to the CRA: this file is only a copy of what ReFILE would send. To "
               "send the changes, use Tax Return > NETFILE Options > ReFILE Amended Return to CRA.";
    default:
        return "Your tax return was not sent to the CRA: this file is only a copy of what NETFILE would send. To "
               "file your return, use the button \"File my return with NETFILE\" of the interview, or Tax Return > "
               "NETFILE Tax Return to CRA.";
    }
}

void Filing::start(int code) {
    if (waiting_) {
        MsgBox("A filing is already waiting for the CRA's reply. Please wait for it before starting another.");
        return;
    }
    if (!readyToFile(code)) return;
    if (code == kReFileCreate || code == kReFileSend) {
        // method_ is set before the prompts open, so method() already tells which filing they
        // belong to. The run goes on only through promptsAccepted.
        method_ = code;
        ui_.showPrompts(code, reFilePrompts());
        return;
    }
    proceed(code);
}

void Filing::promptsAccepted(int code) {
    // The gates are tested again because the return may have been changed while the prompts were
    // open.
    if (readyToFile(code)) proceed(code);
}

void Filing::proceed(int code) {
    method_ = code;
    if (writesFile(code)) {
        // The file holds the request as it would be sent, address included.
        withAddress([this, code] { build(code); });
        return;
    }
    const std::string what = code == kT1135Send ? "form T1135" : code == kT1134Send ? "form T1134" : "";
    const std::string question =
        what.empty()
            ? "By using the Netfile option, your tax return is sent to CRA directly, and no NETFILE file (.WS) is "
              "created on your computer. You will see CRA response message immediately after the submission.\n\n"
              "Make sure your tax return is ready before proceeding. If you are using joint spousal return, make "
              "sure your spouse's tax return is ready as well (in case changes in his or her return cause changes "
              "in your tax return.)\n\nAlso make sure that you have Internet connection.\n\nContinue?"
            : "By using the Netfile option, " + what +
                  " is sent to CRA directly. You will see CRA response message immediately after the submission.\n\n"
                  "Make sure your tax return is ready before proceeding\n\nAlso make sure that you have Internet "
                  "connection.\n\nContinue?";
    // Declining needs no clean-up: no request has started and waiting_ is still false.
    if (getMsgBox(question) != 1) return;
    const std::string path = helpDirectory() + termsTemplate(code);
    // The template is parsed and written out again rather than sent as raw text, so an unreadable
    // file ends the run before any connection is made.
    XmlParse p = parseOutsideFile(path, true);
    if (p.status != XmlStatus::Ok || !p.doc) {
        MsgBox("Failed to read term file " + path + "\n");
        return;
    }
    platform::status().info("Loading term and conditions from CRA...");
    exchange("TermsAndConditionsRequest", xmlDocToString(p.doc.get()),
             [this](const std::string& body) { termsArrived(body); });
}

void Filing::exchange(const std::string& action, const std::string& body,
                      std::function<void(const std::string&)> then) {
    const std::string url = serviceUrl(method_);
    // Tested before waiting_ is set; otherwise a code without an address would leave the run
    // waiting for a reply that never comes.
    if (url.empty()) return;
    waiting_ = true;
    ui_.waiting("Sending tax return to CRA...");
    platform::log("Filing request " + action + ", method " + std::to_string(method_));
    transport_.post(url, action, body, [this, then](PostResult r) {
        // Cleared before anything else because then() may lead to the next step, and withAddress
        // returns at once while waiting_ is true.
        waiting_ = false;
        ui_.waiting("");
        platform::status().info("");
        // A cancelled request also has no reply, so it is tested before ok; otherwise the person's
        // own Cancel would be reported as a connection error.
        if (r.cancelled) {
            platform::log("Filing request cancelled, method " + std::to_string(method_));
            MsgBox("The wait for the CRA's reply was cancelled. Nothing was written into your tax return.");
            return;
        }
        if (!r.ok) {
            platform::log("Filing request failed, method " + std::to_string(method_));
            MsgBox("Connection Error: " + r.error);
            return;
        }
        platform::log("All Data Received");
        then(r.body);
    });
}

bool Filing::readReply(const std::string& body) {
    // Replaces the previous reply even when the new one is unusable, so lastReply() is about the
    // latest exchange. Only the type goes to the log.
    last_ = parseReply(body);
    platform::log("Filing reply: " + (last_.usable ? last_.type : std::string("unusable")));
    if (!last_.usable) MsgBox(last_.message);
    return last_.usable;
}

void Filing::termsArrived(const std::string& body) {
    if (!readReply(body)) return;
    if (last_.type == "SystemError") {
        ui_.showResult(method_, last_);
        return;
    }
    build(method_);
}

void Filing::build(int code) {
    std::string out;
    if (writesFile(code)) {
        platform::status().info("Enter file name for your NETFILE");
        std::string name = thisWorkBook ? thisWorkBook->fileName : std::string();
        // The suggested name is the workbook's file name without its folder and from its first dot
        // on: "/home/a/Smith.v2.x" gives "Smith.WS".
        if (const size_t slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
        if (const size_t dot = name.find('.'); dot != std::string::npos) name = name.substr(0, dot);
        // Each "TestReturn" becomes "Cert ", so "TestReturn3" is offered as "Cert 3.WS". The loop
        // ends because every replacement makes the name shorter.
        for (size_t at; (at = name.find("TestReturn")) != std::string::npos;) name.replace(at, 10, "Cert ");
        const char* home = std::getenv("HOME");
        std::optional<std::string> chosen =
            platform::panels().savePanel("Save NETFILE", home ? home : "", name + ".WS", {"WS"});
        if (!chosen) {
            platform::status().info("");
            return;
        }
        out = *chosen;
    }
    platform::status().info("Generating netfile...");
    // For a send no file was chosen, so out is empty here and replaces any path left by an earlier
    // file.
    if (thisWorkBook) thisWorkBook->setGV(2, out);
    if (writesFile(code)) {
        Builder b(nullptr, false);
        const int result = b.build(code, helpDirectory() + bareDocumentFile(validationCode(code)), out);
        platform::status().info("");
        if (result == 0) ui_.transmissionWritten(code, out);
        return;
    }
    // The document is built and validated once here; the request is built
    // again with the person's answers when they agree.
    Builder b(nullptr, false);
    const int v = validationCode(code);
    // The steps run in this order and stop at the first that fails, in which case the terms are
    // not shown. last_ still holds the terms just received, which showTerms displays below.
    const bool ok = b.readXML1(code) && b.readXML2(v) &&
                    b.createXML1(helpDirectory() + bareDocumentFile(v), v) == 0;
    platform::status().info("");
    if (!ok) return;
    ui_.showTerms(code, termsPage(code), last_);
}

void Filing::agreed() {
    // Starts from fresh answers so that names or a choice from an earlier run cannot reach this
    // request.
    answers_ = FilerAnswers{};
    answers_.agreement = 1;
    answers_.accessCode = idText("NAC");
    const int k = platform::alerts().runAlert(
        "First Time Filer",
        "If you are filing an income tax return with the Canada Revenue Agency for the first time (you never filed a "
        "paper return and you never had your return filed electronically by a tax professional), please agree to the "
        "following statement::\n\nI am filing an income tax return with the CRA for the very first time.",
        "", {"No", "Cancel", "Yes"});
    // The value is the button's index: 0 is No, stored as 2, and 2 is Yes, stored as 1. Cancel is
    // 1 and matches neither branch, so the run simply ends.
    if (k == 0) {
        answers_.firstTimeFiler = 2;
        send();
    } else if (k == 2) {
        answers_.firstTimeFiler = 1;
        // The window gets answers_ itself and fills in the names there; namesGiven() then sends
        // what it finds.
        ui_.askNames(answers_);
    }
}

void Filing::namesGiven() { send(); }

void Filing::cancel() {
    // waiting_ is true during a lookup as well, so this case is tested first; the transport has no
    // request to stop yet.
    if (lookingUp_) {
        // The lookup's connection is closed before anything is shown, and
        // its answer dropped: the request is never built or sent.
        lookingUp_ = waiting_ = false;
        // The new number makes a late answer fail the comparison in withAddress. It changes before
        // the lookup is stopped, so an answer delivered during the stop is dropped too.
        ++lookups_;
        stopExternalIPLookup();
        ui_.waiting("");
        platform::status().info("");
        platform::log("Filing cancelled before the request, method " + std::to_string(method_));
        MsgBox("The filing was cancelled before anything was sent to the CRA. Nothing was written into your tax "
               "return.");
        return;
    }
    // waiting_ stays true here. The transport calls the callback in exchange() with cancelled set,
    // and that clears it and tells the person.
    if (waiting_) transport_.cancel();
}

void Filing::withAddress(std::function<void()> next) {
    if (waiting_) return;
    waiting_ = lookingUp_ = true;
    ui_.waiting("Checking for external IP address...");
    const unsigned run = ++lookups_;
    withExternalIP([this, alive = std::weak_ptr<char>(alive_), run, next = std::move(next)](const std::string&) {
        // alive is tested first because the other two read members of an object that may be gone.
        // The run number tells lookups apart: if lookup 1 is cancelled and another started, a late
        // answer to 1 is not taken for the new one.
        if (alive.expired() || run != lookups_ || !lookingUp_) return;
        // Both flags are cleared before next(), which may start an exchange that sets waiting_
        // anew.
        lookingUp_ = waiting_ = false;
        ui_.waiting("");
        next();
    });
}

void Filing::send() {
    // The CRA's certification test asks each time whether this request answers a test case.
    if (statesTestCase())
        answers_.testCase = platform::alerts().runAlert("Test Case Identifier", "Should test case identifier be added?",
                                                        "", {"No", "Yes"}) == 1;
    withAddress([this] { sendWithAddress(); });
}

void Filing::sendWithAddress() {
    const std::string request = filingRequest(method_, answers_);
    if (request.empty()) return;
    // The lines are taken now, not when the reply arrives, so that the record matches what was
    // sent even if the return is edited during the wait. emplace keeps the first value when a line
    // code occurs twice.
    sentLines_.clear();
    if (const Taxpayer* tp = currentReturn())
        for (const linemaps::FiledLine& l : linemaps::filedLines(*tp))
            sentLines_.emplace(l.code, replaceQuotation(l.value));
    platform::status().info("Sending tax return to CRA...");
    exchange("FileReturnRequest", request, [this](const std::string& body) { resultArrived(body); });
}

void Filing::resultArrived(const std::string& body) {
    if (!readReply(body)) return;
    // The confirmation is written and saved before its window opens, so the result is already kept
    // while the person reads it. Other types are only shown and leave the return as it was.
    if (last_.type == "Confirmation") writeConfirmation(method_, body, &sentLines_);
    ui_.showResult(method_, last_);
}

} // namespace t1::cra
