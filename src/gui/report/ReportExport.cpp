/*
 * Writes a laid-out report to disk in one of seven formats, or paints it on a printer.
 * Export_Report checks the target folder, opens a StagedFiles stage beside it, and lets writePdf,
 * Write_Rtf, Write_Html or writePictures fill the stage while they tell the caller's progress
 * callback about each page. Only a Written outcome leads to commit, which moves every staged name
 * into the folder together; a cancelled or failed write leaves the stage to be deleted with its
 * QTemporaryDir. CheckedFile sits under the PDF and most picture writers so that a failed write
 * shows up even after the writer has closed the file.
 */
#include "gui/report/ReportExport.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "gui/report/GifWriter.h"
#include "gui/report/ReportDocument.h"
#include "gui/report/ReportWriters.h"

namespace korvane::gui {

namespace {

// One row per format: its extension, Qt's image format name, its caption in step 5's list and its
// file dialog filter.
struct FormatInfo {
  ExportFormat format;
  const char* extension;
  const char* writer;   // Qt's image format; empty for the others
  const char* caption;  // in step 5's list
  const char* filter;   // of the file dialog
};
// infoOf indexes this table with the enum's value, so the rows must stay in ExportFormat's order,
// Pdf at 0 through Tiff at 6.
constexpr std::array<FormatInfo, kExportFormatCount> kFormats = {{
    {ExportFormat::Pdf, "pdf", "", "PDF File (Adobe Acrobat Reader)", "PDF File (*.pdf)"},
    {ExportFormat::Rtf, "rtf", "", "RTF (MS-Word)", "RTF File (*.rtf)"},
    {ExportFormat::Html, "html", "", "HTML File (Web Browser)", "HTML File (*.html *.htm)"},
    {ExportFormat::Gif, "gif", "", "GIF (Graphics Program)", "GIF Picture, one per page (*.gif)"},
    {ExportFormat::Bmp, "bmp", "bmp", "BMP (Graphics Program)",
     "BMP Picture, one per page (*.bmp)"},
    {ExportFormat::Jpeg, "jpg", "jpeg", "JPG (Graphics Program)",
     "JPEG Picture, one per page (*.jpg *.jpeg)"},
    {ExportFormat::Tiff, "tif", "tiff", "TIF (Graphics Program)",
     "TIFF Picture, one per page (*.tif *.tiff)"},
}};

const FormatInfo& infoOf(ExportFormat format) {
  return kFormats[static_cast<size_t>(format)];
}

// Converts dots per inch to Qt's dots per metre: 150 dpi gives 150 / 0.0254 ≈ 5905.5, rounded to
// 5906.
constexpr double kMetresPerInch = 0.0254;

// Files are written into a hidden folder beside their place first and moved
// there only when all of them are complete, so that a failed or cancelled
// export neither leaves a part behind nor replaces an earlier copy.
class StagedFiles {
 public:
  // The stage's name ends in a random suffix that QTemporaryDir fills in. It lies inside the
  // target folder, so every later std::rename stays on one file system.
  explicit StagedFiles(const QString& folder)
      : folder_(folder), stage_(QDir(folder).filePath(QStringLiteral(".korvane-export-XXXXXX"))) {}

  bool ready() const { return stage_.isValid(); }
  QString error() const { return stage_.errorString(); }
  QString path(const QString& name) const { return stage_.filePath(name); }
  QString folder() const { return stage_.path(); }

  // Moves the staged names into the folder. Nothing is touched unless every
  // one can take its place: a file replaces only a file, a folder only a
  // folder (the pictures of an earlier HTML copy). The earlier copies step
  // aside into the stage first and come back if a move fails.
  bool commit(const QStringList& names, QString& error) {
    // The first pass only checks, so a clash is refused before anything moves. A staged file whose
    // target is a folder gives EISDIR, and a staged folder whose target is a file gives ENOTDIR. A
    // dangling symbolic link counts as a file.
    for (const QString& name : names) {
      const QFileInfo target(QDir(folder_).filePath(name));
      const bool folder = QFileInfo(path(name)).isDir();
      if ((target.exists() || target.isSymLink()) && target.isDir() != folder) {
        error = QString::fromLocal8Bit(std::strerror(target.isDir() ? EISDIR : ENOTDIR));
        return false;
      }
    }
    // Earlier copies are set aside inside the stage. After a successful commit they are deleted
    // along with the temporary folder.
    const QString earlier = path(QStringLiteral("earlier"));
    if (!QDir().mkdir(earlier)) {
      error = QString::fromLocal8Bit(std::strerror(errno));
      return false;
    }
    QStringList setAside, movedIn;
    bool done = true;
    for (const QString& name : names) {
      const QString target = QDir(folder_).filePath(name);
      // A name with nothing in its place needs no setting aside. A dangling link is still moved
      // aside, so the new file can take its name.
      if (!QFileInfo::exists(target) && !QFileInfo(target).isSymLink()) continue;
      if (!(done = move(target, QDir(earlier).filePath(name), error))) break;
      setAside << name;
    }
    for (const QString& name : names) {
      if (!done) break;
      if (!(done = move(path(name), QDir(folder_).filePath(name), error))) break;
      movedIn << name;
    }
    if (done) return true;
    QString ignored;
    // Rolling back runs in reverse order: the new copies go back into the stage first, then the
    // earlier copies return to the freed names. Errors while rolling back are dropped, and the
    // first failure's message is kept.
    for (const QString& name : movedIn) move(QDir(folder_).filePath(name), path(name), ignored);
    for (const QString& name : setAside) {
      move(QDir(earlier).filePath(name), QDir(folder_).filePath(name), ignored);
    }
    return false;
  }

 private:
  // std::rename replaces a file at the destination in a single step. Its errno text becomes the
  // error the user sees.
  static bool move(const QString& from, const QString& to, QString& error) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) {
      return true;
    }
    error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }

  QString folder_;
  QTemporaryDir stage_;
};

// A file that remembers any write that failed (a full disk), even when the
// writer using it closes it or clears its error afterwards.
class CheckedFile : public QFile {
 public:
  using QFile::QFile;
  // Failed if any write or the closing flush failed, even when a writer cleared the device's error
  // afterwards.
  bool failed() const { return failed_ || error() != QFileDevice::NoError; }
  void close() override {
    // Flushes before closing so that a full disk shows up now rather than being lost in
    // QFile::close.
    if (isOpen() && (!flush() || error() != QFileDevice::NoError)) failed_ = true;
    QFile::close();
  }

 protected:
  qint64 writeData(const char* data, qint64 length) override {
    const qint64 written = QFile::writeData(data, length);
    // A short write counts as a failure. The remembered flag survives later calls that succeed.
    if (written != length || error() != QFileDevice::NoError) failed_ = true;
    return written;
  }

 private:
  bool failed_ = false;
};

// %1 is the HTML-escaped title, so characters such as & or < in a project name cannot break the
// XML.
QByteArray xmpMetadata(const QString& title) {
  // Author and subject are a single blank: a report carries no one's name
  // unless its texts do.
  return QStringLiteral(
             "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
             "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
             "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
             "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
             "xmlns:pdf='http://ns.adobe.com/pdf/1.3/' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
             "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
             "<dc:creator><rdf:Seq><rdf:li> </rdf:li></rdf:Seq></dc:creator>\n"
             "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'> </rdf:li></rdf:Alt>"
             "</dc:description>\n"
             "<xmp:CreatorTool>KORVANE Energy Savings Estimator</xmp:CreatorTool>\n"
             "<pdf:Producer>KORVANE Energy Savings Estimator</pdf:Producer>\n"
             "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>")
      .arg(title.toHtmlEscaped())
      .toUtf8();
}

// With no callback, every page goes ahead. Otherwise the callback gets the page's record and the
// number of records, and a false answer cancels.
bool step(const ReportProgress& progress, ReportDocument& document, int index) {
  return !progress || progress(document.pageRecord(index), document.recordCount());
}

WriteOutcome writePdf(ReportDocument& document, const QString& path, const QString& title,
                      const ReportProgress& progress) {
  // Through a file of its own, so that a write that fails (a full disk) is seen.
  CheckedFile file(path);
  // The QPdfWriter writes into this already-open device instead of opening a path itself.
  if (!file.open(QIODevice::WriteOnly)) return WriteOutcome::Failed;
  QPdfWriter pdf(&file);
  pdf.setTitle(title);
  pdf.setCreator(QStringLiteral("KORVANE Energy Savings Estimator"));
  pdf.setDocumentXmpMetadata(xmpMetadata(title));
  // 1200 dpi sets the PDF's drawing precision. paint scales by the device's resolution, so the
  // layout stays the same at any value.
  pdf.setResolution(1200);
  const report::ReportTemplate& t = document.layout();
  // The sheet is the template's paper size, matched exactly in millimetres and with no margins, so
  // the painter's origin is the sheet's top-left corner as paint expects.
  pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(t.paperWidth, t.paperHeight),
                                          QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                                QPageLayout::Portrait, QMarginsF()));
  QPainter painter;
  if (!painter.begin(&pdf)) return WriteOutcome::Failed;
  for (int i = 0; i < document.pageCount(); ++i) {
    if (!step(progress, document, i)) {
      // The painter is ended before returning. The half-written file stays in the stage and is
      // removed with it.
      painter.end();
      return WriteOutcome::Cancelled;
    }
    // The first page exists once painting begins, so a new page is started only before pages 2
    // onwards.
    if (i > 0 && !pdf.newPage()) return WriteOutcome::Failed;
    document.paint(document.place(i), painter);
  }
  const bool ended = painter.end();
  // The file is closed after the painter ends, so the writer's last bytes reach it and any failed
  // flush is counted.
  file.close();
  return ended && !file.failed() ? WriteOutcome::Written : WriteOutcome::Failed;
}

WriteOutcome writePictures(ReportDocument& document, ExportFormat format, const QString& folder,
                           const QString& path, const ReportProgress& progress,
                           QStringList& files) {
  for (int i = 0; i < document.pageCount(); ++i) {
    if (!step(progress, document, i)) return WriteOutcome::Cancelled;
    const QImage image = Page_Image(document, i);
    // The name comes from the user's path, and the file is written into the stage. For example,
    // "out/report.bmp" and index 0 give "report-001.bmp" in the stage folder.
    const QString name = QFileInfo(Page_Picture_Path(path, i + 1)).fileName();
    const QString file = QDir(folder).filePath(name);
    bool written = false;
    if (format == ExportFormat::Gif) {
      // GIF goes through Write_Gif rather than Qt, whose table leaves GIF's writer empty.
      written = Write_Gif(image, file);
    } else {
      CheckedFile out(file);
      QImageWriter writer(&out, infoOf(format).writer);
      // JPEG quality is set to 90 of 100. TIFF takes the writer's compression setting 1.
      if (format == ExportFormat::Jpeg) writer.setQuality(90);
      if (format == ExportFormat::Tiff) writer.setCompression(1);
      written = out.open(QIODevice::WriteOnly) && writer.write(image);
      out.close();
      // A write that QImageWriter reports as done still fails if the disk refused bytes or the
      // final flush.
      written = written && !out.failed();
    }
    // The first page that fails stops the export. The pages written before it stay in the stage
    // only.
    if (!written) return WriteOutcome::Failed;
    files << name;
  }
  return WriteOutcome::Written;
}

}  // namespace

QString Export_Extension(ExportFormat format) {
  return QString::fromLatin1(infoOf(format).extension);
}

QString Export_Caption(ExportFormat format) {
  return QString::fromLatin1(infoOf(format).caption);
}

QString Export_Filter(ExportFormat format) {
  return QString::fromLatin1(infoOf(format).filter);
}

QString Export_Path(const QString& path, ExportFormat format) {
  // Any suffix counts as an extension: "report.v2" stays as it is, while "report" with Pdf becomes
  // "report.pdf".
  if (!QFileInfo(path).suffix().isEmpty()) return path;
  return path + QLatin1Char('.') + Export_Extension(format);
}

std::optional<ExportFormat> Export_Format_Named(const QString& name) {
  // The match ignores case, so "JPG" and "jpg" both give Jpeg. The three long spellings are
  // checked after the table's extensions.
  const QString n = name.toLower();
  for (const FormatInfo& f : kFormats) {
    if (n == QLatin1String(f.extension)) return f.format;
  }
  if (n == QLatin1String("htm")) return ExportFormat::Html;
  if (n == QLatin1String("jpeg")) return ExportFormat::Jpeg;
  if (n == QLatin1String("tiff")) return ExportFormat::Tiff;
  return std::nullopt;
}

bool Writes_Page_Pictures(ExportFormat format) {
  return format == ExportFormat::Gif || format == ExportFormat::Bmp ||
         format == ExportFormat::Jpeg || format == ExportFormat::Tiff;
}

QString Page_Picture_Path(const QString& path, int page) {
  const QFileInfo info(path);
  // Without a suffix the whole file name is the stem. Otherwise completeBaseName keeps inner dots:
  // "a.b.gif" with page 12 gives "a.b-012.gif". Pages beyond 999 get more digits.
  const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
  const QString stem = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
  return info.dir().filePath(
      QStringLiteral("%1-%2%3").arg(stem).arg(page, 3, 10, QLatin1Char('0')).arg(suffix));
}

// The page is rendered at the given resolution. A4 (210 × 297 mm) at 150 dpi is 5.906 pixels per
// mm, giving 1240 × 1754 pixels.
QImage Page_Image(ReportDocument& document, int index, int dotsPerInch) {
  const report::ReportTemplate& t = document.layout();
  const double pixelsPerMm = dotsPerInch / 25.4;
  QImage image(qRound(t.paperWidth * pixelsPerMm), qRound(t.paperHeight * pixelsPerMm),
               QImage::Format_RGB32);
  const int dotsPerMetre = qRound(dotsPerInch / kMetresPerInch);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  // Format_RGB32 has no transparency and starts undefined, so it is filled white before painting.
  image.fill(Qt::white);
  QPainter painter(&image);
  document.paint(document.place(index), painter);
  return image;
}

ExportResult Export_Report(ReportDocument& document, ExportFormat format, const QString& path,
                           const ReportProgress& progress) {
  ExportResult result;
  const QFileInfo target(path);
  const QString folder = target.absolutePath();
  // A missing folder is reported in the system's own words for ENOENT, before any stage is made.
  if (!QFileInfo(folder).isDir()) {
    result.error = QString::fromLocal8Bit(std::strerror(ENOENT));
    return result;
  }
  StagedFiles stage(folder);
  if (!stage.ready()) {
    result.error = stage.error();
    return result;
  }
  const QString name = target.fileName();
  // The title goes into the PDF's metadata. "out/My Report.pdf" with no project name is titled "My
  // Report".
  const QString title = document.title.isEmpty() ? target.completeBaseName() : document.title;
  QStringList files;
  WriteOutcome outcome = WriteOutcome::Failed;
  switch (format) {
    case ExportFormat::Pdf:
      outcome = writePdf(document, stage.path(name), title, progress);
      files << name;
      break;
    case ExportFormat::Rtf: {
      // The RTF copy leaves out what the report data says it must, whatever happens.
      struct RtfExport {
        report::ReportContent& content;
        ~RtfExport() { content.Set_Rtf_Export(false); }
      } rtf{document.content()};
      rtf.content.Set_Rtf_Export(true);
      outcome = Write_Rtf(document, stage.path(name), progress);
      files << name;
      break;
    }
    case ExportFormat::Html:
      // HTML writes the page file and its pictures folder into the stage. Write_Html adds both
      // names to files for commit.
      outcome = Write_Html(document, stage.folder(), target.completeBaseName(), progress, files);
      break;
    case ExportFormat::Gif:
    case ExportFormat::Bmp:
    case ExportFormat::Jpeg:
    case ExportFormat::Tiff:
      // Picture exports get the user's full path, from which each page's name is derived. They
      // write into the stage.
      outcome = writePictures(document, format, stage.folder(), path, progress, files);
      break;
  }
  if (outcome == WriteOutcome::Cancelled) {
    result.cancelled = true;
    return result;
  }
  if (outcome == WriteOutcome::Failed) {
    result.error = QStringLiteral("the report could not be written");
    return result;
  }
  // A commit that fails leaves its error in result and written false. Nothing in the folder is
  // changed.
  if (!stage.commit(files, result.error)) return result;
  // The final progress call, reporting every record done, comes only after the files are in place.
  if (progress) progress(document.recordCount(), document.recordCount());
  result.written = true;
  for (const QString& f : files) result.files << QDir(folder).filePath(f);
  return result;
}

WriteOutcome Print_Report(ReportDocument& document, QPrinter& printer,
                          const ReportProgress& progress) {
  // Full-page mode puts the painter's origin at the paper's corner instead of the printable
  // area's, as paint expects.
  printer.setFullPage(true);
  QPainter painter;
  if (!painter.begin(&printer)) return WriteOutcome::Failed;
  for (int i = 0; i < document.pageCount(); ++i) {
    if (!step(progress, document, i)) {
      // abort asks the printer to drop the job, so a cancelled print produces no partial output.
      printer.abort();
      painter.end();
      return WriteOutcome::Cancelled;
    }
    if (i > 0 && !printer.newPage()) return WriteOutcome::Failed;
    document.paint(document.place(i), painter);
  }
  // Every page reached the printer. Whether ending the painter succeeded decides the outcome.
  if (progress) progress(document.recordCount(), document.recordCount());
  return painter.end() ? WriteOutcome::Written : WriteOutcome::Failed;
}

}  // namespace korvane::gui
