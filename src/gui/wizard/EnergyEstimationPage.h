#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "charts/ChartDescription.h"
#include "wizard/EstimationWizard.h"
#include "wizard/ResultLabels.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace korvane::wizard {
class EstimationWizard;
}

namespace korvane::gui {

class ResultValueLabel;

// Step 4, "Energy Estimation": the project overview (with the chart buttons
// of a one-system project, or the project payback button of a project of
// several) and the per-system calculation page with its payback table. Every
// value is a label bound to a result slot; the core's calculation writes them.
class EnergyEstimationPage : public QWidget {
 public:
  EnergyEstimationPage(wizard::EstimationWizard& wizard, QWidget* parent = nullptr);

  // Shows what the core now has: the view, the project name, the systems list
  // and the rows that depend on the current system.
  void load();
  // One of the core's step-4 views.
  void showView(int view);

  // Asks the wizard to show again what the core changed.
  std::function<void()> Changed;
  // The carbon-footprint button: the preferences dialog on its page.
  std::function<void()> EditCarbonFootprint;

 private:
  QWidget* buildOverview();
  QWidget* buildSystemCalculation();
  QWidget* buildChartButtons(const char* prefix, QWidget* parent);
  QWidget* buildPaybackTable(QWidget* parent);
  QWidget* group(const QString& caption, QWidget* parent, QGridLayout*& grid);
  void addValues(wizard::LabelPage page, wizard::LabelGroup group, QGridLayout* grid,
                 QWidget* parent);
  void addLabel(const wizard::ResultLabel& label, QGridLayout* grid, int row, QWidget* parent);
  void act(const std::function<void()>& operation);

  wizard::EstimationWizard& wizard_;
  QStackedWidget* views_ = nullptr;
  QWidget* overview_ = nullptr;
  QWidget* calculation_ = nullptr;
  QLabel* projectName_ = nullptr;
  QComboBox* definedSystems_ = nullptr;
  std::vector<wizard::DefinedSystem> listed_;
  QWidget* overviewChartButtons_ = nullptr;
  QPushButton* projectPayback_ = nullptr;
  // Values captioned by another slot's text ("Flow Control:"), named after it.
  std::vector<std::pair<QWidget*, QLabel*>> captionedBySlot_;
  // The utility rebates of years 2 to 5, shown only when they are paid yearly.
  std::vector<QWidget*> rebatePanel_;
  bool loading_ = false;
};

}  // namespace korvane::gui
