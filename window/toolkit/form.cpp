#include "window/toolkit/form.h"

#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "window/toolkit/buttons.h"
#include "window/toolkit/restored_place.h"
#include "window/toolkit/zoom.h"

namespace homophon::toolkit {
namespace {

std::optional<QRect>& areaStandIn() {
    static std::optional<QRect> area;
    return area;
}

// Below this the controls' texts become too small to read: a smaller window scrolls instead.
constexpr double kLeastReadableFactor = 0.7;
constexpr double kZoomStep = 1.1;

// The keys of what a window keeps in the settings, under its name.
const QString kGeometryKey = QStringLiteral("geometry");
const QString kMaximizedKey = QStringLiteral("maximized");
const QString kZoomKey = QStringLiteral("zoom");

QPoint scaledPoint(QPoint p, double factor) {
    return {static_cast<int>(std::lround(p.x() * factor)),
            static_cast<int>(std::lround(p.y() * factor))};
}

}  // namespace

QRect fitInto(const QRect& designed, const QMargins& frame, const QRect& area) {
    const QRect room = area.marginsRemoved(frame);
    const QSize size = designed.size().boundedTo(room.size());
    const int left =
        std::clamp(designed.left(), room.left(), room.left() + room.width() - size.width());
    const int top =
        std::clamp(designed.top(), room.top(), room.top() + room.height() - size.height());
    return {QPoint(left, top), size};
}

void TForm::setAvailableArea(std::optional<QRect> area) {
    areaStandIn() = area;
}

QRect TForm::availableArea() const {
    if (const auto& standIn = areaStandIn()) {
        return *standIn;
    }
    const QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry() : geometry();
}

// The window system tells the frame only once the window is shown; until then a title bar of the
// style's height stands in for it.
QMargins TForm::frameMargins() const {
    if (shownOnce_ && windowHandle() != nullptr) {
        return windowHandle()->frameMargins();
    }
    return {0, style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0};
}

void TForm::PlaceOnScreen(const QRect& designed) {
    designed_ = designed;
    setGeometry(designed);
    fitToScreen();
}

void TForm::fitToScreen() {
    if (designed_.isNull() || fitting_) {
        return;
    }
    fitting_ = true;
    const QMargins frame = frameMargins();
    const QRect room = availableArea().marginsRemoved(frame);
    const int bars = designed_.height() - contentSize_.height();  // the menu bar's
    leastFactor_ = std::clamp(std::min(double(room.width()) / contentSize_.width(),
                                       double(room.height() - bars) / contentSize_.height()),
                              kLeastReadableFactor, 1.0);
    const QSize size(static_cast<int>(std::floor(contentSize_.width() * leastFactor_)),
                     static_cast<int>(std::floor(contentSize_.height() * leastFactor_)) + bars);
    const QRect wanted = remembered_.isValid() ? remembered_ : QRect(designed_.topLeft(), size);
    const QRect fitted = fitInto(wanted, frame, availableArea());
    if (fitted != geometry()) {
        setGeometry(fitted);
    }
    scaleContent();
    fitting_ = false;
}

void TForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_) {
        return;
    }
    shownOnce_ = true;
    // Once shown, the real frame is known: the window takes the place it fits with that frame.
    QTimer::singleShot(0, this, [this] { fitToScreen(); });
}

// Some window managers give the frame only after the window showed: once it stands out of the
// screen, the window fits itself again with the frame it now has.
void TForm::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (shownOnce_ && !isMaximized() && !isFullScreen() &&
        !availableArea().contains(frameGeometry())) {
        fitToScreen();
    }
}

void TForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    scaleContent();
}

void TForm::scaleContent() {
    if (contentSize_.isEmpty() || designed_.isNull()) {
        return;
    }
    // The window larger than designed (maximised, say) grows the content with it.
    const QSize room = scroller_->size();
    const double fill = std::min(double(room.width()) / contentSize_.width(),
                                 double(room.height()) / contentSize_.height());
    const double factor = std::max(leastFactor_, fill) * zoom_;
    scale_.apply(factor);
    content_->setMinimumSize(static_cast<int>(std::floor(contentSize_.width() * factor)),
                             static_cast<int>(std::floor(contentSize_.height() * factor)));
    placePins();
}

void TForm::SetZoom(double zoom) {
    zoom_ = usableZoom(zoom);
    scaleContent();
    for (QWidget* window : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (window->isWindow()) {
            zoomWindow(window, zoom_);
        }
    }
    if (!rememberedAs_.isEmpty()) {
        QSettings().setValue(rememberedAs_ + kZoomKey, zoom_);
    }
}

void TForm::RememberAs(const QString& name) {
    rememberedAs_ = name + QChar(u'/');
    const QSettings settings;
    const RestoredPlace kept = restoredPlace(settings.value(rememberedAs_ + kGeometryKey),
                                             settings.value(rememberedAs_ + kMaximizedKey),
                                             settings.value(rememberedAs_ + kZoomKey, 1.0));
    remembered_ = kept.geometry;
    if (remembered_.isValid()) {
        fitToScreen();
    }
    if (kept.maximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    SetZoom(kept.zoom);
}

// A window that hides (closes, among others) keeps its place and size as the user left them.
void TForm::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    if (rememberedAs_.isEmpty()) {
        return;
    }
    QSettings settings;
    settings.setValue(rememberedAs_ + kGeometryKey, normalGeometry());
    settings.setValue(rememberedAs_ + kMaximizedKey, isMaximized());
}

void TForm::addZoomKeys() {
    const std::pair<QKeySequence, double> keys[] = {
        {QKeySequence(QKeySequence::ZoomIn), kZoomStep},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), kZoomStep},  // "+" without Shift on many keyboards
        {QKeySequence(QKeySequence::ZoomOut), 1 / kZoomStep},
        {QKeySequence(Qt::CTRL | Qt::Key_0), 0},
    };
    for (const auto& entry : keys) {
        const double step = entry.second;  // a structured binding cannot be captured in C++20
        auto* shortcut = new QShortcut(entry.first, this);
        // In every window of the program: at the projector the class looks at the window in
        // front, and the form is the only one that has these keys.
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this, step] { SetZoom(step == 0 ? 1 : zoom_ * step); });
    }
}

void TForm::PinToView(QWidget* top, QWidget* bottom) {
    // Their places as designed, whatever the content is scaled to now.
    const double unscaled = 1 / scale_.factor();
    top_ = {top, top != nullptr ? scaledPoint(top->pos(), unscaled) : QPoint()};
    bottom_ = {bottom, bottom != nullptr ? scaledPoint(bottom->pos(), unscaled) : QPoint()};
    // In front of scrolled content they must hide it: their own background, in the window's
    // colour as before.
    for (QWidget* pinned : {top, bottom}) {
        if (pinned != nullptr) {
            pinned->setAutoFillBackground(true);
        }
    }
    connect(scroller_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TForm::placePins);
    connect(scroller_->verticalScrollBar(), &QScrollBar::valueChanged, this, &TForm::placePins);
    scroller_->viewport()->installEventFilter(this);
    placePins();
}

void TForm::placePins() {
    const QPoint scrolled(scroller_->horizontalScrollBar()->value(),
                          scroller_->verticalScrollBar()->value());
    const int viewBottom = scrolled.y() + scroller_->viewport()->height();
    // The top one stays whole in view: its controls stand at its left.
    const double factor = scale_.factor();
    if (top_.widget) {
        top_.widget->move(scaledPoint(top_.home, factor) + scrolled);
        top_.widget->raise();
    }
    if (QWidget* bar = bottom_.widget) {
        // In the content's coordinates: at its place, or higher up to end where the view ends.
        const QPoint parentAt = bar->parentWidget()->mapTo(content_, QPoint(0, 0));
        const QPoint home = scaledPoint(bottom_.home, factor);
        const int homeTop = parentAt.y() + home.y();
        const int top = std::min(homeTop, viewBottom - bar->height());
        // Sideways it scrolls with the form, so that all of it comes within reach.
        bar->move(home.x(), top - parentAt.y());
        bar->raise();
    }
}

TForm::TForm(QSize contentSize, QWidget* parent)
    : QMainWindow(parent),
      scroller_(new QScrollArea(this)),
      content_(new QWidget),
      contentSize_(contentSize),
      scale_(content_) {
    content_->setObjectName(QStringLiteral("Content"));
    addZoomKeys();
    content_->setMinimumSize(contentSize);
    scroller_->setObjectName(QStringLiteral("ScrollBox"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(content_);
    setCentralWidget(scroller_);
    connect(qApp, &QApplication::focusChanged, this, &TForm::focusChanged);
}

TForm::~TForm() {
    // Qt reports focus changes while it takes the controls down, after this part is gone.
    disconnect(qApp, &QApplication::focusChanged, this, &TForm::focusChanged);
}

void TForm::focusChanged(QWidget* old, QWidget* now) {
    if (now == this) {
        return;
    }
    if (old != nullptr && !old->isEnabled() && old->window() == this) {
        keepFocusOf(old);
        return;
    }
    if (keptFocus_ && now != nullptr && now->window() == this) {
        keptFocus_->removeEventFilter(this);
        keptFocus_ = nullptr;
    }
}

void TForm::keepFocusOf(QWidget* disabled) {
    if (keptFocus_) {
        keptFocus_->removeEventFilter(this);
    }
    keptFocus_ = disabled;
    disabled->installEventFilter(this);
    setFocus(Qt::OtherFocusReason);
}

// A window of its own, once built and about to show, takes the zoom too.
bool TForm::event(QEvent* event) {
    if (event->type() == QEvent::ChildPolished) {
        auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
        if (child != nullptr && child->isWindow()) {
            zoomWindow(child, zoom_);
        }
    }
    return QMainWindow::event(event);
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroller_->viewport() && event->type() == QEvent::Resize) {
        placePins();
    }
    // Enabled again while it still holds the focus: it takes its keys again.
    if (watched == keptFocus_ && event->type() == QEvent::EnabledChange &&
        keptFocus_->isEnabled() && focusWidget() == this) {
        QWidget* control = keptFocus_;
        control->removeEventFilter(this);
        keptFocus_ = nullptr;
        control->setFocus(Qt::OtherFocusReason);
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TForm::focusNextPrevChild(bool next) {
    if (keptFocus_ && focusWidget() == this) {
        if (QWidget* target = nextFocus(keptFocus_, next)) {
            target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QMainWindow::focusNextPrevChild(next);
}

QWidget* TForm::nextFocus(QWidget* from, bool next) const {
    const auto takesTab = [this](QWidget* w) {
        const auto* radio = qobject_cast<QRadioButton*>(w);
        const bool otherRadioItem =
            radio != nullptr && radio->autoExclusive() && !radio->isChecked();
        return w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus) &&
               !otherRadioItem;
    };
    for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w != from;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (takesTab(w)) {
            return w;
        }
    }
    return nullptr;
}

void TForm::keyPressEvent(QKeyEvent* event) {
    const bool enter = isPlainKey(*event, Qt::Key_Return);
    const bool escape = isPlainKey(*event, Qt::Key_Escape);
    // A disabled button holding the focus swallows Enter, as it raises no click.
    if (enter && keptFocus_ && qobject_cast<QPushButton*>(keptFocus_.data()) != nullptr) {
        return;
    }
    if (enter || escape) {
        if (TBitBtn* button = buttonWithRole(enter)) {
            button->click();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

TBitBtn* TForm::buttonWithRole(bool defaultRole) const {
    for (TBitBtn* button : content_->findChildren<TBitBtn*>()) {
        const bool hasRole = defaultRole ? button->IsDefault() : button->IsCancel();
        if (hasRole && button->isEnabled() && button->isVisibleTo(this)) {
            return button;
        }
    }
    return nullptr;
}

void resizeWithinScreen(QWidget* window, QSize wanted) {
    const QRect area = areaStandIn().value_or(window->screen()->availableGeometry());
    // Before it shows, the frame is the style's title bar and a border.
    const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const QSize frame(2 * border, window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + border);
    window->resize(wanted.boundedTo(area.size() - frame));
}

void setEnabled(std::initializer_list<QWidget*> controls, bool enabled) {
    for (QWidget* control : controls) {
        control->setEnabled(enabled);
    }
}

WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

}  // namespace homophon::toolkit
