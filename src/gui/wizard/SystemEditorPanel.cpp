/*
 * Builds the editor for one system's inputs from the wizard field table and keeps those inputs and
 * the wizard's editor in step. The constructor fills the left column through buildGroup, which
 * turns each matching field into a row (buildRow, buildInput, buildList, parameterEdit) and
 * records it in rows_; the right column is the duty-cycle table from buildDutyCycle. User actions
 * write straight into wizard_.editor.choices or call the wizard, while load() copies the wizard's
 * state back into the widgets with their signals blocked, so loading never writes back. Every
 * ParameterEdit is kept in edits_, so leaving a field, a restore or a new incentive unit can
 * reload them all. showCheck then redraws the total, the duplicate label and the chart from the
 * editor's last duty-cycle check.
 */
#include "gui/wizard/SystemEditorPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/wizard/DutyCycleChart.h"
#include "gui/wizard/FieldWidgets.h"
#include "model/EfficiencyCurves.h"
#include "model/FeatureSwitches.h"
#include "preferences/PreferenceProcedures.h"
#include "session/EstimatorSession.h"
#include "shell/ProjectTypeChoice.h"
#include "wizard/EstimationWizard.h"

namespace korvane::gui {

namespace {

using model::FieldGroup;
using model::FieldKind;
using model::FieldValue;
using model::RowCondition;
using model::WizardField;

// Shown above both columns; the constructor draws it bold at 1.3 times the normal font size.
constexpr std::string_view kHeading = "System Information";
constexpr std::string_view kWetBulbHeading = "Wet Bulb Temp. (F)";
// One text per duty-cycle point, indexed by point - 1, shown in column 0 of the row that holds
// that point's flow edit.
constexpr std::array<std::string_view, model::kPointCount> kWetBulbTexts = {
    "< 40",    "40 - 45", "46 - 50", "51 - 55", "56 - 60",
    "61 - 65", "66 - 70", "71 - 75", "76 - 80", "> 80"};
// Sits to the left of total_, so the total reads as the sum line under the time column.
constexpr std::string_view kTotalLine = "______ +";
// Every caption gets this minimum width, so the inputs of one group start at the same x position.
constexpr int kCaptionWidth = 105;

// Gives a radio button a tooltip and an accessible description; buildInput matches the field name
// exactly.
struct Hint {
  std::string_view name;
  std::string_view text;
};
constexpr std::array kHints{
    Hint{"rdbStp3_EditSyst_HourDays", "Enter operation time in hours, days and weeks"},
    Hint{"rdbStp3_EditSyst_HourYear", "Enter operation time in total yearly hours"},
};
constexpr std::string_view kAltHint = "Check to select off-peak/alternate rate";
constexpr std::string_view kFlowHint = "Enter flow rate in percentage";
constexpr std::string_view kTimeHint = "Enter duty cycle percentage, total 100%";

// The groups of the left column, top to bottom.
constexpr std::array kLeftGroups = {FieldGroup::SystemData, FieldGroup::MotorData,
                                    FieldGroup::DriveData, FieldGroup::HoursOfOperation,
                                    FieldGroup::Incentive};

// Motor and drive rows go two to a grid line, all other groups one per line. Five motor fields
// land at (0,0), (0,1), (1,0), (1,1) and (2,0).
bool sideBySide(FieldGroup group) {
  return group == FieldGroup::MotorData || group == FieldGroup::DriveData;
}

// List items carry the number a kind is stored as.
template <typename Kind>
int itemData(Kind kind) {
  // Items carry the enum's number rather than their position, so selectData finds a kind by value
  // whatever order the list was filled in.
  return static_cast<int>(kind);
}

// A null list is skipped, because lists are only built for fields in the table. findData gives -1
// when no item carries the value, and index -1 clears the selection. The blocker keeps this
// selection from emitting change signals.
void selectData(QComboBox* list, int value) {
  if (!list) return;
  const QSignalBlocker block(list);
  list->setCurrentIndex(list->findData(value));
}

// Nothing selects no item.
template <typename Kind>
void selectData(QComboBox* list, std::optional<Kind> kind) {
  // An empty optional passes -1 to findData.
  selectData(list, kind ? itemData(*kind) : -1);
}

}  // namespace

// Lays out the heading, then a left column of field groups and the duty-cycle group beside it.
// Groups that end up with no rows are left out.
SystemEditorPanel::SystemEditorPanel(EstimatorSession& session, wizard::EstimationWizard& wizard,
                                     QWidget* parent)
    : QWidget(parent), session_(session), wizard_(wizard) {
  setObjectName(QStringLiteral("pnlStp3_EditSyst"));
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  auto* heading = new QLabel(qtext(kHeading), this);
  QFont big = heading->font();
  big.setPointSizeF(big.pointSizeF() * 1.3);
  big.setBold(true);
  heading->setFont(big);
  page->addWidget(heading);

  auto* columns = new QHBoxLayout;
  page->addLayout(columns, 1);
  auto* left = new QVBoxLayout;
  // Stretch factors 3 and 2 give the field groups three fifths of any spare width and the duty
  // cycle two fifths.
  columns->addLayout(left, 3);
  for (FieldGroup group : kLeftGroups) {
    if (QWidget* box = buildGroup(group)) left->addWidget(box);
  }
  // The trailing stretch keeps the groups packed at the top when the duty-cycle column is taller.
  left->addStretch();
  columns->addWidget(buildDutyCycle(), 2);
}

// Places each System-step field of the group in a grid and returns the group box, or nullptr when
// no field survives the filters. sameLine is the line layout of the last row built, so an
// incentive unit list can join the row above it.
QWidget* SystemEditorPanel::buildGroup(FieldGroup group) {
  auto* box = new QGroupBox(qtext(model::FieldGroupCaption(group)), this);
  auto* grid = new QGridLayout(box);
  grid->setVerticalSpacing(4);
  int line = 0;
  int column = 0;
  QHBoxLayout* sameLine = nullptr;
  const WizardField* previous = nullptr;
  for (const WizardField& f : model::kWizardFields) {
    if (f.step != model::WizardStep::System || f.group != group) continue;
    // A field hidden by a switched-off switch is never built, so it is also absent from rows_ and
    // edits_.
    if (model::SwitchedOff(f.hiddenBy)) continue;
    // The incentive's unit list stands beside its amount; its choice below it.
    if (previous && f.value == FieldValue::IncentiveUnit && sameLine) {
      // count() - 1 is the stretch that buildRow adds last, so the list goes in before it and
      // stays beside the amount. It is not recorded as a row of its own.
      sameLine->insertWidget(sameLine->count() - 1, buildInput(f, box));
      previous = &f;
      continue;
    }
    QWidget* row = buildRow(f, box);
    // The row's only direct layout is its QHBoxLayout, so this finds the line an incentive unit
    // list would join.
    sameLine = row->findChild<QHBoxLayout*>();
    if (sideBySide(group)) {
      grid->addWidget(row, line, column);
      if (++column == 2) {
        column = 0;
        ++line;
      }
    } else {
      grid->addWidget(row, line++, 0);
    }
    previous = &f;
  }
  // Nothing was placed, since any placed row moves line or column off zero. The empty box is
  // deleted and nullptr tells the constructor to skip it.
  if (line == 0 && column == 0) {
    delete box;
    return nullptr;
  }
  return box;
}

// Builds one row: caption, input, then an optional unit label, and a trailing stretch that keeps
// them left-aligned.
QWidget* SystemEditorPanel::buildRow(const WizardField& f, QWidget* parent) {
  auto* row = new QWidget(parent);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  QLabel* unit = nullptr;
  QWidget* input = buildInput(f, row);
  // A radio button shows its caption itself, so it gets no separate label.
  if (f.kind != FieldKind::RadioButton) {
    auto* caption = new QLabel(qtext(f.caption), row);
    caption->setMinimumWidth(kCaptionWidth);
    // The buddy makes the caption's mnemonic move focus to the input.
    caption->setBuddy(input);
    line->addWidget(caption);
  }
  line->addWidget(input);
  // The label starts empty; load() sets its text from the display settings. An incentive unit list
  // is its own unit, so it gets no label.
  if (f.unitRule != model::UnitRule::None && f.unitRule != model::UnitRule::IncentiveUnitList) {
    unit = new QLabel(row);
    line->addWidget(unit);
  }
  line->addStretch();
  // The field pointer refers to the static field table; showHoursRows and showApplicationLayout
  // later use it to find the rows they show or hide.
  rows_.push_back({&f, row, unit});
  return row;
}

// Binds the edit to the catalogue parameter of the field. Entering and leaving report the field
// number to the editor, and edits_ keeps every edit for bulk reloads.
ParameterEdit* SystemEditorPanel::parameterEdit(const WizardField& f, QWidget* parent) {
  auto* edit = new ParameterEdit(f, session_.catalogue.Bound_Edit(f.parameter),
                                 FieldAccessibleName(f), parent);
  edit->Entered = [this](int n) { wizard_.editor.Enter_Field(n); };
  edit->Left = [this](int n) { fieldLeft(n); };
  edits_.push_back(edit);
  return edit;
}

QWidget* SystemEditorPanel::buildInput(const WizardField& f, QWidget* parent) {
  switch (f.kind) {
    case FieldKind::ParameterEdit:
      return parameterEdit(f, parent);
    case FieldKind::TextEdit: {
      // Writes the system name into the editor choices on every keystroke the user makes; setText
      // in loadChoices emits no textEdited.
      name_ = NewFieldEdit(f, FieldAccessibleName(f), parent);
      name_->setMinimumWidth(240);
      connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        wizard_.editor.choices.identification = text.toStdString();
      });
      return name_;
    }
    case FieldKind::List:
      return buildList(f, parent);
    case FieldKind::RadioButton:
    case FieldKind::CheckBox:
      // Both kinds fall through to the radio button built below.
      break;
  }
  auto* radio = new QRadioButton(qtext(f.caption), parent);
  radio->setObjectName(qtext(f.name));
  radio->setAccessibleName(FieldAccessibleName(f));
  // The captions "1" and "2" say little when heard; their hints say what they choose.
  for (const Hint& h : kHints) {
    if (h.name != f.name) continue;
    radio->setToolTip(qtext(h.text));
    radio->setAccessibleDescription(qtext(h.text));
  }
  // Each choice's buttons sit in rows of their own, so they are grouped by hand.
  const bool hours = f.value == FieldValue::HoursPerYearMode;
  // A reference to the member pointer lets the group be created once per choice, on its first
  // button. Per-year-mode fields go to the hours group and every other radio to the incentive
  // group. An exclusive group unchecks the partner button even though the two sit in different
  // rows.
  QButtonGroup*& group = hours ? hoursChoice_ : incentiveChoice_;
  if (!group) group = new QButtonGroup(this);
  group->addButton(radio);
  if (hours) {
    (f.item == 1 ? hoursPerYear_ : hoursPerDay_) = radio;
    connect(radio, &QRadioButton::toggled, this, [this, item = f.item](bool on) {
      // Only the button being turned on reports, so one switch makes one call rather than two.
      if (on) wizard_.Set_Hours_Per_Year(item == 1);
    });
  } else {
    (f.item == 1 ? incentiveOneTime_ : incentiveYearly_) = radio;
    connect(radio, &QRadioButton::toggled, this, [this, item = f.item](bool on) {
      if (on) wizard_.editor.choices.powerIncentiveOneTime = item == 1;
    });
  }
  return radio;
}

// Fills a list for the field's value and connects it. activated fires only on user choices, so
// selections set by loadChoices do not write back.
QComboBox* SystemEditorPanel::buildList(const WizardField& f, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(qtext(f.name));
  list->setAccessibleName(FieldAccessibleName(f));
  wizard::EditorChoices& choices = wizard_.editor.choices;
  switch (f.value) {
    case FieldValue::ApplicationType:
      for (const shell::ApplicationEntry& e : shell::ApplicationEntries()) {
        list->addItem(qtext(e.name), itemData(e.application));
      }
      type_ = list;
      connect(list, &QComboBox::activated, this, [this, list](int item) {
        wizard_.Set_Application_Type(
            static_cast<model::ApplicationType>(list->itemData(item).toInt()));
      });
      break;
    case FieldValue::FlowControl: {
      // A PumpOnly row gets the pump's flow-control items and writes the pump choice; any other
      // row gets the fan's.
      const bool pump = f.condition == RowCondition::PumpOnly;
      const auto type = pump ? model::ApplicationType::Pump : model::ApplicationType::Fan;
      for (const model::FlowControlItem& item :
           model::FlowControlItems(type, session_.values.customTitles)) {
        list->addItem(qtext(item.name), itemData(item.value));
      }
      (pump ? pumpFlow_ : fanFlow_) = list;
      std::optional<model::FlowControl>& chosen =
          pump ? choices.pumpFlowControl : choices.fanFlowControl;
      const auto flowOf = [list](int item) {
        return static_cast<model::FlowControl>(list->itemData(item).toInt());
      };
      // Every list starts on its first item.
      if (!chosen && list->count() > 0) chosen = flowOf(0);
      connect(list, &QComboBox::activated, this,
              [flowOf, &chosen](int item) { chosen = flowOf(item); });
      break;
    }
    case FieldValue::VoltageClass:
      // Voltage items carry their own index, and the choice stores that index.
      for (size_t i = 0; i < wizard::kVoltageTexts.size(); ++i) {
        list->addItem(qtext(wizard::kVoltageTexts[i]), static_cast<int>(i));
      }
      voltage_ = list;
      connect(list, &QComboBox::activated, this,
              [&choices](int item) { choices.voltageItem = item; });
      break;
    case FieldValue::IncentiveUnit:
      incentiveUnit_ = list;
      // After the unit changes, every edit reloads so that each shows its value as it stands after
      // Set_Incentive_Unit.
      connect(list, &QComboBox::activated, this, [this, list](int item) {
        wizard_.editor.Set_Incentive_Unit(
            static_cast<model::IncentiveUnit>(list->itemData(item).toInt()));
        for (ParameterEdit* edit : edits_) edit->load();
      });
      break;
    default:
      break;
  }
  return list;
}

// Builds a grid with one row per point, row 0 holding the headings. Column 0 is wet bulb, 1 the
// alternate-rate check box, 2 flow and 3 time. Below it sit the total line, the duplicate warning,
// the chart and the Graph and Restore buttons.
QWidget* SystemEditorPanel::buildDutyCycle() {
  auto* box = new QGroupBox(qtext(model::FieldGroupCaption(FieldGroup::DutyCycle)), this);
  auto* column = new QVBoxLayout(box);
  auto* table = new QGridLayout;
  auto* tableRow = new QHBoxLayout;
  tableRow->addLayout(table);
  tableRow->addStretch();
  column->addLayout(tableRow);
  table->setVerticalSpacing(2);
  auto* wetHeading = new QLabel(qtext(kWetBulbHeading), box);
  wetBulb_.push_back(wetHeading);
  table->addWidget(wetHeading, 0, 0);
  for (const WizardField& f : model::kWizardFields) {
    if (f.group != FieldGroup::DutyCycle || model::SwitchedOff(f.hiddenBy)) continue;
    // A check box goes to column 1, an edit bound to its point's flow parameter to column 2, and
    // any other edit to column 3.
    const int col = f.kind == FieldKind::CheckBox
                        ? 1
                        : (f.parameter == model::fields::FlowPoint(f.point) ? 2 : 3);
    // Column headings come from the captions of the point-1 fields.
    if (f.point == 1) table->addWidget(new QLabel(qtext(f.caption), box), 0, col);
    if (f.kind == FieldKind::CheckBox) {
      auto* alt = new QCheckBox(box);
      alt->setObjectName(qtext(f.name));
      alt->setAccessibleName(FieldAccessibleName(f));
      alt->setToolTip(qtext(kAltHint));
      // Points count from 1, alternate_ from 0: point 3 is stored at index 2.
      const auto index = static_cast<size_t>(f.point - 1);
      alternate_[index] = alt;
      connect(alt, &QCheckBox::toggled, this, [this, index](bool on) {
        wizard_.editor.choices.alternate[index] = on;
        // Each toggle reruns the duty-cycle check and redraws its results at once.
        wizard_.editor.Check_Duty_Cycle(nullptr);
        showCheck();
      });
      table->addWidget(alt, f.point, col, Qt::AlignCenter);
      continue;
    }
    ParameterEdit* edit = parameterEdit(f, box);
    edit->setMaximumWidth(60);
    const bool flow = col == 2;
    edit->setToolTip(qtext(flow ? kFlowHint : kTimeHint));
    // With the FixedFlowPoints feature off, flow edits are read-only, frameless and skipped by
    // Tab.
    if (flow && model::FeatureOff(model::FixedFlowPoints)) {
      // Fixed flow points are shown, not typed.
      edit->setReadOnly(true);
      edit->setFrame(false);
      edit->setFocusPolicy(Qt::NoFocus);
      edit->setToolTip(QString());
    }
    table->addWidget(edit, f.point, col);
    if (flow) {
      // The wet-bulb text goes only on flow rows, so each point gets one. wetBulb_ also holds the
      // heading, so showApplicationLayout can hide the whole column.
      auto* wet = new QLabel(qtext(kWetBulbTexts[static_cast<size_t>(f.point - 1)]), box);
      wetBulb_.push_back(wet);
      table->addWidget(wet, f.point, 0);
    }
  }
  auto* totalLine = new QHBoxLayout;
  totalLine->addStretch();
  totalLine->addWidget(new QLabel(qtext(kTotalLine), box));
  total_ = new QLabel(box);
  total_->setObjectName(QStringLiteral("lblStp3_EditSyst_DutyTotl"));
  total_->setAccessibleName(QStringLiteral("Total Time %"));
  totalLine->addWidget(total_);
  column->addLayout(totalLine);
  duplicate_ = new QLabel(box);
  duplicate_->setObjectName(QStringLiteral("lblStp3_EditSyst_Duplicate"));
  duplicate_->setAccessibleName(QStringLiteral("Duplicate flow"));
  duplicate_->setStyleSheet(QStringLiteral("color: red;"));
  column->addWidget(duplicate_);
  chart_ = new DutyCycleChart(box);
  column->addWidget(chart_, 1);
  auto* restore = new QPushButton(QStringLiteral("Restore"), box);
  restore->setObjectName(QStringLiteral("bibStp3_EditSyst_Restore"));
  restore->setAccessibleName(QStringLiteral("Restore duty cycle"));
  // Restore rewrites the duty cycle in the editor, so every edit reloads and the check is redrawn.
  connect(restore, &QPushButton::clicked, this, [this] {
    wizard_.editor.Restore_Duty_Cycle();
    for (ParameterEdit* edit : edits_) edit->load();
    showCheck();
  });
  graph_ = NewButton(QStringLiteral("Graph"), "bibStp3_EditSyst_Graph",
                     QStringLiteral("Enlarge duty cycle graph"), box);
  graph_->setAccessibleName(QStringLiteral("Graph duty cycle"));
  connect(graph_, &QPushButton::clicked, this, [this] {
    if (EnlargeGraph) EnlargeGraph();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(graph_);
  buttons->addWidget(restore);
  column->addLayout(buttons);
  return box;
}

// Runs after a ParameterEdit loses focus; every edit reloads, so values the editor derives on
// leaving appear at once.
void SystemEditorPanel::fieldLeft(int n) {
  wizard_.editor.Leave_Field(n);
  // Leaving the motor power may rewrite the efficiency and the current.
  for (ParameterEdit* edit : edits_) edit->load();
  showCheck();
}

// Draws the editor's stored result and does not run a check itself. An empty style sheet removes
// the red when the total is no longer flagged.
void SystemEditorPanel::showCheck() {
  const wizard::DutyCycleResult& check = wizard_.editor.Last_Check();
  total_->setText(qtext(check.totalLabel));
  total_->setAccessibleDescription(total_->text());
  total_->setStyleSheet(check.totalRed ? QStringLiteral("color: red;") : QString());
  duplicate_->setText(qtext(check.duplicateLabel));
  duplicate_->setAccessibleDescription(duplicate_->text());
  chart_->show(check);
}

// Any view other than kHoursPerYearView stands for the per-day rows.
void SystemEditorPanel::showHoursRows(int view, bool shown) {
  const RowCondition rows =
      view == wizard::kHoursPerYearView ? RowCondition::HoursPerYear : RowCondition::HoursPerDay;
  for (const Row& row : rows_) {
    if (row.field->condition == rows) row.widget->setVisible(shown);
  }
}

void SystemEditorPanel::showApplicationLayout(const wizard::EditorLayout& layout) {
  for (const Row& row : rows_) {
    const model::WizardField& f = *row.field;
    if (f.value == FieldValue::FlowControl) {
      const bool fan = f.condition == RowCondition::FanOnly;
      // A flow-control row shows only when the layout wants the row and also that row's fan or
      // pump list.
      row.widget->setVisible(layout.flowControlRow && (fan ? layout.fanList : layout.pumpList));
    } else if (f.parameter == model::kPrmMinimumHead) {
      row.widget->setVisible(layout.minimumHeadRow);
    }
  }
  for (QWidget* wet : wetBulb_) wet->setVisible(layout.wetBulbColumn);
}

// Copies the editor choices into the widgets. Every widget is signal-blocked, so nothing is
// written back while loading.
void SystemEditorPanel::loadChoices() {
  const wizard::EditorChoices& choices = wizard_.editor.choices;
  selectData(type_, choices.applicationType);
  selectData(fanFlow_, choices.fanFlowControl);
  selectData(pumpFlow_, choices.pumpFlowControl);
  selectData(voltage_, choices.voltageItem);
  if (incentiveUnit_) {
    const QSignalBlocker block(incentiveUnit_);
    incentiveUnit_->clear();
    // The unit list is rebuilt on each load, because its texts depend on whether the project's
    // power is in kW. It holds one item when the NoPerSystemRebateUnit feature is off and two
    // otherwise, with data 0 or 0 and 1.
    const bool kw = session_.model.project.PowerInKw() != 0;
    const int items = model::FeatureOff(model::NoPerSystemRebateUnit) ? 1 : 2;
    for (int item = 0; item < items; ++item) {
      const auto unit = static_cast<model::IncentiveUnit>(item);
      incentiveUnit_->addItem(qtext(preferences::IncentiveUnitItemText(session_.values, unit, kw)),
                              item);
    }
    // If the stored unit is not among the items, findData gives -1 and the list shows no item.
    incentiveUnit_->setCurrentIndex(incentiveUnit_->findData(itemData(choices.incentiveUnit)));
  }
  if (name_) name_->setText(qtext(choices.identification));
  // Each pair is a button and whether it is checked; a button whose field was never built is null
  // and skipped.
  for (auto [radio, on] : {std::pair{hoursPerDay_, !choices.hoursPerYear},
                           std::pair{hoursPerYear_, choices.hoursPerYear},
                           std::pair{incentiveOneTime_, choices.powerIncentiveOneTime},
                           std::pair{incentiveYearly_, !choices.powerIncentiveOneTime}}) {
    if (!radio) continue;
    const QSignalBlocker block(radio);
    radio->setChecked(on);
  }
  for (size_t i = 0; i < alternate_.size(); ++i) {
    if (!alternate_[i]) continue;
    const QSignalBlocker block(alternate_[i]);
    alternate_[i]->setChecked(choices.alternate[i]);
  }
}

// Graph is hidden for multi-system projects. Choices load first, then the edits, the unit texts
// from the current display settings and finally the check.
void SystemEditorPanel::load() {
  graph_->setVisible(!wizard_.Multi_System());
  loadChoices();
  for (ParameterEdit* edit : edits_) edit->load();
  const preferences::DisplaySettings display = wizard_.Display_Settings();
  for (const Row& row : rows_) {
    if (row.unit) {
      row.unit->setText(
          qtext(model::UnitLabelText(*row.field, display.results, display.powerInKw)));
    }
  }
  showCheck();
}

}  // namespace korvane::gui
