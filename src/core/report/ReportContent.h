#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/ChartDescription.h"

// What the savings report prints, as the page renderer asks for it: which
// pages in which order, and for each named object and data-set field of the
// template its content for the record being printed. The report data
// implements it over the project; the renderer (screen, printer, PDF,
// pictures) draws whatever it answers and decides nothing itself.

namespace korvane::report {

// The five page designs of the template.
enum class PageDesign { Summary = 1, SystemData = 2, Charts1 = 3, Charts2 = 4, Charts3 = 5 };

// One printed page: its design and the record (0-based position in the
// report's system order) whose values fill it; the summary has record 0.
struct ReportPage {
  PageDesign design = PageDesign::Summary;
  int record = 0;
  bool operator==(const ReportPage&) const = default;
};

// What a named object of the template shows. Text objects take text;
// picture objects take a file (the company logo) or a chart.
struct ObjectContent {
  bool visible = true;
  std::optional<std::string> text;  // empty: the template's own text stays
  std::optional<std::string> pictureFile;
  std::optional<charts::ChartDescription> chart;
};

class ReportContent {
 public:
  virtual ~ReportContent() = default;

  // Every page of this run, in print order.
  virtual std::vector<ReportPage> Pages() = 0;
  // Makes a record current before its page prints; a record of another
  // system than the last recalculates that system (and its charts) first.
  virtual void Select_Record(int record) = 0;
  // A data-set field of the current record ("Application_Name"), compared
  // without case; unknown names are empty.
  virtual std::string Field_Value(std::string_view name) = 0;
  // A named object of the template ("Co2Label", "Energy_Picture1"), compared
  // without case; unknown names leave the object as the template has it.
  virtual ObjectContent Object_Content(std::string_view name) = 0;
  // An RTF copy of the report leaves out the object "Frame1".
  virtual void Set_Rtf_Export(bool rtf) = 0;
};

}  // namespace korvane::report
