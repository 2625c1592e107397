#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/SystemCharts.h"
#include "model/ResultSlots.h"
#include "report/ReportContent.h"
#include "report/ReportOptions.h"

namespace korvane::model {
class ParameterCatalogue;
}
namespace korvane::preferences {
struct PreferenceValues;
}
namespace korvane::projectfile {
struct ProjectHeader;
}

namespace korvane::report {

// Every page of a run, in print order: the summary, then for each record its
// system-data page and chart pages as the options choose them.
std::vector<ReportPage> Report_Pages(const ReportOptions& options, int recordCount);

// What the report is made from: the project as the wizard holds it and the
// preferences that shape its texts.
struct ReportSources {
  model::TVexEnergyProjectAnalysis& project;
  const model::ParameterCatalogue& catalogue;
  const projectfile::ProjectHeader& header;
  const preferences::PreferenceValues& values;
  model::ResultDisplay display;
};

// The report's data set: one record per system in the order of the systems
// tree, each answered from the result texts and charts of its system, which
// are computed when the record's system changes and kept until it does.
class EnergyReportData : public ReportContent {
 public:
  EnergyReportData(ReportSources sources, std::vector<int> systemOrder, ReportOptions options);

  // Run before a system is calculated for its record; the wizard gives it the
  // utility step's values there.
  std::function<void(int system)> Prepare_System;

  std::vector<ReportPage> Pages() override;
  void Select_Record(int record) override;
  std::string Field_Value(std::string_view name) override;
  ObjectContent Object_Content(std::string_view name) override;
  void Set_Rtf_Export(bool rtf) override;

  int Record_Count() const;
  // The system whose texts answer now; -1 before the first record.
  int Current_System() const { return currentSystem_; }
  const model::ResultSlotTable& Slots() const { return slots_; }

 private:
  const std::string& slot(model::ResultSlot s) const { return slots_.Text(s); }
  std::string parameter(int n) const;
  std::string money(int n) const;
  std::string incentiveWithUnit() const;
  std::string customerBlock() const;
  std::optional<std::string> rowField(std::string_view name) const;
  std::optional<std::string> hoursField(std::string_view name) const;
  std::optional<std::string> paybackField(std::string_view name) const;
  long annualHours() const;
  const model::TVexEnergySystem* system() const;
  std::optional<charts::ChartDescription> chart(charts::ChartKind kind) const;

  ReportSources sources_;
  std::vector<int> order_;
  ReportOptions options_;
  bool rtfExport_ = false;
  int currentSystem_ = -1;
  model::ResultSlotTable slots_;
  std::optional<charts::SystemCharts> charts_;
};

}  // namespace korvane::report
