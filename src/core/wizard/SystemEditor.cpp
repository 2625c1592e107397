/*
 * Moves one energy system between the project model and the wizard's parameter fields, and reacts
 * to edits made in between. Transfer_Record_To_System loads a stored system into the editor's
 * choices, the project header and the catalogue's values. Update_Record_System builds the model's
 * shared editorRecord from them and copies it into the system only when it differs, which marks
 * the project modified. Enter_Field and Leave_Field bracket each edit: the text recorded on entry
 * is compared with the range-checked text on leaving. A change then drives the override flag, the
 * motor defaults or the duty-cycle check, and feature switches hide rows and skip fields.
 */
#include "wizard/SystemEditor.h"

#include <algorithm>
#include <cstdint>

#include "model/EnergyModel.h"
#include "model/FeatureSwitches.h"
#include "model/PowerConversion.h"
#include "projectfile/ProjectHeader.h"
#include "shell/RunState.h"
#include "text/NumberText.h"
#include "wizard/MotorDefaults.h"

namespace korvane::wizard {

namespace {

using namespace model;

// What a fan or pump runs on when its list has no selection.
constexpr FlowControl kFallbackFlowControl = FlowControl::Custom2;

// Counts and percentages are 16-bit fields; a value still being typed may lie
// outside, and must not wrap round.
std::uint16_t count16(int value) {
  // For example, -3 is stored as 0 and 70000 as 65535.
  return static_cast<std::uint16_t>(std::clamp(value, 0, 65535));
}

}  // namespace

// With no type selected, every row stays hidden. A pump adds the minimum-head row to what a fan
// shows, and a cooling tower shows only the wet-bulb column.
EditorLayout ApplicationTypeLayout(std::optional<ApplicationType> application) {
  EditorLayout layout;
  if (!application) return layout;
  switch (*application) {
    case ApplicationType::Fan:
      layout.fanList = true;
      layout.flowControlRow = !FeatureOff(NoFlowControlType);
      break;
    case ApplicationType::Pump:
      layout.pumpList = true;
      layout.flowControlRow = !FeatureOff(NoFlowControlType);
      layout.minimumHeadRow = !FeatureOff(NoMinimumHead);
      break;
    case ApplicationType::CoolingTower:
      layout.wetBulbColumn = true;
      break;
  }
  return layout;
}

SystemEditor::SystemEditor(EnergyModel& model, ParameterCatalogue& catalogue,
                           projectfile::ProjectHeader& header, shell::RunState& state)
    : model_(model), catalogue_(catalogue), header_(header), state_(state) {}

RangeCheckContext SystemEditor::rangeContext() const {
  // The range limits depend on whether power is shown in kW and on the incentive unit.
  return {model_.project.PowerInKw() != 0, choices.incentiveUnit};
}

void SystemEditor::Enter_Field(int n) {
  // entered_ has kParameterCount + 1 slots, so n indexes it directly and slot 0 is never used.
  if (n < 1 || n > kParameterCount) return;
  const BoundInput* edit = catalogue_.Bound_Edit(n);
  if (!edit) return;
  // Parsing and reformatting means a change in formatting alone does not count as an edit on
  // leaving. Text that does not parse is recorded as 0.
  entered_[static_cast<size_t>(n)] =
      catalogue_.Format_Prm(n, text::parseNumber(edit->text()).value_or(0));
}

void SystemEditor::Leave_Field(int n) {
  BoundInput* edit = catalogue_.Bound_Edit(n);
  if (!edit || catalogue_.Owner(n) != EditOwner::Wizard) return;
  // Without a recorded entry the field is compared with its stored value.
  std::optional<std::string>& entered = entered_[static_cast<size_t>(n)];
  const std::string before =
      entered ? *entered : catalogue_.Format_Prm(n, catalogue_.Get_Prm_Value(n));
  // Cleared so that a later leave without an entry falls back to the stored value.
  entered.reset();
  // The check may rewrite the text, for example by clamping it to the range, so the comparison
  // uses the checked text.
  catalogue_.Check_Prm_Edit(*edit, rangeContext());
  const bool changed = edit->text() != before;
  switch (n) {
    case kPrmMotorPower:
      if (!changed) break;
      // A new motor power drops the override, and the defaults then overwrite the efficiency and
      // full-load current fields.
      userOverride_ = false;
      if (!FeatureOff(NoMotorDefaults)) Apply_Motor_Defaults();
      break;
    case kPrmMotorFla:
      if (changed) userOverride_ = false;
      break;
    case kPrmMotorEfficiency:
    case kPrmDriveMotorEfficiency:
    case kPrmDriveCost:
    case kPrmPowerIncentive:
      // The user's own figures are kept against the motor defaults.
      if (changed) userOverride_ = true;
      break;
    default:
      // Any field from the first time percent up to the last flow percent reruns the check
      // silently, refreshing Last_Check without messages.
      if (n >= kPrmFirstTimePercent && n < kPrmFirstFlowPercent + kPointCount) {
        Check_Duty_Cycle(nullptr);
      }
      break;
  }
}

void SystemEditor::Set_Incentive_Unit(IncentiveUnit unit) {
  choices.incentiveUnit = unit;
  // The limit depends on the unit: the amount is checked again.
  Enter_Field(kPrmPowerIncentive);
  Leave_Field(kPrmPowerIncentive);
}

EditorLayout SystemEditor::Set_Application_Type(std::optional<ApplicationType> application) {
  choices.applicationType = application;
  return ApplicationTypeLayout(application);
}

double SystemEditor::motorPowerHp() const {
  const double typed = catalogue_.Read_Prm_Edit_Float(kPrmMotorPower, 0);
  // With power shown in kW, dividing by kKwPerHpInput gives horsepower, which the motor defaults
  // take.
  return model_.project.PowerInKw() ? typed / kKwPerHpInput : typed;
}

void SystemEditor::Apply_Motor_Defaults() {
  catalogue_.Write_Prm_Edit_Value(kPrmMotorEfficiency, DefaultMotorEfficiency(motorPowerHp()));
  Apply_Fla_Default();
}

void SystemEditor::Apply_Fla_Default() {
  const int item = choices.voltageItem;
  // An item outside kVoltageTexts gives an empty voltage. When DefaultMotorFla returns nothing,
  // the FLA field keeps its text.
  const std::string_view voltage = item >= 0 && item < static_cast<int>(kVoltageTexts.size())
                                       ? kVoltageTexts[static_cast<size_t>(item)]
                                       : std::string_view();
  if (const auto fla = DefaultMotorFla(motorPowerHp(), voltage)) {
    catalogue_.Write_Prm_Edit_Value(kPrmMotorFla, *fla);
  }
}

bool SystemEditor::Check_Duty_Cycle(MessageSink* messages) {
  // The result is kept so Last_Check can give its labels to the view.
  lastCheck_ = wizard::Check_Duty_Cycle(Read_Duty_Cycle(catalogue_, choices.alternate), messages);
  return lastCheck_.passed;
}

void SystemEditor::Restore_Duty_Cycle() {
  // With no type selected, the fan's default duty cycle is restored.
  catalogue_.Reset_Duty_Cycle(choices.applicationType.value_or(ApplicationType::Fan));
  Check_Duty_Cycle(nullptr);
}

void SystemEditor::Show_Cancelled_Total() {
  lastCheck_.duplicateLabel.clear();
  // After Go Back the total reads 100 %, not in red, with no duplicate label.
  lastCheck_.totalLabel = kTotalAfterCancel;
  lastCheck_.totalRed = false;
}

void SystemEditor::Reset_For_New_Project(std::optional<ApplicationType> application) {
  choices.autoCatalog = false;
  choices.bypass = false;
  choices.powerIncentiveOneTime = true;
  // The header flag is reset too, because the record stores both one-time flags.
  header_.utilityIncentiveOneTime = true;
  if (application) choices.applicationType = application;
  Restore_Duty_Cycle();
  if (!FeatureOff(NoMotorDefaults)) Apply_Fla_Default();
}

bool SystemEditor::Update_Record_System(int i) {
  TVexEnergySystem* system = model_.project.Get_System(i);
  if (!system) return false;
  catalogue_.Set_Fields(1);
  TVexEnergySystem& r = model_.editorRecord;
  // The selected type wins; with none selected the system keeps its own.
  const ApplicationType type = choices.applicationType.value_or(system->ApplicationType());
  r.Set_ApplicationType(type);
  r.Set_AlternateRate(value(kPrmAlternateRate));
  r.Set_Identification(choices.identification);
  r.Set_UserOverride(userOverride_ ? 1 : 0);
  r.Set_AutoCatalog(choices.autoCatalog ? 1 : 0);
  r.Set_BypassRequired(choices.bypass ? 1 : 0);
  r.Set_CatalogNumber(choices.catalogNumber);

  r.Set_DaysPerWeek(count16(rounded(kPrmDaysPerWeek)));
  r.Set_DemandCharge(value(kPrmDemandCharge));
  r.Set_DemandRebate(value(kPrmDemandRebate));
  r.Set_DriveMotorEfficiency(value(kPrmDriveMotorEfficiency));
  r.Set_DriveCost(static_cast<float>(rounded(kPrmDriveCost)));
  if (!FeatureOff(NoFla)) r.Set_MotorFla(value(kPrmMotorFla));

  // Cooling towers and any other type run across the line. A fan or pump with no list selection
  // gets kFallbackFlowControl.
  FlowControl flowControl = FlowControl::AcrossTheLine;
  if (type == ApplicationType::Fan || type == ApplicationType::Pump) {
    const std::optional<FlowControl> selected =
        type == ApplicationType::Fan ? choices.fanFlowControl : choices.pumpFlowControl;
    flowControl = selected.value_or(kFallbackFlowControl);
  }
  r.Set_FlowControl(flowControl);
  r.Set_PresentAcrossTheLine(flowControl == FlowControl::AcrossTheLine ? 1 : 0);

  // Points are numbered from 1, while the alternate array is indexed from 0.
  for (int p = 1; p <= kPointCount; ++p) {
    r.Set_FlowPercent(p, count16(rounded(kPrmFirstFlowPercent + p - 1)));
    r.Set_TimePercent(p, count16(rounded(kPrmFirstTimePercent + p - 1)));
    r.Set_AltRateAtPoint(p, choices.alternate[static_cast<size_t>(p - 1)] ? 1 : 0);
  }

  r.Set_MinimumHead(value(kPrmMinimumHead));
  r.Set_HoursPerDay(count16(rounded(kPrmHoursPerDay)));
  r.Set_HoursPerYear(count16(rounded(kPrmHoursPerYear)));
  r.Set_HoursPerYearMode(choices.hoursPerYear ? 1 : 0);
  r.Set_InstallCost(static_cast<float>(rounded(kPrmInstallCost)));
  r.Set_DemandUnit(header_.demandUnit);
  // The flag tells the record which unit the typed power is in.
  r.Set_Motor_Power(value(kPrmMotorPower), model_.project.PowerInKw() != 0);
  r.Set_MotorEfficiency(value(kPrmMotorEfficiency));

  r.Set_Quantity(count16(rounded(kPrmQuantity)));
  r.Set_IncentiveOneTime(header_.utilityIncentiveOneTime ? 1 : 0);
  r.Set_PowerIncentive(value(kPrmPowerIncentive));
  r.Set_PowerIncentiveOneTime(choices.powerIncentiveOneTime ? 1 : 0);
  r.Set_IncentiveUnit(choices.incentiveUnit);
  r.Set_UtilityName(header_.utilityName);
  r.Set_EnergyRate(value(kPrmEnergyRate));
  r.Set_UtilityIncentive(value(kPrmUtilityIncentive));
  if (!FeatureOff(NoVoltage)) r.Set_VoltageClass(choices.voltageItem);
  r.Set_WeeksPerYear(count16(rounded(kPrmWeeksPerYear)));

  // An identical record returns false and leaves the project unmodified; so does a failed copy.
  if (system->Same_System(r)) return false;
  if (!system->Copy_System(r)) return false;
  state_.ProjectModified = true;
  return true;
}

std::vector<std::pair<int, double>> Record_Parameter_Values(const TVexEnergySystem& system,
                                                            bool powerInKw) {
  // Scalar parameters come first. Each duty-cycle point then adds its flow and time percent under
  // consecutive parameter numbers.
  std::vector<std::pair<int, double>> values = {
      {kPrmInstallCost, system.InstallCost()},
      {kPrmDriveCost, system.DriveCost()},
      {kPrmMinimumHead, system.MinimumHead()},
      {kPrmDriveMotorEfficiency, system.DriveMotorEfficiency()},
      {kPrmMotorEfficiency, system.MotorEfficiency()},
      {kPrmMotorFla, system.MotorFla()},
      {kPrmMotorPower, system.Get_Motor_Power(powerInKw)},
      {kPrmQuantity, system.Quantity()},
      {kPrmDaysPerWeek, system.DaysPerWeek()},
      {kPrmHoursPerDay, system.HoursPerDay()},
      {kPrmHoursPerYear, system.HoursPerYear()},
      {kPrmWeeksPerYear, system.WeeksPerYear()},
      {kPrmAlternateRate, system.AlternateRate()},
      {kPrmDemandCharge, system.DemandCharge()},
      {kPrmDemandRebate, system.DemandRebate()},
      {kPrmUtilityIncentive, system.UtilityIncentive()},
      {kPrmPowerIncentive, system.PowerIncentive()},
      {kPrmEnergyRate, system.EnergyRate()},
  };
  for (int p = 1; p <= kPointCount; ++p) {
    values.emplace_back(kPrmFirstFlowPercent + p - 1, system.FlowPercent(p));
    values.emplace_back(kPrmFirstTimePercent + p - 1, system.TimePercent(p));
  }
  return values;
}

void SystemEditor::Transfer_Record_To_System(int i) {
  TVexEnergySystem* system = model_.project.Get_System(i);
  if (!system) return;
  catalogue_.Set_Fields(1);
  const ApplicationType type = system->ApplicationType();
  choices.applicationType = type;
  choices.autoCatalog = system->AutoCatalog() != 0;
  if (!FeatureOff(NoBypass)) choices.bypass = system->BypassRequired() != 0;
  choices.catalogNumber = system->CatalogNumber();
  if (type == ApplicationType::Fan) choices.fanFlowControl = system->FlowControl();
  if (type == ApplicationType::Pump) choices.pumpFlowControl = system->FlowControl();
  // Here the stored system itself is changed, not only the editor.
  if (type == ApplicationType::CoolingTower) {
    // A cooling tower has no list: it always runs across the line.
    system->Set_FlowControl(FlowControl::AcrossTheLine);
    system->Set_PresentAcrossTheLine(1);
  }
  // The one-time flag for the utility incentive lives in the header, not in the choices.
  header_.utilityIncentiveOneTime = system->IncentiveOneTime() != 0;
  choices.powerIncentiveOneTime = system->PowerIncentiveOneTime() != 0;
  choices.incentiveUnit = system->IncentiveUnit();
  for (int p = 1; p <= kPointCount; ++p) {
    choices.alternate[static_cast<size_t>(p - 1)] = system->AltRateAtPoint(p) != 0;
  }
  header_.demandUnit = system->DemandUnit();
  choices.identification = system->Identification();
  header_.utilityName = system->UtilityName();
  choices.voltageItem = system->VoltageClass();
  // Only mode 1 selects the single yearly total; any other value means hours per day.
  choices.hoursPerYear = system->HoursPerYearMode() == 1;

  // Values go into the catalogue by parameter number, with the motor power in the unit the project
  // shows.
  for (auto [n, v] : Record_Parameter_Values(*system, model_.project.PowerInKw() != 0)) {
    catalogue_.Set_Prm_Value(n, v);
  }
  // The override flag comes from the record, not from anything the editor has done.
  userOverride_ = system->UserOverride() != 0;
}

}  // namespace korvane::wizard
