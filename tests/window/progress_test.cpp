// Long steps run on a worker thread behind a progress dialog, the window painted meanwhile; a
// step that ends within a moment shows none, and a step behind the dialog ends as it would
// without one.
#include <QApplication>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "form_driver.h"
#include "window/toolkit/worker.h"

namespace homophon::test {
namespace {

// What a progress dialog showed while a worker ran.
struct SeenDialog {
    QString label;
    bool cancelButton = false;
    int value = 0;
    int maximum = 0;
};

// Watches for a progress dialog from the event loop that waits for a worker held by
// `holdWorker`; once it has seen one, `release` lets that worker go on. A dialog that shows while
// no worker is held (a long fill of an area, on a slow machine) is not the one watched for.
class DialogWatch {
  public:
    DialogWatch() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible() || !holding_ || release) {
                return;
            }
            seen.push_back({dialog->labelText(), !dialog->findChildren<QPushButton*>().isEmpty(),
                            dialog->value(), dialog->maximum()});
            release = true;
        });
        timer_.start(20);
    }

    // Holds the worker until the dialog has been seen (or, should it never show, kPatienceMs).
    void holdWorker() {
        holding_ = true;
        const auto giveUp =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
        while (!release && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        holding_ = false;
    }

    std::vector<SeenDialog> seen;
    std::atomic<bool> release{false};

  private:
    std::atomic<bool> holding_{false};
    QTimer timer_;
};

TEST(RunOnWorker, ALongStageShowsHowFarTheStagesAreWithoutCancelling) {
    DialogWatch watch;
    std::vector<int> ran;
    toolkit::runOnWorker(QStringLiteral("Wird gerechnet ..."), nullptr,
                         {[&] { ran.push_back(1); },
                          [&] {
                              watch.holdWorker();
                              ran.push_back(2);
                          }});
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    ASSERT_EQ(watch.seen.size(), 1U);
    EXPECT_EQ(watch.seen[0].label, "Wird gerechnet ...");
    EXPECT_FALSE(watch.seen[0].cancelButton);
    EXPECT_EQ(watch.seen[0].value * 2, watch.seen[0].maximum) << "one stage of two done";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog is gone";
}

TEST(RunOnWorker, QuickWorkShowsNoDialog) {
    DialogWatch watch;
    int result = 0;
    toolkit::runOnWorker(QStringLiteral("Wird gerechnet ..."), nullptr, {[&] { result = 42; }});
    QApplication::processEvents();
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(watch.seen.empty());
}

TEST(RunOnWorker, WhatAStageThrowsIsThrownAndEndsTheStages) {
    bool later = false;
    EXPECT_THROW(
        toolkit::runOnWorker(QStringLiteral("Wird gerechnet ..."), nullptr,
                             {[] { throw std::runtime_error("full"); }, [&] { later = true; }}),
        std::runtime_error);
    EXPECT_FALSE(later);
}

// The whole workflow, encrypting and decrypting, in two windows on the same random sequence: one
// whose every step ends within a moment, one whose steps are each held behind the dialog. The
// input is the sample text, or that text repeated into lines long enough for paragraphs of rows,
// which the worker cuts.
class StepsBehindTheDialog : public testing::TestWithParam<int> {
  protected:
    ~StepsBehindTheDialog() override { toolkit::setWorkerStartHook({}); }

    static void workflow(OpenWindow& window, const std::function<void()>& afterStep) {
        window.state.Random.seed(5);
        const FormDriver& ui = window.ui;
        const std::string sample = ui.memoText("Memo1");
        std::string input;
        for (int i = 0; i < GetParam(); ++i) {
            input += sample;
        }
        ui.memo("Memo1").SetText(input);
        for (const char* button :
             {"BitBtn2", "BitBtn5", "BitBtn5", "BitBtn5", "BitBtn6", "BitBtn7", "BitBtn8"}) {
            ui.click(button);
            afterStep();
        }
        const QString ciphertext = ui.copyAll("Memo3");
        const QString keySet = ui.copyAll("Memo2");
        ui.click("BitBtn3");
        ui.click("RadioGroup1Item1");
        ui.paste("Memo1", ciphertext);
        afterStep();
        ui.paste("Memo2", keySet);
        ui.click("BitBtn9");
        ui.click("BitBtn8");
        afterStep();
    }

    // What the window shows after a step, the areas' rows and the focus included. A window gets
    // its activation back from a closed dialog only later (on Qt's offscreen platform, by an event
    // of its own), and hands the focus on to the next step then; so the window is read once
    // active and the events of its activation are served. That holds for either window: on a
    // slow machine, the window of quick steps shows the dialog of a fill now and then.
    static std::string shown(const OpenWindow& window) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.form.data(), kPatienceMs));
        QApplication::processEvents();
        std::string seen = window.ui.snapshot() + "focus: " + window.ui.focused();
        for (const char* area : {"Memo1", "Memo3"}) {
            for (const QString& row : rowsOf(window.ui.memo(area))) {
                seen += "\n" + row.toStdString();
            }
        }
        return seen;
    }
};

TEST_P(StepsBehindTheDialog, EndAsWithoutIt) {
    std::vector<std::string> quick;
    {
        // Closed before the second opens, which then takes the keys and the pastes.
        OpenWindow first;
        workflow(first, [&] { quick.push_back(shown(first)); });
    }

    std::unique_ptr<DialogWatch> watch;
    toolkit::setWorkerStartHook([&] { watch->holdWorker(); });
    std::vector<std::string> held;
    std::vector<QString> labels;
    OpenWindow second;
    watch = std::make_unique<DialogWatch>();
    workflow(second, [&] {
        held.push_back(shown(second));
        for (const SeenDialog& dialog : watch->seen) {
            labels.push_back(dialog.label);
        }
        watch = std::make_unique<DialogWatch>();
    });
    if (GetParam() > 1) {
        EXPECT_GT(second.ui.memo("Memo3").document()->blockCount(), 1) << "in paragraphs of rows";
    }
    ASSERT_EQ(held.size(), quick.size());
    for (std::size_t step = 0; step < held.size(); ++step) {
        EXPECT_EQ(held[step], quick[step]) << "after step " << step;
    }
    std::vector<QString> expected = {"Eingabetext wird bereinigt ...", "Text wird umgestellt ...",
                                     "Text wird umgestellt ...", "Text wird umgestellt ...",
                                     "Text wird verschlüsselt ..."};
    if (GetParam() > 1) {
        expected.emplace_back("Text wird eingefügt ...");  // the ciphertext, into rows
    }
    expected.emplace_back("Text wird entschlüsselt ...");
    EXPECT_EQ(labels, expected);
}

// Once, and ten times the sample text: about 100 KB, whose cleaned text and ciphertext go into
// the areas in paragraphs of rows.
INSTANTIATE_TEST_SUITE_P(Texts, StepsBehindTheDialog, testing::Values(1, 10),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == 1 ? "Sample" : "LongLines";
                         });

}  // namespace
}  // namespace homophon::test
