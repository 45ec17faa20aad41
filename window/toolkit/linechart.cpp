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
    const auto [lowest, highest] = std::minmax_element(
        points.begin(), points.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    double low = lowest->y();
    double high = highest->y();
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
    if (!(rough > 0) || !std::isfinite(rough)) {
        return {low, high};
    }
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power * 10;
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (power * factor >= rough) {
            step = power * factor;
            break;
        }
    }
    std::vector<double> ticks;
    const double first = std::floor(low / step);
    const double last = std::ceil(high / step);
    for (double k = first; k <= last; ++k) {
        ticks.push_back(k * step);
    }
    return ticks;
}

TLineChart::TLineChart(QWidget* parent) : QWidget(parent) {
    setMinimumSize(240, 140);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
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

void TLineChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    painter.drawText(QRect(0, 0, width(), line + kGap), Qt::AlignCenter, title_);
    if (points_.empty()) {
        return;
    }

    const Range y = valueRange(points_);
    const std::vector<double> yTicks = roundTicks(y.low, y.high, kTickCount);
    const std::vector<double> xTicks =
        roundTicks(0, std::max({xEnd_, points_.back().x(), 1e-3}), kTickCount);
    const Range x{0, xTicks.back()};
    int labelWidth = metrics.horizontalAdvance(yTitle_);
    for (const double tick : yTicks) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(number(locale(), tick)));
    }
    // Rows from the top: the title, the y axis's title, half a tick label; at the bottom the
    // tick labels and the x axis's title.
    const QRectF plot(labelWidth + 2 * kGap, 3 * line + kGap, width() - labelWidth - 4 * kGap,
                      height() - 6 * line - kGap);
    if (plot.width() < 10 || plot.height() < 10) {
        return;
    }
    const auto at = [&](double px, double py) {
        return QPointF(plot.left() + (px - x.low) / x.span() * plot.width(),
                       plot.bottom() - (py - y.low) / y.span() * plot.height());
    };

    painter.drawText(QRectF(0, line + kGap, plot.left() + plot.width() / 2, line),
                     Qt::AlignLeft | Qt::AlignVCenter, yTitle_);
    painter.drawText(QRectF(plot.left(), plot.bottom() + line + kGap, plot.width(), line),
                     Qt::AlignCenter, xTitle_);
    for (const double tick : yTicks) {
        const QPointF p = at(x.low, tick);
        painter.setPen(QColor(0xE0, 0xE0, 0xE0));
        painter.drawLine(p, QPointF(plot.right(), p.y()));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRectF(0, p.y() - line / 2.0, plot.left() - kGap, line),
                         Qt::AlignRight | Qt::AlignVCenter, number(locale(), tick));
    }
    for (const double tick : xTicks) {
        const QPointF p = at(tick, y.low);
        painter.drawText(QRectF(p.x() - 40, plot.bottom() + 2, 80, line), Qt::AlignCenter,
                         number(locale(), tick));
    }
    painter.drawRect(plot);

    QPainterPath curve(at(points_.front().x(), points_.front().y()));
    for (std::size_t i = 1; i < points_.size(); ++i) {
        curve.lineTo(at(points_[i].x(), points_[i - 1].y()));
        curve.lineTo(at(points_[i].x(), points_[i].y()));
    }
    curve.lineTo(at(std::max(xEnd_, points_.back().x()), points_.back().y()));
    painter.setPen(QPen(QColor(0x00, 0x00, 0x80), 2));
    painter.drawPath(curve);
}

}  // namespace homophon::toolkit
