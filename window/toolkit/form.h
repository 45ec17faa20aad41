// A sizeable main window with a menu bar whose content keeps its size and place and scrolls when
// the window is smaller; it opens inside the screen's available area. It gives plain Enter to its
// default button and plain Esc to its cancel button, unless the control with the focus keeps the
// key to itself.
#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QSize>
#include <QString>

#include <initializer_list>
#include <optional>

#include "window/toolkit/scaling.h"

namespace homophon::toolkit {

class TBitBtn;

class TForm : public QMainWindow {
    Q_OBJECT
  public:
    TForm(QSize contentSize, QWidget* parent);
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // The parent of the window's controls.
    QWidget* Content() const { return content_; }

    // Gives the window's inner area (menu bar and content) the place and size `designed` where
    // they fit the screen's available area with the window's frame; otherwise moves it, and
    // shrinks it where it is larger, to fit.
    void PlaceOnScreen(const QRect& designed);

    // Keeps `top` at the top (and left) and `bottom` at the bottom of the part of the content in
    // view while the content scrolls, each in front of what it then covers; `bottom` scrolls
    // sideways with the content. At the content's own size they stand at their places. Either
    // may be nullptr.
    void PinToView(QWidget* top, QWidget* bottom);

    // Stands in for the screen's available area (std::nullopt: the screen's own), so that a
    // test can open the window on a screen of any size.
    static void setAvailableArea(std::optional<QRect> area);

    // The factor the content is laid out at: below 1 where the designed window does not fit the
    // screen (down to what stays readable, below which the content scrolls), above 1 where the
    // window was made larger than designed, times the zoom that
    // Ctrl++, Ctrl+- and Ctrl+0 set in this window. A window it owns (a frequency view, say)
    // takes the zoom as it first shows (zoomWindow: its texts and pictures at that factor), and
    // from then on zooms itself by the same keys; Esc closes it.
    double ContentFactor() const { return scale_.factor(); }
    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);

    // Keeps the window's place and size, whether it is maximised, and its zoom under `name` in
    // the platform's settings (QSettings): takes what is kept there now, the place fitted to the
    // screen as the designed one is, and keeps them again whenever the window hides or zooms.
    void RememberAs(const QString& name);

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // The enabled button of the role, or nullptr.
    TBitBtn* buttonWithRole(bool defaultRole) const;

    // A control disabled while it has the focus keeps it, as far as the keys go: it takes none
    // itself, and Tab goes on from it. Qt would move the focus to the next control at once,
    // where a stray Enter presses the close button or breaks a line of the output.
    void keepFocusOf(QWidget* disabled);
    void focusChanged(QWidget* old, QWidget* now);
    // The next control for Tab (or Shift+Tab) after `from`.
    QWidget* nextFocus(QWidget* from, bool next) const;

    void placePins();
    QRect availableArea() const;
    QMargins frameMargins() const;
    // Fits the window into the available area with its frame, the content scaled down as far as
    // that needs.
    void fitToScreen();
    void scaleContent();
    // The factor without the zoom for a view that holds `fill` of the design.
    double baseFactor(double fill) const;
    void zoomMenus();
    // Gives a window of its own (not a dialog) its zoom keys and Esc.
    void setUpBeside(QWidget* window);

    QScrollArea* scroller_;
    QWidget* content_;
    QPointer<QWidget> keptFocus_;  // disabled, with the window holding the focus for it

    struct Pin {
        QPointer<QWidget> widget;
        QPoint home;  // its place in its parent at the content's own size
    };
    Pin top_;
    Pin bottom_;
    bool shownOnce_ = false;
    bool fitting_ = false;
    QRect designed_;     // the inner area's own place and size
    QSize contentSize_;  // the content's designed size
    double zoom_ = 1;
    double leastFactor_ = 1;  // that the screen needs; a much smaller window scrolls
    ContentScale scale_;
    QString rememberedAs_;  // the settings' group, empty where nothing is kept
    QRect remembered_;      // the inner area's place and size kept there, in place of the design
};

// Where the inner area `designed` goes so that, with `frame` around it, it lies within `area`:
// where it is if it fits; otherwise moved in, and shrunk to the area where it is larger.
QRect fitInto(const QRect& designed, const QMargins& frame, const QRect& area);

// Gives a window laid out by Qt's layouts `wanted` as its size, or less where the screen's
// available area with a frame around the window holds less.
void resizeWithinScreen(QWidget* window, QSize wanted);

// Sets the enabled flag of every control in `controls`.
void setEnabled(std::initializer_list<QWidget*> controls, bool enabled);

// Shows the wait cursor while a long job runs.
class WaitCursor {
  public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace homophon::toolkit
