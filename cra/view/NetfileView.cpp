#include "cra/view/NetfileView.h"

#include "app/MainWindow.h"
#include "app/MenuCommands.h"
#include "app/Pending.h"
#include "app/Sheets.h"
#include "app/ViewEdit.h"
#include "cra/Builder.h"
#include "document/ChangeLog.h"
#include "model/Accessors.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <memory>

namespace t1cra {

using t1app::registerFeature;
using t1app::Sheets;

using t1::getFieldValue;
using t1::MsgBox;
using t1::session;

namespace {

// Opens an https link of a page in the browser; anything else is not opened.
bool openHttps(const QUrl& url) {
    if (url.scheme().toLower() != "https") return false;
    platform::browser().openUrl(url.toString().toStdString());
    return true;
}

QString readPage(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

QString helpDir(MainWindow& w) { return w.edit()->helpDir; }

// The most rows of errors the result page lists; a reply may name any
// number of them, far more than a person reads.
constexpr size_t kShownErrors = 100;

} // namespace

// ---------------------------------------------------------------- sheets

FilingSheets::FilingSheets(MainWindow& window) : QObject(&window), window_(window), filing_(transport_, *this) {
    setObjectName(QStringLiteral("netfileSheets"));
}
FilingSheets::~FilingSheets() = default;

QDialog* FilingSheets::newSheet(const char* name, const QString& title) {
    if (sheet_) sheet_->deleteLater();
    sheet_ = new QDialog(&window_);
    sheet_->setObjectName(QString::fromLatin1(name));
    sheet_->setWindowTitle(title);
    sheet_->setWindowModality(Qt::WindowModal);
    sheet_->resize(640, 520);
    return sheet_;
}

namespace {
QTextBrowser* pageView(QDialog* d) {
    auto* view = new QTextBrowser(d);
    view->setObjectName("page");
    view->setOpenLinks(false);
    view->setOpenExternalLinks(false);
    return view;
}
} // namespace

void FilingSheets::showPrompts(int code, const std::vector<std::string>& prompts) {
    QString html = readPage(helpDir(window_) + "refile/prompts.htm");
    // The questions that apply are shown, the others taken out; the two
    // confirmations are the sheet's own check boxes.
    static const QRegularExpression span(
        QStringLiteral("<span id=\"([^\"]+)\" style=\"display:none\">(.*?)</span>"),
        QRegularExpression::DotMatchesEverythingOption);
    QString shown;
    qsizetype from = 0;
    for (auto it = span.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        shown += html.mid(from, m.capturedStart() - from);
        if (std::find(prompts.begin(), prompts.end(), m.captured(1).toStdString()) != prompts.end())
            shown += "<span id=\"" + m.captured(1) + "\">" + m.captured(2) + "</span>";
        from = m.capturedEnd();
    }
    shown += html.mid(from);
    static const QRegularExpression inputs(QStringLiteral("<p><input[^>]*>[^<]*</p>"));
    shown.remove(inputs);

    QDialog* d = newSheet("netfilePrompts", QStringLiteral("ReFILE"));
    auto* lay = new QVBoxLayout(d);
    QTextBrowser* view = pageView(d);
    view->setHtml(shown);
    connect(view, &QTextBrowser::anchorClicked, this, [](const QUrl& u) { openHttps(u); });
    lay->addWidget(view);
    auto* wish = new QCheckBox(
        QStringLiteral("I wish to change my tax return as filed and have read the ReFILE terms and conditions."), d);
    wish->setObjectName("wish");
    auto* correct = new QCheckBox(QStringLiteral("The changes I am sending are correct and complete."), d);
    correct->setObjectName("correct");
    lay->addWidget(wish);
    lay->addWidget(correct);
    lay->addWidget(new QLabel(QStringLiteral("Please review ReFILE terms and applicable CRA survey questions."), d));
    auto* buttons = new QDialogButtonBox(d);
    QPushButton* agree = buttons->addButton(QStringLiteral("Agree"), QDialogButtonBox::AcceptRole);
    QPushButton* disagree = buttons->addButton(QStringLiteral("Disagree"), QDialogButtonBox::RejectRole);
    lay->addWidget(buttons);
    connect(agree, &QPushButton::clicked, this, [this, d, wish, correct, code] {
        if (!wish->isChecked() || !correct->isChecked()) {
            MsgBox("Please tick the two checkboxes under terms and conditions to confirm those terms and conditions "
                   "are met.");
            return;
        }
        d->hide();
        filing_.promptsAccepted(code);
    });
    connect(disagree, &QPushButton::clicked, d, &QDialog::hide);
    d->show();
}

void FilingSheets::showTerms(int code, const std::string& page, const t1::cra::SoapReply& terms) {
    QString html = readPage(helpDir(window_) + QString::fromStdString(page));
    if (code != t1::cra::kReFileSend) {
        // The CRA's texts were escaped when read; only https links are links.
        const QString block = "<p><strong>Terms &amp; Conditions and Privacy Notice</strong></p>\n<p>" +
                              QString::fromStdString(terms.termTextEn) + "</p>\n<p>" +
                              QString::fromStdString(terms.termTextFr) + "</p>\n";
        html.replace(QStringLiteral("Terms &amp; Conditions and Privacy Notice is not loaded correctly."), block,
                     Qt::CaseInsensitive);
    }
    QDialog* d = newSheet("netfileTerms",
                          code == t1::cra::kReFileSend ? QStringLiteral("ReFILE") : QStringLiteral("NETFILE"));
    auto* lay = new QVBoxLayout(d);
    QTextBrowser* view = pageView(d);
    view->setHtml(html);
    lay->addWidget(view);
    auto linkOpened = std::make_shared<bool>(session().developing);
    connect(view, &QTextBrowser::anchorClicked, this, [linkOpened](const QUrl& u) {
        if (!openHttps(u)) return;
        const QString s = u.toString();
        if (!s.contains("account-individuals.html") &&
            !s.contains("registration-process-access-cra-login-services.html"))
            *linkOpened = true;
    });
    auto* buttons = new QDialogButtonBox(d);
    QPushButton* agree = buttons->addButton(QStringLiteral("Agree"), QDialogButtonBox::AcceptRole);
    QPushButton* disagree = buttons->addButton(QStringLiteral("Disagree"), QDialogButtonBox::RejectRole);
    lay->addWidget(buttons);
    connect(agree, &QPushButton::clicked, this, [this, d, linkOpened] {
        if (!*linkOpened) {
            MsgBox("Please first click the NETFILE Terms and Conditions and Privacy Notice link to show the terms and "
                   "conditions.");
            return;
        }
        d->hide();
        filing_.agreed();
    });
    connect(disagree, &QPushButton::clicked, d, &QDialog::hide);
    d->show();
}

void FilingSheets::askNames(t1::cra::FilerAnswers& answers) {
    QDialog* d = newSheet("netfileFullName", QStringLiteral("Full name"));
    d->resize(420, 160);
    auto* form = new QFormLayout(d);
    auto field = [&](const char* name, const QString& label, const std::string& text) {
        auto* e = new QLineEdit(QString::fromStdString(text), d);
        e->setObjectName(name);
        form->addRow(label, e);
        return e;
    };
    QLineEdit* first = field("FirstName", QStringLiteral("First name"), answers.givenName);
    QLineEdit* second = field("SecondName", QStringLiteral("Second name"), answers.secondName);
    QLineEdit* family = field("FamilyName", QStringLiteral("Family name"), answers.familyName);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this, d, first, second, family] {
        if (family->text().isEmpty()) {
            MsgBox("You must enter Family Name.");
            return;
        }
        static const QRegularExpression ends(QStringLiteral("^[ \\t]+|[ \\t]+$"));
        auto trimmed = [](QLineEdit* e) { return e->text().remove(ends).toStdString(); };
        t1::cra::FilerAnswers& a = filing_.answers();
        a.givenName = trimmed(first);
        a.secondName = trimmed(second);
        a.familyName = trimmed(family);
        d->hide();
        filing_.namesGiven();
    });
    connect(buttons, &QDialogButtonBox::rejected, d, &QDialog::hide);
    d->show();
}

QString resultHtml(int code, const t1::cra::SoapReply& r) {
    auto q = [](const std::string& s) { return QString::fromStdString(s); };
    // A code or a name of the reply, escaped and no longer than a message
    // quotes (its texts were escaped and bounded when the reply was read).
    auto shown = [&](const std::string& s) { return q(t1::htmlEscape(t1::shownText(s, t1::kShownReplyText))); };
    const QString what = code == t1::cra::kT1135Send   ? QStringLiteral("form T1135")
                         : code == t1::cra::kT1134Send ? QStringLiteral("form T1134")
                                                       : QStringLiteral("tax return");
    QString h = "<h1>NETFILE result</h1>\n";
    if (r.type == "Confirmation")
        h += "<p>The CRA accepted your " + what + ". Confirmation number: <b>" + shown(r.confirmationCode) +
             "</b></p>\n";
    else
        h += "<p>The CRA did not accept your " + what + " (" + shown(r.type) + ").</p>\n";
    if (!r.resultCode.empty()) h += "<p>Result code: " + shown(r.resultCode) + "</p>\n";
    h += "<p>" + q(r.msgTextEn) + "</p>\n<p>" + q(r.msgTextFr) + "</p>\n";
    if (!r.errors.empty()) {
        h += "<table border='1' cellpadding='4'><tr><th>Code</th><th>English</th><th>Français</th></tr>\n";
        const size_t rows = std::min(r.errors.size(), kShownErrors);
        for (size_t i = 0; i < rows; ++i) {
            const t1::cra::ReplyError& e = r.errors[i];
            h += "<tr><td>" + shown(e.code) + "</td><td>" + q(e.textEn) + "</td><td>" + q(e.textFr) + "</td></tr>\n";
        }
        h += "</table>\n";
        if (rows < r.errors.size())
            h += "<p>" + QString::number(r.errors.size() - rows) + " more errors of the CRA's reply are not shown.</p>\n";
    }
    h += "<p>" + q(t1::htmlEscape(r.timeStamp)) + "</p>\n";
    return h;
}

void FilingSheets::showResult(int code, const t1::cra::SoapReply& result) {
    QDialog* d = newSheet("netfileResult", QStringLiteral("NETFILE result"));
    auto* lay = new QVBoxLayout(d);
    QTextBrowser* view = pageView(d);
    view->setHtml(resultHtml(code, result));
    connect(view, &QTextBrowser::anchorClicked, this, [](const QUrl& u) { openHttps(u); });
    lay->addWidget(view);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, d);
    connect(buttons, &QDialogButtonBox::rejected, d, &QDialog::hide);
    lay->addWidget(buttons);
    d->show();
}

void FilingSheets::transmissionWritten(int code, const std::string& path) {
    const bool forReturn = code == t1::cra::kT1Create || code == t1::cra::kReFileCreate;
    const std::string name = code == t1::cra::kT1135Create   ? "form T1135"
                             : code == t1::cra::kT1134Create ? "form T1134"
                                                             : getFieldValue("first_name", "ID").str() + " " + getFieldValue("last_name", "ID").str();
    window_.commands()->sheets()->showNetfileMsg(name, path, forReturn, t1::cra::notSentNotice(code));
}

void FilingSheets::waiting(const std::string& text) {
    Sheets* s = window_.commands()->sheets();
    if (text.empty()) s->hideViewWait();
    else s->showViewWait(text, [this] { filing_.cancel(); });
}

FilingSheets& filingSheets(MainWindow& window) {
    // A child of the window: it goes with it, and its sheets with it.
    if (auto* s = window.findChild<QObject*>(QStringLiteral("netfileSheets"), Qt::FindDirectChildrenOnly))
        return *static_cast<FilingSheets*>(s);
    return *new FilingSheets(window);
}

void registerNetfile() {
    registerFeature("netfile", [](MainWindow& window, const std::string& arg) {
        filingSheets(window).filing().start(std::atoi(arg.c_str()));
    });
}

} // namespace t1cra
