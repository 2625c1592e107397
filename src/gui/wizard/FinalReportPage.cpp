/*
 * Builds step 5 of the wizard: a column of link-styled report commands with their descriptions, an
 * export format list and save buttons, beside a group of report layout options. The page runs
 * nothing itself; each command, save and edit click goes out through a callback. The layout
 * widgets mirror wizard_.reportOptions. load() writes them with signals blocked, and every user
 * change reads them all back through options() and stores the whole set.
 */
#include "gui/wizard/FinalReportPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "gui/report/ReportExport.h"
#include "gui/wizard/FieldWidgets.h"
#include "platform/MessageSink.h"
#include "wizard/EstimationWizard.h"

namespace korvane::gui {

namespace {

using report::ReportCommand;

constexpr std::string_view kHeading = "Energy Savings Estimator Report";

// One report command: the command it runs, its link caption, its object name, and the line
// describing it.
struct CommandRow {
  ReportCommand command;
  const char* caption;
  const char* name;
  const char* line;
};

// In the order the page offers them.
constexpr std::array<CommandRow, 4> kCommands = {{
    {ReportCommand::Preview, "View Energy Savings Estimation Report", "lnkViewReport",
     "Shows the report on the screen, page by page, as it will print."},
    {ReportCommand::Print, "Print Energy Savings Estimation Report", "lnkPrintReport",
     "Prints the report on a printer of your choice."},
    {ReportCommand::Export, "Export Energy Savings Estimation Report", "lnkExportReport",
     "Saves the report as a file in the format chosen below."},
    {ReportCommand::Email, "E-mail Energy Savings Estimation Report", "lnkEmailReport",
     "Creates an e-mail in your mail program with the report attached as a PDF file."},
}};

QCheckBox* checkBox(std::string_view caption, const QString& name, QWidget* parent) {
  auto* box = new QCheckBox(qtext(caption), parent);
  box->setObjectName(name);
  return box;
}

}  // namespace

FinalReportPage::FinalReportPage(wizard::EstimationWizard& wizard, MessageSink& messages,
                                 QWidget* parent)
    : QWidget(parent), wizard_(wizard), messages_(messages) {
  setObjectName(QStringLiteral("Step5"));
  auto* column = new QVBoxLayout(this);
  auto* heading = new QLabel(qtext(kHeading), this);
  QFont big = heading->font();
  // The heading is 1.4 times the inherited point size, in bold.
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  heading->setFont(big);
  column->addWidget(heading);
  auto* columns = new QHBoxLayout;
  // The commands take three parts of the width and the layout options two.
  columns->addWidget(buildCommands(), 3);
  columns->addWidget(buildOptions(), 2);
  column->addLayout(columns);
  column->addStretch();
}

QWidget* FinalReportPage::buildCommands() {
  auto* box = new QWidget(this);
  auto* grid = new QGridLayout(box);
  int row = 0;
  for (size_t i = 0; i < kCommands.size(); ++i) {
    const CommandRow& c = kCommands[i];
    // Each command is a flat button styled as a link, with no tooltip. Its description line
    // doubles as its accessible description.
    auto* link = NewButton(QString::fromLatin1(c.caption), c.name, QString(), box);
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(
        QStringLiteral("text-align: left; color: palette(link); "
                       "text-decoration: underline; font-weight: bold;"));
    grid->addWidget(link, row, 0);
    auto* wait = new QLabel(qtext(report::kPleaseWait), box);
    wait->setObjectName(QStringLiteral("lblWait_%1").arg(QLatin1String(c.name)));
    wait->setVisible(false);
    // Each please-wait label starts hidden and is stored under its command's enum value, so
    // showWait can find it.
    waits_[static_cast<size_t>(c.command)] = wait;
    grid->addWidget(wait, row, 1);
    auto* line = new QLabel(QString::fromLatin1(c.line), box);
    line->setWordWrap(true);
    link->setAccessibleDescription(line->text());
    grid->addWidget(line, ++row, 0, 1, 2);
    if (c.command == ReportCommand::Export) {
      format_ = new QComboBox(box);
      format_->setObjectName(QStringLiteral("cboExportFormat"));
      format_->setAccessibleName(QStringLiteral("Select export format"));
      format_->setToolTip(QStringLiteral("Select export format"));
      // Formats are added in enum order, so the combo index is the ExportFormat value that
      // exportFormat() returns.
      for (int f = 0; f < kExportFormatCount; ++f) {
        format_->addItem(Export_Caption(static_cast<ExportFormat>(f)));
      }
      format_->setCurrentIndex(0);
      grid->addWidget(format_, ++row, 0, Qt::AlignLeft);
    }
    ++row;
    // Row trace for the first command: link at row 0, description at row 1, then row becomes 2.
    // Row 2 gets a 12-pixel minimum height as a gap, and the next command starts at row 3. The
    // export command takes one more row, for its combo.
    grid->setRowMinimumHeight(row++, 12);
    connect(link, &QPushButton::clicked, this, [this, command = c.command] {
      if (RunCommand) RunCommand(command);
    });
  }
  auto* save = new QGroupBox(QStringLiteral("Save Project"), box);
  auto* saveRow = new QHBoxLayout(save);
  auto* saveButton = NewButton(QStringLiteral("Save"), "bibStp5_Save", QString(), save);
  auto* saveAs = NewButton(QStringLiteral("Save as..."), "bibStp5_SaveAs", QString(), save);
  saveRow->addWidget(saveButton);
  saveRow->addWidget(saveAs);
  saveRow->addStretch();
  // The save group takes the row after the last gap, across both columns.
  grid->addWidget(save, row, 0, 1, 2);
  connect(saveButton, &QPushButton::clicked, this, [this] {
    if (Save) Save();
  });
  connect(saveAs, &QPushButton::clicked, this, [this] {
    if (SaveAs) SaveAs();
  });
  return box;
}

QWidget* FinalReportPage::buildOptions() {
  auto* box = new QGroupBox(QStringLiteral("Report Layout"), this);
  auto* column = new QVBoxLayout(box);
  summaryOnly_ = new QRadioButton(qtext(report::kSummaryPageCaption), box);
  summaryOnly_->setObjectName(QStringLiteral("rdbSummaryOnly"));
  fullReport_ = new QRadioButton(qtext(report::kFullReportCaption), box);
  fullReport_->setObjectName(QStringLiteral("rdbFullReport"));
  column->addWidget(summaryOnly_);
  column->addWidget(fullReport_);
  systemData_ = checkBox(report::kSystemDataCaption, QStringLiteral("chkSystemData"), box);
  chartPages_ = checkBox(report::kChartPagesCaption, QStringLiteral("chkChartPages"), box);
  auto* sections = new QVBoxLayout;
  sections->setContentsMargins(20, 0, 0, 0);
  sections->addWidget(systemData_);
  sections->addWidget(chartPages_);
  auto* chartList = new QVBoxLayout;
  chartList->setContentsMargins(20, 0, 0, 0);
  for (size_t i = 0; i < report::kReportCharts.size(); ++i) {
    // Chart boxes are named G1, G2 and so on, from their index plus one.
    charts_[i] = checkBox(report::kReportCharts[i].caption, QStringLiteral("G%1").arg(i + 1), box);
    chartList->addWidget(charts_[i]);
  }
  sections->addLayout(chartList);
  column->addLayout(sections);
  auto* edit = NewButton(QStringLiteral("&Edit Report"), "bibStp5_EditReport",
                         QStringLiteral("Edit report layout"), box);
  column->addWidget(edit, 0, Qt::AlignLeft);
  column->addStretch();

  for (QRadioButton* r : {summaryOnly_, fullReport_}) {
    // Switching layout toggles both radio buttons, so this runs twice per switch, each time
    // re-enabling the sections and storing the options.
    connect(r, &QRadioButton::toggled, this, [this] {
      enableSections();
      store();
    });
  }
  for (QCheckBox* chart : charts_) connect(chart, &QCheckBox::toggled, this, [this] { store(); });
  // The two section boxes answer clicked, which setChecked does not emit. sectionToggled can
  // therefore reset them without calling itself again.
  connect(systemData_, &QCheckBox::clicked, this,
          [this] { sectionToggled(report::ReportSection::SystemData); });
  connect(chartPages_, &QCheckBox::clicked, this,
          [this] { sectionToggled(report::ReportSection::ChartPages); });
  connect(edit, &QPushButton::clicked, this, [this] {
    if (EditReport) EditReport();
  });
  return box;
}

report::ReportOptions FinalReportPage::options() const {
  report::ReportOptions o;
  o.summaryOnly = summaryOnly_->isChecked();
  o.systemData = systemData_->isChecked();
  o.chartPages = chartPages_->isChecked();
  for (size_t i = 0; i < charts_.size(); ++i) o.charts[i] = charts_[i]->isChecked();
  return o;
}

void FinalReportPage::load() {
  const report::ReportOptions& o = wizard_.reportOptions;
  std::vector<std::unique_ptr<QSignalBlocker>> quiet;
  // Every button of the page is blocked while the stored options are written to it, so no toggled
  // handler stores a half-written set. The blockers are released when the vector is destroyed at
  // the end of load().
  for (QWidget* w : findChildren<QAbstractButton*>()) {
    quiet.push_back(std::make_unique<QSignalBlocker>(w));
  }
  (o.summaryOnly ? summaryOnly_ : fullReport_)->setChecked(true);
  systemData_->setChecked(o.systemData);
  chartPages_->setChecked(o.chartPages);
  for (size_t i = 0; i < charts_.size(); ++i) charts_[i]->setChecked(o.charts[i]);
  // The toggled handlers were blocked, so the enabled state has to be set here.
  enableSections();
}

int FinalReportPage::exportFormat() const {
  return format_->currentIndex();
}

void FinalReportPage::showWait(ReportCommand command, bool shown) {
  waits_[static_cast<size_t>(command)]->setVisible(shown);
  // Events are processed without user input, so the label is painted before a long command runs
  // and no clicks get in meanwhile.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FinalReportPage::enableSections() {
  // The section boxes and the chart boxes are enabled or disabled together, by the rule
  // report::sectionsEnabled applies to the current options.
  const bool sections = report::sectionsEnabled(options());
  systemData_->setEnabled(sections);
  chartPages_->setEnabled(sections);
  for (QCheckBox* box : charts_) box->setEnabled(sections);
}

void FinalReportPage::sectionToggled(report::ReportSection section) {
  report::ReportOptions o = options();
  // keepOneSection may change the options and return a message. When it does, both section boxes
  // are set back to the corrected values before the message is shown.
  if (const auto message = report::keepOneSection(o, section)) {
    systemData_->setChecked(o.systemData);
    chartPages_->setChecked(o.chartPages);
    messages_.information(*message);
  }
  store();
}

void FinalReportPage::store() {
  // The whole option set replaces the wizard's copy on each change.
  wizard_.reportOptions = options();
}

}  // namespace korvane::gui
