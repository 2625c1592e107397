/*
 * Tests the report pipeline on example projects. ReportTest opens a project through the session
 * fixture and builds EnergyReportData, which ReportDocument lays out on the shipped layout.
 * Page_Image renders pages, and inkIn counts non-white pixels inside layout boxes to show what was
 * drawn. Export_Report is run for every format, cancelled through its progress callback, pointed
 * at unusable paths and starved by a file-size limit, and the folder is checked each time for what
 * remains. ReportCommands adds a TFanForm wizard and a ReportRunner whose file chooser, file
 * opener and preview hook are replaced, and drives the dispatcher, preview, e-mail and step-five
 * options through them.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPrintPreviewWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <array>

#include "FindChild.h"
#include "SessionFixture.h"
#include "gui/platform/QtText.h"
#include "gui/report/EmailReportDialog.h"
#include "gui/report/MailHandOff.h"
#include "gui/report/ReportDocument.h"
#include "gui/report/ReportExport.h"
#include "gui/report/ReportRunner.h"
#include "gui/wizard/TFanForm.h"
#include "preferences/DisplaySettings.h"
#include "report/EnergyReportData.h"
#include "shell/RunState.h"
#include "wizard/SystemsTree.h"

namespace korvane::gui {
namespace {

using report::ReportCommand;
using testing::child;

const QString kExamples = QStringLiteral(KORVANE_EXAMPLES_DIR);

QByteArray bytesOf(const QString& path) {
  QFile file(path);
  // A file that cannot be opened yields an empty array, so content checks fail instead of the test
  // throwing.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pixels of a box of the page (millimetres of the printable area) that
// are not white.
int inkIn(const QImage& page, const report::Box& box, double margin, int dpi) {
  // Pixels per millimetre; at 100 dpi this is about 3.937.
  const double scale = dpi / 25.4;
  // Boxes are measured from the printable area, so the margin is added to x and y. For example,
  // margin 10 and x 5 at 100 dpi give a left edge of qRound(15 × 3.937) = 59.
  const QRect area(qRound((margin + box.x) * scale), qRound((margin + box.y) * scale),
                   qRound(box.width * scale), qRound(box.height * scale));
  int ink = 0;
  // QRect's bottom() and right() are inclusive, hence the <= bounds.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      // Any pixel that is not pure white counts, including grey anti-aliased edges.
      if (page.pixel(x, y) != qRgb(255, 255, 255)) ++ink;
    }
  }
  return ink;
}

const report::TemplateObject& objectNamed(const std::string& page, const std::string& name) {
  // The page pointer is used without a check, so the page name must exist in the shipped layout.
  for (const report::TemplateObject& o : ReportDocument::Shipped_Layout().page(page)->objects) {
    if (o.name == name) return o;
  }
  // Throwing makes a misspelt name fail the test, since no reference could be returned.
  throw std::runtime_error("no object " + name);
}

// A project opened from a file, as the batch tool and the desktop open it.
class ReportTest : public testing::SessionFixture {
 protected:
  // start() must run before the session can open a file. An ASSERT here only leaves this helper,
  // so the calling test goes on after a failed open.
  void open(const char* file) {
    start();
    opened = session.Open_Project_File((kExamples + QLatin1Char('/') + file).toStdString());
    ASSERT_TRUE(opened.opened) << opened.message;
  }

  report::EnergyReportData data(report::ReportOptions options = {}) {
    const auto display =
        preferences::BuildDisplaySettings(values, project, session.procedures.numberFormat());
    return report::EnergyReportData(
        {project, session.catalogue, session.header, values, display.results},
        wizard::Opened_Tree_Order(project, session.header.projectType), options);
  }

  OpenOutcome opened;
  // A fresh temporary directory for each test, removed with the fixture, so folder listings see
  // only this test's files.
  QTemporaryDir folder;
};

TEST_F(ReportTest, APagePaintedIntoAPictureShowsWhatItMust) {
  open("single-fan-retrofit.ESEProj");
  report::ReportOptions paybackOnly;
  // Six chart flags; only the first, the payback chart, is on.
  paybackOnly.charts = {true, false, false, false, false, false};
  report::EnergyReportData content = data(paybackOnly);
  ReportDocument document(ReportDocument::Shipped_Layout(), content);
  ASSERT_EQ(document.pageCount(), 3);
  const double margin = document.layout().margin;
  constexpr int dpi = 100;

  const QImage summary = Page_Image(document, 0, dpi);
  EXPECT_EQ(summary.size(), QSize(850, 1100));  // US Letter at 100 dpi
  // The banner, the payback box's heavy frame and its figure are there; the
  // company logo (none chosen) and the space below the summary are not.
  EXPECT_GT(inkIn(summary, objectNamed("Page1", "Banner").box, margin, dpi), 5000);
  const report::Box payback = objectNamed("Page1", "Summary_Page_Simple_Payback_Label").box;
  EXPECT_GT(inkIn(summary, payback, margin, dpi), 50);
  report::Box frameTop = objectNamed("Page1", "Frame1").box;
  // Only a half-millimetre strip along the top edge is checked, so the ink counted there comes
  // from the frame's line rather than from what it encloses.
  frameTop.height = 0.5;
  EXPECT_GT(inkIn(summary, frameTop, margin, dpi), 300);
  EXPECT_EQ(inkIn(summary, objectNamed("Page1", "Company_Logo_Field").box, margin, dpi), 0);
  // A strip 10 mm high starting 232 mm down the printable area, spanning its 195.9 mm width; it
  // must stay blank.
  EXPECT_EQ(inkIn(summary, {0, 232, 195.9, 10}, margin, dpi), 0);
  // Blue headings print blue.
  bool blue = false;
  // Both loops stop at the first pixel that passes the test.
  for (int y = 0; y < summary.height() && !blue; ++y) {
    for (int x = 0; x < summary.width() && !blue; ++x) {
      const QColor c = summary.pixelColor(x, y);
      // Strong blue with little red or green, so black text and grey edges do not count.
      blue = c.blue() > 120 && c.red() < 40 && c.green() < 80;
    }
  }
  EXPECT_TRUE(blue);

  // Only the payback chart: the first picture drawn, the second left empty.
  const QImage charts = Page_Image(document, 2, dpi);
  EXPECT_GT(inkIn(charts, objectNamed("Page3", "Energy_Picture1").box, margin, dpi), 10000);
  EXPECT_EQ(inkIn(charts, objectNamed("Page3", "Energy_Picture2").box, margin, dpi), 0);

  // The texts the page prints, as the report data answers them.
  const PlacedPage placed = document.place(0);
  QStringList texts;
  for (const PlacedObject& o : placed.objects) texts << o.text;
  // The trailing space is part of the text the page label produces.
  EXPECT_TRUE(texts.contains(QStringLiteral("Page 1 of 3 ")));
  EXPECT_TRUE(texts.contains(QStringLiteral("Estimated Payback Time:")));
  EXPECT_TRUE(texts.contains(toQString(content.Slots().Text(model::ResultSlot::ProjectPayback))));
}

TEST_F(ReportTest, EveryFormatWritesEveryPage) {
  open("plant-survey.ESEProj");
  report::ReportOptions summaryAndData;
  // With chart pages off, only the summary and one data page per system remain: 1 + 5 = 6.
  summaryAndData.chartPages = false;
  struct Case {
    ExportFormat format;
    const char* file;
    QByteArray magic;
  };
  const Case cases[] = {
      {ExportFormat::Pdf, "plant.pdf", "%PDF-"},
      {ExportFormat::Rtf, "plant.rtf", "{\\rtf1"},
      {ExportFormat::Html, "plant.html", "<!DOCTYPE html>"},
      {ExportFormat::Gif, "plant.gif", "GIF89a"},
      {ExportFormat::Bmp, "plant.bmp", "BM"},
      {ExportFormat::Jpeg, "plant.jpg", "\xFF\xD8\xFF"},
      {ExportFormat::Tiff, "plant.tif", "II*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    report::EnergyReportData content = data(summaryAndData);
    ReportDocument document(ReportDocument::Shipped_Layout(), content);
    ASSERT_EQ(document.pageCount(), 6);  // the summary and five systems
    int calls = 0;
    const ExportResult result = Export_Report(document, c.format, folder.filePath(c.file),
                                              [&calls](int, int) { return ++calls > 0; });
    ASSERT_TRUE(result.written) << result.error.toStdString();
    // At least one progress report for each of the six pages.
    EXPECT_GE(calls, 6);
    // Picture formats write one file per page with a three-digit number, so the sixth is named
    // plant-006.
    if (Writes_Page_Pictures(c.format)) {
      ASSERT_EQ(result.files.size(), 6);
      EXPECT_TRUE(
          result.files.last().endsWith(QStringLiteral("plant-006.") + QFileInfo(c.file).suffix()));
      for (const QString& page : result.files) {
        EXPECT_TRUE(bytesOf(page).startsWith(c.magic));
        // 8.5 × 11 inches at 150 dpi gives 1275 × 1650 pixels.
        EXPECT_EQ(QImageReader(page).size(), QSize(1275, 1650));  // 150 dpi
      }
      continue;
    }
    const QByteArray bytes = bytesOf(result.files.front());
    EXPECT_TRUE(bytes.startsWith(c.magic));
    if (c.format == ExportFormat::Pdf) {
      // One page object per report page in the PDF.
      EXPECT_EQ(bytes.count("/Type /Page\n"), 6);
    }
    if (c.format == ExportFormat::Rtf) {
      // Six pages need five page breaks between them.
      EXPECT_EQ(bytes.count("\\page"), 5);
      EXPECT_TRUE(bytes.contains("Dryer exhaust fan"));
    }
    if (c.format == ExportFormat::Html) {
      EXPECT_EQ(bytes.count("<div class=\"page\""), 6);
      // HTML resources go into a side folder named after the file with "_files" appended.
      EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("plant_files/banner.svg"))));
    }
  }
  // Nothing of the work in progress stays behind.
  EXPECT_TRUE(QDir(folder.path())
                  .entryList(QStringList{QStringLiteral(".korvane-export-*")},
                             QDir::Hidden | QDir::AllEntries)
                  .isEmpty());
}

TEST_F(ReportTest, ACancelledOrFailedExportLeavesNothingAndReplacesNothing) {
  open("plant-survey.ESEProj");
  const QString earlier = folder.filePath(QStringLiteral("plant.pdf"));
  {
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the earlier copy");
  }
  // One format of each kind: a single file, HTML with its side folder, and one picture per page.
  for (ExportFormat format : {ExportFormat::Pdf, ExportFormat::Html, ExportFormat::Gif}) {
    report::EnergyReportData content = data();
    ReportDocument document(ReportDocument::Shipped_Layout(), content);
    const QString path = folder.filePath(QStringLiteral("plant.") + Export_Extension(format));
    const ExportResult result =
        Export_Report(document, format, path, [](int done, int) { return done < 2; });
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(result.written);
  }
  // The Pdf run targeted the same path, yet the earlier file is unchanged.
  EXPECT_EQ(bytesOf(earlier), "the earlier copy");
  // Only the earlier file is left: no partial output, no side folder and no page pictures.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("plant.pdf")});

  // A folder that cannot take the file: a file stands where the folder should.
  report::EnergyReportData content = data();
  ReportDocument document(ReportDocument::Shipped_Layout(), content);
  const ExportResult failed =
      Export_Report(document, ExportFormat::Pdf, earlier + QStringLiteral("/report.pdf"));
  EXPECT_FALSE(failed.written);
  EXPECT_FALSE(failed.error.isEmpty());

  // A folder where the file should go is never replaced by it.
  const QString taken = folder.filePath(QStringLiteral("taken.pdf"));
  // A directory stands at the target path and has content, so replacing it would destroy that
  // content.
  ASSERT_TRUE(QDir().mkpath(taken + QStringLiteral("/inside")));
  const ExportResult refused = Export_Report(document, ExportFormat::Pdf, taken);
  EXPECT_FALSE(refused.written);
  EXPECT_TRUE(QFileInfo(taken + QStringLiteral("/inside")).isDir());
}

TEST_F(ReportTest, AWriteThatFailsPartWayKeepsTheEarlierCopy) {
  open("plant-survey.ESEProj");
  for (ExportFormat format :
       {ExportFormat::Pdf, ExportFormat::Rtf, ExportFormat::Gif, ExportFormat::Tiff}) {
    SCOPED_TRACE(Export_Extension(format).toStdString());
    const QString path = folder.filePath(QStringLiteral("plant.") + Export_Extension(format));
    // Picture formats never write path itself, so the earlier copy sits at the first page's
    // picture path, which is the one the export would overwrite.
    const QString earlier = Writes_Page_Pictures(format) ? Page_Picture_Path(path, 1) : path;
    {
      QFile file(earlier);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("the earlier copy");
    }
    report::EnergyReportData content = data();
    ReportDocument document(ReportDocument::Shipped_Layout(), content);
    // A file-size limit makes the writes fail part-way, as a full disk does.
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignoring it makes
    // the oversized write fail with an error instead.
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // Only the soft limit is lowered to 20000 bytes, so the restore below can raise it again.
    small.rlim_cur = 20000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const ExportResult result = Export_Report(document, format, path);
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(bytesOf(earlier), "the earlier copy");
    // The folder holds only the earlier copy, so no partial file from the failed write remains.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(earlier).fileName()});
    // Removed so the next format starts with only its own earlier copy in the folder.
    QFile::remove(earlier);
  }
}

TEST_F(ReportTest, ALogoThatCannotBeReadIsLeftOutAndTheReportGoesOn) {
  open("single-fan-retrofit.ESEProj");
  const QString good = folder.filePath(QStringLiteral("logo.png"));
  QImage logo(400, 120, QImage::Format_RGB32);
  logo.fill(Qt::darkGreen);
  ASSERT_TRUE(logo.save(good));
  const QString corrupt = folder.filePath(QStringLiteral("corrupt.png"));
  QFile c(corrupt);
  ASSERT_TRUE(c.open(QIODevice::WriteOnly));
  // A PNG signature followed by text that is not image data, so the file looks like a PNG but
  // cannot be decoded.
  c.write("\x89PNG\r\n\x1a\nnot really");
  c.close();
  // Wider than any logo; a picture of its height would need gigabytes.
  const QString huge = folder.filePath(QStringLiteral("huge.png"));
  QImage strip(20000, 2, QImage::Format_RGB32);
  strip.fill(Qt::darkGreen);
  ASSERT_TRUE(strip.save(huge));

  const report::Box logoBox = objectNamed("Page1", "Company_Logo_Field").box;
  struct Case {
    QString file;
    bool shown;
  };
  // Only the good logo may put ink in the box; for the corrupt, huge and missing files the logo is
  // left out, and the PDF export must still succeed in every case.
  for (const Case& k : {Case{good, true}, Case{corrupt, false}, Case{huge, false},
                        Case{folder.filePath(QStringLiteral("missing.png")), false}}) {
    SCOPED_TRACE(k.file.toStdString());
    // data() reads values, so the next report built picks up this logo.
    values.companyLogoFile = k.file.toStdString();
    report::EnergyReportData content = data();
    ReportDocument document(ReportDocument::Shipped_Layout(), content);
    // 50 dpi keeps each rendered page small; inkIn is given the same dpi so the box maps to the
    // right pixels.
    const QImage page = Page_Image(document, 0, 50);
    EXPECT_EQ(inkIn(page, logoBox, document.layout().margin, 50) > 0, k.shown);
    EXPECT_TRUE(Export_Report(document, ExportFormat::Pdf, folder.filePath(QStringLiteral("r.pdf")))
                    .written);
  }
}

// Keeps every message and always answers 0, the handed-over result.
class FakeMail : public MailHandOff {
 public:
  int send(const MailMessage& message) override {
    sent.push_back(message);
    return 0;
  }
  std::vector<MailMessage> sent;
};

// The wizard over an opened project, with its report runner's dialogs
// replaced so that nothing waits for a user.
class ReportCommands : public ReportTest {
 protected:
  void openInWizard(const char* file) {
    open(file);
    // The run state marks a resumed, active project before TFanForm is built from it.
    state.ProjectActive = true;
    state.ProjectType = *opened.projectType;
    state.ResumeProject = true;
    window = std::make_unique<TFanForm>(session, state);
    // The window takes the outcome of the open and is then prepared, the order in which it is set
    // up after a real open.
    window->After_Project_Read(opened);
    window->Prepare_Show();
    // The runner works on the window's core and hands mail to this FakeMail; the window is its
    // parent.
    runner = std::make_unique<ReportRunner>(session, state, window->core(), mail, window.get());
    // Records the proposed file name and returns exportTo at once, so no file dialog waits for a
    // user.
    runner->ChooseExportFile = [this](const QString& proposed, ExportFormat) {
      proposedName = QFileInfo(proposed).fileName();
      return exportTo;
    };
    // Records each path instead of opening it, so a test can check what would have been opened.
    runner->OpenFile = [this](const QString& path) { opened_.push_back(path); };
  }

  shell::RunState state;
  std::unique_ptr<TFanForm> window;
  FakeMail mail;
  std::unique_ptr<ReportRunner> runner;
  QString exportTo;
  QString proposedName;
  QStringList opened_;
};

TEST_F(ReportCommands, TheDispatcherChecksFirstAndSpeaksInTheCommandsWords) {
  openInWizard("plant-survey.ESEProj");
  // Each of the three runs fails a different check, and each adds one message, in this order.
  state.ProjectActive = false;
  runner->Run(ReportCommand::Preview);
  state.ProjectActive = true;
  const int systems = project.SystemCount();
  // No systems for the Print run; the count is restored so the export run gets past the checks to
  // the file stage.
  project.Set_System_Count(0);
  runner->Run(ReportCommand::Print);
  project.Set_System_Count(systems);
  // An export to a place that takes no file.
  exportTo = folder.filePath(QStringLiteral("no-such-folder/plant.pdf"));
  runner->Run(ReportCommand::Export, 0);
  ASSERT_EQ(messages.shown.size(), 3u);
  EXPECT_EQ(messages.shown[0].text, report::kNoActiveProject);
  EXPECT_EQ(messages.shown[1].text, report::kNoSystems);
  EXPECT_EQ(messages.shown[2].text, "An error has occurred while exporting the active report.");
  // The proposed name is the default project title with the format's extension.
  EXPECT_EQ(proposedName, QStringLiteral("KORVANE Energy Project.pdf"));
  // The export must not leave a file at the unusable path.
  EXPECT_FALSE(QFileInfo::exists(exportTo));
}

TEST_F(ReportCommands, RtfIsOpenedAfterItsExportAndPdfIsNot) {
  openInWizard("plant-survey.ESEProj");
  exportTo = folder.filePath(QStringLiteral("plant.pdf"));
  runner->Run(ReportCommand::Export, static_cast<int>(ExportFormat::Pdf));
  EXPECT_TRUE(QFileInfo::exists(exportTo));
  // A PDF export is not opened afterwards.
  EXPECT_TRUE(opened_.isEmpty());
  exportTo = folder.filePath(QStringLiteral("plant"));  // the extension is added
  runner->Run(ReportCommand::Export, static_cast<int>(ExportFormat::Rtf));
  EXPECT_EQ(opened_, QStringList{folder.filePath(QStringLiteral("plant.rtf"))});
  // The RTF copy leaves out "Frame1" (the summary's payback frame): one
  // drawing shape fewer on its first page than the summary's frames and rules.
  int shapes = 0;
  // Counts the Frame and Rule objects on the layout's first page.
  for (const report::TemplateObject& o : ReportDocument::Shipped_Layout().page("Page1")->objects) {
    if (o.kind == report::ObjectKind::Frame || o.kind == report::ObjectKind::Rule) ++shapes;
  }
  const QByteArray rtf = bytesOf(opened_.front());
  // Only the text before the first page break, the first page, is counted.
  EXPECT_EQ(rtf.left(rtf.indexOf("\\page")).count("{\\shp{"), shapes - 1);
  EXPECT_TRUE(messages.shown.empty());
  // After the run the last system reported is the current one.
  const std::vector<int> order = window->core().ReportSystemOrder();
  EXPECT_EQ(window->core().wizard.CurrentSystem, order.back());
}

TEST_F(ReportCommands, PreviewShowsEveryPageAndEmailAttachesThePdf) {
  openInWizard("plant-survey.ESEProj");
  int pages = 0;
  // The hook receives the preview dialog; accepting it closes the dialog so Run can return.
  runner->PreviewOpened = [&pages](QDialog& preview) {
    if (auto* view = preview.findChild<QPrintPreviewWidget*>()) {
      pages = view->pageCount();
      EXPECT_DOUBLE_EQ(view->zoomFactor(), 1.0);
    }
    preview.accept();
  };
  runner->Run(ReportCommand::Preview);
  EXPECT_EQ(pages, 21);  // 1 + 5 systems x (data page + 3 chart pages)

  // The header's address fills the dialog's To field.
  session.header.email = "ann@example.com";
  EmailReportDialog& email = runner->emailDialog();
  // "Create E-Mail" once the dialog is up.
  QTimer press;
  // Run does not return while the dialog is up, so a timer checks every 10 ms and presses Create
  // E-Mail once the dialog is visible. Stopping the timer first keeps it from pressing twice.
  QObject::connect(&press, &QTimer::timeout, &email, [&] {
    if (!email.isVisible()) return;
    press.stop();
    email.Create_Email();
  });
  press.start(10);
  runner->Run(ReportCommand::Email);
  ASSERT_EQ(mail.sent.size(), 1u);
  EXPECT_EQ(mail.sent[0].to, QStringLiteral("ann@example.com"));
  EXPECT_EQ(mail.sent[0].subject, QStringLiteral("Energy Savings Report"));
  // The attachment is named after the project title and is written as a PDF.
  EXPECT_TRUE(mail.sent[0].attachment.endsWith(QStringLiteral("/KORVANE Energy Project.pdf")));
  EXPECT_TRUE(bytesOf(mail.sent[0].attachment).startsWith("%PDF-"));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ReportCommands, StepFiveKeepsOneSectionAndItsChoicesOutliveTheWizard) {
  openInWizard("single-fan-retrofit.ESEProj");
  auto* systemData = child<QCheckBox>(*window, "chkSystemData");
  auto* chartPages = child<QCheckBox>(*window, "chkChartPages");
  auto* summary = child<QRadioButton>(*window, "rdbSummaryOnly");
  // Unchecking one section is allowed while the other is still checked.
  systemData->click();
  EXPECT_FALSE(systemData->isChecked());
  // Unchecking the last checked section is undone at once.
  chartPages->click();
  // The other section comes back, and the user is told why.
  EXPECT_TRUE(systemData->isChecked());
  EXPECT_FALSE(chartPages->isChecked());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, report::kOneSectionNeeded);
  // Turns G3 off so its stored value can be checked after close.
  child<QCheckBox>(*window, "G3")->click();
  summary->click();
  // Summary only disables the section check box and the chart choices.
  EXPECT_FALSE(systemData->isEnabled());
  EXPECT_FALSE(child<QCheckBox>(*window, "G1")->isEnabled());
  // Closing the window writes the step-five choices to the store under "PRG".
  window->close();
  EXPECT_EQ(store.readValue("PRG", "PR1"), "1");
  EXPECT_EQ(store.readValue("PRG", "PR2"), "0");
  EXPECT_EQ(store.readValue("PRG", "PR2C"), "0");
  EXPECT_EQ(store.readValue("PRG", "G3"), "0");
  EXPECT_EQ(store.readValue("PRG", "G4"), "1");
  // Preparing the window again reads the stored choices back into the widgets.
  window->Prepare_Show();
  EXPECT_TRUE(summary->isChecked());
  EXPECT_FALSE(child<QCheckBox>(*window, "G3")->isChecked());
  // The format box lists every export format.
  EXPECT_EQ(child<QComboBox>(*window, "cboExportFormat")->count(), kExportFormatCount);
}

}  // namespace
}  // namespace korvane::gui
