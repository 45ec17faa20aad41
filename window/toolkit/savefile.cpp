#include "window/toolkit/savefile.h"

#include <QSaveFile>

#include "window/toolkit/dialogs.h"
#include "window/toolkit/handlers.h"

namespace homophon::toolkit {
namespace {

[[noreturn]] void cannotSave(const QString& fileName, const QString& reason) {
    throw Error(
        QStringLiteral("Datei %1 kann nicht gespeichert werden: %2.").arg(fileName, reason));
}

}  // namespace

void saveToFile(const QString& fileName, std::string_view bytes) {
    QSaveFile file(fileName);
    // Unbuffered: Qt 6.4 commits a file whose buffered bytes failed to reach the disk (a full
    // disk then leaves a cut-off file in place of the good one); written straight through, every
    // write reports its own failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        cannotSave(fileName, file.errorString());
    }
    // A write that stops short (a full disk, a size limit) says why only on the next attempt.
    const char* rest = bytes.data();
    auto left = static_cast<qint64>(bytes.size());
    while (left > 0) {
        const qint64 written = file.write(rest, left);
        if (written <= 0) {
            cannotSave(fileName, file.errorString());
        }
        rest += written;
        left -= written;
    }
    if (!file.commit()) {
        cannotSave(fileName, file.errorString());
    }
}

}  // namespace homophon::toolkit
