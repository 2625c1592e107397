// The wizard with a project of 250 systems, through the real windows
// (offscreen): showing it, and one step change.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <string>

#include "FullProject.h"
#include "charts/SystemCharts.h"
#include "gui/charts/ChartRenderer.h"
#include "gui/charts/ResultChartsView.h"
#include "gui/shell/MainWindow.h"
#include "gui/wizard/TFanForm.h"
#include "shell/RunState.h"
#include "text/Cp1252.h"

namespace {

using namespace korvane;
using korvane::bench::FullProject;
using korvane::bench::Quiet;

// Resident memory of this process now and at its peak, in MB.
double StatusMegabytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024.0;
  }
  return 0;
}

// The main window with a 250-system project opened from its file, as a user
// opens it, and the wizard shown on step 3.
struct OpenedPlant {
  OpenedPlant() {
    FullProject full;
    path = folder.filePath(QStringLiteral("plant-250.ESEProj")).toStdString();
    std::ofstream(path, std::ios::binary) << text::utf8ToCp1252(full.text());
    session.Start();
    window = std::make_unique<gui::MainWindow>(session, state, quiet, quiet,
                                               preferences::NumberFormat{});
    window->OpenWizard = [] {};
    window->lifecycle().OpenProjectFile(path);
    state.ResumeProject = true;
    wizard().Prepare_Show();
    wizard().show();
    QApplication::processEvents();
  }
  gui::TFanForm& wizard() { return window->wizard(); }

  QTemporaryDir folder;
  std::string path;
  Quiet quiet;
  MemorySettingsStore store;
  EstimatorSession session{quiet, quiet, quiet, store};
  shell::RunState state;
  std::unique_ptr<gui::MainWindow> window;
};

// Every show: the tree of 250 nodes rebuilt, every result label set.
void BM_ShowWizard250(benchmark::State& state) {
  OpenedPlant plant;
  if (plant.session.model.project.SystemCount() != model::kMaxSystems) {
    state.SkipWithError("the project did not open");
    return;
  }
  for (auto _ : state) {
    plant.wizard().Prepare_Show();
    QApplication::processEvents();
  }
  state.counters["rss_MB"] = StatusMegabytes("VmRSS");
  state.counters["peak_rss_MB"] = StatusMegabytes("VmHWM");
}
BENCHMARK(BM_ShowWizard250)->Unit(benchmark::kMillisecond);

// One step change between steps 3 and 4: the editor stored, the current
// system recalculated, every label bound to a slot rewritten, the pages
// shown again.
void BM_StepChange250(benchmark::State& state) {
  OpenedPlant plant;
  QTabWidget* steps = plant.wizard().steps();
  plant.wizard().core().Select_Step(3);
  int next = 3;
  for (auto _ : state) {
    steps->setCurrentIndex(next);
    next = next == 3 ? 2 : 3;
  }
  if (plant.wizard().core().Step() < 3) state.SkipWithError("the step did not change");
}
BENCHMARK(BM_StepChange250)->Unit(benchmark::kMillisecond);

// Step 4 of the 250-system project: another system chosen in "Defined
// Systems", as the user does; it is recalculated and every label rewritten.
void BM_SwitchSystemOnStep4_250(benchmark::State& state) {
  OpenedPlant plant;
  plant.wizard().core().Select_Step(4);
  plant.wizard().Reload();
  auto* list = plant.wizard().findChild<QComboBox*>(QStringLiteral("cboDefinedSystems"));
  if (!list || list->count() != model::kMaxSystems) {
    state.SkipWithError("no list of 250 systems");
    return;
  }
  int entry = 0;
  for (auto _ : state) {
    entry = (entry + 7) % list->count();
    list->setCurrentIndex(entry);
    emit list->activated(entry);
  }
}
BENCHMARK(BM_SwitchSystemOnStep4_250)->Unit(benchmark::kMillisecond);

// The six charts of a system described and drawn into the chart view, as
// when the view is open and the system changes.
void BM_RedrawSystemCharts(benchmark::State& state) {
  FullProject full;
  gui::ResultChartsView view;
  view.resize(1000, 640);
  view.show();
  const model::ResultDisplay display;
  int system = 1;
  for (auto _ : state) {
    system = system % model::kMaxSystems + 1;
    const auto described = charts::buildSystemCharts(full.session.model.project, system, display);
    view.loadSystemCharts(*described);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_RedrawSystemCharts)->Unit(benchmark::kMillisecond);

// The six charts of a system described and painted into pictures, as the
// report and the picture export do.
void BM_SystemChartsToPictures(benchmark::State& state) {
  FullProject full;
  const model::ResultDisplay display;
  int system = 1;
  for (auto _ : state) {
    system = system % model::kMaxSystems + 1;
    const auto described = charts::buildSystemCharts(full.session.model.project, system, display);
    for (const charts::ChartDescription& chart : described->charts) {
      const QImage picture = gui::chartImage(chart, QSize(800, 500));
      benchmark::DoNotOptimize(picture.constBits());
    }
  }
}
BENCHMARK(BM_SystemChartsToPictures)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
