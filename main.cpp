// Program entry: one window, whose closing ends the program.
#include <QApplication>

#include "window/form/Unit1.h"
#include "window/toolkit/translations.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Homophon"));
    // Ties the window to the installed desktop entry and its icon (Wayland needs this).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.homophon.Homophon"));
    // The name under which the platform keeps the window's place, size, zoom and language.
    QCoreApplication::setOrganizationName(QStringLiteral("Homophon"));
    // German unless English was chosen, whatever the system's locale.
    homophon::toolkit::useLanguage(
        homophon::toolkit::keptLanguage().value_or(homophon::lesson::Language::German));
    homophon::window::TForm1 form;
    form.RememberAs(QStringLiteral("MainWindow"));
    form.show();
    return QApplication::exec();
}
