/*
 * Supplies a report generator with the page list, the text of named data fields and the content of
 * named page objects for an energy report over one or more systems. Select_Record maps a record
 * index through the given system order to a system number and rebuilds the result slots and charts
 * for it, so the lookups that follow read that system. Field_Value and Object_Content upper-case
 * the name, try a fixed table of result slots, then test a chain of special names. An unknown name
 * yields empty text or a default ObjectContent. The summary page also draws on the preference
 * values, the project header and the report options.
 */
#include "report/EnergyReportData.h"

#include <array>
#include <cmath>
#include <map>

#include "model/FeatureSwitches.h"
#include "model/ParameterCatalogue.h"
#include "preferences/PreferenceProcedures.h"
#include "preferences/PreferenceValues.h"
#include "projectfile/ProjectHeader.h"
#include "text/Ascii.h"
#include "wizard/CustomerInformation.h"
#include "wizard/SystemEditor.h"

namespace korvane::report {

namespace {

using model::ResultSlot;

// Data-set fields that are the text of one result slot.
const std::map<std::string, ResultSlot, std::less<>> kSlotFields = {
    {"APPLICATION_FIELD01", ResultSlot::SystemType},
    {"APPLICATION_NAME", ResultSlot::Identification},
    {"APPLICATION_NAME2", ResultSlot::Identification},
    {"APPLICATION_NAME3", ResultSlot::Identification},
    {"APPLICATION_NAME4", ResultSlot::Identification},
    {"APPLICATION_NAME5", ResultSlot::Identification},
    {"APPLICATION_NAME6", ResultSlot::Identification},
    {"SYSTEM_ID01", ResultSlot::Identification},
    {"SYSTEM_ID02", ResultSlot::SystemType},
    {"SYSTEM_ID03", ResultSlot::FlowControl},
    {"FIELD_MOTORDATA02", ResultSlot::MotorPower},
    {"FIELD_MOTORDATA03", ResultSlot::MotorFla},
    {"FIELD_MOTORDATA04", ResultSlot::MotorEfficiency},
    {"FIELD_MOTORDATA05", ResultSlot::DriveMotorEfficiency},
    {"FIELD_DRIVEDATA01", ResultSlot::DriveCost},
    {"FIELD_DRIVEDATA02", ResultSlot::InstallCost},
    {"FIELD_DRIVEDATA03", ResultSlot::UtilityIncentive},
    {"FIELD_DRIVEDATA04", ResultSlot::Quantity},
    {"FIELD_SAVINGS01", ResultSlot::AnnualHours},
    {"FIELD_SAVINGS02", ResultSlot::EnergyPresent},
    {"FIELD_SAVINGS03", ResultSlot::EnergyDrive},
    {"FIELD_SAVINGSTOTAL", ResultSlot::EnergySavings},
    {"FIELD_SAVINGSTOTAL01", ResultSlot::AnnualHoursQty},
    {"FIELD_SAVINGSTOTAL02", ResultSlot::EnergyPresentQty},
    {"FIELD_SAVINGSTOTAL03", ResultSlot::EnergyDriveQty},
    {"FIELD_SAVINGSTOTALTOTAL", ResultSlot::EnergySavingsQty},
    {"FIELD_ESTIMATIONSINGLE01", ResultSlot::CostSavings},
    {"FIELD_ESTIMATIONSINGLE02", ResultSlot::DemandSavings},
    {"FIELD_ESTIMATIONSINGLE03", ResultSlot::TotalSavings},
    {"FIELD_ESTIMATIONTOTAL01", ResultSlot::CostSavingsQty},
    {"FIELD_ESTIMATIONTOTAL02", ResultSlot::DemandSavingsQty},
    {"FIELD_ESTIMATIONTOTAL03", ResultSlot::TotalSavingsQty},
    {"FIELD_SIMPLEPAYBACKTIME", ResultSlot::Payback},
    {"FIELD_SINGLE_CFP01", ResultSlot::Co2Present},
    {"FIELD_SINGLE_CFP02", ResultSlot::Co2Drive},
    {"FIELD_SINGLE_CFP03", ResultSlot::Co2Savings},
    {"FIELD_TOTAL_CFP01", ResultSlot::Co2PresentQty},
    {"FIELD_TOTAL_CFP02", ResultSlot::Co2DriveQty},
    {"FIELD_TOTAL_CFP03", ResultSlot::Co2SavingsQty},
    {"FIELD_TOTALPAYBACKY101", ResultSlot::DriveCostYear1Qty},
    {"FIELD_TOTALPAYBACKY102", ResultSlot::InstallCostYear1Qty},
    {"FIELD_TOTALPAYBACKY103", ResultSlot::IncentivesYear1Qty},
    {"FIELD_TOTALPAYBACKY104", ResultSlot::EnergyCostYear1Qty},
    {"FIELD_TOTALPAYBACKY204", ResultSlot::EnergyCostYear2Qty},
    {"FIELD_TOTALPAYBACKY304", ResultSlot::EnergyCostYear3Qty},
    {"FIELD_TOTALPAYBACKY404", ResultSlot::EnergyCostYear4Qty},
    {"FIELD_TOTALPAYBACKY504", ResultSlot::EnergyCostYear5Qty},
    {"FIELD_TOTALPAYBACKYT01", ResultSlot::DriveCostTotalQty},
    {"FIELD_TOTALPAYBACKYT02", ResultSlot::InstallCostTotalQty},
    {"FIELD_TOTALPAYBACKYT03", ResultSlot::IncentivesTotalQty},
    {"FIELD_TOTALPAYBACKYT04", ResultSlot::EnergyCostTotalQty},
    {"FIELD_TOTALPAYBACKTOTAL01", ResultSlot::NetCashYear1Qty},
    {"FIELD_TOTALPAYBACKTOTAL02", ResultSlot::NetCashYear2Qty},
    {"FIELD_TOTALPAYBACKTOTAL03", ResultSlot::NetCashYear3Qty},
    {"FIELD_TOTALPAYBACKTOTAL04", ResultSlot::NetCashYear4Qty},
    {"FIELD_TOTALPAYBACKTOTAL05", ResultSlot::NetCashYear5Qty},
    {"FIELD_TOTALPAYBACKTTOTAL01", ResultSlot::NetCashTotalQty},
    {"CO2LABEL", ResultSlot::Co2Basis},
    {"WEIGHTLABEL", ResultSlot::WeightUnits},
};

// Named objects of the summary page that show a result slot.
const std::map<std::string, ResultSlot, std::less<>> kSlotObjects = {
    {"CO2LABEL", ResultSlot::Co2Basis},
    {"WEIGHTLABEL", ResultSlot::WeightUnits},
    {"SUMMARY_PAGE_PRESENT_SYSTEM_LABEL", ResultSlot::ProjectEnergyPresent},
    {"SUMMARY_PAGE_DRIVE_SYSTEM_LABEL", ResultSlot::ProjectEnergyDrive},
    {"SUMMARY_PAGE_ENERGY_SAVED_LABEL", ResultSlot::ProjectEnergySavings},
    {"SUMMARY_PAGE_PRESENT_SYSTEM_CO2_LABEL", ResultSlot::ProjectCo2Present},
    {"SUMMARY_PAGE_DRIVE_SYSTEM_CO2_LABEL", ResultSlot::ProjectCo2Drive},
    {"SUMMARY_PAGE_ENERGY_SAVED_CO2_LABEL", ResultSlot::ProjectCo2Savings},
    {"SUMMARY_PAGE_ENERGY_SAVED_PER_YEAR_LABEL", ResultSlot::ProjectEnergyCostYear1},
    {"SUMMARY_PAGE_DEMAND_SAVINGS_PER_YEAR_LABEL", ResultSlot::ProjectDemandSavingsYear1},
    {"SUMMARY_PAGE_YEARLY_SAVINGS_LABEL", ResultSlot::ProjectTotalSavings},
    {"SUMMARY_PAGE_SIMPLE_PAYBACK_LABEL", ResultSlot::ProjectPayback},
};

// The rebates of years 2 to 5, shown only for a motor-power incentive paid yearly.
const std::map<std::string, ResultSlot, std::less<>> kYearlyRebateFields = {
    {"FIELD_TOTALPAYBACKY203", ResultSlot::IncentivesYear2Qty},
    {"FIELD_TOTALPAYBACKY303", ResultSlot::IncentivesYear3Qty},
    {"FIELD_TOTALPAYBACKY403", ResultSlot::IncentivesYear4Qty},
    {"FIELD_TOTALPAYBACKY503", ResultSlot::IncentivesYear5Qty},
};

// A picture object's name is this prefix plus one character, whose digit picks among the chosen
// charts.
constexpr std::string_view kEnergyPicture = "ENERGY_PICTURE";

// The duty-cycle row a field names by its flow ("FIELD_FLOW90" is row 2);
// nothing when the rest of the name is not a row's flow.
std::optional<int> dutyRow(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  const std::string_view flow = name.substr(prefix.size());
  // Row r stands for a flow of 110 − 10r percent, so row 1 is 100 and row 2 is 90. Names such as
  // "FIELD_FLOW95" or "FIELD_FLOW090" match no row.
  for (int row = 1; row <= model::kPointCount; ++row) {
    if (flow == std::to_string(110 - 10 * row)) return row;
  }
  return std::nullopt;
}

}  // namespace

std::vector<ReportPage> Report_Pages(const ReportOptions& options, int recordCount) {
  std::vector<ReportPage> pages;
  // Without records there are no pages at all. Otherwise the summary page, for record 0, is always
  // first, and it stands alone when summaryOnly is set.
  if (recordCount < 1) return pages;
  pages.push_back({PageDesign::Summary, 0});
  if (options.summaryOnly) return pages;
  const int charts = static_cast<int>(chosenCharts(options).size());
  // System-data pages also appear whenever chart pages are not asked for. If chart pages are asked
  // for but no chart is chosen and system data is off, only the summary page remains.
  const bool systemData = options.systemData || !options.chartPages;
  const bool chartPages = options.chartPages && charts > 0;
  for (int record = 0; record < recordCount; ++record) {
    if (systemData) pages.push_back({PageDesign::SystemData, record});
    if (!chartPages) continue;
    // For example, with 2 records, 4 chosen charts and chart pages only, the result is Summary,
    // then Charts1 and Charts2 for record 0, then the same two for record 1.
    pages.push_back({PageDesign::Charts1, record});
    if (charts >= 3) pages.push_back({PageDesign::Charts2, record});
    if (charts >= 5) pages.push_back({PageDesign::Charts3, record});
  }
  return pages;
}

EnergyReportData::EnergyReportData(ReportSources sources, std::vector<int> systemOrder,
                                   ReportOptions options)
    : sources_(std::move(sources)), order_(std::move(systemOrder)), options_(options) {}

int EnergyReportData::Record_Count() const {
  const int systems = static_cast<int>(order_.size());
  // With summaryOnly there is at most one record, and none when there are no systems.
  return options_.summaryOnly ? std::min(systems, 1) : systems;
}

std::vector<ReportPage> EnergyReportData::Pages() {
  return Report_Pages(options_, Record_Count());
}

void EnergyReportData::Select_Record(int record) {
  // An out-of-range record is ignored, and the previous system stays selected.
  if (record < 0 || record >= static_cast<int>(order_.size())) return;
  const int s = order_[static_cast<size_t>(record)];
  // Selecting the current system again rebuilds nothing, so it costs nothing to ask once per page.
  if (s == currentSystem_) return;
  currentSystem_ = s;
  // Prepare_System, when set, runs before the slots and charts are rebuilt.
  if (Prepare_System) Prepare_System(s);
  model::Write_System_Slots(sources_.project, s, sources_.display, slots_);
  charts_ = charts::buildSystemCharts(sources_.project, s, sources_.display);
}

const model::TVexEnergySystem* EnergyReportData::system() const {
  // System numbers run from 1 to SystemCount. Before a valid selection there is no system, and
  // every lookup that needs one returns empty.
  if (currentSystem_ < 1 || currentSystem_ > sources_.project.SystemCount()) return nullptr;
  return sources_.project.Get_System(currentSystem_);
}

std::string EnergyReportData::parameter(int n) const {
  const model::TVexEnergySystem* s = system();
  if (!s) return {};
  const bool kw = sources_.project.PowerInKw() != 0;
  // The record's values are given for kW or HP according to the project setting. An absent
  // parameter or a missing system gives empty text.
  for (const auto& [number, value] : wizard::Record_Parameter_Values(*s, kw)) {
    if (number == n) return sources_.catalogue.Format_Prm(n, value);
  }
  return {};
}

std::string EnergyReportData::money(int n) const {
  // The currency symbol, a space, then the formatted parameter.
  return sources_.display.currencySymbol + " " + parameter(n);
}

std::string EnergyReportData::incentiveWithUnit() const {
  const model::TVexEnergySystem* s = system();
  if (!s) return {};
  // The formatted incentive, a space and its unit text, such as "€/kW".
  return parameter(model::kPrmPowerIncentive) + " " +
         preferences::IncentiveUnitItemText(sources_.values, s->IncentiveUnit(),
                                            sources_.project.PowerInKw() != 0);
}

long EnergyReportData::annualHours() const {
  const model::TVexEnergySystemAnalysis* s =
      system() ? sources_.project.Get_System(currentSystem_) : nullptr;
  // 0 when no system is selected.
  return s ? s->Annual_Hours() : 0;
}

std::optional<std::string> EnergyReportData::hoursField(std::string_view name) const {
  const model::TVexEnergySystem* s = system();
  if (!s) return std::nullopt;
  // In per-year mode the hours come as one yearly figure. Otherwise they come as hours per day,
  // days per week and weeks per year.
  const bool perYear = s->HoursPerYearMode() == 1;
  using namespace model;
  if (name == "FIELD_TOTHOURS_LABEL") return "Total Hours:";
  if (name == "FIELD_TOTALHOURS") {
    return perYear ? parameter(kPrmHoursPerYear) + " Hrs"
                   : std::to_string(annualHours()) + " Hours/Year";
  }
  struct Row {
    std::string_view label;
    std::string_view value;
    std::string_view perDayLabel;
    int parameter;
    std::string_view unit;
  };
  static constexpr std::array<Row, 3> kRows = {{
      {"FIELD_OPR_LABEL1", "FIELD_OPERATION01", "Hours per Day of Operation:", kPrmHoursPerDay,
       " Hours"},
      {"FIELD_OPR_LABEL2", "FIELD_OPERATION02", "Days per Week of Operation:", kPrmDaysPerWeek,
       " Days"},
      {"FIELD_OPR_LABEL3", "FIELD_OPERATION03", "Weeks per Year of Operation:", kPrmWeeksPerYear,
       " Weeks"},
  }};
  for (size_t i = 0; i < kRows.size(); ++i) {
    const Row& row = kRows[i];
    if (name != row.label && name != row.value) continue;
    // In per-year mode the first row carries the yearly hours, and rows 2 and 3 show a single
    // space in both their label and their value.
    if (perYear && i > 0) return " ";
    if (name == row.label) {
      return std::string(perYear ? "Hours per Year of Operation:" : row.perDayLabel);
    }
    return perYear ? parameter(kPrmHoursPerYear) + " Hours"
                   : parameter(row.parameter) + std::string(row.unit);
  }
  // Nothing is returned for other names, so Field_Value can try further.
  return std::nullopt;
}

std::optional<std::string> EnergyReportData::rowField(std::string_view name) const {
  const model::TVexEnergySystem* s = system();
  if (!s) return std::nullopt;
  // "A" where the alternate rate applies at that duty point, "B" otherwise.
  if (const auto row = dutyRow(name, "FIELD_RATE")) return s->AltRateAtPoint(*row) ? "A" : "B";
  if (const auto row = dutyRow(name, "FIELD_TIMEFLOW")) {
    // Duty-row parameters are numbered consecutively, so row 2 reads kPrmFirstTimePercent + 1.
    return parameter(model::kPrmFirstTimePercent + *row - 1) + " %";
  }
  if (const auto row = dutyRow(name, "FIELD_FLOW")) {
    return parameter(model::kPrmFirstFlowPercent + *row - 1) + " %";
  }
  if (const auto row = dutyRow(name, "FIELD_TIMEHFLOW")) {
    // For example, a row at 25% of 6000 annual hours gives "1500", rounded to the nearest hour.
    const double hours = s->TimePercent(*row) / 100.0 * static_cast<double>(annualHours());
    return std::to_string(std::lround(hours));
  }
  return std::nullopt;
}

std::optional<std::string> EnergyReportData::paybackField(std::string_view name) const {
  const auto yearly = kYearlyRebateFields.find(name);
  // For the four rebate fields, empty text is returned when the incentive is one-time or there is
  // no system. Either way Field_Value stops here.
  if (yearly == kYearlyRebateFields.end()) return std::nullopt;
  const model::TVexEnergySystem* s = system();
  const bool paidYearly = s && s->PowerIncentiveOneTime() == 0;
  return paidYearly ? slot(yearly->second) : std::string();
}

std::string EnergyReportData::Field_Value(std::string_view field) {
  // Upper-casing makes lookups ignore case, so "field_flow90" matches. The order is slot table,
  // utility fields, catalog number, yearly rebates, duty rows, then hours.
  const std::string name = text::upperAscii(field);
  if (const auto s = kSlotFields.find(name); s != kSlotFields.end()) return slot(s->second);
  if (name == "FIELD_UTILITYDATA01") return money(model::kPrmEnergyRate);
  if (name == "FIELD_UTILITYDATA02") return money(model::kPrmAlternateRate);
  if (name == "FIELD_UTILITYDATA03") return money(model::kPrmDemandCharge);
  if (name == "FIELD_UTILITYDATA04") return incentiveWithUnit();
  if (name == "FIELD_CATALOG01LABEL" || name == "FIELD_CATALOG01") {
    const model::TVexEnergySystem* s = system();
    // Without a catalog number the label is emptied along with the value.
    if (!s || s->CatalogNumber().empty()) return {};
    return name == "FIELD_CATALOG01" ? s->CatalogNumber() : "Catalog Number:";
  }
  if (auto value = paybackField(name)) return *value;
  if (auto value = rowField(name)) return *value;
  if (auto value = hoursField(name)) return *value;
  return {};
}

std::optional<charts::ChartDescription> EnergyReportData::chart(charts::ChartKind kind) const {
  // No charts exist until Select_Record has built some.
  if (!charts_) return std::nullopt;
  return (*charts_)[kind];
}

std::string EnergyReportData::customerBlock() const {
  std::string block;
  for (const std::string& line : wizard::Prepared_For_Lines(sources_.header)) {
    // Lines are joined with newlines, with no trailing one.
    if (!block.empty()) block += '\n';
    block += line;
  }
  return block;
}

ObjectContent EnergyReportData::Object_Content(std::string_view object) {
  const std::string name = text::upperAscii(object);
  ObjectContent c;
  // Several summary objects depend on whether the project has exactly one system.
  const bool oneSystem = sources_.project.SystemCount() == 1;
  const bool customerShown = sources_.values.customerBlock;
  if (const auto s = kSlotObjects.find(name); s != kSlotObjects.end()) {
    c.text = slot(s->second);
  } else if (name == "COMPANY_INFO_FIELD") {
    c.text = sources_.values.companyInformation;
  } else if (name == "CUSTOMER_INFO_FIELD") {
    c.text = customerShown ? customerBlock() : std::string();
  } else if (name == "PREPBY_INFO_FIELD") {
    c.text = sources_.values.preparedBy;
  } else if (name == "PROJECT_NAME_FIELD" || name == "PROJECT_NO_FIELD") {
    c.text = sources_.header.projectName;
  } else if (name == "SUMMARY_PAGE_UTILITY_LABEL") {
    c.text = sources_.header.utilityName;
  } else if (name == "SUMMARY_PAGE_BASE_RATE_LABEL") {
    c.text = money(model::kPrmEnergyRate);
  } else if (name == "SUMMARY_PAGE_ALTERNATE_RATE_LABEL") {
    c.text = money(model::kPrmAlternateRate);
  } else if (name == "SUMMARY_PAGE_DEMAND_CHARGE_LABEL") {
    c.text = money(model::kPrmDemandCharge);
  } else if (name == "SUMMURY_PAGE_UTILITY_INCENTIVE_LABEL") {
    // The incentive label is filled only for a single-system project, matching
    // UTILITY_LABEL_MAIN's visibility.
    c.text = oneSystem ? incentiveWithUnit() : std::string();
  } else if (name == "UTILITY_LABEL_MAIN") {
    c.visible = oneSystem;
  } else if (name == "TO_FIELD" || name == "SHAPE2") {
    c.visible = customerShown;
  } else if (name == "FRAME1") {
    // This frame is hidden while exporting RTF.
    c.visible = !rtfExport_;
  } else if (name == "COMPANY_LOGO_FIELD") {
    c.visible = !sources_.values.companyLogoFile.empty();
    if (c.visible) c.pictureFile = sources_.values.companyLogoFile;
  } else if (name == "SUMMARY_PAGE_TOTAL_PAYBACK_CHART") {
    // The payback chart comes from the selected record's charts and is hidden when there is none.
    c.chart = chart(charts::ChartKind::Payback);
    c.visible = c.chart.has_value();
  } else if (name.starts_with(kEnergyPicture) && name.size() == kEnergyPicture.size() + 1) {
    // The k-th chosen chart goes into picture k, so the pictures fill up without gaps.
    const int k = name.back() - '0';
    const std::vector<charts::ChartKind> chosen = chosenCharts(options_);
    // A digit beyond the number of chosen charts, or a character that is not a digit, leaves no
    // chart and hides the picture. For example, with three charts chosen, ENERGY_PICTURE4 is
    // hidden.
    if (k >= 1 && k <= static_cast<int>(chosen.size())) {
      c.chart = chart(chosen[static_cast<size_t>(k - 1)]);
    }
    c.visible = c.chart.has_value();
  }
  return c;
}

void EnergyReportData::Set_Rtf_Export(bool rtf) {
  // Here this flag decides only FRAME1's visibility.
  rtfExport_ = rtf;
}

}  // namespace korvane::report
