#include "SmokeRun.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <iostream>

#include "gui/report/ReportRunner.h"
#include "gui/shell/MainWindow.h"
#include "gui/wizard/TFanForm.h"

namespace korvane::desktop {

namespace {

bool click(QWidget& window, const char* name) {
  auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
  if (!button || !button->isVisible() || !button->isEnabled()) {
    std::cerr << "smoke run: no button " << name << " to press\n";
    return false;
  }
  button->click();
  QApplication::processEvents();
  return true;
}

}  // namespace

bool SmokeRun(gui::MainWindow& window, const QString& project, const QString& pdf) {
  // A PDF left from an earlier run must not pass for this one.
  if (QFileInfo::exists(pdf) && !QFile::remove(pdf)) {
    std::cerr << "smoke run: cannot remove " << pdf.toStdString() << '\n';
    return false;
  }
  // Any message the program shows on the way is a failure: it is printed and
  // answered, so that the run ends instead of waiting for a user.
  bool messageShown = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&messageShown] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      std::cerr << "smoke run: message: " << box->text().toStdString() << '\n';
      messageShown = true;
      box->reject();
    }
  });
  watch.start(100);
  gui::TFanForm& wizard = window.wizard();
  // The wizard as the user sees it, but not run modally: this run drives it.
  window.OpenWizard = [&wizard] {
    wizard.Prepare_Show();
    wizard.show();
  };
  window.lifecycle().OpenProjectFile(QFileInfo(project).absoluteFilePath().toStdString());
  QApplication::processEvents();
  if (!wizard.isVisible()) {
    std::cerr << "smoke run: the project did not open\n";
    return false;
  }
  if (wizard.findChild<QWidget*>(QStringLiteral("pnlWelcome"))->isVisible() &&
      !click(wizard, "bibStartProject")) {
    return false;
  }
  while (wizard.steps()->currentIndex() < 4) {
    const int step = wizard.steps()->currentIndex();
    if (!click(wizard, "bibContinue") || wizard.steps()->currentIndex() == step) return false;
  }
  wizard.findChild<QComboBox*>(QStringLiteral("cboExportFormat"))->setCurrentIndex(0);
  wizard.reports().ChooseExportFile = [&pdf](const QString&, gui::ExportFormat) { return pdf; };
  if (!click(wizard, "lnkExportReport")) return false;
  const bool written = !messageShown && QFileInfo(pdf).isFile() && QFileInfo(pdf).size() > 0;
  click(wizard, "bibClose");
  std::cout << (written ? "Wrote " : "Did not write ") << pdf.toStdString() << '\n';
  return written;
}

}  // namespace korvane::desktop
