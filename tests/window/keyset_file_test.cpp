// Loading a key-set file through the open dialog (answered by the test seam): the file's bytes
// with every line break made CR LF, or the error box with everything left as it was.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "cipher/keyset.h"
#include "file_helpers.h"
#include "form_driver.h"
#include "window/toolkit/dialogs.h"
#include "window/toolkit/memo.h"
#include "window/toolkit/worker.h"

namespace homophon::test {
namespace {

using namespace std::string_literals;

class KeySetFile : public FormTest {
  protected:
    // All three areas hold text, so that a failed load has something to lose.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ui.memo("Memo2").SetCapacity(kSmallCapacity);
        ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    }

    QString write(const QString& name, const std::string& bytes) const {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }

    void load(const std::optional<QString>& answer) const {
        toolkit::TOpenDialog::setNextAnswer(answer);
        ui.click("SpeedButton2");
    }

    QTemporaryDir dir;
};

const std::string kKeySet = keySetText([] {
    KeyCodeArray codes{};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        codes[slot] = static_cast<std::uint8_t>(99 - slot);
    }
    return codes;
}());

std::string everyHighByte() {
    std::string bytes;
    for (int b = 0x80; b <= 0xFF; ++b) {
        bytes += static_cast<char>(b);
    }
    return bytes;
}

// `text` with every LF made CR LF, as a load makes it.
std::string withCrLf(const std::string& text) {
    std::string made;
    for (const char c : text) {
        if (c == '\n') {
            made += '\r';
        }
        made += c;
    }
    return made;
}

struct LoadCase {
    const char* name;
    std::string content;
    std::string shown;  // Memo2's text afterwards
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class KeySetFileLoads : public KeySetFile, public testing::WithParamInterface<LoadCase> {};

TEST_P(KeySetFileLoads, ReplacesTheKeySetTextAndNothingElse) {
    const LoadCase& c = GetParam();
    const std::vector<std::string> theKeySetArea = {"text Memo2"};
    const std::string before = ui.snapshot(theKeySetArea);
    load(write("keyset.txt", c.content));
    EXPECT_EQ(ui.memoText("Memo2"), c.shown);
    EXPECT_EQ(ui.snapshot(theKeySetArea), before) << "no button or other text changes";
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeySetFileLoads,
    testing::Values(LoadCase{"KeySetWithoutLineBreak", kKeySet, kKeySet},
                    LoadCase{"KeySetLine", kKeySet + "\n", kKeySet + "\r\n"},
                    LoadCase{"LfLineEnds", "12 34\n56 78\n90", "12 34\r\n56 78\r\n90"},
                    LoadCase{"CrLineEnds", "12 34\r56\r", "12 34\r\n56\r\n"},
                    LoadCase{"CrLfLineEnds", "12\r\n34\r\n", "12\r\n34\r\n"},
                    LoadCase{"MixedLineEnds", "a\r\n\n\rb\n\r", "a\r\n\r\n\r\nb\r\n\r\n"},
                    LoadCase{"SeveralLines", kKeySet + "\n" + kKeySet + "\nEnde\n",
                             kKeySet + "\r\n" + kKeySet + "\r\nEnde\r\n"},
                    LoadCase{"Characters299", kKeySet.substr(0, 299), kKeySet.substr(0, 299)},
                    LoadCase{"Empty", "", ""},
                    LoadCase{"EveryHighByte", everyHighByte(), everyHighByte()},
                    LoadCase{"NulBytes", "12\0 34 \0\n"s, "12\0 34 \0\r\n"s}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST_F(KeySetFile, ShowsHighBytesAsWindows1252Characters) {
    load(write("keyset.txt", "\x80\x84\x9F\xE4\xDF\xFF"));
    EXPECT_EQ(ui.text("Memo2"), QString::fromUtf8("€„Ÿäßÿ"));
}

TEST_F(KeySetFile, CancellingChangesNothing) {
    const std::string before = ui.snapshot();
    load(std::nullopt);
    EXPECT_EQ(ui.snapshot(), before);
    EXPECT_TRUE(errors.empty());
}

// A key-set file of the wrong shape loads all the same, with a warning box that names what is
// wrong; "Keysatz von Datei geladen" then claims no key set.
struct ShapeCase {
    const char* name;
    std::string content;
    std::vector<const char*> faults;  // none: a whole key set
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class KeySetShape : public FormTest, public testing::WithParamInterface<ShapeCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ui.click("RadioGroup1Item1");
    }
    QTemporaryDir dir;
};

TEST_P(KeySetShape, IsLoadedAndAWrongOneIsNamedInAWarning) {
    const ShapeCase& c = GetParam();
    const QString path = dir.filePath("keyset.txt");
    writeBytes(path, c.content);
    toolkit::TOpenDialog::setNextAnswer(path);
    ui.click("SpeedButton2");
    ui.click("BitBtn9");
    EXPECT_EQ(ui.memoText("Memo2"), withCrLf(c.content)) << "loaded all the same";
    EXPECT_TRUE(errors.empty());
    if (c.faults.empty()) {
        EXPECT_TRUE(warnings.empty());
        EXPECT_EQ(ui.panel(11), "JA");
        return;
    }
    QStringList faults;
    for (const char* fault : c.faults) {
        faults << QString::fromUtf8(fault);
    }
    EXPECT_EQ(warnings,
              std::vector<QString>{
                  QString::fromUtf8("Die Datei %1 ist kein vollständiger Keysatz:\n%2\nSie ist "
                                    "trotzdem geladen; Codes, die ihr fehlen, werden als „?“ "
                                    "entschlüsselt.")
                      .arg(path, faults.join('\n'))});
    EXPECT_EQ(ui.panel(11), "NEIN");
}

std::string withCodeAt(std::size_t slot, const char* code) {
    std::string text = kKeySet;
    text.replace(3 * slot, 2, code);
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeySetShape,
    testing::Values(
        ShapeCase{"Whole", kKeySet, {}}, ShapeCase{"WholeLine", kKeySet + "\n", {}},
        ShapeCase{"Characters150",
                  kKeySet.substr(0, 150),
                  {"Er hat 150 Zeichen statt 300.",
                   "Es fehlen die Codes 00, 01, 02, 03, 04, 05, 06, 07, 08, 09 und 40 weitere."}},
        ShapeCase{"Characters297",
                  kKeySet.substr(0, 297),
                  {"Er hat 297 Zeichen statt 300.", "Es fehlen die Codes 00."}},
        ShapeCase{"Characters306", kKeySet + "12 34 ", {"Er hat 306 Zeichen statt 300."}},
        ShapeCase{"Characters602", kKeySet + "\n" + kKeySet, {"Er hat 602 Zeichen statt 300."}},
        ShapeCase{"CodeTwice",
                  withCodeAt(0, "98"),
                  {"Es fehlen die Codes 99.", "Mehrfach stehen die Codes 98."}},
        ShapeCase{"NoCodeInAnEntry",
                  withCodeAt(5, "x4"),
                  {"In Eintrag 6 steht kein zweistelliger Code.", "Es fehlen die Codes 94."}},
        ShapeCase{
            "GermanText",
            "Hallo Welt\n",
            {"Er hat 10 Zeichen statt 300.", "In Eintrag 1, 2, 3 steht kein zweistelliger Code.",
             "Es fehlen die Codes 00, 01, 02, 03, 04, 05, 06, 07, 08, 09 und 90 weitere."}}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

const QString kOverCapacity = QString::fromUtf8("Text überschreitet Memo-Kapazität.");

struct FailCase {
    const char* name;
    // Makes the file to choose and gives the path and the message the error box must show.
    std::function<std::pair<QString, QString>(const QTemporaryDir&)> prepare;
};

void PrintTo(const FailCase& c, std::ostream* os) {
    *os << c.name;
}

class KeySetFileFails : public KeySetFile, public testing::WithParamInterface<FailCase> {};

TEST_P(KeySetFileFails, ShowsTheErrorBoxAndKeepsEverything) {
    const auto [path, message] = GetParam().prepare(dir);
    if (path.isEmpty()) {
        GTEST_SKIP() << "not on this system";
    }
    const std::string before = ui.snapshot();
    load(path);
    EXPECT_EQ(errors, std::vector<QString>{message});
    EXPECT_EQ(ui.snapshot(), before);

    // The window goes on: a good file loads afterwards.
    load(write("good.txt", kKeySet));
    EXPECT_EQ(ui.memoText("Memo2"), kKeySet);
    EXPECT_EQ(errors.size(), 1U);
}

std::pair<QString, QString> missingFile(const QTemporaryDir& dir) {
    const QString path = dir.filePath("gibt-es-nicht.txt");
    return {path, cannotOpen(path)};
}

std::pair<QString, QString> folder(const QTemporaryDir& dir) {
    const QString path = dir.filePath("Ordner");
    QDir().mkpath(path);
    return {path, cannotOpen(path)};
}

// Sparse where the file system allows: no time or disk spent on the zeros.
std::pair<QString, QString> zerosOverCapacity(const QTemporaryDir& dir) {
    const QString path = dir.filePath("gross.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(static_cast<qint64>(kSmallCapacity) + 1)) {
        ADD_FAILURE() << "cannot make the large file";
    }
    return {path, kOverCapacity};
}

// The file itself fits, but its LF line ends, made CR LF, take it over the capacity.
std::pair<QString, QString> overCapacityOnceLinesBreakAsCrLf(const QTemporaryDir& dir) {
    const QString path = dir.filePath("zeilen.txt");
    QFile file(path);
    constexpr std::size_t kLines = 8;
    QByteArray line(static_cast<qsizetype>(kSmallCapacity / kLines - 1), 'A');
    line += '\n';
    bool written = file.open(QIODevice::WriteOnly);
    for (std::size_t i = 0; written && i < kLines; ++i) {
        written = file.write(line) == line.size();
    }
    if (!written || file.size() > static_cast<qint64>(kSmallCapacity)) {
        ADD_FAILURE() << "cannot make the file of long lines";
    }
    return {path, kOverCapacity};
}

// Opens, but every read fails (EIO: the process's memory at address 0 is not mapped); the box
// gives the read's reason.
std::pair<QString, QString> unreadableAfterOpening(const QTemporaryDir& /*dir*/) {
    const QString path = "/proc/self/mem";
    QFile file(path);
    char byte = 0;
    if (!file.open(QIODevice::ReadOnly) || file.read(&byte, 1) >= 0) {
        return {};
    }
    return {path, cannotOpen(path, file.errorString())};
}

// A device is no file to load, not even an endless one; it is not opened.
std::pair<QString, QString> aDevice(const QTemporaryDir& /*dir*/) {
    const QString path = "/dev/zero";
    return {QFileInfo::exists(path) ? path : QString(),
            cannotOpen(path, QString::fromUtf8("keine gewöhnliche Datei"))};
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeySetFileFails,
    testing::Values(FailCase{"MissingFile", missingFile}, FailCase{"Folder", folder},
                    FailCase{"ZerosOverCapacity", zerosOverCapacity},
                    FailCase{"OverCapacityOnceLinesBreakAsCrLf", overCapacityOnceLinesBreakAsCrLf},
                    FailCase{"Device", aDevice},
                    FailCase{"UnreadableAfterOpening", unreadableAfterOpening}),
    [](const testing::TestParamInfo<FailCase>& info) { return std::string(info.param.name); });

// A load that takes long shows the progress dialog; the worker's start hook holds a regular
// file's read until the dialog is up (or, should it never show, for kPatienceMs).
class SlowKeySetFile : public KeySetFile {
  protected:
    ~SlowKeySetFile() override { toolkit::setWorkerStartHook({}); }

    // What the test and a held read share. The read's worker holds a copy of its own, since a
    // cancelled load returns (and the test may end) before the worker does.
    struct Hold {
        std::atomic<bool> shown{false};
        std::atomic<bool> released{false};
    };

    // Watches for the progress dialog while a load runs; `cancel` presses its "Abbrechen".
    void watchForTheDialog(bool cancel) {
        QObject::connect(&watch, &QTimer::timeout, [this, cancel] {
            auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) {
                return;
            }
            const auto buttons = dialog->findChildren<QPushButton*>();
            for (QPushButton* button : buttons) {
                cancelCaption = button->text();
            }
            hold->shown = true;
            if (cancel && !buttons.isEmpty()) {
                buttons.front()->click();
            }
        });
        watch.start(20);
    }

    // Holds the read until the dialog has shown and, when `untilReleased`, until release.
    void holdTheRead(bool untilReleased) {
        toolkit::setWorkerStartHook([hold = hold, untilReleased] {
            const auto giveUp =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
            while (!(hold->shown && (!untilReleased || hold->released)) &&
                   std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }

    // Waits until no worker holds a copy of the hook, so of `hold`: each has ended.
    void waitUntilTheWorkersHaveEnded() {
        toolkit::setWorkerStartHook({});
        EXPECT_TRUE(QTest::qWaitFor([this] { return hold.use_count() == 1; }, kPatienceMs))
            << "a worker goes on reading";
    }

    QTimer watch;
    std::shared_ptr<Hold> hold = std::make_shared<Hold>();
    QString cancelCaption;
};

TEST_F(SlowKeySetFile, ASlowReadShowsTheDialogAndLoads) {
    const QString path = write("keyset.txt", kKeySet);
    holdTheRead(false);
    watchForTheDialog(false);
    load(path);
    EXPECT_TRUE(hold->shown);
    EXPECT_EQ(ui.memoText("Memo2"), kKeySet);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SlowKeySetFile, CancellingASlowReadLeavesEverything) {
    const QString path = write("keyset.txt", kKeySet);
    const std::string before = ui.snapshot();
    holdTheRead(true);
    watchForTheDialog(true);
    load(path);
    EXPECT_TRUE(hold->shown);
    EXPECT_EQ(cancelCaption, "Abbrechen");
    EXPECT_EQ(ui.snapshot(), before);
    EXPECT_TRUE(errors.empty());
    // The worker reads on, its file still there, and what it read is dropped.
    hold->released = true;
    waitUntilTheWorkersHaveEnded();
    EXPECT_EQ(ui.snapshot(), before);
    EXPECT_TRUE(errors.empty());
}

#ifdef Q_OS_UNIX
// Opening a FIFO waits for a writer for ever, on a thread that no cancel ends: it is refused
// before it is opened, and no dialog shows.
TEST_F(SlowKeySetFile, AFifoIsRefusedWithoutOpeningIt) {
    const std::string fifo = dir.filePath("fifo").toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string before = ui.snapshot();
    watchForTheDialog(true);
    load(QString::fromStdString(fifo));
    EXPECT_FALSE(hold->shown);
    EXPECT_EQ(errors,
              std::vector<QString>{cannotOpen(QString::fromStdString(fifo),
                                              QString::fromUtf8("keine gewöhnliche Datei"))});
    EXPECT_EQ(ui.snapshot(), before);
    // Should it have been opened, a writer that comes and goes lets that worker end.
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) {
        ::close(writer);
    }
}
#endif

}  // namespace
}  // namespace homophon::test
