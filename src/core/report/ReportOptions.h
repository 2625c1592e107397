#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "charts/ChartDescription.h"

namespace korvane {
class SettingsStore;
}

// What the report prints, as step 5 offers it: the summary page alone or the
// full report, the sections of each system and the charts of its chart pages.

namespace korvane::report {

inline constexpr std::string_view kSummaryPageCaption = "Energy Savings Estimation Page";
inline constexpr std::string_view kFullReportCaption = "Full Energy Savings Estimation Report";
inline constexpr std::string_view kSystemDataCaption = "System Data";
inline constexpr std::string_view kChartPagesCaption = "Chart Page(s)";
inline constexpr std::string_view kOneSectionNeeded =
    "At least one report section has to be selected.";

// A chart the report can carry: its check box and the chart it stands for,
// in the order the chart pages take them.
struct ReportChart {
  std::string_view caption;
  charts::ChartKind kind;
  std::string_view name;  // the batch tool's word for it
};
inline constexpr std::array<ReportChart, charts::kChartKindCount> kReportCharts = {{
    {"Payback", charts::ChartKind::Payback, "payback"},
    {"Duty Cycle", charts::ChartKind::DutyCycle, "duty-cycle"},
    {"Power Required", charts::ChartKind::PowerRequired, "power"},
    {"Annual Energy Usage", charts::ChartKind::AnnualEnergyUsage, "energy"},
    {"CO2 Emissions", charts::ChartKind::AnnualCo2Emissions, "co2"},
    {"Annual Energy Savings", charts::ChartKind::EnergySavings, "savings"},
}};

struct ReportOptions {
  bool summaryOnly = false;
  bool systemData = true;
  bool chartPages = true;
  std::array<bool, charts::kChartKindCount> charts{true, true, true, true, true, true};

  bool operator==(const ReportOptions&) const = default;
};

enum class ReportSection { SystemData, ChartPages };

// The sections and charts can be chosen only for the full report.
bool sectionsEnabled(const ReportOptions& options);

// After the user changed one of the two sections: when neither is left, the
// other one is chosen again and the message to show is returned.
std::optional<std::string_view> keepOneSection(ReportOptions& options, ReportSection changed);

// The charts chosen, in the order the chart pages show them.
std::vector<charts::ChartKind> chosenCharts(const ReportOptions& options);

// The options as the settings store keeps them between runs of the wizard.
ReportOptions Load_Report_Options(SettingsStore& store);
void Save_Report_Options(SettingsStore& store, const ReportOptions& options);

}  // namespace korvane::report
