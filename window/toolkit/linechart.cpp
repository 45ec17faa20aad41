/*
 * Lays out and paints a step curve with its axes. frameIn works out the axis ranges and the plot's
 * rectangle from the points, the area and the font; Paint maps ticks and points through Frame::at,
 * and TipAt turns the x mapping round to find the value under the pointer. No layout is kept
 * between calls, so the setters just store and ask for a repaint. The points must ascend in x,
 * because the last one is taken as the furthest and TipAt does a binary search.
 */
#include "window/toolkit/linechart.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace homophon::toolkit {

namespace {

constexpr int kGap = 6;
constexpr int kTickCount = 5;

struct Range {
    double low;
    double high;
    double span() const { return high - low; }
};

// The y range of the points, widened to round ticks; a flat curve gets a margin either side.
Range valueRange(const std::vector<QPointF>& points) {
    // Needs at least one point, as both iterators are dereferenced; frameIn returns before this
    // when there is none.
    const auto [lowest, highest] = std::minmax_element(
        points.begin(), points.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    double low = lowest->y();
    double high = highest->y();
    // Without a margin a flat curve would give a span of zero, by which Frame::at divides. A curve
    // flat at 200 gets a margin of 4, so its axis runs from 196 to 204 in steps of 2.
    if (high - low < 1e-9) {
        const double margin = std::max(1.0, std::abs(high) / 50);
        low -= margin;
        high += margin;
    }
    const std::vector<double> ticks = roundTicks(low, high, kTickCount);
    return {ticks.front(), ticks.back()};
}

QString number(const QLocale& locale, double value) {
    return locale.toString(value, 'g', 6);
}

}  // namespace

std::vector<double> roundTicks(double low, double high, int count) {
    const double rough = (high - low) / std::max(1, count);
    // Written as a negated comparison so that NaN is caught along with zero and negative spans;
    // the logarithm below needs a positive, finite number.
    if (!(rough > 0) || !std::isfinite(rough)) {
        return {low, high};
    }
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // Ten times the power stands when 1, 2 and 5 are all too small. For 0 to 37 with a count of 5,
    // rough is 7.4 and power 1, so the step is 10 and the ticks are 0, 10, 20, 30 and 40.
    double step = power * 10;
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (power * factor >= rough) {
            step = power * factor;
            break;
        }
    }
    std::vector<double> ticks;
    // Rounding outwards makes the first and last tick enclose the range, which valueRange relies
    // on. Each tick is a multiple of the step, not a running sum, so rounding errors do not add
    // up.
    const double first = std::floor(low / step);
    const double last = std::ceil(high / step);
    for (double k = first; k <= last; ++k) {
        ticks.push_back(k * step);
    }
    return ticks;
}

TLineChart::TLineChart(QWidget* parent) : TPicture(parent) {
    setMinimumSize(240, 140);
}

void TLineChart::SetTitle(const QString& title) {
    title_ = title;
    update();
}

void TLineChart::SetAxisTitles(const QString& x, const QString& y) {
    xTitle_ = x;
    yTitle_ = y;
    update();
}

void TLineChart::SetPoints(std::vector<QPointF> points, double xEnd) {
    points_ = std::move(points);
    xEnd_ = xEnd;
    update();
}

QPointF TLineChart::Frame::at(double x, double y) const {
    // Widget y grows downwards, so the height is taken off the bottom: on an axis from 0 to 40 the
    // value 10 lies a quarter of the way up.
    return {plot.left() + x / xHigh * plot.width(),
            plot.bottom() - (y - yLow) / (yHigh - yLow) * plot.height()};
}

std::optional<TLineChart::Frame> TLineChart::frameIn(const QRectF& area,
                                                     const QFontMetrics& metrics) const {
    if (points_.empty()) {
        return std::nullopt;
    }
    Frame frame;
    const Range y = valueRange(points_);
    frame.yLow = y.low;
    frame.yHigh = y.high;
    frame.yTicks = roundTicks(y.low, y.high, kTickCount);
    // The floor of 1e-3 keeps xHigh above zero, even for a single point at 0 with xEnd 0, since
    // Frame::at divides by it.
    frame.xTicks = roundTicks(0, std::max({xEnd_, points_.back().x(), 1e-3}), kTickCount);
    frame.xHigh = frame.xTicks.back();
    frame.labelWidth = metrics.horizontalAdvance(yTitle_);
    for (const double tick : frame.yTicks) {
        frame.labelWidth =
            std::max(frame.labelWidth, metrics.horizontalAdvance(number(locale(), tick)));
    }
    // Rows from the top: the title, the y axis's title, half a tick label; at the bottom the
    // tick labels and the x axis's title.
    const int line = metrics.height();
    // With lines of 16, labels 40 wide and an area of 420 by 220, the plot starts at (52, 54) and
    // measures 356 by 118, which leaves three lines below it.
    frame.plot =
        QRectF(area.left() + frame.labelWidth + 2 * kGap, area.top() + 3 * line + kGap,
               area.width() - frame.labelWidth - 4 * kGap, area.height() - 6 * line - kGap);
    if (frame.plot.width() < 10 || frame.plot.height() < 10) {
        return std::nullopt;
    }
    return frame;
}

void TLineChart::Paint(QPainter& painter, const QRectF& area) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    const QColor text = palette().color(QPalette::WindowText);
    painter.setPen(text);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), line + kGap), Qt::AlignCenter,
                     title_);
    // The title is already drawn, so a chart without points or without room still shows it.
    const std::optional<Frame> frame = frameIn(area, metrics);
    if (!frame) {
        painter.restore();
        return;
    }
    const QRectF& plot = frame->plot;
    painter.drawText(QRectF(area.left(), area.top() + line + kGap, plot.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, yTitle_);
    painter.drawText(QRectF(plot.left(), plot.bottom() + line + kGap, plot.width(), line),
                     Qt::AlignCenter, xTitle_);
    for (const double tick : frame->yTicks) {
        const QPointF p = frame->at(0, tick);
        painter.setPen(QColor(0xE0, 0xE0, 0xE0));
        painter.drawLine(p, QPointF(plot.right(), p.y()));
        painter.setPen(text);
        painter.drawText(
            QRectF(area.left(), p.y() - line / 2.0, plot.left() - area.left() - kGap, line),
            Qt::AlignRight | Qt::AlignVCenter, number(locale(), tick));
    }
    for (const double tick : frame->xTicks) {
        const QPointF p = frame->at(tick, frame->yLow);
        painter.drawText(QRectF(p.x() - 40, plot.bottom() + 2, 80, line), Qt::AlignCenter,
                         number(locale(), tick));
    }
    painter.drawRect(plot);

    QPainterPath curve(frame->at(points_.front().x(), points_.front().y()));
    for (std::size_t i = 1; i < points_.size(); ++i) {
        // Across at the old value first, then up or down to the new one: from (0, 5) to (3, 8) the
        // line turns at (3, 5).
        curve.lineTo(frame->at(points_[i].x(), points_[i - 1].y()));
        curve.lineTo(frame->at(points_[i].x(), points_[i].y()));
    }
    curve.lineTo(frame->at(std::max(xEnd_, points_.back().x()), points_.back().y()));
    painter.setPen(QPen(QColor(0x00, 0x00, 0x80), 2));
    painter.drawPath(curve);
    painter.restore();
}

QString TLineChart::TipAt(QPointF widgetPoint) const {
    const QPointF point = painted(widgetPoint);
    // Worked out afresh by the same frameIn that Paint uses, so the pointer is measured against
    // the plot as laid out there.
    const std::optional<Frame> frame = frameIn(paintedArea(), fontMetrics());
    if (!frame || !frame->plot.contains(point)) {
        return {};
    }
    const double x = (point.x() - frame->plot.left()) / frame->plot.width() * frame->xHigh;
    // Refusing x before the first point also guarantees that the search below ends past the first
    // element, so stepping back one is valid.
    if (x < points_.front().x() || x > std::max(xEnd_, points_.back().x())) {
        return {};
    }
    // The last point at or before x holds there.
    const auto after = std::upper_bound(points_.begin(), points_.end(), x,
                                        [](double value, QPointF p) { return value < p.x(); });
    // With points at 0, 3 and 7 and x at 5, the search stops at 7 and the value from 3 is held; of
    // points sharing an x, the last counts.
    const QPointF held = *(after - 1);
    return QStringLiteral("%1 %2: %3 %4")
        .arg(xTitle_, locale().toString(x, 'f', 1), yTitle_, number(locale(), held.y()));
}

}  // namespace homophon::toolkit
