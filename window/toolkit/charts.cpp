/*
 * Paints bar charts, a heat map and a scale, answers pointer and tool tip queries about them, and
 * saves them as PNG or SVG. Setters store data, refresh what a screen reader is told and request a
 * repaint; drawing happens later, when paintEvent scales the painter by the zoom and calls Paint
 * with an area measured in unzoomed units. Hit tests divide the widget point by the same zoom and
 * reuse the layout functions of Paint, so both must change together. Paint never clears its
 * background: paintEvent and encodedPicture fill it first. Saving calls Paint directly and so
 * ignores the screen zoom.
 */
#include "window/toolkit/charts.h"

#include <QBuffer>
#include <QHelpEvent>
#include <QImage>
#include <QSvgGenerator>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "window/toolkit/dialogs.h"
#include "window/toolkit/handlers.h"
#include "window/toolkit/phrases.h"
#include "window/toolkit/savefile.h"
#include "window/toolkit/scaling.h"

namespace homophon::toolkit {
namespace {

// These sizes are in the units of Paint's area, so on screen they grow with the zoom.
constexpr double kTitleHeight = 20;
constexpr double kAxisWidth = 44;
constexpr double kLabelHeight = 16;

void paintTitle(QPainter& painter, const QRectF& area, const QString& title) {
    QFont font = painter.font();
    font.setBold(true);
    // A chart narrower than its title (three side by side) sets it a little smaller before
    // it cuts it, and cuts it with an ellipsis rather than in the middle of a word.
    constexpr double kSmallest = 0.8;
    // For a title 200 wide in an area of 180 the factor is 0.9; for one 300 wide it stops at 0.8,
    // and the ellipsis has to do the rest.
    const double wanted = QFontMetricsF(font).horizontalAdvance(title);
    if (wanted > area.width()) {
        font = scaledFont(font, std::max(kSmallest, area.width() / wanted));
    }
    painter.save();
    painter.setFont(font);
    // Measured with the font as it now is, after any scaling; a title that fits comes back
    // unchanged.
    const QString shown = QFontMetricsF(font).elidedText(title, Qt::ElideRight, area.width());
    painter.drawText(QRectF(area.left(), area.top(), area.width(), kTitleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, shown);
    painter.restore();
}

// A round step for axis lines, about a fifth of `top`.
double axisStep(double top) {
    // `top` must be positive: 0 would give a step of 0, and the grid loop in Paint would never
    // end. For 0.105, raw is 0.021 and magnitude 0.01, so the first factor large enough is 2.5 and
    // the step 0.025.
    const double raw = top / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0}) {
        if (raw <= factor * magnitude) {
            return factor * magnitude;
        }
    }
    // Reached when raw is more than 5 magnitudes: a top of 0.42 gives raw 0.084, magnitude 0.01
    // and so a step of 0.1.
    return 10 * magnitude;
}

// The fewest decimals that show the axis step `share` exactly ("2,5 %" needs one), at most 4.
int decimalsOfStep(double share) {
    int decimals = 0;
    // A step of 0.025 is 2.5 percent, not whole, then 25, whole after one decimal. The tolerance
    // absorbs binary rounding, which can leave a whole percentage slightly off.
    for (double scaled = 100 * share; decimals < 4; ++decimals, scaled *= 10) {
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled)) {
            break;
        }
    }
    return decimals;
}

}  // namespace

void TPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Filled before scaling, because rect() is in widget pixels while all that follows is in
    // Paint's units.
    painter.fillRect(rect(), palette().base());
    painter.scale(zoom_, zoom_);
    Paint(painter, paintedArea());
}

// Each minimum is worked out from the unzoomed one, so zooms do not compound: 300 x 200 becomes
// 450 x 300 at 1.5 and then 600 x 400 at 2. A minimum set by other code after the first change of
// zoom is lost at the next. The zoom must not be 0, since areas and points are divided by it.
void TPicture::SetZoom(double zoom) {
    if (zoom == zoom_) {
        return;
    }
    if (!designMinimum_) {
        designMinimum_ = minimumSize();
    }
    zoom_ = zoom;
    setMinimumSize(*designMinimum_ * zoom_);
    update();
}

// A widget of 600 x 400 at zoom 2 gives 300 x 200, which the painter's scale doubles again.
QRectF TPicture::paintedArea() const {
    return {0, 0, width() / zoom_, height() / zoom_};
}

// Tool tip events end here in both branches, so the text shown comes from TipAt and not from the
// widget's toolTip property.
bool TPicture::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = TipAt(help->pos());
        if (tip.isEmpty()) {
            // Removes the tip of the part the pointer has left; ignoring the event lets a parent
            // widget offer its own.
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        return true;
    }
    return QWidget::event(event);
}

TBarChart::TBarChart(QWidget* parent) : TPicture(parent) {
    setMinimumSize(300, 200);
}

void TPicture::describe(const QString& title, const std::vector<double>& values,
                        const QStringList& tips) {
    // Indexes are sorted instead of values, so that each value keeps its tip; entries beyond the
    // shorter of the two lists are left out.
    std::vector<std::size_t> order(std::min(values.size(), static_cast<std::size_t>(tips.size())));
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto named = std::min(static_cast<std::size_t>(kDescribedParts), order.size());
    const auto end = order.begin() + static_cast<std::ptrdiff_t>(named);
    // Equal values go by position, since partial_sort alone promises no order among them.
    std::partial_sort(order.begin(), end, order.end(), [&](std::size_t a, std::size_t b) {
        return values[a] > values[b] || (values[a] == values[b] && a < b);
    });
    QStringList largest;
    // The order is descending, so the first value not above 0 ends the list: values 0.2, 0, 0.5
    // name the third part, then the first.
    for (auto at = order.begin(); at != end && values[*at] > 0; ++at) {
        largest << tips[static_cast<qsizetype>(*at)];
    }
    setAccessibleName(title);
    setAccessibleDescription(largest.isEmpty()
                                 ? phrase("common.chart.noValues")
                                 : phrase("common.chart.largest", {largest.join(u"; ")}));
}

void TBarChart::SetTitle(const QString& title) {
    title_ = title;
    // The bars move out and back in unchanged; the call renews the description under the new title
    // and repaints.
    SetBars(std::move(bars_));
}

// The description ranks bars by value alone; marks play no part in it.
void TBarChart::SetBars(std::vector<TBar> bars) {
    bars_ = std::move(bars);
    std::vector<double> values;
    QStringList tips;
    for (const TBar& bar : bars_) {
        values.push_back(bar.value);
        tips << bar.tip;
    }
    describe(title_, values, tips);
    update();
}

int TBarChart::labelStep(const QFontMetrics& metrics, double barWidth) const {
    double widest = 0;
    for (const TBar& bar : bars_) {
        widest = std::max<double>(widest, metrics.horizontalAdvance(bar.label));
    }
    // The designed step, or a multiple of it where the labels would otherwise run together.
    int every = labelEvery_;
    // With a designed step of 2, bars 10 wide and a widest label of 35, 2 bars give 20, less than
    // the 37 needed, so the step becomes 4. Once the step reaches the number of bars only the
    // first is labelled, and the search ends.
    while (every < static_cast<int>(bars_.size()) && every * barWidth < widest + 2) {
        every += labelEvery_;
    }
    return every;
}

void TBarChart::SetLabelEvery(int n) {
    // A step of 0 would keep labelStep from advancing and make Paint divide by zero.
    labelEvery_ = std::max(1, n);
    update();
}

QRectF TBarChart::plotArea(const QRectF& area) const {
    // An area of 300 x 200 leaves a plot of 250 x 156 with its corner at (44, 26).
    return area.adjusted(kAxisWidth, kTitleHeight + 6, -6, -kLabelHeight - 2);
}

double TBarChart::LargestValue() const {
    // Starting from 0 makes an empty chart, or one with only negative values, report 0.
    double top = 0;
    for (const TBar& bar : bars_) {
        top = std::max({top, bar.value, bar.mark.value_or(0.0)});
    }
    return top;
}

void TBarChart::SetScaleAtLeast(double top) {
    // This only raises the scale. To share one, give every chart the greatest LargestValue() among
    // them; scaleTop adds the room above, so it must not be included here.
    atLeast_ = top;
    update();
}

// The value at the plot's top: the largest bar or mark, and a little room above it.
double TBarChart::scaleTop() const {
    const double top = std::max(LargestValue(), atLeast_);
    // A largest value of 0.4 gives 0.42. Without a positive value the axis runs to 1, or 100 %,
    // which keeps the step and the divisions by the top valid.
    return top > 0 ? top * 1.05 : 1.0;
}

void TBarChart::Paint(QPainter& painter, const QRectF& area) const {
    paintTitle(painter, area, title_);
    const QRectF plot = plotArea(area);
    const double top = scaleTop();
    const double step = axisStep(top);
    const int decimals = decimalsOfStep(step);
    painter.save();
    painter.setPen(QColor(0xD0, 0xD0, 0xD0));
    // Values are fractions shown as percentages: a top of 0.42 has a step of 0.1 and lines at 0,
    // 10, 20, 30 and 40 %.
    for (double v = 0; v <= top; v += step) {
        const double y = plot.bottom() - plot.height() * v / top;
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left(), y - 8, kAxisWidth - 4, 16),
                         Qt::AlignRight | Qt::AlignVCenter,
                         phrase("common.chart.percent", {decimalText(100 * v, decimals)}));
        painter.setPen(QColor(0xD0, 0xD0, 0xD0));
    }
    // An empty chart still shows its title and axis; leaving here avoids dividing the width by no
    // bars.
    if (bars_.empty()) {
        painter.restore();
        return;
    }
    const double width = plot.width() / static_cast<double>(bars_.size());
    // A slot 20 wide holds a bar of 17 with 1.5 free on each side; slots of 6 or less have no gap,
    // so their bars touch.
    const double gap = width > 6 ? width * 0.15 : 0;
    const int every = labelStep(painter.fontMetrics(), width);
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        const TBar& bar = bars_[i];
        const double left = plot.left() + width * static_cast<double>(i);
        const double height = plot.height() * bar.value / top;
        painter.fillRect(QRectF(left + gap / 2, plot.bottom() - height, width - gap, height),
                         bar.colour);
        if (bar.mark) {
            // The mark spans the whole slot, gap included, so it stands out beyond the bar's
            // sides.
            const double y = plot.bottom() - plot.height() * *bar.mark / top;
            painter.setPen(QPen(Qt::black, 2));
            painter.drawLine(QPointF(left, y), QPointF(left + width, y));
        }
        if (static_cast<int>(i) % every == 0) {
            // Centred on its bar and as wide as it needs: a bar of a narrow chart is a few
            // pixels wide, and a label cut to that width reads as nothing.
            const double labelWidth = painter.fontMetrics().horizontalAdvance(bar.label) + 2;
            painter.setPen(Qt::black);
            painter.drawText(QRectF(left + (width - labelWidth) / 2, plot.bottom() + 2, labelWidth,
                                    kLabelHeight),
                             Qt::AlignHCenter | Qt::AlignTop, bar.label);
        }
    }
    // Drawn last so that the bars do not cover the base line.
    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.restore();
}

int TBarChart::BarAt(QPointF widgetPoint) const {
    const QPointF point = painted(widgetPoint);
    const QRectF plot = plotArea(paintedArea());
    // The whole column counts, however short its bar, and so does the label strip below the plot.
    if (bars_.empty() || !plot.adjusted(0, 0, 0, kLabelHeight).contains(point)) {
        return -1;
    }
    const auto i = static_cast<int>((point.x() - plot.left()) * static_cast<double>(bars_.size()) /
                                    plot.width());
    // contains() accepts the right edge, where the division gives the number of bars: with 5 bars,
    // 5 becomes 4.
    return std::clamp(i, 0, static_cast<int>(bars_.size()) - 1);
}

QString TBarChart::TipAt(QPointF point) const {
    const int i = BarAt(point);
    return i < 0 ? QString() : bars_[static_cast<std::size_t>(i)].tip;
}

THeatMap::THeatMap(QWidget* parent) : TPicture(parent) {
    setMinimumSize(240, 240);
}

void THeatMap::SetTitle(const QString& title) {
    title_ = title;
    describe(title_, values_, tips_);
    update();
}

// For n labels there must be n * n values, because Size() counts labels and Value() uses it as the
// row length.
void THeatMap::SetCells(std::vector<double> values, QStringList labels, QStringList tips) {
    values_ = std::move(values);
    labels_ = std::move(labels);
    tips_ = std::move(tips);
    describe(title_, values_, tips_);
    update();
}

double THeatMap::Value(int row, int column) const {
    // With 3 labels, row 1 and column 2 give index 5. at() throws when there are too few values.
    return values_.at(static_cast<std::size_t>(row) * static_cast<std::size_t>(Size()) +
                      static_cast<std::size_t>(column));
}

void THeatMap::SetLabelEvery(int n) {
    labelEvery_ = std::max(1, n);
    update();
}

QRectF THeatMap::gridArea(const QRectF& area) const {
    const QRectF inner = area.adjusted(24, kTitleHeight + 20, -4, -4);
    // The grid is square and keeps to the top left: an area of 240 x 240 leaves 212 x 196, so the
    // side is 196 and the spare width stays at the right.
    const double side = std::min(inner.width(), inner.height());
    return {inner.left(), inner.top(), side, side};
}

void THeatMap::Paint(QPainter& painter, const QRectF& area) const {
    paintTitle(painter, area, title_);
    const int n = Size();
    if (n == 0) {
        return;
    }
    const QRectF grid = gridArea(area);
    const double cell = grid.width() / n;
    const double largest = *std::max_element(values_.begin(), values_.end());
    painter.save();
    painter.fillRect(grid, Qt::white);
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const double v = Value(row, column);
            // Such cells stay white; skipping them also ensures that `largest` is above 0 in the
            // division below.
            if (v <= 0) {
                continue;
            }
            // The square root keeps the rarer pairs visible beside the few common ones.
            const double t = std::sqrt(v / largest);
            // A cell at 4 % of the largest has t = 0.2 and a pale tint, where a linear scale would
            // leave it almost white; the largest itself gets red 0.7, green 0.1, blue 0.
            const QColor shade =
                QColor::fromRgbF(static_cast<float>(1 - 0.3 * t), static_cast<float>(1 - 0.9 * t),
                                 static_cast<float>(1 - t));
            // The extra half unit overlaps the next cell, so that fractional cell sizes leave no
            // hairlines between them.
            painter.fillRect(QRectF(grid.left() + column * cell, grid.top() + row * cell,
                                    cell + 0.5, cell + 0.5),
                             shade);
        }
    }
    painter.setPen(Qt::black);
    painter.drawRect(grid);
    QFont small = painter.font();
    small.setPointSizeF(std::clamp(cell * 0.8, 5.0, 8.0));
    painter.setFont(small);
    for (int i = 0; i < n; i += labelEvery_) {
        const QString& label = labels_[i];
        painter.drawText(QRectF(grid.left() - 24, grid.top() + i * cell, 22, cell),
                         Qt::AlignRight | Qt::AlignVCenter, label);
        // Ten units more on each side let a column label be wider than its cell.
        painter.drawText(QRectF(grid.left() + i * cell - 10, grid.top() - 16, cell + 20, 14),
                         Qt::AlignHCenter | Qt::AlignBottom, label);
    }
    painter.restore();
}

int THeatMap::CellAt(QPointF widgetPoint) const {
    const QPointF point = painted(widgetPoint);
    const QRectF grid = gridArea(paintedArea());
    const int n = Size();
    if (n == 0 || !grid.contains(point)) {
        return -1;
    }
    // The grid's lower and right edges count as inside, so the result is held to the last row and
    // column.
    const int row = std::min(n - 1, static_cast<int>((point.y() - grid.top()) * n / grid.height()));
    const int column =
        std::min(n - 1, static_cast<int>((point.x() - grid.left()) * n / grid.width()));
    return row * n + column;
}

QString THeatMap::TipAt(QPointF point) const {
    const int i = CellAt(point);
    // There may be fewer tips than cells; a cell without one shows none.
    return i < 0 || i >= tips_.size() ? QString() : tips_[i];
}

TScale::TScale(QWidget* parent) : TPicture(parent) {
    // The bar keeps 16 above for the text and 14 below for mark labels, which leaves it 14 high at
    // this minimum.
    setMinimumHeight(44);
}

// `maximum` must be above 0, as Paint divides by it; marks and value share its unit.
void TScale::SetScale(double maximum, std::vector<Mark> marks) {
    maximum_ = maximum;
    marks_ = std::move(marks);
    update();
}

void TScale::SetValue(double value, const QString& text) {
    value_ = value;
    text_ = text;
    // The same text as TipAt returns, so both ways of asking for the tip agree.
    setToolTip(text);
    setAccessibleDescription(text);
    update();
}

void TScale::Paint(QPainter& painter, const QRectF& area) const {
    const QRectF bar = area.adjusted(6, 16, -6, -14);
    const auto x = [&](double v) {
        // A value or mark beyond the scale is drawn at its end: 5 on a scale to 4 fills the bar,
        // while the text stays as given.
        return bar.left() + bar.width() * std::clamp(v / maximum_, 0.0, 1.0);
    };
    painter.save();
    painter.fillRect(bar, QColor(0xE8, 0xE8, 0xE8));
    painter.fillRect(QRectF(bar.left(), bar.top(), x(value_) - bar.left(), bar.height()),
                     QColor(0x30, 0x60, 0xB0));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left() + 6, area.top(), area.width() - 12, 15),
                     Qt::AlignLeft | Qt::AlignVCenter, text_);
    for (const Mark& mark : marks_) {
        painter.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2));
        painter.drawLine(QPointF(x(mark.value), bar.top() - 2),
                         QPointF(x(mark.value), bar.bottom() + 2));
        // Centred under the mark, but never beyond the picture's edges.
        const double width = painter.fontMetrics().horizontalAdvance(mark.label) + 4;
        // In an area from 0 to 200, a label 50 wide for a mark at 190 would start at 165 and is
        // moved to 150.
        const double left =
            std::clamp(x(mark.value) - width / 2, area.left(), area.right() - width);
        painter.drawText(QRectF(left, bar.bottom() + 1, width, 13), Qt::AlignHCenter | Qt::AlignTop,
                         mark.label);
    }
    painter.restore();
}

QString TScale::TipAt(QPointF /*point*/) const {
    return text_;
}

// The picture encoded in memory, so that the file is written as every save is.
QByteArray encodedPicture(const TPicture& picture, bool asSvg, QSize size) {
    const QRectF area(QPointF(0, 0), QSizeF(size));
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    if (asSvg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&encoded);
        svg.setSize(size);
        svg.setViewBox(area);
        // The document's title is the widget's window title, not the title painted in the chart.
        svg.setTitle(picture.windowTitle());
        QPainter painter(&svg);
        painter.fillRect(area, Qt::white);
        picture.Paint(painter, area);
        painter.end();  // the generator writes the document's end here
        return encoded.data();
    }
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and Paint leaves much of the area untouched.
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is encoded.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        picture.Paint(painter, area);
    }
    image.save(&encoded, "PNG");
    return encoded.data();
}

void SavePicture(const TPicture& picture, const QString& fileName, QSize size) {
    // The name's ending alone decides, in either case of letters: "a.SVG" becomes SVG, and any
    // other ending gets PNG data.
    const bool asSvg = fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    // Encoding is complete before saveToFile is called with the target's name.
    const QByteArray bytes = encodedPicture(picture, asSvg, size);
    saveToFile(fileName, std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace homophon::toolkit
