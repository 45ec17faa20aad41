// Every window names one thing one way: the ciphertext "Ciphertext", the key set "Keysatz", the
// plaintext "Klartext". Only the tool bar's hints say "Schlüsselsatz", as they always have, and so
// do the menu entries that stand for those buttons, word for word. A German text quotes „so“.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "form_driver.h"
#include "lesson/samples.h"
#include "window/stepper/stepperwindow.h"

namespace homophon::test {
namespace {

using lesson::startingSampleBytes;

// The hints the tool bar's buttons have always shown.
const std::set<QString> kKeySetHints = {
    QString::fromUtf8("Schlüsselsatz Speichern"),
    QString::fromUtf8("Schlüsselsatz öffnen"),
    QString::fromUtf8("Schlüsselsatz drucken"),
};

struct Shown {
    QString where;  // the control's name and what of it
    QString text;
};

QString plainOf(const QString& text) {
    if (!Qt::mightBeRichText(text)) {
        return text;
    }
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

void addActions(const QWidget& widget, std::vector<Shown>& shown) {
    for (const QAction* action : widget.actions()) {
        const QString name = action->objectName();
        shown.push_back({name + " text", action->text()});
        shown.push_back({name + " tip", action->toolTip()});
        shown.push_back({name + " status tip", action->statusTip()});
    }
}

// What the user sees or hears of `widget` as our words, leaving out the texts a user typed or
// loaded (text areas, tables' cells).
void addTextsOf(const QWidget& widget, std::vector<Shown>& shown) {
    const QString name = widget.objectName().isEmpty()
                             ? QString::fromLatin1(widget.metaObject()->className())
                             : widget.objectName();
    const auto add = [&](const char* what, const QString& text) {
        if (!text.isEmpty()) {
            shown.push_back({name + QChar(u' ') + QString::fromLatin1(what), plainOf(text)});
        }
    };
    add("title", widget.windowTitle());
    add("tool tip", widget.toolTip());
    add("status tip", widget.statusTip());
    add("accessible name", widget.accessibleName());
    add("accessible description", widget.accessibleDescription());
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        add("text", label->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        add("text", button->text());
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        add("title", group->title());
    } else if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) {
        add("placeholder", line->placeholderText());
    } else if (const auto* browser = qobject_cast<const QTextBrowser*>(&widget)) {
        add("text", browser->toPlainText());
    } else if (const auto* box = qobject_cast<const QComboBox*>(&widget)) {
        for (int i = 0; i < box->count(); ++i) {
            add("item", box->itemText(i));
        }
    } else if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            add("tab", tabs->tabText(i));
        }
    } else if (const auto* table = qobject_cast<const QTableView*>(&widget)) {
        for (int i = 0; table->model() != nullptr && i < table->model()->columnCount(); ++i) {
            add("column", table->model()->headerData(i, Qt::Horizontal).toString());
        }
    }
    addActions(widget, shown);
}

std::vector<Shown> textsOfEveryWindow() {
    std::vector<Shown> shown;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        addTextsOf(*window, shown);
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            addTextsOf(*widget, shown);
        }
    }
    return shown;
}

class Wording : public FormTest {};

// A ciphertext made without word gaps, attacked with "Leerzeichen bleiben erhalten" ticked, so
// that the attack window says what it detected beside the main window's options.
// "Schritt für Schritt" words each road its own way: it is read once stepping through the
// encryption, then closed and opened again on the decryption.
TEST_F(Wording, EveryWindowNamesEachThingOneWayAndQuotesInGerman) {
    const auto stepThrough = [this] {
        ui.trigger("SchrittfuerSchritt1");
        ui.click("ForwardButton");
    };
    state.Random.seed(2026);
    ui.click("BitBtn1");
    ui.paste("Memo1", QString::fromLatin1(startingSampleBytes().substr(0, 640)));
    ui.click("CheckBox1");
    ui.clickAll({"BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8"});
    stepThrough();
    std::vector<Shown> shown = textsOfEveryWindow();
    window->form->StepperWindow1()->close();
    const QString ciphertext = ui.copyAll("Memo3");
    ui.clickAll({"RadioGroup1Item1", "BitBtn3"});
    ui.paste("Memo1", ciphertext);
    ui.click("CheckBox1");
    for (const char* item : {"Haeufigkeitsanalyse1", "Angriff1", "VonHand1", "Anleitung1"}) {
        ui.trigger(item);
    }
    stepThrough();
    ASSERT_TRUE(ui.shown("CleaningMismatchLabel"));

    const std::vector<Shown> later = textsOfEveryWindow();
    shown.insert(shown.end(), later.begin(), later.end());
    ASSERT_GT(shown.size(), 100U);
    std::set<QString> roadsExplained;
    for (const Shown& s : shown) {
        if (s.where == QStringLiteral("ExplanationText text")) {
            roadsExplained.insert(s.text);
        }
    }
    ASSERT_EQ(roadsExplained.size(), 2U) << "the step-by-step window read on both roads";
    for (const Shown& s : shown) {
        const std::string seen = (s.where + QStringLiteral(": ") + s.text).toStdString();
        EXPECT_FALSE(s.text.contains(QStringLiteral("Geheimtext"))) << seen;
        EXPECT_FALSE(s.text.contains(u'"')) << seen;
        if (s.text.contains(QString::fromUtf8("Schlüssel"))) {
            QString bare = s.text;
            bare.remove(u'&');
            if (bare.endsWith(QStringLiteral("..."))) {
                bare.chop(3);
            }
            EXPECT_TRUE(kKeySetHints.contains(bare)) << seen;
        }
    }
}

}  // namespace
}  // namespace homophon::test
