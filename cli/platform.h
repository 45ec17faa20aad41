// The few things that differ between the systems the tool runs on.
#pragma once

#include <cstdio>
#include <string>

namespace homophon::cli {

// Makes a standard stream pass bytes through unchanged (Windows would otherwise turn LF into
// CR LF on output and stop reading at Ctrl-Z), and leaves buffering to the tool's own chunks.
void useAsBinaryStream(std::FILE* stream);

// Whether a standard stream is a terminal (a progress line then makes sense on it).
bool isTerminal(std::FILE* stream);

// The system's reason for the last failed call on a C stream.
std::string lastSystemError();

}  // namespace homophon::cli
