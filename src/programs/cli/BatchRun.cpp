#include "BatchRun.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include <unistd.h>

#include "JsonWriter.h"
#include "gui/platform/QSettingsStore.h"
#include "gui/platform/QtText.h"
#include "gui/report/ReportDocument.h"
#include "gui/report/ReportExport.h"
#include "model/ResultSlots.h"
#include "platform/AlertSound.h"
#include "platform/MessageSink.h"
#include "platform/ProgramExit.h"
#include "platform/SettingsStore.h"
#include "preferences/DisplaySettings.h"
#include "projectfile/ProjectFileWriter.h"
#include "report/EnergyReportData.h"
#include "report/ReportCommands.h"
#include "session/EstimatorSession.h"
#include "shell/RunState.h"
#include "text/NumberText.h"
#include "wizard/SystemsTree.h"

namespace korvane::cli {

namespace {

using model::Case;
using model::CashColumn;
using model::PointQuantity;

// Printed by --help, after which ParseArguments returns at once with done set, whatever else was
// given.
constexpr const char* kHelpText =
    "Usage: korvane-ese-cli COMMAND [OPTIONS]\n"
    "\n"
    "Checks, calculates and converts KORVANE Energy Savings Estimator projects (*.ESEProj)\n"
    "without opening a window.\n"
    "\n"
    "Commands:\n"
    "  check FILE            check a project file as the desktop program does before opening it\n"
    "  calc FILE [--json]    open the project and print every system's figures and the\n"
    "                        project totals (a table, or one JSON document with --json)\n"
    "  resave IN OUT         open IN and save it as OUT in the current file layout\n"
    "  report FILE -o OUT    write the savings report of the project to OUT (PDF, RTF, HTML,\n"
    "                        or one picture per page: GIF, BMP, JPG, TIF, named OUT-001 …)\n"
    "\n"
    "Report options (the desktop program's factory choices when absent):\n"
    "  -o, --output OUT      the file to write\n"
    "  --format FORMAT       pdf, rtf, html, gif, bmp, jpg or tif; else OUT's extension\n"
    "  --summary-only        the summary page alone\n"
    "  --no-system-data      leave out each system's data page\n"
    "  --no-chart-pages      leave out each system's chart pages\n"
    "  --charts LIST         the charts of the chart pages, comma-separated, in their order:\n"
    "                        payback,duty-cycle,power,energy,co2,savings (all by default)\n"
    "\n"
    "Options:\n"
    "  --settings PATH       take the preferences from this settings file (never changed)\n"
    "                        instead of the factory defaults\n"
    "  --locale NAME         thousands separator of this locale in result texts (e.g. de_DE)\n"
    "  --help                show this help\n"
    "  --version             show the version\n"
    "\n"
    "Exit codes: 0 ok, 1 input rejected, 2 usage error.\n";

// Messages go to standard error; the last one explains a failure.
class BatchMessages : public MessageSink {
 public:
  // Records each text, then answers with the declining choice of its button set: No for the Yes/No
  // sets, Cancel for OkCancel, Ok for any other set. A question the session asks therefore never
  // goes ahead without a person.
  MessageAnswer show(MessageKind, std::string_view text, MessageButtons buttons) override {
    last = std::string(text);
    shown.push_back(last);
    switch (buttons) {
      case MessageButtons::YesNo:
      case MessageButtons::YesNoCancel:
      case MessageButtons::YesNoAbort:
        return MessageAnswer::No;
      case MessageButtons::OkCancel:
        return MessageAnswer::Cancel;
      default:
        return MessageAnswer::Ok;
    }
  }
  // The text that open and runResave report when an operation fails; shown keeps every text in
  // order.
  std::string last;
  std::vector<std::string> shown;
};

class NoSound : public AlertSound {
 public:
  void play() override {}
};

// A session that ends the program here quits the whole process with kRejected after one "error:"
// line; std::exit does not unwind, so local objects of the run functions are not destroyed.
class ExitAtOnce : public ProgramExit {
 public:
  void endProgram(std::string_view reason) override {
    std::cerr << "error: " << reason << '\n';
    std::exit(kRejected);
  }
};

constexpr std::string_view kProgramName = "korvane-ese-cli";
// Printed after the one-line reason of every usage error.
constexpr const char* kUsageLine =
    "Usage: korvane-ese-cli {check FILE | calc FILE [--json] | resave IN OUT | report FILE -o OUT "
    "[--format F]} [--settings PATH] [--locale NAME] (--help for more)";

// The message the desktop program would show is always the last line; the
// file and the system's reason, when there is one, stand before it.
int reject(const std::string& message, const std::string& file = {},
           const std::string& reason = {}) {
  // The reason line names the file even when file is empty. For a missing settings file the output
  // is "korvane-ese-cli: PATH: " plus the C library's text for ENOENT, then "error: settings file
  // not found: PATH".
  if (!reason.empty()) std::cerr << kProgramName << ": " << file << ": " << reason << '\n';
  std::cerr << "error: " << message << '\n';
  return kRejected;
}

// The three parts that reject prints, gathered so that OpenedProject::open can return them
// together.
struct Failure {
  std::string message;
  std::string file;
  std::string reason;
};

int reject(const Failure& failure) {
  return reject(failure.message, failure.file, failure.reason);
}

// The locale's thousands separator for result texts (which never group with
// their own decimal point).
std::string thousandsSeparator(const std::optional<std::string>& locale) {
  // Without --locale the separator is ","; otherwise QLocale's group separator for the name goes
  // through text::resultThousandsSeparator.
  if (!locale) return ",";
  return text::resultThousandsSeparator(
      QLocale(QString::fromStdString(*locale)).groupSeparator().toStdString());
}

// QLocale falls back to "C" for a name it does not know.
bool knownLocale(const std::string& name) {
  // "C" itself is accepted; any other name only when QLocale resolves it to a real language, so a
  // name QLocale does not know is rejected.
  return name == "C" || QLocale(QString::fromStdString(name)).language() != QLocale::C;
}

// A session opened on one project file, as the desktop program opens it.
class OpenedProject {
 public:
  // The session is built on the sink, sound, exit and store members, which must therefore be
  // declared before session_; the decimal point is always ".".
  explicit OpenedProject(const BatchOptions& options)
      : session_(messages_, sound_, exit_, store_,
                 preferences::NumberFormat{".", thousandsSeparator(options.locale)}) {}

  // Nothing on success, else what the desktop program would show.
  std::optional<Failure> open(const BatchOptions& options) {
    // The settings file is copied into the in-memory store before Start, so the session reads its
    // values and any change it makes stays in memory.
    if (options.settingsPath) {
      // A missing path is rejected here, with the ENOENT text as the reason line.
      if (!QFileInfo::exists(QString::fromStdString(*options.settingsPath))) {
        return Failure{"settings file not found: " + *options.settingsPath, *options.settingsPath,
                       std::strerror(ENOENT)};
      }
      gui::QSettingsStore file(QString::fromStdString(*options.settingsPath));
      file.copyInto(store_);
    }
    // When Start fails, the failure is whatever the session last showed through the sink.
    if (!session_.Start()) return Failure{messages_.last, {}, {}};
    // The outcome is kept for check's system count and for the utility-value warning of calc and
    // report.
    outcome_ = session_.Open_Project_File(options.input);
    if (!outcome_.opened) {
      // An unread file without a message from the session still gets a generic text; the file name
      // and the system's reason go with it.
      std::string message =
          outcome_.message.empty() ? std::string("the file could not be read") : outcome_.message;
      return Failure{std::move(message), options.input, outcome_.fileReason};
    }
    return std::nullopt;
  }

  EstimatorSession& session() { return session_; }
  const OpenOutcome& outcome() const { return outcome_; }
  // What the result texts show, from the preferences the project was opened with.
  model::ResultDisplay display() const {
    // Built each time it is called, from the session's values, its project and its number format.
    return preferences::BuildDisplaySettings(session_.values, session_.model.project,
                                             session_.procedures.numberFormat())
        .results;
  }
  BatchMessages& messages() { return messages_; }

 private:
  // Declared before session_ on purpose: members are built in declaration order and the session
  // holds these from its constructor on.
  BatchMessages messages_;
  NoSound sound_;
  ExitAtOnce exit_;
  MemorySettingsStore store_;
  EstimatorSession session_;
  OpenOutcome outcome_;
};

// An infinite payback, which paybackText shows as "never", becomes JSON null; the years are
// returned unchanged.
double paybackOrNull(JsonWriter& json, std::string_view key, double years) {
  if (std::isinf(years)) {
    json.null(key);
  } else {
    json.value(key, years);
  }
  return years;
}

// Prints one JSON document on standard output: a "project" object of totals, then a "systems"
// array with one object per system, indexed from 1.
void writeJson(EstimatorSession& s, const model::ResultDisplay& display) {
  auto& project = s.model.project;
  JsonWriter json;
  json.beginObject();
  json.beginObject("project");
  json.value("name", s.header.projectName);
  json.value("type", model::ToNumber(s.header.projectType));
  json.value("system_count", project.SystemCount());
  json.value("annual_energy_present_kwh", project.Total_Annual_Energy(Case::Present));
  json.value("annual_energy_drive_kwh", project.Total_Annual_Energy(Case::Drive));
  json.value("annual_energy_savings_kwh", project.Total_Annual_Energy_Savings());
  json.value("annual_cost_savings", project.Total_Annual_Cost_Savings());
  json.value("total_annual_savings", project.Total_Annual_Savings());
  json.value("annual_co2_savings", project.Total_Annual_Co2_Savings());
  paybackOrNull(json, "payback_years", project.Project_Payback());
  json.endObject();

  json.beginArray("systems");
  for (int i = 1; i <= project.SystemCount(); ++i) {
    const auto& sys = *project.Get_System(i);
    // A fresh slot table per system: first the aggregates for the system's application type, then
    // the slot texts for system i, read back in the "slots" array.
    model::ResultSlotTable texts;
    model::UpdateSystemsAggregates(project, sys.ApplicationType(), display, texts);
    model::Write_System_Slots(project, i, display, texts);

    json.beginObject();
    json.value("index", i);
    json.value("name", sys.Identification());
    json.value("annual_hours", sys.Annual_Hours());
    json.value("annual_energy_present_kwh", sys.Annual_Energy(Case::Present));
    json.value("annual_energy_drive_kwh", sys.Annual_Energy(Case::Drive));
    json.value("annual_cost_present", sys.Annual_Cost(Case::Present));
    json.value("annual_cost_drive", sys.Annual_Cost(Case::Drive));
    json.value("annual_cost_savings", sys.Annual_Cost_Savings());
    json.value("annual_energy_savings_kwh", sys.Annual_Energy_Savings());
    json.value("annual_co2_savings", sys.Annual_Co2_Savings());
    json.value("peak_demand_reduction_kw", sys.Peak_Demand_Reduction());
    json.value("annual_demand_savings", sys.Annual_Demand_Savings());
    json.value("total_annual_savings", sys.Total_Annual_Savings());
    paybackOrNull(json, "payback_years", sys.Payback(Case::Present));

    json.beginArray("points");
    // Points are numbered from 1 to kPointCount; the lambda captures p by reference, so it reads
    // the current point.
    for (int p = 1; p <= model::kPointCount; ++p) {
      auto point = [&](Case c, PointQuantity q) { return sys.Point_Value(c, q, p); };
      json.beginObject();
      // The flow as entered, also where the present case runs across the line.
      json.value("flow", static_cast<int>(sys.FlowPercent(p)));
      json.value("time", point(Case::Present, PointQuantity::Time));
      json.value("present_kw", point(Case::Present, PointQuantity::Input));
      json.value("drive_kw", point(Case::Drive, PointQuantity::Input));
      json.value("present_kwh", point(Case::Present, PointQuantity::Energy));
      json.value("drive_kwh", point(Case::Drive, PointQuantity::Energy));
      json.value("present_cost", point(Case::Present, PointQuantity::Cost));
      json.value("drive_cost", point(Case::Drive, PointQuantity::Cost));
      json.endObject();
    }
    json.endArray();

    json.beginObject("cash_flow");
    // Seven cash-flow columns, each an array of kCashRowCount rows, all of the Present case.
    const std::pair<const char*, CashColumn> columns[] = {
        {"drive_cost", CashColumn::DriveCost},
        {"total_cost", CashColumn::TotalCost},
        {"installation_cost", CashColumn::InstallCost},
        {"net", CashColumn::Net},
        {"energy_savings", CashColumn::EnergySavings},
        {"demand_savings", CashColumn::DemandSavings},
        {"incentives", CashColumn::Incentives},
    };
    for (auto [name, column] : columns) {
      json.beginArray(name);
      for (int row = 1; row <= model::kCashRowCount; ++row) {
        json.add(sys.Cash_Flow(Case::Present, column, row));
      }
      json.endArray();
    }
    json.endObject();

    json.beginArray("slots");
    // One text per slot, in the order of kAllResultSlots.
    for (model::ResultSlot slot : model::kAllResultSlots) json.add(texts.Text(slot));
    json.endArray();
    json.endObject();
  }
  json.endArray();
  json.endObject();
  std::cout << json.text() << '\n';
}

// Money as the result texts write it: the symbol first.
std::string money(double value, const model::ResultDisplay& d, int decimals = 2) {
  return d.currencySymbol + " " + model::FormatGrouped(value, decimals, d.thousandsSeparator);
}

std::string paybackText(double years) {
  // An infinite payback reads "never"; any other is given with three decimals and " years".
  return std::isinf(years) ? "never" : text::formatFixed(years, 3) + " years";
}

// Characters, not bytes, of a UTF-8 text.
size_t displayLength(std::string_view text) {
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). The three-byte euro sign
  // E2 82 AC has two continuation bytes, so it counts as one.
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Pads a cell to its column: text to the left, figures to the right.
std::string cell(const std::string& text, size_t width, bool left) {
  const size_t length = displayLength(text);
  // A text already as wide as its column gets no padding and is never cut.
  const std::string pad(width > length ? width - length : 0, ' ');
  return left ? text + pad : pad + text;
}

// Prints the project header, one row per system and the project totals, every column as wide as
// its widest cell.
void writeTable(EstimatorSession& s, const model::ResultDisplay& d) {
  auto& project = s.model.project;
  const auto kwh = [&](double v) { return model::FormatGrouped(v, 0, d.thousandsSeparator); };
  const int count = project.SystemCount();
  std::printf("Project: %s\n",
              s.header.projectName.empty() ? "<No Name>" : s.header.projectName.c_str());
  std::printf("Project type: %s   Systems: %d\n",
              s.header.projectType == model::ProjectType::MultiSystem ? "Multi System Project"
                                                                      : "Single System Project",
              count);
  std::printf("Currency: %s   Power unit: %s   Units: %s\n\n", d.currencySymbol.c_str(),
              model::GetPowerUnits(d, project.PowerInKw() != 0).c_str(),
              d.metricUnits ? "Metric" : "English");

  // The header row fixes the number of columns and counts toward each column's width.
  std::vector<std::vector<std::string>> rows = {{"#", "System", "Qty", "Present kWh/yr",
                                                 "Drive kWh/yr", "Saved kWh/yr", "Cost savings",
                                                 "Payback"}};
  for (int i = 1; i <= count; ++i) {
    const auto& sys = *project.Get_System(i);
    rows.push_back({std::to_string(i),
                    sys.Identification().empty() ? "<No Name>" : sys.Identification(),
                    std::to_string(sys.Quantity()), kwh(sys.Annual_Energy(Case::Present)),
                    kwh(sys.Annual_Energy(Case::Drive)), kwh(sys.Annual_Energy_Savings()),
                    money(sys.Annual_Cost_Savings(), d), paybackText(sys.Payback(Case::Present))});
  }
  std::vector<size_t> widths(rows.front().size(), 0);
  for (const auto& row : rows) {
    for (size_t c = 0; c < row.size(); ++c) {
      widths[c] = std::max(widths[c], displayLength(row[c]));
    }
  }
  for (const auto& row : rows) {
    std::string line;
    for (size_t c = 0; c < row.size(); ++c) {
      // Two spaces between columns; only column 1, the system name, is aligned left.
      if (c > 0) line += "  ";
      line += cell(row[c], widths[c], c == 1);
    }
    std::printf("%s\n", line.c_str());
  }

  const std::vector<std::pair<std::string, std::string>> totals = {
      {"Annual energy, present control", kwh(project.Total_Annual_Energy(Case::Present)) + " kWh"},
      {"Annual energy, with drives", kwh(project.Total_Annual_Energy(Case::Drive)) + " kWh"},
      {"Annual energy savings", kwh(project.Total_Annual_Energy_Savings()) + " kWh"},
      {"Annual energy-cost savings", money(project.Total_Annual_Cost_Savings(), d)},
      // A whole amount, as the results page shows it.
      {"Total annual savings", money(project.Total_Annual_Savings(), d, 0)},
      {"Annual CO2 savings",
       model::FormatGrouped(project.Total_Annual_Co2_Savings(), 2, d.thousandsSeparator) + " " +
           d.weightLabel},
      {"Simple payback", paybackText(project.Project_Payback())},
  };
  // Labels are plain ASCII, so their byte size is their width; values may hold a multibyte
  // currency symbol or separator, so they are measured in characters.
  size_t labelWidth = 0, valueWidth = 0;
  for (const auto& [label, value] : totals) {
    labelWidth = std::max(labelWidth, label.size());
    valueWidth = std::max(valueWidth, displayLength(value));
  }
  std::printf("\nProject totals (each system times its quantity)\n");
  for (const auto& [label, value] : totals) {
    std::printf("  %s  %s\n", cell(label, labelWidth, true).c_str(),
                cell(value, valueWidth, false).c_str());
  }
}

// The systems whose blocks carried other utility values than the project's.
void warnAboutUtilityValues(EstimatorSession& s, const OpenOutcome& outcome) {
  // otherUtilityValues holds system indices as Get_System takes them.
  if (outcome.otherUtilityValues.empty()) return;
  std::string names;
  for (int i : outcome.otherUtilityValues) {
    if (!names.empty()) names += ", ";
    const std::string& name = s.model.project.Get_System(i)->Identification();
    // Systems 2 and 5, of which only 5 is named "AHU", give "2, 5 (AHU)".
    names += std::to_string(i) + (name.empty() ? std::string() : " (" + name + ")");
  }
  std::cerr << kProgramName << ": warning: the utility values (rates, demand charge, incentives) "
            << "of system" << (outcome.otherUtilityValues.size() == 1 ? " " : "s ") << names
            << " differ from the project's; every system is calculated with the project's "
               "values, those of the last system block\n";
}

int runCheck(const BatchOptions& options) {
  OpenedProject opened(options);
  if (auto failure = opened.open(options)) return reject(*failure);
  const int count = opened.outcome().systemCount;
  // The count comes from the open outcome, not from the project.
  std::printf("OK: %s: %d system%s\n", options.input.c_str(), count, count == 1 ? "" : "s");
  return kOk;
}

int runCalc(const BatchOptions& options) {
  OpenedProject opened(options);
  if (auto failure = opened.open(options)) return reject(*failure);
  EstimatorSession& s = opened.session();
  warnAboutUtilityValues(s, opened.outcome());
  const model::ResultDisplay display = opened.display();
  if (options.json) {
    writeJson(s, display);
  } else {
    writeTable(s, display);
  }
  return kOk;
}

int runResave(const BatchOptions& options) {
  OpenedProject opened(options);
  if (auto failure = opened.open(options)) return reject(*failure);
  EstimatorSession& s = opened.session();
  // Today's short date goes to the writer with the project, catalogue, values and header.
  const std::string date = gui::TodayShortDate();
  const projectfile::ProjectFileSources sources{s.model.project, s.catalogue, s.values, s.header,
                                                date};
  // The writer reports through the same message sink, so its last text becomes the error line.
  if (!projectfile::WriteProjectFile(options.output, sources, opened.messages())) {
    return reject(opened.messages().last);
  }
  std::printf("Saved %s (%d system%s)\n", options.output.c_str(), s.model.project.SystemCount(),
              s.model.project.SystemCount() == 1 ? "" : "s");
  return kOk;
}

// The format named by --format, else by OUT's extension.
std::optional<gui::ExportFormat> reportFormat(const BatchOptions& options) {
  // --format wins over OUT's extension, so "out.pdf" means pdf unless --format says otherwise.
  const QString name = options.format ? QString::fromStdString(*options.format)
                                      : QFileInfo(QString::fromStdString(options.output)).suffix();
  return gui::Export_Format_Named(name);
}

// "report: system 3 of 250" on a terminal, rewritten in place.
class TerminalProgress {
 public:
  // Progress is drawn only when standard error is a terminal; otherwise the callback just lets the
  // export go on.
  TerminalProgress() : shown_(isatty(STDERR_FILENO) == 1) {}
  // Ends the rewritten line so that later output starts on a line of its own.
  ~TerminalProgress() {
    if (shown_ && written_) std::cerr << '\n';
  }
  bool operator()(int done, int total) {
    if (!shown_) return true;
    // done + 1 names the system in work, capped at total: done 0 of 250 shows "system 1 of 250",
    // done 250 shows "250 of 250". Returning true lets the export go on.
    std::cerr << "\r" << kProgramName << ": report: system " << std::min(done + 1, total) << " of "
              << total << std::flush;
    written_ = true;
    return true;
  }

 private:
  bool shown_;
  bool written_ = false;
};

int runReport(const BatchOptions& options) {
  OpenedProject opened(options);
  if (auto failure = opened.open(options)) return reject(*failure);
  EstimatorSession& s = opened.session();
  warnAboutUtilityValues(s, opened.outcome());
  // The report data take the project's tree order for its project type and the section and chart
  // choices of the options.
  report::EnergyReportData data(
      report::ReportSources{s.model.project, s.catalogue, s.header, s.values, opened.display()},
      wizard::Opened_Tree_Order(s.model.project, s.header.projectType), options.report);
  const std::string errorText = report::Command_Error_Text(report::ReportCommand::Export);
  try {
    gui::ReportDocument document(gui::ReportDocument::Shipped_Layout(), data);
    document.title = gui::toQString(report::Report_Title(s.header.projectName, options.input));
    TerminalProgress progress;
    // The dereference relies on checkReport having found a format while the arguments were parsed.
    const gui::ExportFormat format = *reportFormat(options);
    const gui::ExportResult result = gui::Export_Report(
        document, format, gui::Export_Path(QString::fromStdString(options.output), format),
        [&progress](int done, int total) { return progress(done, total); });
    // A failed write reports the Export command's error text, with OUT and the export's own error
    // as the reason line.
    if (!result.written) return reject(errorText, options.output, result.error.toStdString());
    const int pages = document.pageCount();
    // Names the first file written; for the picture formats this is the first page's file.
    std::printf("Wrote %s (%d page%s)\n", result.files.front().toLocal8Bit().constData(), pages,
                pages == 1 ? "" : "s");
  } catch (const std::exception& e) {
    // An exception from building or exporting the document ends with the same error text, its
    // what() as the reason.
    return reject(errorText, options.output, e.what());
  }
  return kOk;
}

// A usage error: what was wrong, then the usage line.
std::nullopt_t usageError(const std::string& what) {
  // Returns nullopt so that ParseArguments can give it back directly as its own result.
  std::cerr << kProgramName << ": " << what << '\n' << kUsageLine << '\n';
  return std::nullopt;
}

}  // namespace

namespace {

// The words --charts takes, in the order of the chart pages.
std::optional<report::ReportOptions> chartsNamed(const std::string& list,
                                                 report::ReportOptions options,
                                                 std::string& unknown) {
  // Every chart is switched off, then each word in the list switches its chart on. The flags are
  // indexed in kReportCharts order, so the list's own order does not change the page order, and a
  // word given twice is harmless.
  options.charts.fill(false);
  size_t start = 0;
  bool any = false;
  // start may equal the size, so an empty list or a trailing comma yields an empty word, which is
  // reported as unknown.
  while (start <= list.size()) {
    const size_t comma = std::min(list.find(',', start), list.size());
    const std::string word = list.substr(start, comma - start);
    bool found = false;
    for (size_t i = 0; i < report::kReportCharts.size(); ++i) {
      // The chained assignment sets the chart's flag and found together.
      if (word == report::kReportCharts[i].name) options.charts[i] = found = true;
    }
    if (!found) {
      unknown = word;
      return std::nullopt;
    }
    any = true;
    start = comma + 1;
  }
  if (!any) return std::nullopt;
  return options;
}

// The options that take a value, and where it goes.
std::string* valueOf(const std::string& option, BatchOptions& o, std::string& charts) {
  // emplace gives a fresh empty string to write into, so an option given twice keeps its last
  // value.
  if (option == "--settings") return &o.settingsPath.emplace();
  if (option == "--locale") return &o.locale.emplace();
  if (option == "--format") return &o.format.emplace();
  if (option == "-o" || option == "--output") return &o.output;
  if (option == "--charts") return &charts;
  return nullptr;
}

// Options that make sense only for report; ParseArguments rejects them with any other command.
bool reportOnly(const std::string& option) {
  return option == "-o" || option == "--output" || option == "--format" || option == "--charts" ||
         option == "--summary-only" || option == "--no-system-data" || option == "--no-chart-pages";
}

// What the report options given say; a usage error's text when they say nothing sensible.
std::optional<std::string> checkReport(BatchOptions& options,
                                       const std::optional<std::string>& charts) {
  // Checked in this order: an output file, the chart words, at least one of the system-data and
  // chart-page sections, then a known format.
  if (options.output.empty()) return std::string("report needs -o OUT");
  if (charts) {
    std::string unknown;
    const auto chosen = chartsNamed(*charts, options.report, unknown);
    if (!chosen)
      return "unknown chart '" + unknown + "' (payback, duty-cycle, power, energy, co2, savings)";
    options.report = *chosen;
  }
  if (!options.report.systemData && !options.report.chartPages) {
    return std::string(report::kOneSectionNeeded);
  }
  if (!reportFormat(options)) {
    return options.format ? "unknown format '" + *options.format + "'"
                          : "cannot tell the format of '" + options.output + "'; give --format";
  }
  return std::nullopt;
}

}  // namespace

// Options may stand before, between or after the positional arguments. done is true after --help
// or --version, and the options returned then are to be ignored.
std::optional<BatchOptions> ParseArguments(const std::vector<std::string>& args, bool& done) {
  done = false;
  BatchOptions options;
  std::vector<std::string> positional;
  std::optional<std::string> charts;
  bool reportOptions = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      std::cout << kHelpText;
      done = true;
      return options;
    }
    if (a == "--version") {
      std::cout << "korvane-ese-cli " << shell::kProgramVersion << '\n';
      done = true;
      return options;
    }
    // Noted before matching, so a report-only option counts even when its value is missing.
    reportOptions = reportOptions || reportOnly(a);
    std::string chartList;
    if (a == "--json") {
      options.json = true;
    } else if (a == "--summary-only") {
      options.report.summaryOnly = true;
    } else if (a == "--no-system-data") {
      options.report.systemData = false;
    } else if (a == "--no-chart-pages") {
      options.report.chartPages = false;
    } else if (std::string* value = valueOf(a, options, chartList)) {
      // A value option takes the next argument whatever it looks like, so "--format -x" gives the
      // format "-x".
      if (i + 1 >= args.size()) return usageError(a + " needs a value");
      *value = args[++i];
      // chartList is fresh for each argument; only --charts copies it out, so a later --charts
      // replaces an earlier one.
      if (a == "--charts") charts = chartList;
      // The locale is checked as soon as it is read, before the command is known.
      if (a == "--locale" && !knownLocale(*options.locale)) {
        return usageError("unknown locale '" + *options.locale + "'");
      }
    } else if (a.size() > 1 && a[0] == '-') {
      return usageError("unknown option '" + a + "'");
    } else {
      positional.push_back(a);
    }
  }
  if (positional.empty() || positional[0].empty()) return usageError("no command given");
  const std::string& command = positional[0];
  const bool known =
      command == "check" || command == "calc" || command == "resave" || command == "report";
  if (!known) return usageError("unknown command '" + command + "'");
  // The counts include the command: "calc FILE" is 2 and "resave IN OUT" is 3.
  const size_t wanted = command == "resave" ? 3 : 2;
  if (positional.size() < wanted) {
    return usageError(wanted == 3 ? "resave needs IN and OUT" : command + " needs a FILE");
  }
  if (positional.size() > wanted) {
    return usageError("unexpected argument '" + positional[wanted] + "'");
  }
  if (options.json && command != "calc") return usageError("--json works with calc only");
  if (reportOptions && command != "report") {
    return usageError("-o, --format, --charts and the section options work with report only");
  }
  options.command = command;
  options.input = positional[1];
  // For resave, OUT comes from the third positional argument.
  if (wanted == 3) options.output = positional[2];
  if (command == "report") {
    if (auto problem = checkReport(options, charts)) return usageError(*problem);
  }
  return options;
}

int RunBatch(const BatchOptions& options) {
  if (options.command == "check") return runCheck(options);
  if (options.command == "calc") return runCalc(options);
  if (options.command == "report") return runReport(options);
  // Any other command runs resave; ParseArguments lets only the four commands through.
  return runResave(options);
}

}  // namespace korvane::cli
