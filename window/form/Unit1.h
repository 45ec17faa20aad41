// Unit1: the main window. Its controls carry the names the user interface is known by, and each
// handler reads its controls, runs one operation of the cipher core and writes the controls back.
// The control tree is built in Unit1_controls.cpp, the handlers are in Unit1.cpp.
#pragma once

#include <QAction>
#include <QMenu>
#include <QPrinter>

#include <memory>
#include <string>

#include "cipher/state.h"
#include "window/form/keygrid.h"
#include "window/toolkit/buttons.h"
#include "window/toolkit/choices.h"
#include "window/toolkit/controls.h"
#include "window/toolkit/dialogs.h"
#include "window/toolkit/form.h"
#include "window/toolkit/memo.h"

namespace homophon::window {

class AnalysisWindow;
class AttackWindow;
class CodeHighlighter;

// The unit's state record, alive for the whole run.
CipherState& Unit1State();

class TForm1 : public toolkit::TForm {
    Q_OBJECT
  public:
    explicit TForm1(CipherState& state = Unit1State(), QWidget* parent = nullptr);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Event handlers.
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void RadioGroup1Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void Neu1Click();
    void ffnen1Click();
    void Speichern1Click();
    void Speichernunter2Click();
    void Drucken1Click();
    void Druckereinrichtung1Click();
    void Beenden1Click();
    void Haeufigkeitsanalyse1Click();
    void Angriff1Click();

    // Whether the input area shows the cleaned text in blocks of five.
    bool ShowsBlocks() const;
    // The analysis window, once it was opened.
    AnalysisWindow* AnalysisWindow1() const { return analysis_; }
    // The attack window, once it was opened.
    AttackWindow* AttackWindow1() const { return attack_; }

    // The control tree.
    toolkit::TPanel* Panel1 = nullptr;
    toolkit::TStatusBar* StatusBar1 = nullptr;
    toolkit::TGroupBox* GroupBox1 = nullptr;
    toolkit::TMemo* Memo1 = nullptr;
    toolkit::TGroupBox* GroupBox3 = nullptr;
    toolkit::TBitBtn* BitBtn1 = nullptr;
    toolkit::TBitBtn* BitBtn2 = nullptr;
    toolkit::TBitBtn* BitBtn5 = nullptr;
    toolkit::TBitBtn* BitBtn3 = nullptr;
    toolkit::TBitBtn* BitBtn6 = nullptr;
    toolkit::TBitBtn* BitBtn7 = nullptr;
    toolkit::TBitBtn* BitBtn8 = nullptr;
    toolkit::TBitBtn* BitBtn4 = nullptr;
    toolkit::TCheckBox* CheckBox1 = nullptr;
    toolkit::TCheckBox* CheckBox2 = nullptr;
    toolkit::TGroupBox* GroupBox4 = nullptr;
    toolkit::TRadioGroup* RadioGroup1 = nullptr;
    toolkit::TBitBtn* BitBtn9 = nullptr;
    toolkit::TMemo* Memo2 = nullptr;
    toolkit::TStaticText* StaticText7 = nullptr;
    toolkit::TStaticText* StaticText8 = nullptr;
    toolkit::TStaticText* StaticText5 = nullptr;
    toolkit::TEdit* Edit1 = nullptr;
    toolkit::TStaticText* StaticText6 = nullptr;
    toolkit::TEdit* Edit2 = nullptr;
    toolkit::TGroupBox* GroupBox5 = nullptr;
    toolkit::TGroupBox* GroupBox2 = nullptr;
    toolkit::TMemo* Memo3 = nullptr;
    toolkit::TStaticText* StaticText9 = nullptr;
    toolkit::TStaticText* StaticText1 = nullptr;
    toolkit::TStaticText* StaticText2 = nullptr;
    toolkit::TStaticText* StaticText3 = nullptr;
    toolkit::TStaticText* StaticText4 = nullptr;
    toolkit::TStaticText* StaticText12 = nullptr;
    toolkit::TStaticText* StaticText13 = nullptr;
    toolkit::TStaticText* StaticText14 = nullptr;
    toolkit::TPanel* Panel2 = nullptr;
    toolkit::TStaticText* StaticText10 = nullptr;
    toolkit::TSpeedButton* SpeedButton1 = nullptr;
    toolkit::TSpeedButton* SpeedButton2 = nullptr;
    toolkit::TSpeedButton* SpeedButton3 = nullptr;
    toolkit::TSpeedButton* SpeedButton4 = nullptr;
    toolkit::TStaticText* StaticText11 = nullptr;
    toolkit::TSpeedButton* SpeedButton5 = nullptr;
    toolkit::TSpeedButton* SpeedButton6 = nullptr;
    toolkit::TSpeedButton* SpeedButton7 = nullptr;
    toolkit::TSpeedButton* SpeedButton8 = nullptr;
    toolkit::TSpeedButton* SpeedButton9 = nullptr;
    QMenu* Datei1 = nullptr;
    QAction* Neu1 = nullptr;
    QAction* ffnen1 = nullptr;
    QAction* Speichern1 = nullptr;
    QAction* Speichernunter2 = nullptr;
    // The tool bar's buttons that have no item of their own above.
    QAction* Schluesselsatzoeffnen1 = nullptr;
    QAction* Finaltextspeichern1 = nullptr;
    QAction* Schluesselsatzdrucken1 = nullptr;
    QAction* Ciphertextdrucken1 = nullptr;
    QAction* N2 = nullptr;
    QAction* Drucken1 = nullptr;
    QAction* Druckereinrichtung1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Beenden1 = nullptr;
    QMenu* Analyse1 = nullptr;
    QAction* Haeufigkeitsanalyse1 = nullptr;
    QAction* Angriff1 = nullptr;
    toolkit::TOpenDialog OpenDialog1{this};
    toolkit::TSaveDialog SaveDialog1{this};
    toolkit::TPrintDialog PrintDialog1{this};
    toolkit::TPageSetupDialog PageSetupDialog1{this};

  protected:
    // Asks once before a drawn key set that was never saved is lost.
    void closeEvent(QCloseEvent* event) override;

  private:
    // The control tree, in Unit1_controls.cpp.
    void buildToolBar();
    void buildInputSide();
    void buildProgramControl();
    void buildOutputSide();
    void buildNotes();
    void buildMenu();
    void buildAnalysisMenu();
    void setTabOrder();
    void wireHandlers();

    bool encrypting() const { return RadioGroup1->ItemIndex() == 0; }
    // The steps and the status bar as the selected direction has them.
    void showDirection();
    // Shows or hides the row of an option's symbol and the warning beneath the key-set area.
    void showOptionRow(const toolkit::TCheckBox* option, char symbol, int panel);
    void showCount(toolkit::TEdit* edit, int panel, std::size_t count);
    void clearTextAreas();
    // Back to the start of the chosen direction, with the text areas emptied.
    void resetWorkflow();
    // Empties the input area so that Ctrl+Z brings back what the user had before cleaning,
    // not the cleaned text or its five-letter view.
    void clearInputArea();
    // Shows `text` in the input area as the program's own (cleaned) text, which the user's edit
    // check leaves alone.
    void showInInput(const toolkit::TMemo::PreparedText& shown);
    // The user changed the input area: a cleaning shown there is no longer its text's, so the
    // encryption road goes back to the cleaning step.
    void inputEdited();
    void backToCleaning(const QString& why);
    // The status bar's note on what the road needs; empty for none.
    void showNotice(const QString& notice);
    // The key grid shows `cells`; marks of the old key go.
    void showKeyCells();
    // Moves the focus from `done`, which its own step disabled, to the control of the next step.
    static void passFocus(const QWidget* done, QWidget* next);

    // Saves the key-set area: to the file it was last saved to, or where the user chooses.
    // Returns whether it was saved.
    bool saveKeySet(bool askForName);
    void loadInput(const QString& fileName);
    // Prints the key-set sheet, the output area or both, on the printer the user chooses.
    void print(bool keySet, bool output);
    void offerFreshName(QPrinter& chosen, const QString& what);
    void pageSetup();
    QPrinter& printer();

    CipherState& state_;
    std::unique_ptr<KeyGrid> grid_;
    CodeHighlighter* highlighter_ = nullptr;
    AnalysisWindow* analysis_ = nullptr;
    AttackWindow* attack_ = nullptr;
    QString keySetFile_;  // where "Speichern" saves the key set; empty until it was saved
    // Whether the input area shows the cleaning of its own text (or its five-letter view), as
    // the encryption needs; an edit by the user ends it.
    bool inputCleaned_ = false;
    bool fillingInput_ = false;          // while the program itself fills the input area
    QString inputBeforeCleaning_;        // what the user had in the input area when it was cleaned
    bool keySetUnsaved_ = false;         // a drawn key set that was not saved since
    std::unique_ptr<QPrinter> printer_;  // made on first use; keeps the page setup for the run
};

// The program's window; set by the program entry.
extern TForm1* Form1;

}  // namespace homophon::window
