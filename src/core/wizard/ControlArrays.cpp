/*
 * Lists the controls the wizard looks up by name in this run and checks that the window built each
 * one. The list holds the visible field-table inputs, then the value labels of the step-3
 * overview, then the chart boxes. Initialize_Control_Arrays asks its resolver about each in that
 * order and stops at the first that fails.
 */
#include "wizard/ControlArrays.h"

#include <array>

#include "model/WizardFields.h"
#include "platform/MessageSink.h"
#include "platform/ProgramExit.h"
#include "report/ReportOptions.h"
#include "wizard/ResultLabels.h"

namespace korvane::wizard {

namespace {

// Step 5's chart check boxes, in the order of the report's charts.
constexpr std::array<std::string_view, report::kReportCharts.size()> kReportChartBoxes = {
    "G1", "G2", "G3", "G4", "G5", "G6"};

// Parameter edits, text edits and any kind not listed all become line edits.
ControlKind KindOf(model::FieldKind kind) {
  switch (kind) {
    case model::FieldKind::List:
      return ControlKind::List;
    case model::FieldKind::RadioButton:
      return ControlKind::RadioButton;
    case model::FieldKind::CheckBox:
      return ControlKind::CheckBox;
    case model::FieldKind::ParameterEdit:
    case model::FieldKind::TextEdit:
      break;
  }
  return ControlKind::LineEdit;
}

}  // namespace

std::vector<ControlName> Wizard_Control_Names() {
  std::vector<ControlName> names;
  for (const model::WizardField& f : model::kWizardFields) {
    if (!model::SwitchedOff(f.hiddenBy)) names.push_back({f.name, KindOf(f.kind)});
  }
  // Only value labels of the system tab count, not its captions or the labels of other pages.
  for (const ResultLabel& label : ResultLabels()) {
    const bool overview = label.page == LabelPage::SystemTab;
    if (overview && label.role == LabelRole::Value && !model::SwitchedOff(label.hiddenBy)) {
      names.push_back({label.name, ControlKind::Label});
    }
  }
  for (std::string_view box : kReportChartBoxes) names.push_back({box, ControlKind::CheckBox});
  return names;
}

bool Initialize_Control_Arrays(const std::function<bool(const ControlName&)>& resolves,
                               MessageSink& messages, ProgramExit& exit) {
  // An empty list passes. The first unresolved control reports the fault and ends the program, and
  // later ones are not checked.
  for (const ControlName& control : Wizard_Control_Names()) {
    if (resolves(control)) continue;
    messages.error(kControlArraysFailed);
    exit.endProgram(kControlArraysFailed);
    return false;
  }
  return true;
}

}  // namespace korvane::wizard
