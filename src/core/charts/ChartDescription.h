#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "wizard/DutyCycleCheck.h"

// A chart as plain data: everything the screen, the printer, the pictures and
// the report draw, so that none of them decides a title, a unit or a colour
// on its own.

namespace korvane::charts {

using Rgb = wizard::Rgb;

// The colours of the charts' series.
inline constexpr Rgb kDutyCycleColour = wizard::kDutyBarColour;
inline constexpr Rgb kPresentColour{255, 0, 0};      // the present control: red
inline constexpr Rgb kDriveColour{0, 0, 255};        // the drive: blue
inline constexpr Rgb kSavingsBarColour{0, 255, 0};   // lime
inline constexpr Rgb kSavingsLineColour{0, 0, 255};  // blue
inline constexpr Rgb kZeroLineColour{0, 0, 0};

// How a chart writes a number: a prefix, then the value rounded to a number of
// decimals (halves away from zero) with its whole part grouped in thousands,
// as the result texts are ("#,##0" is 0 decimals, "#,##0.0" one).
struct ValueFormat {
  std::string prefix;
  int decimals = 0;
  std::string thousandsSeparator = ",";

  std::string text(double value) const;
  bool operator==(const ValueFormat&) const = default;
};

struct Axis {
  std::string title;
  std::optional<double> min;        // empty: the axis finds its own
  std::optional<double> max;        // empty: the axis finds its own
  std::optional<double> labelStep;  // empty: the axis finds its own
  ValueFormat labelFormat;

  bool operator==(const Axis&) const = default;
};

enum class SeriesKind { Bar, Line };

// What a series stands for; the "Show values:" lists pick series by it.
enum class SeriesRole {
  Values,    // the only data series of its chart
  Present,   // the present control
  Drive,     // the drive
  ZeroLine,  // the payback chart's line at 0
};

struct ChartPoint {
  double x = 0;
  double y = 0;

  bool operator==(const ChartPoint&) const = default;
};

struct Series {
  std::string title;
  SeriesKind kind = SeriesKind::Bar;
  SeriesRole role = SeriesRole::Values;
  Rgb colour{0, 0, 0};
  std::vector<ChartPoint> points;  // bars are centred on their x
  ValueFormat valueFormat;         // of the value marks
  bool marksVisible = false;

  bool operator==(const Series&) const = default;
};

// The six charts of a system; the project's payback chart is a Payback chart.
enum class ChartKind {
  DutyCycle = 0,
  Payback,
  PowerRequired,
  AnnualEnergyUsage,
  EnergySavings,
  AnnualCo2Emissions,
};
inline constexpr int kChartKindCount = 6;
inline constexpr std::array<ChartKind, kChartKindCount> kChartKinds = {
    ChartKind::DutyCycle,         ChartKind::Payback,       ChartKind::PowerRequired,
    ChartKind::AnnualEnergyUsage, ChartKind::EnergySavings, ChartKind::AnnualCo2Emissions};

struct ChartDescription {
  ChartKind kind = ChartKind::DutyCycle;
  std::string title;
  Axis x;
  Axis y;
  std::vector<Series> series;
  double barWidthPercent = 0;  // of every bar series; 0 when there are none
  bool legendVisible = false;

  bool operator==(const ChartDescription&) const = default;
};

// One item of a "Show values:" list: its caption and the series whose value
// marks it shows (none for "None").
struct ShowValuesItem {
  std::string_view caption;
  std::optional<SeriesRole> shows;
};

// The title of the drive's series, which is also its "Show values:" item.
inline constexpr std::string_view kDriveTitle = "Drive";

// The tab caption of a chart kind, its title for a system or project name,
// and its "Show values:" list, first item "None".
std::string_view tabCaption(ChartKind kind);
std::string chartTitle(ChartKind kind, std::string_view name);
std::span<const ShowValuesItem> showValuesItems(ChartKind kind);

inline constexpr std::string_view kShowValuesCaption = "Show values:";
inline constexpr std::string_view kXAxisMaxCaption = "X-axis Max:";
inline constexpr std::string_view kXAxisMaxHint = "Select maximum range";
// "X-axis Max:" choice i sets the payback axis to i + 1 years.
inline constexpr std::array<std::string_view, 5> kXAxisMaxChoices = {"1 Year", "2 Years", "3 Years",
                                                                     "4 Years", "5 Years"};
inline constexpr int kDefaultXAxisMaxChoice = 4;

// Shows the value marks the chosen "Show values:" item stands for and hides
// the others. An item the chart's list does not have changes nothing.
void applyShowValues(ChartDescription& chart, int item);

// Sets a payback chart's x-axis maximum to choice + 1 years; the series keep
// all their years. Other charts, and a choice the list does not have, are
// left as they are.
void applyXAxisMax(ChartDescription& chart, int choice);

}  // namespace korvane::charts
