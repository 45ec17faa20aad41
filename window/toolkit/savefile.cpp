#include "window/toolkit/savefile.h"

#include <QFileInfo>
#include <QSaveFile>

#include "window/toolkit/dialogs.h"
#include "window/toolkit/handlers.h"
#include "window/toolkit/phrases.h"

namespace homophon::toolkit {
namespace {

[[noreturn]] void cannotSave(const QString& fileName, const QString& reason) {
    throw Error(phrase("form.files.cannotSave", {fileName, reason}));
}

// The file that a save to `fileName` must write: the name itself, or the end of the chain of
// links it starts (also when that end does not exist yet).
QString realTarget(const QString& fileName) {
    QString target = fileName;
    // A loop of links never ends in a file; the bound stops at it, which then cannot be opened.
    for (int links = 0; links < 40 && QFileInfo(target).isSymLink(); ++links) {
        target = QFileInfo(target).symLinkTarget();
    }
    return target;
}

void writeAll(QSaveFile& file, const QString& fileName, std::string_view bytes) {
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
}

}  // namespace

void saveToFile(const QString& fileName, std::string_view bytes) {
    const QString target = realTarget(fileName);
    const QFileInfo info(target);
    // A device or a FIFO would become a regular file by the rename below; and writing into one
    // could wait for a reader without end. Folders are left to the open, which names them.
    if (info.exists() && !info.isFile() && !info.isDir()) {
        cannotSave(fileName, phrase("form.files.notRegular"));
    }
    QSaveFile file(target);
    // Unbuffered: Qt 6.4 commits a file whose buffered bytes failed to reach the disk (a full
    // disk then leaves a cut-off file in place of the good one); written straight through, every
    // write reports its own failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        cannotSave(fileName, file.errorString());
    }
    writeAll(file, fileName, bytes);
    if (!file.commit()) {
        cannotSave(fileName, file.errorString());
    }
}

}  // namespace homophon::toolkit
