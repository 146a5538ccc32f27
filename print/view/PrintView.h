// Printing on the desktop. A print run loads each print page of a job (or
// the one page of a single form) offscreen, has the page's script fill and
// stamp it, writes it as a PDF into the run's own fresh folder, and joins
// the pages into one PDF; the desktop then hands that to the printer dialog
// or saves it where the person chooses. The pages load one after another,
// each finished page starting the next; a page that cannot be loaded,
// written, or that does not finish in time ends the run with a message.
#pragma once

#include "print/view/PrintJobs.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWebEnginePage;
class QWidget;

namespace t1app {
class MainWindow;
}

namespace t1print {

class PrintRun final : public QObject {
    Q_OBJECT
public:
    // `pageFolder`: the print pages (ends in "/"); `parent`: the run's owner.
    explicit PrintRun(const QString& pageFolder, QObject* parent = nullptr);
    ~PrintRun() override;

    // The longest a page may take to load, fill or be written.
    int pageTimeoutMs = 30000;
    // How often a page without a body is loaded again before the run ends.
    int bodyReloads = 3;
    // How many pages are printed at once.
    static constexpr int kLanes = 3;

    // Starts a job; false (with message()) when it cannot start.
    bool startJob(JobKind kind);
    // Starts the print of one form copy on its print page.
    bool startSingle(t1::FormData* copy, const std::string& page);

    // The run's folder (fresh for each run, the owner's only), the joined
    // PDF once done, and what went wrong.
    QString folder() const { return dir_ ? dir_->path() : QString(); }
    QString pdf() const { return pdf_; }
    QString message() const { return message_; }
    const PrintJob& job() const { return job_; }
    // The per-page PDFs written so far, in job order.
    const std::vector<QString>& pagePdfs() const { return pagePdfs_; }
    // Messages shown while filling (fields a page names that the form lacks).
    std::vector<std::string> notices;

    // Stops the run (Cancel): nothing is printed, finished(false) follows.
    void cancel();
    // Runs not yet finished (a model must not be replaced under one).
    static int active();

signals:
    // The run ended: ok with pdf() written, or not with message().
    void finished(bool ok);
    // A page was written: `done` of `total`.
    void progress(int done, int total);

private:
    // A page of the run and the job entry it works on; the run prints a
    // few entries at once, each on a page of its own.
    struct Lane {
        QWebEnginePage* page = nullptr;
        QTimer* timer = nullptr;
        size_t index = 0;
        int reloads = 0;
        bool busy = false;
    };
    bool begin();
    void startNext();
    void loadEntry(size_t lane);
    void loaded(size_t lane, bool ok);
    void inspected(size_t lane, const QString& info);
    void written(size_t lane, const QString& path, bool ok);
    void fail(const QString& message);
    void finish();
    QString pageFile(const std::string& page, QString& error) const;

    QString pageFolder_;
    QString script_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::vector<Lane> lanes_;
    PrintJob job_;
    size_t next_ = 0, written_ = 0;
    int t2203Count_ = 0;
    bool done_ = false;
    bool counted_ = false;
    std::vector<QString> pagePdfs_;
    QString pdf_, message_;
};

// Writes a finished run's PDF (which holds the person's name, SIN and every
// amount) to `target` as the return file is written: whole, under the
// file's save lock, a new file readable by its owner only, a file replaced
// keeping its mode, group and access control list, and a file the person
// may not write (or that is no regular file) refused and left as it is
// (t1::writeFileAtomically). The desktop's print to a PDF file and t1calc
// --print both end here. False with the message that says why.
bool savePrintedPdf(const QString& pdf, const std::string& target, std::string& message);

// Registers the "print" command's handler with the shell.
void registerPrintView();

// What the desktop does with a finished run's PDF: the printer dialog (a
// printer set to PDF output saves the file where the person chose). Tests
// put a recorder in its place.
using PrintHandOff = std::function<void(QWidget* window, const QString& pdf)>;
PrintHandOff& printHandOff();

} // namespace t1print
