// Files for the window tests: written and read back byte for byte, and a file dropped onto a
// control as a file manager drops it.
#pragma once

#include <QString>
#include <QWidget>

#include <string>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif

namespace homophon::test {

void writeBytes(const QString& path, const std::string& bytes);
// The file's bytes; fails the test when it cannot be read.
std::string readBytes(const QString& path);
// The error box's text for a file that cannot be loaded: its name and `reason`, by default the
// reason the system gives for not opening it.
QString cannotOpen(const QString& path, QString reason = {});
// The names in `folder`, sorted.
QStringList namesIn(const QString& folder);

// Drags `file` onto the text area `area` and drops it; returns whether the area took the drag.
bool dropFile(QWidget& area, const QString& file);

#if defined(__unix__) || defined(__APPLE__)
// Writes past `bytes` fail as on a full disk (EFBIG instead of ENOSPC), for this process only.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};
#endif

}  // namespace homophon::test
