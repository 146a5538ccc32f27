// One application for every test of the shell: the web engine can be
// started once per process only.
#include "tests/app/Harness.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VantorelleTest"));
    QCoreApplication::setApplicationName(QStringLiteral("AppTests"));
    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    t1app::test::Harness::shutDown();
    return rc;
}
