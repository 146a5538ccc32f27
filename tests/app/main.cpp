// One application for every test of the shell: the web engine can be
// started once per process only.
#include "print/view/PrintView.h"
#include "tests/app/Harness.h"

#include "review/view/ReviewWindow.h"
#include "planners/view/PlannerView.h"
#include "cra/view/CraView.h"
#include "app/SceneGraph.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string_view>

namespace t1app::test {
QString privateFolder;
}

int main(int argc, char** argv) {
    // Listing the cases (test discovery) needs no application and no display.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--gtest_list_tests") {
            ::testing::InitGoogleTest(&argc, argv);
            return RUN_ALL_TESTS();
        }
    // Headless by default: an offscreen display and the web engine without
    // its sandbox (the tests may run as root). A value already set wins.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").isEmpty()) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    // The tests' own cache, configuration and data folders, whoever runs
    // them: nothing is written into the user's.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/t1-app-tests-XXXXXX"));
    if (!folder.isValid()) return 1;
    t1app::test::privateFolder = folder.path();
    for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        const QString path = folder.path() + QLatin1Char('/') + QString::fromLatin1(name).mid(4).toLower();
        QDir().mkpath(path);
        qputenv(name, path.toUtf8());
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VantorelleTest"));
    QCoreApplication::setApplicationName(QStringLiteral("AppTests"));
    // The form view draws as the application's does on this machine.
    t1app::useSceneGraph();
    t1review::registerReviewView();
    t1planners::registerPlannerView();
    t1print::registerPrintView();
    // No printer dialog in a test: a test that prints looks at the PDF.
    t1print::printHandOff() = [](QWidget*, const QString&) {};
    t1cra::registerCraView();
    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    t1app::test::Harness::shutDown();
    return rc;
}
