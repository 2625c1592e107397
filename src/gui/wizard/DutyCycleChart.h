#pragma once

#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include "wizard/DutyCycleCheck.h"

namespace korvane::gui {

// The editor's small "Duty Cycle" bar chart: one bar per row at its flow,
// as high as its time. Its title and bars are offered as text too.
class DutyCycleChart : public QChartView {
 public:
  explicit DutyCycleChart(QWidget* parent = nullptr);
  void show(const wizard::DutyCycleResult& result);

 private:
  QValueAxis* x_ = nullptr;
  QValueAxis* y_ = nullptr;
  // What is drawn now: the pages are shown again far more often than the
  // bars change, and rebuilding the series is the costly part.
  std::vector<wizard::DutyBar> shownBars_;
  double shownWidth_ = -1;
  wizard::Rgb shownColour_{-1, -1, -1};
};

}  // namespace korvane::gui
