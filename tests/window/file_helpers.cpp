#include "file_helpers.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>

#include <gtest/gtest.h>

#include <csignal>

namespace homophon::test {

void writeBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}

std::string readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll().toStdString();
}

QString cannotOpen(const QString& path, QString reason) {
    // With no reason given, the file is opened here to get the system's own wording, so it must
    // still be unreadable at this moment.
    if (reason.isEmpty()) {
        QFile file(path);
        EXPECT_FALSE(file.open(QIODevice::ReadOnly)) << path.toStdString() << " opens";
        reason = file.errorString();
    }
    // Both values go in with one call, so a "%2" inside the path is not taken for a placeholder.
    return QString::fromUtf8("Datei %1 kann nicht geöffnet werden: %2.").arg(path, reason);
}

QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

bool dropFile(QWidget& area, const QString& file) {
    // A text area scrolls, and its viewport is the widget that receives the drag events.
    auto* scroller = qobject_cast<QPlainTextEdit*>(&area);
    QWidget* target = scroller != nullptr ? scroller->viewport() : &area;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    data.setText(QUrl::fromLocalFile(file).toString());  // as file managers also offer
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

#if defined(__unix__) || defined(__APPLE__)
// Lowers only the soft limit, so that the destructor may raise it again. The signal must be
// ignored, because by default SIGXFSZ ends the process before the write can return its error.
FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, old_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
}
#endif

}  // namespace homophon::test
