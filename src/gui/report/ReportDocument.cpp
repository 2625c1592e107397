/*
 * Turns the report layout and content into drawable pages. The shipped layout is parsed once from
 * a Qt resource. A ReportDocument takes the content's page list at construction. place(index)
 * selects that page's record in the content, then resolves every object of the page's design into
 * a PlacedObject with its final text, chart, user picture or built-in image, leaving out hidden
 * and empty ones. paint draws a placed page on any painter, converting the layout's millimetres at
 * the device's resolution. Because place changes the content's selected record, each page is
 * placed just before it is painted.
 */
#include "gui/report/ReportDocument.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QSvgRenderer>
#include <stdexcept>

#include "gui/charts/ChartRenderer.h"
#include "gui/platform/QtText.h"

namespace korvane::gui {

namespace {

using report::ObjectKind;
using report::TemplateObject;

constexpr double kMillimetresPerInch = 25.4;
constexpr double kPointsPerInch = 72;
// A logo file larger than this is not a logo.
constexpr qint64 kMaxPictureBytes = 32LL * 1024 * 1024;
// A picture with a side above this many pixels is refused before its pixels are decoded.
constexpr int kMaxPictureSide = 12000;

QColor colour(charts::Rgb rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

QFont fontOf(const TemplateObject& o) {
  QFont font(QStringLiteral("Arial"));
  font.setStyleHint(QFont::SansSerif);
  // Font_Points turns the template's size value into points; Arial is asked for, with any
  // sans-serif face as the fallback.
  font.setPointSizeF(report::Font_Points(o.size));
  font.setBold(o.bold);
  font.setUnderline(o.underline);
  return font;
}

Qt::Alignment alignmentOf(const TemplateObject& o) {
  switch (o.align) {
    case report::Align::Right:
      return Qt::AlignRight;
    case report::Align::Center:
      return Qt::AlignHCenter;
    case report::Align::Left:
      break;
  }
  return Qt::AlignLeft;
}

// Fits a picture into its box without stretching it, at the box's top left.
QRectF fitted(const QSizeF& picture, const QRectF& box) {
  // Example: a 400 by 200 picture in a 100 by 100 box is drawn 100 by 50 at the box's top left. An
  // empty picture gets an empty rectangle.
  if (picture.isEmpty()) return {};
  const QSizeF size = picture.scaled(box.size(), Qt::KeepAspectRatio);
  return QRectF(box.topLeft(), size);
}

}  // namespace

QImage Load_User_Picture(const QString& path, int maxSide) {
  const QFileInfo info(path);
  // An empty path, something that is not a file, or a file over 32 MiB gives a null image.
  if (path.isEmpty() || !info.isFile() || info.size() > kMaxPictureBytes) return {};
  QImageReader reader(path);
  reader.setAutoTransform(true);
  // The size is read before the pixels are decoded, so an oversized picture costs no decoding.
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) {
    return {};
  }
  if (size.width() > maxSide || size.height() > maxSide) {
    // Example: 4000 by 3000 with maxSide 1000 is decoded at 1000 by 750.
    reader.setScaledSize(size.scaled(maxSide, maxSide, Qt::KeepAspectRatio));
  }
  QImage image;
  if (!reader.read(&image)) return {};
  return image;
}

const report::ReportTemplate& ReportDocument::Shipped_Layout() {
  // Parsed on first use only. A missing or damaged resource throws from that call, and since the
  // static was not initialised, the next call tries again.
  static const report::ReportTemplate layout = [] {
    QFile file(QStringLiteral(":/report/EnergyReport.layout"));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("the report layout is missing");
    const QByteArray bytes = file.readAll();
    std::string error;
    auto parsed = report::Parse_Report_Template(
        std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), error);
    if (!parsed) throw std::runtime_error("the report layout is damaged: " + error);
    return std::move(*parsed);
  }();
  return layout;
}

ReportDocument::ReportDocument(const report::ReportTemplate& layout, report::ReportContent& content)
    : date(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)),
      layout_(layout),
      content_(content),
      pages_(content.Pages()) {}

int ReportDocument::pageRecord(int index) const {
  return pages_.at(static_cast<size_t>(index)).record;
}

int ReportDocument::recordCount() const {
  // The count relies on the last page having the highest record number; no pages means no records.
  return pages_.empty() ? 0 : pages_.back().record + 1;
}

// Data-set fields come first, then the names Date, Page# and TotalPages#; any other expression
// expands to nothing.
QString ReportDocument::answer(std::string_view expression, int pageNumber) {
  if (const auto field = report::Data_Set_Field(expression)) {
    return toQString(content_.Field_Value(*field));
  }
  if (expression == "Date") return date;
  if (expression == "Page#") return QString::number(pageNumber);
  if (expression == "TotalPages#") return QString::number(pageCount());
  return {};
}

const QImage& ReportDocument::userPicture(const std::string& path) {
  auto found = pictures_.find(path);
  if (found == pictures_.end()) {
    // Each path is loaded once and cached, a failed load too, so an unreadable file is not read
    // again for later pages.
    found = pictures_.emplace(path, Load_User_Picture(toQString(path))).first;
  }
  return found->second;
}

PlacedPage ReportDocument::place(int index) {
  const report::ReportPage& page = pages_.at(static_cast<size_t>(index));
  // Selecting the record first makes Object_Content and Field_Value answer for this page.
  content_.Select_Record(page.record);
  PlacedPage placed;
  placed.record = page.record;
  const char* names[] = {"", "Page1", "Page2", "Page3", "Page4", "Page5"};
  const report::PageTemplate* design = layout_.page(names[static_cast<int>(page.design)]);
  if (!design) throw std::runtime_error("the report layout lacks a page design");
  for (const TemplateObject& o : design->objects) {
    PlacedObject p{&o, {}, {}, {}, {}};
    report::ObjectContent content;
    // Unnamed objects keep a default ObjectContent and never ask the content.
    if (!o.name.empty()) content = content_.Object_Content(o.name);
    if (!content.visible) continue;
    if (o.kind == ObjectKind::Text || o.kind == ObjectKind::Memo) {
      // Text from the content replaces the template's text; either one is expanded, with page
      // numbers counted from 1.
      const std::string text = content.text ? *content.text : o.text;
      std::string expanded = report::Expand_Text(
          text, [&](std::string_view e) { return answer(e, index + 1).toStdString(); });
      p.text = toQString(expanded);
    } else if (o.kind == ObjectKind::Picture) {
      // A chart from the content comes first, then a user picture file, then the template's own
      // image; with none of these the object is left out.
      if (content.chart) {
        p.chart = std::move(content.chart);
      } else if (content.pictureFile) {
        p.picture = userPicture(*content.pictureFile);
        // A picture that cannot be read leaves its object empty.
        if (p.picture.isNull()) continue;
      } else if (!o.image.empty()) {
        p.image = toQString(o.image);
      } else {
        continue;
      }
    }
    placed.objects.push_back(std::move(p));
  }
  return placed;
}

void ReportDocument::paint(const PlacedPage& page, QPainter& painter) const {
  const double dpi = painter.device()->logicalDpiX();
  // Example: at 300 dpi, 25.4 mm is 300 device pixels; the layout margin is added to each box's
  // left and top.
  const auto mm = [dpi](double v) { return v * dpi / kMillimetresPerInch; };
  const double m = layout_.margin;
  const auto area = [&](const report::Box& b) {
    return QRectF(mm(m + b.x), mm(m + b.y), mm(b.width), mm(b.height));
  };
  const auto pen = [&](const TemplateObject& o) {
    // Pen width from points: 1 point at 300 dpi is about 4.2 pixels.
    return QPen(Qt::black, o.penWidth * dpi / kPointsPerInch, Qt::SolidLine, Qt::SquareCap);
  };
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const PlacedObject& p : page.objects) {
    const TemplateObject& o = *p.object;
    const QRectF box = area(o.box);
    switch (o.kind) {
      case ObjectKind::Text:
      case ObjectKind::Memo: {
        painter.setFont(fontOf(o));
        painter.setPen(o.blue ? colour(report::kReportBlue) : QColor(Qt::black));
        if (o.kind == ObjectKind::Text) {
          QString line = p.text;
          // A Text object is one line, centred vertically in its box, so line breaks become
          // spaces.
          line.replace(QLatin1Char('\n'), QLatin1Char(' '));
          painter.drawText(box, static_cast<int>(alignmentOf(o) | Qt::AlignVCenter), line);
        } else {
          painter.save();
          // A Memo wraps from the top and is clipped to its box; its own save and restore keep the
          // clip off the objects after it.
          painter.setClipRect(box);
          painter.drawText(box, static_cast<int>(alignmentOf(o) | Qt::AlignTop | Qt::TextWordWrap),
                           p.text);
          painter.restore();
        }
        break;
      }
      case ObjectKind::Frame:
        painter.setPen(pen(o));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        break;
      case ObjectKind::Rule:
        painter.setPen(pen(o));
        painter.drawLine(box.topLeft(), box.topRight());
        break;
      case ObjectKind::Picture:
        if (p.chart) {
          drawChart(*p.chart, painter, box);
        } else if (!p.picture.isNull()) {
          painter.drawImage(fitted(QSizeF(p.picture.size()), box), p.picture);
        } else if (!p.image.isEmpty()) {
          QSvgRenderer svg(p.image);
          // Built-in images are drawn as SVG, fitted to the box; one that does not parse draws
          // nothing.
          if (svg.isValid()) svg.render(&painter, fitted(svg.defaultSize(), box));
        }
        break;
    }
  }
  // Restoring undoes the render hints, font, pen and brush set for the objects.
  painter.restore();
}

}  // namespace korvane::gui
