#include "gui/charts/ChartRenderer.h"

#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QPainter>
#include <QPen>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "gui/platform/QtText.h"

namespace korvane::gui {

namespace {

using charts::Axis;
using charts::ChartDescription;
using charts::ChartPoint;
using charts::Series;
using charts::SeriesKind;

// Qt Charts lays a chart out in pixels of this resolution; other devices get
// the same layout scaled.
constexpr double kLayoutDpi = 96;
constexpr double kPointsPerInch = 72;
constexpr double kMetresPerInch = 0.0254;

constexpr int kTargetIntervals = 6;  // about this many labels on an axis that scales itself
constexpr int kMaxTicks = 200;
constexpr double kDefaultSpan = 10;  // of an axis without data
// Room between the largest value and the end of an axis that scales itself,
// in parts of the span, so that a bar's value mark stays inside.
constexpr double kHeadroom = 0.08;

constexpr double kTitlePoints = 11;
constexpr double kAxisTitlePoints = 9;
constexpr double kLabelPoints = 8;
constexpr double kMarkPoints = 7.5;
constexpr double kLineWidth = 2;
constexpr double kPointSize = 7;
constexpr int kBorderDarker = 140;
constexpr qreal kMarksZ = 100;  // above every series
const QColor kGridColour(220, 220, 220);
const QColor kMarkFill(255, 255, 225);
const QColor kMarkBorder(128, 128, 128);

QColor toQColor(charts::Rgb rgb) {
  return {rgb.red, rgb.green, rgb.blue};
}

// Text the user sees trimmed: some series titles end in a space.
QString shownText(std::string_view text) {
  return toQString(text).trimmed();
}

// The value marks: the texts of the shown series' values beside their bars
// and points. Drawn by hand because Qt Charts labels points only with its own
// number format, which has neither the program's rounding nor its grouping.
class ValueMarks : public QGraphicsObject {
 public:
  struct Mark {
    QAbstractSeries* series;  // whose axes place the value
    QPointF value;
    QString text;
    bool below;
  };

  explicit ValueMarks(QChart* chart) : QGraphicsObject(chart), chart_(chart) {
    setZValue(kMarksZ);
    // The marks follow the plot area when the chart is laid out again.
    connect(chart, &QChart::plotAreaChanged, this, [this] {
      prepareGeometryChange();
      update();
    });
  }

  void add(QAbstractSeries* series, QPointF value, const QString& text, bool below) {
    marks_.push_back({series, value, text, below});
  }
  const std::vector<Mark>& marks() const { return marks_; }

  QRectF boundingRect() const override { return chart_->rect(); }

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
             QWidget* /*widget*/) override {
    if (marks_.empty()) return;
    painter->save();
    // A size in the chart's own pixels keeps the marks in proportion on
    // devices of any resolution.
    QFont font = chart_->font();
    font.setPixelSize(static_cast<int>(std::lround(kMarkPoints * kLayoutDpi / kPointsPerInch)));
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    painter->setPen(kMarkBorder);
    painter->setBrush(kMarkFill);
    const QRectF area = chart_->rect();
    for (const Mark& mark : marks_) {
      const QPointF at = chart_->mapToPosition(mark.value, mark.series);
      QRectF box = metrics.boundingRect(mark.text).adjusted(-3, -1, 3, 1);
      const double gap = 4;
      // Above a point or a bar, below a bar that hangs from 0, and always on
      // the chart.
      box.moveCenter(at);
      box.moveTop(mark.below ? at.y() + gap : at.y() - gap - box.height());
      box.moveLeft(std::clamp(box.left(), area.left(), area.right() - box.width()));
      box.moveTop(std::clamp(box.top(), area.top(), area.bottom() - box.height()));
      painter->drawRect(box);
      painter->setPen(Qt::black);
      painter->drawText(box, Qt::AlignCenter, mark.text);
      painter->setPen(kMarkBorder);
    }
    painter->restore();
  }

 private:
  QChart* chart_;
  std::vector<Mark> marks_;
};

// An axis's labels run from min to max in steps; the axis itself shows from
// "from" to "to", which may reach a little further.
struct Scale {
  double min = 0;
  double max = 0;
  double step = 1;
  double from = 0;
  double to = 0;

  bool contains(double v) const {
    const double tolerance = (max - min) * 1e-9;
    return v >= min - tolerance && v <= max + tolerance;
  }
};

// A step of 1, 2 or 5 times a power of ten giving about kTargetIntervals
// labels, never finer than the labels' last decimal (labels must differ).
double niceStep(double span, int decimals) {
  const double raw = span / kTargetIntervals;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  double step = 10 * magnitude;
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (factor * magnitude >= raw) {
      step = factor * magnitude;
      break;
    }
  }
  return std::max(step, std::pow(10.0, -decimals));
}

// The end of an axis that scales itself: the next step past the data, with
// room for a value mark when the data reaches it.
double roundOut(double value, double step, double span, bool up) {
  double end = (up ? std::ceil(value / step) : std::floor(value / step)) * step;
  if (value != 0 && std::abs(end - value) < kHeadroom * span) end += up ? step : -step;
  return end;
}

// An axis's range and label step: the description's where it gives them,
// otherwise found from the data.
Scale scaleOf(const Axis& axis, double dataMin, double dataMax) {
  if (axis.min && axis.max && axis.labelStep && *axis.max > *axis.min && *axis.labelStep > 0) {
    return {*axis.min, *axis.max, *axis.labelStep, *axis.min, *axis.max};
  }
  double lo = axis.min.value_or(dataMin);
  double hi = axis.max.value_or(dataMax);
  if (!(hi > lo)) {
    if (axis.max) {
      lo = hi - kDefaultSpan;
    } else {
      hi = lo + kDefaultSpan;
    }
  }
  const double span = hi - lo;
  const double step = axis.labelStep.value_or(niceStep(span, axis.labelFormat.decimals));
  if (!axis.min) lo = roundOut(lo, step, span, false);
  if (!axis.max) hi = roundOut(hi, step, span, true);
  return {lo, hi, step, lo, hi};
}

std::vector<double> ticks(const Scale& s) {
  std::vector<double> values;
  const double tolerance = s.step * 1e-9;
  const auto first = static_cast<long long>(std::ceil((s.min - tolerance) / s.step));
  for (long long k = first; values.size() < static_cast<size_t>(kMaxTicks); ++k) {
    double v = static_cast<double>(k) * s.step;
    if (v > s.max + tolerance) break;
    if (std::abs(v) < tolerance) v = 0;  // no "-0"
    values.push_back(v);
  }
  return values;
}

QFont sizedFont(QFont font, double points, bool bold) {
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// A value axis whose labels are written by the description's own number
// format (rounding, grouping), which a printf-style label format cannot do.
QCategoryAxis* newAxis(const Axis& description, const Scale& scale, const QFont& base) {
  auto* axis = new QCategoryAxis;
  axis->setTitleText(toQString(description.title).toHtmlEscaped());
  axis->setTitleFont(sizedFont(base, kAxisTitlePoints, true));
  axis->setLabelsFont(sizedFont(base, kLabelPoints, false));
  axis->setGridLineColor(kGridColour);
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setRange(scale.from, scale.to);
  // Labels sit on the end of their category: a sliver of one before the
  // minimum carries the minimum's label.
  axis->setStartValue(scale.min - scale.step * 1e-6);
  for (const double v : ticks(scale)) axis->append(toQString(description.labelFormat.text(v)), v);
  return axis;
}

struct Extent {
  double min = std::numeric_limits<double>::infinity();
  double max = -std::numeric_limits<double>::infinity();

  void include(double v) {
    min = std::min(min, v);
    max = std::max(max, v);
  }
  bool empty() const { return min > max; }
};

int barSeriesCount(const ChartDescription& d) {
  return static_cast<int>(std::ranges::count_if(
      d.series, [](const Series& s) { return s.kind == SeriesKind::Bar && !s.points.empty(); }));
}

// The width of one group of bars side by side, in x-axis units: the bar
// width percentage of the space between two labels of the x axis.
double barGroupWidth(const ChartDescription& d) {
  return d.x.labelStep.value_or(1) * d.barWidthPercent / 100.0;
}

Extent orEmpty(Extent e) {
  return e.empty() ? Extent{0, 0} : e;
}

// Where the data lies along x: points, and the edges of the bars.
Extent xExtent(const ChartDescription& d, bool barsOnly) {
  const double half = barGroupWidth(d) / 2;
  Extent x;
  for (const Series& s : d.series) {
    const bool bar = s.kind == SeriesKind::Bar;
    if (barsOnly && !bar) continue;
    for (const ChartPoint& p : s.points) {
      x.include(bar ? p.x - half : p.x);
      x.include(bar ? p.x + half : p.x);
    }
  }
  return barsOnly ? x : orEmpty(x);
}

// Where the shown data lies along y: a payback chart cut to two years scales
// to those two years.
Extent yExtent(const ChartDescription& d, const Scale& xScale) {
  Extent y;
  for (const Series& s : d.series) {
    for (const ChartPoint& p : s.points) {
      if (!xScale.contains(p.x)) continue;
      y.include(p.y);
      if (s.kind == SeriesKind::Bar) y.include(0);  // a bar stands on 0
    }
  }
  return orEmpty(y);
}

struct Scales {
  Scale x;
  Scale y;
};

Scales scalesOf(const ChartDescription& d) {
  const Extent x = xExtent(d, false);
  Scales scales;
  scales.x = scaleOf(d.x, x.min, x.max);
  // The flow axis ends at 100 %, but the bar at 100 % is drawn whole.
  const Extent bars = xExtent(d, true);
  if (!bars.empty()) {
    scales.x.from = std::min(scales.x.from, bars.min);
    scales.x.to = std::max(scales.x.to, bars.max);
  }
  const Extent y = yExtent(d, scales.x);
  scales.y = scaleOf(d.y, y.min, y.max);
  return scales;
}

void hideFromLegend(QChart& chart, QAbstractSeries* series) {
  for (QLegendMarker* marker : chart.legend()->markers(series)) marker->setVisible(false);
}

// Every bar is an area of its own, centred on its x (several bar series side
// by side around it), so that bars sit on any flow the duty cycle has.
void addBars(QChart& chart, const ChartDescription& d, const Scale& xScale, ValueMarks& marks) {
  const int count = barSeriesCount(d);
  const double width = barGroupWidth(d) / std::max(count, 1);
  int index = 0;
  for (const Series& s : d.series) {
    if (s.kind != SeriesKind::Bar || s.points.empty()) continue;
    const QColor colour = toQColor(s.colour);
    const double offset = (index - (count - 1) / 2.0) * width;
    bool first = true;
    for (const ChartPoint& p : s.points) {
      const double left = p.x + offset - width / 2;
      auto* upper = new QLineSeries;
      auto* lower = new QLineSeries;
      upper->append(left, p.y);
      upper->append(left + width, p.y);
      lower->append(left, 0);
      lower->append(left + width, 0);
      auto* area = new QAreaSeries(upper, lower);
      // The area does not own its edges; removing the area must free them.
      upper->setParent(area);
      lower->setParent(area);
      area->setName(shownText(s.title));
      area->setColor(colour);
      area->setBorderColor(colour.darker(kBorderDarker));
      chart.addSeries(area);
      for (QAbstractAxis* axis : chart.axes()) area->attachAxis(axis);
      // One legend entry per series, not per bar.
      if (!first || s.title.empty()) hideFromLegend(chart, area);
      first = false;
      if (s.marksVisible && xScale.contains(p.x)) {
        marks.add(area, {p.x + offset, p.y}, toQString(s.valueFormat.text(p.y)), p.y < 0);
      }
    }
    ++index;
  }
}

void addLines(QChart& chart, const ChartDescription& d, const Scale& xScale, ValueMarks& marks) {
  for (const Series& s : d.series) {
    if (s.kind != SeriesKind::Line || s.points.empty()) continue;
    auto* line = new QLineSeries;
    line->setName(shownText(s.title));
    for (const ChartPoint& p : s.points) line->append(p.x, p.y);
    // The data line shows its points; a reference line without a name is thin.
    const bool named = !s.title.empty();
    QPen pen(toQColor(s.colour));
    pen.setWidthF(named ? kLineWidth : 1);
    line->setPen(pen);
    line->setPointsVisible(named);
    line->setMarkerSize(kPointSize);
    chart.addSeries(line);
    for (QAbstractAxis* axis : chart.axes()) line->attachAxis(axis);
    if (!named) hideFromLegend(chart, line);
    if (!s.marksVisible) continue;
    for (const ChartPoint& p : s.points) {
      if (xScale.contains(p.x)) {
        marks.add(line, {p.x, p.y}, toQString(s.valueFormat.text(p.y)), false);
      }
    }
  }
}

void clearChart(QChart& chart) {
  chart.removeAllSeries();
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
  for (QGraphicsItem* item : chart.childItems()) {
    if (auto* marks = dynamic_cast<ValueMarks*>(item)) delete marks;
  }
}

}  // namespace

std::unique_ptr<QChart> newChart(const ChartDescription& description) {
  auto chart = std::make_unique<QChart>();
  chart->setBackgroundRoundness(0);
  // Room on the right for the last x label.
  chart->setMargins(QMargins(4, 4, 16, 4));
  chart->legend()->setAlignment(Qt::AlignBottom);
  loadChart(*chart, description);
  return chart;
}

void loadChart(QChart& chart, const ChartDescription& description) {
  clearChart(chart);
  const QFont base = chart.font();
  // Titles are rich text to the chart: "<No Name>" must not read as a tag.
  chart.setTitle(toQString(description.title).toHtmlEscaped());
  chart.setTitleFont(sizedFont(base, kTitlePoints, true));
  chart.legend()->setVisible(description.legendVisible);
  chart.legend()->setFont(sizedFont(base, kLabelPoints, false));

  const Scales scales = scalesOf(description);
  chart.addAxis(newAxis(description.x, scales.x, base), Qt::AlignBottom);
  chart.addAxis(newAxis(description.y, scales.y, base), Qt::AlignLeft);

  auto* marks = new ValueMarks(&chart);
  addBars(chart, description, scales.x, *marks);
  addLines(chart, description, scales.x, *marks);
}

void drawChart(const ChartDescription& description, QPainter& painter, const QRectF& target) {
  if (target.isEmpty()) return;
  const double dpi = painter.device() ? painter.device()->logicalDpiX() : kLayoutDpi;
  const QSizeF layoutSize = target.size() * (kLayoutDpi / dpi);
  QGraphicsScene scene;
  QChart* chart = newChart(description).release();
  scene.addItem(chart);  // the scene owns it now
  chart->setGeometry(QRectF(QPointF(0, 0), layoutSize));
  // Lay out now: no event loop runs between here and the drawing.
  chart->layout()->activate();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  scene.render(&painter, target, chart->geometry(), Qt::IgnoreAspectRatio);
  painter.restore();
}

QImage chartImage(const ChartDescription& description, const QSize& pixels, int dotsPerInch) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / kMetresPerInch));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.fill(Qt::white);
  QPainter painter(&image);
  drawChart(description, painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
  return image;
}

QString chartAccessibleText(const ChartDescription& d) {
  const Scale xScale = scalesOf(d).x;
  QStringList lines;
  lines << toQString(d.title);
  lines << QStringLiteral("X axis: %1").arg(toQString(d.x.title));
  lines << QStringLiteral("Y axis: %1").arg(toQString(d.y.title));
  for (const Series& s : d.series) {
    // A line without a name (the zero line) says nothing about the figures.
    if (s.title.empty()) continue;
    // Values as precise as the axis reads them, so that a chart in MW does
    // not speak "0" for 0.3.
    charts::ValueFormat value = s.valueFormat;
    value.decimals = std::max(value.decimals, d.y.labelFormat.decimals);
    QStringList points;
    for (const ChartPoint& p : s.points) {
      if (!xScale.contains(p.x)) continue;
      points << QStringLiteral("%1: %2").arg(toQString(d.x.labelFormat.text(p.x)),
                                             toQString(value.text(p.y)));
    }
    const QString values = points.isEmpty() ? QStringLiteral("no values") : points.join("; ");
    lines << QStringLiteral("%1: %2").arg(shownText(s.title), values);
  }
  return lines.join('\n');
}

QStringList valueMarkTexts(const QChart& chart) {
  QStringList texts;
  for (QGraphicsItem* item : chart.childItems()) {
    if (const auto* marks = dynamic_cast<const ValueMarks*>(item)) {
      for (const ValueMarks::Mark& mark : marks->marks()) texts << mark.text;
    }
  }
  return texts;
}

}  // namespace korvane::gui
