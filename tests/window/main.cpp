// One QApplication for every window test. Runs headless unless the caller picked a platform.
#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QRect>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "window/toolkit/form.h"
#include "window/toolkit/question.h"
#include "window/toolkit/translations.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest does so at build time) needs no window system.
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The settings a window keeps go into a folder of this run, never the user's own.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Homophon"));
    const QApplication app(argc, argv);
    // Tests close windows but never run the event loop that closing would quit.
    QApplication::setQuitOnLastWindowClosed(false);
    // As the program starts: Qt's own texts in German.
    homophon::toolkit::useQtTexts(QLocale(QLocale::German, QLocale::Germany));
    // A screen that holds the window at its designed size (Qt's offscreen screen is 800x600);
    // the geometry tests choose screens of their own. A real screen is taken as it is.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        homophon::toolkit::TForm::setAvailableArea(QRect(0, 0, 1920, 1200));
    }
    // The steps that empty an unsaved key set ask first; a test that means the question queues
    // its answer, every other one lets the key set go, as "Verwerfen" does.
    homophon::toolkit::answerUnqueuedWith(homophon::toolkit::UnsavedChoice::Discard);
    return RUN_ALL_TESTS();
}
