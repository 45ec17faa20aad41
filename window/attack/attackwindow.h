// The "Angriff" window: the solver at work on the ciphertext of the main window, watched live.
// It reads the main window's sides when a run starts and writes its key-set area only when the
// user clicks "Übernehmen".
#pragma once

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cipher/state.h"
#include "lesson/attack_model.h"
#include "lesson/attack_run.h"
#include "solver/builtin_model.h"
#include "solver/ciphertext.h"
#include "window/sides.h"
#include "window/toolkit/linechart.h"

namespace homophon::window {

// The plaintext view's caption: for the best key, or for the best restart still climbing, and
// for a beginning of the text only (catalogue ids).
struct PlaintextCaption {
    std::string_view whole;
    std::string_view beginning;
};

class AttackWindow : public QWidget {
    Q_OBJECT
  public:
    // A window of its own over the main window's `face`; `parent` owns it.
    AttackWindow(Face& face, QWidget* parent);
    ~AttackWindow() override;
    AttackWindow(const AttackWindow&) = delete;
    AttackWindow& operator=(const AttackWindow&) = delete;

    // Sets every caption, tip and title from the catalogue in the current language; the
    // window's sentences follow at their next showing.
    void retranslate();

    void StartClick();
    void StopClick();
    void TakeOverClick();

    // Whether a search is running (its thread not yet done).
    bool Running() const { return run_ != nullptr && !shownFinished_; }

    // Where the searches take their model: the one built in, unless a test gives another.
    using ModelSource = std::function<std::shared_ptr<const solver::LanguageModel>(CleanOptions)>;
    void setModelSource(ModelSource source) { modelSource_ = std::move(source); }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // What the main window offers to attack right now.
    struct Source {
        Road road = Road::Encryption;
        solver::Ciphertext ciphertext;
        std::optional<KeyCodeArray> trueKey;  // the key-set area's, on the encryption road
        CleanOptions cleaning;                // the main window's options
        lesson::CleaningChoice choice;  // what the search expects, from them and the ciphertext
    };

    // Where a caption of the catalogue goes: a label's or button's text, a tip, a number box's
    // text for its lowest value, or a control's name for screen readers.
    enum class Part { Text, ToolTip, SpecialValue, AccessibleName };
    struct Caption {
        QWidget* widget;
        std::string_view id;
        Part part;
    };
    void caption(QWidget* widget, std::string_view id, Part part);
    // A figure's row: its caption and the label of its value, named `name`.
    QLabel* figure(QFormLayout* layout, const char* name, std::string_view captionId,
                   std::string_view tipId);

    void build();
    void buildCleaning(QVBoxLayout* layout);
    void buildOptions(QWidget* parent);
    Source readSource() const;
    // The source as last read, read again only once the main window or the detection's tick
    // changed: reading 50 MB of ciphertext takes a good part of a second.
    const Source& currentSource() const;
    // Shows where the ciphertext comes from and what the solver would say about it.
    void showSource(const Source& source);
    void showCleaning(const lesson::CleaningChoice& choice);
    solver::SolveOptions solveOptions() const;
    void tick();
    void showProgress(const solver::Progress& progress);
    // Shows the plaintext of `key`, coloured against the true key where there is one; nothing
    // to do when that key is shown already.
    void showPlaintext(const KeyCodeArray& key, const PlaintextCaption& caption);
    void finish();
    // Back to no result, as before the first run.
    void forgetResult();
    // Shows the main window's text as the source, and forgets a result of another text.
    void followSource();
    // Marks the letters the finished run is unsure of and says what the marks mean.
    void showConfidence();
    void showButtons();

    Face& face_;
    std::vector<Caption> captions_;
    QLabel* source_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* cleaning_ = nullptr;  // the main window's options, the detection, what is used
    QLabel* mismatch_ = nullptr;  // where the two differ, and which one the search follows
    QCheckBox* detect_ = nullptr;
    QSpinBox* threads_ = nullptr;
    QSpinBox* restarts_ = nullptr;
    QSpinBox* seed_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* takeOver_ = nullptr;
    QLabel* runState_ = nullptr;  // "Zustand:", what the search is doing
    QLabel* elapsed_ = nullptr;
    QLabel* restartCount_ = nullptr;
    QLabel* rate_ = nullptr;
    QLabel* score_ = nullptr;
    QLabel* agreement_ = nullptr;
    QLabel* right_ = nullptr;
    toolkit::TLineChart* chart_ = nullptr;
    QLabel* plaintextCaption_ = nullptr;
    QTextEdit* plaintext_ = nullptr;
    QLabel* confidenceNote_ = nullptr;
    QTimer timer_;
    QTimer sourceChanged_;

    ModelSource modelSource_ = solver::builtInModel;
    std::unique_ptr<lesson::AttackRun> run_;
    mutable std::optional<Source> read_;    // currentSource()'s
    Source attacked_;                       // the source of the current or last run
    std::optional<KeyCodeArray> bestKey_;   // the best finished key, once a restart ended
    std::optional<KeyCodeArray> shownKey_;  // the key of the text shown, climbing or finished
    std::size_t shownSymbols_ = 0;          // how much of that text the view holds
    std::vector<bool> uncertain_;           // per code of the text shown, once the run finished
    bool shownFinished_ = true;
};

// The best score, per symbol of the ciphertext's `symbols` and in all.
QString scoreText(double score, std::size_t symbols);
// How many restarts agree on the best plaintext and how many stop the search.
QString agreementText(std::uint64_t agreeing, std::uint64_t needed);

// The user's sentence on a ciphertext that is refused or unreliable, empty otherwise.
QString verdictText(const solver::Ciphertext& ciphertext);

}  // namespace homophon::window
