/*
 * Opens all inputs up front, then serves them as one byte stream, with current_ marking the file
 * being read. Streams opened here are closed through their owner; standard input and a stream
 * passed in have a null owner and stay open.
 */
#include "input_files.h"

#include "errors.h"
#include "platform.h"

namespace homophon::cli {

namespace {

std::string quotedName(const QString& name) {
    return quoted(name).toStdString();
}

}  // namespace

InputFiles::InputFiles(const QStringList& names) {
    if (names.isEmpty()) {
        files_.push_back({stdin, {}, nullptr});
    }
    for (const QString& name : names) {
        if (name == "-") {
            files_.push_back({stdin, {}, nullptr});
            continue;
        }
        std::FILE* stream = openForReading(name);
        if (stream == nullptr) {
            throw CliError("cannot open " + quotedName(name) + ": " + lastSystemError());
        }
        files_.push_back({stream, name, std::unique_ptr<std::FILE, Closer>(stream)});
    }
    useAsBinaryStream(stdin);
}

InputFiles::InputFiles(std::FILE* stream) {
    files_.push_back({stream, {}, nullptr});
}

std::size_t InputFiles::read(char* buffer, std::size_t size) {
    std::size_t got = 0;
    while (got < size && current_ < files_.size()) {
        const File& file = files_[current_];
        got += std::fread(buffer + got, 1, size - got, file.stream);
        // A short fread means either an error or the end of the file, so the error is ruled out
        // before moving on.
        if (std::ferror(file.stream)) {
            const std::string reason = lastSystemError();
            throw CliError(file.name.isEmpty()
                               ? "cannot read the input: " + reason
                               : "cannot read " + quotedName(file.name) + ": " + reason);
        }
        // For a 10-byte request, a 4-byte file gives 4 and the next file is asked for the
        // remaining 6.
        if (got < size) {
            std::clearerr(file.stream);  // standard input may be read again after "-"
            ++current_;
        }
    }
    return got;
}

}  // namespace homophon::cli
