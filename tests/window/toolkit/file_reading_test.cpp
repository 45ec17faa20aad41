// Reading a device for a text area: to its end, one byte past the capacity, and never a part of
// it when a read fails on the way.
#include <QBuffer>
#include <QByteArray>

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "window/toolkit/file_reading.h"

namespace homophon::test {
namespace {

using toolkit::FileRead;

// A device whose reads fail once `failAt` bytes are read, as a disk read failing partway does.
class FailingDevice : public QBuffer {
  public:
    FailingDevice(QByteArray data, qint64 failAt) : failAt_(failAt) {
        setData(std::move(data));
        open(QIODevice::ReadOnly);
    }

  protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (pos() >= failAt_) {
            return -1;
        }
        return QBuffer::readData(data, std::min(maxSize, failAt_ - pos()));
    }

  private:
    qint64 failAt_;
};

FileRead read(QIODevice& device, std::size_t capacity, bool cancelled = false) {
    const std::atomic<bool> cancel{cancelled};
    std::atomic<qint64> done{0};
    FileRead result = toolkit::readUpTo(device, capacity, cancel, done);
    if (result.outcome == FileRead::Outcome::Read) {
        EXPECT_EQ(done, static_cast<qint64>(result.bytes.size())) << "the progress reaches the end";
    }
    return result;
}

TEST(ReadUpTo, GivesTheWholeDeviceWithinTheCapacity) {
    const QByteArray data(3'000'000, 'x');  // more than one read
    QBuffer device;
    device.setData(data);
    device.open(QIODevice::ReadOnly);
    const FileRead result = read(device, 3'000'000);
    EXPECT_EQ(result.outcome, FileRead::Outcome::Read);
    EXPECT_EQ(result.bytes, data.toStdString());
}

TEST(ReadUpTo, StopsOneBytePastTheCapacity) {
    QBuffer device;
    device.setData(QByteArray(5000, 'x'));
    device.open(QIODevice::ReadOnly);
    const FileRead result = read(device, 1000);
    EXPECT_EQ(result.outcome, FileRead::Outcome::Read);
    EXPECT_EQ(result.bytes.size(), 1001U);
}

TEST(ReadUpTo, AReadThatFailsPartwayGivesNothing) {
    for (const qint64 failAt : {0, 10, 1'500'000}) {
        FailingDevice device(QByteArray(2'000'000, 'x'), failAt);
        const FileRead result = read(device, 4'000'000);
        EXPECT_EQ(result.outcome, FileRead::Outcome::Unreadable) << failAt;
        EXPECT_TRUE(result.bytes.empty()) << failAt;
    }
}

TEST(ReadUpTo, StopsWhenCancelled) {
    QBuffer device;
    device.setData(QByteArray(10, 'x'));
    device.open(QIODevice::ReadOnly);
    EXPECT_EQ(read(device, 100, true).outcome, FileRead::Outcome::Cancelled);
}

}  // namespace
}  // namespace homophon::test
