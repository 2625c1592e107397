/*
 * Tests the chart layer. Descriptions come from charts::buildSystemCharts and are drawn by
 * chartImage, newChart, drawChart and chartAccessibleText; ResultChartsView then shows them in
 * tabs with their own choice lists. The ChartsTest fixture builds a project with one reference fan
 * and gives its ten rows flows and time shares. build() recomputes the charts from the current
 * project, so a test can change the fan and build again. Picture checks lay the same description
 * out in a QGraphicsScene at the picture's size, so that mapToPosition gives the pixel where a
 * value must land. PDF checks read text with pdftotext and skip that part when the tool is absent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include "FindChild.h"
#include "ReferenceSystem.h"
#include "charts/SystemCharts.h"
#include "gui/charts/ChartRenderer.h"
#include "gui/charts/ResultChartsView.h"
#include "platform/BoundLabel.h"

namespace korvane::gui {
namespace {

using charts::ChartDescription;
using charts::ChartKind;
using charts::ChartPoint;
using charts::Series;
using charts::SeriesKind;
using korvane::testing::child;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Every rendered picture uses this size. The scene layout in the bar test uses it too, so that
// positions in the layout and pixels in the image match.
const QSize kPicture(800, 500);

QCategoryAxis* axisOf(const QChart& chart, Qt::Orientation orientation) {
  const auto axes = chart.axes(orientation);
  // Only the first axis of the given orientation is looked at. The result is null when there is
  // none or when that axis is not a QCategoryAxis.
  return axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(axes.first());
}

QLineSeries* lineNamed(const QChart& chart, const QString& name) {
  // Returns the first series with the name. The cast gives null when that series is not a line
  // series.
  for (QAbstractSeries* s : chart.series()) {
    if (s->name() == name) return qobject_cast<QLineSeries*>(s);
  }
  return nullptr;
}

// The text of a PDF, or nothing where pdftotext is not installed.
std::optional<QString> pdfText(const QString& path) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) return std::nullopt;
  QProcess p;
  // The "-" output argument makes pdftotext write the text to standard output, which is read once
  // the process ends.
  p.start(tool, {path, QStringLiteral("-")});
  p.waitForFinished();
  return QString::fromUtf8(p.readAllStandardOutput());
}

bool isPdf(const QString& path) {
  QFile f(path);
  // Besides the "%PDF-" header, the file must exceed 1000 bytes, so a file holding little more
  // than a header fails.
  return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-" && f.size() > 1000;
}

// The reference fan's charts: nine operated rows at flows 100..20 %.
class ChartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    korvane::testing::setFactoryFanCurves(project);
    fan = &korvane::testing::addReferenceFan(project);
    fan->Set_Identification("AHU-3");
    for (int p = 1; p <= 10; ++p) {
      // Row p gets flow 110 − 10·p: row 1 gets 100, row 9 gets 20 and row 10 gets 10.
      fan->Set_FlowPercent(p, static_cast<std::uint16_t>(110 - 10 * p));
      // kTimes sums to 100 (1+2+9+17+24+17+13+11+6+0). Its last entry is 0, so the row at flow 10
      // has no time share.
      fan->Set_TimePercent(p, static_cast<std::uint16_t>(kTimes[p - 1]));
    }
  }
  charts::SystemCharts build() {
    // The charts are built for system number 1 with the fixture's display settings.
    auto built = charts::buildSystemCharts(project, 1, display);
    EXPECT_TRUE(built.has_value());
    // When building fails, the expectation marks the test failed and an empty set is returned, so
    // the test can still run to its end.
    return built.value_or(charts::SystemCharts{});
  }

  static constexpr int kTimes[10] = {1, 2, 9, 17, 24, 17, 13, 11, 6, 0};
  model::EnergyModel model;
  model::TVexEnergyProjectAnalysis& project = model.project;
  model::TVexEnergySystemAnalysis* fan = nullptr;
  model::ResultDisplay display;
};

// The horizontal runs of a colour along one row of a picture, by centre.
std::vector<double> runCentres(const QImage& image, int row, QRgb colour) {
  std::vector<double> centres;
  int start = -1;
  // The loop runs one step past the last column and treats that step as off. This closes a run
  // that touches the right edge.
  for (int x = 0; x <= image.width(); ++x) {
    const bool on = x < image.width() && image.pixel(x, row) == colour;
    if (on && start < 0) start = x;
    if (!on && start >= 0) {
      // The centre is the mean of the first and last pixel. A run from x=10 to x=14 ends with x=15
      // and gives (10+15−1)/2 = 12.
      centres.push_back((start + x - 1) / 2.0);
      start = -1;
    }
  }
  return centres;
}

TEST_F(ChartsTest, BarsAreCentredOnTheirFlowsInThePicture) {
  const ChartDescription duty = build()[ChartKind::DutyCycle];
  const QImage image = chartImage(duty, kPicture);
  // The same chart laid out at the same size tells where values fall.
  QGraphicsScene scene;
  // After addItem the scene holds the chart, and the scene deletes its items when it is destroyed.
  QChart* chart = newChart(duty).release();
  scene.addItem(chart);
  chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(kPicture)));
  // The layout is activated so the plot area has its final geometry before mapToPosition is used.
  chart->layout()->activate();
  const QColor bar(21, 180, 255);
  // Every bar is at least 1 % high: a row at 0.5 % crosses all of them.
  const int row = qRound(chart->mapToPosition(QPointF(50, 0.5)).y());
  std::vector<double> centres = runCentres(image, row, bar.rgb());
  std::vector<double> expected;
  for (const ChartPoint& p : duty.series[0].points) {
    // Inserting at the front reverses the order. The points come in row order from flow 100 down,
    // and runCentres reads from left to right.
    expected.insert(expected.begin(), chart->mapToPosition(QPointF(p.x, 0)).x());
  }
  ASSERT_EQ(centres.size(), expected.size());
  // A bar's pixel edges are rounded, so its centre may stray up to 1.5 pixels from the mapped
  // flow.
  for (size_t i = 0; i < centres.size(); ++i) EXPECT_NEAR(centres[i], expected[i], 1.5) << i;
  // Between two bars (flows 50 and 60) the plot shows no bar.
  EXPECT_NE(image.pixelColor(chart->mapToPosition(QPointF(55, 0.5)).toPoint()), bar);
  auto* x = axisOf(*chart, Qt::Horizontal);
  ASSERT_NE(x, nullptr);
  // The axis is labelled from 0 to 100 in steps of 10, even though the bars stand only at flows 20
  // to 100.
  EXPECT_THAT(x->categoriesLabels(),
              ElementsAre("0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"));
  EXPECT_EQ(x->titleText(), "Flow (%)");
}

TEST_F(ChartsTest, ChartWithoutOperatedRowsPaintsNoBar) {
  // Setting every time share to 0 leaves no row operated.
  for (int p = 1; p <= 10; ++p) fan->Set_TimePercent(p, 0);
  const charts::SystemCharts built = build();
  struct Case {
    ChartKind kind;
    std::vector<QColor> barColours;
  };
  for (const Case& c : {Case{ChartKind::DutyCycle, {QColor(21, 180, 255)}},
                        Case{ChartKind::PowerRequired, {Qt::red, Qt::blue}}}) {
    const QImage image = chartImage(built[c.kind], kPicture);
    for (const QColor& colour : c.barColours) {
      bool found = false;
      // Each picture is scanned pixel by pixel and the scan stops at the first pixel of the
      // colour.
      for (int y = 0; y < image.height() && !found; ++y) {
        for (int x = 0; x < image.width() && !found; ++x) found = image.pixelColor(x, y) == colour;
      }
      EXPECT_FALSE(found) << built[c.kind].title << " " << colour.name().toStdString();
    }
  }
}

TEST_F(ChartsTest, AxesCarryTheDescriptionsTitlesRangesAndNumberFormats) {
  // A copy is taken so the test can change the label format on it.
  ChartDescription chart = build()[ChartKind::AnnualEnergyUsage];
  struct Case {
    const char* separator;
    const char* label;
  };
  double largest = 0;
  // largest is the highest y over all series. The axis must reach at least that value.
  for (const Series& s : chart.series) {
    for (const ChartPoint& p : s.points) largest = std::max(largest, p.y);
  }
  // Each case sets a thousands separator and expects a 10,000 label written with it, so the
  // separator reaches the axis labels.
  for (const Case& c : {Case{",", "10,000.0"}, Case{"'", "10'000.0"}}) {
    chart.y.labelFormat.thousandsSeparator = c.separator;
    const std::unique_ptr<QChart> q = newChart(chart);
    EXPECT_EQ(q->title(), "Annual Energy Usage: AHU-3");
    auto* y = axisOf(*q, Qt::Vertical);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->titleText(), "Power (kWh)");
    EXPECT_EQ(y->min(), 0) << "bar charts stand on 0";
    EXPECT_GE(y->max(), largest);
    EXPECT_THAT(y->categoriesLabels(), ::testing::Contains(QString::fromLatin1(c.label)));
  }
}

TEST_F(ChartsTest, AccessibleTextSpeaksTitleAxesAndShownValues) {
  ChartDescription payback = build()[ChartKind::Payback];
  // With 1 passed, the accessible text covers years up to 2 and leaves year 3 out, as the
  // assertions below check.
  charts::applyXAxisMax(payback, 1);
  const QString text = chartAccessibleText(payback);
  EXPECT_THAT(text.toStdString(), HasSubstr("Simple Payback: AHU-3\nX axis: Years\nY axis: "
                                            "Savings ($)\nSavings: 0: $ -3,000; 1: $ "));
  EXPECT_THAT(text.toStdString(), HasSubstr("; 2: $ "));
  EXPECT_THAT(text.toStdString(), Not(HasSubstr("; 3: $ "))) << "year 3 is not shown";
  const QString duty = chartAccessibleText(build()[ChartKind::DutyCycle]);
  // Duty cycle values are spoken as flow and time share in row order. Row 1 gives "100: 1".
  EXPECT_THAT(duty.toStdString(), HasSubstr("Duty Cycle: 100: 1; 90: 2; 80: 9;"));
}

TEST_F(ChartsTest, PdfKeepsTheTitleAsText) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("chart.pdf"));
  {
    // The inner block destroys the painter and then the writer before the file is read, so the PDF
    // is complete on disk.
    QPdfWriter pdf(path);
    QPainter painter(&pdf);
    // The page's paint rectangle in device pixels sets the width. The chart is drawn at that width
    // with a 4:3 height.
    const QRect page = pdf.pageLayout().paintRectPixels(pdf.resolution());
    drawChart(build()[ChartKind::PowerRequired], painter,
              QRectF(0, 0, page.width(), page.width() * 0.75));
  }
  ASSERT_TRUE(isPdf(path));
  const auto text = pdfText(path);
  if (!text) GTEST_SKIP() << "pdftotext is not installed";
  EXPECT_THAT(text->toStdString(), HasSubstr("Power Required: AHU-3"));
  EXPECT_THAT(text->toStdString(), HasSubstr("Flow (%)"));
  // The text must hold the title, the x axis title and the "Drive" series name, so they reached
  // the PDF as text.
  EXPECT_THAT(text->toStdString(), HasSubstr("Drive"));
}

class ResultChartsViewTest : public ChartsTest {
 protected:
  // The chart is fetched again at each call through the view's object name, because the view draws
  // a new chart whenever a choice changes.
  QChart& chartOf(const char* name) { return *child<QChartView>(view, name)->chart(); }
  ResultChartsView view;
};

TEST_F(ResultChartsViewTest, ControlsAndChartsAreNamedForScreenReaders) {
  view.loadSystemCharts(build());
  struct Case {
    const char* object;
    const char* name;
  };
  for (const Case& c :
       {Case{"chtDutyCycle", "Duty Cycle"}, Case{"chtPayback", "Payback"},
        Case{"chtAnnualCO2Emissions", "Annual CO2 Emissions"}, Case{"chtProjectPayback", "Payback"},
        Case{"cboShowValues_PowerRequired", "Show values"},
        Case{"cboXAxisMax_System", "X-axis Max"}, Case{"cboXAxisMax_Project", "X-axis Max"},
        Case{"bibChartGoBack", "Go Back"}, Case{"bibPrintPage", "Print Page"}}) {
    QWidget* w = child(view, c.object);
    ASSERT_NE(w, nullptr);
    // Each named control or chart must carry the accessible name a screen reader announces.
    EXPECT_EQ(w->accessibleName(), c.name) << c.object;
  }
  EXPECT_THAT(child(view, "chtDutyCycle")->accessibleDescription().toStdString(),
              HasSubstr("Duty Cycle: AHU-3"));
  EXPECT_EQ(child<QPushButton>(view, "bibChartGoBack")->text(), "&Go Back");
  EXPECT_EQ(child<QPushButton>(view, "bibPrintPage")->toolTip(), "Print graph");
  auto* tabs = child<QTabWidget>(view, "tabSystemCharts");
  // The system charts live in six tabs, and the sixth holds the CO2 emissions chart.
  ASSERT_EQ(tabs->count(), 6);
  EXPECT_EQ(tabs->tabText(5), "Annual CO2 Emissions");
  EXPECT_THAT(child<QComboBox>(view, "cboShowValues_PowerRequired")->itemText(2).toStdString(),
              "Present control");
  // The payback note is a result label the wizard attaches to its slot.
  view.paybackNote(false).Show_Result("Cumulative (Zero-crossing indicates breakeven point)",
                                      model::SlotColour::WindowText);
  EXPECT_EQ(child<QLabel>(view, "lblSystChrt_PaybNote")->text(),
            "Cumulative (Zero-crossing indicates breakeven point)");
  EXPECT_NE(child<QLabel>(view, "lblProjChrt_PaybNote"), nullptr);
}

TEST_F(ResultChartsViewTest, ValueMarksFollowShowValuesAndSurviveARecalculation) {
  view.loadSystemCharts(build());
  // Every change of a choice draws a new chart: asked for again each time.
  EXPECT_TRUE(valueMarkTexts(chartOf("chtPowerRequired")).isEmpty()) << "\"None\" at first";
  auto* show = child<QComboBox>(view, "cboShowValues_PowerRequired");
  show->setCurrentIndex(1);  // "Drive"
  // The expected marks are each point's y written by the series' own value format.
  const auto marksOf = [](const Series& s) {
    QStringList texts;
    for (const ChartPoint& p : s.points) texts << QString::fromStdString(s.valueFormat.text(p.y));
    return texts;
  };
  // Index 1 ("Drive") marks the second series, while index 2 ("Present control") marks the first.
  EXPECT_EQ(valueMarkTexts(chartOf("chtPowerRequired")),
            marksOf(build()[ChartKind::PowerRequired].series[1]));

  // A quantity of 2 changes the figures. Loading the new charts must keep the "Drive" choice and
  // show the new values.
  fan->Set_Quantity(2);  // a recalculation with other figures
  const charts::SystemCharts again = build();
  view.loadSystemCharts(again);
  EXPECT_EQ(valueMarkTexts(chartOf("chtPowerRequired")),
            marksOf(again[ChartKind::PowerRequired].series[1]));
  show->setCurrentIndex(2);  // "Present control"
  EXPECT_EQ(valueMarkTexts(chartOf("chtPowerRequired")),
            marksOf(again[ChartKind::PowerRequired].series[0]));
  EXPECT_TRUE(valueMarkTexts(chartOf("chtEnergySavings")).isEmpty()) << "each tab its own choice";
}

TEST_F(ResultChartsViewTest, XAxisMaxNarrowsTheAxisNotTheSeriesAndResetsToFiveYears) {
  view.loadSystemCharts(build());
  view.loadProjectPayback(charts::buildProjectPaybackChart(project, "Plant", display));
  auto* system = child<QComboBox>(view, "cboXAxisMax_System");
  auto* projectList = child<QComboBox>(view, "cboXAxisMax_Project");
  EXPECT_EQ(system->currentText(), "5 Years");
  // Index 1 is "2 Years".
  system->setCurrentIndex(1);  // "2 Years"
  // Value marks are turned on for the payback chart, so the marks can be counted against the shown
  // years.
  child<QComboBox>(view, "cboShowValues_Payback")->setCurrentIndex(1);
  QChart& payback = chartOf("chtPayback");
  EXPECT_THAT(axisOf(payback, Qt::Horizontal)->categoriesLabels(), ElementsAre("0", "1", "2"));
  ASSERT_NE(lineNamed(payback, "Savings"), nullptr);
  // The series keeps all six points, years 0 to 5. Only the axis narrows.
  EXPECT_EQ(lineNamed(payback, "Savings")->count(), 6);
  EXPECT_EQ(valueMarkTexts(payback).size(), 3) << "marks of the shown years only";
  EXPECT_EQ(axisOf(chartOf("chtProjectPayback"), Qt::Horizontal)->max(), 5)
      << "the project chart has its own list";

  view.loadSystemCharts(build());  // a recalculation keeps the user's choice
  EXPECT_EQ(axisOf(chartOf("chtPayback"), Qt::Horizontal)->max(), 2);
  // Index 0 of the project's list narrows its axis to a maximum of 1 year.
  projectList->setCurrentIndex(0);
  EXPECT_EQ(axisOf(chartOf("chtProjectPayback"), Qt::Horizontal)->max(), 1);

  // The reset returns both lists to "5 Years" and redraws both axes.
  view.resetXAxisMax();
  EXPECT_EQ(system->currentText(), "5 Years");
  EXPECT_EQ(projectList->currentText(), "5 Years");
  EXPECT_EQ(axisOf(chartOf("chtPayback"), Qt::Horizontal)->max(), 5);
  EXPECT_EQ(axisOf(chartOf("chtProjectPayback"), Qt::Horizontal)->max(), 5);
}

TEST_F(ResultChartsViewTest, PrintPagePrintsTheActiveTabOnlyWhenConfirmed) {
  view.loadSystemCharts(build());
  view.loadProjectPayback(charts::buildProjectPaybackChart(project, "Plant", display));
  QTemporaryDir dir;
  struct Case {
    bool confirmed;
    bool project;
    const char* title;
  };
  int n = 0;
  for (const Case& c : {Case{false, false, ""}, Case{true, false, "Annual Energy Savings: AHU-3"},
                        Case{true, true, "Simple Payback: Plant"}}) {
    // Each case writes its own file, so a cancelled case cannot find the file of another case.
    const QString path = dir.filePath(QStringLiteral("print%1.pdf").arg(++n));
    int asked = 0;
    // The hook counts how often it is asked, sends output to the case's file and returns whether
    // the dialog was confirmed.
    view.setPrinterSetup([&](QPrinter& printer) {
      ++asked;
      printer.setOutputFileName(path);
      return c.confirmed;
    });
    // The tab shown decides what is printed: the project payback tab in one case, the energy
    // savings chart in the other.
    if (c.project) {
      view.openProjectPayback();
    } else {
      view.openSystemCharts(ChartKind::EnergySavings);
    }
    child<QPushButton>(view, "bibPrintPage")->click();
    // One click asks for printer setup exactly once, whether or not it is confirmed.
    EXPECT_EQ(asked, 1);
    if (!c.confirmed) {
      EXPECT_FALSE(QFile::exists(path)) << "a cancelled dialog prints nothing";
      continue;
    }
    ASSERT_TRUE(isPdf(path)) << c.title;
    // The title is checked only when pdftotext is present. Otherwise the header check above stands
    // alone.
    if (const auto text = pdfText(path)) {
      EXPECT_THAT(text->toStdString(), HasSubstr(c.title));
    }
  }
}

TEST_F(ResultChartsViewTest, GoBackIsTheWizardsToDecide) {
  int calls = 0;
  // The view calls GoBack when the button is clicked and leaves what happens next to that
  // callback.
  view.GoBack = [&] { ++calls; };
  child<QPushButton>(view, "bibChartGoBack")->click();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace korvane::gui
