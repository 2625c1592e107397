// The savings report of a 250-system project (1,001 pages, 1,500 charts) and
// of one system, written as PDF, and where the time goes: the systems
// recalculated with their texts and chart descriptions, the pages filled,
// the text pages painted, the charts painted.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "FullProject.h"
#include "gui/report/ReportDocument.h"
#include "gui/report/ReportExport.h"
#include "preferences/DisplaySettings.h"
#include "report/EnergyReportData.h"
#include "wizard/SystemsTree.h"

namespace {

using namespace korvane;

struct ReportOf {
  explicit ReportOf(int systems, report::ReportOptions options = {}) {
    full.session.model.project.Set_System_Count(systems);
    if (systems == 1) full.session.header.projectType = model::ProjectType::SingleSystem;
    auto& s = full.session;
    const auto display =
        preferences::BuildDisplaySettings(s.values, s.model.project, s.procedures.numberFormat());
    data = std::make_unique<report::EnergyReportData>(
        report::ReportSources{s.model.project, s.catalogue, s.header, s.values, display.results},
        wizard::Opened_Tree_Order(s.model.project, s.header.projectType), options);
    document = std::make_unique<gui::ReportDocument>(gui::ReportDocument::Shipped_Layout(), *data);
  }
  bench::FullProject full;
  std::unique_ptr<report::EnergyReportData> data;
  std::unique_ptr<gui::ReportDocument> document;
};

void writePdf(benchmark::State& state, int systems, report::ReportOptions options) {
  QTemporaryDir folder;
  for (auto _ : state) {
    state.PauseTiming();
    ReportOf report(systems, options);
    state.ResumeTiming();
    const auto result = gui::Export_Report(*report.document, gui::ExportFormat::Pdf,
                                           folder.filePath(QStringLiteral("report.pdf")));
    if (!result.written) state.SkipWithError("not written");
    state.counters["pages"] = report.document->pageCount();
  }
}

// The whole report: every system's data page and its three chart pages.
void BM_ReportPdf250(benchmark::State& state) {
  writePdf(state, model::kMaxSystems, {});
}
BENCHMARK(BM_ReportPdf250)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same without the chart pages: the summary and the 250 data pages.
void BM_ReportPdf250TextPages(benchmark::State& state) {
  report::ReportOptions options;
  options.chartPages = false;
  writePdf(state, model::kMaxSystems, options);
}
BENCHMARK(BM_ReportPdf250TextPages)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every page filled (systems recalculated, texts answered, charts described),
// nothing painted.
void BM_ReportFill250(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ReportOf report(model::kMaxSystems);
    state.ResumeTiming();
    for (int i = 0; i < report.document->pageCount(); ++i) {
      benchmark::DoNotOptimize(report.document->place(i));
    }
  }
}
BENCHMARK(BM_ReportFill250)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReportPdfOneSystem(benchmark::State& state) {
  writePdf(state, 1, {});
}
BENCHMARK(BM_ReportPdfOneSystem)->Unit(benchmark::kMillisecond);

}  // namespace
