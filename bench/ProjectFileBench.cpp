/*
 * Times two things over the FullProject fixture: writing the full project as CP1252 file bytes,
 * and opening those bytes into a separate started session.
 */
#include <benchmark/benchmark.h>

#include <sstream>

#include "FullProject.h"
#include "projectfile/ProjectFileReader.h"
#include "text/Cp1252.h"

namespace {

using namespace korvane;
using korvane::bench::FullProject;
using korvane::bench::Quiet;

void BM_WriteProject250(benchmark::State& state) {
  FullProject full;
  size_t bytes = 0;
  // Each pass rebuilds the text and converts it again. The bytes counter keeps the size from the
  // last pass.
  for (auto _ : state) {
    const std::string file = text::utf8ToCp1252(full.text());
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteProject250)->Unit(benchmark::kMillisecond);

// Opening as the programs do: one read, the checks, then the project applied.
void BM_OpenProject250(benchmark::State& state) {
  FullProject full;
  // The file is built once, outside the timed loop, so only opening is measured. The same session
  // reopens it on every pass.
  const std::string file = text::utf8ToCp1252(full.text());
  Quiet quiet;
  MemorySettingsStore store;
  EstimatorSession session{quiet, quiet, quiet, store};
  session.Start();
  for (auto _ : state) {
    if (!session.Open_Project_Text(file).opened) state.SkipWithError("the project did not open");
  }
}
BENCHMARK(BM_OpenProject250)->Unit(benchmark::kMillisecond);

}  // namespace
