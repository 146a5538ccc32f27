// The downloads' messages: signatures and digests, the requests' user name
// token, the replies and what the flow does with them, the signed sign-in
// address, the listener's check of the browser's return and the time query.
#include "cra/Download.h"
#include "model/Messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>

using namespace t1::cra;

namespace {

// Takes integers, so bytes above 0x7f can be written as plain hexadecimal; the cast keeps the low
// eight bits, and 0xfb becomes the single byte fb whether char is signed or not.
std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s += static_cast<char>(b);
    return s;
}

} // namespace

// RFC 4231, test cases 1, 2, 3, 4, 6 and 7; the expected MACs are the
// RFC's hexadecimal values written in Base64.
TEST(DownloadSigning, HmacSha256MatchesRfc4231) {
    // The parentheses matter: with braces the compiler would choose the list constructor and build
    // a two-character string instead of 50 repeated bytes.
    const std::string data3(50, '\xdd'), data4(50, '\xcd');
    std::string key4;
    // Bytes 0x01 to 0x19 in rising order, 25 in all.
    for (int i = 1; i <= 25; ++i) key4 += static_cast<char>(i);
    // The key lengths matter. Those of 20, 4 and 25 bytes are below SHA-256's 64-byte block and
    // are padded with zeros, while the two of 131 bytes exceed it and must first be hashed down to
    // 32 bytes.
    struct Case {
        std::string key, data, expected;
    } cases[] = {
        {std::string(20, '\x0b'), "Hi There", "sDRMYdjbOFNcqK/OrwvxK4gdwgDJgz2nJuk3bC4yz/c="},
        {"Jefe", "what do ya want for nothing?", "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM="},
        {std::string(20, '\xaa'), data3, "dz6pHjaADkaFTbjr0JGBpylZCYs++MEi2WNVFM7VZf4="},
        {key4, data4, "glWKOJpEPA6kzIGYmfIIOoXw+qPlePgHei4/9GcpZls="},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "YOQxWR7gtn8Niiaqy/W3f44LxiE3KMUUBUYEDw7jf1Q="},
        {std::string(131, '\xaa'),
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs to "
         "be hashed before being used by the HMAC algorithm.",
         "mwn/pxuUL8snY1+81bDpRL/cY2RPBxOTin9RU1w6NeI="},
    };
    for (const Case& c : cases) EXPECT_EQ(hmacSha256Base64(c.key, c.data), c.expected) << c.data;
}

TEST(DownloadSigning, Base64AndUrlEncoding) {
    // RFC 4648, section 10.
    const std::pair<const char*, const char*> b64[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"}};
    // Lengths 0 to 6 pass twice through the padding cycle: one byte left over ends in two equals
    // signs, two left over in one, and a multiple of three in none.
    for (auto [in, out] : b64) EXPECT_EQ(base64(in), out);
    // The bits 11111011 11111111 split into 62, 63 and 60, which are plus, slash and 8. These are
    // the two characters of the alphabet that a URL cannot carry unescaped in a query value.
    EXPECT_EQ(base64(bytes({0xfb, 0xff})), "+/8=");

    EXPECT_EQ(urlEncode("aZ09-._~"), "aZ09-._~");
    // A space becomes %20, not a plus, and the hexadecimal digits are upper case. Both count,
    // because the encoded text is itself signed in the sign-in address: another spelling of the
    // same value would give another signature.
    EXPECT_EQ(urlEncode("a+b/c=d :?#&"), "a%2Bb%2Fc%3Dd%20%3A%3F%23%26");
    // Escaping works byte by byte, so a two-byte UTF-8 character yields two escapes.
    EXPECT_EQ(urlEncode("\xc3\xa9"), "%C3%A9");
    // A bare plus stays a plus and is not read as a space, so a token whose plus arrives unescaped
    // survives. Lower-case escapes are accepted too.
    EXPECT_EQ(urlDecode("ab%2Bc+d%3d"), std::optional<std::string>("ab+c+d="));
    EXPECT_EQ(urlDecode("%C3%A9"), std::optional<std::string>("\xc3\xa9"));
    EXPECT_FALSE(urlDecode("%FF"));      // not UTF-8
    EXPECT_FALSE(urlDecode("abc%2"));    // cut short
    EXPECT_FALSE(urlDecode("%zz"));
}

// The digest of the OASIS user name token, worked outside the program:
// Base64(SHA-1("0123456789ABCDEF0123456789ABCDEF" + "2024-01-01T00:00:00.0000000Z"
// + "Ab11Vt28Ys56Bs24Gd98Bk59Ce49Hk33")) by Python's hashlib.
TEST(DownloadRequests, UserNameTokenCarriesTheDigestAndValues) {
    // The nonce is used as its 32 text characters, never as the 16 bytes they could spell. The
    // digest hashes that text, and the Nonce element further down carries the Base64 of the same
    // text.
    const std::string nonce = "0123456789ABCDEF0123456789ABCDEF";
    const std::string created = "2024-01-01T00:00:00.0000000Z";
    const std::string password = "Ab11Vt28Ys56Bs24Gd98Bk59Ce49Hk33";
    EXPECT_EQ(passwordDigest(nonce, created, password), "Xptret/L0pzqo7pStrXHV8v3NlU=");
    // The input is whole seconds, so the seven fraction digits are zeros.
    EXPECT_EQ(utcStamp(1704067200), created);
    EXPECT_EQ(utcStamp(0), "1970-01-01T00:00:00.0000000Z");

    // Single letters stand where values go, and Fixed must come through untouched. The line break
    // after Username puts a whitespace text node between two elements, so filling cannot rely on
    // elements being direct neighbours.
    const std::string tmpl =
        "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"urn:e\"><e:Header><s:Security xmlns:s=\"urn:s\">"
        "<s:UsernameToken><s:Username>U</s:Username>\n <s:Password>P</s:Password><s:Nonce>N</s:Nonce>"
        "<s:Created>C</s:Created></s:UsernameToken></s:Security></e:Header><e:Body><r:Get xmlns:r=\"urn:r\">"
        "<r:Token>T</r:Token><r:Year>Y</r:Year><r:Fixed>kept</r:Fixed></r:Get></e:Body></e:Envelope>";
    // The token holds the three characters that would break the markup if they were inserted raw;
    // the check on Token below expects them escaped.
    RequestValues v{DownloadKind::Notice, true, created, password, nonce, "tok<&>", "2024"};
    BuiltRequest b = fillRequest(tmpl, "getNOA.xml", v);
    // Stops the test here, since the searches below say nothing about a request that was not
    // built.
    ASSERT_TRUE(b.error.empty());
    // The user name follows the kind of download and replaces the template's letter.
    EXPECT_NE(b.text.find("<s:Username>104U</s:Username>"), std::string::npos);
    EXPECT_NE(b.text.find("<s:Password>Xptret/L0pzqo7pStrXHV8v3NlU=</s:Password>"), std::string::npos);
    EXPECT_NE(b.text.find("<s:Nonce>MDEyMzQ1Njc4OUFCQ0RFRjAxMjM0NTY3ODlBQkNERUY=</s:Nonce>"), std::string::npos);
    EXPECT_NE(b.text.find("<s:Created>" + created + "</s:Created>"), std::string::npos);
    EXPECT_NE(b.text.find("<r:Token>tok&lt;&amp;&gt;</r:Token><r:Year>2024</r:Year><r:Fixed>kept</r:Fixed>"),
              std::string::npos);
    EXPECT_EQ(b.text.find(password), std::string::npos);   // the password itself is never sent

    // Well-formed XML that lacks the elements to fill gives the same error as text that is not
    // XML, and the error names the file passed in.
    EXPECT_EQ(fillRequest("<a><b/></a>", "stageTDD.xml", v).error, "Failed to parse stageTDD.xml\n");
    EXPECT_EQ(fillRequest("not xml", "stageTDD.xml", v).error, "Failed to parse stageTDD.xml\n");

    const std::string n1 = makeNonce(), n2 = makeNonce();
    EXPECT_NE(n1, n2);
    EXPECT_EQ(n1.size(), 32u);
    EXPECT_EQ(n1.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    // 32 characters make eleven groups of three, the last one padded, and so 44 characters of
    // Base64. In the same way the 20 bytes of a SHA-1 digest make 28.
    EXPECT_EQ(base64(n1).size(), 44u);
    EXPECT_EQ(passwordDigest(n1, created, password).size(), 28u);
}

namespace {
// With the header set, an element stands before the body, so a reader that took the envelope's
// first child for the body would fail.
std::string envelope(const std::string& reply, bool header = false) {
    // The std::string around the choice is needed: without it two character pointers would be
    // added, which does not compile.
    return "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">" +
           std::string(header ? "<soap:HEADER/>" : "") + "<soap:Body>" + reply + "</soap:Body></soap:Envelope>";
}
// Both arguments go in as markup, unescaped. The group's elements decide the step for a FOUND
// status: Code, En and Fr lead to the notice message, Code and En alone to saving.
std::string noticeReply(const std::string& status, const std::string& group) {
    return envelope("<GetNOAResponse><ReturnCode>20</ReturnCode><NOA><Id><A/><Result><Kind/><Status>" + status +
                    "</Status></Result></Id><Data/><Msg><G>" + group + "</G></Msg></NOA></GetNOAResponse>");
}
} // namespace

TEST(DownloadReplies, EachReplyLeadsToItsStep) {
    struct Case {
        std::string text;
        // Changes the outcome for return code 10 of a Get reply: true polls again, false waits.
        // Code 0 polls again even when this is false.
        bool signInBack;
        // An unexpected return code ends differently by request: 30 in a Stage reply gives Stop,
        // 99 in a Get reply gives Fail.
        NextStep step;
        // Empty for steps that carry no message. Each quoted text is cut on its own: after 299
        // single bytes a two-byte character would straddle byte 300, so the quote ends at 299, and
        // a code of a million bytes still leaves room for the fault text after it. A line break
        // inside a quote becomes a space.
        std::string message;
    } cases[] = {
        {envelope("<StageTDDNetfileResponse><ReturnCode>0</ReturnCode><TokenIdentifier>T1</TokenIdentifier>"
                  "</StageTDDNetfileResponse>", true),
         false, NextStep::ShowPortSheet, ""},
        {envelope("<StageNOAResponse><ReturnCode>0</ReturnCode><Other/></StageNOAResponse>"), false, NextStep::Stop,
         "Undefined soap response element: Other"},
        {envelope("<StageTDDNetfileResponse><ReturnCode>30</ReturnCode></StageTDDNetfileResponse>"), false,
         NextStep::Stop, "Server failure with return code: 30"},
        {envelope("<GetTDDNetfileResponse><ReturnCode>0</ReturnCode><TokenIdentifier>T2</TokenIdentifier>"
                  "</GetTDDNetfileResponse>"),
         false, NextStep::PollAgain, ""},
        {envelope("<GetTDDNetfileResponse><ReturnCode>10</ReturnCode><TokenIdentifier>T3</TokenIdentifier>"
                  "</GetTDDNetfileResponse>"),
         true, NextStep::PollAgain, ""},
        {envelope("<GetTDDNetfileResponse><ReturnCode>10</ReturnCode><TokenIdentifier>T3</TokenIdentifier>"
                  "</GetTDDNetfileResponse>"),
         false, NextStep::Wait, ""},
        {envelope("<GetTDDNetfileResponse><ReturnCode>20</ReturnCode><TaxData/></GetTDDNetfileResponse>"), false,
         NextStep::Save, ""},
        {envelope("<GetTDDNetfileResponse><ReturnCode>99</ReturnCode></GetTDDNetfileResponse>"), true,
         NextStep::Fail, "Server failure with return code: 99"},
        {noticeReply("NO_DATA", ""), false, NextStep::ShowNoData, ""},
        {noticeReply("FOUND", "<Code/><En>Not yet</En><Fr>Pas encore</Fr>"), false, NextStep::ShowNoticeMessage,
         ""},
        {noticeReply("FOUND", "<Code/><En>Two</En>"), false, NextStep::Save, ""},
        {noticeReply("LOST", ""), false, NextStep::Fail, "Unrecognized result code."},
        {envelope("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Down</faultstring></soap:Fault>"),
         false, NextStep::Stop, "Soap fault: soap:Server : Down"},
        {envelope("<Surprise/>"), false, NextStep::Stop, "Unrecognized response type."},
        {envelope("<StageNOAResponse><SystemError><Text>x</Text></SystemError></StageNOAResponse>"), false,
         NextStep::Stop, "The CRA's service reported a system error. Please try again later."},
        {"<html>proxy error</html", false, NextStep::Stop, "Server error: the reply is not XML."},
        // A text of the reply is quoted as a message quotes it: its first
        // 300 bytes, whole characters, marked where it was cut.
        {envelope("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>" + std::string(299, 'x') +
                  "\xc3\xa9" + std::string(4u << 20, 'y') + "</faultstring></soap:Fault>"),
         false, NextStep::Stop, "Soap fault: soap:Server : " + std::string(299, 'x') + "..."},
        {envelope("<soap:Fault><faultcode>" + std::string(1u << 20, 'c') + "</faultcode><faultstring>a\nb"
                  "</faultstring></soap:Fault>"),
         false, NextStep::Stop, "Soap fault: " + std::string(300, 'c') + "... : a b"},
        {envelope("<GetNOAResponse><ReturnCode>" + std::string(4u << 20, '9') + "</ReturnCode></GetNOAResponse>"),
         false, NextStep::Fail, "Server failure with return code: " + std::string(300, '9') + "..."},
    };
    for (const Case& c : cases) {
        ReplyDecision d = decideReply(readDownloadReply(c.text), c.signInBack);
        EXPECT_EQ(d.step, c.step) << c.text;
        EXPECT_EQ(d.message, c.message) << c.text;
    }
    DownloadReply r = readDownloadReply(noticeReply("FOUND", "<Code/><En>Not yet</En><Fr>Pas encore</Fr>"));
    EXPECT_EQ(r.messageEn, "Not yet");
    EXPECT_EQ(r.messageFr, "Pas encore");
    // The notice's message is shown on a page, each text cut where a page cuts it.
    r = readDownloadReply(noticeReply("FOUND", "<Code/><En>" + std::string(1u << 20, 'n') + "</En><Fr>x</Fr>"));
    // This bound is separate from the 300 bytes of a quoted message, and the long English text is
    // cut without touching the French one.
    EXPECT_EQ(r.messageEn, std::string(t1::kShownPageText, 'n') + "...");
    r = readDownloadReply(envelope("<GetTDDNetfileResponse><ReturnCode>0</ReturnCode><TokenIdentifier>T+2"
                                   "</TokenIdentifier></GetTDDNetfileResponse>", true));
    EXPECT_TRUE(r.hasToken);
    // The token is taken as the XML gives it. It is not URL-decoded, so its plus stays.
    EXPECT_EQ(r.token, "T+2");
    // A reply that asks for an entity is not read.
    EXPECT_EQ(readDownloadReply("<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                                "<a>&x;</a>").shape,
              DownloadReply::Shape::NotXml);
}

// The signature, worked outside the program: HMAC-SHA256 keyed with the
// password over "104N" + "apps.example%2Fgol-ged%2Fawsc%2Ftdd%2Fauth%2Fstart"
// + "1704067200" + "%2Fgol-ged%2Fawsc%2Ftdd%2Fws" + "en" + "tok%2Ben" + "2024".
TEST(DownloadSignIn, AddressCarriesTheSignedQuery) {
    const std::string password = "Ab11Vt28Ys56Bs24Gd98Bk59Ce49Hk33";
    const std::string start = "https://apps.example/gol-ged/awsc/tdd/auth/start";
    // The address enters without its scheme and URL-encoded, and the parts are joined with no
    // separators. The order is not the query's: here the language comes before the token, while
    // the query puts the token first.
    const std::string signedText = "104Napps.example%2Fgol-ged%2Fawsc%2Ftdd%2Fauth%2Fstart1704067200"
                                   "%2Fgol-ged%2Fawsc%2Ftdd%2Fwsentok%2Ben2024";
    const std::string key = hmacSha256Base64(password, signedText);
    // The signature is encoded once more for the query, because Base64 may contain plus, slash and
    // equals signs.
    EXPECT_EQ(signInAddress(DownloadKind::TaxData, start, 1704067200, "tok+en", 2024, password),
              start + "?spID=104N&timestamp=1704067200&auth=%2Fgol-ged%2Fawsc%2Ftdd%2Fws&key=" + urlEncode(key) +
                  "&t=tok%2Ben&lang=en&swtaxyear=2024");
    // A notice differs from tax data in two places, the 104U name and the longer auth path.
    const std::string noa = signInAddress(DownloadKind::Notice, start, 5, "t", 2024, password);
    EXPECT_NE(noa.find("?spID=104U&timestamp=5&auth=%2Fgol-ged%2Fawsc%2Ftdd%2Fws%2Fnoa&key="), std::string::npos);
    EXPECT_EQ(noa.find(password), std::string::npos);
}

TEST(DownloadSignIn, ListenerTakesOnlyTheSignInReturn) {
    struct Case {
        std::string request;
        // NeedMore means that the blank line ending the header has not arrived. It holds only up
        // to the size bound: the last case has no blank line either, yet is refused for its
        // length.
        SignInCheck result;
        std::string token;
    } cases[] = {
        {"GET /?t=abc%2Bdef+g HTTP/1.1\r\nHost: localhost:8080\r\nUser-Agent: x\r\n\r\n", SignInCheck::Accepted,
         "abc+def+g"},
        {"GET /?t=abc HTTP/1.1\r\nhost: 127.0.0.1:8080\r\n\r\n", SignInCheck::Accepted, "abc"},
        {"GET /?t=abc HTTP/1.1\r\nHost: localhost:8080\r\n", SignInCheck::NeedMore, ""},
        {"GET /?t=abc HTTP/1.1\r\nHost: evil.example:8080\r\n\r\n", SignInCheck::Refused, ""},
        {"GET /?t=abc HTTP/1.1\r\nHost: localhost:9090\r\n\r\n", SignInCheck::Refused, ""},
        {"GET /?t=abc HTTP/1.1\r\n\r\n", SignInCheck::Refused, ""},
        {"POST /?t=abc HTTP/1.1\r\nHost: localhost:8080\r\n\r\n", SignInCheck::Refused, ""},
        {"GET /favicon.ico HTTP/1.1\r\nHost: localhost:8080\r\n\r\n", SignInCheck::Refused, ""},
        {"GET /?t= HTTP/1.1\r\nHost: localhost:8080\r\n\r\n", SignInCheck::Refused, ""},
        {"GET /?t=a&x=1 HTTP/1.1\r\nHost: localhost:8080\r\n\r\n", SignInCheck::Refused, ""},
        {"GET /?t=%FF HTTP/1.1\r\nHost: localhost:8080\r\n\r\n", SignInCheck::Refused, ""},
        {"GET /?t=abc HTTP/1.1\r\nHost: localhost:8080\r\nHost: localhost:8080\r\n\r\n", SignInCheck::Refused,
         ""},
        {"GET /?t=abc HTTP/1.1\r\nHost: localhost:8080\r\nX: " + std::string(kMaxSignInHeader, 'a'),
         SignInCheck::Refused, ""},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so an empty token after a refusal shows that nothing was written to
        // it.
        std::string token;
        EXPECT_EQ(checkSignInRequest(c.request, 8080, token), c.result) << c.request.substr(0, 60);
        EXPECT_EQ(token, c.token);
        // As the socket gives it, a byte at a time: the same answer, and
        // nothing more taken once it is given.
        SignInReader reader(8080);
        for (char ch : c.request) reader.feed(std::string_view(&ch, 1));
        EXPECT_EQ(reader.state(), c.result) << c.request.substr(0, 60);
        EXPECT_EQ(reader.token(), c.token);
        // A reader still at NeedMore has room and would take more bytes, so these checks apply
        // only to a final answer.
        if (c.result != SignInCheck::NeedMore) {
            EXPECT_EQ(reader.room(), 0u);
            // A complete, acceptable request with another token: a decided reader must keep both
            // its answer and its first token.
            EXPECT_EQ(reader.feed("GET /?t=other HTTP/1.1\r\nHost: localhost:8080\r\n\r\n"), c.result);
            EXPECT_EQ(reader.token(), c.token);
        }
    }
    // A flood without an end of header is refused at the bound.
    SignInReader flood(8080);
    const std::string block(1000, 'a');
    size_t fed = 0;
    // The second condition ends the loop even if the reader never reaches an answer.
    while (flood.state() == SignInCheck::NeedMore && fed < 100000) {
        // Counted before feeding, because feeding changes the room. The reader takes only what
        // fits: with a bound of 2,500, say, the blocks would count 1000, 1000 and 501, since the
        // byte after the bound is the one that brings the refusal.
        fed += std::min(block.size(), flood.room());
        flood.feed(block);
    }
    EXPECT_EQ(flood.state(), SignInCheck::Refused);
    EXPECT_EQ(fed, kMaxSignInHeader + 1);
    const std::string answer = signInAnswer(true);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u);
    EXPECT_NE(answer.find("Connection: close"), std::string::npos);
    EXPECT_NE(answer.find("<h1>Authorized</h1>"), std::string::npos);
    EXPECT_NE(answer.find("Sign In session in the next 15 minutes.)"), std::string::npos);
}

TEST(DownloadTime, TransmitSecondsBecomeUnixTime) {
    // Builds a reply that is zero except for bytes 40 to 43, the whole seconds of the transmit
    // time, highest byte first: 3913056000 is stored as e9 3c 7f 00.
    auto reply = [](uint32_t s) {
        std::array<unsigned char, 48> r{};
        r[40] = s >> 24, r[41] = (s >> 16) & 255, r[42] = (s >> 8) & 255, r[43] = s & 255;
        return r;
    };
    // 2024-01-01 00:00:00 UTC is 1704067200 s after 1970, and 1970 is
    // 2208988800 s after 1900: transmit seconds 3913056000.
    auto a = reply(3913056000u);
    EXPECT_EQ(sntpSeconds(a.data(), 48), std::optional<int64_t>(1704067200));
    EXPECT_EQ(utcStamp(*sntpSeconds(a.data(), 48)), "2024-01-01T00:00:00.0000000Z");
    // After the 2036 wrap: 100 s past 2^32 s from 1900.
    auto w = reply(100);
    // The 32-bit count restarts in February 2036, so a small count belongs to the next era and
    // 2^32 is added: 100 - 2208988800 + 4294967296 = 2085978596.
    EXPECT_EQ(sntpSeconds(w.data(), 48), std::optional<int64_t>(100 - 2208988800LL + 4294967296LL));
    auto z = reply(0);
    // Zero seconds means that the server gave no time. It must not be read as the moment of the
    // wrap.
    EXPECT_FALSE(sntpSeconds(z.data(), 48));
    // The last byte of the seconds has index 43, so 44 bytes are the least that can hold them.
    EXPECT_FALSE(sntpSeconds(a.data(), 43));   // cut short: no time
}

// The request the desktop sends, and the server of the setting.
TEST(DownloadTime, RequestAndServerAddress) {
    const std::string r = sntpRequest();
    // Stops the test before the first byte is read from a string of the wrong size.
    ASSERT_EQ(r.size(), 48u);
    EXPECT_EQ(r[0], 0x1B);   // leap 0, version 3, client
    // With the first byte fixed above, this pins the whole request. The zeros are part of the
    // string, so it must be sent by its length and not as a C string.
    EXPECT_EQ(std::count(r.begin(), r.end(), '\0'), 47);
    const struct {
        const char* setting;
        // Port 0 marks a setting whose port is not a number or exceeds 65535; the host is still
        // split off. Without a port the address gets 123, the standard NTP port.
        std::pair<std::string, int> address;
    } cases[] = {
        {"time.nrc.ca", {"time.nrc.ca", 123}},
        {"127.0.0.1:40123", {"127.0.0.1", 40123}},
        {"::1", {"::1", 123}},                   // an IPv6 address has no port here
        {"time.example:ntp", {"time.example", 0}},   // no port number: nothing answers
        {"time.example:99999", {"time.example", 0}},
    };
    // The IPv6 case guards against splitting at the last colon, which would turn ::1 into the host
    // ":" and port 1.
    for (const auto& c : cases) EXPECT_EQ(timeServerAddress(c.setting), c.address) << c.setting;
}
