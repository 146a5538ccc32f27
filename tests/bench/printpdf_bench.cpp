// Printing a couple's whole return to PDF: both returns' all-forms jobs,
// each page loaded, filled, stamped and written, and the pages joined. The
// wall time of the two runs is printed beside its target (3 s).
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "print/view/PrintView.h"
#include "tools/Driver.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path();
    // The benchmark sits in tests/bench of the build tree; config/ is two up.
    t1::myAppDirectory = (dir / ".." / "..").lexically_normal().string();
    const std::vector<std::string> args = {
        "--set", "ID.first_name=Anne",   "--set", "ID.last_name=Martin",  "--set", "ID.SIN=046454286",
        "--set", "ID.married=X",         "--set", "ID.DOB_year=1970",     "--set", "ID.DOB_month=5",
        "--set", "ID.DOB_day=17",        "--set", "ID.dec31_province=ON", "--couple",
        "--set", "T4.box14=82000",       "--set", "T4.box22=15000",       "--set", "T5.box13=1200",
        "--set", "T4@2.box14=46000",     "--set", "T4@2.box22=6900",
    };
    std::string out, err;
    if (const int rc = t1::driver::run(args, out, err); rc != 0) {
        std::fprintf(stderr, "%s", err.c_str());
        return rc;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QString pages = QString::fromStdString(t1::myAppDirectory) + QStringLiteral("/config/Print/");

    // The web engine's first start is the application's, not the print's.
    {
        t1print::PrintRun warm(pages);
        t1::session().currTaxpayer = 0;
        QObject::connect(&warm, &t1print::PrintRun::finished, &app, &QCoreApplication::quit);
        if (!warm.startSingle(t1::currentReturn()->form("T4")->copy(0), "T4")) return 1;
        app.exec();
    }
    QElapsedTimer clock;
    clock.start();
    int pagesPrinted = 0;
    for (int ret = 0; ret < 2; ++ret) {
        t1::session().currTaxpayer = ret;
        t1print::PrintRun run(pages);
        bool ok = false;
        QObject::connect(&run, &t1print::PrintRun::finished, &app, [&](bool good) {
            ok = good;
            app.quit();
        });
        if (!run.startJob(t1print::JobKind::AllForms)) return 1;
        app.exec();
        if (!ok) {
            std::fprintf(stderr, "%s\n", run.message().toStdString().c_str());
            return 1;
        }
        pagesPrinted += static_cast<int>(run.pagePdfs().size());
    }
    const double s = clock.nsecsElapsed() / 1e9;
    std::printf("%-46s %10.3g %-3s  %-24s%s\n", "printing a couple's whole return to PDF", s, "s", "target under 3 s",
                s < 3 ? "  met" : "  NOT MET");
    std::printf("(%d print pages)\n", pagesPrinted);
    return 0;
}
