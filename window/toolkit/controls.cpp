/*
 * Wraps Qt's plain widgets and keeps their geometry in step with text, font and size by hand,
 * without layouts. The two kinds of label send their triggers through a private fitText(): one on
 * a new caption, a font change or a switch of auto-size, the other on a font change or a resize.
 * The panel and the status bar place their child labels from resizeEvent. Label texts are set to
 * plain text, so that markup in them shows as typed.
 */
#include "window/toolkit/controls.h"

#include <QEvent>
#include <QResizeEvent>

#include <algorithm>

#include "window/toolkit/groupframe.h"

namespace homophon::toolkit {

TPanel::TPanel(QWidget* parent) : QFrame(parent), caption_(new QLabel(this)) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    caption_->setTextFormat(Qt::PlainText);
    caption_->setAlignment(Qt::AlignCenter);
    // The label covers the panel's whole inside, so clicks on it must go through to the panel.
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TPanel::SetCaption(const QString& caption) {
    caption_->setText(caption);
    setAccessibleName(caption);
}

void TPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    caption_->setGeometry(contentsRect());
}

TLabel::TLabel(const QString& caption, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // Auto-size is still off here, so this sets the text and leaves the size alone.
    SetCaption(caption);
}

void TLabel::SetAutoSize(bool on) {
    autoSize_ = on;
    fitText();
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    fitText();
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitText();
    }
}

void TLabel::fitText() {
    if (autoSize_) {
        resize(sizeHint());
    }
}

TStaticText::TStaticText(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TStaticText::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitText();
    }
}

void TStaticText::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    // The resize in there raises a nested event, which ends the chain: text needing 120 in a width
    // of 80 is set to 120, and 120 < 120 is then false.
    fitText();
}

void TStaticText::fitText() {
    const int wanted = sizeHint().width();
    if (width() < wanted) {
        resize(wanted, height());
    }
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

TGroupBox::TGroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
    useCaptionOnFrame(this);
    // Named by its own caption; a screen reader would otherwise take a name from around it.
    setAccessibleName(caption);
}

TStatusBar::TStatusBar(const std::vector<Panel>& panels, QWidget* parent) : QFrame(parent) {
    int left = 0;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        auto* label = new QLabel(panels[i].text, this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setTextFormat(Qt::PlainText);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setIndent(2);
        label->setGeometry(left, 0, panels[i].width, 20);
        left += panels[i].width;
        panels_.push_back(label);
        // After the loop this holds the width of the last panel.
        lastWidth_ = panels[i].width;
    }
}

void TStatusBar::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    if (panels_.empty()) {
        return;
    }
    QLabel* last = panels_.back();
    // With panels of 100 and 150, a bar of 400 gives the last one max(150, 300) = 300; a bar of
    // 200 leaves it 150, cut off at the edge.
    last->resize(std::max(lastWidth_, width() - last->x()), last->height());
}

void TStatusBar::SetPanelText(int index, const QString& text) {
    // at() throws for an index out of range, a negative one included, since the cast makes it
    // huge.
    panels_.at(static_cast<std::size_t>(index))->setText(text);
}

}  // namespace homophon::toolkit
