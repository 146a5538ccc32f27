#include "cra/view/DownloadView.h"

#include "app/MainWindow.h"
#include "app/Pending.h"
#include "app/ViewEdit.h"
#include "cra/Download.h"
#include "cra/DownloadFile.h"
#include "cra/Import.h"
#include "cra/Settings.h"
#include "document/ChangeLog.h"
#include "document/Resources.h"
#include "model/Accessors.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "platform/Platform.h"

#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QIntValidator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <memory>
#include <thread>

namespace t1cra {

using t1app::MainWindow;
using t1app::registerFeature;

namespace {

using t1::cra::DownloadKind;

constexpr int kPollMilliseconds = 5000;
constexpr auto kTimeQueryWait = std::chrono::seconds(30);
QString q(const std::string& s) { return QString::fromStdString(s); }

// A page in a window of its own (the notice, the CRA's message, the import).
QWebEngineView* pageWindow(QWidget* parent, const QString& title, QDialog*& dialog) {
    dialog = new QDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    auto* lay = new QVBoxLayout(dialog);
    auto* view = new QWebEngineView(dialog);
    view->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    view->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    lay->addWidget(view, 1);
    dialog->resize(760, 600);
    return view;
}

class Downloads : public QObject {
public:
    static Downloads& instance() {
        static Downloads* d = new Downloads;
        return *d;
    }

    void start(QWidget* parent, DownloadKind kind) {
        parent_ = parent;
        kind_ = kind;
        cancel();
        const int gen = generation_;
        resend_ = false;
        token_.clear();
        withTime(gen, [this, gen](int64_t seconds) { sendStage(gen, seconds); });
    }

    // --- saved files ---
    void openSaved(QWidget* parent, DownloadKind kind) {
        const std::string sin = t1::getFieldValue("SIN", "ID").str();
        if (sin.empty()) return t1::MsgBox("Please first enter SIN on form ID.");
        const bool data = kind == DownloadKind::TaxData;
        std::optional<std::string> path = platform::panels().openPanel(
            data ? "Import CRA Data" : "Show NOA", t1::startingDirectory(), {data ? "TD4" : "NA4"});
        if (!path) return;
        t1::rememberFolderOf(*path);
        t1::cra::OpenedDownload file = t1::cra::readDownloadFile(*path, sin, kind);
        if (!file.doc) return t1::MsgBox(file.message);
        if (file.suppressed)
            t1::MsgBox("There are more than 500 T5008 slips and none of the slips will be delivered and manual entry "
                       "will be required.");
        if (!data) t1::cra::fillNoticeIdentity(file.doc.get());
        const std::string help = t1::helpDirectory();
        std::string error;
        const std::string html = t1::cra::renderDownload(
            file.doc.get(), help + (data ? "cratdd/tdd.xsl" : "enoa/xnoa-html-transform.xsl"), error);
        if (html.empty()) return t1::MsgBox(error);
        // The page holds the person's data: for the owner only.
        t1::cra::writePrivateFile(help + (data ? "cratdd/fileTDD.html" : "enoa/fileNOA.html"), html);
        if (data) showImport(parent, html);
        else {
            QDialog* dialog = nullptr;
            pageWindow(parent, QStringLiteral("Notice of assessment"), dialog)->setHtml(q(html));
            dialog->open();
        }
    }

private:
    QWidget* parent_ = nullptr;
    DownloadKind kind_ = DownloadKind::TaxData;
    std::string token_;
    bool resend_ = false;     // the sign-in came back
    int generation_ = 0;      // moves on at Cancel: what belongs to an older flow is dropped
    QNetworkAccessManager* nam_ = new QNetworkAccessManager(this);
    QPointer<CraPost> inFlight_;
    QDialog* sheet_ = nullptr;
    QLineEdit* port_ = nullptr;
    QLabel* msg_ = nullptr;
    QPushButton* connect_ = nullptr;
    QProgressBar* busy_ = nullptr;
    std::vector<QTcpServer*> listeners_;

    bool current(int gen) const { return gen == generation_; }

    void cancel() {
        ++generation_;
        if (inFlight_) inFlight_->cancel();
        stopListening();
        resend_ = false;
    }

    // The time query runs off the main thread; its answer comes back on it.
    template <class Next> void withTime(int gen, Next next) {
        const std::string server = t1::cra::setting(t1::cra::kTimeServer);
        platform::status().info("Connecting to " + server);
        QPointer<Downloads> self(this);
        std::thread([self, server, gen, next] {
            const std::optional<int64_t> t = t1::cra::sntpQuery(server, kTimeQueryWait);
            QMetaObject::invokeMethod(
                self.data(),
                [self, t, gen, next, server] {
                    if (!self || !self->current(gen)) return;
                    platform::status().info("");
                    if (!t) {
                        platform::log("No answer from the time server " + server);
                        t1::MsgBox("The CRA could not be reached. Please check your connection to the Internet "
                                   "and try again.");
                        self->resetSheet();
                        return;
                    }
                    next(*t);
                },
                Qt::QueuedConnection);
        }).detach();
    }

    std::string password() {
        const std::string p = t1::cra::servicePassword();
        if (p.empty()) t1::MsgBox("The CRA download service's password is not set (setting CraServicePassword).");
        return p;
    }

    void sendStage(int gen, int64_t seconds) {
        const std::string sin = t1::getFieldValue("SIN", "ID").str();
        if (sin.empty()) return t1::MsgBox("Please first enter SIN on form ID.");
        send(gen, false, seconds, std::to_string(t1::currTaxYear), sin);
    }
    void sendGet(int gen, int64_t seconds) { send(gen, true, seconds, token_, std::to_string(t1::currTaxYear)); }

    void send(int gen, bool get, int64_t seconds, const std::string& first, const std::string& second) {
        const std::string pw = password();
        if (pw.empty()) return;
        const std::string path = t1::helpDirectory() + t1::cra::requestTemplate(kind_, get);
        std::optional<std::string> tmpl = t1::readWholeFile(path);
        if (!tmpl) return t1::MsgBox("Failed to parse " + path + "\n");
        t1::cra::RequestValues v{kind_, get, t1::cra::utcStamp(seconds), pw, t1::cra::makeNonce(), first, second};
        t1::cra::BuiltRequest b = t1::cra::fillRequest(*tmpl, path, v);
        if (!b.error.empty()) return t1::MsgBox(b.error);
        platform::status().info(get ? "Sending GetTDD request to CRA..." : "Sending StageTDD request to CRA...");
        inFlight_ = CraPost::start(*nam_, t1::cra::serviceAddress(kind_), t1::cra::soapAction(kind_, get), b.text,
                                   t1::cra::kMaxDownloadReply, [this, gen](CraReply r) {
                                       platform::status().info("");
                                       if (!current(gen) || r.cancelled) return;   // cancelled: nothing more
                                       if (!r.ok) return t1::MsgBox("Connection Error: " + r.error);
                                       handle(gen, r.body);
                                   });
    }

    void handle(int gen, const std::string& text) {
        const t1::cra::DownloadReply r = t1::cra::readDownloadReply(text);
        const t1::cra::ReplyDecision d = t1::cra::decideReply(r, resend_);
        if (r.hasToken) token_ = r.token;
        using t1::cra::NextStep;
        switch (d.step) {
        case NextStep::ShowPortSheet: showSheet(); break;
        case NextStep::PollAgain:
            if (!d.message.empty()) t1::MsgBox(d.message);
            QTimer::singleShot(kPollMilliseconds, this, [this, gen] {
                if (current(gen)) withTime(gen, [this, gen](int64_t s) { sendGet(gen, s); });
            });
            break;
        case NextStep::Wait: break;
        case NextStep::Save: closeSheet(); save(r.xml); break;
        case NextStep::ShowNoData: closeSheet(); showHelpPage("enoa/noData.html"); break;
        case NextStep::ShowNoticeMessage: {
            closeSheet();
            QDialog* dialog = nullptr;
            const std::string page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body><p>" +
                                     t1::htmlEscape(r.messageEn) + "</p><p>" + t1::htmlEscape(r.messageFr) +
                                     "</p></body></html>";
            pageWindow(parent_, QStringLiteral("Notice of assessment"), dialog)->setHtml(q(page));
            dialog->open();
            break;
        }
        case NextStep::Fail: closeSheet(); t1::MsgBox(d.message); break;
        case NextStep::Stop:
            if (!d.message.empty()) t1::MsgBox(d.message);
            break;
        }
    }

    void save(const std::string& xml) {
        const bool data = kind_ == DownloadKind::TaxData;
        platform::status().info("Enter file name to save the tax data downloaded from CRA.");
        std::optional<std::string> path =
            platform::panels().savePanel("Save CRA data", t1::homeFolder(), "", {data ? "TD4" : "NA4"});
        platform::status().info("");
        if (path) {
            std::optional<std::string> named = t1::savedName(*path, data ? "TD4" : "NA4");
            const std::string target = named ? *named : *path;
            t1::rememberFolderOf(target);
            const std::string failed = t1::cra::writeDownloadFile(target, xml);
            if (!failed.empty()) t1::MsgBox(failed);
        }
        t1::MsgBox(data ? "Use menu Tax Return->Auto-Fill My Return->Import CRA Data to load CRA data saved in the file."
                        : "Use menu Tax Return->NOA via Software->Show NOA to show CRA NOA saved in the file.");
    }

    void showHelpPage(const std::string& page) {
        std::optional<std::string> html = t1::readWholeFile(t1::helpDirectory() + page);
        QDialog* dialog = nullptr;
        pageWindow(parent_, QStringLiteral("Notice of assessment"), dialog)->setHtml(q(html.value_or("")));
        dialog->open();
    }

    // --- the port sheet and the listener ---
    void buildSheet() {
        sheet_ = new QDialog(parent_);
        sheet_->setWindowModality(Qt::WindowModal);
        sheet_->setWindowTitle(QStringLiteral("Sign in to the CRA"));
        auto* lay = new QVBoxLayout(sheet_);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Local port:"), sheet_));
        port_ = new QLineEdit(QStringLiteral("8080"), sheet_);
        port_->setObjectName(QStringLiteral("textPort"));
        port_->setValidator(new QIntValidator(0, 65535, port_));
        row->addWidget(port_);
        lay->addLayout(row);
        msg_ = new QLabel(QStringLiteral("No connection"), sheet_);
        msg_->setObjectName(QStringLiteral("lblMsg"));
        lay->addWidget(msg_);
        busy_ = new QProgressBar(sheet_);
        busy_->setRange(0, 0);
        busy_->hide();
        lay->addWidget(busy_);
        auto* buttons = new QHBoxLayout;
        auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), sheet_);
        connect_ = new QPushButton(QStringLiteral("Connect"), sheet_);
        connect_->setObjectName(QStringLiteral("btnConnect"));
        buttons->addStretch(1);
        buttons->addWidget(cancelButton);
        buttons->addWidget(connect_);
        lay->addLayout(buttons);
        QObject::connect(connect_, &QPushButton::clicked, this, [this] { connectClicked(); });
        QObject::connect(cancelButton, &QPushButton::clicked, this, [this] {
            cancel();
            resetSheet();
            sheet_->hide();
        });
    }

    void showSheet() {
        if (!sheet_) buildSheet();
        resetSheet();
        sheet_->open();
    }
    void resetSheet() {
        stopListening();
        if (!sheet_) return;
        connect_->setEnabled(true);
        port_->setEnabled(true);
        busy_->hide();
        msg_->setText(QStringLiteral("No connection"));
    }
    void closeSheet() {
        resetSheet();
        if (sheet_) sheet_->hide();
    }

    void connectClicked() {
        const int gen = generation_;
        const int port = port_->text().toInt();
        QString why;
        const int bound = listen(port, why);
        if (bound < 0) {
            msg_->setText(QStringLiteral("No connection"));
            return t1::MsgBox("The sign-in listener could not start on port " + std::to_string(port) + ": " +
                              why.toStdString() + ". Choose another port and press Connect again.");
        }
        connect_->setEnabled(false);
        port_->setEnabled(false);
        busy_->show();
        msg_->setText(QStringLiteral("Listening for port %1").arg(bound));
        withTime(gen, [this](int64_t seconds) {
            const std::string pw = password();
            if (pw.empty()) return resetSheet();
            const std::string address = t1::cra::signInAddress(kind_, t1::cra::endpoint(t1::cra::Service::SignIn),
                                                              seconds, token_, t1::currTaxYear, pw);
            platform::browser().openUrl(address);
        });
    }

    // Listens on the loopback addresses only (IPv4 and IPv6); the port
    // bound, or -1.
    int listen(int port, QString& why) {
        stopListening();
        auto* v4 = new QTcpServer(this);
        if (!v4->listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
            why = v4->errorString();
            delete v4;
            return -1;
        }
        listeners_.push_back(v4);
        auto* v6 = new QTcpServer(this);
        if (v6->listen(QHostAddress::LocalHostIPv6, v4->serverPort())) listeners_.push_back(v6);
        else delete v6;   // a machine without IPv6 loopback
        for (QTcpServer* s : listeners_)
            QObject::connect(s, &QTcpServer::newConnection, this, [this, s] { accept(s); });
        return v4->serverPort();
    }

    void stopListening() {
        for (QTcpServer* s : listeners_) {
            s->close();
            s->deleteLater();
        }
        listeners_.clear();
    }

    void accept(QTcpServer* server) {
        const int port = server->serverPort();
        const int gen = generation_;
        while (QTcpSocket* sock = server->nextPendingConnection()) {
            sock->setParent(this);   // outlives the listener, which closes once the return has come
            // What waits unread stays small, whatever a local process sends.
            sock->setReadBufferSize(static_cast<qint64>(t1::cra::kMaxSignInHeader) + 1);
            auto reader = std::make_shared<t1::cra::SignInReader>(port);
            QObject::connect(sock, &QTcpSocket::disconnected, sock, &QObject::deleteLater);
            QTimer::singleShot(15000, sock, [sock] { sock->abort(); });
            QObject::connect(sock, &QTcpSocket::readyRead, this, [this, sock, reader, gen] {
                if (reader->state() != t1::cra::SignInCheck::NeedMore) {
                    sock->readAll();   // answered already: what more comes is dropped
                    return;
                }
                const t1::cra::SignInCheck c =
                    reader->feed(sock->read(static_cast<qint64>(reader->room())).toStdString());
                if (c == t1::cra::SignInCheck::NeedMore) return;
                const std::string token = reader->token();
                sock->write(QByteArray::fromStdString(t1::cra::signInAnswer(c == t1::cra::SignInCheck::Accepted)));
                sock->disconnectFromHost();
                if (c != t1::cra::SignInCheck::Accepted || !current(gen) || listeners_.empty()) return;
                // One use: the listener closes once the sign-in is back.
                stopListening();
                token_ = token;
                resend_ = true;
                if (msg_) msg_->setText(QStringLiteral("Getting tax data from CRA..."));
                withTime(gen, [this, gen](int64_t s) { sendGet(gen, s); });
            });
        }
    }

    // --- the import window ---
    void showImport(QWidget* parent, const std::string& html) {
        QDialog* dialog = nullptr;
        QWebEngineView* view = pageWindow(parent, QStringLiteral("Import CRA Data"), dialog);
        view->setContextMenuPolicy(Qt::NoContextMenu);
        auto* buttons = new QHBoxLayout;
        auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), dialog);
        auto* importButton = new QPushButton(QStringLiteral("Import"), dialog);
        importButton->setObjectName(QStringLiteral("buttonImport"));
        buttons->addStretch(1);
        buttons->addWidget(cancelButton);
        buttons->addWidget(importButton);
        static_cast<QVBoxLayout*>(dialog->layout())->addLayout(buttons);
        const std::string page = html;
        QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
        const QPointer<MainWindow> main = qobject_cast<MainWindow*>(parent);
        QObject::connect(importButton, &QPushButton::clicked, dialog, [view, dialog, page, main] {
            // The ticks and rates as the person left them, in page order.
            static const QString kRead = QStringLiteral(
                "JSON.stringify({ticked: Array.from(document.querySelectorAll('ol,ul')).filter(function(l){"
                "var f=l.firstChild; return f && f.nodeName=='LI' && f.firstChild && f.firstChild.nodeName=='INPUT';"
                "}).map(function(l){return l.firstChild.firstChild.checked;}),"
                "rates: Array.from(document.querySelectorAll('span')).filter(function(s){"
                "return s.childNodes.length>1 && s.childNodes[1].nodeName=='INPUT';}).map(function(s){"
                "return s.childNodes[1].value;})})");
            view->page()->runJavaScript(kRead, [dialog, page, main](const QVariant& v) {
                const QJsonObject o = QJsonDocument::fromJson(v.toString().toUtf8()).object();
                t1::cra::PageInputs in;
                for (const QJsonValue t : o.value(QStringLiteral("ticked")).toArray()) in.ticked.push_back(t.toBool());
                for (const QJsonValue r : o.value(QStringLiteral("rates")).toArray())
                    in.rates.push_back(r.toString().toStdString());
                const t1::cra::ImportOutcome out = t1::cra::importDownloadPage(page, in);
                for (const std::string& m : out.messages) t1::MsgBox(m);
                if (out.refused) return;
                if (!out.ticked) return t1::MsgBox("Please tick checkbox to designate the CRA Data to be imported.");
                dialog->accept();
                const std::string form = platform::screen().form;
                if (form == "CARRY" || form == "LOSS" || form == "T657") {
                    const std::string notes = t1::getFieldValue("AFRMsg", form, platform::screen().copy).str();
                    // The notes panel, where they can be cleared.
                    if (!notes.empty()) {
                        if (main && main->edit()->showAFRMessage) main->edit()->showAFRMessage(notes);
                        else t1::MsgBox(notes);
                    }
                }
            });
        });
        view->setHtml(q(html));
        dialog->open();
    }
};

} // namespace

void registerCraDownloads() {
    registerFeature("download", [](MainWindow& w, const std::string& arg) {
        Downloads::instance().start(&w, arg == "2" ? DownloadKind::Notice : DownloadKind::TaxData);
    });
    registerFeature("importTDD",
                    [](MainWindow& w, const std::string&) { Downloads::instance().openSaved(&w, DownloadKind::TaxData); });
    registerFeature("showNOA",
                    [](MainWindow& w, const std::string&) { Downloads::instance().openSaved(&w, DownloadKind::Notice); });
}

} // namespace t1cra
