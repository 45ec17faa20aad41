// A curve painted with QPainter: one line through (x, y) points that holds each value until the
// next, as a best-so-far figure does, on axes whose ticks fall on round numbers.
#pragma once

#include <QPointF>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

#include "window/toolkit/charts.h"

namespace homophon::toolkit {

class TLineChart : public TPicture {
    Q_OBJECT
  public:
    explicit TLineChart(QWidget* parent);

    void SetTitle(const QString& title);
    void SetAxisTitles(const QString& x, const QString& y);
    // Points in ascending x; the last value holds on until `xEnd`. Numbers are written in the
    // widget's locale.
    void SetPoints(std::vector<QPointF> points, double xEnd);
    const std::vector<QPointF>& Points() const { return points_; }
    void Clear() { SetPoints({}, 0); }

    QSize sizeHint() const override { return QSize(420, 220) * Zoom(); }

    void Paint(QPainter& painter, const QRectF& area) const override;

  protected:
    // The value the curve holds at the time under the pointer.
    QString TipAt(QPointF point) const override;

  private:
    // The plot's place in a picture and the ranges its axes show.
    struct Frame {
        QRectF plot;
        double xHigh = 0;
        double yLow = 0;
        double yHigh = 0;
        std::vector<double> xTicks;
        std::vector<double> yTicks;
        int labelWidth = 0;

        QPointF at(double x, double y) const;
    };
    // Where the axes and the plot go in `area`; none without points or room for them.
    std::optional<Frame> frameIn(const QRectF& area, const QFontMetrics& metrics) const;

    QString title_;
    QString xTitle_;
    QString yTitle_;
    std::vector<QPointF> points_;
    double xEnd_ = 0;
};

// Round tick values covering [low, high]: steps of 1, 2 or 5 times a power of ten, about
// `count` of them.
std::vector<double> roundTicks(double low, double high, int count);

}  // namespace homophon::toolkit
