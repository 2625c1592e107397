/*
 * Runs one report command (preview, print, export or e-mail) over a report built from the wizard's
 * data. Run refuses a second run while one is going, lets report::May_Run_Report veto the run,
 * builds a ReportDocument with its title and hands it to run, which picks preview, print,
 * exportReport or the e-mail dialog. Any std::exception thrown on that path ends as one message
 * with the command's own error text. Dialogs and desktop actions go through the replaceable
 * std::function members set in the constructor, and every write of the document passes through
 * withProgress. emailed_ ties the e-mail dialog's attachment request to the document of the run in
 * progress.
 */
#include "gui/report/ReportRunner.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QUrl>
#include <exception>
#include <stdexcept>

#include "gui/platform/QtText.h"
#include "gui/report/EmailReportDialog.h"
#include "gui/report/ReportDocument.h"
#include "gui/report/ReportFiles.h"
#include "platform/MessageSink.h"
#include "session/EstimatorSession.h"
#include "shell/RunState.h"
#include "wizard/EstimationWizard.h"

namespace korvane::gui {

namespace {

using report::ReportCommand;

// A report of more records than this shows its progress.
constexpr int kQuietRecords = 3;

// A Letter page, portrait, with zero margins; the preview and print printers both start from it.
QPageLayout letterLayout() {
  return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
}

}  // namespace

ReportRunner::ReportRunner(EstimatorSession& session, shell::RunState& state,
                           wizard::EstimationWizard& wizard, MailHandOff& mail, QWidget* window)
    : session_(session),
      state_(state),
      wizard_(wizard),
      window_(window),
      email_(std::make_unique<EmailReportDialog>(mail, session.messages, window)) {
  // The attachment can only be written while emailed_ is set, which is only during email_->exec()
  // in run; at any other time the dialog gets an empty string.
  email_->PrepareAttachment = [this] { return emailed_ ? writeAttachment(*emailed_) : QString(); };
  ChooseExportFile = [this](const QString& proposed, ExportFormat format) {
    return QFileDialog::getSaveFileName(window_,
                                        QStringLiteral("Export Energy Savings Estimation Report"),
                                        proposed, Export_Filter(format));
  };
  ChoosePrinter = [this](QPrinter& printer) {
    QPrintDialog dialog(&printer, window_);
    return dialog.exec() == QDialog::Accepted;
  };
  ShowPreview = [this](ReportDocument& document) { preview(document); };
  OpenFile = [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
}

ReportRunner::~ReportRunner() = default;

void ReportRunner::wait(ReportCommand command, bool shown) {
  if (ShowWait) ShowWait(command, shown);
}

void ReportRunner::Run(ReportCommand command, int exportFormat) {
  // One report at a time: the progress and preview windows keep the event
  // loop running, and nothing may start a second run from there.
  if (busy_) return;
  // The rollback puts busy_ back to false on every way out of Run, including the early returns and
  // exceptions.
  const QScopedValueRollback<bool> busy(busy_, true);
  const int systems = session_.model.project.SystemCount();
  if (!report::May_Run_Report(state_.ProjectActive, systems, session_.messages)) return;
  // Taken before the try block so that the catch handler has the text without touching the
  // command's data again.
  const std::string errorText = report::Command_Error_Text(command);
  // The display name is kept here and put back at the end if anything during the run changed it.
  const QString title = QGuiApplication::applicationDisplayName();
  try {
    report::EnergyReportData data = wizard_.Report_Data();
    ReportDocument document(ReportDocument::Shipped_Layout(), data);
    document.title =
        toQString(report::Report_Title(session_.header.projectName, state_.ProjectFileName));
    run(command, exportFormat, document);
    // Reached only when run returns normally, so a cancelled print dialog or export also counts as
    // finished, but a thrown failure does not.
    wizard_.Report_Finished(data.Current_System());
  } catch (const std::exception&) {
    // A failure can leave the wait line up (for instance preview rethrows before run hides it), so
    // it is hidden before the message.
    wait(command, false);
    session_.messages.show(MessageKind::Plain, errorText, MessageButtons::Ok);
  }
  if (QGuiApplication::applicationDisplayName() != title) {
    QGuiApplication::setApplicationDisplayName(title);
  }
}

void ReportRunner::run(ReportCommand command, int exportFormat, ReportDocument& document) {
  switch (command) {
    case ReportCommand::Preview:
      wait(command, true);
      // With the default ShowPreview this is preview(), which rethrows a drawing failure after the
      // window closes; the wait line is then hidden by Run's catch handler.
      ShowPreview(document);
      wait(command, false);
      break;
    case ReportCommand::Print:
      print(document);
      break;
    case ReportCommand::Export:
      exportReport(document, exportFormat);
      break;
    case ReportCommand::Email:
      // The document lives on Run's stack, so the pointer is valid only for the exec() call and is
      // cleared right after it.
      emailed_ = &document;
      email_->Prepare_Show(toQString(session_.header.email));
      email_->exec();
      emailed_ = nullptr;
      break;
  }
}

// Runs work with a progress dialog (systems done of all, with Cancel) when
// the report is long enough to need one.
bool ReportRunner::withProgress(ReportDocument& document,
                                const std::function<bool(const ReportProgress&)>& work) {
  // Example: a report of 3 records (kQuietRecords) or fewer, or a runner without a window, gets no
  // dialog; its callback only lets non-input events through and never asks to stop. At 4 records
  // the dialog appears.
  const int total = document.recordCount();
  if (total <= kQuietRecords || !window_) {
    return work([](int, int) {
      QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      return true;
    });
  }
  QProgressDialog progress(QStringLiteral("Preparing the report..."), QStringLiteral("Cancel"), 0,
                           total, window_);
  progress.setWindowTitle(QStringLiteral("Energy Savings Estimation Report"));
  // Over every window (the preview's too): nothing else is touched meanwhile.
  progress.setWindowModality(Qt::ApplicationModal);
  // Zero minimum duration shows the dialog at the first step, not after Qt's usual delay.
  progress.setMinimumDuration(0);
  // Without these the dialog would close or reset itself when the value reaches the total, before
  // work has returned.
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  return work([&progress](int done, int all) {
    // The label counts from one and is capped at all: done 0 of 4 reads "system 1 of 4", and done
    // 4 of 4 still reads "system 4 of 4".
    progress.setLabelText(QStringLiteral("Preparing the report: system %1 of %2")
                              .arg(std::min(done + 1, all))
                              .arg(all));
    progress.setValue(done);
    // All events are processed here, user input included, so a click on Cancel is seen; the
    // callback then answers false.
    QApplication::processEvents();
    return !progress.wasCanceled();
  });
}

void ReportRunner::preview(ReportDocument& document) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(letterLayout());
  QPrintPreviewDialog dialog(&printer, window_);
  dialog.setWindowTitle(QStringLiteral("Energy Savings Estimation Report"));
  // A failure while the pages are drawn is kept and raised once the preview
  // is closed, not thrown through the preview's own signal.
  std::exception_ptr failure;
  // Each paintRequested emission prints the whole document into the preview's printer, through
  // withProgress; only the last failure caught is kept.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* p) {
    try {
      withProgress(document, [&](const ReportProgress& step) {
        return Print_Report(document, *p, step) == WriteOutcome::Written;
      });
    } catch (...) {
      failure = std::current_exception();
    }
  });
  // If the preview widget is not found the dialog keeps its default zoom.
  if (auto* view = dialog.findChild<QPrintPreviewWidget*>()) {
    view->setZoomMode(QPrintPreviewWidget::CustomZoom);
    view->setZoomFactor(1.0);
  }
  dialog.resize(1000, 800);
  // Shown at once: the pages are drawn while it comes up.
  dialog.open();
  // PreviewOpened may close the dialog itself; the visibility check keeps the local loop from
  // waiting for a finished signal that already came.
  if (PreviewOpened) PreviewOpened(dialog);
  if (dialog.isVisible()) {
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    loop.exec();
  }
  if (failure) std::rethrow_exception(failure);
}

void ReportRunner::print(ReportDocument& document) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(letterLayout());
  printer.setDocName(document.title);
  // A cancelled printer dialog returns quietly: no wait line, no error.
  if (!ChoosePrinter(printer)) return;
  wait(ReportCommand::Print, true);
  // Only a Failed outcome from Print_Report becomes an exception; any other outcome returns
  // normally.
  WriteOutcome outcome = WriteOutcome::Failed;
  withProgress(document, [&](const ReportProgress& step) {
    outcome = Print_Report(document, printer, step);
    return outcome == WriteOutcome::Written;
  });
  wait(ReportCommand::Print, false);
  if (outcome == WriteOutcome::Failed) throw std::runtime_error("the printer failed");
}

void ReportRunner::exportReport(ReportDocument& document, int exportFormat) {
  // Out-of-range positions, including -1 for none, end the export without a message.
  if (exportFormat < 0 || exportFormat >= kExportFormatCount) return;
  const auto format = static_cast<ExportFormat>(exportFormat);
  // The proposed folder is the project file's folder, or the documents folder when there is no
  // project file name or that folder does not exist.
  QString folder = QFileInfo(toQString(state_.ProjectFileName)).absolutePath();
  if (state_.ProjectFileName.empty() || !QFileInfo(folder).isDir()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  }
  const QString proposed =
      QDir(folder).filePath(toQString(report::Default_Report_File_Name(state_.ProjectFileName)) +
                            QLatin1Char('.') + Export_Extension(format));
  const QString chosen = ChooseExportFile(proposed, format);
  if (chosen.isEmpty()) return;
  // The file written is the one Export_Path derives from the chosen name and format, not
  // necessarily the chosen name itself.
  const QString path = Export_Path(chosen, format);
  ExportResult result;
  withProgress(document, [&](const ReportProgress& step) {
    result = Export_Report(document, format, path, step);
    return result.written;
  });
  if (result.cancelled) return;
  // The runtime_error carries result.error, but Run's catch handler shows the command's error text
  // instead.
  if (!result.written) throw std::runtime_error(result.error.toStdString());
  // Only RTF exports are opened afterwards, using the first file Export_Report lists.
  if (format == ExportFormat::Rtf) OpenFile(result.files.front());
}

QString ReportRunner::writeAttachment(ReportDocument& document) {
  // Without an attachment folder no file is written, and the dialog gets an empty path.
  const QString folder = Attachment_Folder();
  if (folder.isEmpty()) return {};
  const QString path =
      Attachment_Path(folder, toQString(report::Default_Report_File_Name(state_.ProjectFileName)));
  wait(ReportCommand::Email, true);
  ExportResult result;
  withProgress(document, [&](const ReportProgress& step) {
    result = Export_Report(document, ExportFormat::Pdf, path, step);
    return result.written;
  });
  wait(ReportCommand::Email, false);
  // A failed or cancelled PDF gives an empty string, the same answer as having no document.
  return result.written ? path : QString();
}

}  // namespace korvane::gui
