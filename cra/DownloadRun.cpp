#include "cra/DownloadRun.h"

#include "cra/DownloadFile.h"
#include "cra/Settings.h"
#include "document/ChangeLog.h"
#include "document/Resources.h"
#include "model/Accessors.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "platform/Platform.h"

namespace t1::cra {

namespace {

// The wait before the next Get while the CRA prepares the data.
constexpr int kPollMilliseconds = 5000;
constexpr const char* kNoticeTitle = "Notice of assessment";

// The page of an opened download, as Import CRA Data and Show NOA make it
// ("" with `error` set when it cannot be made; `tooMuch` as
// renderDownload's).
std::string pageOf(OpenedDownload& file, DownloadKind kind, std::string& error, bool* tooMuch = nullptr) {
    const bool data = kind == DownloadKind::TaxData;
    if (!data) fillNoticeIdentity(file.doc.get());
    return renderDownload(file.doc.get(), helpDirectory() + (data ? "cratdd/tdd.xsl" : "enoa/xnoa-html-transform.xsl"),
                          error, tooMuch);
}

} // namespace

void DownloadRun::start(DownloadKind kind) {
    kind_ = kind;
    drop();
    const int gen = generation_;
    resend_ = false;
    token_.clear();
    waiting_ = true;
    withTime(gen, [this, gen](int64_t seconds) { sendStage(gen, seconds); });
}

void DownloadRun::drop() {
    ++generation_;
    transport_.cancel();
    link_.cancelTime();
    stopListening();
    resend_ = false;
    endWait();
}

void DownloadRun::wait(const std::string& text) {
    if (waiting_) ui_.waiting(text);
}

void DownloadRun::endWait() {
    if (!waiting_) return;
    waiting_ = false;
    ui_.waiting("");
}

void DownloadRun::cancel() {
    drop();
    closeSheet();
    // Nothing is under way any more: the status line says nothing of it.
    platform::status().info("");
}

void DownloadRun::stopListening() {
    link_.stopListening();
    listening_ = false;
}

void DownloadRun::resetSheet() {
    stopListening();
    ui_.portSheet(DownloadUi::Sheet::Idle, 0);
}

void DownloadRun::closeSheet() {
    resetSheet();
    ui_.hidePortSheet();
}

// The time query's answer comes back on the main thread; what belongs to a
// run dropped since is dropped with it.
void DownloadRun::withTime(int gen, std::function<void(int64_t)> next) {
    const std::string server = setting(kTimeServer);
    const int seconds = timeQuerySeconds();
    platform::status().info("Connecting to " + server);
    wait("Connecting to " + server + "...");
    link_.queryTime(server, seconds, [this, gen, next = std::move(next), server, seconds](TimeAnswer t) {
        if (!current(gen)) return;
        platform::status().info("");
        if (!t.seconds) {
            platform::log("No answer from the time server " + server);
            endWait();
            MsgBox(t.late ? "The time server did not answer within " + std::to_string(seconds) +
                                " seconds. Please check your connection to the Internet and try again."
                          : "The CRA could not be reached. Please check your connection to the Internet and try "
                            "again.");
            resetSheet();
            return;
        }
        next(*t.seconds);
    });
}

std::string DownloadRun::password() {
    const std::string p = servicePassword();
    if (p.empty()) {
        endWait();
        MsgBox("The CRA download service's password is not set (setting CraServicePassword).");
    }
    return p;
}

void DownloadRun::sendStage(int gen, int64_t seconds) {
    const std::string sin = getFieldValue("SIN", "ID").str();
    if (sin.empty()) {
        endWait();
        return MsgBox("Please first enter SIN on form ID.");
    }
    send(gen, false, seconds, std::to_string(currTaxYear), sin);
}

void DownloadRun::sendGet(int gen, int64_t seconds) { send(gen, true, seconds, token_, std::to_string(currTaxYear)); }

void DownloadRun::send(int gen, bool get, int64_t seconds, const std::string& first, const std::string& second) {
    const std::string pw = password();
    if (pw.empty()) return;
    const std::string path = helpDirectory() + requestTemplate(kind_, get);
    std::optional<std::string> tmpl = readWholeFile(path);
    if (!tmpl) {
        endWait();
        return MsgBox("Failed to parse " + path + "\n");
    }
    RequestValues v{kind_, get, utcStamp(seconds), pw, makeNonce(), first, second};
    BuiltRequest b = fillRequest(*tmpl, path, v);
    if (!b.error.empty()) {
        endWait();
        return MsgBox(b.error);
    }
    const std::string sending = get ? "Sending GetTDD request to CRA..." : "Sending StageTDD request to CRA...";
    platform::status().info(sending);
    wait(sending);
    transport_.post(serviceAddress(kind_), soapAction(kind_, get), b.text, [this, gen](PostResult r) {
        platform::status().info("");
        if (!current(gen) || r.cancelled) return;   // cancelled: nothing more
        endWait();
        if (!r.ok) return MsgBox("Connection Error: " + r.error);
        handle(gen, r.body);
    });
}

void DownloadRun::handle(int gen, const std::string& text) {
    const DownloadReply r = readDownloadReply(text);
    const ReplyDecision d = decideReply(r, resend_);
    if (r.hasToken) token_ = r.token;
    switch (d.step) {
    case NextStep::ShowPortSheet:
        stopListening();
        ui_.showPortSheet();
        break;
    case NextStep::PollAgain:
        if (!d.message.empty()) MsgBox(d.message);
        link_.after(kPollMilliseconds, [this, gen] {
            if (current(gen)) withTime(gen, [this, gen](int64_t s) { sendGet(gen, s); });
        });
        break;
    case NextStep::Wait: break;
    case NextStep::Save:
        closeSheet();
        save(r.received);
        break;
    case NextStep::ShowNoData:
        closeSheet();
        ui_.showPage(kNoticeTitle, readWholeFile(helpDirectory() + "enoa/noData.html").value_or(""));
        break;
    case NextStep::ShowNoticeMessage:
        closeSheet();
        ui_.showPage(kNoticeTitle, "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body><p>" +
                                       htmlEscape(r.messageEn) + "</p><p>" + htmlEscape(r.messageFr) +
                                       "</p></body></html>");
        break;
    case NextStep::Fail:
        closeSheet();
        MsgBox(d.message);
        break;
    case NextStep::Stop:
        if (!d.message.empty()) MsgBox(d.message);
        break;
    }
}

void DownloadRun::save(const std::string& xml) {
    const bool data = kind_ == DownloadKind::TaxData;
    // The file written opens again: the data are read and their page made
    // as the file's open does, and data it would refuse are not saved (a
    // stylesheet of the help folder that cannot be read refuses no data).
    {
        OpenedDownload check = readDownload(xml, "the CRA's reply", std::nullopt, kind_);
        std::string error;
        bool tooMuch = false;
        if (check.doc && pageOf(check, kind_, error, &tooMuch).empty() && tooMuch) check.message = error;
        if (!check.message.empty())
            return MsgBox("The data the CRA sent were not saved, since this program could not open them again from "
                          "the file:\n\n" + check.message);
    }
    platform::status().info("Enter file name to save the tax data downloaded from CRA.");
    std::optional<std::string> path =
        platform::panels().savePanel("Save CRA data", homeFolder(), "", {data ? "TD4" : "NA4"});
    platform::status().info("");
    if (path) {
        std::optional<std::string> named = savedName(*path, data ? "TD4" : "NA4");
        const std::string target = named ? *named : *path;
        rememberFolderOf(target);
        const std::string failed = writeDownloadFile(target, xml);
        if (!failed.empty()) MsgBox(failed);
    }
    MsgBox(data ? "Use menu Tax Return->Auto-Fill My Return->Import CRA Data to load CRA data saved in the file."
                : "Use menu Tax Return->NOA via Software->Show NOA to show CRA NOA saved in the file.");
}

void DownloadRun::connect(int port) {
    const int gen = generation_;
    stopListening();
    std::string why;
    const int bound = link_.listen(port, why, [this, gen](const std::string& token) { signedIn(gen, token); });
    if (bound < 0) {
        ui_.portSheet(DownloadUi::Sheet::Idle, 0);
        return MsgBox("The sign-in listener could not start on port " + std::to_string(port) + ": " + why +
                      ". Choose another port and press Connect again.");
    }
    listening_ = true;
    ui_.portSheet(DownloadUi::Sheet::Listening, bound);
    withTime(gen, [this](int64_t seconds) {
        const std::string pw = password();
        if (pw.empty()) return resetSheet();
        platform::browser().openUrl(
            signInAddress(kind_, endpoint(Service::SignIn), seconds, token_, currTaxYear, pw));
    });
}

// One use: the listener closes once the sign-in is back.
void DownloadRun::signedIn(int gen, const std::string& token) {
    if (!current(gen) || !listening_) return;
    stopListening();
    token_ = token;
    resend_ = true;
    ui_.portSheet(DownloadUi::Sheet::Getting, 0);
    withTime(gen, [this, gen](int64_t s) { sendGet(gen, s); });
}

void DownloadRun::openSaved(DownloadKind kind) {
    const std::string sin = getFieldValue("SIN", "ID").str();
    if (sin.empty()) return MsgBox("Please first enter SIN on form ID.");
    const bool data = kind == DownloadKind::TaxData;
    std::optional<std::string> path = platform::panels().openPanel(data ? "Import CRA Data" : "Show NOA",
                                                                   startingDirectory(), {data ? "TD4" : "NA4"});
    if (!path) return;
    rememberFolderOf(*path);
    OpenedDownload file = readDownloadFile(*path, sin, kind);
    if (!file.doc) return MsgBox(file.message);
    if (file.suppressed)
        MsgBox("There are more than 500 T5008 slips and none of the slips will be delivered and manual entry "
               "will be required.");
    std::string error;
    const std::string html = pageOf(file, kind, error);
    if (html.empty()) return MsgBox(error);
    // The page holds the person's data: for the owner only.
    writePrivateFile(helpDirectory() + (data ? "cratdd/fileTDD.html" : "enoa/fileNOA.html"), html);
    if (data) ui_.showImport(html);
    else ui_.showPage(kNoticeTitle, html);
}

} // namespace t1::cra
