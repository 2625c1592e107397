#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "charts/ChartDescription.h"
#include "model/ResultSlots.h"

namespace korvane::charts {

// The width of every bar of a chart with a number of bars, in percent.
double barWidthPercent(int barCount);

// The six charts of one system, in the order of ChartKind.
struct SystemCharts {
  std::array<ChartDescription, kChartKindCount> charts;

  const ChartDescription& operator[](ChartKind kind) const {
    return charts[static_cast<size_t>(kind)];
  }
  ChartDescription& operator[](ChartKind kind) { return charts[static_cast<size_t>(kind)]; }
  bool operator==(const SystemCharts&) const = default;
};

// The charts of system i (1..SystemCount), for all its identical units
// together, as the per-system page shows them. The system is prepared first;
// nothing when it cannot be. Value marks are hidden and the payback axis runs
// to 5 years: the caller applies the user's choices.
std::optional<SystemCharts> buildSystemCharts(model::TVexEnergyProjectAnalysis& project, int i,
                                              const model::ResultDisplay& display);

// The payback chart of the whole project.
ChartDescription buildProjectPaybackChart(const model::TVexEnergyProjectAnalysis& project,
                                          std::string_view projectName,
                                          const model::ResultDisplay& display);

}  // namespace korvane::charts
