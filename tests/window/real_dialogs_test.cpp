// The real file-open dialog and error box, answered from inside their modal loops the way a user
// would answer them, so that the program's own path past the test seams is covered too.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "file_helpers.h"
#include "form_driver.h"
#include "window/toolkit/dialogs.h"

namespace homophon::test {
namespace {

// What a user does in the dialog: type the name into its name field and press Enter.
void typeName(QFileDialog& dialog, const QString& name) {
    auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(field, nullptr);
    field->setText(name);  // as typed, without the completer's pop-up
    QTest::keyClick(field, Qt::Key_Return);
    if (dialog.isVisible()) {
        ADD_FAILURE() << "the dialog did not take the name";
        dialog.reject();
    }
}

// Once a modal dialog of class D is up, hands it to `answer`, which must close it.
template <class D>
void answerNextModal(std::function<void(D&)> answer) {
    auto* poll = new QTimer(QApplication::instance());
    QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(*dialog);
        }
    });
    poll->start(10);
}

class RealDialogs : public FormTest {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

TEST_F(RealDialogs, OpenDialogTakesTheTypedNameOfAFileThatDoesNotExist) {
    const QString missing = dir.filePath("neu.txt");
    bool asked = false;
    answerNextModal<QFileDialog>([&](QFileDialog& dialog) {
        asked = true;
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
        EXPECT_EQ(dialog.nameFilters(), QStringList{QFileDialog::tr("All Files (*)")});
        typeName(dialog, missing);
    });
    ui.click("SpeedButton2");
    EXPECT_TRUE(asked);
    EXPECT_EQ(errors, std::vector<QString>{cannotOpen(missing)});
}

TEST_F(RealDialogs, OpenDialogLoadsTheChosenFile) {
    const QString path = dir.filePath("keyset.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("01 02\n03");
    file.close();
    answerNextModal<QFileDialog>([&](QFileDialog& dialog) { typeName(dialog, path); });
    ui.click("SpeedButton2");
    EXPECT_EQ(ui.memoText("Memo2"), "01 02\r\n03");
    EXPECT_TRUE(errors.empty());
}

TEST_F(RealDialogs, CancellingTheOpenDialogChangesNothing) {
    const std::string before = ui.snapshot();
    answerNextModal<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    ui.click("SpeedButton2");
    EXPECT_EQ(ui.snapshot(), before);
    EXPECT_TRUE(errors.empty());
}

TEST_F(RealDialogs, ErrorBoxHasAStopIconAndAnOkButton) {
    toolkit::setErrorBoxHook({});
    const QString missing = dir.filePath("fehlt.txt");
    ui.type("Memo2", "bleibt");
    const std::string before = ui.snapshot();
    QString shown;
    answerNextModal<QMessageBox>([&](QMessageBox& box) {
        shown = box.text();
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    });
    toolkit::TOpenDialog::setNextAnswer(missing);
    ui.click("SpeedButton2");
    EXPECT_EQ(shown, cannotOpen(missing));
    EXPECT_EQ(ui.snapshot(), before);
}

// In the real save dialog: the user picks "TXT-Dateien" in its type list and types a name
// without an extension; the dialog itself completes the name, and so asks before it replaces the
// file of the completed name.
TEST_F(RealDialogs, SaveDialogCompletesANameTypedUnderTheTxtFilterAndAsksBeforeReplacing) {
    QFile old(dir.filePath("schluessel.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    ui.type("Memo2", "01 02");
    QString question;
    answerNextModal<QFileDialog>([&](QFileDialog& dialog) {
        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Down);  // as the user picks the second type
        EXPECT_EQ(dialog.selectedNameFilter(), "TXT-Dateien (*.txt)");
        answerNextModal<QMessageBox>([&](QMessageBox& box) {
            question = box.text();
            QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
        });
        typeName(dialog, dir.filePath("schluessel"));
    });
    ui.click("SpeedButton1");
    QFile saved(dir.filePath("schluessel.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "01 02");
    EXPECT_FALSE(QFile::exists(dir.filePath("schluessel")));
    EXPECT_TRUE(question.contains("schluessel.txt")) << question.toStdString();
    EXPECT_TRUE(question.contains(QString::fromUtf8("überschrieben"))) << question.toStdString();
    EXPECT_TRUE(errors.empty());
}

struct StartCase {
    const char* name;
    bool decrypting;
    const char* control;
    QStringList filters;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveDialogStart : public RealDialogs, public testing::WithParamInterface<StartCase> {};

// Each save dialog opens with "TXT-Dateien" chosen, so that a name typed at once gets ".txt";
// the rows of code groups are offered for a ciphertext alone.
TEST_P(SaveDialogStart, OpensWithTxtChosenAndCompletesATypedName) {
    const StartCase& c = GetParam();
    if (c.decrypting) {
        ui.click("RadioGroup1Item1");
    }
    ui.type("Memo2", "01 02");
    answerNextModal<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.nameFilters(), c.filters);
        EXPECT_EQ(dialog.selectedNameFilter(), "TXT-Dateien (*.txt)");
        typeName(dialog, dir.filePath("name"));
    });
    ui.click(c.control);
    EXPECT_TRUE(QFile::exists(dir.filePath("name.txt")));
    EXPECT_FALSE(QFile::exists(dir.filePath("name")));
    EXPECT_TRUE(errors.empty());
}

const QStringList kPlainFilters = {"Alle Dateien (*)", "TXT-Dateien (*.txt)"};

INSTANTIATE_TEST_SUITE_P(
    Dialogs, SaveDialogStart,
    testing::Values(StartCase{"KeySet", false, "SpeedButton1", kPlainFilters},
                    StartCase{"Ciphertext", false, "SpeedButton6",
                              kPlainFilters + QStringList{"15 Gruppen pro Zeile (*.txt)"}},
                    StartCase{"Plaintext", true, "SpeedButton6", kPlainFilters}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace homophon::test
