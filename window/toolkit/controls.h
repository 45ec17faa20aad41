// The plain controls: panels, labels, edit fields, group boxes and the status bar.
#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <vector>

namespace homophon::toolkit {

// A raised panel; an optional caption stands centred on it.
class TPanel : public QFrame {
    Q_OBJECT
  public:
    explicit TPanel(QWidget* parent);

    QString caption() const { return caption_->text(); }
    void SetCaption(const QString& caption);
    // The caption's label, for its font and colour.
    QLabel* CaptionLabel() const { return caption_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QLabel* caption_;
};

// A text label; with auto-size on it takes the size of its text, keeping its left and top edge.
class TLabel : public QLabel {
    Q_OBJECT
  public:
    TLabel(const QString& caption, QWidget* parent);

    void SetAutoSize(bool on);
    bool AutoSize() const { return autoSize_; }
    void SetCaption(const QString& caption);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void fitText();

    bool autoSize_ = false;
};

// A caption that grows to the right when its text needs more room than it was given, so that a
// font measuring wider here than the form's own cuts nothing off.
class TStaticText : public QLabel {
    Q_OBJECT
  public:
    TStaticText(const QString& caption, QWidget* parent);

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fitText();
};

class TEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit TEdit(QWidget* parent);
};

class TGroupBox : public QGroupBox {
    Q_OBJECT
  public:
    TGroupBox(const QString& caption, QWidget* parent);
};

// Text panels of fixed width side by side, addressed by 0-based index.
class TStatusBar : public QFrame {
    Q_OBJECT
  public:
    struct Panel {
        QString text;
        int width;
    };
    TStatusBar(const std::vector<Panel>& panels, QWidget* parent);

    void SetPanelText(int index, const QString& text);

  protected:
    // The last panel takes the rest of the bar's width.
    void resizeEvent(QResizeEvent* event) override;

  private:
    std::vector<QLabel*> panels_;
    int lastWidth_ = 0;  // the last panel's own width, which it keeps on a narrow bar
};

}  // namespace homophon::toolkit
