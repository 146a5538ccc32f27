// t1printpdf: the offscreen printer behind `t1calc --print FILE.pdf`. It
// takes t1calc's whole command line, builds the same return (the entries,
// --open, --couple), then prints one return for mailing, as the desktop's
// File > Print for CRA does with that return chosen, and writes the joined
// PDF to FILE: the taxpayer's, or the spouse's for FILE.pdf@2 ("@1" names
// the taxpayer's, so a file whose own name ends in "@2" is FILE@2@1). FILE
// is written as the desktop writes a printed return (savePrintedPdf): a new
// one for its owner only, a file the user may not write refused, with the
// reason and status 2. Messages the print would show go to standard error.
#include "forms/FormsState.h"
#include "model/Accessors.h"
#include "model/Globals.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/CoreDumps.h"
#include "platform/Platform.h"
#include "print/view/PrintView.h"
#include "review/Run.h"
#include "tools/Driver.h"

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// What the print would show, on standard error; questions take their
// first answer ("OK", "Yes").
class ErrorAlerts final : public platform::Alerts {
public:
    int runAlert(const std::string&, const std::string&, const std::string& body,
                 const std::vector<std::string>& buttons) override {
        std::fprintf(stderr, "%s\n", body.c_str());
        return buttons.empty() ? -1 : 0;
    }
};

std::string appDirectory() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path();
    if (fs::exists(dir / "config" / "form.lst")) return dir.string();
    const fs::path share = dir.parent_path() / "share" / "t1";
    if (fs::exists(share / "config" / "form.lst")) return share.string();
    return dir.string();
}

// Only a regular file is written over, or a new one made.
bool writableTarget(const std::string& path, std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        why = "Cannot write " + path + ": " + ec.message();
        return false;
    }
    if (fs::exists(st) && !fs::is_regular_file(st)) {
        why = path + " is not a regular file; the printed return was not written.";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    platform::turnCoreDumpsOff();
    std::vector<std::string> args;
    std::string target;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--print") {
            if (i + 1 >= argc || !*argv[i + 1]) {
                std::fputs("--print needs a file name\n", stderr);
                return 2;
            }
            target = argv[++i];
        } else {
            args.push_back(a);
        }
    }
    if (target.empty()) {
        std::fputs("usage: t1printpdf --print FILE.pdf[@1|@2] [t1calc's options]\n", stderr);
        return 2;
    }
    // Which return: "@2" the spouse's, "@1" (or none) the taxpayer's.
    int ret = 0;
    if (target.size() > 2 && target[target.size() - 2] == '@' &&
        (target.back() == '1' || target.back() == '2')) {
        ret = target.back() - '1';
        target.resize(target.size() - 2);
    }
    std::string why;
    if (!writableTarget(target, why)) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 2;
    }
    t1::myAppDirectory = appDirectory();
    std::string out, err;
    const int rc = t1::driver::run(args, out, err);
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    if (rc != 0) return rc;

    // Offscreen; the web engine's sandbox cannot start as root.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    int qargc = 1;
    char* qargv[] = {argv[0], nullptr};
    QApplication app(qargc, qargv);

    ErrorAlerts alerts;
    platform::Services s = platform::services();
    s.alerts = &alerts;
    platform::install(s);

    // The return printed is the one asked for, with its own province; its
    // review decides the barcodes. Without a window no Review row can be
    // ticked: a return the review finds no Error in counts as done.
    if (ret >= t1::session().taxpayerNumber || !t1::taxpayerAt(ret)) {
        std::fputs("The spouse's return (@2) needs --couple\n", stderr);
        return 2;
    }
    t1::session().currTaxpayer = ret;
    t1::currProvince = t1::getFieldValue("dec31_province", "ID", 0, ret).str();
    t1print::jobBuilders().review = [](t1::Taxpayer& tp) {
        t1::review::ReviewRun& review = t1::review::reviewRun();
        review.review_return();
        tp.barcodeReviewDone = tp.returnReviewed && review.list.errorNum == 0;
    };
    t1print::reviewForPrint();
    t1print::PrintRun run(QString::fromStdString(t1::myAppDirectory) + QStringLiteral("/config/Print/"));
    int status = 0;
    QObject::connect(&run, &t1print::PrintRun::finished, &app, [&](bool ok) {
        if (!ok) {
            std::fprintf(stderr, "%s\n", run.message().toStdString().c_str());
            status = 2;
        } else if (std::string message; !t1print::savePrintedPdf(run.pdf(), target, message)) {
            // Written as the desktop writes it; a refusal says why.
            std::fprintf(stderr, "%s\n", message.c_str());
            status = 2;
        }
        app.quit();
    });
    if (!run.startJob(t1print::JobKind::Mailing)) {
        std::fprintf(stderr, "%s\n", run.message().toStdString().c_str());
        return 2;
    }
    app.exec();
    return status;
}
