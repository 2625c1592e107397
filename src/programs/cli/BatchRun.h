#pragma once

#include <optional>
#include <string>
#include <vector>

#include "report/ReportOptions.h"

namespace korvane::cli {

enum ExitCode : int { kOk = 0, kRejected = 1, kUsage = 2 };

struct BatchOptions {
  std::string command;  // check, calc, resave, report
  std::string input;
  std::string output;  // resave and report
  bool json = false;
  // report: the format's name ("pdf", "gif" …), else OUT's extension.
  std::optional<std::string> format;
  report::ReportOptions report;
  std::optional<std::string> settingsPath;
  std::optional<std::string> locale;
};

// Parses the command line; nullopt (after printing why) on a usage error.
// Sets done when --help or --version answered already.
std::optional<BatchOptions> ParseArguments(const std::vector<std::string>& args, bool& done);

int RunBatch(const BatchOptions& options);

// Whether the command draws (and needs a GUI application to do so).
inline bool Draws(const BatchOptions& options) {
  return options.command == "report";
}

}  // namespace korvane::cli
