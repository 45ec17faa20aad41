// One QApplication for every window test. Runs headless unless the caller picked a platform.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest does so at build time) needs no window system.
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QApplication app(argc, argv);
    // Tests close windows but never run the event loop that closing would quit.
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
