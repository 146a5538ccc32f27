// One application for every test of the shell: the web engine can be
// started once per process only.
#include "tests/app/Harness.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    // Headless by default: an offscreen display, the web engine without its
    // sandbox (the tests may run as root), caches and settings in the build
    // tree. A value already in the environment wins.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox", 0);
    setenv("XDG_CACHE_HOME", T1_BUILD_DIR "/app/test-cache", 0);
    setenv("XDG_CONFIG_HOME", T1_BUILD_DIR "/app/test-config", 0);
    // Listing the cases (test discovery) needs no application and no display.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--gtest_list_tests") {
            ::testing::InitGoogleTest(&argc, argv);
            return RUN_ALL_TESTS();
        }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VantorelleTest"));
    QCoreApplication::setApplicationName(QStringLiteral("AppTests"));
    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    t1app::test::Harness::shutDown();
    return rc;
}
