#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPrinter;

namespace korvane::gui {

class ReportDocument;

// The export formats of step 5's list, in its order.
enum class ExportFormat { Pdf = 0, Rtf, Html, Gif, Bmp, Jpeg, Tiff };
inline constexpr int kExportFormatCount = 7;

// The file name extension of a format ("pdf"), its entry in step 5's list
// and its file dialog filter, and the format a file name's extension or a
// format's name stands for ("jpeg", "JPG", "tif" …).
QString Export_Extension(ExportFormat format);
QString Export_Caption(ExportFormat format);
QString Export_Filter(ExportFormat format);
// A path without extension gets the format's.
QString Export_Path(const QString& path, ExportFormat format);
std::optional<ExportFormat> Export_Format_Named(const QString& name);
// Picture formats write one file per page.
bool Writes_Page_Pictures(ExportFormat format);
// The file of page n (1-based) of a picture export to path: "report.gif"
// gives "report-001.gif".
QString Page_Picture_Path(const QString& path, int page);

// Told after each page how many records (systems) are done of how many;
// answers false to cancel.
using ReportProgress = std::function<bool(int done, int total)>;

enum class WriteOutcome { Written, Cancelled, Failed };

struct ExportResult {
  bool written = false;
  bool cancelled = false;
  QString error;      // why nothing was written, in the system's words
  QStringList files;  // what was written, the main file first
};

// Writes the report to path in a format. The files appear only once all of
// them are complete: a failed or cancelled export leaves nothing behind and
// replaces nothing.
ExportResult Export_Report(ReportDocument& document, ExportFormat format, const QString& path,
                           const ReportProgress& progress = {});

// Paints every page on a printer, a preview's included.
WriteOutcome Print_Report(ReportDocument& document, QPrinter& printer,
                          const ReportProgress& progress = {});

// Page index (0-based) as a picture at a resolution, as the picture formats
// write it.
inline constexpr int kPagePictureDpi = 150;
QImage Page_Image(ReportDocument& document, int index, int dotsPerInch = kPagePictureDpi);

}  // namespace korvane::gui
