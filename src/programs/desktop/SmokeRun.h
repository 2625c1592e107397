#pragma once

#include <QString>

namespace korvane::gui {
class MainWindow;
}

namespace korvane::desktop {

// The whole program once through, as CI runs it after installing: opens the
// project as File > Open does, walks the wizard to step 5 with its Continue
// button, exports the report as PDF with step 5's Export and closes the
// wizard. True when the PDF was written.
bool SmokeRun(gui::MainWindow& window, const QString& project, const QString& pdf);

}  // namespace korvane::desktop
