/*
 * Builds the SOAP envelopes for the two download kinds, reads the replies and decides what the
 * flow does next. Data passes through in stages: fillRequest makes the envelope, readDownloadReply
 * flattens the answer into a DownloadReply, and decideReply works from those fields and the
 * caller's sign-in flag. For the browser sign-in, signInAddress signs the page's address, and
 * SignInReader gathers the browser's return until checkSignInRequest settles it. The encoders and
 * digests at the top serve both the envelope and the signed address, so a change in their output
 * alters both. Only a SignInReader keeps state between calls.
 */
#include "cra/Download.h"

#include "cra/Settings.h"
#include "document/Resources.h"
#include "document/ReturnFile.h"
#include "document/XmlSafe.h"
#include "model/Messages.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <cctype>
#include <cstring>
#include <ctime>
#include <random>

namespace t1::cra {

static_assert(kMaxDownloadReply <= static_cast<size_t>(kMaxInputFileBytes),
              "a download file keeps a reply whole, and the open reads it");

namespace {

// Indexed by a 6-bit value, so the order matters. The last two characters, "+" and "/", are why a
// Base64 value is passed through urlEncode before it goes into an address.
constexpr char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool validUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so 2 bytes; 0xE2 >> 4 is 14,
        // so 3. A continuation byte such as 0x80 in the lead position matches none and gives 0.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A sequence cut off by the end of the text is refused here, before the loop below could
        // read past it.
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

// Gives -1 for anything that is not a hexadecimal digit, which urlDecode tests for.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The first element child of a node (nullptr for none).
xmlNode* firstElement(xmlNode* n) {
    for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) return c;
    return nullptr;
}
// Null in gives null out, here and in firstElement, so fillRequest and readDownloadReply can chain
// steps and test only the end of the chain.
xmlNode* nextElement(xmlNode* n) {
    for (xmlNode* c = n ? n->next : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) return c;
    return nullptr;
}
// Walks the whole list rather than taking the node's last child, which may be white space text
// after the last element.
xmlNode* lastElement(xmlNode* n) {
    xmlNode* last = nullptr;
    for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) last = c;
    return last;
}
int elementCount(xmlNode* n) {
    int k = 0;
    for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) ++k;
    return k;
}
// A missing node gives an empty name, so comparing it with an expected element name simply fails.
std::string nameOf(const xmlNode* n) { return n ? reinterpret_cast<const char*>(n->name) : std::string(); }

// The old content is cleared first because xmlNodeAddContent appends. That call takes raw text, so
// an "&" in a value stays an "&"; xmlNodeSetContent would read it as the start of an entity
// reference.
void setText(xmlNode* n, const std::string& text) {
    xmlNodeSetContent(n, nullptr);
    const std::string safe = xmlSafeText(text);
    xmlNodeAddContent(n, reinterpret_cast<const xmlChar*>(safe.c_str()));
}

// What a message quotes of the reply's text.
std::string quoted(std::string_view text) { return shownText(text, kShownReplyText); }

// The body of an envelope: the root's first element child, or the one
// after it when that is the header.
xmlNode* soapBody(xmlDoc* doc) {
    xmlNode* first = firstElement(xmlDocGetRootElement(doc));
    if (!first) return nullptr;
    std::string name = nameOf(first);
    // Upper-casing a copy makes "Header" and "header" compare alike. An envelope holding only a
    // header ends in nullptr, which readDownloadReply reports as NoBody.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name == "HEADER" ? nextElement(first) : first;
}

} // namespace

std::string base64(std::string_view bytes) {
    std::string out;
    // Four characters for each started group of three bytes: 20 bytes give 22 / 3 * 4 = 28, and 1
    // byte gives 4.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t v = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
        out += kB64[(v >> 18) & 63];
        out += kB64[(v >> 12) & 63];
        out += kB64[(v >> 6) & 63];
        out += kB64[v & 63];
    }
    const size_t rest = bytes.size() - i;
    // One or two bytes are left over, and the missing ones count as zero bits. The single byte "M"
    // (0x4D) gives the indexes 19 and 16, so "TQ==".
    if (rest) {
        uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kB64[(v >> 18) & 63];
        out += kB64[(v >> 12) & 63];
        out += rest == 2 ? kB64[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string urlEncode(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        // The unsigned value is needed twice: isalnum is undefined for a negative char, and the
        // shift below must give an index from 0 to 15.
        const auto c = static_cast<unsigned char>(ch);
        // The test against 0x80 keeps a locale from letting a non-ASCII byte through as a letter;
        // the UTF-8 bytes C3 A9 become "%C3%A9".
        if (std::isalnum(c) && c < 0x80) out += ch;
        else if (ch == '-' || ch == '.' || ch == '_' || ch == '~') out += ch;
        else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::optional<std::string> urlDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%4" is refused, while "%41" passes and gives 4 *
        // 16 + 1 = 65, "A".
        if (i + 2 >= text.size()) return std::nullopt;
        const int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    // Checked on the finished text, since the bytes of one character may come from several percent
    // sequences.
    if (!validUtf8(out)) return std::nullopt;
    return out;
}

// Lengths are passed explicitly, so zero bytes in the key or data count. The 32-byte result
// becomes 44 characters ending in one "=".
std::string hmacSha256Base64(std::string_view key, std::string_view data) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
         data.size(), mac, &len);
    return base64(std::string_view(reinterpret_cast<const char*>(mac), len));
}

std::string sha1Base64(std::string_view text) {
    unsigned char d[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), d);
    return base64(std::string_view(reinterpret_cast<const char*>(d), sizeof d));
}

std::string makeNonce() {
    std::array<unsigned char, 32> r{};
    if (RAND_bytes(r.data(), static_cast<int>(r.size())) != 1) {
        std::random_device dev;
        for (auto& b : r) b = static_cast<unsigned char>(dev());
    }
    // The MD5 of the random value in hexadecimal (the random bytes written
    // as hexadecimal first, so no zero byte cuts the text short).
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : r) {
        hex += kHex[b >> 4];
        hex += kHex[b & 15];
    }
    std::string n = md5(hex);
    for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return n;
}

// The nonce enters as its text, not as the Base64 form the envelope carries. The order of the
// three parts is part of the digest and must not change.
std::string passwordDigest(std::string_view nonce, std::string_view created, std::string_view password) {
    std::string joined;
    joined.append(nonce).append(created).append(password);
    return sha1Base64(joined);
}

std::string utcStamp(int64_t secondsSince1970) {
    const std::time_t t = static_cast<std::time_t>(secondsSince1970);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    // The input has whole seconds only, so the fraction is constant: 0 gives
    // "1970-01-01T00:00:00.0000000Z".
    return std::string(buf) + ".0000000Z";
}

// fillRequest does not look at RequestValues::get, so the caller must choose the template here
// with the same kind and stage that its first and second values were prepared for.
std::string requestTemplate(DownloadKind kind, bool get) {
    if (kind == DownloadKind::TaxData) return get ? "cratdd/getTDD.xml" : "cratdd/stageTDD.xml";
    return get ? "enoa/getNOA.xml" : "enoa/stageNOA.xml";
}

std::string soapAction(DownloadKind kind, bool get) {
    if (kind == DownloadKind::TaxData) return get ? "GetTDDNetfile" : "StageTDDNetfile";
    return get ? "GetNOA" : "StageNOA";
}

std::string serviceAddress(DownloadKind kind) {
    return endpoint(kind == DownloadKind::TaxData ? Service::TaxData : Service::NoticeOfAssessment);
}

// Used both as the user name in the envelope and as the id in the signed address.
std::string serviceId(DownloadKind kind) { return kind == DownloadKind::TaxData ? "104N" : "104U"; }

BuiltRequest fillRequest(std::string_view templateXml, const std::string& templateName, const RequestValues& v) {
    BuiltRequest out;
    XmlParse p = parseOutsideXml(templateXml, templateName);
    if (p.status != XmlStatus::Ok || !p.doc) {
        out.error = "Failed to parse " + templateName + "\n";
        return out;
    }
    // Elements are found by position, not by name: the user name lies three levels below the
    // header with password, nonce and creation time as its next siblings, and the two request
    // values lie two levels below the body. Reordering a template would put values in the wrong
    // elements without an error.
    xmlNode* header = firstElement(xmlDocGetRootElement(p.doc.get()));
    xmlNode* body = nextElement(header);
    xmlNode* user = firstElement(firstElement(firstElement(header)));
    xmlNode* password = nextElement(user);
    xmlNode* nonce = nextElement(password);
    xmlNode* created = nextElement(nonce);
    xmlNode* first = firstElement(firstElement(body));
    xmlNode* second = nextElement(first);
    // These are the last links of the two chains. A null at an earlier step carries through to one
    // of them, so this test covers all the nodes written below.
    if (!created || !second) {
        out.error = "Failed to parse " + templateName + "\n";
        return out;
    }
    setText(user, serviceId(v.kind));
    // The digest and the nonce and creation time elements must come from the same v.nonce and
    // v.created, or the receiver cannot compute the same digest.
    setText(password, passwordDigest(v.nonce, v.created, v.password));
    setText(nonce, base64(v.nonce));
    setText(created, v.created);
    setText(first, v.first);
    setText(second, v.second);
    out.text = serializeXml(p.doc.get());
    return out;
}

DownloadReply readDownloadReply(std::string_view text) {
    DownloadReply r;
    XmlParse p = parseOutsideXml(text, "reply");
    if (p.status != XmlStatus::Ok || !p.doc) {
        // faultText is filled only when a reading limit was hit; otherwise it stays empty and
        // decideReply uses its general "not XML" message.
        r.shape = DownloadReply::Shape::NotXml;
        if (p.status == XmlStatus::TooMany || p.status == XmlStatus::OverBudget)
            r.faultText = "Server error: the reply is more than this program reads (" + overBudgetReason("reply") +
                          ") and was not read.";
        return r;
    }
    xmlNode* body = soapBody(p.doc.get());
    if (!body) {
        r.shape = DownloadReply::Shape::NoBody;
        // Names the root's only element, a header, or stays empty when the root has none;
        // decideReply quotes it.
        r.element = nameOf(firstElement(xmlDocGetRootElement(p.doc.get())));
        return r;
    }
    // An empty body gives a null reply and empty names, which match no known element and leave the
    // shape at Other.
    xmlNode* reply = firstElement(body);
    r.element = nameOf(reply);
    xmlNode* first = firstElement(reply);
    r.first = nameOf(first);
    if (r.element == "StageTDDNetfileResponse" || r.element == "StageNOAResponse") r.shape = DownloadReply::Shape::Stage;
    else if (r.element == "GetTDDNetfileResponse" || r.element == "GetNOAResponse") r.shape = DownloadReply::Shape::Get;
    else if (r.element == "FileReturnResponse") r.shape = DownloadReply::Shape::FileReturn;
    else if (r.element == "Fault") {
        r.shape = DownloadReply::Shape::Fault;
        r.faultText = "Soap fault: " + quoted(nodeText(first)) + " : " + quoted(nodeText(nextElement(first)));
        return r;
    } else return r;
    // Without a ReturnCode the code stays empty; decideReply then goes by the name in r.first,
    // such as "SystemError".
    if (r.first != "ReturnCode") return r;
    r.code = nodeText(first);
    xmlNode* next = nextElement(first);
    // Kept even when it is not the token, so that decideReply can name the unexpected element.
    r.nextName = nameOf(next);
    if ((r.code == "0" || r.code == "10") && r.nextName == "TokenIdentifier") {
        r.token = nodeText(next);
        r.hasToken = true;
    }
    // With no element after the code, noticeStatus stays empty, and decideReply ends with
    // "Unrecognized result code."
    if (r.shape == DownloadReply::Shape::Get && r.code == "20" && r.element == "GetNOAResponse" && next) {
        // Status and message are again found by position: the status ends the last group of the
        // first child, the message group opens the last child.
        xmlNode* status = lastElement(lastElement(firstElement(next)));
        r.noticeStatus = nodeText(status);
        xmlNode* group = firstElement(lastElement(next));
        // Only a group of exactly three elements counts as a message, its second being the English
        // text and its third the French. Any other FOUND reply leads to Save.
        if (r.noticeStatus == "FOUND" && elementCount(group) == 3) {
            r.noticeMessage = true;
            xmlNode* en = nextElement(firstElement(group));
            r.messageEn = shownText(nodeText(en), kShownPageText);
            r.messageFr = shownText(nodeText(nextElement(en)), kShownPageText);
        }
    }
    // This also holds for a notice reply with NO_DATA or a message; decideReply, not this field,
    // says whether there is something to save.
    if (r.shape == DownloadReply::Shape::Get && r.code == "20") {
        // The data: a download file keeps the reply as it arrived (a
        // document written anew would escape what the reply held unescaped,
        // and could outgrow what an open reads); the open of that file then
        // reads what this read did.
        r.received = std::string(text);
    }
    return r;
}

ReplyDecision decideReply(const DownloadReply& r, bool signInBack) {
    using S = DownloadReply::Shape;
    // Shapes that can only end the flow return here, so the code below deals with Stage and Get
    // alone.
    switch (r.shape) {
    case S::NotXml: return {NextStep::Stop, r.faultText.empty() ? "Server error: the reply is not XML." : r.faultText};
    case S::NoBody: return {NextStep::Stop, "Unexpected soap response root element type: " + quoted(r.element)};
    case S::Fault: return {NextStep::Stop, r.faultText};
    case S::Other: return {NextStep::Stop, "Unrecognized response type."};
    case S::FileReturn: return {NextStep::Stop, "Undefined soap response type: " + quoted(r.first)};
    case S::Stage:
    case S::Get: break;
    }
    if (r.first == "SystemError") return {NextStep::Stop, "The CRA's service reported a system error. Please try again later."};
    if (r.first != "ReturnCode") return {NextStep::Stop, "Undefined soap response type: " + quoted(r.first)};
    const std::string failure = "Server failure with return code: " + quoted(r.code);
    if (r.shape == S::Stage) {
        // Stricter than the reader, which also keeps a token after code 10: for a Stage reply, 10
        // is a failure.
        if (r.code != "0") return {NextStep::Stop, failure};
        if (!r.hasToken) return {NextStep::Stop, "Undefined soap response element: " + quoted(r.nextName)};
        return {NextStep::ShowPortSheet, {}};
    }
    if (r.code == "0" || r.code == "10") {
        // A missing token keeps the old one (the message tells it).
        std::string msg = r.hasToken ? std::string() : "Undefined soap response element: " + quoted(r.nextName);
        // Code 0 polls again in either case. Code 10 does so only once the sign-in is back, and
        // otherwise waits. A message here accompanies the step and does not end the flow.
        if (r.code == "0" || signInBack) return {NextStep::PollAgain, msg};
        return {NextStep::Wait, msg};
    }
    // Past this point a Get reply that cannot be used gives Fail, not Stop, so the port sheet
    // closes too.
    if (r.code != "20") return {NextStep::Fail, failure};
    // Tax data goes to Save without a look at its content; only the notice carries a status to
    // sort by.
    if (r.element != "GetNOAResponse") return {NextStep::Save, {}};
    if (r.noticeStatus == "NO_DATA") return {NextStep::ShowNoData, {}};
    if (r.noticeStatus == "FOUND") return {r.noticeMessage ? NextStep::ShowNoticeMessage : NextStep::Save, {}};
    return {NextStep::Fail, "Unrecognized result code."};
}

std::string signInAddress(DownloadKind kind, const std::string& startAddress, int64_t seconds,
                          const std::string& token, int taxYear, const std::string& password) {
    const std::string id = serviceId(kind);
    const std::string path = kind == DownloadKind::TaxData ? "/gol-ged/awsc/tdd/ws" : "/gol-ged/awsc/tdd/ws/noa";
    const std::string hostAndPath = startAddress.size() > 8 ? startAddress.substr(8) : std::string();
    // The signed text joins the values without names or separators, in an order different from the
    // address below. Each value, including "en" and the year, must be the same in both, so a
    // change to one needs the same change in the other.
    const std::string signedText = id + urlEncode(hostAndPath) + std::to_string(seconds) + urlEncode(path) + "en" +
                                   urlEncode(token) + std::to_string(taxYear);
    // The password serves only as the HMAC key and does not appear in the address.
    const std::string key = hmacSha256Base64(password, signedText);
    return startAddress + "?spID=" + id + "&timestamp=" + std::to_string(seconds) + "&auth=" + urlEncode(path) +
           "&key=" + urlEncode(key) + "&t=" + urlEncode(token) + "&lang=en&swtaxyear=" + std::to_string(taxYear);
}

// Works on all the bytes received so far, from the start each time. The token is written only when
// the answer is Accepted.
SignInCheck checkSignInRequest(std::string_view bytes, int port, std::string& token) {
    const size_t end = bytes.find("\r\n\r\n");
    // Without the blank line the answer is NeedMore up to 8192 bytes; byte 8193 turns it into
    // Refused.
    if (end == std::string_view::npos) return bytes.size() > kMaxSignInHeader ? SignInCheck::Refused : SignInCheck::NeedMore;
    // The 4 counts the blank line's own bytes, so a header of exactly 8192 bytes still passes.
    if (end + 4 > kMaxSignInHeader) return SignInCheck::Refused;
    const std::string_view head = bytes.substr(0, end);
    const size_t lineEnd = head.find("\r\n");
    const std::string_view line = head.substr(0, lineEnd);
    constexpr std::string_view kStart = "GET /?t=";
    if (line.substr(0, kStart.size()) != kStart) return SignInCheck::Refused;
    const size_t space = line.find(' ', kStart.size());
    if (space == std::string_view::npos) return SignInCheck::Refused;
    // Everything after the first space must equal a version exactly, so a further space or extra
    // word refuses the request.
    const std::string_view version = line.substr(space + 1);
    if (version != "HTTP/1.1" && version != "HTTP/1.0") return SignInCheck::Refused;
    const std::string_view raw = line.substr(kStart.size(), space - kStart.size());
    // Checked before decoding: a bare "&" would start a second parameter, while "%26" is part of
    // the token and becomes "&" later.
    if (raw.empty() || raw.find_first_of("&#?") != std::string_view::npos) return SignInCheck::Refused;
    // The Host header names this listener.
    bool hostOk = false;
    std::string_view rest = lineEnd == std::string_view::npos ? std::string_view() : head.substr(lineEnd + 2);
    const std::string want1 = "localhost:" + std::to_string(port), want2 = "127.0.0.1:" + std::to_string(port);
    while (!rest.empty()) {
        const size_t e = rest.find("\r\n");
        std::string_view h = rest.substr(0, e);
        rest = e == std::string_view::npos ? std::string_view() : rest.substr(e + 2);
        const size_t colon = h.find(':');
        if (colon == std::string_view::npos) return SignInCheck::Refused;
        std::string name(h.substr(0, colon));
        // Header names are case-insensitive, so "HOST" counts as well; the value is compared as it
        // stands, port included.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string_view value = h.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
        if (name == "host") {
            if (hostOk) return SignInCheck::Refused;   // one Host only
            hostOk = value == want1 || value == want2;
            if (!hostOk) return SignInCheck::Refused;
        }
    }
    if (!hostOk) return SignInCheck::Refused;
    std::optional<std::string> decoded = urlDecode(raw);
    if (!decoded || decoded->empty()) return SignInCheck::Refused;
    token = *decoded;
    return SignInCheck::Accepted;
}

SignInCheck SignInReader::feed(std::string_view bytes) {
    // The first decision stands: later bytes are ignored and cannot change the token.
    if (state_ != SignInCheck::NeedMore) return state_;
    // Bytes beyond room() are dropped, which bounds the buffer whatever the size of the piece
    // handed in.
    buffer_.append(bytes.substr(0, room()));
    state_ = checkSignInRequest(buffer_, port_, token_);
    if (state_ != SignInCheck::NeedMore) buffer_ = std::string();
    return state_;
}

size_t SignInReader::room() const {
    // The one byte above the limit lets checkSignInRequest see that a header is too long. A full
    // buffer is therefore always decided, and room() cannot be 0 while more is needed.
    return state_ == SignInCheck::NeedMore ? kMaxSignInHeader + 1 - buffer_.size() : 0;
}

std::string signInAnswer(bool accepted) {
    const std::string body =
        accepted ? "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Authorized</title></head><body>"
                   "<h1>Authorized</h1><p>You have obtained authorization from CRA <b>My Account</b>.</p>"
                   "<p>Please close the web browser. <b>Return to Vantorelle to proceed</b>.</p>"
                   "<p>(Keep browser window open if you want to use the same Sign In session in the next 15 "
                   "minutes.)</p></body></html>"
                 : "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Not found</title></head>"
                   "<body><p>Not found.</p></body></html>";
    // Content-Length counts the body's bytes, so the body is built first. A refused request gets
    // the same 404 whatever the reason.
    return std::string(accepted ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
           "Content-Type: text/html; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\nCache-Control: no-store\r\n\r\n" + body;
}

std::optional<int64_t> sntpSeconds(const unsigned char* reply, size_t length) {
    if (!reply || length < 48) return std::nullopt;
    // The count is big-endian, and each byte is widened before its shift so that the top one
    // cannot overflow a signed int.
    const uint32_t s = (uint32_t(reply[40]) << 24) | (uint32_t(reply[41]) << 16) | (uint32_t(reply[42]) << 8) |
                       uint32_t(reply[43]);
    if (s == 0) return std::nullopt;
    constexpr int64_t k1900To1970 = 2208988800LL;
    // A count of 2208988801 gives 1, one second into 1970. A smaller count is taken as one after
    // the wrap: 1 gives 2085978497.
    int64_t t = int64_t(s) - k1900To1970;
    // After the 32-bit count from 1900 wraps (February 2036).
    if (int64_t(s) < k1900To1970) t += 4294967296LL;
    return t;
}

std::string sntpRequest() {
    std::string r(48, '\0');
    r[0] = 0x1B;
    return r;
}

std::pair<std::string, int> timeServerAddress(const std::string& server) {
    const size_t colon = server.rfind(':');
    // Two or more colons mean an IPv6 address, such as "::1", which is kept whole with port 123.
    if (colon == std::string::npos || server.find(':') != colon) return {server, 123};
    const std::string port = server.substr(colon + 1);
    int n = 0;
    for (const char c : port) {
        // Stopping once n is past 65535 keeps it from overflowing on a long run of digits; it can
        // reach at most 655359.
        if (c < '0' || c > '9' || n > 65535) return {server.substr(0, colon), 0};
        n = n * 10 + (c - '0');
    }
    // Port 0 marks an unusable setting: "host:" and "host:70000" both give it, as does a port with
    // a non-digit above.
    return {server.substr(0, colon), port.empty() || n > 65535 ? 0 : n};
}

} // namespace t1::cra
