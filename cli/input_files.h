// A command's input: the files its command line names, read one after another as one stream,
// as cat reads them; "-" or no name at all is standard input.
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <vector>

namespace homophon::cli {

class InputFiles {
  public:
    // Opens every named file at once, so that a wrong name stops the command before it writes
    // anything. Throws CliError naming the file that cannot be opened, with the system's reason.
    explicit InputFiles(const QStringList& names);

    // A stream that is open already; it stays open.
    explicit InputFiles(std::FILE* stream);

    // Reads up to `size` bytes, file after file; fewer only once the last file has ended.
    // Throws CliError naming the file on a read error.
    std::size_t read(char* buffer, std::size_t size);

  private:
    struct Closer {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };

    struct File {
        std::FILE* stream;
        QString name;                            // empty for standard input
        std::unique_ptr<std::FILE, Closer> own;  // empty for standard input
    };

    std::vector<File> files_;
    std::size_t current_ = 0;
};

}  // namespace homophon::cli
