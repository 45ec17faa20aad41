// Unit1: the main window, a view of the lesson's workflow (lesson/workflow.h). Its controls carry
// the names the user interface is known by; each handler does its step's work with the cipher
// core, tells the workflow what was done and shows what the workflow then offers. The control
// tree and its captions are in Unit1_controls.cpp, the handlers in Unit1.cpp.
#pragma once

#include <QAction>
#include <QMenu>
#include <QPrinter>

#include <memory>
#include <optional>
#include <string>

#include "cipher/state.h"
#include "lesson/language.h"
#include "lesson/workflow.h"
#include "window/keygrid/keygrid.h"
#include "window/sides.h"
#include "window/toolkit/buttons.h"
#include "window/toolkit/choices.h"
#include "window/toolkit/controls.h"
#include "window/toolkit/dialogs.h"
#include "window/toolkit/form.h"
#include "window/toolkit/memo.h"

namespace homophon::window {

class AnalysisWindow;
class AttackWindow;
class HandAttackWindow;
class StepperWindow;
class CodeHighlighter;
class FormFace;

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
    void VonHand1Click();
    void SchrittfuerSchritt1Click();
    // "Sprache / Language": every caption, menu, hint and status text in `language`, kept in
    // the settings for the next start.
    void chooseLanguage(lesson::Language language);

    // Whether the input area shows the cleaned text in blocks of five.
    bool ShowsBlocks() const;
    // The road chosen under "Encrypt/Decrypt".
    Road road() const;
    // The area that holds the ciphertext on the chosen road (Memo3 when encrypting, Memo1 when
    // decrypting), and the one that holds the plaintext (the other).
    toolkit::TMemo* cipherArea() const;
    toolkit::TMemo* plainArea() const;
    // How the plaintext is cleaned, as the two options say.
    CleanOptions cleaning() const;
    // What the windows beside the form see of it and may write.
    Face& face() const;
    // The analysis window, once it was opened.
    AnalysisWindow* AnalysisWindow1() const { return analysis_; }
    // The attack window, once it was opened.
    AttackWindow* AttackWindow1() const { return attack_; }
    // The hand attack's window, once it was opened.
    HandAttackWindow* HandAttackWindow1() const { return handAttack_; }
    // The window "Schritt für Schritt", once it was opened.
    StepperWindow* StepperWindow1() const { return stepper_; }
    // Where the user is on the chosen road.
    const lesson::Workflow& workflow() const { return workflow_; }
    // The state record, for the face's copies of the encryption's draws.
    const CipherState& State() const { return state_; }
    // What the last "Encrypt" drew with, as it started; none before the first.
    const std::optional<EncryptionDraws>& LastEncryption() const { return lastEncryption_; }

    // The control tree.
    toolkit::TPanel* Panel1 = nullptr;              // the form beneath the tool bar
    toolkit::TStatusBar* StatusBar1 = nullptr;      // "Arbeitsrichtung:" ... "Keysatz vorhanden:"
    toolkit::TGroupBox* GroupBox1 = nullptr;        // "Eingabeseite"
    toolkit::TMemo* Memo1 = nullptr;                // the input area ("Eingabetext")
    toolkit::TGroupBox* GroupBox3 = nullptr;        // "Programmsteuerung"
    toolkit::TBitBtn* BitBtn1 = nullptr;            // "Eingabetext löschen"
    toolkit::TBitBtn* BitBtn2 = nullptr;            // "Eingabetext Bereinigen"
    toolkit::TBitBtn* BitBtn5 = nullptr;            // "Fünfer-Gruppen schalten" / "Blocktext"
    toolkit::TBitBtn* BitBtn3 = nullptr;            // "Wiederholen"
    toolkit::TBitBtn* BitBtn6 = nullptr;            // "Keysatz zufällig bestimmen"
    toolkit::TBitBtn* BitBtn7 = nullptr;            // "Alles korrekt eingestellt?"
    toolkit::TBitBtn* BitBtn8 = nullptr;            // "Encrypt" / "Decrypt"
    toolkit::TBitBtn* BitBtn4 = nullptr;            // "Schließen"
    toolkit::TCheckBox* CheckBox1 = nullptr;        // "Leerzeichen bleiben erhalten"
    toolkit::TCheckBox* CheckBox2 = nullptr;        // "Punkte bleiben erhalten"
    toolkit::TGroupBox* GroupBox4 = nullptr;        // "Aktuelle Chiffrierungseinstellungen"
    toolkit::TRadioGroup* RadioGroup1 = nullptr;    // "Encrypt/Decrypt", the road
    toolkit::TBitBtn* BitBtn9 = nullptr;            // "Keysatz von Datei geladen"
    toolkit::TMemo* Memo2 = nullptr;                // the key-set area ("Keysatz")
    toolkit::TStaticText* StaticText7 = nullptr;    // "Keysatz vollständig von 00 bis 99"
    toolkit::TStaticText* StaticText8 = nullptr;    // "... wird aber gerade jetzt nicht ..."
    toolkit::TStaticText* StaticText5 = nullptr;    // "Eingabezeichenzahl"
    toolkit::TEdit* Edit1 = nullptr;                // the count of input characters
    toolkit::TStaticText* StaticText6 = nullptr;    // "Eingabezeichenzahl bereinigt"
    toolkit::TEdit* Edit2 = nullptr;                // the count of cleaned characters
    toolkit::TStaticText* StaticText15 = nullptr;   // "Startwert"
    toolkit::TEdit* Edit3 = nullptr;                // the "Startwert": empty for random draws
    toolkit::TGroupBox* GroupBox5 = nullptr;        // "Keyzuordnung", the key grid
    toolkit::TGroupBox* GroupBox2 = nullptr;        // "Ausgabeseite"
    toolkit::TMemo* Memo3 = nullptr;                // the output area ("Ausgabetext")
    toolkit::TStaticText* StaticText9 = nullptr;    // "immer 15 Zeichen pro Zeile, ..."
    toolkit::TStaticText* StaticText1 = nullptr;    // "Begonnen am:"
    toolkit::TStaticText* StaticText2 = nullptr;    // "10.2.2020"
    toolkit::TStaticText* StaticText3 = nullptr;    // "Aktueller Arbeitsstand:"
    toolkit::TStaticText* StaticText4 = nullptr;    // "19.2.2020"
    toolkit::TStaticText* StaticText12 = nullptr;   // "... arbeitet widerspruchsfrei seit: "
    toolkit::TStaticText* StaticText13 = nullptr;   // "19.2.2020"
    toolkit::TStaticText* StaticText14 = nullptr;   // "16:03 Uhr"
    toolkit::TPanel* Panel2 = nullptr;              // the tool bar
    toolkit::TStaticText* StaticText10 = nullptr;   // "Dateimanagement Keyword"
    toolkit::TSpeedButton* SpeedButton1 = nullptr;  // "Schlüsselsatz Speichern"
    toolkit::TSpeedButton* SpeedButton2 = nullptr;  // "Schlüsselsatz öffnen"
    toolkit::TSpeedButton* SpeedButton3 = nullptr;  // "Schlüsselsatz drucken"
    toolkit::TSpeedButton* SpeedButton4 = nullptr;  // "Druckereinstellungen" (the page setup)
    toolkit::TStaticText* StaticText11 = nullptr;   // "Dateimanagement Finaltext:"
    toolkit::TSpeedButton* SpeedButton5 = nullptr;  // "Ciphertext laden"
    toolkit::TSpeedButton* SpeedButton6 = nullptr;  // "Finaltext speichern ..."
    toolkit::TSpeedButton* SpeedButton7 = nullptr;  // "Ciphertext drucken"
    toolkit::TSpeedButton* SpeedButton8 = nullptr;  // "Druckereinstellungen" (the page setup)
    toolkit::TSpeedButton* SpeedButton9 = nullptr;  // "Häufigkeitsanalyse"
    QMenu* Datei1 = nullptr;                        // "&Datei" in the menu bar
    QAction* Neu1 = nullptr;                        // "&Neu"
    QAction* ffnen1 = nullptr;                      // "Ö&ffnen..."
    QAction* Speichern1 = nullptr;                  // "&Speichern"
    QAction* Speichernunter2 = nullptr;             // "Speichern &unter..."
    // The tool bar's buttons that have no item of their own above.
    QAction* Schluesselsatzoeffnen1 = nullptr;  // "Schlüsselsatz öffnen"
    QAction* Finaltextspeichern1 = nullptr;     // "Finaltext speichern ..."
    QAction* Schluesselsatzdrucken1 = nullptr;  // "Schlüsselsatz drucken"
    QAction* Ciphertextdrucken1 = nullptr;      // "Ciphertext drucken"
    QAction* N2 = nullptr;                      // a separator
    QAction* Drucken1 = nullptr;                // "&Drucken..."
    QAction* Druckereinrichtung1 = nullptr;     // "Drucker&einrichtung..."
    QAction* N1 = nullptr;                      // a separator
    QAction* Beenden1 = nullptr;                // "&Beenden"
    QMenu* Analyse1 = nullptr;                  // "&Analyse"
    QAction* Haeufigkeitsanalyse1 = nullptr;    // "&Häufigkeitsanalyse"
    QAction* Angriff1 = nullptr;                // "&Angriff"
    QAction* VonHand1 = nullptr;                // "Von Hand &brechen"
    QAction* SchrittfuerSchritt1 = nullptr;     // "&Schritt für Schritt" (F9)
    QMenu* Hilfe1 = nullptr;                    // "&Hilfe"
    QAction* Anleitung1 = nullptr;              // "&Anleitung" (F1)
    QAction* UeberHomophon1 = nullptr;          // "Ü&ber Homophon"
    QMenu* Sprache1 = nullptr;                  // "Sprache / Language"
    QAction* Deutsch1 = nullptr;                // "Deutsch"
    QAction* English1 = nullptr;                // "English (Englisch)"
    toolkit::TOpenDialog OpenDialog1{this};     // opens ciphertexts and key sets
    toolkit::TSaveDialog SaveDialog1{this};     // saves key sets
    toolkit::TSaveDialog SaveDialog2{this};     // saves the output, a ciphertext also in rows
    toolkit::TPrintDialog PrintDialog1{this};   // chooses the printer
    toolkit::TPageSetupDialog PageSetupDialog1{this};  // paper, orientation, margins

  signals:
    // Every caption was set anew in the language chosen now.
    void retranslated();

  protected:
    // Asks once before a drawn key set that was never saved is lost.
    void closeEvent(QCloseEvent* event) override;
    // A change of language (QEvent::LanguageChange) sets every text anew.
    void changeEvent(QEvent* event) override;

  private:
    // The control tree, in Unit1_controls.cpp.
    void buildToolBar();
    void buildInputSide();
    void buildProgramControl();
    void buildOutputSide();
    void buildNotes();
    void buildMenu();
    void buildAnalysisMenu();
    void buildLanguageMenu();
    // Every caption, menu item, hint and label from the catalogue, in the current language.
    void retranslate();
    void retranslateToolBar();
    void retranslateSides();
    void retranslateMenus();
    void setTabOrder();
    void wireHandlers();

    bool encrypting() const { return road() == Road::Encryption; }
    // Tells the workflow that `event` happened and shows what it offers then; the focus moves
    // on from `done` (the control of the step) where the workflow says.
    void apply(const lesson::Event& event, const QWidget* done = nullptr);
    // What the workflow's step does to the areas and the grid, before it is applied.
    void applyEffects(lesson::Step step);
    // Asks about an unsaved key set before `step` empties it, as closing does; false: the user
    // cancelled (or the save failed), and the step is not taken.
    bool settleUnsavedKey(lesson::Step step);
    // The seed the "Startwert" field names; false (after a word why) for a text that is none.
    bool readSeed(std::optional<std::uint32_t>& seed);
    // Every enabled state, the two-state captions, the status panels and the count fields, as
    // lesson::controls() gives them.
    void render();
    QWidget* widgetOf(lesson::Control control) const;
    // Shows or hides the row of an option's symbol and the warning beneath the key-set area.
    void showOptionRow(const toolkit::TCheckBox* option, char symbol);
    void clearTextAreas();
    // Empties the input area so that Ctrl+Z brings back what the user had before cleaning,
    // not the cleaned text or its five-letter view.
    void clearInputArea();
    // Shows `text` in the input area as the program's own (cleaned) text, which the user's edit
    // check leaves alone.
    void showInInput(const toolkit::TMemo::PreparedText& shown);
    // The user changed the input area: a cleaning shown there is no longer its text's.
    void inputEdited();
    // The key grid shows `cells`; marks of the old key go.
    void showKeyCells();
    // Moves the focus from `done`, which its own step disabled, to the control of the next step.
    static void passFocus(const QWidget* done, QWidget* next);

    // Saves the key-set area: to the file it was last saved to, or where the user chooses.
    // Returns whether it was saved.
    bool saveKeySet(bool askForName);
    void loadInput(const QString& fileName);
    void loadKeySet(const QString& fileName);
    // Prints the key-set sheet, the output area or both, on the printer the user chooses.
    void print(bool keySet, bool output);
    void offerFreshName(QPrinter& chosen, const QString& what);
    void pageSetup();
    QPrinter& printer();

    CipherState& state_;
    std::unique_ptr<KeyGrid> grid_;
    CodeHighlighter* highlighter_ = nullptr;
    FormFace* face_ = nullptr;
    AnalysisWindow* analysis_ = nullptr;
    AttackWindow* attack_ = nullptr;
    HandAttackWindow* handAttack_ = nullptr;
    StepperWindow* stepper_ = nullptr;
    std::optional<EncryptionDraws> lastEncryption_;
    QString keySetFile_;  // where "Speichern" saves the key set; empty until it was saved
    lesson::Workflow workflow_;
    bool fillingInput_ = false;          // while the program itself fills the input area
    QString inputBeforeCleaning_;        // what the user had in the input area when it was cleaned
    std::unique_ptr<QPrinter> printer_;  // made on first use; keeps the page setup for the run
};

}  // namespace homophon::window
