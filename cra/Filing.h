// Electronic filing with the CRA (NETFILE, ReFILE, T1135 and T1134): the
// run from the gates to the result, the SOAP replies read into their parts,
// and the confirmation written back into the return. No Qt: the HTTPS
// exchange and the windows are handed in (SoapTransport, FilingUi).
//
// What never leaves this code in the clear: the SIN, the birth date, the
// access code and the return go only into the request body; the log names
// the method code and the kind of reply, never a request or a reply.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace t1::cra {

// ---------------------------------------------------------------- replies

struct ReplyError {
    std::string code;
    std::string textEn;  // HTML fragment, each text after "<br><br>"
    std::string textFr;
};

// A reply, read. `usable` is false when the run must end; `message` then
// says why (already escaped for no markup: plain text).
struct SoapReply {
    bool usable = false;
    std::string message;
    std::string resultCode;    // ResultCode, when the reply has one
    std::string type;          // TermsAndConditions, Confirmation, ProcessingError, Rejection, SystemError
    std::string termTextEn, termTextFr;
    std::string confirmationCode;
    std::string msgTextEn, msgTextFr;
    std::string timeStamp;     // "yyyy-MM-dd HH:mm:ss", local time of the parse
    std::vector<ReplyError> errors;  // every error of the reply, however many
};

// The largest filing reply read: a real one, with every error the CRA can
// list, stays far below it. The transport stops reading past it.
inline constexpr size_t kMaxFilingReply = 4u * 1024 * 1024;

// Reads a reply text. The reply's texts become HTML fragments with every
// character of the CRA's text escaped; a Hyperlink becomes a link only when
// its address is https (otherwise its label stands as text). A text over
// kMaxFilingReply is refused unread.
SoapReply parseReply(std::string_view text);

// ---------------------------------------------------------------- requests

// The service address of a send code ("" for another code) and the terms
// request template and terms page of a send code, in the help folder.
std::string serviceUrl(int methodCode);
std::string termsTemplate(int methodCode);
std::string termsPage(int methodCode);

// What the person answered during the run.
struct FilerAnswers {
    int agreement = 0;        // 1 once agreed to the terms
    int firstTimeFiler = 0;   // 0 not asked, 1 yes, 2 no
    std::string accessCode;   // ID NAC, read when the person agreed
    std::string givenName, secondName, familyName;
    bool testCase = false;    // certification test: the test case is stated (statesTestCase())
};

// The filing envelope of a send code for the current return, with its
// header record filled from ID and the answers and stating ExternalIP as
// it stands; "" when the document could not be built or is not valid (the
// person was told).
std::string filingRequest(int methodCode, const FilerAnswers& answers);

// ---------------------------------------------------------------- write-back

// A confirmation of `methodCode` (2, 12, 52, 62) written into the current
// return: the filed snapshot on a first filing, the reply kept, the return
// lines the CRA now holds (`sentLines`, code -> value, the whole return as
// it was sent; for 2 and 52) kept for the next ReFILE, the filing date
// stamped on ID (the review's flags kept), and the return saved.
void writeConfirmation(int methodCode, const std::string& replyText,
                       const std::map<std::string, std::string>* sentLines = nullptr);

// A field's value at the last filing, from the form's filed snapshot: "0"
// for a numeric field and "" for a text one when there is none.
std::string filedValue(std::string_view field, std::string_view form);

// The ReFILE questions (span ids of the prompts page) that apply to the
// lines changed since the filing; "noQuestion" alone when none does.
std::vector<std::string> reFilePrompts();

// ---------------------------------------------------------------- the run

// What stops a filing of `methodCode` before anything is asked: the return
// not reviewed since its last change, Errors or unticked Review items left,
// and, for a send (an even code), a return not yet saved to a file. The
// person is told the first of them; true when none stops it.
bool readyToFile(int methodCode);

// What the NETFILE file notice says after a file of a create code (1, 11,
// 51, 61) was written: that nothing was sent to the CRA, and the command
// that files it.
std::string notSentNotice(int methodCode);

struct PostResult {
    bool ok = false;         // a reply arrived (whatever its status)
    std::string body;        // its body
    std::string error;       // why not, for the person
    bool cancelled = false;  // the person stopped the wait (cancel())
};

// The HTTPS POST of a SOAP request; `done` is called once, later, on the
// main thread: with the whole reply, or with why there is none (no answer
// within the time allowed, a reply over kMaxFilingReply, a redirect not
// followed, the connection failed, or cancel()).
class SoapTransport {
public:
    virtual ~SoapTransport() = default;
    virtual void post(const std::string& url, const std::string& soapAction, const std::string& body,
                      std::function<void(PostResult)> done) = 0;
    // Stops the request under way; its `done` is called with `cancelled`.
    virtual void cancel() {}
};

// The windows of a run. Each continues the run through Filing's methods.
class FilingUi {
public:
    virtual ~FilingUi() = default;
    virtual void showPrompts(int methodCode, const std::vector<std::string>& prompts) = 0;
    virtual void showTerms(int methodCode, const std::string& page, const SoapReply& terms) = 0;
    virtual void askNames(FilerAnswers& answers) = 0;  // then namesGiven() or nothing
    virtual void showResult(int methodCode, const SoapReply& result) = 0;
    virtual void transmissionWritten(int methodCode, const std::string& path) = 0;
    virtual void waiting(const std::string& text) = 0;  // "" ends the wait
};

class Filing {
public:
    Filing(SoapTransport& transport, FilingUi& ui) : transport_(transport), ui_(ui) {}

    // The entry of every filing command: the gates, then the ReFILE prompts
    // (51, 52) or the filing proper. Refused while a request is awaited.
    void start(int methodCode);
    // The ReFILE prompts accepted (both required ticks).
    void promptsAccepted(int methodCode);
    // The terms agreed to: the first-time filer question, then the request.
    void agreed();
    // The full-name window's OK (names stored in answers()).
    void namesGiven();
    // The wait window's Cancel: the address lookup or the request under way
    // is stopped and the run ends; nothing is sent after it and nothing is
    // written into the return.
    void cancel();

    bool waiting() const { return waiting_; }
    int method() const { return method_; }
    FilerAnswers& answers() { return answers_; }
    const SoapReply& lastReply() const { return last_; }

private:
    void proceed(int methodCode);
    void build(int methodCode);
    // First the user's external address, which the document states (looked
    // up once per document), then `next`; a Cancel meanwhile drops it.
    void withAddress(std::function<void()> next);
    // The filing request: the address, then the request built and sent.
    void send();
    void sendWithAddress();
    void exchange(const std::string& action, const std::string& body, std::function<void(const std::string&)> then);
    // Reads a reply into lastReply(); false (told) when it cannot be used.
    bool readReply(const std::string& body);
    void termsArrived(const std::string& body);
    void resultArrived(const std::string& body);

    SoapTransport& transport_;
    FilingUi& ui_;
    int method_ = 0;
    bool waiting_ = false;
    bool lookingUp_ = false;  // waiting for the address lookup, not the CRA
    unsigned lookups_ = 0;    // a lookup's answer counts only for its own run
    // Gone with the run: an answer arriving after it is dropped.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    FilerAnswers answers_;
    SoapReply last_;
    // Every line of the return as it stood when the request was built.
    std::map<std::string, std::string> sentLines_;
};

} // namespace t1::cra
