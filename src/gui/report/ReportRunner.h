#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "gui/report/ReportExport.h"
#include "report/ReportCommands.h"

class QDialog;
class QPrinter;
class QWidget;

namespace korvane {
class EstimatorSession;
}
namespace korvane::shell {
struct RunState;
}
namespace korvane::wizard {
class EstimationWizard;
}

namespace korvane::gui {

class EmailReportDialog;
class MailHandOff;
class ReportDocument;

// The one way to the report from the wizard: view, print, export and e-mail
// all pass here. It checks that there is something to report, prepares the
// report of step 5's choices and reports any failure in the command's words.
class ReportRunner {
 public:
  ReportRunner(EstimatorSession& session, shell::RunState& state, wizard::EstimationWizard& wizard,
               MailHandOff& mail, QWidget* window);
  ~ReportRunner();

  // exportFormat: the position in step 5's list (export only; -1 for none).
  void Run(report::ReportCommand command, int exportFormat = 0);

  EmailReportDialog& emailDialog() { return *email_; }

  // The dialogs and programs a run involves; tests put their own here.
  // The file to export to, proposed name given; empty cancels.
  std::function<QString(const QString& proposed, ExportFormat format)> ChooseExportFile;
  // The printer dialog; false cancels.
  std::function<bool(QPrinter& printer)> ChoosePrinter;
  // The preview window over the document.
  std::function<void(ReportDocument& document)> ShowPreview;
  // Told once the preview window is up (tests and pictures look at it, then close it).
  std::function<void(QDialog& preview)> PreviewOpened;
  // Opens a written file in the program the desktop has for it (RTF).
  std::function<void(const QString& path)> OpenFile;
  // Shows or hides the "Please wait preparing report...." line of a command.
  std::function<void(report::ReportCommand command, bool shown)> ShowWait;

 private:
  void run(report::ReportCommand command, int exportFormat, ReportDocument& document);
  void exportReport(ReportDocument& document, int exportFormat);
  void preview(ReportDocument& document);
  void print(ReportDocument& document);
  QString writeAttachment(ReportDocument& document);
  bool withProgress(ReportDocument& document,
                    const std::function<bool(const ReportProgress&)>& work);
  void wait(report::ReportCommand command, bool shown);

  EstimatorSession& session_;
  shell::RunState& state_;
  wizard::EstimationWizard& wizard_;
  QWidget* window_;
  std::unique_ptr<EmailReportDialog> email_;
  // Set while the e-mail dialog is open: the report its attachment is made of.
  ReportDocument* emailed_ = nullptr;
  bool busy_ = false;
};

}  // namespace korvane::gui
