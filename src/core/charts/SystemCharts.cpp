/*
 * Turns one system's analysis results into the six chart descriptions of SystemCharts, and the
 * project's total cash flow into a payback chart. buildSystemCharts checks and prepares the system
 * and collects the duty-cycle rows that have both a flow and a time. It then builds each chart
 * from per-row values read from the analysis for the present and drive cases. Power, energy and
 * CO2 series are rescaled in place to a larger unit before their chart is assembled, so the axis
 * title matches the numbers. Bar charts share one layout from barChart, and both payback charts
 * come from paybackChart.
 */
#include "charts/SystemCharts.h"

#include <algorithm>
#include <utility>

namespace korvane::charts {

namespace {

using model::Case;
using model::PointQuantity;
using model::ResultDisplay;
using model::TVexEnergySystemAnalysis;

// The flow axis always runs from 0 to 100 percent, with a label every 10.
constexpr double kFlowAxisMax = 100;
constexpr double kFlowLabelStep = 10;
constexpr double kBarWidthStepPercent = 3;
constexpr double kKilo = 1000;  // kW to MW, kWh to MWh
constexpr double kShortTon = 2000;
constexpr double kMetricTon = 1000;
// The payback charts show these years; the net-value arrays hold one more entry than this, for
// year 0.
constexpr int kPaybackYears = 5;
// Room below a negative payback line, so that its lowest point is not drawn
// on the axis.
constexpr double kPaybackFloorMargin = 1.1;
constexpr int kPowerAxisDecimals = 1;
constexpr int kEnergyAxisDecimals = 1;
constexpr int kWholeNumbers = 0;

constexpr std::string_view kFlowAxisTitle = "Flow (%)";
constexpr std::string_view kTimeAxisTitle = "Time (%)";
constexpr std::string_view kYearsAxisTitle = "Years";
constexpr std::string_view kPaybackSeriesTitle = "Savings";
// Title of the Energy Savings bars. It differs from kPaybackSeriesTitle only by its trailing
// space.
constexpr std::string_view kSavingsSeriesTitle = "Savings ";
constexpr std::string_view kPowerAxisTitle = "Power";
// The energy charts keep the axis word the program has always printed on
// them; the unit (kWh or MWh) tells energy from power.
constexpr std::string_view kEnergyAxisTitle = kPowerAxisTitle;
constexpr std::string_view kCo2AxisTitle = "CO2 Emissions";
constexpr std::string_view kKw = "kW";
constexpr std::string_view kMw = "MW";
constexpr std::string_view kKwh = "kWh";
constexpr std::string_view kMwh = "MWh";

// A duty-cycle row that is drawn: both its flow and its time are above 0.
struct PlottedPoint {
  int point;  // 1..10
  double flow;
  double time;
};

// Keeps only rows with both flow and time above 0, in point order from 1 to kPointCount. Every
// chart of the system is built from this one list, so its bars sit at the same flow values.
std::vector<PlottedPoint> plottedPoints(const TVexEnergySystemAnalysis& s) {
  std::vector<PlottedPoint> plotted;
  for (int p = 1; p <= model::kPointCount; ++p) {
    if (s.FlowPercent(p) > 0 && s.TimePercent(p) > 0) {
      plotted.push_back(
          {p, static_cast<double>(s.FlowPercent(p)), static_cast<double>(s.TimePercent(p))});
    }
  }
  return plotted;
}

// Every number on a chart uses the display's thousands separator. Only the decimals and the prefix
// vary.
ValueFormat numberFormat(const ResultDisplay& d, int decimals, std::string prefix = {}) {
  return {.prefix = std::move(prefix),
          .decimals = decimals,
          .thousandsSeparator = d.thousandsSeparator};
}

// For example, ("Power", "kW") gives "Power (kW)".
std::string withUnit(std::string_view quantity, std::string_view unit) {
  std::string title(quantity);
  return title.append(" (").append(unit).append(")");
}

// One figure of every plotted point, for all units of the system.
std::vector<ChartPoint> pointValues(const TVexEnergySystemAnalysis& s,
                                    const std::vector<PlottedPoint>& plotted, Case c,
                                    PointQuantity q) {
  std::vector<ChartPoint> points;
  points.reserve(plotted.size());
  // x is the row's flow percent, so each bar sits at its flow. y is the analysis figure for that
  // case and quantity at that row.
  for (const PlottedPoint& p : plotted)
    points.push_back({p.flow, s.Point_Value_Qty(c, q, p.point)});
  return points;
}

// The series of one chart that share its unit.
using SeriesValues = std::initializer_list<std::vector<ChartPoint>*>;

// Starts at 0, so empty lists or lists of only negative values give 0, and the callers keep the
// small unit.
double largestValue(SeriesValues lists) {
  double largest = 0;
  for (const auto* points : lists) {
    for (const ChartPoint& p : *points) largest = std::max(largest, p.y);
  }
  return largest;
}

// Changes the points in place. Callers pass pointers to vectors that they afterwards move into a
// chart.
void divideAll(SeriesValues lists, double divisor) {
  for (auto* points : lists) {
    for (ChartPoint& p : *points) p.y /= divisor;
  }
}

// The unit of the power and energy charts: the large one when the user lets
// the program choose and a value passes 1000 of the small one.
std::string_view scaleToUnit(const ResultDisplay& d, SeriesValues lists, std::string_view small,
                             std::string_view large) {
  // Tests the largest value across all the given series, so the series passed together share one
  // unit. For example, exactly 1000 kW stays in kW, while 1500 kW becomes 1.5 MW.
  if (!d.automaticPowerUnit || largestValue(lists) <= kKilo) return small;
  divideAll(lists, kKilo);
  return large;
}

Series barSeries(std::string title, SeriesRole role, Rgb colour, std::vector<ChartPoint> points,
                 const ResultDisplay& d) {
  return {.title = std::move(title),
          .kind = SeriesKind::Bar,
          .role = role,
          .colour = colour,
          .points = std::move(points),
          .valueFormat = numberFormat(d, kWholeNumbers),
          .marksVisible = false};
}

// A bar chart over the flow axis. Its value axis starts at 0, unless a bar
// reaches below (a drive that draws more than the present control at some
// flow saves less than nothing there), and finds its own maximum.
ChartDescription barChart(ChartKind kind, std::string_view name, std::string yTitle, int yDecimals,
                          std::vector<Series> series, size_t barCount, const ResultDisplay& d) {
  // A point below 0 in any series drops the fixed floor at 0 and lets the axis choose its own
  // minimum.
  bool belowZero = false;
  for (const Series& s : series) {
    for (const ChartPoint& p : s.points) belowZero = belowZero || p.y < 0;
  }
  ChartDescription chart;
  chart.kind = kind;
  chart.title = chartTitle(kind, name);
  chart.x = {.title = std::string(kFlowAxisTitle),
             .min = 0,
             .max = kFlowAxisMax,
             .labelStep = kFlowLabelStep,
             .labelFormat = numberFormat(d, kWholeNumbers)};
  chart.y = {.title = std::move(yTitle),
             .min = belowZero ? std::nullopt : std::optional<double>(0),
             .max = std::nullopt,
             .labelStep = std::nullopt,
             .labelFormat = numberFormat(d, yDecimals)};
  chart.series = std::move(series);
  // The width grows with the number of plotted rows. For example, 10 rows give (10 + 1) × 3 = 33
  // percent.
  chart.barWidthPercent = barWidthPercent(static_cast<int>(barCount));
  // Only the duty-cycle chart, with its single series, has no legend.
  chart.legendVisible = kind != ChartKind::DutyCycle;
  return chart;
}

// The present control and the drive side by side, present first.
ChartDescription comparisonChart(ChartKind kind, std::string_view name, std::string yTitle,
                                 int yDecimals, const std::string& presentTitle,
                                 std::vector<ChartPoint> present, std::vector<ChartPoint> drive,
                                 const ResultDisplay& d) {
  // Counted before present is moved into its series, because the size of a moved-from vector
  // cannot be relied on.
  const size_t bars = present.size();
  std::vector<Series> series;
  series.push_back(
      barSeries(presentTitle, SeriesRole::Present, kPresentColour, std::move(present), d));
  series.push_back(
      barSeries(std::string(kDriveTitle), SeriesRole::Drive, kDriveColour, std::move(drive), d));
  return barChart(kind, name, std::move(yTitle), yDecimals, std::move(series), bars, d);
}

// The CO2 unit: tons once a plotted value reaches one, otherwise the weight.
std::string co2Unit(const ResultDisplay& d, SeriesValues lists) {
  // A US ton is 2000 of the weight unit and a metric ton is 1000. Unlike the power scale, a
  // largest value equal to one ton already switches units. For example, 3000 on a US project
  // becomes 1.5, shown with the tons label and "/US".
  const double ton = d.metricUnits ? kMetricTon : kShortTon;
  if (largestValue(lists) < ton) return " " + d.weightLabel;
  divideAll(lists, ton);
  return " " + d.tonsLabel + "/" + (d.metricUnits ? "Metric" : "US");
}

// Years 0 to 5 of a net cash flow, year 0 the initial value.
ChartDescription paybackChart(std::string_view name,
                              const std::array<double, kPaybackYears + 1>& nets,
                              const ResultDisplay& d) {
  std::vector<ChartPoint> savings;
  std::vector<ChartPoint> zero;
  // Each year gets a savings point at its net value and a zero-line point at 0, six of each for
  // years 0 to 5.
  for (int year = 0; year <= kPaybackYears; ++year) {
    savings.push_back({static_cast<double>(year), nets[static_cast<size_t>(year)]});
    zero.push_back({static_cast<double>(year), 0});
  }
  ChartDescription chart;
  chart.kind = ChartKind::Payback;
  chart.title = chartTitle(ChartKind::Payback, name);
  chart.x = {.title = std::string(kYearsAxisTitle),
             .min = 0,
             .max = kPaybackYears,
             .labelStep = 1,
             .labelFormat = numberFormat(d, kWholeNumbers)};
  chart.y = {.title = withUnit(kPaybackSeriesTitle, d.currencySymbol),
             .min = std::nullopt,
             .max = std::nullopt,
             .labelStep = std::nullopt,
             .labelFormat = numberFormat(d, kWholeNumbers)};
  // A negative start fixes the floor below it. A line that keeps falling
  // (savings below nothing) goes by its lowest year, so no year drops off
  // the chart.
  if (nets[0] < 0) chart.y.min = kPaybackFloorMargin * *std::ranges::min_element(nets);
  chart.series.push_back({.title = std::string(kPaybackSeriesTitle),
                          .kind = SeriesKind::Line,
                          .role = SeriesRole::Values,
                          .colour = kSavingsLineColour,
                          .points = std::move(savings),
                          .valueFormat = numberFormat(d, kWholeNumbers, d.currencySymbol + " "),
                          .marksVisible = false});
  // An untitled black line at y = 0, showing where the net line crosses zero.
  chart.series.push_back({.title = {},
                          .kind = SeriesKind::Line,
                          .role = SeriesRole::ZeroLine,
                          .colour = kZeroLineColour,
                          .points = std::move(zero),
                          .valueFormat = {},
                          .marksVisible = false});
  return chart;
}

}  // namespace

double barWidthPercent(int barCount) {
  // Counts (barCount + 1) steps of 3 percent: 0 bars give 3, and 5 bars give 18.
  return (barCount + 1) * kBarWidthStepPercent;
}

std::optional<SystemCharts> buildSystemCharts(model::TVexEnergyProjectAnalysis& project, int i,
                                              const ResultDisplay& d) {
  // The checks short-circuit in order, so Prepare_System only ever receives an index within
  // 1..SystemCount. A system it refuses yields no charts.
  if (i < 1 || i > project.SystemCount() || !project.Prepare_System(i)) return std::nullopt;
  const TVexEnergySystemAnalysis& s = *project.Get_System(i);
  const std::string name = model::GetSystemIdentification(project, i);
  const std::vector<PlottedPoint> plotted = plottedPoints(s);
  const std::string flowControl = model::GetSystemFlowControl(project, i, d);
  // Names the present-control series by its flow-control text, or by the system type when that
  // text is empty, followed by a space.
  const std::string presentTitle =
      (flowControl.empty() ? model::GetSystemType(project, i) : flowControl) + " ";
  SystemCharts result;

  std::vector<ChartPoint> time;
  time.reserve(plotted.size());
  // The duty-cycle bars plot time percent against flow percent, so this chart needs no unit
  // scaling.
  for (const PlottedPoint& p : plotted) time.push_back({p.flow, p.time});
  std::vector<Series> duty;
  duty.push_back(barSeries(std::string(tabCaption(ChartKind::DutyCycle)), SeriesRole::Values,
                           kDutyCycleColour, std::move(time), d));
  result[ChartKind::DutyCycle] = barChart(ChartKind::DutyCycle, name, std::string(kTimeAxisTitle),
                                          kWholeNumbers, std::move(duty), plotted.size(), d);

  std::array<double, kPaybackYears + 1> nets{};
  for (int year = 0; year <= kPaybackYears; ++year) {
    // Cash-flow row 1 is the initial value, rows 2..6 the years.
    nets[static_cast<size_t>(year)] =
        s.Cash_Flow_Qty(Case::Present, model::CashColumn::Net, year + 1);
  }
  result[ChartKind::Payback] = paybackChart(name, nets, d);

  auto present = pointValues(s, plotted, Case::Present, PointQuantity::Input);
  auto drive = pointValues(s, plotted, Case::Drive, PointQuantity::Input);
  // Rescales present and drive in place before they are moved into the chart, so the kW or MW
  // title matches the bar heights.
  std::string_view unit = scaleToUnit(d, {&present, &drive}, kKw, kMw);
  result[ChartKind::PowerRequired] =
      comparisonChart(ChartKind::PowerRequired, name, withUnit(kPowerAxisTitle, unit),
                      kPowerAxisDecimals, presentTitle, std::move(present), std::move(drive), d);

  // Assigning new values to the moved-from vectors refills them for the energy chart.
  present = pointValues(s, plotted, Case::Present, PointQuantity::Energy);
  drive = pointValues(s, plotted, Case::Drive, PointQuantity::Energy);
  unit = scaleToUnit(d, {&present, &drive}, kKwh, kMwh);
  result[ChartKind::AnnualEnergyUsage] =
      comparisonChart(ChartKind::AnnualEnergyUsage, name, withUnit(kEnergyAxisTitle, unit),
                      kEnergyAxisDecimals, presentTitle, std::move(present), std::move(drive), d);

  auto saved = pointValues(s, plotted, Case::Present, PointQuantity::EnergySaved);
  // The savings are scaled on their own, so this chart may pick a different unit from the usage
  // chart above.
  unit = scaleToUnit(d, {&saved}, kKwh, kMwh);
  std::vector<Series> savings;
  savings.push_back(barSeries(std::string(kSavingsSeriesTitle), SeriesRole::Values,
                              kSavingsBarColour, std::move(saved), d));
  result[ChartKind::EnergySavings] =
      barChart(ChartKind::EnergySavings, name, withUnit(kEnergyAxisTitle, unit),
               kEnergyAxisDecimals, std::move(savings), plotted.size(), d);

  present = pointValues(s, plotted, Case::Present, PointQuantity::Co2);
  drive = pointValues(s, plotted, Case::Drive, PointQuantity::Co2);
  // Like scaleToUnit, co2Unit divides the series in place. It returns the unit text with a leading
  // space, which goes inside withUnit's parentheses.
  const std::string co2 = co2Unit(d, {&present, &drive});
  result[ChartKind::AnnualCo2Emissions] =
      comparisonChart(ChartKind::AnnualCo2Emissions, name, withUnit(kCo2AxisTitle, co2),
                      kEnergyAxisDecimals, presentTitle, std::move(present), std::move(drive), d);
  return result;
}

// Builds the same chart as a system's payback chart, but from the project's total net cash flow
// for rows 1 to 6.
ChartDescription buildProjectPaybackChart(const model::TVexEnergyProjectAnalysis& project,
                                          std::string_view projectName, const ResultDisplay& d) {
  std::array<double, kPaybackYears + 1> nets{};
  for (int year = 0; year <= kPaybackYears; ++year) {
    nets[static_cast<size_t>(year)] = project.Total_Cash_Flow(model::CashColumn::Net, year + 1);
  }
  return paybackChart(projectName, nets, d);
}

}  // namespace korvane::charts
