#include "window/toolkit/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace homophon::toolkit {

bool useQtTexts(const QLocale& locale) {
    QLocale::setDefault(locale);
    const QString places[] = {
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
    };
    // "qt" is the catalogue of all modules that the Windows deploy step writes (and Debian ships
    // as one that loads the others); "qtbase" holds the texts of the modules used here.
    const QString catalogues[] = {QStringLiteral("qt"), QStringLiteral("qtbase")};
    for (const QString& place : places) {
        for (const QString& catalogue : catalogues) {
            // Owned by the application, which needs it for as long as it runs.
            auto* translator = new QTranslator(QCoreApplication::instance());
            if (translator->load(locale, catalogue, QStringLiteral("_"), place)) {
                QCoreApplication::installTranslator(translator);
                return true;
            }
            delete translator;
        }
    }
    return false;
}

}  // namespace homophon::toolkit
