/*
 * Builds and runs three window-modal dialogs on the main window: a busy panel, a notice about a
 * saved file and a terms page. The notice and the terms sheet are built on first show and then
 * hidden and shown again, so their member pointers stay null until that first show, which is why
 * some handlers test them. The busy panel is made anew for each wait. The dialogs are opened
 * without blocking, so a show method returns at once and the user's answer arrives later through
 * the button slots. What Agree does depends on the global AFRMethod, which has to be set before
 * the button is pressed.
 */
#include "app/Sheets.h"

#include "app/AppDelegate.h"
#include "app/MainWindow.h"
#include "app/Pending.h"
#include "app/SafePage.h"
#include "app/ShellState.h"
#include "app/ViewEdit.h"
#include "document/Product.h"
#include "model/Helpers.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace t1app {

// Keeps plain pointers and owns neither: the window and the editing controller must outlive this
// object. The edit pointer is used without a null test when the terms sheet is built.
Sheets::Sheets(QWidget* window, ViewEdit* edit, QObject* parent) : QObject(parent), window_(window), edit_(edit) {}

// ---------------------------------------------------------------- wait panel

void Sheets::showViewWait(const std::string& text, std::function<void()> onCancel) {
    // An earlier panel is replaced rather than reused, so its Cancel connection cannot fire for
    // the new wait. deleteLater keeps the old object alive until control is back in the event
    // loop, which matters when this is called from that panel's own button handler.
    if (wait_) {
        wait_->hide();
        wait_->deleteLater();
        wait_ = nullptr;
    }
    wait_ = new QMessageBox(window_);
    wait_->setWindowTitle(QString::fromLatin1(t1::kApplicationName));
    wait_->setWindowModality(Qt::WindowModal);
    wait_->setText(QString::fromStdString(text));
    // NoButton has to be set explicitly: a message box whose buttons were never set adds an OK
    // button by itself when shown. The test of onCancel comes before the move into the lambda
    // below, which leaves it unusable.
    wait_->setStandardButtons(onCancel ? QMessageBox::Cancel : QMessageBox::NoButton);
    if (onCancel)
        connect(wait_, &QMessageBox::buttonClicked, this, [onCancel = std::move(onCancel)] { onCancel(); });
    auto* spin = new QProgressBar(wait_);
    spin->setRange(0, 0);   // busy: it spins until the panel goes
    spin->setTextVisible(false);
    spin->setFixedSize(120, 12);
    // A message box lays itself out in a grid. Rows count from 0, so rowCount() is the first free
    // row: with three rows the bar goes into row 3, under the text and buttons, across the full
    // width.
    if (auto* grid = qobject_cast<QGridLayout*>(wait_->layout()))
        grid->addWidget(spin, grid->rowCount(), 0, 1, grid->columnCount(), Qt::AlignHCenter);
    // open() returns immediately, unlike exec(), so the work being waited for can go on while the
    // panel is up.
    wait_->open();
}

void Sheets::hideViewWait() {
    // The panel is kept after hiding, so waitPanel() still answers it until the next wait replaces
    // it.
    if (!wait_) return;
    wait_->hide();
}

// ---------------------------------------------------------------- NETFILE file notice

void Sheets::buildNetfileMsg() {
    netfile_ = new QDialog(window_);
    netfile_->setWindowModality(Qt::WindowModal);
    netfile_->setWindowTitle(tr("NETFILE file"));
    auto* lay = new QVBoxLayout(netfile_);
    lblNetfile1_ = new QLabel(tr("The NETFILE file of the tax return of"), netfile_);
    netfileName_ = new QLineEdit(netfile_);
    netfileName_->setReadOnly(true);
    lblNetfile2_ = new QLabel(tr("was saved as"), netfile_);
    netfilePath_ = new QLineEdit(netfile_);
    netfilePath_->setReadOnly(true);
    lblNotSent_ = new QLabel(netfile_);
    lblNotSent_->setObjectName(QStringLiteral("lblNotSent"));
    // Plain text stops Qt from guessing that the notice is rich text, so a "<" in it appears as
    // typed.
    lblNotSent_->setTextFormat(Qt::PlainText);
    lblNotSent_->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    auto* link = new QPushButton(tr("How to upload..."), netfile_);
    auto* copy = new QPushButton(tr("Copy"), netfile_);
    auto* ok = new QPushButton(tr("OK"), netfile_);
    ok->setDefault(true);
    buttons->addWidget(link);
    buttons->addStretch(1);
    buttons->addWidget(copy);
    buttons->addWidget(ok);
    lay->addWidget(lblNetfile1_);
    lay->addWidget(netfileName_);
    lay->addWidget(lblNetfile2_);
    lay->addWidget(netfilePath_);
    lay->addWidget(lblNotSent_);
    lay->addLayout(buttons);
    netfile_->resize(520, 220);
    connect(ok, &QPushButton::clicked, this, [this] { cmdNetfileOK_Click(); });
    connect(link, &QPushButton::clicked, this, [this] { cmdNetfileHTMLLink_Click(); });
    connect(copy, &QPushButton::clicked, this, [this] { cmdNetfileClipboard_Click(); });
}

void Sheets::showNetfileMsg(const std::string& name, const std::string& path, bool forReturn,
                            const std::string& notSent) {
    // Building sets the label and edit pointers used below. Texts and visibility are all set again
    // on each show, so nothing from the previous notice is left in the reused dialog.
    if (!netfile_) buildNetfileMsg();
    netfileName_->setText(QString::fromStdString(name));
    netfilePath_->setText(QString::fromStdString(path));
    lblNetfile1_->setVisible(forReturn);
    lblNetfile2_->setVisible(forReturn);
    lblNotSent_->setText(QString::fromStdString(notSent));
    lblNotSent_->setVisible(!notSent.empty());
    netfile_->open();
}

void Sheets::cmdNetfileOK_Click() {
    if (netfile_) netfile_->hide();
}

std::string Sheets::uploadHelpPage() {
    std::string host = platform::defaults().get(AppDelegate::kUpdateServiceKey).value_or(AppDelegate::kUpdateServiceDefault);
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + "/mac/chromeapp.html";
}

void Sheets::cmdNetfileHTMLLink_Click() { t1::openURL(uploadHelpPage()); }

void Sheets::cmdNetfileClipboard_Click() {
    if (!netfilePath_) return;
    // The clipboard takes ownership of the data object, so it is not deleted here.
    auto* data = new QMimeData;
    data->setText(netfilePath_->text());
    QApplication::clipboard()->setMimeData(data);
}

// ---------------------------------------------------------------- CRA terms

void Sheets::buildAFRMsg() {
    afr_ = new QDialog(window_);
    afr_->setWindowModality(Qt::WindowModal);
    afr_->setWindowTitle(tr("Terms and conditions"));
    auto* lay = new QVBoxLayout(afr_);
    afrBrowser_ = new QWebEngineView(afr_);
    // The page comes from the editing controller, so it shares that controller's profile and link
    // handling, and the controller also deals with it in its destructor.
    afrBrowser_->setPage(edit_->makePage(afrBrowser_));
    auto* buttons = new QHBoxLayout;
    auto* disagree = new QPushButton(tr("Disagree"), afr_);
    auto* agree = new QPushButton(tr("Agree"), afr_);
    buttons->addStretch(1);
    buttons->addWidget(disagree);
    buttons->addWidget(agree);
    lay->addWidget(afrBrowser_, 1);
    lay->addLayout(buttons);
    afr_->resize(700, 560);
    connect(agree, &QPushButton::clicked, this, [this] { cmdAgree_Click(); });
    connect(disagree, &QPushButton::clicked, this, [this] { cmdDisagree_Click(); });
}

void Sheets::showAFRMsg(const QString& page) {
    if (!afr_) buildAFRMsg();
    afrBrowser_->load(QUrl::fromLocalFile(page));
    afr_->open();
}

const char* const Sheets::kCraSignInPage =
    "https://www.canada.ca/en/revenue-agency/services/e-services/cra-login-services.html";

// The sheet is emptied and hidden before the service starts, so the main window is no longer
// blocked by a modal dialog when the feature runs.
void Sheets::cmdAgree_Click() {
    if (afrBrowser_) afrBrowser_->setHtml(QString());
    if (afr_) afr_->hide();
    switch (t1::AFRMethod) {
    case 1:
        // featureNotReady is reached in two cases: the window is not a MainWindow, or runFeature
        // answers false. The null test comes first, so the window is dereferenced only when the
        // cast succeeded.
        if (auto* w = qobject_cast<MainWindow*>(window_); !w || !runFeature(*w, "download", "1"))
            featureNotReady("The CRA tax data download (Auto-Fill My Return)");
        break;
    case 2:
        if (auto* w = qobject_cast<MainWindow*>(window_); !w || !runFeature(*w, "download", "2"))
            featureNotReady("The notice of assessment download");
        break;
    // Both services are the CRA's own: the user signs in there.
    case 11:
    case 12: t1::openURL(kCraSignInPage); break;
    // Other values, including the 0 that AFRMethod starts with, just close the sheet.
    default: break;
    }
}

void Sheets::cmdDisagree_Click() {
    if (afrBrowser_) afrBrowser_->setHtml(QString());
    if (afr_) afr_->hide();
}

} // namespace t1app
