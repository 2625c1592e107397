/*
 * Keeps the step 5 report choices consistent and carries them to and from the settings store.
 * Position i of options.charts stands for row i of kReportCharts.
 */
#include "report/ReportOptions.h"

#include "platform/SettingsTable.h"

namespace korvane::report {

bool sectionsEnabled(const ReportOptions& options) {
  return !options.summaryOnly;
}

std::optional<std::string_view> keepOneSection(ReportOptions& options, ReportSection changed) {
  // Nothing changes while either section is still chosen; otherwise the section not just changed
  // is switched back on, e.g. unticking System Data while Chart Page(s) is off turns Chart Page(s)
  // on.
  if (options.systemData || options.chartPages) return std::nullopt;
  (changed == ReportSection::SystemData ? options.chartPages : options.systemData) = true;
  return kOneSectionNeeded;
}

std::vector<charts::ChartKind> chosenCharts(const ReportOptions& options) {
  std::vector<charts::ChartKind> chosen;
  for (size_t i = 0; i < kReportCharts.size(); ++i) {
    if (options.charts[i]) chosen.push_back(kReportCharts[i].kind);
  }
  return chosen;
}

ReportOptions Load_Report_Options(SettingsStore& store) {
  ReportOptions options;
  for (size_t i = 0; i < options.charts.size(); ++i) {
    options.charts[i] = settings::kReportCharts[i].read(store);
  }
  // The full report is read last and wins when both are set.
  if (settings::kReportSummaryPage.read(store)) options.summaryOnly = true;
  // When neither setting reads true, summaryOnly keeps its default false, which is the full
  // report.
  if (settings::kReportFull.read(store)) options.summaryOnly = false;
  options.systemData = settings::kReportSystemData.read(store);
  options.chartPages = settings::kReportChartPages.read(store);
  return options;
}

void Save_Report_Options(SettingsStore& store, const ReportOptions& options) {
  for (size_t i = 0; i < options.charts.size(); ++i) {
    settings::kReportCharts[i].write(store, options.charts[i]);
  }
  settings::kReportSummaryPage.write(store, options.summaryOnly);
  // Both flags are written as complements, so a later load gets the same choice whichever one it
  // reads last.
  settings::kReportFull.write(store, !options.summaryOnly);
  settings::kReportSystemData.write(store, options.systemData);
  settings::kReportChartPages.write(store, options.chartPages);
}

}  // namespace korvane::report
