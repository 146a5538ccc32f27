// The desktop application: builds the model of both returns, prepares the
// working configuration folder and shows the identification form. A return
// file named on the command line is opened once the window is up.
#include "app/AppConfig.h"
#include "app/AppDelegate.h"
#include "app/MainWindow.h"
#include "app/QtPlatform.h"
#include "app/SceneGraph.h"
#include "interview/view/InterviewView.h"
#include "model/Messages.h"
#include "planners/view/PlannerView.h"
#include "platform/CoreDumps.h"
#include "platform/HeapSteps.h"
#include "review/view/ReviewWindow.h"
#include "print/view/PrintView.h"
#include "cra/view/CraView.h"

#include "app/ViewEdit.h"
#include "document/WorkBook.h"

#include <QApplication>
#include <QDateTime>
#include <QLibraryInfo>
#include <QTimer>
#include <QVersionNumber>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <unistd.h>

namespace {
// T1_STARTUP_TIMING set: the wall-clock time (milliseconds since the epoch)
// at each step of the start, for tools/startup-time.sh; "hold" keeps the
// application running once it has reported (tools/quit-time.sh).
bool timing = false;
void mark(const char* step) {
    if (!timing) return;
    std::printf("t1desk mark %s %lld\n", step, static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv) {
    const char* timingWanted = std::getenv("T1_STARTUP_TIMING");
    timing = timingWanted != nullptr;
    const bool holdAfterTiming = timing && std::string_view(timingWanted) == "hold";
    mark("main");
    platform::turnCoreDumpsOff();
    platform::growHeapInLargeSteps();
    // The web engine's sandbox cannot start as root: without this, a start as
    // root (not through run.sh, which sets it too) would end with no window.
    if (geteuid() == 0) {
        const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--no-sandbox")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox " + flags);
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    mark("application");
    QCoreApplication::setOrganizationName(QStringLiteral("Vantorelle"));
    QCoreApplication::setApplicationName(t1app::identifierFolder(QString::fromLatin1(t1app::kAppIdentifier)));
    // Before the first window: the form view draws with the graphics card,
    // or with Qt Quick's software renderer where the only OpenGL is a
    // software rasterizer.
    const t1app::SceneGraph sceneGraph = t1app::useSceneGraph();
    mark("scene-graph-chosen");

    t1print::registerPrintView();
    t1app::QtServices services;
    t1app::MainWindow::Options options;
    options.appDir = t1app::resourceFolder(QCoreApplication::applicationDirPath());
    options.interviewPane = [](QWidget* parent, t1app::ViewEdit* edit, t1app::ViewNavigate* navigate) {
        return new t1app::InterviewView(parent, edit, navigate);
    };
    t1review::registerReviewView();
    t1cra::registerCraView();
    t1app::MainWindow window(services, options);
    mark("window-built");
    t1planners::registerPlannerView();

    const QVersionNumber v = QLibraryInfo::version();
    char build[64];
    std::snprintf(build, sizeof build, "Build number: %f", v.majorVersion() + v.minorVersion() / 100.0);
    t1::logLine(build);
    t1::logLine(std::string("Form view drawn by the ") + t1app::sceneGraphName(sceneGraph) + " scene graph");

    // T1_STARTUP_TIMING set: once the identification form has loaded and
    // been filled, print the wall-clock time (milliseconds since the epoch)
    // and quit; tools/startup-time.sh measures the start-up with it.
    if (timing) {
        QObject::connect(window.edit(), &t1app::ViewEdit::pageReady, &app, [&app, holdAfterTiming] {
            std::printf("t1desk ready %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            std::fflush(stdout);
            if (holdAfterTiming) return;
            // Once the load that reports it is over: a window asked to close
            // while the model is busy stays open, and the quit with it.
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        });
    }
    window.show();
    mark("window-shown");
    window.startUp();
    mark("model-and-folder-ready");
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) {
        const std::string file = args.at(1).toStdString();
        QTimer::singleShot(0, &window, [&window, file] { window.delegate()->openFile(file); });
    }
    const int status = app.exec();
    // The window has closed: the return was saved, or left unsaved on the
    // person's word, and every setting was written when it was set. A print
    // still running takes its folder of pages with it; the rest (windows, the
    // web engine, the model) is not taken down piece by piece, which only
    // made the quit slow, but ends with the process.
    for (t1print::PrintRun* run : window.findChildren<t1print::PrintRun*>()) delete run;
    // The lock file beside the return goes as it would on closing the file.
    if (t1::thisWorkBook) t1::thisWorkBook->fileLock.release();
    std::fflush(nullptr);
    std::_Exit(status);
}
