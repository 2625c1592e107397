#pragma once

#include <QImage>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "charts/ChartDescription.h"
#include "report/ReportContent.h"
#include "report/ReportTemplate.h"

class QPainter;

// The report of one run, laid out: every page of the template filled from the
// report data, and painted on any device (preview, printer, PDF, pictures).
// The HTML and RTF writers take the same filled pages, so every output shows
// the same texts in the same places.

namespace korvane::gui {

// An object of a page as it prints.
struct PlacedObject {
  const report::TemplateObject* object = nullptr;
  QString text;                                   // of a text or memo
  std::optional<charts::ChartDescription> chart;  // a chart picture
  QImage picture;                                 // a picture file of the user's (the logo)
  QString image;                                  // a picture that comes with the program
};

struct PlacedPage {
  int record = 0;
  std::vector<PlacedObject> objects;  // the shown ones, in drawing order
};

class ReportDocument {
 public:
  ReportDocument(const report::ReportTemplate& layout, report::ReportContent& content);

  const report::ReportTemplate& layout() const { return layout_; }
  report::ReportContent& content() { return content_; }
  int pageCount() const { return static_cast<int>(pages_.size()); }
  // The record (system) a page belongs to, and how many records there are.
  int pageRecord(int index) const;
  int recordCount() const;

  // Page index (0-based) with its record made current, its texts answered
  // and its pictures loaded.
  PlacedPage place(int index);
  // Paints a placed page; the painter's origin is the sheet's top-left
  // corner and its device's resolution gives the scale.
  void paint(const PlacedPage& page, QPainter& painter) const;

  // The text of "[Date]"; today's date unless set.
  QString date;
  // What the written document calls itself (the project's name); the file's
  // name when empty.
  QString title;

  // The page designs that come with the program.
  static const report::ReportTemplate& Shipped_Layout();

 private:
  QString answer(std::string_view expression, int pageNumber);
  const QImage& userPicture(const std::string& path);

  const report::ReportTemplate& layout_;
  report::ReportContent& content_;
  std::vector<report::ReportPage> pages_;
  std::map<std::string, QImage> pictures_;
};

// A picture file of the user's, read with care: a file that is missing,
// unreadable, not a picture or larger than the report can use gives a null
// image. Large pictures are scaled down to at most maxSide pixels.
QImage Load_User_Picture(const QString& path, int maxSide = 1600);

}  // namespace korvane::gui
