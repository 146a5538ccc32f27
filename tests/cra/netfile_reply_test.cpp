// The CRA's replies read into their parts: each kind, the envelope's
// variants, texts escaped, links only to https, and replies that cannot be
// used.
#include "cra/Filing.h"
#include "model/Messages.h"
#include "platform/testing/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <string>

namespace t1::cra {
namespace {

std::string envelope(const std::string& body, bool header = true) {
    return "<?xml version='1.0' encoding='UTF-8'?><s:Envelope xmlns:s='http://schemas.xmlsoap.org/soap/envelope/'>" +
           std::string(header ? "<s:Header/>" : "") + "<s:Body>" + body + "</s:Body></s:Envelope>";
}
std::string block(const std::string& tag, const std::string& inner) { return "<" + tag + ">" + inner + "</" + tag + ">"; }
std::string filing(const std::string& result, const std::string& wrapper = "NetfileReturnResponse",
                   const std::string& code = "<ResultCode>0</ResultCode>") {
    return envelope("<" + wrapper + ">" + code + "<FileReturnResponse>" + result + "</FileReturnResponse></" + wrapper + ">");
}
std::string error(int n) {
    return "<Error><Code>E" + std::to_string(n) + "</Code><En><T>Line " + std::to_string(n) +
           "</T></En><Fr><T>Ligne</T><T>deux</T></Fr></Error>";
}

class Replies : public ::testing::Test {
protected:
    platform::testing::ScriptedPlatform ui;
};

TEST_F(Replies, TermsAndConfirmationAreReadWithTheirTexts) {
    SoapReply t = parseReply(envelope(
        "<TermsAndConditionsResponse><TermsAndConditions><En><P>First</P><P>Second</P></En><Fr><P>Un</P></Fr>"
        "</TermsAndConditions></TermsAndConditionsResponse>"));
    ASSERT_TRUE(t.usable) << t.message;
    EXPECT_EQ(t.type, "TermsAndConditions");
    EXPECT_EQ(t.termTextEn, "First<br><br>Second");  // one break per later child
    EXPECT_EQ(t.termTextFr, "Un");                    // a lone text: no break

    SoapReply c = parseReply(filing("<Confirmation><Code>ABC123</Code><En><P>Accepted</P>"
                                    "<Hyperlink><L>My Account</L><A>https://www.canada.ca/a?x=1&amp;y=2</A></Hyperlink>"
                                    "</En><Fr><P>Accept&#233;e</P></Fr></Confirmation>"));
    ASSERT_TRUE(c.usable) << c.message;
    EXPECT_EQ(c.type, "Confirmation");
    EXPECT_EQ(c.resultCode, "0");
    EXPECT_EQ(c.confirmationCode, "ABC123");
    EXPECT_EQ(c.msgTextEn,
              "Accepted<br><br><a href='https://www.canada.ca/a?x=1&amp;y=2' target='_blank'>My Account</a>\n");
    EXPECT_EQ(c.msgTextFr, "Accept\xC3\xA9" "e");
    EXPECT_TRUE(c.errors.empty());
    EXPECT_EQ(c.timeStamp.size(), 19u);  // yyyy-MM-dd HH:mm:ss
}

// The body element's two names, with and without ResultCode and header, read alike.
TEST_F(Replies, EveryErrorKindKeepsAllItsErrors) {
    std::string many;
    for (int i = 1; i <= 17; ++i) many += error(i);
    for (const char* kind : {"ProcessingError", "Rejection", "SystemError"}) {
        for (const char* wrapper : {"NetfileReturnResponse", "FrrmsNetfileReturnResponse"}) {
            SCOPED_TRACE(std::string(kind) + " in " + wrapper);
            SoapReply r = parseReply(filing(block(kind, "<En><P>Not filed</P></En><Fr><P>Non</P></Fr>" + many), wrapper, ""));
            ASSERT_TRUE(r.usable) << r.message;
            EXPECT_EQ(r.type, kind);
            EXPECT_EQ(r.resultCode, "");
            EXPECT_EQ(r.msgTextEn, "Not filed");
            ASSERT_EQ(r.errors.size(), 17u);  // more than 16, none dropped
            EXPECT_EQ(r.errors[16].code, "E17");
            EXPECT_EQ(r.errors[16].textEn, "<br><br>Line 17");
            EXPECT_EQ(r.errors[0].textFr, "<br><br>Ligne<br><br>deux");
        }
    }
    SoapReply s = parseReply(envelope("<TermsAndConditionsResponse>" +
                                      block("SystemError", "<En><P>Down</P></En><Fr><P>Panne</P></Fr>" + error(1)) +
                                      "</TermsAndConditionsResponse>", false));
    ASSERT_TRUE(s.usable);
    EXPECT_EQ(s.type, "SystemError");
    EXPECT_EQ(s.errors.size(), 1u);
}

// Whatever the CRA's texts hold is shown as text; only https addresses
// become links.
TEST_F(Replies, TextsAreEscapedAndOnlyHttpsLinksAreMade) {
    SoapReply r = parseReply(filing(
        "<Rejection><En><P>&lt;script&gt;alert(1)&lt;/script&gt;</P>"
        "<Hyperlink><L>click</L><A>javascript:alert(1)</A></Hyperlink>"
        "<Hyperlink><L>&lt;b&gt;x</L><A>https://e.ca/'onmouseover='x</A></Hyperlink></En><Fr><P>x</P></Fr>"
        "<Error><C>&lt;i&gt;</C><E><T>&lt;img src=x&gt;</T></E><F><T>y</T></F></Error></Rejection>"));
    ASSERT_TRUE(r.usable) << r.message;
    EXPECT_EQ(r.msgTextEn,
              "&lt;script&gt;alert(1)&lt;/script&gt;<br><br>click<br><br>"
              "<a href='https://e.ca/&#39;onmouseover=&#39;x' target='_blank'>&lt;b&gt;x</a>\n");
    EXPECT_EQ(r.errors[0].code, "<i>");  // a code is escaped where it is shown
    EXPECT_EQ(r.errors[0].textEn, "<br><br>&lt;img src=x&gt;");
}

// Each text of the reply that a page shows is cut to what a page quotes
// (and escaped after it is cut: no entity is cut in two).
TEST_F(Replies, APageQuotesEachTextOfTheReplyBounded) {
    SoapReply r = parseReply(filing("<Rejection><En><P>" + std::string(t1::kShownPageText - 1, 'a') + "&lt;" +
                                    std::string(1u << 20, 'z') + "</P><Hyperlink><L>x</L><A>https://e.ca/" +
                                    std::string(t1::kShownPageText, 'q') + "</A></Hyperlink></En><Fr><P>y</P></Fr>"
                                    "<Error><C>1</C><E><T>" + std::string(2u << 20, 'e') + "</T></E><F><T>f</T></F>"
                                    "</Error></Rejection>"));
    ASSERT_TRUE(r.usable) << r.message;
    EXPECT_EQ(r.msgTextEn, std::string(t1::kShownPageText - 1, 'a') + "&lt;...<br><br>x");   // too long to be a link
    EXPECT_EQ(r.errors[0].textEn, "<br><br>" + std::string(t1::kShownPageText, 'e') + "...");

    // A block of a hundred thousand paragraphs: its first 64 KB, marked.
    std::string many;
    for (int i = 0; i < 100000; ++i) many += "<P>" + std::to_string(i) + "</P>";
    r = parseReply(filing("<Rejection><En>" + many + "</En><Fr><P>y</P></Fr><Error><C>1</C><E>" + many +
                          "</E><F><T>f</T></F></Error></Rejection>"));
    ASSERT_TRUE(r.usable) << r.message;
    for (const std::string* t : {&r.msgTextEn, &r.errors[0].textEn}) {
        EXPECT_LT(t->size(), 70000u);
        EXPECT_EQ(t->substr(t->size() - 11), "<br><br>...");
    }
}

TEST_F(Replies, UnusableRepliesEndTheRunWithAMessage) {
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"not XML", "<html>502 Bad Gateway", "Server error: <html>502 Bad Gateway"},
        {"not UTF-8", envelope("<Fault><c>\xff</c><s>x</s></Fault>"), ""},
        {"fault", envelope("<Fault><faultcode>s:Server</faultcode><faultstring>Busy</faultstring></Fault>"),
         "Soap fault: s:Server : Busy"},
        {"fault in the filing reply",
         envelope("<NetfileReturnResponse><Fault><c>s:Client</c><s>Bad</s></Fault></NetfileReturnResponse>"),
         "Soap fault: s:Client : Bad"},
        {"unknown result", filing("<Accepted/>"), "Undefined soap response type: Accepted"},
        {"unknown terms result", envelope("<TermsAndConditionsResponse><Other/></TermsAndConditionsResponse>"),
         "Undefined soap response type: Other"},
        {"unknown body", envelope("<Something/>"), "Unrecognized response type."},
        {"neither result nor fault", envelope("<NetfileReturnResponse><Other/></NetfileReturnResponse>"),
         "Unrecognized response type."},
        {"text before the body", "<E>text<B/></E>", "Unexpected soap response root element type: text"},
        {"empty body", envelope(""), ""},
        {"confirmation without its texts", filing("<Confirmation><Code>X</Code></Confirmation>"), ""},
        {"error without its texts", filing("<Rejection><En/><Fr/><Error><C>1</C></Error></Rejection>"), ""},
        {"link without address", filing("<Rejection><En><P>a</P><Hyperlink><L>x</L></Hyperlink></En><Fr/></Rejection>"), ""},
        {"entities", "<!DOCTYPE E [<!ENTITY x 'y'>]><E><B>&x;</B></E>", ""},
        {"nothing", " \r\n", "Server error: the reply is empty."},
        // What a message quotes of a reply is cut as names are: the first
        // 300 bytes, marked.
        {"a fault of megabytes",
         envelope("<Fault><c>s:Server</c><s>" + std::string(kMaxFilingReply - 1000, 'b') + "</s></Fault>"),
         "Soap fault: s:Server : " + std::string(300, 'b') + "..."},
        {"a page of megabytes", "<html>" + std::string(3u << 20, 'p'),
         "Server error: <html>" + std::string(294, 'p') + "..."},
        {"over the bound", "<E>" + std::string(kMaxFilingReply, ' ') + "</E>",
         "Server error: the reply is larger than any reply of the CRA's service and was not read."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoapReply r = parseReply(c.text);
        EXPECT_FALSE(r.usable);
        EXPECT_FALSE(r.message.empty());
        if (!c.message.empty()) {
            EXPECT_EQ(r.message, c.message);
        }
        EXPECT_TRUE(r.confirmationCode.empty());
    }
}

} // namespace
} // namespace t1::cra
