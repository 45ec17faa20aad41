// Charts painted with QPainter: bars with a mark each, a square heat map and a scale with
// reference marks. Each paints itself through one function, so the screen, a PNG and an SVG
// show the same picture.
#pragma once

#include <QColor>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

namespace homophon::toolkit {

// A widget whose picture can be painted into any device at any size.
class TPicture : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;

    // Paints the picture into `area` of `painter`'s device.
    virtual void Paint(QPainter& painter, const QRectF& area) const = 0;

    // On screen the picture is drawn `zoom` times its size, texts and margins alike, into an
    // area that much smaller (zoomWindow sets it); its least size grows with it, so that a
    // zoomed picture keeps the room its design needs.
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

    // The area that Paint() draws the widget into, and where a point of the widget lies there.
    QRectF paintedArea() const;
    QPointF painted(QPointF point) const { return point / zoom_; }

    // The tool tip for a point of the widget, empty for none.
    virtual QString TipAt(QPointF point) const = 0;

    // What a screen reader says of the picture: `title` as its name, and the tips of its
    // largest parts (by `values`) as its description.
    void describe(const QString& title, const std::vector<double>& values, const QStringList& tips);

  private:
    double zoom_ = 1;
    std::optional<QSize> designMinimum_;  // taken at the first zoom
};

// How many of a chart's largest parts its description names.
inline constexpr int kDescribedParts = 5;

struct TBar {
    QString label;
    double value = 0;
    QColor colour;
    std::optional<double> mark;  // a line across the bar at this value
    QString tip;
};

class TBarChart : public TPicture {
    Q_OBJECT
  public:
    explicit TBarChart(QWidget* parent);

    void SetTitle(const QString& title);
    void SetBars(std::vector<TBar> bars);
    const std::vector<TBar>& Bars() const { return bars_; }
    // Labels under every n-th bar, so that narrow bars keep readable labels.
    void SetLabelEvery(int n);
    // The value axis reaches at least `top`, so that charts side by side share one scale.
    void SetScaleAtLeast(double top);
    // The largest bar or mark.
    double LargestValue() const;
    // The value at the top of the value axis.
    double ScaleTop() const { return scaleTop(); }

    void Paint(QPainter& painter, const QRectF& area) const override;

    // The bar under a point of the widget, or -1.
    int BarAt(QPointF point) const;

  protected:
    QString TipAt(QPointF point) const override;

  private:
    QRectF plotArea(const QRectF& area) const;
    double scaleTop() const;
    // Every how many bars a label stands: the designed step, or a multiple of it where labels
    // of bars `barWidth` wide would run together.
    int labelStep(const QFontMetrics& metrics, double barWidth) const;

    QString title_;
    std::vector<TBar> bars_;
    int labelEvery_ = 1;
    double atLeast_ = 0;
};

// An n x n grid of cells, each shaded by its value against the largest.
class THeatMap : public TPicture {
    Q_OBJECT
  public:
    explicit THeatMap(QWidget* parent);

    void SetTitle(const QString& title);
    // `values` row by row; `labels` name the rows and columns, `tips` one per cell.
    void SetCells(std::vector<double> values, QStringList labels, QStringList tips);
    int Size() const { return static_cast<int>(labels_.size()); }
    double Value(int row, int column) const;
    // Labels beside every n-th row and column.
    void SetLabelEvery(int n);

    void Paint(QPainter& painter, const QRectF& area) const override;
    // The cell (row * Size() + column) under a point of the widget, or -1.
    int CellAt(QPointF point) const;

  protected:
    QString TipAt(QPointF point) const override;

  private:
    QRectF gridArea(const QRectF& area) const;

    QString title_;
    std::vector<double> values_;
    QStringList labels_;
    QStringList tips_;
    int labelEvery_ = 1;
};

// A value on a scale from 0, with labelled reference marks.
class TScale : public TPicture {
    Q_OBJECT
  public:
    struct Mark {
        double value;
        QString label;
    };

    explicit TScale(QWidget* parent);

    void SetScale(double maximum, std::vector<Mark> marks);
    void SetValue(double value, const QString& text);
    double Value() const { return value_; }

    void Paint(QPainter& painter, const QRectF& area) const override;

  protected:
    QString TipAt(QPointF point) const override;

  private:
    double maximum_ = 1;
    std::vector<Mark> marks_;
    double value_ = 0;
    QString text_;
};

// Writes the picture as PNG or, for a name ending in ".svg", as SVG, `size` pixels large, as
// saveToFile writes (savefile.h): the old file stays when the write fails, and a device or FIFO
// is refused. Throws Error when the file cannot be written.
void SavePicture(const TPicture& picture, const QString& fileName, QSize size);

}  // namespace homophon::toolkit
