/*
 * Turns one system's analysis results into display texts and writes each to its numbered result
 * slot in a sink. SlotWriter formats plain, currency and unit-scaled numbers to the ResultDisplay
 * preferences. energyUnit and co2Unit pick one unit per group of figures from the present-case
 * amount, so present, drive and savings figures in that group share it. ResultSlotTable is an
 * in-memory sink that starts with every slot "N/A" and drops writes to numbers outside the table.
 * Write_System_Slots writes nothing unless the project can prepare the system, and the Get*
 * helpers fall back to "N/A", "<No Name>" or empty text.
 */
#include "model/ResultSlots.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "model/EfficiencyCurves.h"
#include "model/FeatureSwitches.h"
#include "text/NumberText.h"

namespace korvane::model {

namespace {

constexpr std::string_view kNotAvailable = "N/A";
constexpr std::string_view kCo2Caption =
    "Carbon Dioxide (CO2) savings estimation based on electricity produced from";
constexpr std::array<std::string_view, 3> kCo2SourceNames = {"Coal", "Natural Gas", "Oil"};
constexpr std::string_view kUserDefinedSource = "User defined";
constexpr std::array<std::string_view, 3> kVoltages = {"208", "240", "480"};

// Holds references to the preferences and the sink, so it must not outlive either; every text it
// writes gets the window-text colour, unlike Write_Payback_Slot.
class SlotWriter {
 public:
  SlotWriter(const ResultDisplay& display, ResultSlotSink& sink) : d_(display), sink_(sink) {}

  void text(ResultSlot slot, std::string_view value) {
    sink_.Write_Result_Slot(slot, value, SlotColour::WindowText);
  }
  // Whole values get no decimals and others get one, e.g. 92.5 with "%" gives "92.5 %"; an empty
  // suffix adds no trailing space.
  void plain(ResultSlot slot, double value, std::string_view suffix = {}) {
    std::string t = FormatPlain(value);
    if (!suffix.empty()) t.append(" ").append(suffix);
    text(slot, t);
  }
  // The symbol, a space, then the value grouped with no decimals: 1234.6 with the default
  // preferences gives "$ 1,235".
  void money(ResultSlot slot, double value) {
    std::string t = d_.currencySymbol;
    text(slot, t.append(" ").append(FormatGrouped(value, 0, d_.thousandsSeparator)));
  }
  // The value is divided, grouped and suffixed: 2,500,000 with divisor 1000, 0 decimals and "MWh"
  // gives "2,500 MWh".
  void scaled(ResultSlot slot, double value, double divisor, int decimals,
              std::string_view suffix) {
    // A zero divisor leaves the slot untouched, so it keeps its earlier text, "N/A" in a fresh
    // table.
    if (divisor == 0) return;
    std::string t = FormatGrouped(value / divisor, decimals, d_.thousandsSeparator);
    text(slot, t.append(" ").append(suffix));
  }

 private:
  const ResultDisplay& d_;
  ResultSlotSink& sink_;
};

// Energy in kWh, or in MWh when the automatic unit is on and the deciding
// present-case energy is above 1000 kWh.
struct EnergyUnit {
  double divisor;
  std::string_view suffix;
};
// Decided by the present case alone, so smaller figures follow it: present 1500 kWh and drive 800
// kWh with 0 decimals show as "2 MWh" and "1 MWh". Exactly 1000 stays in kWh.
EnergyUnit energyUnit(const ResultDisplay& d, double presentEnergy) {
  if (d.automaticPowerUnit && presentEnergy > 1000) return {1000, "MWh"};
  return {1, "kWh"};
}

// CO2 in the weight unit, or in tons once the deciding present-case amount is
// above a ton (2000 lbs, 1000 kg).
struct Co2Unit {
  double divisor;
  std::string suffix;
};
// Unlike energy, this switch does not depend on automaticPowerUnit: 4500 lbs in English units
// shows as 2.25 Ton(s), while exactly 2000 stays in lbs.
Co2Unit co2Unit(const ResultDisplay& d, double presentCo2) {
  const double ton = d.metricUnits ? 1000 : 2000;
  if (presentCo2 > ton) return {ton, d.tonsLabel};
  return {1, d.weightLabel};
}

// "%.3d" pads with zeros to at least three digits: 7 gives "007" and 1234 stays "1234"; sixteen
// characters hold any int with its sign.
std::string threeDigits(int number) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%.3d", number);
  return buffer;
}

}  // namespace

// Fills both arrays through this class's own Write_Result_Slot, so a new table reads "N/A" in the
// window-text colour for every slot.
ResultSlotTable::ResultSlotTable() {
  Reset_Result_Slots(*this);
}

namespace {
// The place of a slot in the table; nothing for a number no slot has.
std::optional<size_t> place(ResultSlot slot) {
  // Numbers outside 0..80 have no place; writes to them are dropped, and reads give empty text and
  // the window-text colour.
  if (!IsKnown(slot)) return std::nullopt;
  return static_cast<size_t>(ToNumber(slot));
}
}  // namespace

void ResultSlotTable::Write_Result_Slot(ResultSlot slot, std::string_view text, SlotColour colour) {
  const auto at = place(slot);
  if (!at) return;
  texts_[*at] = text;
  colours_[*at] = colour;
}

// The reference stays valid as long as the table does; for an unknown slot it refers to one shared
// empty string.
const std::string& ResultSlotTable::Text(ResultSlot slot) const {
  static const std::string none;
  const auto at = place(slot);
  return at ? texts_[*at] : none;
}

SlotColour ResultSlotTable::Colour(ResultSlot slot) const {
  const auto at = place(slot);
  return at ? colours_[*at] : SlotColour::WindowText;
}

std::string FormatPlain(double value) {
  // 3 gives "3" and 3.14 gives "3.1".
  return text::formatFixed(value, value != std::trunc(value) ? 1 : 0);
}

std::string FormatGrouped(double value, int decimals, std::string_view separator) {
  return text::formatResultNumber(value, decimals, separator);
}

void Reset_Result_Slots(ResultSlotSink& sink) {
  for (ResultSlot slot : kAllResultSlots) {
    sink.Write_Result_Slot(slot, kNotAvailable, SlotColour::WindowText);
  }
}

void Write_Payback_Slot(ResultSlotSink& sink, ResultSlot slot, double years) {
  // Positive infinity is tested first because it would also pass the "> 5" test; exactly 5 gives
  // "5.000 Years" and 2.5 gives "2.500 Years".
  if (std::isinf(years) && years > 0) {
    sink.Write_Result_Slot(slot, "Never", SlotColour::Red);
  } else if (years > 5) {
    sink.Write_Result_Slot(slot, "> 5 Years", SlotColour::Blue);
  } else if (years != 0) {
    sink.Write_Result_Slot(slot, text::formatFixed(years, 3) + " Years", SlotColour::Blue);
  } else {
    sink.Write_Result_Slot(slot, "Immediately", SlotColour::Blue);
  }
}

std::string GetPowerUnits(const ResultDisplay& display, bool powerInKw) {
  return powerInKw ? display.kwCaption : display.hpCaption;
}

std::string GetPressureUnits(const ResultDisplay& display) {
  return display.metricUnits ? "kPa" : "ft.wg.";
}

// A value outside the three types yields empty text, which GetSystemType turns into "N/A".
std::string GetApplicationName(ApplicationType application) {
  switch (application) {
    case ApplicationType::Fan:
      return "Fan";
    case ApplicationType::Pump:
      return "Pump";
    case ApplicationType::CoolingTower:
      return "Cooling Tower";
  }
  return std::string();
}

std::string GetSystemIdentification(const TVexEnergyProjectAnalysis& project, int i) {
  const TVexEnergySystemAnalysis* system = project.Get_System(i);
  // A missing or unnamed system falls back to its number: system 7 gives "<No Name>: 007".
  if (system && !system->Identification().empty()) return system->Identification();
  return "<No Name>: " + threeDigits(i);
}

std::string GetSystemType(const TVexEnergyProjectAnalysis& project, int i) {
  const TVexEnergySystemAnalysis* system = project.Get_System(i);
  // A pump gives "Pump System"; a missing system or unknown type gives "N/A".
  const std::string name = system ? GetApplicationName(system->ApplicationType()) : std::string();
  return name.empty() ? std::string(kNotAvailable) : name + " System";
}

std::string GetSystemFlowControl(const TVexEnergyProjectAnalysis& project, int i,
                                 const ResultDisplay& display) {
  const TVexEnergySystemAnalysis* system = project.Get_System(i);
  if (!system) return std::string();
  // Cooling towers always show "Bypass", whatever flow control is stored.
  if (system->ApplicationType() == ApplicationType::CoolingTower) return "Bypass";
  // Fans and pumps show the name of the list item whose value matches the stored one, with the
  // custom titles applied; no match gives empty text.
  for (const FlowControlItem& item :
       FlowControlItems(system->ApplicationType(), display.customTitles)) {
    if (item.value == system->FlowControl()) return item.name;
  }
  return std::string();
}

std::string GetSystemCatalogNumber(const TVexEnergyProjectAnalysis& project, int i) {
  const TVexEnergySystemAnalysis* system = project.Get_System(i);
  if (!system || system->CatalogNumber().empty()) return std::string(kNotAvailable);
  return system->CatalogNumber();
}

std::string GetSystemVoltage(const TVexEnergyProjectAnalysis& project, int i) {
  const TVexEnergySystemAnalysis* system = project.Get_System(i);
  // The voltage class indexes kVoltages: 0, 1 and 2 give 208, 240 and 480; any other class, or a
  // missing system, gives empty text.
  if (!system || system->VoltageClass() < 0 ||
      system->VoltageClass() >= static_cast<int>(kVoltages.size())) {
    return std::string();
  }
  return std::string(kVoltages[static_cast<size_t>(system->VoltageClass())]);
}

double GetSystemVoltageValue(const TVexEnergyProjectAnalysis& project, int i) {
  // Falls back to 0 when the text gives no number, so the Voltage slot then reads "0 V".
  return text::parseNumber(GetSystemVoltage(project, i)).value_or(0);
}

bool Write_System_Slots(TVexEnergyProjectAnalysis& project, int i, const ResultDisplay& d,
                        ResultSlotSink& sink) {
  // The range test comes first, so Prepare_System is called only for i in 1..SystemCount;
  // Get_System is dereferenced only after preparation succeeded.
  if (i < 1 || i > project.SystemCount() || !project.Prepare_System(i)) return false;
  const TVexEnergySystemAnalysis& s = *project.Get_System(i);
  const bool inKw = project.PowerInKw() != 0;
  const std::string powerUnits = GetPowerUnits(d, inKw);
  SlotWriter w(d, sink);
  using enum ResultSlot;
  constexpr auto P = Case::Present;
  constexpr auto D = Case::Drive;

  std::string source;
  const int co2Source = project.Co2Source();
  // Sources 0..2 name a fuel; any other value is user-defined, with the preference description or
  // "User defined".
  if (co2Source >= 0 && co2Source <= 2) {
    source = kCo2SourceNames[static_cast<size_t>(co2Source)];
  } else {
    source = d.co2UserDescription.empty() ? std::string(kUserDefinedSource) : d.co2UserDescription;
  }
  w.text(CatalogNumber, GetSystemCatalogNumber(project, i));
  w.text(Co2Basis, std::string(kCo2Caption) + " " + source + " at " +
                       FormatGrouped(s.Co2_Factor(), 3, d.thousandsSeparator) + " of CO2/" +
                       d.weightLabel);
  w.plain(DriveMotorEfficiency, s.DriveMotorEfficiency(), "%");
  w.money(DriveCost, s.DriveCost());
  w.plain(MinimumHead, s.MinimumHead(), GetPressureUnits(d));

  // The system's unit follows its own present CO2 and the project's follows the project's present
  // total, so system and project slots can show different units.
  const Co2Unit co2 = co2Unit(d, s.Annual_Co2(P));
  const Co2Unit projectCo2 = co2Unit(d, project.Total_Annual_Co2(P));
  w.scaled(Co2Present, s.Annual_Co2(P), co2.divisor, 2, co2.suffix);
  w.scaled(Co2Drive, s.Annual_Co2(D), co2.divisor, 2, co2.suffix);
  w.scaled(Co2PresentQty, s.Annual_Co2_Qty(P), co2.divisor, 2, co2.suffix);
  w.scaled(Co2DriveQty, s.Annual_Co2_Qty(D), co2.divisor, 2, co2.suffix);
  w.scaled(ProjectCo2Present, project.Total_Annual_Co2(P), projectCo2.divisor, 2,
           projectCo2.suffix);
  w.scaled(ProjectCo2Drive, project.Total_Annual_Co2(D), projectCo2.divisor, 2, projectCo2.suffix);

  const EnergyUnit energy = energyUnit(d, s.Annual_Energy(P));
  const EnergyUnit projectEnergy = energyUnit(d, project.Total_Annual_Energy(P));
  w.scaled(EnergyPresent, s.Annual_Energy(P), energy.divisor, 0, energy.suffix);
  w.scaled(EnergyDrive, s.Annual_Energy(D), energy.divisor, 0, energy.suffix);
  w.scaled(EnergyPresentQty, s.Annual_Energy_Qty(P), energy.divisor, 0, energy.suffix);
  w.scaled(EnergyDriveQty, s.Annual_Energy_Qty(D), energy.divisor, 0, energy.suffix);
  w.scaled(ProjectEnergyPresent, project.Total_Annual_Energy(P), projectEnergy.divisor, 0,
           projectEnergy.suffix);
  w.scaled(ProjectEnergyDrive, project.Total_Annual_Energy(D), projectEnergy.divisor, 0,
           projectEnergy.suffix);

  // Payback slots bypass SlotWriter because their text and colour depend on the number of years.
  Write_Payback_Slot(sink, Payback, s.Payback(P));
  Write_Payback_Slot(sink, ProjectPayback, project.Project_Payback());

  w.scaled(Co2Savings, s.Annual_Co2_Savings(), co2.divisor, 2, co2.suffix);
  w.scaled(Co2SavingsQty, s.Annual_Co2_Savings_Qty(), co2.divisor, 2, co2.suffix);
  w.scaled(ProjectCo2Savings, project.Total_Annual_Co2_Savings(), projectCo2.divisor, 2,
           projectCo2.suffix);
  w.money(TotalSavings, s.Total_Annual_Savings());
  w.money(TotalSavingsQty, s.Total_Annual_Savings_Qty());
  w.money(ProjectTotalSavings, project.Total_Annual_Savings());
  w.money(CostSavings, s.Annual_Cost_Savings());
  w.money(CostSavingsQty, s.Annual_Cost_Savings_Qty());
  w.scaled(EnergySavings, s.Annual_Energy_Savings(), energy.divisor, 0, energy.suffix);
  w.scaled(EnergySavingsQty, s.Annual_Energy_Savings_Qty(), energy.divisor, 0, energy.suffix);
  w.scaled(ProjectEnergySavings, project.Total_Annual_Energy_Savings(), projectEnergy.divisor, 0,
           projectEnergy.suffix);
  w.money(DemandSavings, s.Annual_Demand_Savings());
  w.money(DemandSavingsQty, s.Annual_Demand_Savings_Qty());

  const std::string flowControl = GetSystemFlowControl(project, i, d);
  // With no flow-control text the caption is blanked too, so no label stands alone.
  w.text(FlowControlCaption, flowControl.empty() ? "" : "Flow Control:");
  w.text(FlowControl, flowControl);
  w.money(InstallCost, s.InstallCost());
  w.plain(MotorEfficiency, s.MotorEfficiency(), "%");
  w.plain(MotorFla, s.MotorFla(), "A.");
  w.plain(MotorPower, s.Get_Motor_Power(inKw), powerUnits);
  w.plain(Voltage, GetSystemVoltageValue(project, i), "V");
  w.plain(Quantity, s.Quantity());
  // A divisor of 1 is used only for the thousands grouping: 8760 gives "8,760 Hrs".
  w.scaled(AnnualHours, s.Annual_Hours(), 1, 0, "Hrs");
  // Hours times the system's quantity: 4000 hours and 3 units give "12,000 Hrs".
  w.scaled(AnnualHoursQty, static_cast<double>(s.Annual_Hours()) * s.Quantity(), 1, 0, "Hrs");
  w.plain(DaysPerWeek, s.DaysPerWeek(), "days");
  // A mode of 1 means hours per year; any other mode shows hours per day.
  const bool perYear = s.HoursPerYearMode() == 1;
  w.text(HoursCaption, perYear ? "Hours per Year:" : "Hours per Day:");
  w.plain(Hours, perYear ? s.HoursPerYear() : s.HoursPerDay(), "hours");
  w.plain(WeeksPerYear, s.WeeksPerYear(), "weeks");
  w.text(PaybackDisplay, project.CumulativePayback()
                             ? "Cumulative (Zero-crossing indicates breakeven point)"
                             : "Non-Cumulative (Red Circle indicates breakeven point)");

  // Cash-flow rows: 2..6 are years 1..5, 7 their total.
  constexpr int kYear1Row = 2;
  constexpr int kTotalRow = 7;
  auto cash = [&](CashColumn c, int row) { return s.Cash_Flow_Qty(P, c, row); };
  w.money(DriveCostTotalQty, cash(CashColumn::DriveCost, kTotalRow));
  w.money(DriveCostYear1Qty, cash(CashColumn::DriveCost, kYear1Row));
  w.money(ProjectDriveCostTotal, project.Total_Cash_Flow(CashColumn::DriveCost, kTotalRow));
  w.money(InstallCostTotalQty, cash(CashColumn::InstallCost, kTotalRow));
  w.money(InstallCostYear1Qty, cash(CashColumn::InstallCost, kYear1Row));
  w.money(ProjectInstallCostTotal, project.Total_Cash_Flow(CashColumn::InstallCost, kTotalRow));
  w.money(NetCashTotalQty, cash(CashColumn::Net, kTotalRow));
  w.money(EnergyCostTotalQty, cash(CashColumn::EnergySavings, kTotalRow));
  w.money(IncentivesTotalQty, cash(CashColumn::Incentives, kTotalRow));
  // Year 0..4 picks the index in each five-slot array and cash row 2..6.
  for (int year = 0; year < 5; ++year) {
    const auto k = static_cast<size_t>(year);
    w.money(kNetCashYearSlots[k], cash(CashColumn::Net, kYear1Row + year));
    w.money(kEnergyCostYearSlots[k], cash(CashColumn::EnergySavings, kYear1Row + year));
    w.money(kIncentivesYearSlots[k], cash(CashColumn::Incentives, kYear1Row + year));
  }
  w.money(ProjectEnergyCostYear1, project.Total_Cash_Flow(CashColumn::EnergySavings, kYear1Row));
  w.money(ProjectDemandSavingsYear1, project.Total_Cash_Flow(CashColumn::DemandSavings, kYear1Row));
  w.money(ProjectIncentivesTotal, project.Total_Cash_Flow(CashColumn::Incentives, kTotalRow));

  w.text(Identification, GetSystemIdentification(project, i));
  w.text(SystemType, GetSystemType(project, i));
  // With the default preferences, an incentive of 50 per power unit, shown in HP and paid yearly,
  // reads "$ 50 per HP; Yearly".
  w.text(
      PowerIncentive,
      d.currencySymbol + " " + FormatPlain(s.PowerIncentive()) + " per " +
          (s.IncentiveUnit() == IncentiveUnit::PerPowerUnit ? powerUnits : std::string("system")) +
          "; " + (s.PowerIncentiveOneTime() == 0 ? "Yearly" : "One-time"));
  w.money(UtilityIncentive, s.UtilityIncentive());
  w.text(WeightUnits, std::string("Weight Units: ") + (d.metricUnits ? "Metric" : "English"));
  return true;
}

void UpdateSystemsAggregates(const TVexEnergyProjectAnalysis& project, ApplicationType application,
                             const ResultDisplay& display, ResultSlotSink& sink) {
  // Counts systems of one application type and adds their motor power in the project's unit; with
  // none the slots read "0" and "0" with the unit.
  int count = 0;
  double power = 0;
  const bool inKw = project.PowerInKw() != 0;
  for (int i = 1; i <= project.SystemCount(); ++i) {
    const TVexEnergySystemAnalysis& s = *project.Get_System(i);
    if (s.ApplicationType() != application) continue;
    ++count;
    power += s.Get_Motor_Power(inKw);
  }
  SlotWriter w(display, sink);
  w.plain(ResultSlot::SystemsOfType, count);
  w.plain(ResultSlot::PowerOfType, power, GetPowerUnits(display, inKw));
}

std::array<DutyRow, kPointCount> System_Duty_Rows(const TVexEnergyProjectAnalysis& project, int i) {
  // The rows start with empty texts, and they stay empty when the system does not exist.
  std::array<DutyRow, kPointCount> rows;
  const TVexEnergySystemAnalysis* s = project.Get_System(i);
  if (!s) return rows;
  for (int p = 1; p <= kPointCount; ++p) {
    // Point p in 1..kPointCount fills row p-1; flow and time appear as std::to_string renders
    // them.
    DutyRow& row = rows[static_cast<size_t>(p - 1)];
    row.rate = s->AltRateAtPoint(p) ? "Off-Peak/Alternate" : "Normal";
    row.flow = std::to_string(s->FlowPercent(p));
    row.time = std::to_string(s->TimePercent(p));
  }
  return rows;
}

bool Rebate_Panel_Visible(const TVexEnergySystem& system) {
  // The panel shows when either incentive is enabled by the feature switches and paid yearly, i.e.
  // its one-time flag is 0.
  return (!FeatureOff(NoUtilityIncentive) && system.IncentiveOneTime() == 0) ||
         (!FeatureOff(NoSystemIncentive) && system.PowerIncentiveOneTime() == 0);
}

}  // namespace korvane::model
