/*
 * Parses the arguments into batch options and runs them. It creates a GUI application only for
 * commands that draw and a core application otherwise. Answered --help or --version and usage
 * errors return before any application exists. Any escaping standard exception is printed and
 * yields the rejected exit code.
 */
#include <QApplication>
#include <QCoreApplication>
#include <exception>
#include <iostream>
#include <memory>

#include "BatchRun.h"

int main(int argc, char* argv[]) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  try {
    bool done = false;
    const auto options = korvane::cli::ParseArguments(args, done);
    if (done) return korvane::cli::kOk;
    if (!options) return korvane::cli::kUsage;
    // Drawing the report's charts needs a GUI application, but never a
    // display: the pages are painted offscreen.
    std::unique_ptr<QCoreApplication> app;
    if (korvane::cli::Draws(*options)) {
      // A platform already set in the environment is kept.
      if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
      app = std::make_unique<QApplication>(argc, argv);
    } else {
      app = std::make_unique<QCoreApplication>(argc, argv);
    }
    return korvane::cli::RunBatch(*options);
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << '\n';
    return korvane::cli::kRejected;
  }
}
