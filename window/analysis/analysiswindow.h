// The window "Häufigkeitsanalyse": how often each symbol of the plaintext and each code of the
// ciphertext occurs, how the homophones spread a symbol over its codes, and which symbols and
// codes follow each other. It follows the main window's areas live and computes on a worker
// thread, so that the main window never waits for it.
#pragma once

#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

#include "window/analysis/analysis.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace homophon::toolkit {
class TMemo;
class TBarChart;
class THeatMap;
class TPicture;
class TScale;
}  // namespace homophon::toolkit

namespace homophon::window {

class TForm1;
class AnalysisWindow : public QWidget {
    Q_OBJECT
  public:
    explicit AnalysisWindow(TForm1& form);
    ~AnalysisWindow() override;
    AnalysisWindow(const AnalysisWindow&) = delete;
    AnalysisWindow& operator=(const AnalysisWindow&) = delete;

    // Whether a change of the main window is still to be shown.
    bool Busy() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildFrequencyPage(QWidget* page);
    void buildPairPage(QWidget* page);
    QPushButton* exportButton(const char* name, const QString& caption);
    void followForm();

    // A change in the main window: computes anew once the changes pause.
    void scheduleUpdate();
    void startUpdate();
    void updateFinished();
    AnalysisTexts currentTexts() const;
    const QString& textOf(toolkit::TMemo* area) const;
    void setBusy(bool busy);

    void showAnalysis();
    void showSymbols();
    void showCodes();
    void showPairs();

    void savePicture(const toolkit::TPicture& picture);
    void saveSymbolNumbers();
    void saveCodeNumbers();

    TForm1& form_;
    std::unique_ptr<Analysis> analysis_;
    QFutureWatcher<Analysis> watcher_;
    QTimer pause_;
    // From the start of a computation until its result is shown; the future itself ends a little
    // before its watcher reports it.
    bool computing_ = false;
    bool changedMeanwhile_ = false;
    bool stale_ = true;  // the texts changed while the window was hidden
    // Each area's written text as last read; an area is read again only after it changed, so
    // that a step that changes one area does not copy the others.
    struct AreaText {
        QString text;
        bool changed = true;
    };
    mutable std::array<AreaText, 3> areas_;

    QComboBox* SortBox = nullptr;
    QLabel* BusyLabel = nullptr;
    toolkit::TBarChart* SymbolChart = nullptr;
    toolkit::TBarChart* CodeChart = nullptr;
    QLabel* SymbolFigures = nullptr;
    QLabel* CodeFigures = nullptr;
    toolkit::TScale* SymbolIc = nullptr;
    toolkit::TScale* CodeIc = nullptr;
    toolkit::TScale* SymbolEntropy = nullptr;
    toolkit::TScale* CodeEntropy = nullptr;
    toolkit::THeatMap* SymbolPairs = nullptr;
    toolkit::THeatMap* CodePairs = nullptr;
};

}  // namespace homophon::window
