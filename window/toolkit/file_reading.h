// Reading a whole file for a text area: up to a capacity, every failing read reported with the
// system's reason, on a worker thread so that the window stays painted and a read that takes long
// (a slow disk) can be cancelled.
#pragma once

#include <QIODevice>
#include <QString>

#include <atomic>
#include <cstddef>
#include <string>

class QWidget;

namespace homophon::toolkit {

struct FileRead {
    enum class Outcome {
        Read,        // `bytes` holds the file, or its first capacity + 1 bytes
        Unreadable,  // no regular file, it did not open, or a read failed (also after some bytes)
        Cancelled,
    };
    Outcome outcome = Outcome::Read;
    std::string bytes;
    QString reason;  // why it is Unreadable, in the system's words where it gave any
};

// Reads `device` to its end, or to one byte past `capacity`, so that an endless source ends the
// read too. A read that fails makes the whole Unreadable: Qt's read() gives -1 for it, where an
// empty QByteArray would not tell it from the end. `cancelled` is looked at between reads; `done`
// counts the bytes read so far.
FileRead readUpTo(QIODevice& device, std::size_t capacity, const std::atomic<bool>& cancelled,
                  std::atomic<qint64>& done);

// Opens and reads `fileName` as readUpTo does, on a worker thread, and waits for it without
// taking the user's input. Once that takes longer than a moment, a modal progress dialog over
// `owner` shows how far it is and offers "Abbrechen"; cancelling returns at once, even while the
// worker still waits for a read that does not return, and the worker's result is dropped.
// Only regular files (or links to them) are read: a FIFO or a device is Unreadable without being
// opened, since opening a FIFO waits for a writer, and a read of one for its end, without limit.
FileRead readFile(const QString& fileName, std::size_t capacity, QWidget* owner);

}  // namespace homophon::toolkit
