#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/ChartDescription.h"

// The report's page designs as data, read from the layout file that ships
// with the program: what each page holds, where, and in which style. The
// renderers draw it; nothing here knows how.

namespace korvane::report {

enum class ObjectKind { Text, Memo, Picture, Frame, Rule };
enum class FontSize { Small, Normal, Large };
enum class Align { Left, Right, Center };

// Millimetres from the top-left corner of the printable area.
struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool operator==(const Box&) const = default;
};

struct TemplateObject {
  ObjectKind kind = ObjectKind::Text;
  std::string name;  // empty for an object the program never fills
  Box box;
  FontSize size = FontSize::Normal;
  bool bold = false;
  bool underline = false;
  bool blue = false;
  Align align = Align::Left;
  bool keepAspect = false;
  double penWidth = 0.5;  // points, of frames and rules
  std::string image;      // a picture that comes with the program
  std::string text;       // may hold [ArrayDS."FIELD"], [Date], [Page#], [TotalPages#]
};

struct PageTemplate {
  std::string name;
  std::vector<TemplateObject> objects;  // in drawing order, the footer's last
};

struct ReportTemplate {
  double paperWidth = 215.9;
  double paperHeight = 279.4;
  double margin = 10;
  std::vector<PageTemplate> pages;

  double printableWidth() const { return paperWidth - 2 * margin; }
  double printableHeight() const { return paperHeight - 2 * margin; }
  // The page design of that name, compared without case; nothing if none.
  const PageTemplate* page(std::string_view name) const;
};

// Reads a layout; on a line it cannot read, says which and why in error.
std::optional<ReportTemplate> Parse_Report_Template(std::string_view text, std::string& error);

// The points of the three font sizes.
double Font_Points(FontSize size);
// The blue of headings and identification values.
inline constexpr charts::Rgb kReportBlue{0, 51, 153};

// A text with its bracketed expressions replaced by what answer gives for
// each: "ArrayDS.\"Application_Name\"", "Date", "Page#", "TotalPages#".
// Brackets without a closing one stay as they are.
std::string Expand_Text(std::string_view text,
                        const std::function<std::string(std::string_view)>& answer);

// The field name of an expression like ArrayDS."Application_Name"; nothing
// for an expression that is not a data-set field.
std::optional<std::string_view> Data_Set_Field(std::string_view expression);

}  // namespace korvane::report
