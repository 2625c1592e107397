#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "report/ReportCommands.h"
#include "report/ReportOptions.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace korvane {
class MessageSink;
}
namespace korvane::wizard {
class EstimationWizard;
}

namespace korvane::gui {

// Step 5, "Energy Savings Estimator Report": the four ways to the report
// (view, print, export, e-mail), the report's sections and charts, "Edit
// Report", and saving the project.
class FinalReportPage : public QWidget {
 public:
  FinalReportPage(wizard::EstimationWizard& wizard, MessageSink& messages,
                  QWidget* parent = nullptr);

  // Shows the wizard's report options; every change the user makes goes
  // straight back there.
  void load();
  report::ReportOptions options() const;
  // Position in the export list: PDF, RTF, HTML, GIF, BMP, JPG, TIF.
  int exportFormat() const;

  // Shows or hides the "Please wait preparing report...." line of a command.
  void showWait(report::ReportCommand command, bool shown);

  std::function<void(report::ReportCommand)> RunCommand;
  std::function<void()> EditReport;
  std::function<void()> Save;
  std::function<void()> SaveAs;

 private:
  QWidget* buildCommands();
  QWidget* buildOptions();
  void enableSections();
  void sectionToggled(report::ReportSection section);
  void store();

  wizard::EstimationWizard& wizard_;
  MessageSink& messages_;
  QRadioButton* summaryOnly_ = nullptr;
  QRadioButton* fullReport_ = nullptr;
  QCheckBox* systemData_ = nullptr;
  QCheckBox* chartPages_ = nullptr;
  std::array<QCheckBox*, charts::kChartKindCount> charts_{};
  QComboBox* format_ = nullptr;
  std::array<QLabel*, 4> waits_{};
};

}  // namespace korvane::gui
