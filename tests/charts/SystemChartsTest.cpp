/*
 * Tests how per-system chart descriptions are built from a project holding one reference fan, plus
 * a second fan in one test. The fixture sets the factory curves and sets the fan's rows to flows
 * 100 % down to 10 % with the duty-cycle table's times. build() asks for system 1's charts. The
 * tests compare titles, axes, series, bar widths and values with the fan's own point and cash-flow
 * figures, including unit switching, payback floors and the show-values and x-axis choices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "ReferenceSystem.h"
#include "charts/SystemCharts.h"
#include "model/FeatureSwitches.h"
#include "model/FeatureSwitchesForTests.h"

namespace korvane::charts {
namespace {

using korvane::testing::addReferenceFan;
using korvane::testing::setFactoryFanCurves;
using model::Case;
using model::CashColumn;
using model::PointQuantity;

// The reference fan's duty cycle: flows 100..10 %, the 10 % row not operated.
constexpr int kReferenceTimes[10] = {1, 2, 9, 17, 24, 17, 13, 11, 6, 0};

// Extract a series' x or y values, so whole series can be compared as vectors.
std::vector<double> xs(const Series& s) {
  std::vector<double> v;
  for (const ChartPoint& p : s.points) v.push_back(p.x);
  return v;
}
std::vector<double> ys(const Series& s) {
  std::vector<double> v;
  for (const ChartPoint& p : s.points) v.push_back(p.y);
  return v;
}

class SystemChartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setFactoryFanCurves(project);
    fan = &addReferenceFan(project);
    // Row p gets flow 110 - 10p: p = 1 gives 100 %, p = 10 gives 10 %.
    for (int p = 1; p <= 10; ++p) {
      fan->Set_FlowPercent(p, static_cast<std::uint16_t>(110 - 10 * p));
      fan->Set_TimePercent(p, static_cast<std::uint16_t>(kReferenceTimes[p - 1]));
    }
  }
  SystemCharts build() {
    auto charts = buildSystemCharts(project, 1, display);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void; a missing result still fails the test and yields empty charts.
    EXPECT_TRUE(charts.has_value());
    return charts.value_or(SystemCharts{});
  }
  // A figure of the fan's operated points, for all its units.
  std::vector<double> figure(Case c, PointQuantity q) const {
    std::vector<double> v;
    // Rows 1 to 9 only: row 10 has time 0 and is not operated, so the charts leave it out.
    for (int p = 1; p <= 9; ++p) v.push_back(fan->Point_Value_Qty(c, q, p));
    return v;
  }

  model::EnergyModel model;
  model::TVexEnergyProjectAnalysis& project = model.project;
  model::TVexEnergySystemAnalysis* fan = nullptr;
  model::ResultDisplay display;
};

TEST_F(SystemChartsTest, DutyCycleHasOneBarPerOperatedRow) {
  fan->Set_Identification("AHU-3");
  const ChartDescription chart = build()[ChartKind::DutyCycle];
  EXPECT_EQ(chart.title, "Duty Cycle: AHU-3");
  EXPECT_EQ(chart.x, (Axis{"Flow (%)", 0, 100, 10, ValueFormat{}}));
  EXPECT_EQ(chart.y.title, "Time (%)");
  EXPECT_EQ(chart.y.min, 0);
  EXPECT_FALSE(chart.y.max);
  EXPECT_FALSE(chart.legendVisible);
  // Bar width is (bars + 1) x 3 %: 9 operated rows give 30, matching barWidthPercent checked at
  // the end.
  EXPECT_DOUBLE_EQ(chart.barWidthPercent, 30) << "(9 bars + 1) x 3 %";
  ASSERT_EQ(chart.series.size(), 1U);
  const Series& bars = chart.series[0];
  EXPECT_EQ(bars.kind, SeriesKind::Bar);
  EXPECT_EQ(bars.colour, (Rgb{21, 180, 255}));
  // The 10 % row is missing because its time is 0; the order follows the rows, highest flow first.
  EXPECT_EQ(xs(bars), (std::vector<double>{100, 90, 80, 70, 60, 50, 40, 30, 20}));
  EXPECT_EQ(ys(bars), (std::vector<double>{1, 2, 9, 17, 24, 17, 13, 11, 6}));
  // Thousands grouped with ',' and no decimals, so 1234.5 rounds to 1,235.
  EXPECT_EQ(bars.valueFormat.text(1234.5), "1,235");
  EXPECT_FALSE(bars.marksVisible);
}

TEST_F(SystemChartsTest, RowsWithoutFlowOrTimeAreLeftOut) {
  // Row 2 (90 %) now has flow 0, leaving 8 bars: (8 + 1) x 3 = 27 % on every bar chart.
  fan->Set_FlowPercent(2, 0);  // time 2 %, but no flow
  fan->Set_Identification("");
  const SystemCharts charts = build();
  for (ChartKind kind :
       {ChartKind::DutyCycle, ChartKind::PowerRequired, ChartKind::AnnualEnergyUsage,
        ChartKind::EnergySavings, ChartKind::AnnualCo2Emissions}) {
    const ChartDescription& chart = charts[kind];
    EXPECT_DOUBLE_EQ(chart.barWidthPercent, 27) << chart.title;
    for (const Series& s : chart.series) {
      EXPECT_EQ(xs(s), (std::vector<double>{100, 80, 70, 60, 50, 40, 30, 20})) << chart.title;
    }
  }
  // An empty identification gives the placeholder name followed by the system number.
  EXPECT_EQ(charts[ChartKind::DutyCycle].title, "Duty Cycle: <No Name>: 001");
}

// With every time zero, no row is operated, so each bar chart has no points and width (0 + 1) x 3
// = 3. With no points, the automatic unit option keeps kW and lbs. Payback still has its six
// years, 0 to 5.
TEST_F(SystemChartsTest, NoOperatedRowGivesEmptyCharts) {
  for (int p = 1; p <= 10; ++p) fan->Set_TimePercent(p, 0);
  display.automaticPowerUnit = true;
  const SystemCharts charts = build();
  for (ChartKind kind : kChartKinds) {
    if (kind == ChartKind::Payback) continue;
    const ChartDescription& chart = charts[kind];
    EXPECT_DOUBLE_EQ(chart.barWidthPercent, 3) << chart.title;
    for (const Series& s : chart.series) EXPECT_TRUE(s.points.empty()) << chart.title;
  }
  EXPECT_EQ(charts[ChartKind::PowerRequired].y.title, "Power (kW)");
  EXPECT_EQ(charts[ChartKind::AnnualCo2Emissions].y.title, "CO2 Emissions ( Lbs)");
  EXPECT_EQ(charts[ChartKind::Payback].series[0].points.size(), 6U)
      << "the payback does not depend on the duty cycle";
}

TEST_F(SystemChartsTest, PowerAndEnergyCompareThePresentControlWithTheDrive) {
  // Three units: every expected value is three times the single-unit figure, and so is each
  // tolerance (3 x 1e-3 and 3 x 1).
  fan->Set_Quantity(3);
  const SystemCharts charts = build();
  const ChartDescription& power = charts[ChartKind::PowerRequired];
  EXPECT_EQ(power.title, "Power Required: <No Name>: 001");
  EXPECT_EQ(power.y.title, "Power (kW)");
  EXPECT_EQ(power.y.labelFormat.decimals, 1);
  EXPECT_TRUE(power.legendVisible);
  ASSERT_EQ(power.series.size(), 2U);
  EXPECT_EQ(power.series[0].title, "Outlet Damper ");
  EXPECT_EQ(power.series[0].role, SeriesRole::Present);
  EXPECT_EQ(power.series[1].title, "Drive");
  EXPECT_EQ(power.series[1].role, SeriesRole::Drive);
  EXPECT_NE(power.series[0].colour, power.series[1].colour);
  // All three units together: the 100 % and 90 % points of the worked example.
  EXPECT_NEAR(power.series[0].points[0].y, 3 * 15.699, 3e-3);
  EXPECT_NEAR(power.series[1].points[0].y, 3 * 16.184, 3e-3);
  EXPECT_NEAR(power.series[0].points[1].y, 3 * 14.896, 3e-3);
  EXPECT_NEAR(power.series[1].points[1].y, 3 * 11.798, 3e-3);

  const ChartDescription& energy = charts[ChartKind::AnnualEnergyUsage];
  EXPECT_EQ(energy.title, "Annual Energy Usage: <No Name>: 001");
  // The energy chart's axis title reads "Power (kWh)", as the code builds it.
  EXPECT_EQ(energy.y.title, "Power (kWh)");
  EXPECT_EQ(energy.series[0].title, "Outlet Damper ");
  // Total over the operated rows, compared with the yearly energy of each case.
  const auto sum = [](const Series& s) {
    const auto v = ys(s);
    return std::accumulate(v.begin(), v.end(), 0.0);
  };
  EXPECT_NEAR(sum(energy.series[0]), 3 * 100052, 3);
  EXPECT_NEAR(sum(energy.series[1]), 3 * 30316, 3);
}

TEST_F(SystemChartsTest, PresentSeriesTakesTheTypeWhenTheFlowControlHasNoName) {
  // With the outlet damper switched off for this scope, the present series falls back to the
  // system type's name.
  const model::testing::ScopedFeatureWord noOutletDamper(1U << model::NoOutletDamper);
  const SystemCharts charts = build();
  for (ChartKind kind :
       {ChartKind::PowerRequired, ChartKind::AnnualEnergyUsage, ChartKind::AnnualCo2Emissions}) {
    EXPECT_EQ(charts[kind].series[0].title, "Fan System ") << charts[kind].title;
  }
}

TEST_F(SystemChartsTest, LargeUnitsOnlyWithTheAutomaticOption) {
  // 5000 hp drives the present input at row 2 above 1000 kW, checked below, which is what lets the
  // automatic option switch units.
  fan->Set_MotorHp(5000);
  struct Row {
    bool automatic;
    const char* power;
    const char* energy;
    double divisor;
  };
  for (const Row& c :
       {Row{false, "Power (kW)", "Power (kWh)", 1}, Row{true, "Power (MW)", "Power (MWh)", 1000}}) {
    display.automaticPowerUnit = c.automatic;
    const SystemCharts charts = build();
    const ChartDescription& power = charts[ChartKind::PowerRequired];
    EXPECT_EQ(power.y.title, c.power);
    // Index 1 is row 2. The charted value times the divisor gives back the model's figure: 1 for
    // kW, 1000 for MW.
    EXPECT_DOUBLE_EQ(ys(power.series[0])[1] * c.divisor,
                     fan->Point_Value_Qty(Case::Present, PointQuantity::Input, 2));
    EXPECT_GT(fan->Point_Value_Qty(Case::Present, PointQuantity::Input, 2), 1000);
    EXPECT_EQ(charts[ChartKind::AnnualEnergyUsage].y.title, c.energy);
    EXPECT_EQ(charts[ChartKind::EnergySavings].y.title, c.energy);
    EXPECT_DOUBLE_EQ(ys(charts[ChartKind::EnergySavings].series[0])[1] * c.divisor,
                     fan->Point_Value_Qty(Case::Present, PointQuantity::EnergySaved, 2));
  }
}

TEST_F(SystemChartsTest, SmallSystemKeepsTheSmallUnitsWithTheAutomaticOption) {
  // Half a horsepower for one hour a day keeps every energy below 1000, so even with the automatic
  // option the small units stay and the values are not divided.
  fan->Set_MotorHp(0.5f);
  fan->Set_HoursPerDay(1);
  display.automaticPowerUnit = true;
  const SystemCharts charts = build();
  const auto energies = figure(Case::Present, PointQuantity::Energy);
  ASSERT_LT(*std::max_element(energies.begin(), energies.end()), 1000);
  EXPECT_EQ(charts[ChartKind::PowerRequired].y.title, "Power (kW)");
  EXPECT_EQ(charts[ChartKind::AnnualEnergyUsage].y.title, "Power (kWh)");
  EXPECT_EQ(ys(charts[ChartKind::AnnualEnergyUsage].series[0]), energies);
}

TEST_F(SystemChartsTest, EnergySavingsPerPointAndTheAxisGoesBelowZeroForANegativeBar) {
  const ChartDescription chart = build()[ChartKind::EnergySavings];
  EXPECT_EQ(chart.title, "Annual Energy Savings: <No Name>: 001");
  ASSERT_EQ(chart.series.size(), 1U);
  EXPECT_EQ(chart.series[0].title, "Savings ");
  EXPECT_EQ(chart.series[0].colour, (Rgb{0, 255, 0}));
  EXPECT_TRUE(chart.legendVisible);
  const auto present = figure(Case::Present, PointQuantity::Energy);
  const auto drive = figure(Case::Drive, PointQuantity::Energy);
  const auto saved = ys(chart.series[0]);
  ASSERT_EQ(saved.size(), 9U);
  // Each bar is present energy minus drive energy at the same row.
  for (size_t k = 0; k < saved.size(); ++k) EXPECT_NEAR(saved[k], present[k] - drive[k], 1e-6);
  // At full flow the drive draws more than the damper.
  ASSERT_LT(saved[0], 0);
  EXPECT_FALSE(chart.y.min) << "a fixed 0 would hide the full-flow bar";

  // Row 1 is no longer operated and row 2 (90 %, where the worked example's damper draws more than
  // the drive) is. No bar is negative, so the floor is fixed at 0.
  fan->Set_TimePercent(1, 0);
  fan->Set_TimePercent(2, 3);
  EXPECT_EQ(build()[ChartKind::EnergySavings].y.min, 0);
}

// Gives the fan a user CO2 factor that makes its largest point emit exactly
// `amount`. Not every energy has such a factor, so a few yearly hours are
// tried.
bool emitExactly(model::TVexEnergyProjectAnalysis& project, model::TVexEnergySystemAnalysis& fan,
                 double amount) {
  // Co2Source 3 is the user-defined factor; hours-per-year mode 1 makes the set yearly hours
  // count.
  project.Set_Co2Source(3);  // user defined
  fan.Set_HoursPerYearMode(1);
  // Tries yearly hours 8760 down to 8701 until one allows an exact product.
  for (std::uint16_t hours = 8760; hours > 8700; --hours) {
    fan.Set_HoursPerYear(hours);
    // Recomputes the system's points after changing the hours.
    project.Prepare_System(1);
    double energy = 0;
    for (int p = 1; p <= 10; ++p) {
      energy = std::max(energy, fan.Point_Value(Case::Present, PointQuantity::Energy, p));
    }
    // Starts 8 representable doubles below amount / energy and tries 16 neighbours upwards.
    // Rounding in energy x factor can miss amount for the plain quotient, so nearby factors are
    // searched for an exact hit.
    double factor = amount / energy;
    for (int step = 0; step < 8; ++step) factor = std::nextafter(factor, 0.0);
    for (int step = 0; step < 16; ++step, factor = std::nextafter(factor, 1.0)) {
      project.Set_Co2User(factor);
      double largest = 0;
      for (int p = 1; p <= 10; ++p) {
        largest = std::max(largest, fan.Point_Value(Case::Present, PointQuantity::Co2, p));
      }
      if (largest == amount) return true;
    }
  }
  return false;
}

TEST_F(SystemChartsTest, Co2SwitchesToTonsOnceAPointReachesOne) {
  struct Row {
    bool metric;
    double largest;
    const char* title;
    double divisor;
  };
  // Each pair straddles a switch: 1999 lbs stays in lbs and 2000 becomes 1 US ton (divisor 2000);
  // 999 kg stays in kg and 1000 becomes 1 metric ton (divisor 1000).
  const Row rows[] = {
      {false, 1999, "CO2 Emissions ( Lbs)", 1},
      {false, 2000, "CO2 Emissions ( Ton(s)/US)", 2000},
      {true, 999, "CO2 Emissions ( Kg)", 1},
      {true, 1000, "CO2 Emissions ( Ton(s)/Metric)", 1000},
  };
  for (const Row& c : rows) {
    SCOPED_TRACE(c.title);
    display.metricUnits = c.metric;
    display.weightLabel = c.metric ? "Kg" : "Lbs";
    // A failed search stops this row, since its values would not sit on the threshold.
    ASSERT_TRUE(emitExactly(project, *fan, c.largest));
    const auto present = figure(Case::Present, PointQuantity::Co2);
    const ChartDescription chart = build()[ChartKind::AnnualCo2Emissions];
    EXPECT_EQ(chart.title, "CO2 Emissions: <No Name>: 001");
    EXPECT_EQ(chart.y.title, c.title);
    EXPECT_EQ(chart.y.min, 0);
    const auto drive = figure(Case::Drive, PointQuantity::Co2);
    for (size_t k = 0; k < present.size(); ++k) {
      EXPECT_DOUBLE_EQ(chart.series[0].points[k].y, present[k] / c.divisor);
      EXPECT_DOUBLE_EQ(chart.series[1].points[k].y, drive[k] / c.divisor);
    }
  }
}

TEST_F(SystemChartsTest, PaybackShowsYearsZeroToFive) {
  fan->Set_Quantity(2);
  for (bool cumulative : {true, false}) {
    project.Set_CumulativePayback(cumulative ? 1 : 0);
    const ChartDescription chart = build()[ChartKind::Payback];
    EXPECT_EQ(chart.title, "Simple Payback: <No Name>: 001");
    EXPECT_EQ(chart.x, (Axis{"Years", 0, 5, 1, ValueFormat{}}));
    EXPECT_EQ(chart.y.title, "Savings ($)");
    EXPECT_FALSE(chart.legendVisible);
    ASSERT_EQ(chart.series.size(), 2U);
    const Series& savings = chart.series[0];
    EXPECT_EQ(savings.title, "Savings");
    EXPECT_EQ(savings.kind, SeriesKind::Line);
    EXPECT_EQ(savings.colour, (Rgb{0, 0, 255}));
    EXPECT_EQ(xs(savings), (std::vector<double>{0, 1, 2, 3, 4, 5}));
    for (int year = 0; year <= 5; ++year) {
      // Year y is the net cash-flow column at index y + 1, so year 0 is the model's first column.
      EXPECT_EQ(savings.points[static_cast<size_t>(year)].y,
                fan->Cash_Flow_Qty(Case::Present, CashColumn::Net, year + 1));
    }
    // Two units start at -6000; the floor below is then 1.1 x -6000 = -6600.
    EXPECT_NEAR(savings.points[0].y, -6000, 1e-9);
    // Cumulative and non-cumulative net differ by year 2: 2 x 10952.93 against 2 x 6976.46.
    EXPECT_NEAR(savings.points[2].y, cumulative ? 2 * 10952.93 : 2 * 6976.46, 0.02);
    // Payback values carry the "$ " prefix, with grouping and no decimals.
    EXPECT_EQ(savings.valueFormat.text(savings.points[1].y), "$ 7,953");
    EXPECT_EQ(chart.series[1].role, SeriesRole::ZeroLine);
    EXPECT_EQ(ys(chart.series[1]), std::vector<double>(6, 0.0));
    // A negative start fixes the floor at 110 % of it.
    EXPECT_DOUBLE_EQ(*chart.y.min, 1.1 * savings.points[0].y);
    EXPECT_FALSE(chart.y.max);
  }
}

TEST_F(SystemChartsTest, PaybackFloorIsFreeWithoutANegativeStartAndNeverCutsALine) {
  // With no drive cost, year 0 is 0, so no floor is fixed.
  fan->Set_DriveCost(0);
  EXPECT_FALSE(build()[ChartKind::Payback].y.min) << "year 0 is 0";

  // A drive that wastes energy: the cumulative line falls below its start.
  fan->Set_DriveCost(3000);
  // Every curve point set to 20 makes the drive use more energy, so the net falls after year 0.
  // The floor follows the lowest point, not the start.
  for (int p = 1; p <= 10; ++p) project.Set_Curve(1, 1, p, 20);
  const ChartDescription chart = build()[ChartKind::Payback];
  const auto nets = ys(chart.series[0]);
  const double lowest = *std::min_element(nets.begin(), nets.end());
  ASSERT_LT(lowest, nets[0]);
  EXPECT_DOUBLE_EQ(*chart.y.min, 1.1 * lowest);
}

TEST_F(SystemChartsTest, ProjectPaybackAddsUpTheSystems) {
  fan->Set_Quantity(2);
  auto& second = addReferenceFan(project);
  second.Set_DriveCost(1000);
  // Project payback sums the systems' net cash flows year by year under the given project name.
  const ChartDescription chart = buildProjectPaybackChart(project, "Plant A", display);
  EXPECT_EQ(chart.title, "Simple Payback: Plant A");
  EXPECT_EQ(chart.kind, ChartKind::Payback);
  const auto nets = ys(chart.series[0]);
  ASSERT_EQ(nets.size(), 6U);
  // The first fan's two units start at -6000 and the second fan's drive cost of 1000 adds -1000,
  // giving -7000. The floor is then 1.1 x -7000 = -7700.
  EXPECT_NEAR(nets[0], -7000, 1e-9);
  for (int year = 0; year <= 5; ++year) {
    EXPECT_NEAR(nets[static_cast<size_t>(year)],
                fan->Cash_Flow_Qty(Case::Present, CashColumn::Net, year + 1) +
                    second.Cash_Flow_Qty(Case::Present, CashColumn::Net, year + 1),
                1e-6);
  }
  EXPECT_DOUBLE_EQ(*chart.y.min, -7700);
}

TEST_F(SystemChartsTest, XAxisMaxNarrowsThePaybackAxisOnly) {
  SystemCharts charts = build();
  ChartDescription& payback = charts[ChartKind::Payback];
  applyXAxisMax(payback, 1);  // "2 Years"
  EXPECT_EQ(kXAxisMaxChoices[1], "2 Years");
  EXPECT_EQ(payback.x.max, 2);
  EXPECT_EQ(payback.series[0].points.size(), 6U) << "the series keeps every year";
  // An index with no choice leaves x.max at its previous value.
  applyXAxisMax(payback, 5);  // no such choice
  EXPECT_EQ(payback.x.max, 2);

  ChartDescription& power = charts[ChartKind::PowerRequired];
  applyXAxisMax(power, 1);
  // On a flow chart the choice is ignored and the axis keeps its 100 % end.
  EXPECT_EQ(power.x.max, 100);
}

TEST_F(SystemChartsTest, ShowValuesPicksTheSeriesByItsItem) {
  struct Row {
    ChartKind kind;
    int item;
    const char* caption;
    std::vector<bool> marks;  // per series, in the chart's order
  };
  const Row rows[] = {
      {ChartKind::DutyCycle, 1, "Duty Cycle", {true}},
      {ChartKind::DutyCycle, 0, "None", {false}},
      {ChartKind::Payback, 1, "Payback", {true, false}},
      {ChartKind::EnergySavings, 1, "Energy Savings", {true}},
      {ChartKind::PowerRequired, 1, "Drive", {false, true}},
      {ChartKind::AnnualEnergyUsage, 2, "Present control", {true, false}},
      {ChartKind::AnnualCo2Emissions, 0, "None", {false, false}},
  };
  SystemCharts charts = build();
  for (const Row& c : rows) {
    ChartDescription& chart = charts[c.kind];
    SCOPED_TRACE(chart.title);
    EXPECT_EQ(showValuesItems(c.kind)[static_cast<size_t>(c.item)].caption, c.caption);
    // Every series is flipped first, so the check shows applyShowValues sets each series, not only
    // the chosen one.
    for (Series& s : chart.series) s.marksVisible = !s.marksVisible;  // any previous state
    applyShowValues(chart, c.item);
    std::vector<bool> marks;
    for (const Series& s : chart.series) marks.push_back(s.marksVisible);
    EXPECT_EQ(marks, c.marks);
  }
  ChartDescription& payback = charts[ChartKind::Payback];
  applyShowValues(payback, 1);
  // An index beyond the kind's item list leaves the marks as they were.
  applyShowValues(payback, 2);  // the list has no third item
  EXPECT_TRUE(payback.series[0].marksVisible);
}

TEST_F(SystemChartsTest, NoChartsForASystemThatIsNotDefined) {
  // Only system 1 exists, so 0 and 2 give no charts.
  EXPECT_FALSE(buildSystemCharts(project, 0, display));
  EXPECT_FALSE(buildSystemCharts(project, 2, display));
}

TEST(ChartValueFormat, GroupsLikeTheResultTexts) {
  EXPECT_EQ((ValueFormat{"", 1, "."}).text(1234567.25), "1,234,567.3")
      << "a locale grouping with the decimal point groups with ','";
  // Zero decimals round -2500.5 to -2501, grouped with the given separator and preceded by the
  // prefix.
  EXPECT_EQ((ValueFormat{"€ ", 0, " "}).text(-2500.5), "€ -2 501");
  // (0 + 1) x 3 = 3 and (10 + 1) x 3 = 33.
  EXPECT_EQ(barWidthPercent(0), 3);
  EXPECT_EQ(barWidthPercent(10), 33);
}

}  // namespace
}  // namespace korvane::charts
