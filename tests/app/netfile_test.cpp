// Filing over HTTPS against a fake CRA service on 127.0.0.1: a certificate
// authority made for the run and handed to the program as an extra root;
// a self-signed server and a certificate for another host refused; a slow
// or trickling server timed out, a huge reply cut off and a redirect not
// followed, each with its message; the wait window's Cancel; the Transmit
// command walked through its sheets to the confirmation; nothing of the
// SIN or access code in the log.
#include "tests/app/Harness.h"

#include "app/Gate.h"
#include "app/MenuCommands.h"
#include "cra/view/NetfileView.h"
#include "app/Sheets.h"
#include "tests/app/HostileReplies.h"
#include "cra/Builder.h"
#include "cra/ExternalIP.h"
#include "cra/Settings.h"
#include "document/Resources.h"
#include "document/WorkBook.h"
#include "model/Accessors.h"
#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>

namespace t1app::test {
namespace {

using namespace t1cra;

using namespace t1;

// The certificates of the run, made with the openssl command.
struct Certificates {
    QTemporaryDir dir;
    bool ok = false;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    Certificates() {
        const std::string d = dir.path().toStdString();
        const std::string key = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
        auto leaf = [&](const std::string& name, const std::string& san) {
            return "openssl req" + key + " -keyout " + name + ".key -out " + name + ".csr -subj /CN=" + name +
                   " && printf 'subjectAltName=" + san + "\\nbasicConstraints=CA:FALSE\\nextendedKeyUsage=serverAuth\\n' > " +
                   name + ".ext && openssl x509 -req -in " + name + ".csr -CA ca.pem -CAkey ca.key -CAcreateserial -out " +
                   name + ".pem -days 2 -extfile " + name + ".ext";
        };
        const std::string script =
            "cd '" + d + "' && ( openssl req -x509" + key +
            " -keyout ca.key -out ca.pem -days 2 -subj '/CN=Fake CRA test root'"
            " -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign && " +
            leaf("server", "IP:127.0.0.1") + " && " + leaf("other", "DNS:other.example") +
            " && openssl req -x509" + key +
            " -keyout self.key -out self.pem -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"
            " ) > openssl.log 2>&1";
        ok = std::system(script.c_str()) == 0;
    }
};

// The fake CRA service: one reply per SOAPAction, or none (to time out).
class FakeCra : public QObject {
public:
    FakeCra(const Certificates& c, const char* name) {
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        QFile cert(c.path((std::string(name) + ".pem").c_str())), key(c.path((std::string(name) + ".key").c_str()));
        cert.open(QIODevice::ReadOnly);
        key.open(QIODevice::ReadOnly);
        conf.setLocalCertificate(QSslCertificate(&cert, QSsl::Pem));
        conf.setPrivateKey(QSslKey(&key, QSsl::Ec, QSsl::Pem));
        conf.setPeerVerifyMode(QSslSocket::VerifyNone);  // the server asks no client certificate
        server.setSslConfiguration(conf);
        QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) serve(s);
        });
        server.listen(QHostAddress::LocalHost, 0);
    }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(server.serverPort()); }

    std::map<std::string, std::string> replies;  // SOAPAction ("" for a GET) -> body
    // SOAPAction -> what the server does instead of a reply (the socket is its own).
    std::map<std::string, std::function<void(QTcpSocket*)>> behaviours;
    struct Request {
        std::string line;   // "GET /ip HTTP/1.1"
        std::map<std::string, std::string> headers;
        QByteArray body;
    };
    std::vector<Request> requests;

private:
    void serve(QTcpSocket* s) {
        auto* buf = new QByteArray;
        QObject::connect(s, &QTcpSocket::disconnected, s, [s, buf] {
            delete buf;
            s->deleteLater();
        });
        QObject::connect(s, &QTcpSocket::readyRead, this, [this, s, buf] {
            buf->append(s->readAll());
            const qsizetype end = buf->indexOf("\r\n\r\n");
            if (end < 0) return;
            Request r;
            const QList<QByteArray> lines = buf->left(end).split('\n');
            r.line = lines[0].trimmed().toStdString();
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    r.headers[lines[i].left(colon).trimmed().toLower().toStdString()] =
                        lines[i].mid(colon + 1).trimmed().toStdString();
            }
            const qsizetype length = std::atoi(r.headers["content-length"].c_str());
            if (buf->size() < end + 4 + length) return;
            r.body = buf->mid(end + 4, length);
            buf->clear();
            const std::string action = r.headers["soapaction"];
            requests.push_back(r);
            if (auto b = behaviours.find(action); b != behaviours.end()) return b->second(s);
            auto it = replies.find(action);
            if (it == replies.end()) return;  // a slow server: no answer
            const QByteArray body = QByteArray::fromStdString(it->second);
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
                     QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            s->flush();
            s->disconnectFromHost();
        });
    }
    QSslServer server;
};

const std::string kTerms =
    "<s:Envelope xmlns:s='http://schemas.xmlsoap.org/soap/envelope/'><s:Body><TermsAndConditionsResponse>"
    "<TermsAndConditions><En><P>The CRA's terms.</P></En><Fr><P>Les conditions.</P></Fr></TermsAndConditions>"
    "</TermsAndConditionsResponse></s:Body></s:Envelope>";
const std::string kConfirmed =
    "<s:Envelope xmlns:s='http://schemas.xmlsoap.org/soap/envelope/'><s:Body><NetfileReturnResponse>"
    "<ResultCode>0</ResultCode><FileReturnResponse><Confirmation><Code>NF24XYZ</Code><En><P>Received.</P></En>"
    "<Fr><P>Re&#231;ue.</P></Fr></Confirmation></FileReturnResponse></NetfileReturnResponse></s:Body></s:Envelope>";

QPushButton* button(QDialog* d, const QString& text) {
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

class NetfileTest : public ::testing::Test {
protected:
    Harness& h = Harness::get();
    static Certificates& certs() {
        static Certificates c;
        return c;
    }
    void SetUp() override {
        ASSERT_TRUE(certs().ok) << "openssl could not make the test certificates";
        platform::defaults().set(kExtraRootKey, certs().path("ca.pem").toStdString());
        platform::defaults().set(cra::kRequestTimeoutKey, "");
        // Whatever a test leaves running goes to a closed port of this machine.
        platform::defaults().set("CraFilingHost", kNowhere);
        platform::defaults().set(kExternalIPServiceKey, kNowhere);
        ExternalIP = "0.0.0.0";
    }
    static constexpr const char* kNowhere = "https://127.0.0.1:9";
    void TearDown() override {
        platform::defaults().set(kExtraRootKey, "");
        platform::defaults().set(cra::kRequestTimeoutKey, "");
        platform::defaults().set("CraFilingHost", kNowhere);
        platform::defaults().set(kExternalIPServiceKey, kNowhere);
        h.services().http.seconds = 30;
        h.answers.clear();
    }
    // One POST through the desktop's transport.
    cra::PostResult post(const std::string& url, const std::string& body = "<x/>") {
        QtSoapTransport transport;
        std::optional<cra::PostResult> got;
        transport.post(url + "/ebci/pfno/ws/services/FileReturnService", "FileReturnRequest", body,
                       [&](cra::PostResult r) { got = r; });
        EXPECT_TRUE(Harness::waitFor([&] { return got.has_value(); }, 20000));
        return got.value_or(cra::PostResult{});
    }
};

TEST_F(NetfileTest, TheServiceIsTrustedOnlyThroughTheConfiguredRootAndItsName) {
    FakeCra good(certs(), "server");
    good.replies["FileReturnRequest"] = kConfirmed;
    // Accented letters: the length sent is the UTF-8 byte count.
    const std::string body = "<x>Qu\xC3\xA9" "bec, Montr\xC3\xA9" "al</x>";
    cra::PostResult r = post(good.url(), body);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.body, kConfirmed);
    ASSERT_EQ(good.requests.size(), 1u);
    EXPECT_EQ(good.requests[0].headers["content-length"], std::to_string(body.size()));
    EXPECT_EQ(good.requests[0].headers["content-type"], "text/xml; charset=utf-8");
    EXPECT_EQ(good.requests[0].body.toStdString(), body);

    // Without the extra root the same server is not trusted.
    platform::defaults().set(kExtraRootKey, "");
    r = post(good.url());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    platform::defaults().set(kExtraRootKey, certs().path("ca.pem").toStdString());

    // Self-signed; signed by the root for another host: refused for that reason.
    for (const auto& [name, why] : {std::pair{"self", "self-signed"}, std::pair{"other", "host name"}}) {
        SCOPED_TRACE(name);
        FakeCra bad(certs(), name);
        bad.replies["FileReturnRequest"] = kConfirmed;
        r = post(bad.url());
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(why), std::string::npos) << r.error;
        EXPECT_TRUE(bad.requests.empty());  // nothing of the request reached it
    }
    // Plain http is never used.
    r = post("http://127.0.0.1:9");
    EXPECT_FALSE(r.ok);
}

TEST_F(NetfileTest, ASlowServerTimesOutWithAMessage) {
    FakeCra slow(certs(), "server");  // no replies: it never answers
    platform::defaults().set(cra::kRequestTimeoutKey, "1");
    cra::PostResult r = post(slow.url());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "The CRA's service did not answer within 1 seconds. Please try again later.");
}

// The reply ends in time and says why, whatever the server does.
TEST_F(NetfileTest, TricklingHugeAndRedirectedRepliesEndWithAMessage) {
    using Clock = std::chrono::steady_clock;
    FakeCra cra(certs(), "server");
    platform::defaults().set(cra::kRequestTimeoutKey, "2");
    cra.behaviours["FileReturnRequest"] = trickleReply;
    Clock::time_point start = Clock::now();
    cra::PostResult r = post(cra.url());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "The CRA's service did not answer within 2 seconds. Please try again later.");
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(6));

    // Past the bound no real reply reaches, the reading stops: announced, at
    // once; unannounced, soon after the bound (64 MB offered).
    platform::defaults().set(cra::kRequestTimeoutKey, "30");
    for (const bool announced : {true, false}) {
        SCOPED_TRACE(announced);
        auto sent = std::make_shared<qint64>(0);
        cra.behaviours["FileReturnRequest"] = hugeReply(200LL << 20, announced, sent);
        const qint64 before = peakMemory();
        r = post(cra.url());
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.body.empty());
        EXPECT_NE(r.error.find("larger than 4 MB"), std::string::npos) << r.error;
        EXPECT_LT(*sent, 16LL << 20);   // of the 200 MB offered
        EXPECT_LT(peakMemory() - before, replyGrowthBound());
    }

    // A redirect to a plain http address is not followed, and says so.
    cra.behaviours["FileReturnRequest"] = insecureRedirect;
    r = post(cra.url());
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("HTTP 302"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("http://127.0.0.1:9/elsewhere"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("not https"), std::string::npos) << r.error;
    // An error status with nothing in it.
    cra.behaviours["FileReturnRequest"] = [](QTcpSocket* s) {
        s->write("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n");
    };
    r = post(cra.url());
    EXPECT_EQ(r.error, "The CRA's service answered HTTP 503 Service Unavailable with an empty reply.");
}

// The address lookup's GET: trusted only through the configured root, and
// over in time whatever the service does (no answer, a trickle, too much).
TEST_F(NetfileTest, TheAddressLookupIsTrustedAndEndsInTime) {
    using Clock = std::chrono::steady_clock;
    FakeCra service(certs(), "server");
    service.replies[""] = "203.0.113.77";
    QtHttp& http = h.services().http;
    auto get = [&](const std::string& url) {
        std::optional<std::optional<std::string>> got;
        http.get(url, [&](std::optional<std::string> body) { got = std::move(body); });
        EXPECT_TRUE(Harness::waitFor([&] { return got.has_value(); }, 20000));
        return got.value_or(std::nullopt);
    };
    EXPECT_EQ(get(service.url() + "/ip"), std::optional<std::string>("203.0.113.77"));
    {
        // Without the root (another service: the access manager keeps a
        // server's connection settings for a while).
        FakeCra untrusted(certs(), "server");
        untrusted.replies[""] = "203.0.113.77";
        platform::defaults().set(kExtraRootKey, "");
        EXPECT_EQ(get(untrusted.url() + "/ip"), std::nullopt);
        EXPECT_TRUE(untrusted.requests.empty());
        platform::defaults().set(kExtraRootKey, certs().path("ca.pem").toStdString());
    }

    http.seconds = 2;
    for (auto behaviour : {std::function<void(QTcpSocket*)>([](QTcpSocket*) {}),
                           std::function<void(QTcpSocket*)>(trickleReply)}) {
        service.behaviours[""] = behaviour;
        const Clock::time_point start = Clock::now();
        EXPECT_EQ(get(service.url() + "/ip"), std::nullopt);
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(6));
    }
    http.seconds = 30;
    auto sent = std::make_shared<qint64>(0);
    service.behaviours[""] = hugeReply(200LL << 20, false, sent);
    EXPECT_EQ(get(service.url() + "/ip"), std::nullopt);
    EXPECT_LT(*sent, 16LL << 20);
}

// The return a filing run starts from: identified, reviewed and saved.
void readyToFile(Harness& h, const std::string& file) {
    const std::pair<const char*, const char*> entries[] = {
        {"SIN", "046454286"},     {"first_name", "Jeanne"},      {"last_name", "Tremblay"},
        {"DOB_year", "1980"},     {"DOB_month", "4"},            {"DOB_day", "15"},
        {"street", "12 Main Street"}, {"city", "Ottawa"},        {"province_CAN", "ON"},
        {"postal_code_CAN", "K1A0B1"}, {"single", "X"},          {"dec31_province", "ON"},
        {"email_address", "jeanne@example.ca"}, {"NAC", "AB12CD34"},
    };
    Gate::run([&] {
        for (const auto& [name, text] : entries) {
            FieldData* f = taxpayerAt(0)->form("ID")->copy(0)->field(name);
            ASSERT_TRUE(f) << name;
            EXPECT_TRUE(applyUserEntry(*f, text)) << name;
        }
    });
    h.settle();
    Gate::run([&] {
        thisWorkBook->fileName = file;
        thisWorkBook->taxFileSaved = true;
        currentReturn()->returnReviewed = true;
        currentReturn()->reviewDone = true;
    });
}

// The wait window of a filing has a Cancel that ends the wait; a trickling
// terms reply ends the run at the deadline. Neither changes the return.
TEST_F(NetfileTest, TheWaitEndsByCancelOrDeadlineAndChangesNothing) {
    h.freshModel();
    FakeCra cra(certs(), "server");
    cra.behaviours["TermsAndConditionsRequest"] = trickleReply;
    platform::defaults().set("CraFilingHost", cra.url());
    QTemporaryDir files;
    readyToFile(h, files.filePath("wait.X24").toStdString());
    Sheets* sheets = h.window().commands()->sheets();
    FilingSheets& filing = filingSheets(h.window());

    // Cancel in the wait window.
    h.answers = {0, 0};
    Gate::run([&] { h.window().commands()->menuTaxReturnCRAWeb_Click(); });
    ASSERT_TRUE(Harness::waitFor(
        [&] { return sheets->waitPanel() && sheets->waitPanel()->isVisible() && cra.requests.size() == 1; }));
    ASSERT_TRUE(filing.filing().waiting());
    QAbstractButton* cancel = sheets->waitPanel()->button(QMessageBox::Cancel);
    ASSERT_TRUE(cancel);
    h.alerts.clear();
    cancel->click();
    ASSERT_TRUE(Harness::waitFor([&] { return !filing.filing().waiting(); }, 5000));
    EXPECT_FALSE(sheets->waitPanel()->isVisible());
    ASSERT_FALSE(h.alerts.empty());
    EXPECT_EQ(h.alerts.back(), "The wait for the CRA's reply was cancelled. Nothing was written into your tax return.");

    // The deadline, through the run.
    platform::defaults().set(cra::kRequestTimeoutKey, "2");
    h.answers = {0, 0};
    h.alerts.clear();
    Gate::run([&] { h.window().commands()->menuTaxReturnCRAWeb_Click(); });
    ASSERT_TRUE(Harness::waitFor([&] { return !h.alerts.empty() && !filing.filing().waiting(); }, 8000));
    EXPECT_EQ(h.alerts.back(),
              "Connection Error: The CRA's service did not answer within 2 seconds. Please try again later.");
    EXPECT_FALSE(sheets->waitPanel()->isVisible());
    EXPECT_TRUE(getFieldValue("returnNetfiled", "ID").str().empty());
    EXPECT_TRUE(currentReturn()->NetfileXML.empty());
    EXPECT_FALSE(filing.sheet() && filing.sheet()->isVisible());
    EXPECT_EQ(cra.requests.size(), 2u);   // the two terms requests; no filing request
}

// The deadline and a Cancel close the connection before their message is
// shown: while the message stands (a modal box runs the program's events),
// the trickling server sees the client gone. So does a Cancel of the
// address lookup a transmission file waits for.
TEST_F(NetfileTest, DeadlineAndCancelCloseTheConnectionBeforeTheMessage) {
    h.freshModel();
    FakeCra cra(certs(), "server");
    auto closed = std::make_shared<bool>(false);
    cra.behaviours["TermsAndConditionsRequest"] = watchedTrickle(closed);
    cra.behaviours[""] = watchedTrickle(closed);   // the address lookup
    platform::defaults().set("CraFilingHost", cra.url());
    platform::defaults().set(kExternalIPServiceKey, cra.url() + "/ip");
    QTemporaryDir files;
    readyToFile(h, files.filePath("close.X24").toStdString());
    Sheets* sheets = h.window().commands()->sheets();
    FilingSheets& filing = filingSheets(h.window());
    auto trickling = [&](size_t requests) {
        return Harness::waitFor([&] {
            return cra.requests.size() == requests && sheets->waitPanel() && sheets->waitPanel()->isVisible();
        });
    };
    auto cancel = [&] { sheets->waitPanel()->button(QMessageBox::Cancel)->click(); };

    const struct {
        const char* what;
        std::function<void()> start;   // until the request trickles
        std::function<void()> stop;
        const char* told;
    } cases[] = {
        {"deadline", [&] { platform::defaults().set(cra::kRequestTimeoutKey, "1"); },
         [] {}, "Connection Error: The CRA's service did not answer within 1 seconds."},
        {"cancel", [&] { platform::defaults().set(cra::kRequestTimeoutKey, ""); }, cancel,
         "The wait for the CRA's reply was cancelled."},
        {"cancel of the address lookup", [] {}, cancel, "The filing was cancelled before anything was sent"},
    };
    size_t requests = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.start();
        StandingAlert alert(h.services().alerts, c.told, [&] { return *closed; });
        h.answers = {0, 0};
        h.alerts.clear();
        if (c.told == cases[2].told) Gate::run([&] { filing.filing().start(cra::kT1Create); });
        else Gate::run([&] { h.window().commands()->menuTaxReturnCRAWeb_Click(); });
        ASSERT_TRUE(trickling(++requests));
        c.stop();
        ASSERT_TRUE(Harness::waitFor([&] { return !alert.held.empty(); }, 8000))
            << (h.alerts.empty() ? "" : h.alerts.back());
        EXPECT_EQ(alert.held, std::vector<bool>{true});
        EXPECT_FALSE(filing.filing().waiting());
        EXPECT_FALSE(sheets->waitPanel()->isVisible());
    }
    EXPECT_EQ(cra.requests.back().line, "GET /ip HTTP/1.1");
    EXPECT_TRUE(currentReturn()->NetfileXML.empty());
}

// The Transmit command: the confirmation, the terms, the first-time filer
// question, the terms link, Agree, the confirmation stored and saved.
TEST_F(NetfileTest, TransmitWalksItsSheetsToTheConfirmation) {
    h.freshModel();
    FakeCra cra(certs(), "server");
    cra.replies["TermsAndConditionsRequest"] = kTerms;
    cra.replies["FileReturnRequest"] = kConfirmed;
    cra.replies[""] = "203.0.113.77";   // the address lookup
    platform::defaults().set("CraFilingHost", cra.url());
    platform::defaults().set(kExternalIPServiceKey, cra.url() + "/ip");
    QTemporaryDir files;
    const std::string file = files.filePath("walk.X24").toStdString();
    readyToFile(h, file);
    auto& log = h.services().log.recent;
    log.clear();
    // My Account notice: OK; the confirmation: Yes.
    h.answers = {0, 0};
    Gate::run([&] { h.window().commands()->menuTaxReturnCRAWeb_Click(); });
    FilingSheets& sheets = filingSheets(h.window());
    ASSERT_TRUE(Harness::waitFor([&] { return sheets.sheet() && sheets.sheet()->objectName() == "netfileTerms" &&
                                              sheets.sheet()->isVisible(); }))
        << (h.alerts.empty() ? "" : h.alerts.back());
    QDialog* terms = sheets.sheet();
    auto* page = terms->findChild<QTextBrowser*>("page");
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->toPlainText().contains("The CRA's terms."));
    EXPECT_FALSE(page->toPlainText().contains("not loaded correctly"));
    QPushButton* agree = button(terms, "Agree");
    ASSERT_TRUE(agree);
    // Agree before the terms link was opened is refused.
    const size_t before = h.alerts.size();
    agree->click();
    ASSERT_EQ(h.alerts.size(), before + 1);
    EXPECT_NE(h.alerts.back().find("Please first click the NETFILE Terms"), std::string::npos);
    emit page->anchorClicked(QUrl("https://www.canada.ca/en/revenue-agency/netfile-terms.html"));
    h.answers = {0};  // first-time filer: No
    agree->click();
    ASSERT_TRUE(Harness::waitFor([&] { return sheets.sheet() && sheets.sheet()->objectName() == "netfileResult"; }))
        << (h.alerts.empty() ? "" : h.alerts.back());
    EXPECT_TRUE(sheets.sheet()->findChild<QTextBrowser*>("page")->toPlainText().contains("NF24XYZ"));
    EXPECT_EQ(getFieldValue("returnNetfiled", "ID").str(), todayText());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(file)));
    // The terms, the address (asked once the person agreed), the filing
    // stating it.
    ASSERT_EQ(cra.requests.size(), 3u);
    EXPECT_EQ(cra.requests[1].line, "GET /ip HTTP/1.1");
    EXPECT_NE(cra.requests[2].body.indexOf("NetfileAccessCode>AB12CD34<"), -1);
    EXPECT_NE(cra.requests[2].body.indexOf("OriginatingIP>203.0.113.77<"), -1);
    // The log names the steps, never the SIN, the access code or the birth date.
    ASSERT_FALSE(log.empty());
    for (const std::string& line : log)
        for (const char* secret : {"046454286", "AB12CD34", "1980-"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    sheets.sheet()->hide();
}

// A NETFILE file saved without sending says that nothing went to the CRA
// and how to file; the terms of a ReFILE are titled as ReFILE's.
TEST_F(NetfileTest, ASavedFileSaysTheReturnWasNotSent) {
    h.freshModel();
    QTemporaryDir files;
    readyToFile(h, files.filePath("saved.X24").toStdString());
    ExternalIP = "203.0.113.9";   // known already: nothing is looked up
    const std::string out = files.filePath("saved.WS").toStdString();
    h.services().panels.scripted = [&](bool, const std::string&) -> std::optional<std::string> { return out; };
    Sheets* sheets = h.window().commands()->sheets();
    h.alerts.clear();
    Gate::run([&] { h.window().commands()->menuTaxReturnCreateNetfile_Click(); });
    const bool shown =
        Harness::waitFor([&] { return sheets->netfileMsg() && sheets->netfileMsg()->isVisible(); }, 20000);
    h.services().panels.scripted = nullptr;
    ASSERT_TRUE(shown) << (h.alerts.empty() ? "" : h.alerts.back());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(out)));
    EXPECT_EQ(sheets->netfilePath()->text().toStdString(), out);
    ASSERT_TRUE(sheets->netfileNotSent()->isVisible());
    const std::string told = sheets->netfileNotSent()->text().toStdString();
    EXPECT_NE(told.find("Your tax return was not sent to the CRA"), std::string::npos) << told;
    EXPECT_NE(told.find("\"File my return with NETFILE\""), std::string::npos) << told;
    EXPECT_TRUE(currentReturn()->NetfileXML.empty());
    sheets->cmdNetfileOK_Click();

    FilingSheets& filing = filingSheets(h.window());
    for (const auto& [code, title] : {std::pair{cra::kReFileSend, "ReFILE"}, std::pair{cra::kT1Send, "NETFILE"}}) {
        filing.showTerms(code, cra::termsPage(code), cra::SoapReply{});
        ASSERT_TRUE(filing.sheet() && filing.sheet()->objectName() == "netfileTerms");
        EXPECT_EQ(filing.sheet()->windowTitle().toStdString(), title);
        filing.sheet()->hide();
    }
    ExternalIP = "0.0.0.0";
}

// What stops a filing is said first, alone: no question of the filing is
// asked of a return that is not reviewed or not saved.
TEST_F(NetfileTest, AnUnreadyReturnIsToldWhyBeforeAnyQuestion) {
    h.freshModel();
    struct Case {
        const char* what;
        bool reviewed, saved;
        const char* told;
    };
    const Case cases[] = {
        {"not reviewed", false, false, "You haven't reviewed your tax return after latest change."},
        {"reviewed, not saved", true, false, "Please first use menu File->Save to save current tax return."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gate::run([&] {
            thisWorkBook->taxFileSaved = c.saved;
            currentReturn()->returnReviewed = c.reviewed;
            currentReturn()->reviewDone = c.reviewed;
        });
        h.alerts.clear();
        h.answers.clear();
        Gate::run([&] { h.window().commands()->menuTaxReturnCRAWeb_Click(); });
        h.settle();
        // No access-code, e-mail or My Account question: the one reason only.
        ASSERT_EQ(h.alerts.size(), 1u) << h.alerts.front();
        EXPECT_EQ(h.alerts[0].rfind(c.told, 0), 0u) << h.alerts[0];
        FilingSheets& sheets = filingSheets(h.window());
        EXPECT_TRUE(!sheets.sheet() || !sheets.sheet()->isVisible());
    }
}

// The ReFILE prompts show the questions that apply and need both ticks;
// the full-name window needs the family name and trims blanks and tabs.
TEST_F(NetfileTest, PromptsAndFullNameRefuseWhatIsMissing) {
    h.freshModel();
    FilingSheets& sheets = filingSheets(h.window());
    // Each question names its line in the words of the 2024 return and
    // Schedule 7.
    const std::pair<const char*, const char*> questions[] = {
        {"line24500", "your total RRSP, PRPP and SPP contributions (line 24500 of Schedule 7)"},
        {"line208", "your RRSP deduction (line 20800)"},
        {"line129", "your RRSP income (line 12900)"},
        {"line31600", "your disability amount for self (line 31600) or the disability amount transferred from a "
                      "dependant (line 31800)"},
        {"line33099", "your medical expenses for self, spouse or common-law partner, and your dependent children "
                      "under 18 (line 33099) or the allowable amount of medical expenses for other dependants (line "
                      "33199)"},
    };
    for (const auto& [id, words] : questions) {
        sheets.showPrompts(cra::kReFileSend, {id});
        QDialog* d = sheets.sheet();
        ASSERT_TRUE(d && d->objectName() == "netfilePrompts");
        const QString page = d->findChild<QTextBrowser*>("page")->toPlainText().simplified();
        EXPECT_TRUE(page.contains(QStringLiteral("You changed %1.").arg(QLatin1String(words)))) << id << ": "
                                                                                               << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("social benefits"))) << id;
        d->hide();
    }
    sheets.showPrompts(cra::kReFileSend, {"line129"});
    QDialog* d = sheets.sheet();
    ASSERT_TRUE(d && d->objectName() == "netfilePrompts");
    const QString page = d->findChild<QTextBrowser*>("page")->toPlainText();
    EXPECT_TRUE(page.contains("line 12900"));
    EXPECT_FALSE(page.contains("line 20800"));
    EXPECT_FALSE(page.contains("No further question"));
    d->findChild<QCheckBox*>("wish")->setChecked(true);
    const size_t before = h.alerts.size();
    button(d, "Agree")->click();
    ASSERT_EQ(h.alerts.size(), before + 1);
    EXPECT_NE(h.alerts.back().find("Please tick the two checkboxes"), std::string::npos);
    EXPECT_TRUE(d->isVisible());
    d->hide();

    cra::FilerAnswers answers;
    sheets.askNames(answers);
    d = sheets.sheet();
    ASSERT_TRUE(d && d->objectName() == "netfileFullName");
    d->findChild<QLineEdit*>("FirstName")->setText(" \tJeanne\t ");
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(h.alerts.back(), "You must enter Family Name.");
    EXPECT_TRUE(d->isVisible());
    d->findChild<QLineEdit*>("FamilyName")->setText("Tremblay  ");
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(sheets.filing().answers().givenName, "Jeanne");
    EXPECT_EQ(sheets.filing().answers().secondName, "");
    EXPECT_EQ(sheets.filing().answers().familyName, "Tremblay");
    // The names given, the filing goes on to its request: this run ends
    // here, so that nothing of it reaches the next test's document.
    sheets.filing().cancel();
    EXPECT_FALSE(sheets.filing().waiting());
}

// The result page lists the first hundred errors of a reply that names
// thousands, and says how many more there are; a code is quoted cut.
TEST(NetfileResultPage, ListsABoundedNumberOfErrors) {
    t1::cra::SoapReply r;
    r.type = "Rejection";
    r.resultCode = std::string(100000, '7');
    for (int i = 0; i < 5000; ++i) r.errors.push_back({"E" + std::to_string(i), "<br><br>en", "<br><br>fr"});
    const std::string page = t1cra::resultHtml(t1::cra::kT1Send, r).toStdString();
    EXPECT_NE(page.find("<td>E99</td>"), std::string::npos);
    EXPECT_EQ(page.find("<td>E100</td>"), std::string::npos);
    EXPECT_NE(page.find("4900 more errors of the CRA's reply are not shown."), std::string::npos);
    EXPECT_NE(page.find("Result code: " + std::string(300, '7') + "...</p>"), std::string::npos);
    EXPECT_LT(page.size(), 20000u);
}

} // namespace
} // namespace t1app::test
