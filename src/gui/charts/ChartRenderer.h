#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

#include "charts/ChartDescription.h"

class QChart;
class QPainter;

// Draws the core's chart descriptions with Qt Charts: on screen in a chart
// view, and on any paint device (printer, PDF, picture) through the same
// chart, so that every output shows the same title, axes, bars and marks.

namespace korvane::gui {

// A new chart showing the description; the caller owns it.
std::unique_ptr<QChart> newChart(const charts::ChartDescription& description);

// Replaces everything the chart shows with the description: a chart view
// keeps its chart and is given new contents after every calculation.
void loadChart(QChart& chart, const charts::ChartDescription& description);

// Draws the description into target, in the painter's device coordinates.
// Text stays text on vector devices (PDF, printer).
void drawChart(const charts::ChartDescription& description, QPainter& painter,
               const QRectF& target);

// The chart as a picture of that many pixels at that resolution; fonts keep
// their size in points, so a higher resolution gives a sharper picture.
QImage chartImage(const charts::ChartDescription& description, const QSize& pixels,
                  int dotsPerInch = 96);

// What a screen reader says for the chart: its title, its axes and every
// shown point of every named series as "x: value".
QString chartAccessibleText(const charts::ChartDescription& description);

// The texts of the value marks the chart draws, in drawing order.
QStringList valueMarkTexts(const QChart& chart);

}  // namespace korvane::gui
