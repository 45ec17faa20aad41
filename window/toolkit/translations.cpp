#include "window/toolkit/translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLibraryInfo>
#include <QPointer>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

namespace homophon::toolkit {

namespace {

const QString kLanguageKey = QStringLiteral("Language");

// The translator of Qt's texts installed last, which the next language replaces.
QPointer<QTranslator>& installedQtTexts() {
    static QPointer<QTranslator> translator;
    return translator;
}

QLocale localeOf(lesson::Language language) {
    return language == lesson::Language::German ? QLocale(QLocale::German, QLocale::Germany)
                                                : QLocale(QLocale::English, QLocale::UnitedKingdom);
}

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

bool useQtTexts(const QLocale& locale) {
    QLocale::setDefault(locale);
    if (QTranslator* old = installedQtTexts()) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    if (locale.language() == QLocale::English) {
        return true;  // Qt's own texts are English
    }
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
                installedQtTexts() = translator;
                return true;
            }
            delete translator;
        }
    }
    return false;
}

void useLanguage(lesson::Language language) {
    lesson::setCurrentLanguage(language);
    useQtTexts(localeOf(language));
    // A translator installed or removed tells the windows later, through the event queue, and
    // not at all where the language has no Qt catalogue: they are told at once here, so that
    // every window reads its texts anew before the next user action.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
    }
}

std::optional<lesson::Language> keptLanguage() {
    const QString tag = QSettings().value(kLanguageKey).toString();
    return lesson::languageOfTag(tag.toStdString());
}

void keepLanguage(lesson::Language language) {
    QSettings().setValue(kLanguageKey, fromView(lesson::languageTag(language)));
}

}  // namespace homophon::toolkit
