// Filing with the CRA on the desktop: the SOAP exchange over HTTPS (Qt
// Network through CraPost: the server's certificate and host name always
// checked, a deadline for the whole reply, a bound on its size) and the
// filing sheets: the ReFILE prompts, the terms, the full name of a
// first-time filer, the wait with its Cancel and the result. Registered as
// the feature "netfile".
#pragma once

#include "cra/Filing.h"
#include "cra/view/CraPost.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>

namespace t1app {
class MainWindow;
}

namespace t1cra {

using t1app::MainWindow;

class FilingSheets final : public QObject, public t1::cra::FilingUi {
public:
    explicit FilingSheets(MainWindow& window);
    ~FilingSheets() override;

    void showPrompts(int methodCode, const std::vector<std::string>& prompts) override;
    void showTerms(int methodCode, const std::string& page, const t1::cra::SoapReply& terms) override;
    void askNames(t1::cra::FilerAnswers& answers) override;
    void showResult(int methodCode, const t1::cra::SoapReply& result) override;
    void transmissionWritten(int methodCode, const std::string& path) override;
    void waiting(const std::string& text) override;

    t1::cra::Filing& filing() { return filing_; }
    // The sheet shown now (object names "netfilePrompts", "netfileTerms",
    // "netfileFullName", "netfileResult"), for the tests.
    QDialog* sheet() const { return sheet_; }

private:
    QDialog* newSheet(const char* name, const QString& title);
    MainWindow& window_;
    QtSoapTransport transport_;
    t1::cra::Filing filing_;
    QPointer<QDialog> sheet_;
};

// The sheets of the main window (made on first use, a child of the window).
FilingSheets& filingSheets(MainWindow& window);

// Registers the feature "netfile" (argument: the method code).
void registerNetfile();

// The result page's HTML for a reply (texts already escaped by the parser).
QString resultHtml(int methodCode, const t1::cra::SoapReply& r);

} // namespace t1cra
