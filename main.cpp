// Program entry: one window, whose closing ends the program.
#include <QApplication>

#include "window/Unit1.h"
#include "window/toolkit/translations.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Homophon"));
    // Ties the window to the installed desktop entry and its icon (Wayland needs this).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.homophon.Homophon"));
    toolkit::useQtTexts(QLocale(QLocale::German, QLocale::Germany));
    TForm1 form;
    Form1 = &form;
    form.show();
    const int status = QApplication::exec();
    Form1 = nullptr;
    return status;
}
