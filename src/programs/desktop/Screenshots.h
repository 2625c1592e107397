#pragma once

#include <QString>

namespace korvane {
class EstimatorSession;
}
namespace korvane::gui {
class MainWindow;
}
namespace korvane::shell {
struct RunState;
}

namespace korvane::desktop {

// Shows the main window and every dialog in turn and saves each as a PNG in
// dir (for looking at the program without clicking through it). With a
// project file, also its estimate: step 4, each system's page and payback
// chart, and the project's payback chart.
bool TakeScreenshots(gui::MainWindow& window, EstimatorSession& session, shell::RunState& state,
                     const QString& dir, const QString& project = {});

}  // namespace korvane::desktop
