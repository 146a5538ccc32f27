// A download run against a scripted transport, link and windows: the Stage
// request, the port sheet, the sign-in listener used once, the Get with the
// returned token and the saved file; and a Cancel that drops what comes
// back late.
#include "cra/DownloadFile.h"
#include "cra/DownloadRun.h"
#include "cra/Settings.h"
#include "tests/cra/CraFixture.h"

#include <fstream>
#include <sstream>

namespace t1::test {
namespace {

class DownloadTransport : public cra::SoapTransport {
public:
    void post(const std::string&, const std::string& action, const std::string& body,
              std::function<void(cra::PostResult)> done) override {
        actions.push_back(action);
        bodies.push_back(body);
        pending = std::move(done);
    }
    void cancel() override { ++cancels; }
    void answer(const std::string& body) {
        auto done = std::exchange(pending, nullptr);
        ASSERT_TRUE(done);
        done({true, body, {}});
    }
    std::vector<std::string> actions, bodies;
    std::function<void(cra::PostResult)> pending;
    int cancels = 0;
};

// The time server and the waits answer when the test says so.
class FakeLink : public cra::DownloadLink {
public:
    void queryTime(const std::string&, int seconds, std::function<void(cra::TimeAnswer)> done) override {
        times.push_back(std::move(done));
        allowed.push_back(seconds);
    }
    void cancelTime() override { ++timeCancels; }
    void after(int, std::function<void()> then) override { laters.push_back(std::move(then)); }
    int listen(int port, std::string&, std::function<void(const std::string&)> back) override {
        signedIn = std::move(back);
        listening = true;
        return port;
    }
    void stopListening() override { listening = false; }
    // Answers the oldest time query with 1 January 2025, 00:00 UTC.
    void tick() {
        ASSERT_FALSE(times.empty());
        auto done = std::move(times.front());
        times.erase(times.begin());
        done({1735689600, false});
    }
    std::vector<std::function<void(cra::TimeAnswer)>> times;
    std::vector<int> allowed;   // the seconds each query was given
    int timeCancels = 0;
    std::vector<std::function<void()>> laters;
    std::function<void(const std::string&)> signedIn;
    bool listening = false;
};

class FakeWindows : public cra::DownloadUi {
public:
    void waiting(const std::string& text) override { waits.push_back(text); }
    void showPortSheet() override { sheet = "Idle"; }
    void portSheet(Sheet s, int port) override {
        if (sheet == "hidden") return;
        sheet = s == Sheet::Idle ? "Idle" : s == Sheet::Listening ? "Listening " + std::to_string(port) : "Getting";
    }
    void hidePortSheet() override { sheet = "hidden"; }
    void showPage(const std::string& title, const std::string&) override { pages.push_back(title); }
    void showImport(const std::string& html) override { imported = html; }
    std::string sheet = "hidden";
    std::vector<std::string> waits;   // the wait window's texts, "" when it ended
    std::vector<std::string> pages;
    std::string imported;
};

std::string envelope(const std::string& reply) {
    return "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<soap:HEADER/><soap:Body>" +
           reply + "</soap:Body></soap:Envelope>";
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class DownloadRunTest : public CraModel {
protected:
    void SetUp() override {
        CraModel::SetUp();
        ASSERT_EQ(drive(identified("ON", {})), 0) << err;
        ownHelpFolder();
        platform::defaults().set(cra::kServicePasswordKey, "secret");
    }
    DownloadTransport net;
    FakeLink link;
    FakeWindows windows;
    cra::DownloadRun run{net, link, windows};
};

TEST_F(DownloadRunTest, SignInOnceThenTheDataAreSaved) {
    run.start(cra::DownloadKind::TaxData);
    EXPECT_TRUE(net.actions.empty());  // nothing before the time is known
    link.tick();
    ASSERT_EQ(net.actions.size(), 1u);
    EXPECT_EQ(net.actions[0], cra::soapAction(cra::DownloadKind::TaxData, false));
    EXPECT_NE(net.bodies[0].find("046454286"), std::string::npos);
    EXPECT_EQ(net.bodies[0].find("secret"), std::string::npos);  // the password enters the digest only
    net.answer(envelope("<StageTDDNetfileResponse><ReturnCode>0</ReturnCode><TokenIdentifier>T1</TokenIdentifier>"
                        "</StageTDDNetfileResponse>"));
    EXPECT_EQ(windows.sheet, "Idle");

    run.connect(8080);
    EXPECT_TRUE(link.listening);
    EXPECT_EQ(windows.sheet, "Listening 8080");
    link.tick();
    ASSERT_EQ(ui->urlsOpened.size(), 1u);
    EXPECT_NE(ui->urlsOpened[0].find("T1"), std::string::npos) << ui->urlsOpened[0];

    // The browser comes back with the token; a second return is dropped.
    auto back = link.signedIn;
    back("T9");
    EXPECT_FALSE(link.listening);
    EXPECT_EQ(windows.sheet, "Getting");
    back("T10");
    ASSERT_EQ(link.times.size(), 1u);
    link.tick();
    ASSERT_EQ(net.actions.size(), 2u);
    EXPECT_EQ(net.actions[1], cra::soapAction(cra::DownloadKind::TaxData, true));
    EXPECT_NE(net.bodies[1].find("T9"), std::string::npos);
    EXPECT_EQ(net.bodies[1].find("T10"), std::string::npos);

    const std::string saved = (scratch / "data.TD4").string();
    ui->saveAnswers.push_back(saved);
    const std::string data = taxData("<Group type=\"T4\"><Slip issuer=\"Acme\"><Box field=\"box14\">100.00</Box>"
                                     "</Slip></Group>", "");
    net.answer(data);
    EXPECT_EQ(windows.sheet, "hidden");
    EXPECT_TRUE(std::filesystem::exists(saved)) << ui->lastAlertBody();
    EXPECT_NE(ui->lastAlertBody().find("Import CRA Data"), std::string::npos) << ui->lastAlertBody();
    EXPECT_EQ(fileText(saved), data);   // the reply as it came
}

// The data are kept as they came, whatever characters their values hold,
// and the file opens again through Import CRA Data: 16 MB of ">" in texts
// and of '"' in values, which a document written anew escapes into four
// and six characters each (past what an open reads). Data whose file would
// be refused are not saved, and the person is told.
TEST_F(DownloadRunTest, TheSavedDataOpenAgainThroughImportCraData) {
    auto reachGet = [&] {
        run.start(cra::DownloadKind::TaxData);
        link.tick();
        net.answer(envelope("<StageTDDNetfileResponse><ReturnCode>0</ReturnCode><TokenIdentifier>T1"
                            "</TokenIdentifier></StageTDDNetfileResponse>"));
        run.connect(8080);
        link.tick();
        link.signedIn("T9");
        link.tick();
    };
    // Each slip: an issuer of 1,000 characters of '"' and ">" (shown on the
    // page), and a note of 3,000 ">" (not shown).
    std::string issuer, note(3000, '>');
    for (int i = 0; i < 500; ++i) issuer += i % 2 ? "\">" : ">\"";
    std::string slips = "<Group type='T4'>";
    for (int i = 0; slips.size() < cra::kMaxDownloadReply - 8000; ++i)
        slips += "<Slip issuer='" + issuer + std::to_string(i) + "'><Note>" + note +
                 "</Note><Box field='box14'>100.00</Box></Slip>";
    slips += "</Group>";
    const std::string data = taxData(slips, "");
    ASSERT_LE(data.size(), cra::kMaxDownloadReply);
    ASSERT_GT(data.size(), cra::kMaxDownloadReply - 10000);

    reachGet();
    const std::string saved = (scratch / "big.TD4").string();
    ui->saveAnswers.push_back(saved);
    net.answer(data);
    ASSERT_TRUE(std::filesystem::exists(saved)) << ui->lastAlertBody();
    EXPECT_EQ(fileText(saved), data);

    ui->openAnswers.push_back(saved);
    const size_t alerts = ui->alertsShown.size();
    run.openSaved(cra::DownloadKind::TaxData);
    EXPECT_EQ(ui->alertsShown.size(), alerts) << ui->lastAlertBody();
    EXPECT_NE(windows.imported.find("4000</span>"), std::string::npos);   // the slips' issuers, on the page

    // Data without the digest the open looks for, and data whose page is
    // more than an open makes: not saved, nor is a file name asked for.
    // (Boxes of ">" are shown twice, each ">" in four characters: 9 MB of
    // them make a page over the 64 MB an open makes.)
    reachGet();
    std::string wide(3000, '>');
    std::string boxes = "<Group type='T4'>";
    while (boxes.size() < (9u << 20))
        boxes += "<Slip issuer='" + std::to_string(boxes.size()) + "'><Box field='box14'>" + wide + "</Box></Slip>";
    boxes += "</Group>";
    for (const auto& [reply, says] :
         {std::pair{envelope("<GetTDDNetfileResponse><ReturnCode>20</ReturnCode><TaxData><Slip>1</Slip></TaxData>"
                             "</GetTDDNetfileResponse>"),
                    std::string("Failed to parse the CRA's reply\n")},
          std::pair{taxData(boxes, ""), std::string("The page cannot be made: the file is more than this program reads")}}) {
        if (net.pending == nullptr) reachGet();
        const size_t panels = ui->saveAnswers.size();
        ui->saveAnswers.push_back((scratch / "refused.TD4").string());
        net.answer(reply);
        EXPECT_FALSE(std::filesystem::exists(scratch / "refused.TD4"));
        EXPECT_EQ(ui->saveAnswers.size(), panels + 1);   // no file name asked
        ui->saveAnswers.clear();
        EXPECT_EQ(ui->lastAlertBody().rfind("The data the CRA sent were not saved, since this program could not "
                                            "open them again from the file:\n\n" + says, 0),
                  0u)
            << ui->lastAlertBody().substr(0, 400);
    }
}

TEST_F(DownloadRunTest, CancelDropsWhatComesBackLate) {
    run.start(cra::DownloadKind::Notice);
    link.tick();
    ASSERT_EQ(net.actions.size(), 1u);
    net.answer(envelope("<StageNOAResponse><ReturnCode>0</ReturnCode><TokenIdentifier>T1</TokenIdentifier>"
                        "</StageNOAResponse>"));
    run.connect(8080);
    auto back = link.signedIn;
    run.cancel();
    EXPECT_FALSE(link.listening);
    EXPECT_EQ(windows.sheet, "hidden");
    EXPECT_GE(net.cancels, 1);
    // The time query of the sign-in page and a late return of the browser
    // lead nowhere.
    const size_t alerts = ui->alertsShown.size();
    link.tick();
    back("T9");
    EXPECT_TRUE(link.times.empty());
    EXPECT_TRUE(ui->urlsOpened.empty());
    EXPECT_EQ(net.actions.size(), 1u);
    EXPECT_EQ(ui->alertsShown.size(), alerts);
    EXPECT_TRUE(windows.pages.empty());
}

// The first stage (the time query and the Stage request) waits in a window
// with a Cancel; the time query has the requests' time, at most 30 seconds,
// and one that runs out of it is told as such. Later stages wait in the
// port sheet.
TEST_F(DownloadRunTest, TheFirstStageWaitsWithACancelAndTheTimeRunsOut) {
    platform::defaults().set(cra::kTimeServer.key, "time.example");
    for (const auto& [setting, allowed] : {std::pair{"", 30}, std::pair{"90", 30}, std::pair{"2", 2}}) {
        platform::defaults().set(cra::kRequestTimeoutKey, setting);
        run.start(cra::DownloadKind::TaxData);
        ASSERT_FALSE(link.allowed.empty());
        EXPECT_EQ(link.allowed.back(), allowed) << setting;
    }
    link.times.clear();
    windows.waits.clear();

    // Late: told with the time allowed; the window ends first, nothing is sent.
    run.start(cra::DownloadKind::TaxData);
    EXPECT_EQ(windows.waits.back(), "Connecting to time.example...");
    const size_t alerts = ui->alertsShown.size();
    auto late = std::exchange(link.times.back(), nullptr);
    late({std::nullopt, true});
    EXPECT_EQ(windows.waits.back(), "");
    ASSERT_EQ(ui->alertsShown.size(), alerts + 1);
    EXPECT_EQ(ui->lastAlertBody(),
              "The time server did not answer within 2 seconds. Please check your connection to the Internet and "
              "try again.");
    EXPECT_TRUE(net.actions.empty());
    link.times.clear();

    // Answered: the window says what is sent, and ends with the reply.
    windows.waits.clear();
    run.start(cra::DownloadKind::TaxData);
    link.tick();
    ASSERT_EQ(net.actions.size(), 1u);
    EXPECT_EQ(windows.waits, (std::vector<std::string>{"Connecting to time.example...",
                                                       "Sending StageTDD request to CRA..."}));
    net.answer(envelope("<StageTDDNetfileResponse><ReturnCode>0</ReturnCode><TokenIdentifier>T1</TokenIdentifier>"
                        "</StageTDDNetfileResponse>"));
    EXPECT_EQ(windows.waits.back(), "");
    EXPECT_EQ(windows.sheet, "Idle");
    // The port sheet's stages open no wait window.
    windows.waits.clear();
    run.connect(8080);
    link.tick();
    EXPECT_TRUE(windows.waits.empty());

    // The wait window's Cancel stops the time query at once and ends the
    // window; the status line no longer says it is connecting.
    run.start(cra::DownloadKind::TaxData);
    ASSERT_FALSE(ui->statusTexts.empty());
    EXPECT_EQ(ui->statusTexts.back(), "Connecting to time.example");
    const int cancels = link.timeCancels;
    run.cancel();
    EXPECT_EQ(link.timeCancels, cancels + 1);
    EXPECT_EQ(windows.waits.back(), "");
    EXPECT_EQ(windows.sheet, "hidden");
    EXPECT_EQ(ui->statusTexts.back(), "");
    platform::defaults().set(cra::kRequestTimeoutKey, "");
}

} // namespace
} // namespace t1::test
