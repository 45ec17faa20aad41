// The command-line tool's key-file reader. Input layout: byte 0, bit 0: the encoding (0 UTF-8,
// 1 Windows-1252), bits 1-3: how many bytes the file gives at most per read (from 1 byte to
// everything); bytes 1-2: where reading fails (little-endian; 0xFFFF never, otherwise the
// value modulo the file's size plus one, so the file's end itself can fail); the rest: the file.
// Checks: a line read equals a plain reference (the file decoded whole, up to its first CR or
// LF, cut after 300 characters), however the reads split the file and whether or not reading
// fails past what the line needs; a failing read before the line's end or its 300th byte is
// always reported, never taken for a short line.
#include <QIODevice>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "key_file.h"
#include "reference_utf8.h"

namespace {

using homophon::cli::Encoding;

// A file that gives at most `trickle` bytes per read and fails every read from `failAt` on.
class TricklingFile : public QIODevice {
  public:
    TricklingFile(std::string_view bytes, std::size_t trickle, std::size_t failAt)
        : bytes_(bytes), trickle_(trickle), failAt_(failAt) {
        open(QIODevice::ReadOnly);
    }

  protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (at_ >= failAt_) {
            return -1;
        }
        const std::size_t count = std::min(
            {static_cast<std::size_t>(maxSize), trickle_, bytes_.size() - at_, failAt_ - at_});
        std::memcpy(data, bytes_.data() + at_, count);
        at_ += count;
        return static_cast<qint64>(count);
    }

    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    std::string_view bytes_;
    std::size_t trickle_;
    std::size_t failAt_;
    std::size_t at_ = 0;
};

constexpr std::array<std::size_t, 8> kTrickles = {1, 2, 3, 7, 300, 301, 4096, SIZE_MAX};
constexpr std::size_t kNeverFails = SIZE_MAX;

std::string referenceLine(std::string_view bytes, Encoding encoding) {
    std::string text =
        encoding == Encoding::Utf8 ? homophon::fuzz::referenceFromUtf8(bytes) : std::string(bytes);
    text.resize(std::min(text.find_first_of("\r\n"), text.size()));
    text.resize(std::min(text.size(), homophon::cli::kKeySetTextLength));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    const Encoding encoding = (data[0] & 1) != 0 ? Encoding::Windows1252 : Encoding::Utf8;
    const std::size_t trickle = kTrickles[(data[0] >> 1) & 7];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 3, size - 3);
    const unsigned failField = data[1] | (data[2] << 8);
    const std::size_t failAt = failField == 0xFFFF ? kNeverFails : failField % (bytes.size() + 1);

    TricklingFile file(bytes, trickle, failAt);
    const std::optional<std::string> line = homophon::cli::readKeySetLine(file, encoding);

    if (line) {
        FUZZ_REQUIRE(*line == referenceLine(bytes, encoding));
    }
    if (failAt == kNeverFails) {
        FUZZ_REQUIRE(line.has_value());
    }
    // Up to there no line can have ended: each character takes one byte at least.
    const std::size_t lineEnd = std::min(bytes.find_first_of("\r\n"), bytes.size());
    if (failAt <= std::min(lineEnd, homophon::cli::kKeySetTextLength)) {
        FUZZ_REQUIRE(!line.has_value());
    }
    return 0;
}
