// The window "Häufigkeitsanalyse": how often each symbol of the plaintext and each code of the
// ciphertext occurs, how the homophones spread a symbol over its codes, and which symbols and
// codes follow each other. It follows the main window's areas live and computes on a worker
// thread, so that the main window never waits for it.
#pragma once

#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "window/analysis/analysis.h"
#include "window/sides.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTabWidget;

namespace homophon::toolkit {
class TBarChart;
class THeatMap;
class TPicture;
class TScale;
}  // namespace homophon::toolkit

namespace homophon::window {

class AnalysisWindow : public QWidget {
    Q_OBJECT
  public:
    // A window of its own over the main window's `face`; `parent` owns it.
    AnalysisWindow(Face& face, QWidget* parent);
    ~AnalysisWindow() override;
    AnalysisWindow(const AnalysisWindow&) = delete;
    AnalysisWindow& operator=(const AnalysisWindow&) = delete;

    // Whether a change of the main window is still to be shown.
    bool Busy() const;

    // Sets every caption and shown text anew in the current language (lesson/language.h): the
    // language switch calls it after setCurrentLanguage, and a QEvent::LanguageChange does too.
    void retranslate();

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void buildFrequencyPage(QWidget* page);
    void buildHeadline(QGridLayout* grid);
    void buildPairPage(QWidget* page);
    QPushButton* exportButton(const char* name);

    // A change in the main window: computes anew once the changes pause.
    void scheduleUpdate();
    void startUpdate();
    void updateFinished();
    void setBusy(bool busy);

    lesson::FrequencyOptions options() const;
    void showAnalysis();
    void showHeadline(const lesson::FrequencyHeadline& headline);
    void showPairs();

    void savePicture(const toolkit::TPicture& picture);
    // Asks for a file name and saves the numbers that `csv` makes of the counts shown.
    using Csv = std::string (*)(const lesson::FrequencyCounts&, lesson::Language);
    void saveNumbers(Csv csv);

    Face& face_;
    std::unique_ptr<lesson::FrequencyCounts> counts_;
    QFutureWatcher<lesson::FrequencyCounts> watcher_;
    QTimer pause_;
    // From the start of a computation until its result is shown; the future itself ends a little
    // before its watcher reports it.
    bool computing_ = false;
    bool changedMeanwhile_ = false;
    bool stale_ = true;  // the texts changed while the window was hidden

    QLabel* SortCaption = nullptr;
    QTabWidget* Tabs = nullptr;
    QLabel* HeadlineTitle = nullptr;
    std::vector<toolkit::TScale*> HeadlineRows;  // plaintext, one-to-one, homophonic codes
    QLabel* HeadlineSentence = nullptr;
    QPushButton* SymbolChartExport = nullptr;
    QPushButton* SymbolCsvExport = nullptr;
    QPushButton* CodeChartExport = nullptr;
    QPushButton* CodeCsvExport = nullptr;
    QPushButton* SymbolPairsExport = nullptr;
    QPushButton* CodePairsExport = nullptr;
    QComboBox* SortBox = nullptr;
    QCheckBox* ContrastBox = nullptr;  // "Zum Vergleich: einfache Ersetzung"
    QCheckBox* NoGapsBox = nullptr;    // "Ohne Wortlücken"
    toolkit::TBarChart* OneToOneChart = nullptr;
    QLabel* OneToOneFigures = nullptr;
    toolkit::TScale* OneToOneIc = nullptr;
    toolkit::TScale* OneToOneEntropy = nullptr;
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
