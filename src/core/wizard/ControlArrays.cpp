#include "wizard/ControlArrays.h"

#include "model/WizardFields.h"
#include "platform/MessageSink.h"
#include "platform/ProgramExit.h"
#include "wizard/ResultLabels.h"

namespace korvane::wizard {

namespace {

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
  for (const ResultLabel& label : ResultLabels()) {
    const bool overview = label.page == LabelPage::SystemTab;
    if (overview && label.role == LabelRole::Value && !model::SwitchedOff(label.hiddenBy)) {
      names.push_back({label.name, ControlKind::Label});
    }
  }
  return names;
}

bool Initialize_Control_Arrays(const std::function<bool(const ControlName&)>& resolves,
                               MessageSink& messages, ProgramExit& exit) {
  for (const ControlName& control : Wizard_Control_Names()) {
    if (resolves(control)) continue;
    messages.error(kControlArraysFailed);
    exit.endProgram(kControlArraysFailed);
    return false;
  }
  return true;
}

}  // namespace korvane::wizard
