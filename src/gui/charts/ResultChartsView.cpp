/*
 * Builds the result-chart screen as a stack of two tab widgets, one with a tab per chart kind of a
 * system and one with the project's payback tab, above a Go Back and Print Page bar. Every tab is
 * a ChartTab that keeps the description as calculated in built and the one on screen in shown.
 * refresh rebuilds shown from built and the tab's current list choices, then gives the view a new
 * chart. The load functions replace built and refresh; the open functions only switch the stack
 * and tab, so loading and showing stay independent. Printing draws the active tab's shown
 * description, so paper matches the screen.
 */
#include "gui/charts/ResultChartsView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtCharts/QChartView>
#include <algorithm>

#include "gui/charts/ChartRenderer.h"
#include "gui/platform/QtText.h"
#include "gui/wizard/FieldWidgets.h"
#include "wizard/ResultLabels.h"

namespace korvane::gui {

namespace {

using charts::ChartDescription;
using charts::ChartKind;

constexpr std::string_view kGoBack = "&Go Back";
constexpr std::string_view kGoBackHint = "Go back to previous screen";
constexpr std::string_view kPrintPage = "&Print Page";
constexpr std::string_view kPrintPageHint = "Print graph";
constexpr std::string_view kPaybackNoteHint = "Select Cumulative/Non-Cumulative in program setup";
// A printed chart is as wide as the page and no taller than this part of
// its width, so that a portrait page does not stretch it.
constexpr double kPrintedHeightPerWidth = 0.75;
constexpr int kChartMinimumWidth = 480;
constexpr int kChartMinimumHeight = 320;

// What a screen reader calls a control: its caption without the access key
// and the colon.
QString spokenCaption(std::string_view caption) {
  // Example: "&Go Back" becomes "Go Back"; a caption ending in a colon loses the colon as well.
  QString text = toQString(caption);
  text.remove('&');
  if (text.endsWith(':')) text.chop(1);
  return text;
}

// The object-name part of a tab: its caption without spaces.
QString nameOf(ChartKind kind) {
  return toQString(charts::tabCaption(kind)).remove(' ');
}

// The payback note is a result label of the label table, shown on its page.
QString noteName(wizard::LabelPage page) {
  // Searches the whole label table; when no label of that page holds the payback slot, the name
  // comes back empty.
  for (const wizard::ResultLabel& label : wizard::ResultLabels()) {
    if (label.page == page && label.slot == model::ResultSlot::PaybackDisplay) {
      return toQString(label.name);
    }
  }
  return {};
}

// Adds a caption label and a list to row. The label is the list's buddy, so its access key moves
// focus to the list, and the list's accessible name is the caption as spoken.
QComboBox* captionedList(std::string_view caption, const QString& name, QHBoxLayout* row,
                         QWidget* parent) {
  auto* label = new QLabel(toQString(caption), parent);
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setAccessibleName(spokenCaption(caption));
  label->setBuddy(list);
  row->addWidget(label);
  row->addWidget(list);
  return list;
}

QPushButton* barButton(std::string_view caption, const char* name, std::string_view hint,
                       QWidget* parent) {
  auto* b = new QPushButton(toQString(caption), parent);
  b->setObjectName(QLatin1String(name));
  b->setToolTip(toQString(hint));
  b->setAccessibleName(spokenCaption(caption));
  b->setAutoDefault(false);
  return b;
}

bool showPrintDialog(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

ResultChartsView::ResultChartsView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pnlResultCharts"));
  // The default printer setup is the standard print dialog parented to this view; setPrinterSetup
  // replaces it.
  printerSetup_ = [this](QPrinter& printer) { return showPrintDialog(printer, this); };
  auto* column = new QVBoxLayout(this);
  stack_ = new QStackedWidget(this);
  systemTabs_ = new QTabWidget(stack_);
  systemTabs_->setObjectName(QStringLiteral("tabSystemCharts"));
  // Tabs are added in kChartKinds order, and each uses the system_ slot numbered by its kind;
  // openSystemCharts and activeTab treat a tab's index and its kind's number as the same.
  for (const ChartKind kind : charts::kChartKinds) {
    ChartTab& tab = system_[static_cast<size_t>(kind)];
    systemTabs_->addTab(buildTab(tab, kind, nameOf(kind), false),
                        toQString(charts::tabCaption(kind)));
  }
  projectTabs_ = new QTabWidget(stack_);
  projectTabs_->setObjectName(QStringLiteral("tabProjectChart"));
  projectTabs_->addTab(buildTab(project_, ChartKind::Payback, QStringLiteral("Project"), true),
                       toQString(charts::tabCaption(ChartKind::Payback)));
  // Stack page 0 holds the system tabs and page 1 the project tab; stretch factor 1 gives the
  // stack all the height the button bar leaves.
  stack_->addWidget(systemTabs_);
  stack_->addWidget(projectTabs_);
  column->addWidget(stack_, 1);
  column->addWidget(buildButtons());
}

// A tab: the chart, and below it "Show values:", and for payback charts
// "X-axis Max:" and the payback note.
QWidget* ResultChartsView::buildTab(ChartTab& tab, ChartKind kind, const QString& scope,
                                    bool project) {
  auto* page = new QWidget(this);
  auto* column = new QVBoxLayout(page);
  // Before any calculation the tab holds an empty description of its kind, so the view always has
  // a chart to replace.
  tab.built.kind = kind;
  tab.shown = tab.built;
  tab.view = new QChartView(newChart(tab.shown).release(), page);
  tab.view->setObjectName(project ? QStringLiteral("chtProjectPayback")
                                  : QStringLiteral("cht") + scope);
  tab.view->setAccessibleName(toQString(charts::tabCaption(kind)));
  tab.view->setRenderHint(QPainter::Antialiasing);
  tab.view->setMinimumSize(kChartMinimumWidth, kChartMinimumHeight);
  column->addWidget(tab.view, 1);

  auto* controls = new QHBoxLayout;
  column->addLayout(controls);
  tab.showValues = captionedList(charts::kShowValuesCaption,
                                 QStringLiteral("cboShowValues_") + scope, controls, page);
  for (const charts::ShowValuesItem& item : charts::showValuesItems(kind)) {
    tab.showValues->addItem(toQString(item.caption));
  }
  // The lambdas keep a reference to tab, which is an element of system_ or project_ and lives as
  // long as this view. Each list is connected only after it is filled and preset, so filling it
  // triggers no refresh of a half-built tab.
  connect(tab.showValues, &QComboBox::currentIndexChanged, this, [this, &tab] { refresh(tab); });
  if (kind == ChartKind::Payback) {
    controls->addSpacing(24);
    tab.xAxisMax = captionedList(charts::kXAxisMaxCaption,
                                 QStringLiteral("cboXAxisMax_") + (project ? "Project" : "System"),
                                 controls, page);
    tab.xAxisMax->setToolTip(toQString(charts::kXAxisMaxHint));
    for (const std::string_view choice : charts::kXAxisMaxChoices) {
      tab.xAxisMax->addItem(toQString(choice));
    }
    tab.xAxisMax->setCurrentIndex(charts::kDefaultXAxisMaxChoice);
    connect(tab.xAxisMax, &QComboBox::currentIndexChanged, this, [this, &tab] { refresh(tab); });
    controls->addSpacing(24);
    auto* note = new ResultValueLabel(page);
    // The note's object name comes from the label table, which ties the widget to its result
    // label.
    note->setObjectName(noteName(project ? wizard::LabelPage::ProjectPaybackChart
                                         : wizard::LabelPage::SystemPaybackChart));
    note->setToolTip(toQString(kPaybackNoteHint));
    controls->addWidget(note);
    (project ? projectNote_ : systemNote_) = note;
  }
  controls->addStretch();
  // The first refresh runs once every control exists, so the default choices are applied.
  refresh(tab);
  return page;
}

QWidget* ResultChartsView::buildButtons() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  auto* goBack = barButton(kGoBack, "bibChartGoBack", kGoBackHint, bar);
  auto* print = barButton(kPrintPage, "bibPrintPage", kPrintPageHint, bar);
  connect(goBack, &QPushButton::clicked, this, [this] {
    if (GoBack) GoBack();
  });
  connect(print, &QPushButton::clicked, this, [this] { printPage(); });
  row->addStretch();
  row->addWidget(goBack);
  row->addWidget(print);
  return bar;
}

// The chart again from its calculation and the user's current choices.
void ResultChartsView::refresh(ChartTab& tab) {
  // Starting from built each time keeps choices from stacking: changing Show values twice applies
  // only the last choice.
  tab.shown = tab.built;
  charts::applyShowValues(tab.shown, tab.showValues->currentIndex());
  if (tab.xAxisMax) charts::applyXAxisMax(tab.shown, tab.xAxisMax->currentIndex());
  // A new chart each time: a chart reloaded in place while its view is hidden
  // keeps the layout of its old axes until the next resize.
  QChart* old = tab.view->chart();
  // The view takes the new chart; the old one is deleted only after the view no longer uses it.
  tab.view->setChart(newChart(tab.shown).release());
  delete old;
  // Screen readers get the chart's title, axes and points from the same description that is drawn.
  tab.view->setAccessibleDescription(chartAccessibleText(tab.shown));
}

void ResultChartsView::load(ChartTab& tab, const ChartDescription& description) {
  tab.built = description;
  refresh(tab);
}

void ResultChartsView::loadSystemCharts(const charts::SystemCharts& systemCharts) {
  for (const ChartKind kind : charts::kChartKinds) {
    // Each kind's description goes to its own tab; which tab is on screen does not change.
    load(system_[static_cast<size_t>(kind)], systemCharts[kind]);
  }
}

void ResultChartsView::loadProjectPayback(const ChartDescription& payback) {
  load(project_, payback);
}

void ResultChartsView::openSystemCharts(ChartKind tab) {
  stack_->setCurrentWidget(systemTabs_);
  systemTabs_->setCurrentIndex(static_cast<int>(tab));
}

void ResultChartsView::openProjectPayback() {
  stack_->setCurrentWidget(projectTabs_);
}

void ResultChartsView::resetXAxisMax() {
  // Both payback tabs have an X-axis list, made in buildTab for the Payback kind. Setting the
  // index that is already current emits no change, so only a tab whose list was moved is
  // refreshed.
  for (ChartTab* tab : {&system_[static_cast<size_t>(ChartKind::Payback)], &project_}) {
    tab->xAxisMax->setCurrentIndex(charts::kDefaultXAxisMaxChoice);
  }
}

BoundLabel& ResultChartsView::paybackNote(bool project) {
  return project ? *projectNote_ : *systemNote_;
}

ResultChartsView::ChartTab* ResultChartsView::activeTab() {
  // The project page wins when it is on top. Otherwise the system tab index, which is -1 when
  // there is no current tab, is checked against the number of kinds before it picks a slot.
  if (stack_->currentWidget() == projectTabs_) return &project_;
  const int index = systemTabs_->currentIndex();
  if (index < 0 || index >= charts::kChartKindCount) return nullptr;
  return &system_[static_cast<size_t>(index)];
}

bool ResultChartsView::printPage() {
  const ChartTab* tab = activeTab();
  // With no active tab or no setup function nothing is printed, and false is returned as for a
  // cancelled dialog.
  if (!tab || !printerSetup_) return false;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(toQString(tab->shown.title));
  if (!printerSetup_(printer)) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The painter's origin is the page's printable area.
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  // Example: a printable area of 4800 by 6600 pixels gives a chart of 4800 by 3600; a landscape
  // area of 6600 by 4800 keeps the full height of 4800, since 0.75 of 6600 is 4950.
  const double height = std::min(page.height(), page.width() * kPrintedHeightPerWidth);
  drawChart(tab->shown, painter, QRectF(0, 0, page.width(), height));
  // Ending the painter tells whether the page was finished.
  return painter.end();
}

const ChartDescription& ResultChartsView::shownChart(ChartKind kind) const {
  // kind must be one of the chart kinds: it indexes system_ directly.
  return system_[static_cast<size_t>(kind)].shown;
}

const ChartDescription& ResultChartsView::shownProjectPayback() const {
  return project_.shown;
}

}  // namespace korvane::gui
