/*
 * Builds step 4 of the wizard as a stack of two views: a project overview and a per-system
 * calculation. Each view is laid out from the rows of the result label table that belong to its
 * page and group. Every value becomes a ResultValueLabel attached to a slot of the wizard's
 * labels, so the core's calculation writes the numbers and this page only places them. load()
 * refreshes everything that depends on core state: the project name, the systems list, the
 * accessible names of slot-captioned values, the rebate rows and the visible view. Buttons run
 * core operations through act(), which then calls Changed.
 */
#include "gui/wizard/EnergyEstimationPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "gui/wizard/FieldWidgets.h"
#include "wizard/EstimationWizard.h"

namespace korvane::gui {

namespace {

using charts::ChartKind;
using wizard::LabelGroup;
using wizard::LabelPage;
using wizard::ResultLabel;

// One chart button: the chart it asks the core to show, its caption with the mnemonic ampersand,
// the suffix of its object name, and its tooltip.
struct ChartButton {
  ChartKind chart;
  const char* caption;
  const char* name;
  const char* hint;
};

// One entry per chart kind, in left-to-right button order. buildChartButtons builds this row once
// for each page, so each suffix is joined to a page prefix to keep object names distinct.
constexpr std::array<ChartButton, charts::kChartKindCount> kChartButtons = {{
    {ChartKind::DutyCycle, "&Duty Cycle", "DutyCycle", "Show duty cycle graph"},
    {ChartKind::Payback, "&Payback", "Payback", "Show payback graph"},
    {ChartKind::PowerRequired, "Power &Required", "PowerRequired", "Show power required graph"},
    {ChartKind::AnnualEnergyUsage, "&Annual Energy Usage", "EnergyUsage",
     "Show energy usage graph"},
    {ChartKind::EnergySavings, "Annual &Savings", "EnergySavings", "Show energy usage graph"},
    {ChartKind::AnnualCo2Emissions, "&CO2 Emissions", "Co2Emissions",
     "Show CO2 Emissions savings graph"},
}};

constexpr std::string_view kSystemGroup = "System";
constexpr std::string_view kDefinedSystems = "Defined Systems";
constexpr std::string_view kDefinedSystemsHint = "Select individual system";
constexpr std::string_view kCarbonFootprintHint = "View/Edit Carbon Footprint Settings";
constexpr std::string_view kCarbonFootprintButton = "Carbon Footprint Settings";

// A line whose text captions the value after it ("Flow Control:").
bool CaptionsAValue(const ResultLabel& line) {
  // Only a Text line can caption a value. It does so when some row of the table on the same page
  // names this line's slot as its captionSlot, and each call scans the whole table.
  if (line.role != wizard::LabelRole::Text) return false;
  for (const ResultLabel& other : wizard::ResultLabels()) {
    if (other.page == line.page && other.captionSlot == line.slot) return true;
  }
  return false;
}

QLabel* Bold(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

EnergyEstimationPage::EnergyEstimationPage(wizard::EstimationWizard& wizard, QWidget* parent)
    : QWidget(parent), wizard_(wizard) {
  setObjectName(QStringLiteral("Step4"));
  auto* column = new QVBoxLayout(this);
  views_ = new QStackedWidget(this);
  overview_ = buildOverview();
  calculation_ = buildSystemCalculation();
  views_->addWidget(overview_);
  views_->addWidget(calculation_);
  column->addWidget(views_);
}

// Returns the box and hands back its grid through the reference. Column 2 stretches so columns 0
// and 1 (caption and value) keep their natural width; buildPaybackTable undoes this stretch for
// its own table.
QWidget* EnergyEstimationPage::group(const QString& caption, QWidget* parent, QGridLayout*& grid) {
  auto* box = new QGroupBox(caption, parent);
  grid = new QGridLayout(box);
  grid->setVerticalSpacing(4);
  grid->setColumnStretch(2, 1);
  return box;
}

void EnergyEstimationPage::addLabel(const ResultLabel& label, QGridLayout* grid, int row,
                                    QWidget* parent) {
  // Every line, text or value, is bound to its slot. Lines under the rebate-panel condition are
  // collected so load() can show or hide them together.
  ResultValueLabel* value = NewResultLabel(label, wizard_.labels, parent);
  if (label.condition == model::RowCondition::RebatePanel) rebatePanel_.push_back(value);
  if (label.role != wizard::LabelRole::Value) {
    // A text line that captions a value takes column 0 alone and leaves column 1 to that value.
    // Any other text line spans columns 0 to 2.
    grid->addWidget(value, row, 0, 1, CaptionsAValue(label) ? 1 : 3);
    return;
  }
  // A value captioned by a slot finds that slot's text line at column 0 of its own row, because
  // addValues placed it there without moving to the next row. The pair lets load() name the value
  // after the caption's current text.
  if (label.captionSlot) {
    // The line before it on the same row shows the caption slot.
    QLayoutItem* before = grid->itemAtPosition(row, 0);
    if (auto* caption = before ? qobject_cast<QLabel*>(before->widget()) : nullptr) {
      captionedBySlot_.emplace_back(value, caption);
    }
  }
  if (!label.captionSlot) grid->addWidget(new QLabel(qtext(label.caption), parent), row, 0);
  grid->addWidget(value, row, 1);
}

void EnergyEstimationPage::addValues(LabelPage page, LabelGroup g, QGridLayout* grid,
                                     QWidget* parent) {
  // Rows are appended after whatever the grid already holds, e.g. below the project name at row 0
  // of the identification box.
  int row = grid->rowCount();
  bool headed = false;
  for (const ResultLabel& label : wizard::ResultLabels()) {
    if (label.page != page || label.group != g || model::SwitchedOff(label.hiddenBy)) continue;
    // A value of a named column ("All Systems") stands under its heading.
    if (!label.column.empty() && !headed) {
      // The heading goes in column 1, above the values, and is written at most once per call:
      // before the first value that names a column.
      grid->addWidget(Bold(qtext(label.column), parent), row++, 1);
      headed = true;
    }
    addLabel(label, grid, row, parent);
    // A line that captions the next value shares its row.
    if (!CaptionsAValue(label)) ++row;
  }
}

QWidget* EnergyEstimationPage::buildChartButtons(const char* prefix, QWidget* parent) {
  auto* bar = new QWidget(parent);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  for (const ChartButton& b : kChartButtons) {
    // For example, the prefix "bibStp4_ProjOvrv_" and the name "DutyCycle" give
    // "bibStp4_ProjOvrv_DutyCycle".
    const QByteArray name = QByteArray(prefix) + b.name;
    auto* button = NewButton(QString::fromLatin1(b.caption), name.constData(),
                             QString::fromLatin1(b.hint), bar);
    row->addWidget(button);
    // The chart kind is captured by value, so each button keeps its own. The click runs through
    // act(), so Changed follows the core's update.
    connect(button, &QPushButton::clicked, this,
            [this, chart = b.chart] { act([this, chart] { wizard_.Show_System_Charts(chart); }); });
  }
  row->addStretch();
  return bar;
}

QWidget* EnergyEstimationPage::buildOverview() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("pnlStp4_ProjOvrv"));
  auto* column = new QVBoxLayout(page);
  const LabelPage P = LabelPage::ProjectOverview;

  QGridLayout* grid = nullptr;
  QWidget* identification =
      group(qtext(wizard::GroupText(LabelGroup::ProjectIdentification).caption), page, grid);
  // The project name has no slot. It starts as an empty bold label that load() fills from the
  // customer data, and it spans row 0 so addValues starts below it.
  projectName_ = Bold(QString(), identification);
  projectName_->setObjectName(QStringLiteral("lblStp4_ProjOvrv_ProjName"));
  grid->addWidget(projectName_, 0, 0, 1, 3);
  addValues(P, LabelGroup::ProjectIdentification, grid, identification);
  column->addWidget(identification);

  // "System": the energy and the carbon footprint side by side.
  auto* system = new QGroupBox(qtext(kSystemGroup), page);
  auto* sides = new QHBoxLayout(system);
  for (LabelGroup g : {LabelGroup::EnergyUsage, LabelGroup::CarbonFootprint}) {
    QGridLayout* part = nullptr;
    sides->addWidget(group(qtext(wizard::GroupText(g).caption), system, part));
    addValues(P, g, part, system);
  }
  column->addWidget(system);

  auto* middle = new QHBoxLayout;
  for (LabelGroup g : {LabelGroup::ProjectCost, LabelGroup::EstimatedSavings}) {
    QGridLayout* part = nullptr;
    QWidget* box = group(qtext(wizard::GroupText(g).caption), page, part);
    addValues(P, g, part, box);
    middle->addWidget(box);
  }
  column->addLayout(middle);

  auto* lower = new QHBoxLayout;
  QGridLayout* listGrid = nullptr;
  QWidget* defined = group(qtext(kDefinedSystems), page, listGrid);
  definedSystems_ = new QComboBox(defined);
  definedSystems_->setObjectName(QStringLiteral("cboDefinedSystems"));
  definedSystems_->setToolTip(qtext(kDefinedSystemsHint));
  definedSystems_->setAccessibleName(qtext(kDefinedSystems));
  definedSystems_->setMinimumWidth(260);
  listGrid->addWidget(definedSystems_, 0, 0, 1, 2);
  auto* editView = NewButton(QStringLiteral("&Edit/View System"), "bibStp4_ProjOvrv_EditSyst",
                             QStringLiteral("Edit/View selected system"), defined);
  auto* calculate = NewButton(QStringLiteral("&System Calculation"), "bibStp4_ProjOvrv_SystCalc",
                              QStringLiteral("Show selected system calculation"), defined);
  listGrid->addWidget(editView, 1, 0);
  listGrid->addWidget(calculate, 1, 1);
  lower->addWidget(defined);
  QGridLayout* paybackGrid = nullptr;
  QWidget* payback =
      group(qtext(wizard::GroupText(LabelGroup::PaybackEstimation).caption), page, paybackGrid);
  addValues(P, LabelGroup::PaybackEstimation, paybackGrid, payback);
  lower->addWidget(payback);
  column->addLayout(lower);

  auto* carbon = new QHBoxLayout;
  QGridLayout* basis = new QGridLayout;
  // Values of no group go in a plain grid beside the carbon footprint button, outside any box.
  addValues(P, LabelGroup::None, basis, page);
  carbon->addLayout(basis);
  auto* carbonButton = NewButton(qtext(kCarbonFootprintButton), "bibStp4_ProjOvrv_CrbnFtpr",
                                 qtext(kCarbonFootprintHint), page);
  carbon->addWidget(carbonButton);
  carbon->addStretch();
  column->addLayout(carbon);

  // Only the overview's chart row and project payback button are kept as members, so showView can
  // hide them.
  overviewChartButtons_ = buildChartButtons("bibStp4_ProjOvrv_", page);
  column->addWidget(overviewChartButtons_);
  projectPayback_ =
      NewButton(QStringLiteral("&Payback Graph Total Project"), "bibStp4_ProjOvrv_PaybProj",
                QStringLiteral("Show payback graph"), page);
  column->addWidget(projectPayback_, 0, Qt::AlignLeft);
  column->addStretch();

  // The core receives the system stored as item data, not the row index; load() filled that data
  // with each entry's system. The handler ignores activations while load() runs.
  connect(definedSystems_, &QComboBox::activated, this, [this](int entry) {
    if (loading_) return;
    const int chosen = definedSystems_->itemData(entry).toInt();
    act([this, chosen] { wizard_.Choose_Defined_System(chosen); });
  });
  connect(editView, &QPushButton::clicked, this,
          [this] { act([this] { wizard_.Edit_View_System(); }); });
  connect(calculate, &QPushButton::clicked, this,
          [this] { act([this] { wizard_.System_Calculation(); }); });
  // This button calls its callback directly rather than through act(), so Changed is not called
  // afterwards.
  connect(carbonButton, &QPushButton::clicked, this, [this] {
    if (EditCarbonFootprint) EditCarbonFootprint();
  });
  connect(projectPayback_, &QPushButton::clicked, this,
          [this] { act([this] { wizard_.Payback_Graph_Total_Project(); }); });
  return page;
}

QWidget* EnergyEstimationPage::buildPaybackTable(QWidget* parent) {
  QGridLayout* grid = nullptr;
  QWidget* box = group(qtext(wizard::GroupText(LabelGroup::PaybackAnalysis).caption), parent, grid);
  // Undoes the stretch that group() set on column 2, so the numeric columns keep their width, and
  // spaces them 16 pixels apart.
  grid->setColumnStretch(2, 0);
  grid->setHorizontalSpacing(16);
  // Rows in the order of their first cell, columns in the order of the row
  // that has them all.
  std::vector<std::string_view> rows;
  std::vector<std::string_view> columns;
  std::vector<const ResultLabel*> cells;
  // Collects the payback-analysis cells of the calculation page, plus their distinct captions in
  // first-seen order; each caption names one row.
  for (const ResultLabel& label : wizard::ResultLabels()) {
    if (label.page != LabelPage::SystemCalculation || label.group != LabelGroup::PaybackAnalysis) {
      continue;
    }
    cells.push_back(&label);
    if (std::find(rows.begin(), rows.end(), label.caption) == rows.end()) {
      rows.push_back(label.caption);
    }
  }
  for (std::string_view row : rows) {
    std::vector<std::string_view> these;
    for (const ResultLabel* cell : cells) {
      if (cell->caption == row) these.push_back(cell->column);
    }
    // The widest row decides the columns, and on a tie the earlier row wins because the test is
    // strict. Example: if "Year 1" has columns A, B, C and "Year 2" only A, B, the headings are A,
    // B, C.
    if (these.size() > columns.size()) columns = these;
  }
  // Headings sit in row 0 from column 1 on, leaving column 0 for the row captions.
  for (size_t c = 0; c < columns.size(); ++c) {
    auto* heading = Bold(qtext(columns[c]), box);
    heading->setAlignment(Qt::AlignRight);
    grid->addWidget(heading, 0, static_cast<int>(c) + 1);
  }
  for (size_t r = 0; r < rows.size(); ++r) {
    const int line = static_cast<int>(r) + 1;
    grid->addWidget(new QLabel(qtext(rows[r]), box), line, 0);
    for (const ResultLabel* cell : cells) {
      if (cell->caption != rows[r]) continue;
      // A cell's grid column is its column's position among the headings plus one, so a row that
      // lacks a column leaves that cell empty.
      const auto at = std::find(columns.begin(), columns.end(), cell->column);
      ResultValueLabel* value = NewResultLabel(*cell, wizard_.labels, box);
      value->setAlignment(Qt::AlignRight);
      if (cell->condition == model::RowCondition::RebatePanel) rebatePanel_.push_back(value);
      grid->addWidget(value, line, static_cast<int>(at - columns.begin()) + 1);
    }
  }
  return box;
}

QWidget* EnergyEstimationPage::buildSystemCalculation() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("pnlStp4_SystCalc"));
  auto* column = new QVBoxLayout(page);
  const LabelPage P = LabelPage::SystemCalculation;

  // The calculation page opens with its ungrouped values in a plain grid whose column 2 stretches,
  // as in group().
  auto* identification = new QGridLayout;
  identification->setColumnStretch(2, 1);
  addValues(P, LabelGroup::None, identification, page);
  column->addLayout(identification);

  auto* upper = new QHBoxLayout;
  for (LabelGroup g : {LabelGroup::OperatingInfo, LabelGroup::CarbonFootprint}) {
    QGridLayout* part = nullptr;
    QWidget* box = group(qtext(wizard::GroupText(g).caption), page, part);
    addValues(P, g, part, box);
    upper->addWidget(box);
  }
  column->addLayout(upper);

  auto* middle = new QHBoxLayout;
  for (LabelGroup g : {LabelGroup::EstimatedSavings, LabelGroup::SelectedPayback}) {
    QGridLayout* part = nullptr;
    QWidget* box = group(qtext(wizard::GroupText(g).caption), page, part);
    addValues(P, g, part, box);
    middle->addWidget(box);
  }
  column->addLayout(middle);
  column->addWidget(buildPaybackTable(page));
  // This page's own copy of the chart buttons is not kept, so it stays visible whenever the
  // calculation view is shown.
  column->addWidget(buildChartButtons("bibStp4_SystCalc_", page));
  column->addStretch();
  return page;
}

void EnergyEstimationPage::showView(int view) {
  // Any view value other than the calculation one shows the overview. The chart row and the
  // project payback button each appear only for their own value, so a third overview value hides
  // both.
  const bool calculation = view == wizard::kSystemCalculationView;
  views_->setCurrentWidget(calculation ? calculation_ : overview_);
  overviewChartButtons_->setVisible(view == wizard::kOverviewWithChartButtons);
  projectPayback_->setVisible(view == wizard::kOverviewWithPaybackButton);
}

void EnergyEstimationPage::load() {
  // loading_ stays set until the end, so the combo's handler ignores any activation while the list
  // is refilled.
  loading_ = true;
  projectName_->setText(qtext(wizard_.customer.Text(model::FieldValue::ProjectName)));
  std::vector<wizard::DefinedSystem> entries = wizard_.Defined_Systems();
  // The list is cleared and refilled only when the core's entries differ from those listed, which
  // keeps the combo as it is when a reload changes nothing.
  if (entries != listed_) {
    definedSystems_->clear();
    for (const wizard::DefinedSystem& e : entries) {
      definedSystems_->addItem(qtext(e.text), e.system);
    }
    listed_ = std::move(entries);
  }
  // The selection is set by row index on every load, even when the list was kept.
  definedSystems_->setCurrentIndex(wizard_.Defined_Systems_Selected());
  definedSystems_->setVisible(!listed_.empty());
  // Each slot-captioned value is named after its caption's current text, which the calculation
  // writes. While that caption is empty, the value falls back to its own shown text, which it
  // keeps as its accessible description.
  for (auto& [value, caption] : captionedBySlot_) {
    value->setAccessibleName(caption->text().isEmpty() ? value->accessibleDescription()
                                                       : caption->text());
  }
  const bool rebates = wizard_.Rebate_Panel_Visible();
  for (QWidget* cell : rebatePanel_) cell->setVisible(rebates);
  // The view comes from the core's step-4 state, so the page follows whatever the last operation
  // chose.
  showView(wizard_.step4.Current());
  loading_ = false;
}

void EnergyEstimationPage::act(const std::function<void()>& operation) {
  // The operation runs first and Changed, if set, runs after it, so the wizard redraws from the
  // core's new state.
  operation();
  if (Changed) Changed();
}

}  // namespace korvane::gui
