/*
 * Opens the desktop program's windows and dialogs one after another, without a user, and saves a
 * PNG of each into one directory. The wizard pass first builds a one-system project and pictures
 * every step, the e-mail dialog, the report preview and each chart kind. It then resets to a
 * multi-system project and adds three systems through the wizard core. A project file, when given,
 * adds its own estimate pages. Every picture goes through save(), which lets pending events run
 * first. Failed pictures are collected into one result and never stop the run.
 */
#include "Screenshots.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QThread>

#include "gui/calculators/FormulaDialog.h"
#include "gui/preferences/PreferencesDialog.h"
#include "gui/report/EmailReportDialog.h"
#include "gui/report/ReportRunner.h"
#include "gui/shell/AboutDialog.h"
#include "gui/shell/CompanyLogoDialog.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/ProjectTypeDialog.h"
#include "gui/update/ProxyDialog.h"
#include "gui/update/UpdateAgent.h"
#include "gui/update/UpdateNoticeDialog.h"
#include "gui/wizard/TFanForm.h"
#include "session/EstimatorSession.h"
#include "shell/ProjectTypeChoice.h"
#include "shell/RunState.h"
#include "update/UpdateCheck.h"

namespace korvane::desktop {

namespace {

// Five rounds of event processing with 40 ms pauses, about 200 ms in all, so that pending layout
// and repaints land before the widget is grabbed.
void settle() {
  for (int i = 0; i < 5; ++i) {
    QApplication::processEvents();
    QThread::msleep(40);
  }
}

// The name gets ".png" and is joined to dir; false when the image could not be written.
bool save(QWidget& widget, const QDir& dir, const QString& name) {
  settle();
  return widget.grab().save(dir.filePath(name + QStringLiteral(".png")));
}

// The wizard of a new project of one fan, then of several systems.
bool wizardPictures(gui::MainWindow& window, EstimatorSession& session, shell::RunState& state,
                    const QDir& dir) {
  // Each picture's result is and-ed in, so one failure makes the whole pass false but the
  // remaining pictures are still taken.
  bool ok = true;
  gui::TFanForm& wizard = window.wizard();
  // The list must not be empty, since front() is taken; it stays alive while the pointer to its
  // first entry is in use.
  const std::vector<shell::ApplicationEntry> types = shell::ApplicationEntries();
  shell::SetUpSingleSystemProject(state, &types.front());
  state.ProjectActive = true;
  wizard.Prepare_Show();
  wizard.show();
  ok &= save(wizard, dir, QStringLiteral("wizard-welcome"));
  wizard.core().Start_Project();
  wizard.Reload();
  // One picture per wizard step, numbered by step from 1 to kStepCount.
  for (int step = 1; step <= wizard::kStepCount; ++step) {
    wizard.core().Select_Step(step);
    wizard.Reload();
    ok &= save(wizard, dir, QStringLiteral("wizard-single-step-%1").arg(step));
  }
  gui::EmailReportDialog& email = wizard.reports().emailDialog();
  email.Prepare_Show(QStringLiteral("maria.lopez@example.com"));
  email.show();
  ok &= save(email, dir, QStringLiteral("email-report"));
  email.hide();
  // Run() opens the preview; the hook pictures it and accepts it so that Run() returns instead of
  // waiting. The hook captures this function's locals by reference, so it is cleared right after
  // Run().
  wizard.reports().PreviewOpened = [&](QDialog& preview) {
    QApplication::processEvents();
    ok &= save(preview, dir, QStringLiteral("report-preview"));
    preview.accept();
  };
  wizard.reports().Run(report::ReportCommand::Preview);
  wizard.reports().PreviewOpened = nullptr;
  wizard.core().Select_Step(4);
  // One picture per chart kind, numbered by the kind's integer value plus one.
  for (charts::ChartKind kind : charts::kChartKinds) {
    wizard.core().Show_System_Charts(kind);
    wizard.Reload();
    ok &= save(wizard, dir, QStringLiteral("wizard-chart-%1").arg(static_cast<int>(kind) + 1));
  }
  wizard.core().Chart_Go_Back();
  wizard.close();

  // No current system and a system count of zero, so the three systems added below are the
  // project's only ones.
  shell::SetUpMultiSystemProject(state);
  state.ResumeProject = true;
  wizard.core().wizard.CurrentSystem = -1;
  session.model.project.Set_System_Count(0);
  wizard.Prepare_Show();
  wizard.show();
  wizard::EstimationWizard& core = wizard.core();
  const std::array<const char*, 3> names = {"Supply fan AHU-1", "Return fan AHU-1",
                                            "Chilled water pump P-2"};
  // Each system is added from step 3; the third one is a pump, the others fans.
  for (size_t i = 0; i < names.size(); ++i) {
    core.Select_Step(3);
    core.Add_System_Clicked();
    core.editor.choices.identification = names[i];
    core.Set_Application_Type(i == 2 ? model::ApplicationType::Pump : model::ApplicationType::Fan);
    core.Add_System();
  }
  wizard.Reload();
  ok &= save(wizard, dir, QStringLiteral("wizard-multi-overview"));
  core.Edit_System(wizard::EditTrigger::Button);
  wizard.Reload();
  ok &= save(wizard, dir, QStringLiteral("wizard-multi-editor"));
  core.Go_Back_From_Update();
  core.Select_Step(4);
  wizard.Reload();
  ok &= save(wizard, dir, QStringLiteral("wizard-multi-step-4"));
  core.System_Calculation();
  wizard.Reload();
  ok &= save(wizard, dir, QStringLiteral("wizard-multi-system-calculation"));
  // Leaves the system calculation before asking for the whole project's payback chart.
  core.Go_Back();
  core.Payback_Graph_Total_Project();
  wizard.Reload();
  ok &= save(wizard, dir, QStringLiteral("wizard-chart-project-payback"));
  core.Chart_Go_Back();
  wizard.Reload();
  wizard.close();
  return ok;
}

// The estimate of a project file as its customer would be shown it.
bool projectPictures(gui::MainWindow& window, const QString& file, const QDir& dir) {
  // A no-op, so opening the file does not show the wizard; this function shows and drives it
  // itself.
  window.OpenWizard = [] {};
  window.lifecycle().OpenProjectFile(file.toStdString());
  gui::TFanForm& wizard = window.wizard();
  wizard::EstimationWizard& core = wizard.core();
  wizard.Prepare_Show();
  wizard.show();
  core.Start_Project();
  core.Select_Step(4);
  wizard.Reload();
  bool ok = save(wizard, dir, QStringLiteral("project-step-4"));
  // For each defined system: its calculation page, then its payback chart. The two back steps
  // return to step 4 before the next system is chosen.
  for (const wizard::DefinedSystem& entry : core.Defined_Systems()) {
    core.Choose_Defined_System(entry.system);
    core.System_Calculation();
    wizard.Reload();
    ok &= save(wizard, dir, QStringLiteral("project-system-%1").arg(entry.system));
    core.Show_System_Charts(charts::ChartKind::Payback);
    wizard.Reload();
    ok &= save(wizard, dir, QStringLiteral("project-system-%1-payback").arg(entry.system));
    core.Chart_Go_Back();
    core.Go_Back();
  }
  core.Payback_Graph_Total_Project();
  wizard.Reload();
  ok &= save(wizard, dir, QStringLiteral("project-payback"));
  core.Chart_Go_Back();
  wizard.close();
  return ok;
}

}  // namespace

bool TakeScreenshots(gui::MainWindow& window, EstimatorSession& session, shell::RunState& state,
                     const QString& path, const QString& project) {
  QDir dir(path);
  // Creates the directory and its parents; on failure nothing is shown or saved.
  if (!dir.mkpath(QStringLiteral("."))) return false;
  bool ok = true;

  // A fixed size, so the main-window pictures have the same dimensions on every run.
  window.resize(1024, 700);
  window.show();
  // The first-run notice would wait for an answer; it is pictured on its own below.
  window.updates().Stop_Timer(update::Timer::Notice);
  ok &= save(window, dir, QStringLiteral("main-window"));

  gui::SplashScreen splash;
  splash.show();
  ok &= save(splash, dir, QStringLiteral("splash"));
  splash.close();

  gui::AboutDialog about(&window);
  about.show();
  ok &= save(about, dir, QStringLiteral("about"));
  about.close();

  gui::ProjectTypeDialog& type = window.projectTypeDialog();
  type.Prepare_Show();
  type.show();
  ok &= save(type, dir, QStringLiteral("project-type"));
  type.close();

  gui::PreferencesDialog& preferences = window.preferencesDialog();
  preferences.Prepare_Show(gui::PreferencesDialog::kPreferencesPage, false);
  preferences.show();
  // Hidden tabs are skipped, but file numbers follow the tab index, so the numbering can have
  // gaps.
  for (int page = 0; page < preferences.tabs()->count(); ++page) {
    if (!preferences.tabs()->isTabVisible(page)) continue;
    preferences.tabs()->setCurrentIndex(page);
    ok &= save(preferences, dir, QStringLiteral("preferences-%1").arg(page + 1));
  }
  preferences.close();

  // The formula dialog is pictured twice, first in English units and then in metric units, one
  // picture per tab.
  for (bool metric : {false, true}) {
    gui::FormulaDialog& formulas = window.formulaDialog(metric);
    formulas.Prepare_Show();
    formulas.show();
    for (int page = 0; page < formulas.tabs()->count(); ++page) {
      formulas.tabs()->setCurrentIndex(page);
      ok &= save(formulas, dir,
                 QStringLiteral("formulas-%1-%2").arg(metric ? "metric" : "english").arg(page + 1));
    }
    formulas.close();
  }

  gui::CompanyLogoDialog logo(QString(), session.messages, &window);
  logo.show();
  ok &= save(logo, dir, QStringLiteral("company-logo"));
  logo.close();

  gui::UpdateNoticeDialog notice(&window);
  notice.show();
  ok &= save(notice, dir, QStringLiteral("update-notice"));
  notice.close();

  // The status panel as a start-up check leaves it when a release is waiting.
  window.updates().Show_Panel(
      {true, std::string(update::kAvailableText), true, std::string(update::kAvailableHint)});
  ok &= save(window, dir, QStringLiteral("main-window-update-available"));
  // The panel is hidden again after its picture.
  window.updates().check().Hide_Panel();

  gui::ProxyDialog& proxy = window.updates().proxyDialog();
  proxy.show();
  ok &= save(proxy, dir, QStringLiteral("proxy-settings"));
  proxy.close();

  ok &= wizardPictures(window, session, state, dir);
  // Project pictures only when a project path was given.
  if (!project.isEmpty()) ok &= projectPictures(window, project, dir);
  return ok;
}

}  // namespace korvane::desktop
