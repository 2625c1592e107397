/*
 * Writes the report as one HTML page file plus a folder "<name>_files" of pictures, placing every
 * object absolutely in millimetres so the page matches print. HtmlPages::write makes the pictures
 * folder, writes the head and then each placed page through writePage, which emits one element per
 * object. picture copies shipped images or renders charts and user pictures to PNG files. The page
 * file is a QSaveFile and appears only on commit, after all pages; both names are added to files
 * for the caller's staging.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include "gui/charts/ChartRenderer.h"
#include "gui/platform/QtText.h"
#include "gui/report/ReportDocument.h"
#include "gui/report/ReportWriters.h"

namespace korvane::gui {

namespace {

using report::ObjectKind;
using report::TemplateObject;

// Two decimals in millimetres: 12.5 gives "12.50mm".
QString mm(double v) {
  return QString::number(v, 'f', 2) + QStringLiteral("mm");
}

// Any alignment other than right or center is written as left.
QString alignOf(const TemplateObject& o) {
  switch (o.align) {
    case report::Align::Right:
      return QStringLiteral("right");
    case report::Align::Center:
      return QStringLiteral("center");
    case report::Align::Left:
      break;
  }
  return QStringLiteral("left");
}

// Font size comes from report::Font_Points, and the blue colour comes from the report's shared
// blue, as in the RTF copy.
QString textStyle(const TemplateObject& o) {
  QString style = QStringLiteral("font-size:%1pt;text-align:%2;")
                      .arg(report::Font_Points(o.size))
                      .arg(alignOf(o));
  if (o.bold) style += QStringLiteral("font-weight:bold;");
  if (o.underline) style += QStringLiteral("text-decoration:underline;");
  if (o.blue) {
    const charts::Rgb b = report::kReportBlue;
    style += QStringLiteral("color:rgb(%1,%2,%3);").arg(b.red).arg(b.green).arg(b.blue);
  }
  return style;
}

class HtmlPages {
 public:
  HtmlPages(ReportDocument& document, QString folder, QString name)
      : document_(document),
        folder_(std::move(folder)),
        pictures_(name + QStringLiteral("_files")),
        name_(std::move(name)) {}

  WriteOutcome write(const ReportProgress& progress, QStringList& files) {
    // The pictures folder is made first because writePage saves picture files into it while
    // writing.
    if (!QDir(folder_).mkpath(pictures_)) return WriteOutcome::Failed;
    QSaveFile file(QDir(folder_).filePath(name_ + QStringLiteral(".html")));
    if (!file.open(QIODevice::WriteOnly)) return WriteOutcome::Failed;
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    head(out);
    const int total = document_.recordCount();
    for (int i = 0; i < document_.pageCount(); ++i) {
      // Returning here skips commit, so the QSaveFile's temporary file is discarded. Pictures
      // already saved stay in the caller's stage.
      if (progress && !progress(document_.pageRecord(i), total)) return WriteOutcome::Cancelled;
      const PlacedPage page = document_.place(i);
      if (!writePage(out, page, i + 1)) return WriteOutcome::Failed;
    }
    out << "</body>\n</html>\n";
    out.flush();
    // commit moves the finished file into place and reports any earlier write error.
    if (!file.commit()) return WriteOutcome::Failed;
    // The page file comes first, then the pictures folder. The stage commit moves the folder as a
    // whole.
    files << name_ + QStringLiteral(".html") << pictures_;
    if (progress) progress(total, total);
    return WriteOutcome::Written;
  }

 private:
  void head(QTextStream& out) {
    const report::ReportTemplate& t = document_.layout();
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<title>" << (document_.title.isEmpty() ? name_ : document_.title).toHtmlEscaped()
        << " - KORVANE Energy Savings Estimator</title>\n"
        << "<style>\n"
        << "body { margin: 0; font-family: Arial, 'Liberation Sans', Helvetica, sans-serif; }\n"
        << ".page { position: relative; overflow: hidden; width: " << mm(t.paperWidth)
        << "; height: " << mm(t.paperHeight) << "; border-bottom: 1px dashed #999; "
        << "page-break-after: always; }\n"
        << ".o { position: absolute; margin: 0; white-space: nowrap; }\n"
        << ".m { position: absolute; margin: 0; white-space: pre-wrap; overflow: hidden; }\n"
        << ".f { position: absolute; box-sizing: border-box; border: solid #000; }\n"
        << "img { position: absolute; }\n"
        << "</style>\n</head>\n<body>\n";
  }

  // Template boxes are measured from the margin, so the margin is added. A 20 mm margin and x = 5
  // give left:25.00mm.
  QString place(const report::Box& b) const {
    const double m = document_.layout().margin;
    return QStringLiteral("left:%1;top:%2;width:%3;").arg(mm(m + b.x), mm(m + b.y), mm(b.width));
  }

  // The picture of an object as a file beside the page; its name relative
  // to the page, empty when it could not be written.
  QString picture(const PlacedObject& p, int page, int number) {
    const QString dir = QDir(folder_).filePath(pictures_);
    // A shipped picture is copied once under its own file name, and later pages reuse that copy.
    // The copy is made readable to all, since the page may be served from anywhere.
    if (!p.image.isEmpty()) {
      const QString file = QFileInfo(p.image).fileName();
      const QString target = QDir(dir).filePath(file);
      if (!QFileInfo::exists(target) && !QFile::copy(p.image, target)) return {};
      QFile::setPermissions(
          target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
      return pictures_ + QLatin1Char('/') + file;
    }
    // Pages and pictures are numbered: the second picture on page 3 becomes "page-003-2.png".
    const QString file =
        QStringLiteral("page-%1-%2.png").arg(page, 3, 10, QLatin1Char('0')).arg(number);
    QImage image = p.picture;
    if (p.chart) {
      // A chart is drawn at kDocumentPictureDpi for the box's size in millimetres. A user picture
      // is saved as it was placed.
      const double scale = kDocumentPictureDpi / 25.4;
      const QSize size(qRound(p.object->box.width * scale), qRound(p.object->box.height * scale));
      image = chartImage(*p.chart, size, kDocumentPictureDpi);
    }
    if (!image.save(QDir(dir).filePath(file), "PNG")) return {};
    return pictures_ + QLatin1Char('/') + file;
  }

  bool writePage(QTextStream& out, const PlacedPage& page, int number) {
    out << "<div class=\"page\" id=\"page-" << number << "\">\n";
    int pictureNumber = 0;
    for (const PlacedObject& p : page.objects) {
      const TemplateObject& o = *p.object;
      const report::Box& b = o.box;
      switch (o.kind) {
        case ObjectKind::Text:
          // A text is a single line: newlines become spaces, and a line height equal to the box
          // height centres it vertically.
          out << "<p class=\"o\" style=\"" << place(b) << "height:" << mm(b.height)
              << ";line-height:" << mm(b.height) << ";" << textStyle(o) << "\">"
              << QString(p.text).replace(QLatin1Char('\n'), QLatin1Char(' ')).toHtmlEscaped()
              << "</p>\n";
          break;
        case ObjectKind::Memo:
          // A memo keeps its newlines through the stylesheet's pre-wrap and is clipped to its box.
          out << "<p class=\"m\" style=\"" << place(b) << "height:" << mm(b.height) << ";"
              << textStyle(o) << "\">" << p.text.toHtmlEscaped() << "</p>\n";
          break;
        case ObjectKind::Frame:
          out << "<div class=\"f\" style=\"" << place(b) << "height:" << mm(b.height)
              << ";border-width:" << o.penWidth << "pt\"></div>\n";
          break;
        case ObjectKind::Rule:
          // A rule is a zero-height box with only its top border drawn, at the object's pen width.
          out << "<div class=\"f\" style=\"" << place(b) << "height:0;border-width:" << o.penWidth
              << "pt 0 0 0\"></div>\n";
          break;
        case ObjectKind::Picture: {
          const QString source = picture(p, number, ++pictureNumber);
          // A picture that cannot be written fails the whole page, and with it the export.
          if (source.isEmpty()) return false;
          QString alt = p.chart ? toQString(p.chart->title) : QStringLiteral("Company logo");
          // The alt text is the chart's title for a chart and "KORVANE" for a shipped image.
          // Otherwise it is "Company logo".
          if (!p.image.isEmpty()) alt = QStringLiteral("KORVANE");
          out << "<img src=\"" << source.toHtmlEscaped() << "\" alt=\"" << alt.toHtmlEscaped()
              << "\" style=\"" << place(b) << "height:" << mm(b.height)
              << ";object-fit:contain;object-position:left top\">\n";
          break;
        }
      }
    }
    out << "</div>\n";
    // A stream error on this page, for example a full disk, turns the write into Failed.
    return out.status() == QTextStream::Ok;
  }

  ReportDocument& document_;
  QString folder_;
  QString pictures_;
  QString name_;
};

}  // namespace

WriteOutcome Write_Html(ReportDocument& document, const QString& folder, const QString& name,
                        const ReportProgress& progress, QStringList& files) {
  return HtmlPages(document, folder, name).write(progress, files);
}

}  // namespace korvane::gui
