// Saving a text area's bytes so that a failed write never costs the file that was there.
#pragma once

#include <QString>

#include <string_view>

namespace homophon::toolkit {

// Makes `bytes` the whole content of `fileName`. They go into a new file beside it first, which
// takes the name only once all of it is written; so a write that fails (no space, no
// permission, a folder of that name, a folder that is gone) leaves the old file as it was.
// A symbolic link stays a link: the file it points to gets the bytes. A name that stands for no
// regular file (a device, a FIFO, or a link to one) is refused, never replaced by one.
// Throws Error naming the file and the system's reason.
void saveToFile(const QString& fileName, std::string_view bytes);

}  // namespace homophon::toolkit
