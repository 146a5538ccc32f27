// The CRA's downloads: the tax data ("Auto-Fill My Return") and the notice
// of assessment. The SOAP requests with their WS-Security user name token,
// the replies and what the flow does next, the signed sign-in page, the
// check of the browser's return to the local listener and the time query's
// request and reply. Nothing here waits on the network: the desktop sends
// the requests and the time query itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace t1::cra {

enum class DownloadKind { TaxData = 1, Notice = 2 };

// --- encodings and digests ---
// Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
std::string base64(std::string_view bytes);
// Percent-encodes every UTF-8 byte except letters, digits and "-._~",
// with upper-case hexadecimal digits.
std::string urlEncode(std::string_view text);
// Decodes percent sequences ("+" stays "+"); nothing when a sequence is
// malformed or the result is not UTF-8.
std::optional<std::string> urlDecode(std::string_view text);
// Base64 of the HMAC-SHA256 of the data keyed with the key.
std::string hmacSha256Base64(std::string_view key, std::string_view data);
// Base64 of the SHA-1 digest of the text's bytes.
std::string sha1Base64(std::string_view text);
// A fresh nonce text: 32 upper-case hexadecimal digits (MD5 of random bytes).
std::string makeNonce();
// The password digest of the user name token: Base64(SHA-1(nonce text +
// creation time + password)).
std::string passwordDigest(std::string_view nonce, std::string_view created, std::string_view password);
// "yyyy-MM-ddTHH:mm:ss.0000000Z" of the seconds since 1970 (UTC).
std::string utcStamp(int64_t secondsSince1970);

// --- requests ---
// The help-folder path of a request template ("cratdd/stageTDD.xml", ...).
std::string requestTemplate(DownloadKind kind, bool get);
// The SOAP action ("StageTDDNetfile", "GetNOA", ...).
std::string soapAction(DownloadKind kind, bool get);
// The service address of the kind (the CRA's host setting and the path).
std::string serviceAddress(DownloadKind kind);
// "104N" for the tax data, "104U" for the notice.
std::string serviceId(DownloadKind kind);

struct RequestValues {
    DownloadKind kind = DownloadKind::TaxData;
    bool get = false;
    std::string created;    // utcStamp of the time query
    std::string password;   // the service password (enters the digest only)
    std::string nonce;      // makeNonce()
    std::string first;      // Stage: tax year; Get: token
    std::string second;     // Stage: SIN; Get: tax year
};
struct BuiltRequest {
    std::string text;       // the envelope, UTF-8 with its declaration
    std::string error;      // the message when the template could not be used
};
// Fills the template's user name token and request values by position.
BuiltRequest fillRequest(std::string_view templateXml, const std::string& templateName, const RequestValues& v);

// --- replies ---
// The largest reply read (the CRA sends at most 500 T5008 slips, and a tax
// data reply with all of them stays far below it). The desktop stops
// reading past it. A download file keeps a reply whole, and its open reads
// files four times this size.
inline constexpr size_t kMaxDownloadReply = 16u * 1024 * 1024;

struct DownloadReply {
    enum class Shape { Stage, Get, FileReturn, Fault, Other, NotXml, NoBody } shape = Shape::Other;
    std::string element;      // name of the reply element
    std::string first;        // name of its first child
    std::string code;         // ReturnCode
    std::string token;        // TokenIdentifier after code 0 or 10
    bool hasToken = false;
    std::string nextName;     // name of the element after ReturnCode
    std::string noticeStatus; // "NO_DATA", "FOUND", ... (notice Get reply, code 20)
    bool noticeMessage = false;
    std::string messageEn, messageFr;
    std::string faultText;    // "Soap fault: ..." text, its parts cut as a message quotes them
    // A data reply (Get, code 20): the reply as received, byte for byte,
    // which is what a download file keeps.
    std::string received;
};
DownloadReply readDownloadReply(std::string_view text);

// What the flow does with a reply.
enum class NextStep {
    ShowPortSheet,    // Stage reply with a token
    PollAgain,        // Get reply 0 (or 10 while the sign-in is back): ask again in 5 seconds
    Wait,             // Get reply 10 before the sign-in is back: nothing more
    Save,             // the data arrived: offer to save them
    ShowNoData,       // notice: nothing on file
    ShowNoticeMessage,// notice: the CRA's message
    Stop,             // the flow ends (message given unless empty)
    Fail,             // the flow ends and the port sheet closes (message)
};
struct ReplyDecision {
    NextStep step = NextStep::Stop;
    std::string message;
};
ReplyDecision decideReply(const DownloadReply& r, bool signInBack);

// --- the sign-in page and the listener ---
// The signed address of the CRA's sign-in page.
std::string signInAddress(DownloadKind kind, const std::string& startAddress, int64_t seconds,
                          const std::string& token, int taxYear, const std::string& password);

// The largest request header the listener reads.
inline constexpr size_t kMaxSignInHeader = 8192;
enum class SignInCheck { NeedMore, Refused, Accepted };
// Checks what the browser sent to the listener so far. Only "GET /?t=<token>
// HTTP/1.x" with Host "localhost:<port>" (or "127.0.0.1:<port>") and a
// header within kMaxSignInHeader is accepted; the token is decoded.
SignInCheck checkSignInRequest(std::string_view bytes, int port, std::string& token);
// The page the browser gets back.
std::string signInAnswer(bool accepted);

// One connection to the listener: what the browser sent so far, checked as
// it comes. It holds at most kMaxSignInHeader + 1 bytes, and once it has
// answered Refused or Accepted it keeps that answer and takes no more.
class SignInReader {
public:
    explicit SignInReader(int port) : port_(port) {}
    SignInCheck feed(std::string_view bytes);
    // How many bytes it takes now (0 once decided).
    size_t room() const;
    SignInCheck state() const { return state_; }
    const std::string& token() const { return token_; }

private:
    int port_;
    std::string buffer_;
    std::string token_;
    SignInCheck state_ = SignInCheck::NeedMore;
};

// --- the time query ---
// The seconds since 1970 of an SNTP reply (transmit seconds in bytes 40 to
// 43, from 1900, the 2036 wrap counted); nothing when the reply is shorter
// than 48 bytes or its time is 0.
std::optional<int64_t> sntpSeconds(const unsigned char* reply, size_t length);
// The request: 48 bytes, the first 0x1B (version 3, client), the rest 0.
std::string sntpRequest();
// The host and port of the time server's setting: "host" or "host:port",
// port 123 by default (an IPv6 address, without a port, is a host).
std::pair<std::string, int> timeServerAddress(const std::string& server);

} // namespace t1::cra
