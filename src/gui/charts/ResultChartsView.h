#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <utility>

#include "charts/SystemCharts.h"

class QChartView;
class QComboBox;
class QPrinter;
class QStackedWidget;
class QTabWidget;

namespace korvane {
class BoundLabel;
}

namespace korvane::gui {

class ResultValueLabel;

// What the wizard shows instead of its step pages on request: the six charts
// of one system in tabs, or the project's payback chart, with "Go Back" and
// "Print Page" below. The user's "Show values:" and "X-axis Max:" choices
// stay while the program runs and are applied to every new calculation.
class ResultChartsView : public QWidget {
 public:
  // Shows the printer-setup dialog for the printer; false when cancelled.
  using PrinterSetup = std::function<bool(QPrinter&)>;

  explicit ResultChartsView(QWidget* parent = nullptr);

  // New charts after a calculation; what is shown switches only by open*().
  void loadSystemCharts(const charts::SystemCharts& systemCharts);
  void loadProjectPayback(const charts::ChartDescription& payback);

  void openSystemCharts(charts::ChartKind tab);
  void openProjectPayback();

  // Both "X-axis Max:" lists, and the axes, back to "5 Years" (every show of
  // the wizard).
  void resetXAxisMax();

  // The payback note under each payback chart, to be attached to its result
  // slot: system charts when project is false.
  BoundLabel& paybackNote(bool project);

  // Prints the active tab's chart after the printer-setup dialog; false when
  // the dialog was cancelled or printing failed.
  bool printPage();
  void setPrinterSetup(PrinterSetup setup) { printerSetup_ = std::move(setup); }

  // The chart as shown: the last calculation's with the user's choices.
  const charts::ChartDescription& shownChart(charts::ChartKind kind) const;
  const charts::ChartDescription& shownProjectPayback() const;

  // "Go Back": the wizard decides where to.
  std::function<void()> GoBack;

 private:
  // One chart with its controls.
  struct ChartTab {
    charts::ChartDescription built;  // as calculated, before the user's choices
    charts::ChartDescription shown;
    QChartView* view = nullptr;
    QComboBox* showValues = nullptr;
    QComboBox* xAxisMax = nullptr;  // payback charts only
  };

  QWidget* buildTab(ChartTab& tab, charts::ChartKind kind, const QString& scope, bool project);
  QWidget* buildButtons();
  void refresh(ChartTab& tab);
  void load(ChartTab& tab, const charts::ChartDescription& description);
  ChartTab* activeTab();

  QStackedWidget* stack_ = nullptr;
  QTabWidget* systemTabs_ = nullptr;
  QTabWidget* projectTabs_ = nullptr;
  std::array<ChartTab, charts::kChartKindCount> system_;
  ChartTab project_;
  ResultValueLabel* systemNote_ = nullptr;
  ResultValueLabel* projectNote_ = nullptr;
  PrinterSetup printerSetup_;
};

}  // namespace korvane::gui
