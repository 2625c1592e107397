/*
 * Opens project files into the session, and wires the model, the parameter catalogue, the
 * efficiency curves and the preference procedures together. An open first reads the file into the
 * reader's staged project. decideAndApply then checks it and either refuses with the last message
 * shown or applies it: preferences and settings store, header and utility parameters, the systems,
 * the project-wide utility values, then each system's preparation. Messages raised while reading
 * or checking pass through openMessages_, which keeps the last one for the outcome, so every open
 * clears it first.
 */
#include "session/EstimatorSession.h"

#include <algorithm>

#include "model/FeatureSwitches.h"
#include "platform/SettingsStore.h"
#include "platform/SettingsTable.h"
#include "preferences/Co2Factors.h"
#include "text/NumberText.h"

namespace korvane {

namespace {

constexpr std::string_view kSystemNotCalculable =
    "A system of the project file cannot be calculated: its application type or flow control "
    "is not known to this program.";

// A system passes only when both its application type and its flow control are known values; one
// failing system refuses the whole file.
bool calculable(const model::TVexEnergySystem& system) {
  return model::IsKnown(system.ApplicationType()) && model::IsKnown(system.FlowControl());
}

}  // namespace

// Members are built in their declaration order. A null wizard form falls back to the session's own
// plain fields, so the catalogue can be bound without windows.
EstimatorSession::EstimatorSession(MessageSink& messagesSink, AlertSound& alert, ProgramExit& exit,
                                   SettingsStore& settings, preferences::NumberFormat format,
                                   InputForm* wizardForm)
    : messages(messagesSink),
      programExit(exit),
      store(settings),
      catalogue(messagesSink, alert, exit),
      curves(catalogue, model.project, settings),
      procedures(settings, values, controls, catalogue, model.project, curves, std::move(format)),
      wizardForm_(wizardForm ? wizardForm : &plainWizardFields) {}

bool EstimatorSession::Build_Catalogue() {
  return catalogue.Build(wizardForm_, &controls);
}

// The preferences load only once the catalogue is built; a failed build returns false with nothing
// loaded.
bool EstimatorSession::Start() {
  if (!Build_Catalogue()) return false;
  procedures.Load_OPT2();
  return true;
}

OpenOutcome EstimatorSession::Open_Project_File(const std::filesystem::path& path) {
  // Clearing the remembered message keeps one from an earlier open out of this outcome.
  openMessages_.last.clear();
  std::string reason;
  const bool read = reader_.ReadProjectFile(path, &reason);
  return decideAndApply(read, reason);
}

OpenOutcome EstimatorSession::Open_Project_Text(std::string_view bytes) {
  openMessages_.last.clear();
  // Text has no system reason to report, so fileReason stays empty.
  return decideAndApply(reader_.Read_Project_Text(bytes), {});
}

OpenOutcome EstimatorSession::decideAndApply(bool read, std::string fileReason) {
  OpenOutcome outcome;
  outcome.fileReason = std::move(fileReason);
  const projectfile::StagedProject& staged = reader_.Staged();
  // Everything is decided here, before anything changes.
  auto refuse = [&](std::string_view message) {
    // A refusal shows its own message if it has one. The outcome then carries whatever was shown
    // last, which may be a message the reader showed while reading, and opened stays false.
    if (!message.empty()) openMessages_.show(MessageKind::Plain, message, MessageButtons::Ok);
    outcome.message = openMessages_.last;
    return outcome;
  };
  // A failed read adds no message of its own; any message came from the reader.
  if (!read) return refuse({});
  if (!staged.projectType) {
    return refuse(projectfile::kNoValidInformation);
  }
  // Every staged system is checked, even those a single-system project later drops; with no
  // systems the check passes.
  if (!std::all_of(staged.systems.begin(), staged.systems.end(),
                   [](const auto& system) { return calculable(*system); })) {
    // The error is shown here and refuse gets no text, so it is not shown twice but still becomes
    // the outcome's message.
    openMessages_.show(MessageKind::Error, kSystemNotCalculable, MessageButtons::Ok);
    return refuse({});
  }
  Apply_Staged_Project(staged, outcome);
  return outcome;
}

void EstimatorSession::Apply_Staged_Project(const projectfile::StagedProject& staged,
                                            OpenOutcome& outcome) {
  // Preferences and header come first. The systems are copied and the count set before
  // takeUtilityValues, which loops over the project's system count. Each system is prepared only
  // once its utility values are in.
  applyPreferences(staged);
  adoptHeader(staged);

  auto& project = model.project;
  // A project of one system holds one, whatever the file carries.
  const int count = staged.projectType == model::ProjectType::SingleSystem
                        ? std::min(staged.systemCount, 1)
                        : staged.systemCount;
  // Project systems are numbered from 1 and staged ones from 0, so project system i takes
  // staged.systems[i-1]. A single-system project whose file holds 3 systems keeps only the first.
  for (int i = 1; i <= count; ++i) {
    project.Get_System(i)->Copy_System(*staged.systems[static_cast<size_t>(i - 1)]);
  }
  project.Set_System_Count(count);
  takeUtilityValues(staged, outcome);
  for (int i = 1; i <= count; ++i) project.Prepare_System(i);

  outcome.opened = true;
  outcome.projectType = staged.projectType;
  outcome.systemCount = count;
  outcome.powerIncentiveOneTime = staged.powerIncentiveOneTime;
  outcome.incentiveUnit = staged.incentiveUnit;
}

void EstimatorSession::applyPreferences(const projectfile::StagedProject& staged) {
  auto& project = model.project;

  if (staged.co2Mode) {
    project.Set_Co2Source(*staged.co2Mode);
    controls.fuelButton = *staged.co2Mode;
  }
  if (staged.co2Title) {
    values.co2Description = *staged.co2Title;
    controls.fuelDescription = *staged.co2Title;
  }
  // A missing kW choice counts as off (0), and a missing metric choice gives the pounds weight
  // label.
  project.Set_PowerInKw(staged.powerInKw.value_or(false) ? 1 : 0);
  values.metricUnits = staged.metricUnits.value_or(false);
  values.weightLabel = values.metricUnits ? preferences::kKg : preferences::kLbs;

  if (staged.customCurrency) values.customCurrency = *staged.customCurrency;
  // A missing currency mode counts as 1, and one outside 1 to 3, such as 5, is passed as 0.
  const int mode = staged.currencyMode.value_or(1);
  procedures.Apply_Currency_Mode(mode >= 1 && mode <= 3 ? mode : 0, true);
  for (size_t i = 0; i < 2; ++i) {
    if (staged.customTitles[i]) values.customTitles[i] = *staged.customTitles[i];
  }
  controls.customTitles = values.customTitles;
  controls.powerKw = project.PowerInKw() != 0;
  controls.metricUnits = values.metricUnits;

  // The store gets the values as now applied; CO2 source and title are written only when the file
  // had them.
  settings::kPowerInKw.write(store, project.PowerInKw() != 0);
  settings::kMetricUnits.write(store, values.metricUnits);
  settings::kCurrencyMode.write(store, values.currencyMode);
  settings::kCustomCurrency.write(store, values.customCurrency);
  if (staged.co2Mode) settings::kCo2Source.write(store, *staged.co2Mode);
  if (staged.co2Title) settings::kCo2Description.write(store, *staged.co2Title);

  // Factor i in file order finds its table entry through kCo2FileOrder. A missing factor leaves
  // the project, the catalogue and the store untouched.
  for (size_t i = 0; i < staged.co2Factors.size(); ++i) {
    if (!staged.co2Factors[i]) continue;
    const preferences::Co2Factor& factor = preferences::kCo2Factors[preferences::kCo2FileOrder[i]];
    (project.*factor.set)(*staged.co2Factors[i]);
    // The catalogue too: the factor fields and the next save show this value.
    catalogue.Set_Prm_Value(factor.parameter, *staged.co2Factors[i]);
    factor.stored->write(store, text::formatFixed(*staged.co2Factors[i], 3));
  }
  // The factor fields are shown once, after all factors are set.
  procedures.Show_Factor_Fields();
  for (size_t i = 0; i < staged.customSelected.size(); ++i) {
    if (!staged.customSelected[i]) continue;
    values.customSelected[i] = *staged.customSelected[i];
    controls.customSelected[i] = *staged.customSelected[i];
    settings::kCustomSelected[i].write(store, *staged.customSelected[i]);
  }

  // The curves the file carries: into the catalogue and the store, and (so
  // that this project is calculated with them) into the curve table.
  struct CurveTarget {
    std::optional<std::array<double, 10>> values;
    model::EfficiencyType type;
    int firstParameter;
    bool skipped;
  };
  // The file holds one drive efficiency; it is spread over all ten points so it fits the same
  // shape as the curves.
  std::optional<std::array<double, 10>> drive;
  if (staged.driveEfficiency) {
    drive = std::array<double, 10>{};
    drive->fill(*staged.driveEfficiency);
  }
  using E = model::EfficiencyType;
  // The outlet damper and inlet vane curves are skipped when the edition's switch turns those off.
  const CurveTarget targets[6] = {
      {staged.curves[projectfile::kStagedCustom1], E::Custom1, model::kPrmFirstCustom1, false},
      {staged.curves[projectfile::kStagedCustom2], E::Custom2, model::kPrmFirstCustom2, false},
      {staged.curves[projectfile::kStagedOutletDamper], E::OutletDamper,
       model::kPrmFirstOutletDamper, model::FeatureOff(model::NoOutletDamper)},
      {drive, E::Drive, model::kPrmDriveEfficiency, false},
      {staged.curves[projectfile::kStagedThrottlingValve], E::ThrottlingValve,
       model::kPrmFirstThrottlingValve, false},
      {staged.curves[projectfile::kStagedInletVane], E::InletVane, model::kPrmFirstInletVane,
       model::FeatureOff(model::NoInletVane)},
  };
  for (const CurveTarget& curve : targets) {
    if (!curve.values || curve.skipped) continue;
    // Curve points go to ten consecutive parameters, firstParameter+0 to +9. The drive has one
    // parameter, written ten times with the same value.
    for (int i = 0; i < 10; ++i) {
      const int parameter =
          curve.type == E::Drive ? curve.firstParameter : curve.firstParameter + i;
      catalogue.Set_Prm_Value(parameter, (*curve.values)[static_cast<size_t>(i)]);
    }
    // The values reach the catalogue before the store step, which is given the parameters as the
    // curve's origin. Applying the stored curve then makes it the one this project is calculated
    // with.
    curves.Store_Efficiency(curve.type, model::CurveOrigin::Parameters);
    curves.Apply_Efficiency(curve.type, model::CurveSource::Stored);
  }
}

void EstimatorSession::adoptHeader(const projectfile::StagedProject& staged) {
  // The header is taken whole, except that the system order is emptied and a missing project type
  // becomes single-system.
  header = staged.header;
  header.systemOrder.clear();
  header.projectType = staged.projectType.value_or(model::ProjectType::SingleSystem);
  const std::pair<int, double> utility[] = {
      {model::kPrmEnergyRate, staged.energyRate},
      {model::kPrmAlternateRate, staged.alternateRate},
      {model::kPrmDemandCharge, staged.demandCharge},
      {model::kPrmUtilityIncentive, staged.utilityIncentive},
      {model::kPrmDemandRebate, staged.demandRebate},
      {model::kPrmPowerIncentive, staged.powerIncentive},
  };
  // Each utility rate goes into the catalogue, and its field is made to show it.
  for (auto [parameter, value] : utility) {
    catalogue.Set_Prm_Value(parameter, value);
    catalogue.Show_Prm_Value(parameter);
  }
}

// The utility values belong to the project (the wizard's utility step shows
// one set and copies it into every system before calculating it): those of
// the last block read. Only the values this edition uses are copied.
void EstimatorSession::takeUtilityValues(const projectfile::StagedProject& staged,
                                         OpenOutcome& outcome) {
  using model::FeatureOff;
  using System = model::TVexEnergySystem;
  // Values are compared and stored as float, so a file value that rounds to the system's float
  // counts as the same.
  const auto f = [](double x) { return static_cast<float>(x); };
  const bool utilityOn = !FeatureOff(model::NoUtilityIncentive);
  const bool systemOn = !FeatureOff(model::NoSystemIncentive);
  for (int i = 1; i <= model.project.SystemCount(); ++i) {
    System& s = *model.project.Get_System(i);
    bool differs = false;
    // A switched-off value is neither compared nor set, so the system keeps the value its own
    // block had.
    auto take = [&](bool on, auto value, auto get, auto set) {
      if (!on) return;
      // Copy_System already gave the system its own block's values, so a difference means its
      // block disagreed with the last block's.
      if ((s.*get)() != value) differs = true;
      (s.*set)(value);
    };
    take(true, f(staged.energyRate), &System::EnergyRate, &System::Set_EnergyRate);
    take(!FeatureOff(model::NoAlternateRate), f(staged.alternateRate), &System::AlternateRate,
         &System::Set_AlternateRate);
    take(!FeatureOff(model::NoDemandCharge), f(staged.demandCharge), &System::DemandCharge,
         &System::Set_DemandCharge);
    take(!FeatureOff(model::NoDemandRebate), f(staged.demandRebate), &System::DemandRebate,
         &System::Set_DemandRebate);
    take(utilityOn, f(staged.utilityIncentive), &System::UtilityIncentive,
         &System::Set_UtilityIncentive);
    take(utilityOn && !FeatureOff(model::NoYearlyIncentive),
         static_cast<std::int16_t>(staged.header.utilityIncentiveOneTime ? 1 : 0),
         &System::IncentiveOneTime, &System::Set_IncentiveOneTime);
    take(systemOn, f(staged.powerIncentive), &System::PowerIncentive, &System::Set_PowerIncentive);
    take(systemOn, static_cast<std::int16_t>(staged.powerIncentiveOneTime ? 1 : 0),
         &System::PowerIncentiveOneTime, &System::Set_PowerIncentiveOneTime);
    take(systemOn && !FeatureOff(model::NoPerSystemRebateUnit), staged.incentiveUnit,
         &System::IncentiveUnit, &System::Set_IncentiveUnit);
    take(true, staged.header.demandUnit, &System::DemandUnit, &System::Set_DemandUnit);
    // If system 2's block had an energy rate of 0.08 and the last block 0.10, system 2 now carries
    // 0.10 and 2 is listed.
    if (differs) outcome.otherUtilityValues.push_back(i);
  }
}

}  // namespace korvane
