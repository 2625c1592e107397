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
#include <QStandardPaths>
#include <QUrl>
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

struct FormatChoice {
  const char* filter;
};
constexpr std::array<FormatChoice, kExportFormatCount> kFilters = {{
    {"PDF File (*.pdf)"},
    {"RTF File (*.rtf)"},
    {"HTML File (*.html *.htm)"},
    {"GIF Picture, one per page (*.gif)"},
    {"BMP Picture, one per page (*.bmp)"},
    {"JPEG Picture, one per page (*.jpg *.jpeg)"},
    {"TIFF Picture, one per page (*.tif *.tiff)"},
}};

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
  email_->PrepareAttachment = [this] { return emailed_ ? writeAttachment(*emailed_) : QString(); };
  ChooseExportFile = [this](const QString& proposed, ExportFormat format) {
    return QFileDialog::getSaveFileName(
        window_, QStringLiteral("Export Energy Savings Estimation Report"), proposed,
        QString::fromLatin1(kFilters[static_cast<size_t>(format)].filter));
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
  const int systems = session_.model.project.SystemCount();
  if (!report::May_Run_Report(state_.ProjectActive, systems, session_.messages)) return;
  const std::string errorText = report::Command_Error_Text(command);
  const QString title = QGuiApplication::applicationDisplayName();
  try {
    report::EnergyReportData data = wizard_.Report_Data();
    ReportDocument document(ReportDocument::Shipped_Layout(), data);
    const std::string& name = session_.header.projectName;
    document.title =
        toQString(name.empty() ? report::Default_Report_File_Name(state_.ProjectFileName) : name);
    run(command, exportFormat, document);
    wizard_.Report_Finished(data.Current_System());
  } catch (const std::exception&) {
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
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  return work([&progress](int done, int all) {
    progress.setLabelText(QStringLiteral("Preparing the report: system %1 of %2")
                              .arg(std::min(done + 1, all))
                              .arg(all));
    progress.setValue(done);
    QApplication::processEvents();
    return !progress.wasCanceled();
  });
}

void ReportRunner::preview(ReportDocument& document) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(letterLayout());
  QPrintPreviewDialog dialog(&printer, window_);
  dialog.setWindowTitle(QStringLiteral("Energy Savings Estimation Report"));
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* p) {
    withProgress(document,
                 [&](const ReportProgress& step) { return Print_Report(document, *p, step); });
  });
  if (auto* view = dialog.findChild<QPrintPreviewWidget*>()) {
    view->setZoomMode(QPrintPreviewWidget::CustomZoom);
    view->setZoomFactor(1.0);
  }
  dialog.resize(1000, 800);
  // Shown at once: the pages are drawn while it comes up.
  dialog.open();
  if (PreviewOpened) PreviewOpened(dialog);
  if (dialog.isVisible()) {
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    loop.exec();
  }
}

void ReportRunner::print(ReportDocument& document) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(letterLayout());
  printer.setDocName(document.title);
  if (!ChoosePrinter(printer)) return;
  wait(ReportCommand::Print, true);
  const bool cancelled = !withProgress(
      document, [&](const ReportProgress& step) { return Print_Report(document, printer, step); });
  wait(ReportCommand::Print, false);
  if (cancelled && printer.printerState() == QPrinter::Error) {
    throw std::runtime_error("the printer failed");
  }
}

void ReportRunner::exportReport(ReportDocument& document, int exportFormat) {
  if (exportFormat < 0 || exportFormat >= kExportFormatCount) return;
  const auto format = static_cast<ExportFormat>(exportFormat);
  QString folder = QFileInfo(toQString(state_.ProjectFileName)).absolutePath();
  if (state_.ProjectFileName.empty() || !QFileInfo(folder).isDir()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  }
  const QString proposed =
      QDir(folder).filePath(toQString(report::Default_Report_File_Name(state_.ProjectFileName)) +
                            QLatin1Char('.') + Export_Extension(format));
  QString path = ChooseExportFile(proposed, format);
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + Export_Extension(format);
  ExportResult result;
  withProgress(document, [&](const ReportProgress& step) {
    result = Export_Report(document, format, path, step);
    return result.written;
  });
  if (result.cancelled) return;
  if (!result.written) throw std::runtime_error(result.error.toStdString());
  if (format == ExportFormat::Rtf) OpenFile(result.files.front());
}

QString ReportRunner::writeAttachment(ReportDocument& document) {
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
  return result.written ? path : QString();
}

}  // namespace korvane::gui
