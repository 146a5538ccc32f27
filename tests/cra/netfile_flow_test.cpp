// A filing run against a scripted transport: the gates, the terms and
// filing requests, the header record, the confirmation written back and
// saved, the error kinds changing nothing, and nothing secret in the log.
#include "cra/ExternalIP.h"
#include "cra/Filing.h"
#include "document/WorkBook.h"
#include "model/Accessors.h"
#include "model/FormBase.h"
#include "model/Taxpayer.h"
#include "tests/cra/CraFixture.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace t1::test {
namespace {

struct Post {
    std::string url, action, body;
    std::function<void(cra::PostResult)> done;
};

class FakeTransport : public cra::SoapTransport {
public:
    void post(const std::string& url, const std::string& action, const std::string& body,
              std::function<void(cra::PostResult)> done) override {
        posts.push_back({url, action, body, std::move(done)});
    }
    void answer(const std::string& body) { posts.back().done({true, body, {}}); }
    std::vector<Post> posts;
};

class FakeSheets : public cra::FilingUi {
public:
    void showPrompts(int, const std::vector<std::string>& p) override { prompts = p; }
    void showTerms(int, const std::string& page, const cra::SoapReply& t) override {
        termsPage = page;
        terms = t.termTextEn;
    }
    void askNames(cra::FilerAnswers&) override { namesAsked = true; }
    void showResult(int, const cra::SoapReply& r) override { result = r.type; }
    void transmissionWritten(int, const std::string& path) override { written = path; }
    void waiting(const std::string& text) override { waits.push_back(text); }
    std::vector<std::string> prompts, waits;
    std::string termsPage, terms, result, written;
    bool namesAsked = false;
};

const std::string kTerms =
    "<E><B><TermsAndConditionsResponse><TermsAndConditions><En><P>Terms</P></En><Fr><P>Conditions</P></Fr>"
    "</TermsAndConditions></TermsAndConditionsResponse></B></E>";
std::string result(const std::string& inner) {
    return "<E><Header/><B><NetfileReturnResponse><ResultCode>0</ResultCode><FileReturnResponse>" + inner +
           "</FileReturnResponse></NetfileReturnResponse></B></E>";
}
const std::string kConfirmed =
    result("<Confirmation><Code>NF24ABC</Code><En><P>Your return was received.</P></En><Fr><P>Re&#231;ue</P></Fr>"
           "</Confirmation>");

class Filing : public CraModel {
protected:
    void SetUp() override {
        CraModel::SetUp();
        ownHelpFolder();
        ASSERT_EQ(drive(identified("ON", {"--set", "ID.single=X", "--set", "ID.dec31_province=ON", "--set",
                                          "ID.DOB_year=1980", "--set", "ID.NAC=AB12CD34", "--set", "T5.box13=20000"})),
                  0)
            << err;
        ASSERT_TRUE(thisWorkBook);
        file = (scratch / "TestReturn.X24").string();
        thisWorkBook->fileName = file;
        thisWorkBook->taxFileSaved = true;
        currentReturn()->returnReviewed = true;
        currentReturn()->reviewDone = true;
        ui->logLines.clear();
    }
    std::string id(const char* field) { return getFieldValue(field, "ID").str(); }
    // Runs a send of the T1 return up to the filing request.
    void upToTheRequest(cra::Filing& f, int code = cra::kT1Send) {
        f.start(code);
        ASSERT_EQ(net.posts.size(), 1u);
        net.answer(kTerms);
        ASSERT_FALSE(sheets.termsPage.empty()) << ui->lastAlertBody();
        f.agreed();
        ASSERT_EQ(net.posts.size(), 2u);
    }
    FakeTransport net;
    FakeSheets sheets;
    std::string file;
};

TEST_F(Filing, AConfirmationIsStoredOnIdAndSaved) {
    cra::Filing f(net, sheets);
    f.start(cra::kT1Send);
    ASSERT_EQ(net.posts.size(), 1u);
    // The question names the kind of file this program writes, which a
    // filing sent directly does not leave.
    ASSERT_FALSE(ui->alertsShown.empty());
    EXPECT_NE(ui->lastAlertBody().find("and no NETFILE file (.WS) is created on your computer."), std::string::npos)
        << ui->lastAlertBody();
    EXPECT_EQ(ui->lastAlertBody().find(".TAX"), std::string::npos);
    EXPECT_EQ(net.posts[0].action, "TermsAndConditionsRequest");
    EXPECT_NE(net.posts[0].url.find("/ebci/pfno/ws/services/FileReturnService"), std::string::npos);
    EXPECT_EQ(net.posts[0].body.find("046454286"), std::string::npos);  // the terms carry nothing of the return
    // A second filing is refused while the first waits.
    f.start(cra::kT1Send);
    EXPECT_EQ(net.posts.size(), 1u);
    EXPECT_NE(ui->lastAlertBody().find("already waiting"), std::string::npos);

    net.answer(kTerms);
    EXPECT_EQ(sheets.termsPage, "wservice/terms.htm");
    EXPECT_EQ(sheets.terms, "Terms");
    f.agreed();  // first-time filer: No
    ASSERT_EQ(net.posts.size(), 2u);
    EXPECT_EQ(net.posts[1].action, "FileReturnRequest");
    // The header record in order: SIN, birth date, year, agreement, first-time
    // filer (2: No), the originating address, then the access code.
    const std::string& body = net.posts[1].body;
    std::vector<size_t> at;
    for (const char* part : {"046454286</", "1980-04-15</", "2024</", ">1</", ">2</", "OriginatingIP>", "NetfileAccessCode>AB12CD34<"})
        at.push_back(body.find(part));
    for (size_t i = 0; i < at.size(); ++i) ASSERT_NE(at[i], std::string::npos) << i;
    for (size_t i = 1; i < at.size(); ++i) EXPECT_LT(at[i - 1], at[i]) << i;
    EXPECT_EQ(body.find("comm:GivenName"), std::string::npos);

    currentReturn()->barcodeReviewDone = true;
    net.answer(kConfirmed);
    EXPECT_EQ(sheets.result, "Confirmation");
    EXPECT_EQ(f.lastReply().confirmationCode, "NF24ABC");
    EXPECT_EQ(id("returnNetfiled"), todayText());
    EXPECT_EQ(currentReturn()->NetfileXML, kConfirmed);
    // The review's flags as they were; the return saved with the result.
    EXPECT_TRUE(currentReturn()->returnReviewed && currentReturn()->reviewDone && currentReturn()->barcodeReviewDone);
    EXPECT_TRUE(thisWorkBook->saved);
    std::ifstream in(file);
    std::stringstream saved;
    saved << in.rdbuf();
    EXPECT_NE(saved.str().find("NF24ABC"), std::string::npos);
    // The filed snapshot of ID and T1, read back as the filed values.
    EXPECT_EQ(currentReturn()->form("T1")->delFormData4ReFile.text().rfind("1=", 0), 0u);
    EXPECT_EQ(cra::filedValue("last_name", "ID"), "Tremblay");
    EXPECT_EQ(cra::filedValue("NAC", "ID"), "");  // never kept
    // Neither the request, which carries the access code, nor the reply is
    // copied into the working folder.
    EXPECT_FALSE(std::filesystem::exists(helpDirectory() + "wservice/soapmsg.xml"));
    EXPECT_FALSE(std::filesystem::exists(helpDirectory() + "wservice/soaprespmsg.xml"));
    for (const auto& e : std::filesystem::recursive_directory_iterator(helpDirectory())) {
        if (!e.is_regular_file()) continue;
        std::stringstream held;
        held << std::ifstream(e.path()).rdbuf();
        EXPECT_EQ(held.str().find("AB12CD34"), std::string::npos) << e.path();
    }
    // Nothing of the SIN, the birth date or the access code in the log.
    ASSERT_FALSE(ui->logLines.empty());
    for (const std::string& line : ui->logLines)
        for (const char* secret : {"046454286", "AB12CD34", "1980-04-15", "NF24ABC"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(Filing, AFirstTimeFilerSendsTheNamesAndNoAccessCode) {
    cra::Filing f(net, sheets);
    f.start(cra::kT1Send);
    net.answer(kTerms);
    ui->alertAnswers = {2};  // Yes
    f.agreed();
    EXPECT_TRUE(sheets.namesAsked);
    EXPECT_EQ(net.posts.size(), 1u);
    f.answers().givenName = "Jeanne";
    f.answers().familyName = "Tremblay";
    f.namesGiven();
    ASSERT_EQ(net.posts.size(), 2u);
    const std::string& body = net.posts[1].body;
    EXPECT_EQ(body.find("NetfileAccessCode"), std::string::npos);
    const size_t given = body.find("comm:GivenName>Jeanne<"), second = body.find("t1rq:SecondName"),
                 family = body.find("comm:FamilyName>Tremblay<");
    ASSERT_NE(given, std::string::npos);
    ASSERT_NE(second, std::string::npos);  // sent even when empty
    ASSERT_NE(family, std::string::npos);
    EXPECT_LT(given, second);
    EXPECT_LT(second, family);
}

// Each error kind shows its result (or a message) and changes nothing.
TEST_F(Filing, ErrorRepliesChangeNothing) {
    const std::string errors = "<En><P>No</P></En><Fr><P>Non</P></Fr><Error><C>1</C><E><T>a</T></E><F><T>b</T></F></Error>";
    const std::pair<std::string, std::string> replies[] = {
        {"ProcessingError", result("<ProcessingError>" + errors + "</ProcessingError>")},
        {"Rejection", result("<Rejection>" + errors + "</Rejection>")},
        {"SystemError", result("<SystemError>" + errors + "</SystemError>")},
        {"", "<E><B><Fault><c>s:Server</c><s>Busy</s></Fault></B></E>"},
        {"", "not a reply"},
    };
    for (const auto& [kind, reply] : replies) {
        SCOPED_TRACE(reply);
        net.posts.clear();
        sheets.result.clear();
        cra::Filing f(net, sheets);
        upToTheRequest(f);
        const size_t alerts = ui->alertsShown.size();
        net.answer(reply);
        EXPECT_EQ(sheets.result, kind);
        if (kind.empty()) {
            EXPECT_GT(ui->alertsShown.size(), alerts);
        }
        EXPECT_FALSE(f.waiting());
        EXPECT_EQ(id("returnNetfiled"), "");
        EXPECT_TRUE(currentReturn()->NetfileXML.empty());
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // A connection that fails: its message, nothing changed, a new run allowed.
    cra::Filing f(net, sheets);
    f.start(cra::kT1Send);
    net.posts.back().done({false, {}, "The CRA's service did not answer within 60 seconds. Please try again later."});
    EXPECT_EQ(ui->lastAlertBody(), "Connection Error: The CRA's service did not answer within 60 seconds. Please try again later.");
    EXPECT_FALSE(f.waiting());
    EXPECT_EQ(id("returnNetfiled"), "");
}

TEST_F(Filing, TheGatesStopARunBeforeAnythingIsSent) {
    cra::Filing f(net, sheets);
    currentReturn()->returnReviewed = false;
    f.start(cra::kT1Send);
    EXPECT_EQ(ui->lastAlertBody(), "You haven't reviewed your tax return after latest change.\nPlease first use menu "
                                   "Tax Return->Review Tax Return.");
    currentReturn()->returnReviewed = true;
    currentReturn()->reviewDone = false;
    f.start(cra::kT1135Send);
    EXPECT_EQ(ui->lastAlertBody(),
              "There are Errors or unticked Review items.\nPlease first use menu Tax Return->Review Tax Return.");
    currentReturn()->reviewDone = true;
    thisWorkBook->taxFileSaved = false;
    f.start(cra::kT1Send);
    EXPECT_EQ(ui->lastAlertBody(), "Please first use menu File->Save to save current tax return.");
    ui->alertAnswers = {1};  // the confirmation declined
    thisWorkBook->taxFileSaved = true;
    f.start(cra::kT1Send);
    EXPECT_TRUE(net.posts.empty());
    // A terms reply of kind SystemError shows the result and no terms.
    f.start(cra::kT1Send);
    net.answer("<E><B><TermsAndConditionsResponse><SystemError><En><P>Down</P></En><Fr/></SystemError>"
               "</TermsAndConditionsResponse></B></E>");
    EXPECT_EQ(sheets.result, "SystemError");
    EXPECT_TRUE(sheets.termsPage.empty());
}

// The filing flow files only a reviewed return, whose review lists an
// empty required entry as an Error; should one reach it all the same, no
// document is built with it: the entry is named with its description, no
// terms are shown and nothing more is sent, and no transmission file is
// written.
TEST_F(Filing, ARequiredEntryLeftEmptyIsNamedAndNothingIsSentOrWritten) {
    ASSERT_EQ(drive(identified("ON", {"--set", "ID.single=X", "--set", "ID.DOB_year=1980",
                                      "--set", "T1135.individual=X", "--set", "T1135.individualCode1=X",
                                      "--set", "T1135.from_month=1", "--set", "T1135.from_day=1",
                                      "--set", "T1135.to_month=12", "--set", "T1135.to_day=31",
                                      "--set", "T1135.certifier_year=2025", "--set", "T1135.certifier_month=4",
                                      "--set", "T1135.certifier_day=1", "--set", "T1135.simplified=X",
                                      "--set", "T1135.partA=X", "--set", "T1135.shares=X",
                                      "--set", "T1135.simplified_country_code1=USA", "--set", "T1135.all_income=3000"})),
              0)
        << err;
    thisWorkBook->fileName = file;
    thisWorkBook->taxFileSaved = true;
    currentReturn()->returnReviewed = currentReturn()->reviewDone = true;
    const std::string named =
        emptyEntries("T1135.all_disposition: Gain (loss) from the disposition of all specified foreign property");
    cra::Filing f(net, sheets);
    f.start(cra::kT1135Send);
    ASSERT_EQ(net.posts.size(), 1u) << ui->lastAlertBody();
    net.answer(kTerms);
    EXPECT_TRUE(sheets.termsPage.empty());
    EXPECT_EQ(ui->lastAlertBody(), named);
    EXPECT_EQ(net.posts.size(), 1u);

    const std::string path = (scratch / "T1135.WS").string();
    ui->saveAnswers = {path};
    f.start(cra::kT1135Create);
    EXPECT_EQ(ui->lastAlertBody(), named);
    EXPECT_TRUE(sheets.written.empty());
    EXPECT_FALSE(std::filesystem::exists(path));
}

// The CRA's certification test case (S3's first_no_of_shares for the T1
// return, its third_number for the T1135 and the T1134) is stated after
// the first-time filer, before the address and the access code, only in a
// certification-test build filing to the CRA's test servers; a shipped
// build never states it, whatever the request or the switches.
TEST_F(Filing, TheTestCaseIdentifierBelongsToTheCertificationTestBuildOnly) {
    ASSERT_EQ(drive(identified("ON", {"--set", "ID.single=X", "--set", "ID.dec31_province=ON", "--set",
                                      "ID.DOB_year=1980", "--set", "ID.NAC=AB12CD34", "--set", "T5.box13=20000",
                                      "--set", "S3.first_no_of_shares=12", "--set", "S3.third_number=7"})),
              0)
        << err;
    EXPECT_EQ(cra::testCaseNumber(cra::kT1Create), 12);
    EXPECT_EQ(cra::testCaseNumber(cra::kReFileSend), 12);
    EXPECT_EQ(cra::testCaseNumber(cra::kT1135Create), 7);
    EXPECT_EQ(cra::testCaseNumber(cra::kT1134Send), 7);
#ifndef T1_CRA_CERTIFICATION_TEST
    EXPECT_FALSE(kCertificationTestBuild);
    EXPECT_FALSE(Session{}.CCRAEPS);
    {
        FlagScope testServers(session().CCRAEPS, true);
        EXPECT_FALSE(cra::statesTestCase());
    }
    // The transmission file and the filing request of this build.
    ExternalIP = "203.0.113.5";
    const std::string ws = (scratch / "return.WS").string();
    cra::Builder b(nullptr, false);
    ASSERT_EQ(b.build(cra::kT1Create, (scratch / "bare.xml").string(), ws), 0) << ui->lastAlertBody();
    std::stringstream written;
    written << std::ifstream(ws).rdbuf();
    EXPECT_EQ(written.str().find("TestCaseIdentifier"), std::string::npos);
    cra::FilerAnswers asked;
    asked.testCase = true;
    asked.firstTimeFiler = 2;
    asked.accessCode = "AB12CD34";
    EXPECT_EQ(cra::filingRequest(cra::kT1Send, asked).find("TestCaseIdentifier"), std::string::npos);
#endif
    // Switched on, the identifier takes its place in the header record.
    cra::Builder on(nullptr, false);
    ASSERT_EQ(on.build(cra::kT1Create, (scratch / "bare.xml").string(), (scratch / "on.WS").string()), 0);
    on.addTestCaseIdentifier(cra::kT1Create, false);
    EXPECT_EQ(cra::xmlDocToString(on.output()).find("TestCaseIdentifier"), std::string::npos);
    on.addTestCaseIdentifier(cra::kT1Create, true);
    const std::string envelope = cra::xmlDocToString(on.output());
    std::vector<size_t> at;
    for (const char* part : {"1980-04-15</", "TestCaseIdentifier>12<", "OriginatingIP>", "NetfileAccessCode>AB12CD34<"})
        at.push_back(envelope.find(part));
    for (size_t i = 0; i < at.size(); ++i) ASSERT_NE(at[i], std::string::npos) << i;
    for (size_t i = 1; i < at.size(); ++i) EXPECT_LT(at[i - 1], at[i]) << i;
    EXPECT_EQ(elements(xmlDocGetRootElement(on.output()), "TestCaseIdentifier").size(), 1u);
}

// The transmission file the person asks for: where chosen, owner only.
TEST_F(Filing, ACreateCodeWritesTheTransmissionFileForItsOwnerOnly) {
    const std::string path = (scratch / "Cert .WS").string();
    ui->saveAnswers = {path};
    cra::Filing f(net, sheets);
    f.start(cra::kT1Create);
    ASSERT_EQ(sheets.written, path) << ui->lastAlertBody();
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600);
    EXPECT_TRUE(net.posts.empty());

    // The notice after a file is written: nothing went to the CRA, and the
    // command that files.
    const std::pair<int, const char*> notices[] = {
        {cra::kT1Create, "Your tax return was not sent to the CRA"},
        {cra::kT1Create, "\"File my return with NETFILE\""},
        {cra::kT1135Create, "Form T1135 was not sent to the CRA"},
        {cra::kT1135Create, "\"File form T1135 with NETFILE\""},
        {cra::kT1134Create, "Directly Send T1134 to CRA"},
        {cra::kReFileCreate, "Your amended return was not sent to the CRA"},
        {cra::kReFileCreate, "ReFILE Amended Return to CRA"},
    };
    for (const auto& [code, words] : notices)
        EXPECT_NE(cra::notSentNotice(code).find(words), std::string::npos) << code << ": " << words;
}

// The ReFILE questions follow the T1 lines changed since the filing.
TEST_F(Filing, ReFilePromptsFollowTheLinesChangedSinceFiling) {
    cra::Filing f(net, sheets);
    upToTheRequest(f);
    net.answer(kConfirmed);
    EXPECT_EQ(cra::reFilePrompts(), std::vector<std::string>{"noQuestion"});
    // Filed: 31800 at 250 (31600 as now); 20800 not in the snapshot, read as 0
    // as it stands now; 12900 filed at 300 and 0 now.
    currentReturn()->form("T1")->delFormData4ReFile =
        "1=<?xml version=\"1.0\"?><formData><field name=\"line31800\">250</field>"
        "<field name=\"line12900\">300</field><field name=\"line31600\">0</field></formData>";
    EXPECT_EQ(cra::reFilePrompts(), (std::vector<std::string>{"line129", "line31600"}));
    currentReturn()->returnReviewed = currentReturn()->reviewDone = true;
    f.start(cra::kReFileSend);
    EXPECT_EQ(sheets.prompts, (std::vector<std::string>{"line129", "line31600"}));
    EXPECT_EQ(net.posts.size(), 2u);  // nothing sent before the prompts are accepted
}

// ---------------------------------------------------------------- the address

// The originating address of a request, as sent.
std::string originatingIP(const std::string& body) {
    const std::string open = "OriginatingIP>";
    const size_t at = body.find(open);
    if (at == std::string::npos) return "<none>";
    return body.substr(at + open.size(), body.find('<', at) - at - open.size());
}

// An address service that answers when the test says so.
class HeldAddressService : public platform::Http {
public:
    explicit HeldAddressService() : before_(platform::services().http) { platform::services().http = this; }
    ~HeldAddressService() override { platform::services().http = before_; }
    void get(const std::string& url, std::function<void(std::optional<std::string>)> done) override {
        asked.push_back(url);
        held.push_back(std::move(done));
    }
    void cancel(const std::string& url) override { cancelled.push_back(url); }
    std::vector<std::string> asked, cancelled;
    std::vector<std::function<void(std::optional<std::string>)>> held;

private:
    platform::Http* before_;
};

const std::string kAddressService = "https://127.0.0.1:9/ip";

// The filing request states the address the service gave, looked up when
// the request is about to be built (not for the terms) and reused by the
// next filing of the same document; a lookup that fails or answers no valid
// address leaves "0.0.0.0", and is tried again by the next filing.
TEST_F(Filing, TheRequestStatesTheAddressLookedUpOnce) {
    ui->set(kExternalIPServiceKey, kAddressService);
    ui->httpAnswers[kAddressService] = std::string("Your address: 203.0.113.77\n");
    {
        cra::Filing f(net, sheets);
        f.start(cra::kT1Send);
        ASSERT_EQ(net.posts.size(), 1u);
        net.answer(kTerms);
        EXPECT_TRUE(ui->httpRequests.empty()) << "the terms request states no address";
        f.agreed();
        ASSERT_EQ(net.posts.size(), 2u);
        EXPECT_EQ(originatingIP(net.posts.back().body), "203.0.113.77");
        EXPECT_EQ(ui->httpRequests, std::vector<std::string>{kAddressService});
        net.answer(kConfirmed);
        ASSERT_EQ(sheets.result, "Confirmation");
    }
    // The next filing reuses it.
    net.posts.clear();
    cra::Filing again(net, sheets);
    upToTheRequest(again);
    EXPECT_EQ(originatingIP(net.posts.back().body), "203.0.113.77");
    EXPECT_EQ(ui->httpRequests.size(), 1u);

    const std::pair<const char*, std::optional<std::string>> failures[] = {
        {"no answer", std::nullopt},
        {"no address", std::string("<html>busy</html>")},
        {"not an address", std::string("999.0.113.77")},
    };
    for (const auto& [what, answer] : failures) {
        SCOPED_TRACE(what);
        ExternalIP = "0.0.0.0";
        ui->httpAnswers[kAddressService] = answer;
        ui->httpRequests.clear();
        for (int run = 0; run < 2; ++run) {
            net.posts.clear();
            cra::Filing f(net, sheets);
            upToTheRequest(f);
            EXPECT_EQ(originatingIP(net.posts.back().body), "0.0.0.0");
        }
        EXPECT_EQ(ui->httpRequests.size(), 2u);
    }
}

// The request waits for the lookup's answer, and a Cancel meanwhile ends the
// run: the late answer sends nothing. A run gone before the answer is safe.
TEST_F(Filing, ACancelDuringTheLookupSendsNothing) {
    ui->set(kExternalIPServiceKey, kAddressService);
    HeldAddressService service;
    cra::Filing f(net, sheets);
    f.start(cra::kT1Send);
    net.answer(kTerms);
    f.agreed();
    ASSERT_EQ(service.held.size(), 1u);
    EXPECT_EQ(net.posts.size(), 1u) << "nothing is sent before the address is known";
    EXPECT_TRUE(f.waiting());
    EXPECT_EQ(sheets.waits.back(), "Checking for external IP address...");
    f.start(cra::kT1Send);
    EXPECT_NE(ui->lastAlertBody().find("already waiting"), std::string::npos);

    f.cancel();
    EXPECT_EQ(service.cancelled, std::vector<std::string>{kAddressService});   // its connection closed
    EXPECT_FALSE(f.waiting());
    EXPECT_EQ(sheets.waits.back(), "");
    EXPECT_EQ(ui->lastAlertBody(),
              "The filing was cancelled before anything was sent to the CRA. Nothing was written into your tax return.");
    // An answer that was on its way all the same sends nothing.
    service.held[0](std::string("203.0.113.77"));
    EXPECT_EQ(net.posts.size(), 1u);
    EXPECT_FALSE(f.waiting());
    EXPECT_EQ(id("returnNetfiled"), "");

    // The address came all the same: the next run states it without asking.
    f.start(cra::kT1Send);
    net.answer(kTerms);
    f.agreed();
    ASSERT_EQ(net.posts.size(), 3u);
    EXPECT_EQ(originatingIP(net.posts[2].body), "203.0.113.77");
    EXPECT_EQ(service.asked.size(), 1u);

    // A run that ends (its window closed) before the answer comes.
    ExternalIP = "0.0.0.0";
    {
        cra::Filing gone(net, sheets);
        gone.start(cra::kT1Send);
        net.answer(kTerms);
        gone.agreed();
    }
    ASSERT_EQ(service.held.size(), 2u);
    service.held[1](std::string("203.0.113.78"));
    EXPECT_EQ(net.posts.size(), 4u);
}

// A transmission file holds the request as it would be sent: it states the
// address too, and waits for it; a Cancel meanwhile writes nothing.
TEST_F(Filing, ACreatedFileStatesTheAddressLookedUp) {
    ui->set(kExternalIPServiceKey, kAddressService);
    HeldAddressService service;
    const std::string path = (scratch / "Cert .WS").string();
    ui->saveAnswers = {path, path};
    cra::Filing f(net, sheets);
    f.start(cra::kT1Create);
    ASSERT_EQ(service.held.size(), 1u);
    EXPECT_TRUE(f.waiting());
    EXPECT_TRUE(sheets.written.empty()) << "nothing is written before the address is known";
    f.cancel();
    service.held[0](std::string("203.0.113.77"));
    EXPECT_TRUE(sheets.written.empty());
    EXPECT_FALSE(std::filesystem::exists(path));

    ExternalIP = "0.0.0.0";
    f.start(cra::kT1Create);
    ASSERT_EQ(service.held.size(), 2u);
    service.held[1](std::string("203.0.113.78"));
    ASSERT_EQ(sheets.written, path) << ui->lastAlertBody();
    std::stringstream file;
    file << std::ifstream(path).rdbuf();
    EXPECT_EQ(originatingIP(file.str()), "203.0.113.78");
    EXPECT_TRUE(net.posts.empty());
}

// ---------------------------------------------------------------- ReFILE lines

// The return lines (code, value) of a filing request's t1:ReturnLines.
std::map<std::string, std::string> requestLines(const std::string& body) {
    XmlParse p = parseOutsideXml(body, "request", true);
    std::map<std::string, std::string> lines;
    if (p.status != XmlStatus::Ok || !p.doc) return lines;
    for (xmlNode* n : elements(xmlDocGetRootElement(p.doc.get()), "ReturnLines"))
        for (auto& [code, value] : returnLines(n)) lines[code] = value;
    return lines;
}

class ReFile : public Filing {
protected:
    // NETFILE the return as it stands and confirm it.
    void netfiled() {
        cra::Filing f(net, sheets);
        upToTheRequest(f);
        net.answer(kConfirmed);
        ASSERT_EQ(sheets.result, "Confirmation");
        ASSERT_FALSE(f.waiting());
    }
    // Enters a value as the person does, then the review is done again.
    void enter(const char* form, const char* field, const std::string& value) {
        setFieldValue(value, field, form, 0, 0);
        currentReturn()->returnReviewed = currentReturn()->reviewDone = true;
    }
    // Runs a ReFILE up to its filing request and answers it; the lines sent.
    std::map<std::string, std::string> reFiled(const std::string& reply = kConfirmed) {
        net.posts.clear();
        cra::Filing f(net, sheets);
        f.start(cra::kReFileSend);
        f.promptsAccepted(cra::kReFileSend);
        EXPECT_EQ(net.posts.size(), 1u) << ui->lastAlertBody();
        if (net.posts.size() != 1) return {};
        net.answer(kTerms);
        f.agreed();
        EXPECT_EQ(net.posts.size(), 2u) << ui->lastAlertBody();
        if (net.posts.size() != 2) return {};
        auto lines = requestLines(net.posts[1].body);
        EXPECT_NE(net.posts[1].body.find("046454286</tp:SocialInsuranceNumber>"), std::string::npos);
        net.answer(reply);
        return lines;
    }
};

// Interest of 20,000 then 25,000, a single Ontario resident born in 1980
// with no other income: 12100, 15000, 23600 and 26000 follow it; the
// basic federal tax 40600 (in cents) is 15% of it less 15% of the basic
// personal amount (15,705): 644.25 then 1,394.25; Ontario's 42800 is 5.05%
// of it less 5.05% of 12,399, less the tax reduction 2 x 286 less that
// tax: 383.85 - 188.15 = 195.70, then 636.35 (no reduction) plus the
// health premium, 6% of the income above 20,000 (at most 300): 936.35.
// The basic personal amounts (30000, 33500, 58040) and 35000 stay.
TEST_F(ReFile, OnlyTheLinesChangedSinceTheFilingAreSent) {
    netfiled();
    const std::map<std::string, std::string>& filed = currentReturn()->filedLines.value();
    EXPECT_EQ(filed.at("12100"), "20000");
    EXPECT_EQ(filed.at("26000"), "20000");
    EXPECT_EQ(filed.at("30000"), "15705");
    EXPECT_EQ(filed.at("40600"), "64425");
    EXPECT_EQ(filed.at("42800"), "19570");

    enter("T5", "box13", "25000");
    auto sent = reFiled();
    for (const char* line : {"12100", "15000", "23600", "26000"}) EXPECT_EQ(sent[line], "25000") << line;
    EXPECT_EQ(sent["40600"], "139425");
    EXPECT_EQ(sent["42800"], "93635");
    for (const char* unchanged : {"30000", "33500", "35000", "58040"}) EXPECT_EQ(sent.count(unchanged), 0u) << unchanged;
    // The ReFILE confirmed: the lines the CRA holds are the whole return now.
    EXPECT_FALSE(currentReturn()->ReFileXML.empty());
    EXPECT_EQ(currentReturn()->filedLines->at("12100"), "25000");
    EXPECT_EQ(currentReturn()->filedLines->at("30000"), "15705");

    // Nothing changed since: no return line goes.
    EXPECT_TRUE(reFiled().empty());

    // The interest cleared: every line it fed is sent as zero; a reply that
    // is not a confirmation leaves the filed lines as they were.
    enter("T5", "box13", "");
    const std::string rejected =
        result("<Rejection><En><P>No</P></En><Fr><P>Non</P></Fr><Error><C>1</C><E><T>a</T></E><F><T>b</T></F></Error>"
               "</Rejection>");
    sent = reFiled(rejected);
    for (const char* line : {"12100", "15000", "23600", "26000", "40600", "42800"}) EXPECT_EQ(sent[line], "0") << line;
    EXPECT_EQ(sent.count("30000"), 0u);
    EXPECT_EQ(currentReturn()->filedLines->at("12100"), "25000");
}

// The filed lines go into the return file and come back; a file saved
// before they were kept still opens, and its ReFILE sends every line (and
// says so in the log).
TEST_F(ReFile, TheFiledLinesOutliveTheFileAndAnOlderFileSendsEveryLine) {
    netfiled();
    const std::map<std::string, std::string> filed = currentReturn()->filedLines.value();
    std::stringstream saved;
    saved << std::ifstream(file).rdbuf();
    ASSERT_NE(saved.str().find("<filedLine code=\"12100\">20000</filedLine>"), std::string::npos);

    ASSERT_TRUE(thisWorkBook->openFile(file)) << ui->lastAlertBody();
    ASSERT_TRUE(currentReturn()->filedLines);
    EXPECT_EQ(*currentReturn()->filedLines, filed);

    // The same file as an earlier version wrote it: no filed lines.
    std::string older = saved.str();
    const size_t from = older.find("<filedLines>"), to = older.find("</filedLines>");
    ASSERT_NE(from, std::string::npos);
    older.erase(from, to + std::string("</filedLines>").size() - from);
    const std::string olderFile = (scratch / "Older.X24").string();
    std::ofstream(olderFile) << older;
    ASSERT_TRUE(thisWorkBook->openFile(olderFile)) << ui->lastAlertBody();
    EXPECT_FALSE(currentReturn()->filedLines);
    EXPECT_FALSE(currentReturn()->NetfileXML.empty());

    thisWorkBook->fileName = olderFile;
    thisWorkBook->taxFileSaved = true;
    enter("T5", "box13", "25000");
    ui->logLines.clear();
    auto sent = reFiled();
    EXPECT_EQ(sent["12100"], "25000");
    EXPECT_EQ(sent["30000"], "15705");
    bool told = false;
    for (const std::string& line : ui->logLines) told |= line.find("every line is sent") != std::string::npos;
    EXPECT_TRUE(told);
    // From this confirmation on, the lines are kept.
    ASSERT_TRUE(currentReturn()->filedLines);
    EXPECT_EQ(currentReturn()->filedLines->at("12100"), "25000");
}

} // namespace
} // namespace t1::test
