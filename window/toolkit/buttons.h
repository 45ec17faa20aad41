// Buttons whose kind gives glyph, caption and role, and picture buttons for a tool bar.
#pragma once

#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <functional>

namespace homophon::toolkit {

enum class TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkRetry, bkIgnore, bkAll, bkClose };

class TBitBtn : public QPushButton {
    Q_OBJECT
  public:
    // An empty caption takes the caption of the kind.
    TBitBtn(TBitBtnKind kind, const QString& caption, QWidget* parent);

    TBitBtnKind Kind() const { return kind_; }
    // The window's default button takes a plain Enter, its cancel button a plain Esc.
    bool IsDefault() const { return kind_ == TBitBtnKind::bkOK; }
    bool IsCancel() const { return kind_ == TBitBtnKind::bkCancel; }

    // A closing button closes its window instead of raising a handler.
    void OnClick(std::function<void()> handler);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void retranslateKindCaption();

    TBitBtnKind kind_;
};

// A picture button that never takes the keyboard focus.
class TSpeedButton : public QToolButton {
    Q_OBJECT
  public:
    TSpeedButton(QStyle::StandardPixmap glyph, QWidget* parent);

    void OnClick(std::function<void()> handler);
};

// Plain Enter or Return, or plain Esc: the keys the window's button roles answer to.
bool isPlainKey(const QKeyEvent& event, Qt::Key key);

}  // namespace homophon::toolkit
