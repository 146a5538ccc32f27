/*
 * Prints a job as a chain of asynchronous steps: each entry's HTML is loaded into a web page,
 * filled with the return's values and written as a PDF of its own, and the PDFs are then joined in
 * job order. An entry passes through loadEntry, loaded, inspected and written, which calls
 * startNext for more work or finish at the end. Several lanes work side by side; a lane's busy
 * flag and index tie a callback to its entry, and done_ stops callbacks that come after the end.
 * registerPrintView connects a run to the progress sheet and hands over the finished PDF.
 */
#include "print/view/PrintView.h"

#include "app/MainWindow.h"
#include "app/Pending.h"
#include "app/SafePage.h"
#include "app/ShellState.h"
#include "app/ViewEdit.h"
#include "document/Resources.h"
#include "forms/FormsState.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"
#include "print/view/PdfJoin.h"
#include "print/view/PrintFill.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QLabel>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace t1print {

namespace {

// The ampersand goes first; otherwise the one in a new &quot; would be escaped again.
QString attrEscaped(const QString& s) {
    QString o = s;
    o.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    o.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return o;
}

// A file that can't be opened and an empty file both give an empty text; only `ok` tells them
// apart.
QString readText(const QString& path, bool* ok = nullptr) {
    QFile f(path);
    const bool opened = f.open(QIODevice::ReadOnly);
    if (ok) *ok = opened;
    return opened ? QString::fromUtf8(f.readAll()) : QString();
}

// The paper of every printed page: 612 x 800 points, 10 points at the top,
// centred across (a job's pages have no left margin).
QPageLayout paper() {
    // ExactMatch keeps Qt from taking a standard size that is merely close.
    return QPageLayout(QPageSize(QSizeF(612, 800), QPageSize::Point, QStringLiteral("T1"), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF(0, 10, 0, 0), QPageLayout::Point);
}

QString q(const std::string& s) { return QString::fromStdString(s); }

// Raised once by a successful begin() and lowered once, by whichever comes first of finish(),
// fail() and the destructor. counted_ and done_ keep that balance.
int activeRuns = 0;

} // namespace

int PrintRun::active() { return activeRuns; }

// The text is also a marker: the finished handler in registerPrintView compares against it to stay
// silent, so both places must change together.
void PrintRun::cancel() { fail(QStringLiteral("Printing was cancelled.")); }

PrintRun::PrintRun(const QString& pageFolder, QObject* parent) : QObject(parent), pageFolder_(pageFolder) {
    // File names are appended to the folder directly, so it has to end in a slash.
    if (!pageFolder_.endsWith(QLatin1Char('/'))) pageFolder_ += QLatin1Char('/');
}

PrintRun::~PrintRun() {
    // The pages belong to the pool and outlive the run. They are only detached, and stopped if
    // still working; deleting them here would leave the pool with dead pointers.
    if (counted_ && !done_) --activeRuns;
    for (Lane& l : lanes_) {
        l.page->disconnect(this);
        if (!done_) l.page->triggerAction(QWebEnginePage::Stop);
    }
}

// The start shared by jobs and single forms. On false, message_ holds the reason and the run has
// not been counted.
bool PrintRun::begin() {
    script_ = readText(pageFolder_ + QStringLiteral("print.js"));
    if (script_.isEmpty()) {
        message_ = QStringLiteral("The print pages are missing (%1print.js).").arg(pageFolder_);
        return false;
    }
    // Each run writes into a folder of its own, readable by its owner only:
    // nothing of an earlier run can be printed by this one.
    dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/t1-print-XXXXXX"));
    if (!dir_->isValid()) {
        message_ = QStringLiteral("Cannot make a folder for the printed pages: %1").arg(dir_->errorString());
        return false;
    }
    // The same pages serve every run, one run at a time: their renderers
    // stay started. They load only files of the run's folder.
    static std::vector<t1app::ConfinedPage> pool;
    if (pool.empty()) {
        for (int i = 0; i < kLanes; ++i) {
            pool.push_back(t1app::makeConfinedPage(nullptr));
            pool.back().page->settings()->setAttribute(QWebEngineSettings::PrintElementBackgrounds, false);
        }
        // Taken apart as the application ends, each page before its profile.
        qAddPostRoutine([] {
            for (t1app::ConfinedPage& c : pool) {
                delete c.page;
                delete c.profile;
                delete c.local;
            }
            pool.clear();
        });
    }
    lanes_.clear();
    for (size_t i = 0; i < pool.size(); ++i) {
        pool[i].local->setRoot(dir_->path());
        Lane l;
        l.page = pool[i].page;
        // The timer covers an entry's whole way from loading to the written PDF: loadEntry starts
        // it, a reload starts it over and written() stops it.
        l.timer = new QTimer(this);
        l.timer->setSingleShot(true);
        // The slots keep the lane's number, not its address: lanes_ is still growing in this loop
        // and may move its elements. The entry is looked up at the time of the call, as a lane
        // serves many in turn.
        connect(l.timer, &QTimer::timeout, this, [this, i] {
            fail(QStringLiteral("The print page %1 did not finish in time. Nothing was printed.")
                     .arg(q(job_.entries[lanes_[i].index].page)));
        });
        connect(l.page, &QWebEnginePage::loadFinished, this, [this, i](bool ok) { loaded(i, ok); });
        connect(l.page, &QWebEnginePage::pdfPrintingFinished, this,
                [this, i](const QString& path, bool ok) { written(i, path, ok); });
        lanes_.push_back(l);
    }
    ++activeRuns;
    counted_ = true;
    return true;
}

bool PrintRun::startJob(JobKind kind) {
    if (!begin()) return false;
    // The count runs through all pages of one run, so it starts over here and not for each entry.
    t2203Count_ = 0;
    job_ = buildJob(kind, dir_->path().toStdString());
    // begin() has counted the run by now; done_ stays false, so the destructor takes it off again.
    if (job_.entries.empty()) {
        message_ = QStringLiteral("There is nothing to print.");
        return false;
    }
    // One place for each entry, filled by its index, so the join keeps the job's order whichever
    // lane ends first.
    pagePdfs_.assign(job_.entries.size(), QString());
    // The first page loads once the caller has had its say: the run's end
    // is always reported after the start returns.
    QTimer::singleShot(0, this, &PrintRun::startNext);
    return true;
}

bool PrintRun::startSingle(t1::FormData* copy, const std::string& page) {
    if (!copy || !begin()) {
        // A failed begin() has left its own message; this one is for a null copy, where begin()
        // was not called.
        if (message_.isEmpty()) message_ = QStringLiteral("First go to the form you want to print.");
        return false;
    }
    t2203Count_ = 0;
    // The barcodes of a single form are those of the return as it is now:
    // built afresh, or none, by the same gate as a job.
    job_ = buildJob(JobKind::AllForms, dir_->path().toStdString());
    // The job was built for its barcodes; its list gives way to the one copy asked for.
    job_.entries = {{copy, page}};
    pagePdfs_.assign(1, QString());
    QTimer::singleShot(0, this, &PrintRun::startNext);
    return true;
}

// Answers the HTML to load. The caller tests `error`, not the text, to learn whether it worked.
QString PrintRun::pageFile(const std::string& page, QString& error) const {
    // Pages of the same content are written once; pages.lst names the file.
    QString file = q(page);
    const QString list = readText(pageFolder_ + QStringLiteral("pages.lst"));
    for (const QString& line : list.split(QLatin1Char('\n'))) {
        // A line holds the page name, a tab and the file name. A page that is not listed is read
        // from the file of its own name.
        const int tab = line.indexOf(QLatin1Char('\t'));
        if (tab > 0 && line.left(tab) == file) {
            file = line.mid(tab + 1);
            break;
        }
    }
    bool ok = false;
    QString html = readText(pageFolder_ + file + QStringLiteral(".htm"), &ok);
    if (!ok) {
        error = QStringLiteral("The print page %1 is missing. Nothing was printed.").arg(q(page));
        return {};
    }
    // The condensed T1 pages of this job take their sheets' places.
    static const QRegularExpression condensed(QStringLiteral("data-condensed=\"([A-Za-z0-9-]+)\" srcdoc=\"[^\"]*\""));
    QString out;
    // `from` is the end of the last match. The text between matches is copied as it stands and the
    // rest follows after the loop, so a page without condensed sheets comes out unchanged.
    qsizetype from = 0;
    for (auto it = condensed.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        bool found = false;
        const QString sheet = readText(dir_->path() + QLatin1Char('/') + m.captured(1) + QStringLiteral(".htm"), &found);
        if (!found) {
            error = QStringLiteral("The condensed page %1 of the return was not written. Nothing was printed.")
                        .arg(m.captured(1));
            return {};
        }
        out += html.mid(from, m.capturedStart() - from);
        out += QStringLiteral("data-condensed=\"%1\" srcdoc=\"%2\"").arg(m.captured(1), attrEscaped(sheet));
        from = m.capturedEnd();
    }
    out += html.mid(from);
    return out;
}

// Gives waiting entries to idle lanes; called at the start and after each written page. next_ only
// moves forward, so an entry is handed out once.
void PrintRun::startNext() {
    // The T2203's pages are numbered in the order they are filled: a job
    // that holds one prints one page at a time.
    size_t lanes = lanes_.size();
    for (const PrintEntry& e : job_.entries)
        if (e.copy && e.copy->parent && e.copy->parent->formNumber == "T2203") lanes = 1;
    // done_ is tested on each turn because loadEntry can fail at once and end the run in the
    // middle of this loop.
    for (size_t i = 0; i < lanes && !done_ && next_ < job_.entries.size(); ++i) {
        if (lanes_[i].busy) continue;
        lanes_[i].busy = true;
        lanes_[i].index = next_++;
        loadEntry(i);
    }
}

void PrintRun::loadEntry(size_t lane) {
    if (done_) return;
    Lane& l = lanes_[lane];
    const PrintEntry& e = job_.entries[l.index];
    QString error;
    const QString html = pageFile(e.page, error);
    if (!error.isEmpty()) return fail(error);
    // The first entry on page T1-ON becomes 001-T1-ON.htm; the number keeps two copies on the same
    // page apart.
    const QString path =
        dir_->path() + QStringLiteral("/%1-%2.htm").arg(l.index + 1, 3, 10, QLatin1Char('0')).arg(q(e.page));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(html.toUtf8()) < 0) {
        return fail(QStringLiteral("Cannot write the print page %1: %2").arg(path, f.errorString()));
    }
    // Closing writes out what is still buffered, before the web page reads the file.
    f.close();
    l.reloads = 0;
    l.timer->start(pageTimeoutMs);
    l.page->load(QUrl::fromLocalFile(path));
}

void PrintRun::loaded(size_t lane, bool ok) {
    // A late signal is dropped: the run may be over, or the lane may hold no entry.
    if (done_ || !lanes_[lane].busy) return;
    const std::string& page = job_.entries[lanes_[lane].index].page;
    if (!ok) return fail(QStringLiteral("The print page %1 could not be loaded. Nothing was printed.").arg(q(page)));
    // The script goes in again after each load, also a reload, as a new document starts without
    // it. The value of the last call, info(), is what comes back. The fill call later must use the
    // same script world, or it would not find window.t1print.
    lanes_[lane].page->runJavaScript(script_ + QStringLiteral("\n;window.t1print.widths(); window.t1print.paginate(); window.t1print.info();"),
                                     QWebEngineScript::ApplicationWorld,
                                     [self = QPointer<PrintRun>(this), lane](const QVariant& v) {
                                         // The answer can arrive after the run is deleted; the
                                         // guarded pointer is then null.
                                         if (self) self->inspected(lane, v.toString());
                                     });
}

// Turns the page's account of itself into one patch for fill(). Frames and divs carry no names in
// the patch, only their position, so both lists must keep the order and length the page reported.
void PrintRun::inspected(size_t lane, const QString& infoText) {
    if (done_) return;
    Lane& l = lanes_[lane];
    const PrintEntry& e = job_.entries[l.index];
    // Text that is not valid JSON gives an empty object, so it counts as a page without a body and
    // leads to a reload.
    const QJsonObject info = QJsonDocument::fromJson(infoText.toUtf8()).object();
    if (!info.value(QStringLiteral("body")).toBool()) {
        // A page without a body is loaded again, a few times at most.
        if (++l.reloads > bodyReloads)
            return fail(QStringLiteral("The print page %1 shows nothing. Nothing was printed.").arg(q(e.page)));
        // Each try gets the full time. The reload ends in loadFinished and so comes back here
        // through loaded().
        l.timer->start(pageTimeoutMs);
        l.page->triggerAction(QWebEnginePage::Reload);
        return;
    }
    t1::Taxpayer* tp = t1::currentReturn();
    if (!tp) return fail(QStringLiteral("There is no return to print."));
    const std::string form = e.copy && e.copy->parent ? e.copy->parent->formName : std::string();
    // Shared by all lanes: it names the form inspected last, not one form for the whole run.
    t1::currPrintForm = form;
    t1::FormBase* idDef = tp->form("ID");
    t1::FormData* id = idDef ? idDef->copy(0) : nullptr;

    QJsonObject patch;
    QJsonArray frames;
    const QJsonArray infoFrames = info.value(QStringLiteral("frames")).toArray();
    for (int k = 0; k < infoFrames.size(); ++k) {
        // The T1's first two sheets show the identification (a sheet whose
        // rows went on onto a further one counts as one).
        const QJsonObject frameInfo = infoFrames[k].toObject();
        // A frame without a sheet number counts by its position. For a T1 with sheets 0, 0, 1 and
        // 2, the first three frames read the ID and the fourth the T1 copy.
        const int sheet = frameInfo.value(QStringLiteral("sheet")).toInt(k);
        t1::FormData* source = form == "T1" && sheet < 2 ? id : e.copy;
        QJsonObject values;
        for (const QJsonValue& c : frameInfo.value(QStringLiteral("controls")).toArray()) {
            const std::string name = c.toString().toStdString();
            // A control without a field is reported and left out, but does not stop the print.
            // This also happens to the T1's first sheets when the return has no ID.
            const t1::FieldData* f = source ? source->field(name) : nullptr;
            if (!f) {
                const std::string msg = "Can't find field: " + name;
                notices.push_back(msg);
                t1::MsgBox(msg);
                continue;
            }
            // The page gives only the control's name, so the text for an input and both texts for
            // a select are sent.
            const SelectText st = selectText(*f, name);
            values.insert(q(name), QJsonObject{{QStringLiteral("t"), q(inputText(*f))},
                                               {QStringLiteral("s"), q(st.narrow)},
                                               {QStringLiteral("w"), q(st.wide)}});
        }
        frames.append(QJsonObject{{QStringLiteral("values"), values}});
    }
    patch.insert(QStringLiteral("frames"), frames);

    const QJsonArray divIds = info.value(QStringLiteral("divs")).toArray();
    const int n = static_cast<int>(divIds.size());
    const t1::FormBase* def = e.copy ? e.copy->parent : nullptr;
    QJsonArray divs;
    for (int i = 0; i < n; ++i) {
        // Asked for every div, even one divText turns out not to recognise, because the T2203
        // count has to move on with each position.
        const std::string F = formNumberText(form, def ? def->formNumber : std::string(), i + 1, t1::currProvince,
                                             t2203Count_);
        const DivText d = divText(divIds[i].toString().toStdString(), i, n, form, F, *tp);
        // A null holds the place of a div that stays as it is; leaving it out would shift the
        // later texts onto the wrong divs.
        if (!d.recognised) divs.append(QJsonValue());
        else divs.append(QJsonObject{{QStringLiteral("html"), q(d.html)}, {QStringLiteral("left"), d.alignLeft}});
    }
    patch.insert(QStringLiteral("divs"), divs);
    patch.insert(QStringLiteral("watermark"), t1::session().printWatermark ? q(watermarkText(form, *tp)) : QString());

    QJsonObject codes;
    for (int s = 0; s < 3; ++s)
        for (int part = 0; part < 2; ++part) {
            BarcodeRequest r;
            if (!barcodeRequest(s, part, r)) continue;
            // With no encoder the drawing is empty, and the area is marked as missing instead of
            // the print failing.
            const BarcodeDrawing d = jobBuilders().drawBarcode ? jobBuilders().drawBarcode(r) : BarcodeDrawing{};
            if (d.svg.empty() || d.width <= 0) {
                // A payload without its symbol: its area says so.
                codes.insert(QStringLiteral("%1%2").arg(s).arg(part), QJsonObject{{QStringLiteral("missing"), true}});
                continue;
            }
            // A symbol as wide as the sheet allows, its modules whole pixels.
            const double scale = std::max(1.0, std::floor(700.0 / d.width));
            codes.insert(QStringLiteral("%1%2").arg(s).arg(part),
                         QJsonObject{{QStringLiteral("width"), d.width},
                                     {QStringLiteral("height"), d.height},
                                     {QStringLiteral("scale"), scale},
                                     {QStringLiteral("svg"), q(d.svg)}});
        }
    patch.insert(QStringLiteral("barcodes"), codes);

    // JSON can stand as a JavaScript value, so QJsonDocument does all the quoting of the return's
    // texts.
    const QString call = QStringLiteral("window.t1print.fill(%1);")
                             .arg(QString::fromUtf8(QJsonDocument(patch).toJson(QJsonDocument::Compact)));
    l.page->runJavaScript(call, QWebEngineScript::ApplicationWorld,
                          [this, self = QPointer<PrintRun>(this), lane](const QVariant& v) {
                              // `self` comes first: done_ is a member of the run and can't be read
                              // once the run is gone.
                              if (!self || done_) return;
                              Lane& l = lanes_[lane];
                              const QVariantMap answer = v.toMap();
                              // Anything but "filled" ends the run, also the empty answer of a
                              // script that threw an error.
                              if (answer.value(QStringLiteral("state")).toString() != QStringLiteral("filled"))
                                  return fail(QStringLiteral("The print page %1 could not be filled. Nothing was printed.")
                                                  .arg(q(job_.entries[l.index].page)));
                              for (const QVariant& m : answer.value(QStringLiteral("messages")).toList()) {
                                  notices.push_back(m.toString().toStdString());
                                  t1::MsgBox(notices.back());
                              }
                              // Named after the entry, not the lane, so a lane's next page doesn't
                              // overwrite this one. The result arrives in written().
                              l.page->printToPdf(dir_->path() + QStringLiteral("/PRT%1.pdf").arg(l.index + 1), paper());
                          });
}

void PrintRun::written(size_t lane, const QString& path, bool ok) {
    if (done_ || !lanes_[lane].busy) return;
    Lane& l = lanes_[lane];
    l.timer->stop();
    // An empty file counts as a failure even when the engine reports success.
    if (!ok || !QFileInfo(path).size())
        return fail(QStringLiteral("The print page %1 could not be written as PDF. Nothing was printed.")
                        .arg(q(job_.entries[l.index].page)));
    pagePdfs_[l.index] = path;
    // Must come before startNext(), which passes over busy lanes.
    l.busy = false;
    emit progress(static_cast<int>(++written_), static_cast<int>(job_.entries.size()));
    // Counts written pages, not those handed out: after the last entry is given to one lane,
    // others may still be printing.
    if (written_ == job_.entries.size()) return finish();
    startNext();
}

void PrintRun::finish() {
    // Set before anything else, so signals from the pages, such as the load of the blank page
    // below, are ignored.
    done_ = true;
    if (counted_) --activeRuns;
    std::vector<std::string> parts;
    for (const QString& p : pagePdfs_) parts.push_back(p.toStdString());
    const QString out = dir_->path() + QStringLiteral("/print.pdf");
    std::string error;
    if (!joinPdf(parts, out.toStdString(), error)) {
        message_ = QStringLiteral("The printed pages could not be joined: %1").arg(q(error));
        emit finished(false);
        return;
    }
    pdf_ = out;
    // The pages stay in the pool after the run; a blank one takes the place of the return's
    // contents.
    for (Lane& l : lanes_) l.page->load(QUrl(QStringLiteral("about:blank")));
    emit finished(true);
}

// Only the first call counts. Several lanes may fail or time out together, yet finished is sent
// once, and a cancel after the end does nothing.
void PrintRun::fail(const QString& message) {
    if (done_) return;
    done_ = true;
    if (counted_) --activeRuns;
    message_ = message;
    // The pages already written are given up too: pdf_ is never set, so part of a job is not
    // printed.
    pagePdfs_.clear();
    for (Lane& l : lanes_) {
        l.timer->stop();
        l.page->triggerAction(QWebEnginePage::Stop);
    }
    emit finished(false);
}

// ---------------------------------------------------------------- the desktop's command

namespace {

// Prints the joined PDF with the printer dialog; a printer set to PDF
// output gets the file itself, saved where the person chose.
void toPrinter(QWidget* parent, const QString& pdf) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(paper());
    // The 10 points at the top are already part of the joined pages; a margin here would add them
    // a second time.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print"));
    if (dialog.exec() != QDialog::Accepted) return;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        std::string message;
        if (!savePrintedPdf(pdf, printer.outputFileName().toStdString(), message)) t1::MsgBox(message);
        return;
    }
    QPdfDocument doc;
    if (doc.load(pdf) != QPdfDocument::Error::None) {
        t1::MsgBox("The printed pages could not be read.");
        return;
    }
    // Each page goes to the printer as a picture of 300 dots an inch (the
    // barcodes' modules stay whole dots; a finer picture only costs memory).
    printer.setResolution(300);
    QPainter painter;
    if (!painter.begin(&printer)) {
        t1::MsgBox("The printer could not be started.");
        return;
    }
    // Read after the dialog, so it follows the paper chosen there. For the page set above, 612
    // points are 8.5 inches, or 2550 dots at 300 an inch.
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    for (int i = 0; i < doc.pageCount(); ++i) {
        // Only between pages: the painter starts on a first page, and a call before it would put
        // out a blank sheet.
        if (i > 0) printer.newPage();
        const QImage image = doc.render(i, area.size());
        painter.drawImage(QRect(QPoint(0, 0), area.size()), image);
    }
    painter.end();
}

} // namespace

bool savePrintedPdf(const QString& pdf, const std::string& target, std::string& message) {
    QFile in(pdf);
    if (!in.open(QIODevice::ReadOnly)) {
        message = "The printed pages could not be read: " + in.errorString().toStdString();
        return false;
    }
    const QByteArray bytes = in.readAll();
    // Refused before the target is touched, so an existing file is not replaced by an empty one.
    if (bytes.isEmpty()) {
        message = "The printed pages could not be read.";
        return false;
    }
    std::string refusal;
    if (!t1::writeFileAtomically(target, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                                 &refusal, {}, "the PDF")) {
        message = t1::failedToSave(refusal);
        return false;
    }
    return true;
}

// Given out by reference, so another receiver can take the printer dialog's place. An empty one is
// allowed: the PDF is then made but goes nowhere.
PrintHandOff& printHandOff() {
    static PrintHandOff handOff = toPrinter;
    return handOff;
}

void registerPrintView() {
    t1app::registerFeature("print", [](t1app::MainWindow& window, const std::string& arg) {
        const QString folder = window.edit() ? window.edit()->printDir : QString();
        auto* run = new PrintRun(folder, &window);
        // The print sheet: the window waits while the pages are printed, and
        // Cancel stops the run.
        // It says what it prints: the return for the CRA is not the T1 as the
        // form view shows it.
        const QString what =
            arg == "print for CRA"
                ? QStringLiteral("Printing your return to mail to the CRA: the identification pages and the 2D "
                                 "barcodes, the rest of the T1 condensed (each line's number, description and "
                                 "amount), and the schedules and forms the CRA takes on paper.\n\nTo print every "
                                 "form as it looks on screen, use File > Print All.")
                : QStringLiteral("Printing...");
        auto* sheet = new QProgressDialog(&window);
        sheet->setObjectName(QStringLiteral("printSheet"));
        auto* label = new QLabel(what, sheet);
        label->setWordWrap(true);
        label->setMinimumWidth(420);
        sheet->setLabel(label);
        sheet->setCancelButtonText(QStringLiteral("Cancel"));
        // A range of 0 to 0 shows a moving bar without a percentage until the first progress
        // signal brings the total.
        sheet->setRange(0, 0);
        sheet->setWindowModality(Qt::WindowModal);
        sheet->setMinimumDuration(0);
        QObject::connect(sheet, &QProgressDialog::canceled, run, &PrintRun::cancel);
        QObject::connect(run, &PrintRun::progress, sheet, [sheet](int done, int total) {
            sheet->setMaximum(total);
            sheet->setValue(done);
        });
        QObject::connect(run, &PrintRun::finished, &window, [run, sheet, &window](bool ok) {
            // deleteLater, not delete: the signal comes from inside the run's own methods, and its
            // message and PDF path are still read below.
            sheet->deleteLater();
            run->deleteLater();
            if (!ok && run->message() == QStringLiteral("Printing was cancelled.")) return;
            if (!ok) {
                t1::MsgBox(run->message().toStdString());
                return;
            }
            // The PDF lies in the run's temporary folder, which goes when the run is deleted. The
            // receiver must be done with the file, or have copied it, before it returns.
            if (printHandOff()) printHandOff()(&window, run->pdf());
        });
        bool started = false;
        if (arg == "print for CRA") started = run->startJob(JobKind::Mailing);
        else if (arg == "print all") started = run->startJob(JobKind::AllForms);
        else {
            // A single form: the copy on screen, on the page the command named.
            t1::Taxpayer* tp = t1::currentReturn();
            t1::FormBase* def = tp ? tp->form(t1::currPrintForm) : nullptr;
            // The ID is read from its first copy whatever the screen says, and a negative copy
            // number is raised to 0 before it becomes unsigned.
            const int copy = platform::screen().form == "ID" ? 0 : platform::screen().copy;
            // A missing return or form gives a null copy, which startSingle answers with its
            // message. `arg` is taken as the page name unchecked; an unknown one ends in
            // pageFile's error.
            started = run->startSingle(def ? def->copy(static_cast<size_t>(std::max(copy, 0))) : nullptr, arg);
        }
        // A start that fails does not send finished, so the sheet and the run are cleared away
        // here.
        if (!started) {
            sheet->deleteLater();
            t1::MsgBox(run->message().toStdString());
            run->deleteLater();
            return;
        }
        // Still in time: the first page loads from the event loop, so finished can't have removed
        // the sheet yet.
        sheet->show();
    });
}

} // namespace t1print
