/*
 * Opens the guide window and the about box for a parent window. The guide is found again by its
 * object name, so no pointer is kept between calls: the first call builds it, a later one
 * refreshes, shows and raises the same window. The about box is built anew at each call and
 * deletes itself when closed.
 */
#include "window/help/helpwindow.h"

#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "lesson/help.h"
#include "window/toolkit/phrases.h"

namespace homophon::window {

QWidget* showGuide(QWidget* parent) {
    auto* guide = parent->findChild<QWidget*>(QStringLiteral("GuideWindow"));
    if (guide == nullptr) {
        guide = new QWidget(parent, Qt::Window);
        guide->setObjectName(QStringLiteral("GuideWindow"));
        auto* text = new QTextBrowser(guide);
        text->setObjectName(QStringLiteral("GuideText"));
        auto* layout = new QVBoxLayout(guide);
        layout->addWidget(text);
        guide->resize(720, 600);
    }
    retranslateGuide(guide);
    guide->show();
    guide->raise();
    guide->activateWindow();
    return guide;
}

void retranslateGuide(QWidget* guide) {
    guide->setWindowTitle(toolkit::phrase("help.guide.title"));
    auto* text = guide->findChild<QTextBrowser*>(QStringLiteral("GuideText"));
    text->setAccessibleName(toolkit::phrase("help.guide"));
    const QString html = QString::fromUtf8(lesson::guideHtml().data(),
                                           static_cast<qsizetype>(lesson::guideHtml().size()));
    // toHtml() would give back Qt's own markup, not the text handed in, so that text is kept in a
    // property to compare with. Without the comparison each reopening would lay out the same guide
    // again and lose the reader's place.
    if (text->property("shownHtml").toString() != html) {
        text->setHtml(html);
        text->setProperty("shownHtml", html);
    }
}

QWidget* showAbout(QWidget* parent) {
    auto* box =
        new QMessageBox(QMessageBox::Information, toolkit::phrase("help.about.title"),
                        toolkit::phrase("help.about.text", {QStringLiteral(HOMOPHON_VERSION)}),
                        QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("AboutBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
    return box;
}

}  // namespace homophon::window
