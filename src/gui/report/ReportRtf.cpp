/*
 * Writes the report as RTF that keeps the page layout exactly. Each text and picture is an
 * absolutely positioned frame in twips, and frames and rules are drawing shapes. RtfPages::write
 * emits the header with the font table, a colour table of black and the report's blue, the title
 * and the paper and margins, then each placed page. Before every page after the first it emits a
 * page break. writePage gathers a page's shapes and frames separately and writes the shapes first
 * on a tiny paragraph. Output goes through a QSaveFile and appears only on commit.
 */
#include <QBuffer>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cmath>

#include "gui/charts/ChartRenderer.h"
#include "gui/report/ReportDocument.h"
#include "gui/report/ReportWriters.h"

// The report as RTF in exact layout: every text in a frame at its place on
// the page, frames and rules as drawing shapes behind the text, pictures
// embedded as PNG, the footer as text on each page.

namespace korvane::gui {

namespace {

using report::ObjectKind;
using report::TemplateObject;

// 1440 twips to the inch over 25.4 mm, about 56.69 twips per mm: 10 mm gives 567.
constexpr double kTwipsPerMillimetre = 1440 / 25.4;
constexpr double kEmuPerPoint = 12700;

int twips(double millimetres) {
  return static_cast<int>(std::lround(millimetres * kTwipsPerMillimetre));
}

// Text with RTF's special characters escaped and everything beyond ASCII as
// Unicode escapes.
QByteArray escaped(const QString& text) {
  QByteArray out;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    // Braces and backslashes are escaped. Control characters other than newline and tab are
    // dropped.
    if (u == '\\' || u == '{' || u == '}') {
      out += '\\';
      out += static_cast<char>(u);
    } else if (u == '\n') {
      out += "\\line ";
    } else if (u == '\t') {
      out += "\\tab ";
    } else if (u >= 0x20 && u < 0x80) {
      out += static_cast<char>(u);
    } else if (u >= 0x80) {
      out += "\\u" + QByteArray::number(static_cast<int16_t>(u)) + '?';
    }
  }
  return out;
}

QByteArray pngOf(const PlacedObject& p) {
  // All pictures are sized from the object's box in millimetres at kDocumentPictureDpi. A chart or
  // user picture is used as given, and a shipped image is treated as SVG.
  const double scale = kDocumentPictureDpi / 25.4;
  const QSize size(qRound(p.object->box.width * scale), qRound(p.object->box.height * scale));
  QImage image;
  if (p.chart) {
    image = chartImage(*p.chart, size, kDocumentPictureDpi);
  } else if (!p.picture.isNull()) {
    image = p.picture;
  } else {
    QSvgRenderer svg(p.image);
    if (!svg.isValid()) return {};
    // The SVG is scaled into the box keeping its proportions, on a transparent background.
    const QSize fitted = svg.defaultSize().scaled(size, Qt::KeepAspectRatio);
    image = QImage(fitted, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // An empty result means no picture. The caller then leaves the object out.
  if (!image.save(&buffer, "PNG")) return {};
  return bytes;
}

class RtfPages {
 public:
  explicit RtfPages(ReportDocument& document) : document_(document) {}

  WriteOutcome write(const QString& path, const ReportProgress& progress) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return WriteOutcome::Failed;
    const report::ReportTemplate& t = document_.layout();
    file.write(
        "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\n"
        "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
        "{\\colortbl;\\red0\\green0\\blue0;");
    const charts::Rgb b = report::kReportBlue;
    file.write(QStringLiteral("\\red%1\\green%2\\blue%3;}\n")
                   .arg(b.red)
                   .arg(b.green)
                   .arg(b.blue)
                   .toLatin1());
    if (!document_.title.isEmpty()) {
      file.write("{\\info{\\title " + escaped(document_.title) + "}}\n");
    }
    // The one margin value is used for all four sides.
    file.write(QStringLiteral("\\paperw%1\\paperh%2\\margl%3\\margr%3\\margt%3\\margb%3"
                              "\\viewkind1\\fet0\\sectd\n")
                   .arg(twips(t.paperWidth))
                   .arg(twips(t.paperHeight))
                   .arg(twips(t.margin))
                   .toLatin1());
    const int total = document_.recordCount();
    for (int i = 0; i < document_.pageCount(); ++i) {
      if (progress && !progress(document_.pageRecord(i), total)) {
        // cancelWriting discards the partial file. A Failed return below also discards it, since
        // nothing is committed.
        file.cancelWriting();
        return WriteOutcome::Cancelled;
      }
      // The break sits in its own 1-point paragraph (\fs2 is half-points), so it adds almost no
      // height.
      if (i > 0) file.write("\\pard\\plain\\fs2\\page\\par\n");
      if (!writePage(file, document_.place(i))) return WriteOutcome::Failed;
    }
    file.write("}\n");
    if (!file.commit()) return WriteOutcome::Failed;
    if (progress) progress(total, total);
    return WriteOutcome::Written;
  }

 private:
  QByteArray position(const report::Box& box) const {
    const double m = document_.layout().margin;
    // Positions are relative to the page in both directions. The negative \absh value makes the
    // height exact, and it is at least 1 twip so a zero-height box stays exact.
    return QStringLiteral("\\pvpg\\phpg\\posx%1\\posy%2\\absw%3\\absh-%4\\dfrmtxtx0\\dfrmtxty0")
        .arg(twips(m + box.x))
        .arg(twips(m + box.y))
        .arg(twips(box.width))
        .arg(std::max(1, twips(box.height)))
        .toLatin1();
  }

  QByteArray shape(const TemplateObject& o) {
    const double m = document_.layout().margin;
    const report::Box& b = o.box;
    const bool rule = o.kind == ObjectKind::Rule;
    // The corners are page coordinates. A rule uses its top edge twice, so it is a horizontal
    // line, and gets a different shape type from a frame's box.
    return QStringLiteral(
               "{\\shp{\\*\\shpinst\\shpleft%1\\shptop%2\\shpright%3\\shpbottom%4\\shpfhdr0"
               "\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt1"
               "\\shpz%5{\\sp{\\sn shapeType}{\\sv %6}}{\\sp{\\sn fFilled}{\\sv 0}}"
               "{\\sp{\\sn lineWidth}{\\sv %7}}}}")
        .arg(twips(m + b.x))
        .arg(twips(m + b.y))
        .arg(twips(m + b.x + b.width))
        .arg(twips(m + b.y + (rule ? 0 : b.height)))
        .arg(shapes_++)
        .arg(rule ? 20 : 1)
        .arg(std::lround(o.penWidth * kEmuPerPoint))
        .toLatin1();
  }

  QByteArray text(const PlacedObject& p) const {
    const TemplateObject& o = *p.object;
    const double points = report::Font_Points(o.size);
    QByteArray out = "\\pard\\plain" + position(o.box);
    out += o.align == report::Align::Right    ? "\\qr"
           : o.align == report::Align::Center ? "\\qc"
                                              : "\\ql";
    if (o.kind == ObjectKind::Text) {
      // One line, centred in its box as on paper.
      const double line = points * 1.15 * 25.4 / 72;
      out += "\\sb" + QByteArray::number(std::max(0, twips((o.box.height - line) / 2)));
    }
    // \fs counts half-points, so 10 pt gives \fs20.
    out += "\\f0\\fs" + QByteArray::number(std::lround(points * 2));
    if (o.bold) out += "\\b";
    if (o.underline) out += "\\ul";
    out += o.blue ? "\\cf2 " : "\\cf1 ";
    QString shown = p.text;
    if (o.kind == ObjectKind::Text) shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    out += escaped(shown) + "\\par\n";
    return out;
  }

  QByteArray picture(const PlacedObject& p) const {
    const QByteArray png = pngOf(p);
    if (png.isEmpty()) return {};
    const QImage image = QImage::fromData(png, "PNG");
    const report::Box& b = p.object->box;
    QSizeF shown(b.width, b.height);
    // The picture is fitted into its box keeping proportions. The goal sizes in twips set its size
    // on paper, and \picw and \pich give its pixels.
    shown = QSizeF(image.size()).scaled(shown, Qt::KeepAspectRatio);
    QByteArray out = "\\pard\\plain" + position(b) + "\\ql{\\pict\\pngblip";
    out += QStringLiteral("\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4\n")
               .arg(image.width())
               .arg(image.height())
               .arg(twips(shown.width()))
               .arg(twips(shown.height()))
               .toLatin1();
    const QByteArray hex = png.toHex();
    // The PNG is written as hex, broken into 128-character lines.
    for (qsizetype at = 0; at < hex.size(); at += 128) out += hex.mid(at, 128) + '\n';
    out += "}\\par\n";
    return out;
  }

  bool writePage(QSaveFile& file, const PlacedPage& page) {
    QByteArray shapes;
    QByteArray frames;
    for (const PlacedObject& p : page.objects) {
      switch (p.object->kind) {
        case ObjectKind::Frame:
        case ObjectKind::Rule:
          shapes += shape(*p.object);
          break;
        case ObjectKind::Text:
        case ObjectKind::Memo:
          frames += text(p);
          break;
        case ObjectKind::Picture:
          frames += picture(p);
          break;
      }
    }
    // The shapes hang on a tiny paragraph at the top of the page.
    file.write("\\pard\\plain\\fs2 " + shapes + "\\par\n");
    return file.write(frames) == frames.size();
  }

  ReportDocument& document_;
  int shapes_ = 1;
};

}  // namespace

WriteOutcome Write_Rtf(ReportDocument& document, const QString& path,
                       const ReportProgress& progress) {
  return RtfPages(document).write(path, progress);
}

}  // namespace korvane::gui
