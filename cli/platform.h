// The few things that differ between the systems the tool runs on.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>
#include <string>

namespace homophon::cli {

// Makes a standard stream pass bytes through unchanged (Windows would otherwise turn LF into
// CR LF on output and stop reading at Ctrl-Z), and leaves buffering to the tool's own chunks.
void useAsBinaryStream(std::FILE* stream);

// Whether a standard stream is a terminal (a progress line then makes sense on it).
bool isTerminal(std::FILE* stream);

// The tool's command-line arguments. On systems whose arguments are bytes, each byte that is not
// part of well-formed UTF-8 becomes the lone surrogate U+DC00 + byte, so that a file name in
// another encoding keeps its bytes and opens (Qt's own decoding would turn them into U+FFFD).
QStringList argumentsOf(int argc, char** argv);

// Opens a file for reading by a name from argumentsOf; nullptr, with errno set, when it fails.
std::FILE* openForReading(const QString& name);

// Whether the files named `first` and `second` are one, or the file `name` is the one open on
// `stream`: the same device and inode where the system has them (a hard link, a symlink or
// another spelling of the path is the same file), otherwise the same canonical path, and then a
// stream is never the file. False when a name does not exist.
bool isSameFile(const QString& first, const QString& second);
bool isFileOfStream(const QString& name, std::FILE* stream);

// Writes `size` bytes of `text` to standard error from a signal handler, with nothing but the
// system's own write call.
void writeFromSignalHandler(const char* text, std::size_t size);

// The system's reason for the last failed call on a C stream.
std::string lastSystemError();

// The standard streams by their descriptor numbers.
enum class StandardStream { Input = 0, Output = 1, Error = 2 };

// The first of standard input, output and error that was closed when the program started. It
// must be asked before anything opens a file: the system hands out the lowest free descriptor,
// so the next file opened (such as Qt's event notifier) would take the closed stream's place,
// and the tool would read its input from there or write its output into it.
std::optional<StandardStream> firstClosedStandardStream();

}  // namespace homophon::cli
