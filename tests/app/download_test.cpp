// The tax data download in the window, against a fake CRA service (HTTPS on
// 127.0.0.1 with a certificate of a throwaway authority the test makes and
// the program trusts through its setting) and a fake time server; the
// browser call is captured through the platform layer.
#include "tests/app/Harness.h"

#include "cra/view/DownloadView.h"
#include "app/Gate.h"
#include "app/NotesPanel.h"
#include "app/ViewEdit.h"
#include "app/ViewNavigate.h"
#include "app/MenuCommands.h"
#include "app/Pending.h"
#include "app/Sheets.h"
#include "cra/Download.h"
#include "cra/Import.h"
#include "cra/Settings.h"
#include "document/WorkBook.h"
#include "model/Accessors.h"
#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"
#include "tests/app/HostileReplies.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>

namespace t1app::test {
namespace {

using namespace t1cra;

// SetUp enters this SIN in the ID form, and the scripted data replies identify the taxpayer by
// kSinDigest alone. The two constants belong together: a new SIN needs its digest computed again.
constexpr const char* kSin = "046454286";
// SHA-256 of the SIN in upper-case hexadecimal (Python's hashlib).
constexpr const char* kSinDigest = "1A4E63FBC8540EE9262BF417B94652D50FCA5B6233177B3773DAEDCAF0C3EDE2";

// Relative file names in args resolve against dir, the child's working directory. False covers a
// program that could not be started, one still running after 30 seconds and a non-zero exit code,
// so a machine without openssl stops the tests in SetUp.
bool run(const QString& dir, const QStringList& args) {
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(QStringLiteral("openssl"), args);
    return p.waitForFinished(30000) && p.exitCode() == 0;
}

// A throwaway authority and a certificate for localhost signed by it.
bool makeCertificates(const QString& dir) {
    // The names go in through an extension file handed to the signing step below. A TLS client
    // compares the host it asked for with these alternative names, so both the name and the
    // numeric form of the local host are listed.
    QFile ext(dir + QStringLiteral("/ext.cnf"));
    if (!ext.open(QIODevice::WriteOnly)) return false;
    ext.write("subjectAltName=DNS:localhost,IP:127.0.0.1\n");
    // Closing flushes the text to disk; openssl, a separate process, reads the file by name
    // afterwards.
    ext.close();
    // Both keys are made with the same options. The -nodes option leaves them without a
    // passphrase, which lets FakeCra load the server's key from the file as it is.
    const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // The order matters: the first run makes the authority's key and self-signed certificate, the
    // second the server's key and signing request, and the third signs that request with the
    // authority's key. Each step after the first needs files or success from before it, and &&
    // stops at the first failure.
    return run(dir, QStringList{"req", "-x509"} + ec +
                        QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj", "/CN=Test CA",
                                    "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                                    "keyUsage=critical,keyCertSign"}) &&
           run(dir, QStringList{"req"} + ec +
                        QStringList{"-keyout", "srv.key", "-out", "srv.csr", "-subj", "/CN=localhost"}) &&
           run(dir, {"x509", "-req", "-in", "srv.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                     "-out", "srv.pem", "-days", "2", "-extfile", "ext.cnf"});
}

// The CRA's download service: answers each request with the next reply of
// its script and keeps what it was sent.
class FakeCra : public QObject {
public:
    // Reads srv.key and srv.pem from dir, so makeCertificates must have succeeded there first. The
    // key is parsed as an elliptic curve key, the kind makeCertificates asks for; another kind
    // there needs a change here too.
    FakeCra(const QString& dir) {
        QSslConfiguration c = QSslConfiguration::defaultConfiguration();
        QFile key(dir + QStringLiteral("/srv.key")), cert(dir + QStringLiteral("/srv.pem"));
        key.open(QIODevice::ReadOnly);
        cert.open(QIODevice::ReadOnly);
        c.setPrivateKey(QSslKey(key.readAll(), QSsl::Ec));
        c.setLocalCertificate(QSslCertificate(cert.readAll()));
        c.setPeerVerifyMode(QSslSocket::VerifyNone);   // the server asks no client certificate
        server_.setSslConfiguration(c);
        // Port 0 lets the system pick a free port, so test runs side by side do not collide. The
        // number is known from here on through port().
        server_.listen(QHostAddress::LocalHost, 0);
        // One signal can stand for several queued connections, so the handler takes them until
        // nextPendingConnection gives null.
        connect(&server_, &QSslServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) serve(s);
        });
    }
    int port() const { return server_.serverPort(); }
    // Taken from the front, one for each request answered. With the list empty, the answer is the
    // bare element <x/>, so a request too many gets a reply without a return code instead of
    // hanging.
    std::vector<std::string> replies;
    // Filled when a request has arrived whole, before any answer is chosen. Requests handled by
    // instead are therefore counted as well.
    std::vector<std::pair<std::string, std::string>> received;   // SOAPAction, body
    // While this is set, replies is left untouched, and the function alone decides what is written
    // and when the connection closes.
    std::function<void(QTcpSocket*)> instead;   // when set: what the server does in place of a reply

private:
    QSslServer server_;
    void serve(QTcpSocket* s) {
        // One buffer for each connection. A request may arrive in several pieces, each with its
        // own readyRead, and the shared pointer keeps the bytes alive in the lambda after serve
        // has returned.
        auto buf = std::make_shared<QByteArray>();
        connect(s, &QTcpSocket::readyRead, s, [this, s, buf] {
            buf->append(s->readAll());
            // The blank line ends the headers. Until it is there, the handler returns and waits
            // for more bytes; once found, the body starts at end + 4, past the four bytes of the
            // separator.
            const int end = buf->indexOf("\r\n\r\n");
            if (end < 0) return;
            const QByteArray head = buf->left(end);
            int length = 0;
            QByteArray action;
            // Splitting at the line feed leaves a carriage return on each line, which trimmed()
            // removes. Header names are compared in lower case, since HTTP ignores their case,
            // while the value is cut from the unchanged line: 15 and 11 are the lengths of the two
            // names with their colons.
            for (const QByteArray& line : head.split('\n')) {
                const QByteArray l = line.trimmed();
                if (l.toLower().startsWith("content-length:")) length = l.mid(15).trimmed().toInt();
                if (l.toLower().startsWith("soapaction:")) action = l.mid(11).trimmed();
            }
            // The body may lag behind the headers. With end at 200 and a length of 500, nothing
            // happens until 704 bytes are in the buffer.
            if (buf->size() < end + 4 + length) return;
            received.emplace_back(action.toStdString(), buf->mid(end + 4, length).toStdString());
            // Emptied before either way of answering, so bytes that come later on the same
            // connection are not read as part of this request.
            buf->clear();
            if (instead) return instead(s);
            const std::string body = replies.empty() ? std::string("<x/>") : replies.front();
            if (!replies.empty()) replies.erase(replies.begin());
            // The length is the body's size in bytes, which tells the client where the reply ends.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\nContent-Length: " +
                     QByteArray::number(static_cast<int>(body.size())) + "\r\n\r\n" + QByteArray::fromStdString(body));
            // Qt closes the socket after the pending bytes are written, so the reply just queued
            // is not cut short.
            s->disconnectFromHost();
        });
    }
};

// The time server: 2024-01-01 00:00:00 UTC, 3913056000 s after 1900.
class FakeTime : public QObject {
public:
    FakeTime() {
        socket_.bind(QHostAddress::LocalHost, 0);
        connect(&socket_, &QUdpSocket::readyRead, this, [this] {
            // Drains all waiting datagrams: Qt does not signal a new one while an earlier one is
            // left unread.
            while (socket_.hasPendingDatagrams()) {
                QHostAddress from;
                quint16 port = 0;
                QByteArray in(static_cast<int>(socket_.pendingDatagramSize()), 0);
                socket_.readDatagram(in.data(), in.size(), &from, &port);
                // Counting and keeping the request come before the silent check, so a test can see
                // that the question arrived even when it gets no answer.
                ++asked;
                request = in;
                if (silent) continue;
                // An SNTP reply is 48 bytes, with the seconds of the transmit time in bytes 40 to
                // 43, highest byte first. Here they are E9 3C 7F 00, and the rest stays zero. Less
                // the 2208988800 seconds between 1900 and 1970, this is 1704067200, the timestamp
                // the sign-in address is checked for.
                QByteArray out(48, 0);
                const quint32 s = 3913056000u;
                out[40] = char(s >> 24), out[41] = char(s >> 16), out[42] = char(s >> 8), out[43] = char(s);
                socket_.writeDatagram(out, from, port);
            }
        });
    }
    int port() const { return socket_.localPort(); }
    int asked = 0;
    QByteArray request;   // the last one
    bool silent = false;

private:
    QUdpSocket socket_;
};

std::string envelope(const std::string& reply) {
    return "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<soap:Body>" + reply + "</soap:Body></soap:Envelope>";
}
// A reply without tax data. In these tests code 0 carries a token for the next step, and code 30
// with an empty token is a refusal that ends the download. The reply that brings the data has code
// 20 and is written out in the tests.
std::string code(const std::string& element, const std::string& c, const std::string& token) {
    return envelope("<" + element + "><ReturnCode>" + c + "</ReturnCode><TokenIdentifier>" + token +
                    "</TokenIdentifier></" + element + ">");
}

// Finds a widget by type and object name in whichever top-level window shows it. A hidden widget
// counts as absent, so null serves both to wait for a sheet to open and to check that it has
// closed. Just the first match in each window is looked at. Callers that use the result directly
// must have waited for it or checked it first.
template <class T> T* child(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (T* c = w->findChild<T*>(QString::fromLatin1(name)); c && c->isVisible()) return c;
    return nullptr;
}

// Every test gets its own directory, certificates and servers, but the settings and the Harness
// are shared by the whole process. SetUp points them at this fixture's servers and TearDown must
// undo that, or a later test would be sent to ports that no longer answer.
class Download : public ::testing::Test {
protected:
    void SetUp() override {
        Harness& h = Harness::get();   // (its services hold the settings below)
        ASSERT_TRUE(dir.isValid());
        // The certificate files must exist before FakeCra is built, and its port is known after
        // that, so the host setting can be written only further down.
        ASSERT_TRUE(makeCertificates(dir.path()));
        cra = std::make_unique<FakeCra>(dir.path());
        auto& d = platform::defaults();
        // Names the test's own authority as an extra root; the server's certificate is signed by
        // it and by no authority the system knows.
        d.set(kExtraRootKey, (dir.path() + QStringLiteral("/ca.pem")).toStdString());
        d.set("CraFilingHost", "https://localhost:" + std::to_string(cra->port()));
        d.set("CraSignInHost", "https://signin.example");
        d.set("TimeServer", "127.0.0.1:" + std::to_string(time.port()));
        d.set("CraServicePassword", "Ab11Vt28Ys56Bs24Gd98Bk59Ce49Hk33");
        h.freshModel();
        t1::setFieldValue(kSin, "SIN", "ID");
        h.alerts.clear();
        // Keeps the address the program wants to open, so no real browser starts and a test can
        // examine it.
        h.services().browser.scripted = [this](const std::string& url) { opened.push_back(url); };
    }
    void TearDown() override {
        auto& d = platform::defaults();
        // The list includes the request timeout, which SetUp does not set but some tests shorten;
        // clearing it here also covers a test that stopped at a failed ASSERT.
        for (const char* k : {kExtraRootKey, "CraFilingHost", "CraSignInHost", "TimeServer", "CraServicePassword",
                              t1::cra::kRequestTimeoutKey})
            d.set(k, "");
        // The function from SetUp holds a pointer to this fixture, and the tests' panel functions
        // refer to their local variables. Both must be replaced before a later test could call
        // them.
        Harness::get().services().browser.scripted = [](const std::string&) {};
        Harness::get().services().panels.scripted = {};
    }
    // Holds the keys, the certificates and the files the tests save or import; Qt deletes it with
    // the fixture.
    QTemporaryDir dir;
    // A pointer, since the server can be built only when SetUp has made the certificates. The time
    // server needs no files and is a plain member.
    std::unique_ptr<FakeCra> cra;
    FakeTime time;
    std::vector<std::string> opened;
};

// Follows the tokens through a whole download: S1 from the Stage reply must show up in the
// browser's address, the token of the sign-in return in the first Get, and G1 from that Get's
// reply in the second one, which brings the data.
TEST_F(Download, SignInAndDataArriveAndAreSaved) {
    Harness& h = Harness::get();
    const std::string data = envelope(
        "<GetTDDNetfileResponse><ReturnCode>20</ReturnCode><TaxData><Identification><TaxYear>2024</TaxYear>"
        "<Language>en</Language><SINDigest>" + std::string(kSinDigest) +
        "</SINDigest></Identification><Data><Summary><A/><B/><C/><T5008/></Summary><Slips/><Amounts/></Data>"
        "</TaxData></GetTDDNetfileResponse>");
    cra->replies = {code("StageTDDNetfileResponse", "0", "S1"), code("GetTDDNetfileResponse", "0", "G1"), data};
    const std::string saved = (dir.path() + QStringLiteral("/mine.TD4")).toStdString();
    // Answers a save panel with the path in the test's directory and cancels an open panel, so the
    // file can come only from saving.
    h.services().panels.scripted = [&](bool save, const std::string&) {
        return save ? std::optional<std::string>(saved) : std::nullopt;
    };
    ASSERT_TRUE(runFeature(h.window(), "download", "1"));
    // The connect button appears after the time server and the Stage request have been answered,
    // which is why exactly one request is expected next.
    ASSERT_TRUE(Harness::waitFor([] { return child<QPushButton>("btnConnect") != nullptr; }, 20000))
        << cra->received.size() << " " << (h.alerts.empty() ? "" : h.alerts.back());
    ASSERT_EQ(cra->received.size(), 1u);
    EXPECT_EQ(cra->received[0].first, "StageTDDNetfile");
    EXPECT_NE(cra->received[0].second.find(">2024<"), std::string::npos);
    EXPECT_NE(cra->received[0].second.find(kSin), std::string::npos);
    // The fake server's time in the request shows that the program used the answer it got and not
    // this machine's clock.
    EXPECT_NE(cra->received[0].second.find("2024-01-01T00:00:00.0000000Z"), std::string::npos);
    EXPECT_EQ(cra->received[0].second.find("Ab11Vt28Ys56Bs24Gd98Bk59Ce49Hk33"), std::string::npos);

    // Port 0 again asks for a free port, this time for the program's own listener; the number
    // chosen is read from the label below.
    child<QLineEdit>("textPort")->setText(QStringLiteral("0"));
    child<QPushButton>("btnConnect")->click();
    ASSERT_TRUE(Harness::waitFor([&] { return !opened.empty(); }, 20000));
    // Searching backwards from position 0 can match just at the start, so this checks the prefix
    // of the address.
    EXPECT_EQ(opened[0].rfind("https://signin.example/gol-ged/awsc/tdd/auth/start?spID=104N&timestamp=1704067200&", 0),
              0u)
        << opened[0];
    EXPECT_NE(opened[0].find("&t=S1&lang=en&swtaxyear=2024"), std::string::npos);
    // The port is the last word of the message. If that word is not a number, toInt gives 0 and
    // the assertion below prints the whole label.
    const QString label = child<QLabel>("lblMsg")->text();
    const int port = label.section(QLatin1Char(' '), -1).toInt();
    ASSERT_GT(port, 0) << label.toStdString();

    // Another shape is refused; the sign-in return is taken once.
    auto ask = [&](const QByteArray& request) {
        // Sends a raw request as a browser would and gathers the answer until the listener closes
        // the connection or 10 seconds pass. A port nobody listens on yields "no connection",
        // which the last use below relies on.
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        if (!s.waitForConnected(5000)) return QByteArray("no connection");
        s.write(request);
        QByteArray answer;
        Harness::waitFor([&] {
            answer += s.readAll();
            return s.state() != QAbstractSocket::ConnectedState;
        }, 10000);
        // Picks up bytes that arrived between the last read in the loop and the close.
        return answer + s.readAll();
    };
    EXPECT_TRUE(ask("GET /favicon.ico HTTP/1.1\r\nHost: localhost:" + QByteArray::number(port) + "\r\n\r\n")
                    .startsWith("HTTP/1.1 404"));
    // %2B is an encoded plus sign. The first Get must carry T+1, so the token has to be decoded
    // exactly once: left encoded it would read T%2B1, and decoded twice the plus could turn into a
    // space.
    EXPECT_TRUE(ask("GET /?t=T%2B1 HTTP/1.1\r\nHost: localhost:" + QByteArray::number(port) + "\r\n\r\n")
                    .startsWith("HTTP/1.1 200"));
    // One Get at once, then another after five seconds, then the data.
    ASSERT_TRUE(Harness::waitFor([&] { return QFile::exists(QString::fromStdString(saved)); }, 30000));
    ASSERT_EQ(cra->received.size(), 3u);
    EXPECT_EQ(cra->received[1].first, "GetTDDNetfile");
    EXPECT_NE(cra->received[1].second.find(">T+1<"), std::string::npos);
    EXPECT_NE(cra->received[2].second.find(">G1<"), std::string::npos);
    EXPECT_EQ(ask("GET /?t=X HTTP/1.1\r\nHost: localhost:" + QByteArray::number(port) + "\r\n\r\n"), "no connection");
    struct stat st {};
    ASSERT_EQ(::stat(saved.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_NE(h.alerts.back().find("Import CRA Data"), std::string::npos);
}

TEST_F(Download, ErrorsAndTimeFailureStopWithAMessage) {
    Harness& h = Harness::get();
    // One refusal is scripted. Had the program gone on to ask again, it would get <x/> and the
    // count at the end of the test would be higher.
    cra->replies = {code("StageTDDNetfileResponse", "30", "")};
    ASSERT_TRUE(runFeature(h.window(), "download", "1"));
    ASSERT_TRUE(Harness::waitFor([&] { return !h.alerts.empty(); }, 20000));
    EXPECT_EQ(h.alerts.back(), "Server failure with return code: 30");

    // No time: nothing is sent, and the person is told.
    h.alerts.clear();
    time.silent = true;
    // The .invalid ending is reserved and does not resolve, so the failure comes at the name
    // lookup, before a datagram could be sent.
    platform::defaults().set("TimeServer", "no-such-host.invalid");
    ASSERT_TRUE(runFeature(h.window(), "download", "1"));
    ASSERT_TRUE(Harness::waitFor([&] { return !h.alerts.empty(); }, 20000));
    EXPECT_EQ(h.alerts.back(), "The CRA could not be reached. Please check your connection to the Internet and try again.");
    // Still the one request of the first half: without the time, no Stage request goes out.
    EXPECT_EQ(cra->received.size(), 1u);
}

// A trickling, a huge and a redirected reply end the download in time with
// a message, and a fault with an error status is read as the CRA's; no
// sheet opens and nothing is saved.
TEST_F(Download, HostileRepliesEndInTimeWithAMessage) {
    using Clock = std::chrono::steady_clock;
    Harness& h = Harness::get();
    // Shared with the server functions, which run later from socket events and report through
    // these how much was sent and whether the connection closed.
    auto sent = std::make_shared<qint64>(0);
    auto closed = std::make_shared<bool>(false);
    // A fault of megabytes, sent with status 500 as every fault comes.
    auto fault = [](const std::string& text) {
        // The text is captured by value, for the function is stored in the table and runs long
        // after the call that made it.
        return [text](QTcpSocket* s) {
            const QByteArray body = QByteArray::fromStdString(
                envelope("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>" + text +
                         "</faultstring></soap:Fault>"));
            s->write("HTTP/1.1 500 Internal Server Error\r\nContent-Type: text/xml\r\nContent-Length: " +
                     QByteArray::number(body.size()) + "\r\n\r\n" + body);
        };
    };
    // Pairs each server behaviour with the exact message expected. The trickle must stay first:
    // the standing alert and the short timeout below refer to cases[0]. The last text is 4194304
    // characters long, of which the message may show 300 and three dots.
    const struct {
        std::function<void(QTcpSocket*)> server;
        std::string told;
    } cases[] = {
        {watchedTrickle(closed),
         "Connection Error: The CRA's service did not answer within 2 seconds. Please try again later."},
        {hugeReply(200LL << 20, false, sent),
         "Connection Error: The CRA's reply is larger than 16 MB, more than any reply of its service; it was not "
         "read. Please try again later."},
        // A fault comes with status 500: it is read as the CRA's reply.
        {[](QTcpSocket* s) {
             const QByteArray fault = QByteArray::fromStdString(envelope(
                 "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Busy</faultstring></soap:Fault>"));
             s->write("HTTP/1.1 500 Internal Server Error\r\nContent-Type: text/xml\r\nContent-Length: " +
                      QByteArray::number(fault.size()) + "\r\n\r\n" + fault);
         },
         "Soap fault: soap:Server : Busy"},
        {insecureRedirect,
         "Connection Error: The CRA's service sent the request elsewhere (HTTP 302) to http://127.0.0.1:9/elsewhere; "
         "it was not followed, since the new address is not https. Nothing was read from it."},
        // A message quotes a reply's text cut, as it cuts a file's names.
        {fault(std::string(4u << 20, 'x')), "Soap fault: soap:Server : " + std::string(300, 'x') + "..."},
    };
    // Counts any file panel, for opening or saving, and cancels it. It must still be 0 at the end,
    // since no case gets as far as saving.
    int panels = 0;
    h.services().panels.scripted = [&](bool, const std::string&) {
        ++panels;
        return std::optional<std::string>();
    };
    // The trickle's connection is closed before its message can be dismissed.
    StandingAlert standing(h.services().alerts, cases[0].told, [&] { return *closed; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        cra->instead = c.server;
        // Compares addresses, which works because c is a reference into the array and not a copy.
        const bool trickling = &c == &cases[0];
        // The trickle gets the 2 seconds its message names. The others get 20, long enough for
        // their alert to come from the reply itself and not from the timeout.
        const int seconds = trickling ? 2 : 20;
        platform::defaults().set(t1::cra::kRequestTimeoutKey, std::to_string(seconds));
        h.alerts.clear();
        const qint64 before = peakMemory();
        const Clock::time_point start = Clock::now();
        ASSERT_TRUE(runFeature(h.window(), "download", "1"));
        ASSERT_TRUE(Harness::waitFor([&] { return !h.alerts.empty(); }, 30000));
        EXPECT_EQ(h.alerts.back(), c.told);
        // The limit is 8 seconds for the trickle and 26 for the others, so a timeout that starts
        // anew with every byte received would fail here.
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(seconds + 6));
        EXPECT_LT(peakMemory() - before, replyGrowthBound());   // a reply held whole would add 200 MB
    }
    EXPECT_EQ(standing.held, std::vector<bool>{true});
    // The bound is twice the 16 MB named in the message, which leaves room for bytes already in
    // the socket buffers when reading stops.
    EXPECT_LT(*sent, 32LL << 20);   // of the 200 MB offered
    platform::defaults().set(t1::cra::kRequestTimeoutKey, "");
    EXPECT_EQ(child<QPushButton>("btnConnect"), nullptr);
    EXPECT_EQ(panels, 0);
    // One request for each of the five cases: a failed one is not tried again.
    EXPECT_EQ(cra->received.size(), 5u);
}

// A time server that does not answer: the wait window says so with its
// Cancel; the message comes at the deadline (the requests' setting), a
// Cancel ends the wait at once and nothing comes after it; the next
// download goes on as usual.
TEST_F(Download, ASilentTimeServerEndsAtTheDeadlineOrAtCancel) {
    using Clock = std::chrono::steady_clock;
    Harness& h = Harness::get();
    Sheets* sheets = h.window().commands()->sheets();
    const QString waitText = QStringLiteral("Connecting to 127.0.0.1:%1...").arg(time.port());
    // The panel may not exist before the first wait, so the pointer is tested first. The text is
    // compared too, to tell this wait from another one in the same panel.
    auto waiting = [&] {
        return sheets->waitPanel() && sheets->waitPanel()->isVisible() && sheets->waitPanel()->text() == waitText;
    };
    time.silent = true;
    platform::defaults().set(t1::cra::kRequestTimeoutKey, "1");
    const Clock::time_point start = Clock::now();
    ASSERT_TRUE(runFeature(h.window(), "download", "1"));
    ASSERT_TRUE(Harness::waitFor(waiting, 5000));
    ASSERT_TRUE(Harness::waitFor([&] { return !h.alerts.empty(); }, 5000));
    // Slightly less than the 1 second set, so a timer that fires a little early does not fail the
    // test; the upper bound shows that the setting was used and not a longer default.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(900));
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(4));
    EXPECT_EQ(h.alerts.back(), "The time server did not answer within 1 seconds. Please check your connection to the "
                               "Internet and try again.");
    EXPECT_FALSE(sheets->waitPanel()->isVisible());
    // One question in the whole wait: it is not repeated before the deadline.
    EXPECT_EQ(time.asked, 1);
    EXPECT_EQ(time.request, QByteArray::fromStdString(t1::cra::sntpRequest()));

    // Cancel, before the deadline: no message, then or later.
    h.alerts.clear();
    ASSERT_TRUE(runFeature(h.window(), "download", "1"));
    // Waiting for the second question makes sure that Cancel falls in the middle of a real wait. A
    // click before the question was sent would prove less.
    ASSERT_TRUE(Harness::waitFor([&] { return waiting() && time.asked == 2; }, 5000));
    EXPECT_EQ(h.services().status.text.rfind("Connecting to ", 0), 0u) << h.services().status.text;
    sheets->waitPanel()->button(QMessageBox::Cancel)->click();
    EXPECT_FALSE(sheets->waitPanel()->isVisible());
    // The status line no longer says it is connecting.
    EXPECT_EQ(h.services().status.text, "");
    // A condition that is never true simply lets events run for 1.5 seconds, past the 1 second
    // deadline, so a timer left running after Cancel would show its message.
    Harness::waitFor([] { return false; }, 1500);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(h.alerts.empty()) << h.alerts.front();
    // Neither the timeout nor the cancelled wait led to a Stage request.
    EXPECT_TRUE(cra->received.empty());

    // Nothing hangs: the next download asks and is answered.
    time.silent = false;
    // The refusal serves as proof that the download got past the time server and reached the
    // CRA's.
    cra->replies = {code("StageTDDNetfileResponse", "30", "")};
    ASSERT_TRUE(runFeature(h.window(), "download", "1"));
    ASSERT_TRUE(Harness::waitFor([&] { return !h.alerts.empty(); }, 10000));
    EXPECT_EQ(h.alerts.back(), "Server failure with return code: 30");
    EXPECT_FALSE(sheets->waitPanel()->isVisible());
}

TEST_F(Download, CancelSendsNothingMore) {
    Harness& h = Harness::get();
    // The last reply is there in case a Get follows the Cancel; the count of requests would then
    // be 3.
    cra->replies = {code("StageTDDNetfileResponse", "0", "S1"), code("GetTDDNetfileResponse", "0", "G1"),
                    code("GetTDDNetfileResponse", "0", "G2")};
    ASSERT_TRUE(runFeature(h.window(), "download", "1"));
    ASSERT_TRUE(Harness::waitFor([] { return child<QPushButton>("btnConnect") != nullptr; }, 20000));
    child<QLineEdit>("textPort")->setText(QStringLiteral("0"));
    child<QPushButton>("btnConnect")->click();
    ASSERT_TRUE(Harness::waitFor([&] { return !opened.empty(); }, 20000));
    const int port = child<QLabel>("lblMsg")->text().section(QLatin1Char(' '), -1).toInt();
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    ASSERT_TRUE(s.waitForConnected(5000));
    s.write("GET /?t=T1 HTTP/1.1\r\nHost: localhost:" + QByteArray::number(port) + "\r\n\r\n");
    // Two requests are the Stage and the first Get. Its reply, code 0, starts the pause before the
    // next Get, and Cancel must fall in that pause.
    ASSERT_TRUE(Harness::waitFor([&] { return cra->received.size() == 2; }, 20000));
    // The first Get said "ask again"; Cancel comes before the next one.
    QPushButton* cancel = nullptr;
    // Several windows may have a Cancel button, so the one wanted is known by sharing its window
    // with the port field.
    for (QWidget* w : QApplication::topLevelWidgets())
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->isVisible() && b->text() == QStringLiteral("Cancel") && w->findChild<QLineEdit*>("textPort")) cancel = b;
    ASSERT_TRUE(cancel);
    cancel->click();
    // Longer than the five seconds between two Gets, so a Get still scheduled after Cancel would
    // arrive and be counted.
    Harness::waitFor([] { return false; }, 7000);
    EXPECT_EQ(cra->received.size(), 2u);
    EXPECT_EQ(child<QPushButton>("btnConnect"), nullptr);   // the sheet is closed
}

// The import window: the person ticks the T4 group and presses Import.
TEST_F(Download, ImportWindowTakesTheTickedGroups) {
    Harness& h = Harness::get();
    const std::string file = (dir.path() + QStringLiteral("/in.TD4")).toStdString();
    QFile f(QString::fromStdString(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file has the form of the service's data reply, envelope included. It holds one T4 slip
    // group and one RRSP amount group, so that one can be ticked and the other left alone.
    f.write(QByteArray::fromStdString(envelope(
        "<GetTDDNetfileResponse><ReturnCode>20</ReturnCode><TaxData><Identification><TaxYear>2024</TaxYear>"
        "<Language>en</Language><SINDigest>" + std::string(kSinDigest) +
        "</SINDigest></Identification><Data><Summary><A/><B/><C/><T5008/></Summary><Slips><Group type=\"T4\">"
        "<Slip issuer=\"Acme\"><Box field=\"box14\">52000.00</Box></Slip></Group></Slips><Amounts><Group "
        "label=\"RRSP\"><Amount target=\"S7.RRSPLimit\" label=\"Limit\">12000.00</Amount></Group></Amounts>"
        "</Data></TaxData></GetTDDNetfileResponse>")));
    f.close();
    // The reverse of the download test: an open panel gets the file, a save panel is cancelled.
    h.services().panels.scripted = [&](bool save, const std::string&) {
        return save ? std::nullopt : std::optional<std::string>(file);
    };
    ASSERT_TRUE(runFeature(h.window(), "importTDD"));
    ASSERT_TRUE(Harness::waitFor([] { return child<QPushButton>("buttonImport") != nullptr; }, 20000));
    QPushButton* import = child<QPushButton>("buttonImport");
    QWebEngineView* view = import->window()->findChild<QWebEngineView*>();
    ASSERT_TRUE(view);
    bool ran = false;
    // Scripts run asynchronously in the page, so ran is reset, set by the callback and waited for.
    // The tick must have been made before Import is pressed.
    auto js = [&](const QString& script) {
        ran = false;
        view->page()->runJavaScript(script, [&](const QVariant&) { ran = true; });
        return Harness::waitFor([&] { return ran; }, 20000);
    };
    // The page may still be loading when its window appears. Until it is ready the count comes
    // back as 0 or as no number, which toInt also makes 0, and the question is put again until
    // both groups have their box.
    ASSERT_TRUE(Harness::waitFor([&] {
        QVariant n;
        bool done = false;
        view->page()->runJavaScript(QStringLiteral("document.querySelectorAll('input').length"),
                                    [&](const QVariant& v) { n = v, done = true; });
        Harness::waitFor([&] { return done; }, 5000);
        return n.toInt() >= 2;
    }, 30000));
    // Nothing ticked: told, and the window stays.
    h.alerts.clear();
    import->click();
    ASSERT_TRUE(Harness::waitFor([&] { return !h.alerts.empty(); }, 20000));
    EXPECT_EQ(h.alerts.back(), "Please tick checkbox to designate the CRA Data to be imported.");
    // The first box belongs to the T4 group; the two field checks at the end would fail if the
    // order changed.
    ASSERT_TRUE(js(QStringLiteral("document.querySelectorAll('input')[0].checked = true")));
    import->click();
    // The import goes on after the click returns. AFRFlag turning to Done is the sign that the
    // fields can be read.
    ASSERT_TRUE(Harness::waitFor([&] { return t1::getFieldValue("AFRFlag", "ID").str() == "Done"; }, 20000));
    EXPECT_DOUBLE_EQ(t1::getFieldValue("box14", "T4", 0).num(), 52000);
    EXPECT_NE(t1::getFieldValue("RRSPLimit", "S7").num(), 12000);   // its group was not ticked
}

// The notes panel: shown with the notes of the copy the form view shows;
// Clear empties that copy's notes alone (so the next import notes afresh,
// even a note given once), Close keeps them.
TEST(AutoFillNotesPanel, ClearsTheCopyShownAndTheNextImportNotesAgain) {
    Harness& h = Harness::get();
    h.freshModel();
    h.alerts.clear();
    auto show = [&](const std::string& form, int copy) {
        return h.loaded([&] { Gate::run([&] { h.edit().loadForm(form, copy); }); });
    };
    // T4 is selected twice because the notes below go to its copies 0 and 1.
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().selectForm("T4"); }); }));
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().selectForm("T4"); }); }));
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().selectForm("LOSS"); }); }));
    // One import fills two T4 copies, each with its own note, and a loss
    // carry-forward whose note is given once however many amounts come.
    t1::cra::applyAutoFillNotes("T4", "add_box1_num", "078", 0);
    t1::cra::applyAutoFillNotes("T4", "add_box1_num", "85", 1);
    t1::cra::applyAutoFillNotes("LOSS", "capital_amount1", "500", 0);
    t1::cra::applyAutoFillNotes("LOSS", "capital_amount2", "700", 0);
    const std::string box78 = "Box 78: Use form T2121 to calculate your net fishing income.\n\n";
    const std::string box85 = "Box 85: Use form MEDICAL to enter premiums for private health services plans.\n\n";
    const std::string loss = "CRA capital loss data is not exhaustive. Manual adjustment may be required.\n\n";
    // Equality with a single note matters here: two amounts came, and a repeated note would make
    // the text longer.
    ASSERT_EQ(t1::getFieldValue("AFRMsg", "LOSS").str(), loss);

    ASSERT_TRUE(show("T1", 0));
    EXPECT_EQ(h.window().notesPanel(), nullptr);   // no notes, no panel
    ASSERT_TRUE(show("T4", 1));
    // The pointer is kept to the end of the test, as the later steps expect the same panel to be
    // shown again with other text.
    NotesPanel* panel = h.window().notesPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->windowModality(), Qt::WindowModal);
    EXPECT_EQ(panel->txtAFRMsg()->toPlainText().toStdString(), box85);
    EXPECT_EQ(panel->windowTitle().toStdString(), "Notes on the CRA data");
    EXPECT_EQ(panel->intro()->text().toStdString(), "The CRA data imported into this form needs your attention:");
    // Set to saved by hand, so that the check further down can see Clear mark the workbook as
    // changed.
    t1::thisWorkBook->saved = true;
    panel->clearButton()->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(t1::getFieldValue("AFRMsg", "T4", 1).str(), "");
    EXPECT_EQ(t1::getFieldValue("AFRMsg", "T4", 0).str(), box78);   // the other copy keeps its notes
    EXPECT_FALSE(t1::thisWorkBook->saved);                          // and the clearing is saved

    // Close keeps the notes; the panel comes back with the copy.
    ASSERT_TRUE(show("T4", 0));
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->txtAFRMsg()->toPlainText().toStdString(), box78);
    panel->closeButton()->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(t1::getFieldValue("AFRMsg", "T4", 0).str(), box78);

    // Cleared, the once-given note comes with the next import again.
    ASSERT_TRUE(show("LOSS", 0));
    ASSERT_TRUE(panel->isVisible());
    panel->clearButton()->click();
    EXPECT_EQ(t1::getFieldValue("AFRMsg", "LOSS").str(), "");
    // The same call as at the start. It brings the note back because the text was cleared; with
    // the note still there, nothing would be added.
    t1::cra::applyAutoFillNotes("LOSS", "capital_amount1", "500", 0);
    EXPECT_EQ(t1::getFieldValue("AFRMsg", "LOSS").str(), loss);

    // The program's own notice (the foreign property answer, shown by the
    // identification questions' page) is not titled as CRA data.
    ASSERT_TRUE(show("ID", 0));
    h.answers = {0};
    Gate::run([&] {
        t1::FieldData* yes = t1::taxpayerAt(0)->form("ID")->copy(0)->field("foreign_property_yes");
        // An ASSERT inside a lambda leaves just the lambda, not the test. It still protects the
        // use of the pointer on the next line.
        ASSERT_NE(yes, nullptr);
        EXPECT_TRUE(t1::applyUserEntry(*yes, "X"));
    });
    const std::string own = t1::getFieldValue("AFRMsg", "ID").str();
    ASSERT_FALSE(own.empty());
    // The notice is passed in directly, and the panel must choose its title and introduction to
    // suit.
    Gate::run([&] { h.edit().showAFRMessage(own); });
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->windowTitle().toStdString(), "Notes on your return");
    EXPECT_EQ(panel->intro()->text().toStdString(), "Please read these notes about the answers you gave:");
    EXPECT_EQ(panel->txtAFRMsg()->toPlainText().toStdString(), own);
    panel->closeButton()->click();
    // Ends on a form without notes, since the window is shared with the tests that follow.
    ASSERT_TRUE(show("T1", 0));
}

} // namespace
} // namespace t1app::test
