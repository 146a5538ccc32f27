// The sheets and windows the editing controller shows for the print and
// CRA commands: the wait panel, the NETFILE file notice and the CRA terms
// sheet. Sheets are window-modal dialogs on the main window.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QDialog;
class QLabel;
class QLineEdit;
class QMessageBox;
class QWebEngineView;
class QWidget;

namespace t1app {

class ViewEdit;

class Sheets final : public QObject {
    Q_OBJECT
public:
    Sheets(QWidget* window, ViewEdit* edit, QObject* parent = nullptr);

    // The wait panel: a message with a spinning indicator, until hidden;
    // with a Cancel button that calls `onCancel` (and closes the panel)
    // when one is given.
    void showViewWait(const std::string& text, std::function<void()> onCancel = {});
    void hideViewWait();
    QMessageBox* waitPanel() const { return wait_; }

    // The NETFILE file notice: whose file and where it was saved; the two
    // labels are shown for a return, hidden for T1135 and T1134. `notSent`
    // says that nothing went to the CRA and how to file (shown when given).
    void showNetfileMsg(const std::string& name, const std::string& path, bool forReturn,
                        const std::string& notSent = {});
    void cmdNetfileOK_Click();
    void cmdNetfileHTMLLink_Click();
    void cmdNetfileClipboard_Click();
    QDialog* netfileMsg() const { return netfile_; }
    QLineEdit* netfilePath() const { return netfilePath_; }
    QLabel* netfileNotSent() const { return lblNotSent_; }

    // The CRA terms sheet with a page of the help folder; Agree leads to
    // the service AFRMethod names, Disagree closes it.
    void showAFRMsg(const QString& page);
    void cmdAgree_Click();
    // Where the change of address and direct deposit terms lead.
    static const char* const kCraSignInPage;
    void cmdDisagree_Click();
    QDialog* afrMsg() const { return afr_; }

    // The maker's page about uploading a filing file (setting UpdateService's host).
    static std::string uploadHelpPage();

private:
    QWidget* window_;
    ViewEdit* edit_;
    QMessageBox* wait_ = nullptr;
    QDialog* netfile_ = nullptr;
    QLineEdit* netfileName_ = nullptr;
    QLineEdit* netfilePath_ = nullptr;
    QLabel* lblNetfile1_ = nullptr;
    QLabel* lblNetfile2_ = nullptr;
    QLabel* lblNotSent_ = nullptr;
    QDialog* afr_ = nullptr;
    QWebEngineView* afrBrowser_ = nullptr;
    void buildNetfileMsg();
    void buildAFRMsg();
};

} // namespace t1app
