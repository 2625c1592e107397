/*
 * Keeps, for each chart kind, its tab caption, title prefix and "Show values:" list, and applies
 * the user's "Show values:" and "X-axis Max:" choices to a ChartDescription.
 */
#include "charts/ChartDescription.h"

#include "text/NumberText.h"

namespace korvane::charts {

namespace {

constexpr std::string_view kNone = "None";
constexpr std::string_view kDutyCycle = "Duty Cycle";
constexpr std::string_view kPayback = "Payback";
constexpr std::string_view kEnergySavings = "Energy Savings";

constexpr std::array<ShowValuesItem, 2> kDutyCycleItems = {
    ShowValuesItem{kNone, std::nullopt}, ShowValuesItem{kDutyCycle, SeriesRole::Values}};
constexpr std::array<ShowValuesItem, 2> kPaybackItems = {
    ShowValuesItem{kNone, std::nullopt}, ShowValuesItem{kPayback, SeriesRole::Values}};
constexpr std::array<ShowValuesItem, 2> kSavingsItems = {
    ShowValuesItem{kNone, std::nullopt}, ShowValuesItem{kEnergySavings, SeriesRole::Values}};
constexpr std::array<ShowValuesItem, 3> kTwoSeriesItems = {
    ShowValuesItem{kNone, std::nullopt}, ShowValuesItem{kDriveTitle, SeriesRole::Drive},
    ShowValuesItem{"Present control", SeriesRole::Present}};

// One row of kKinds. Its showValues span points into the constant item arrays above, which live
// for the whole program.
struct KindEntry {
  std::string_view tab;
  std::string_view titlePrefix;
  std::span<const ShowValuesItem> showValues;
};

// In the order of ChartKind.
constexpr std::array<KindEntry, kChartKindCount> kKinds = {{
    {kDutyCycle, "Duty Cycle: ", kDutyCycleItems},
    {kPayback, "Simple Payback: ", kPaybackItems},
    {"Power Required", "Power Required: ", kTwoSeriesItems},
    {"Annual Energy Usage", "Annual Energy Usage: ", kTwoSeriesItems},
    {kEnergySavings, "Annual Energy Savings: ", kSavingsItems},
    {"Annual CO2 Emissions", "CO2 Emissions: ", kTwoSeriesItems},
}};

// Indexes kKinds by the enum's value, so kKinds must list its rows in ChartKind order and kind
// must be one of the six kinds.
const KindEntry& entry(ChartKind kind) {
  return kKinds[static_cast<size_t>(kind)];
}

}  // namespace

std::string ValueFormat::text(double value) const {
  return prefix + text::formatResultNumber(value, decimals, thousandsSeparator);
}

std::string_view tabCaption(ChartKind kind) {
  return entry(kind).tab;
}

std::string chartTitle(ChartKind kind, std::string_view name) {
  // For example, PowerRequired with the name "Pump 1" gives "Power Required: Pump 1".
  std::string title(entry(kind).titlePrefix);
  return title.append(name);
}

std::span<const ShowValuesItem> showValuesItems(ChartKind kind) {
  return entry(kind).showValues;
}

void applyShowValues(ChartDescription& chart, int item) {
  const auto items = showValuesItems(chart.kind);
  if (item < 0 || static_cast<size_t>(item) >= items.size()) return;
  const std::optional<SeriesRole> shows = items[static_cast<size_t>(item)].shows;
  // Compares the item's optional role with each series' role. "None" holds no role, so it hides
  // every series' marks. Item 1 of the two-series list shows only the Drive series and hides
  // Present.
  for (Series& series : chart.series) series.marksVisible = shows == series.role;
}

void applyXAxisMax(ChartDescription& chart, int choice) {
  if (chart.kind != ChartKind::Payback || choice < 0 ||
      static_cast<size_t>(choice) >= kXAxisMaxChoices.size()) {
    return;
  }
  // The default choice 4 ("5 Years") sets the maximum to 5.
  chart.x.max = choice + 1;
}

}  // namespace korvane::charts
