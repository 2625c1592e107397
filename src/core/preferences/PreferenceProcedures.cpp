/*
 * Moves preference values between the settings store, the preferences dialog's controls, the
 * in-memory PreferenceValues, the parameter catalogue and the project analysis. Load_OPT2 fills
 * all of them at startup and ends by calling Save_Opt, which writes the control state back to the
 * store. Load_OPT re-reads the store later on. Show_Dialog refills the controls from memory and
 * the project before the dialog opens, and Save_Opt commits the controls and reports whether
 * anything feeding the results changed. The CO2 factor fields always go through showFactor, which
 * remembers the exact value behind each three-decimal text so that factorValue can return it
 * unchanged while the field is not edited.
 */
#include "preferences/PreferenceProcedures.h"

#include <array>

#include "model/EfficiencyCurves.h"
#include "model/FeatureSwitches.h"
#include "model/ParameterCatalogue.h"
#include "model/TVexEnergyProjectAnalysis.h"
#include "platform/SettingsStore.h"
#include "platform/SettingsTable.h"
#include "preferences/Co2Factors.h"
#include "text/NumberText.h"

namespace korvane::preferences {

namespace {

using model::FeatureOff;
using settings::Load;

// Custom curve titles are cut to a UTF-8 prefix of this length, both when read from the store and
// when saved from the dialog.
constexpr size_t kTitleLength = 30;
// The custom currency kept in memory is cut to this length, while the store and the dialog field
// keep the full typed text.
constexpr size_t kCustomCurrencyLength = 5;
// A custom currency symbol used with amounts may be up to this long, which is twice what memory
// keeps as the custom currency.
constexpr size_t kSymbolLength = 10;

// Kilograms per pound, used to convert the CO2 factor fields between lb and kg, so 1.000 lb
// becomes 0.454 kg.
constexpr double kKgPerLb = 0.454;

}  // namespace

// With the symbol "€", a per-power incentive reads "€/kW" or "€/HP" depending on powerInKw, and
// any other unit reads "€/system".
std::string IncentiveUnitItemText(const PreferenceValues& values, model::IncentiveUnit unit,
                                  bool powerInKw) {
  if (unit == model::IncentiveUnit::PerPowerUnit)
    return values.currencySymbol + "/" + (powerInKw ? "kW" : "HP");
  return values.currencySymbol + "/system";
}

PreferenceProcedures::PreferenceProcedures(SettingsStore& store, PreferenceValues& values,
                                           PreferencesControls& controls,
                                           model::ParameterCatalogue& catalogue,
                                           model::TVexEnergyProjectAnalysis& project,
                                           model::EfficiencyCurves& curves, NumberFormat format)
    : store_(store),
      values_(values),
      controls_(controls),
      catalogue_(catalogue),
      project_(project),
      curves_(curves),
      format_(std::move(format)) {
  // Before anything is loaded, the curves object gets any edits already collected from the curve
  // controls, and it gets the same separators as the factor fields so that curve texts are parsed
  // and formatted in one locale.
  if (auto edits = model::Collect_Curve_Edits(controls_)) curves_.Set_Dialog_Edits(*edits);
  curves_.Set_Separators(format_.decimalSeparator, format_.thousandsSeparator);
}

// For example, 0.4536 is shown as "0.454" (or "0,454" with a comma separator). Both the text and
// the unrounded value are kept, for factorValue.
void PreferenceProcedures::showFactor(size_t index, double value) {
  ShownFactor& shown = shownFactors_[index];
  shown.text = text::formatLocalFixed(value, 3, format_.decimalSeparator);
  shown.value = value;
  controls_.field(std::string(kCo2Factors[index].field)).setText(shown.text);
}

// An untouched field gives back the exact remembered value, so showing and reading back loses
// nothing to rounding. An edited field is parsed with the locale's separators, and text that is
// not a number yields nothing.
std::optional<double> PreferenceProcedures::factorValue(size_t index) {
  const std::string typed = controls_.field(std::string(kCo2Factors[index].field)).text();
  if (typed == shownFactors_[index].text) return shownFactors_[index].value;
  return text::parseLocalNumber(typed, format_.decimalSeparator, format_.thousandsSeparator);
}

// Curves come in kCurveTypes order. A type for which the catalogue has no efficiency settings is
// skipped, and every other type gives kPointCount points read from the project by source
// application and slot.
std::vector<float> PreferenceProcedures::curvePoints() const {
  // As single floats, the precision the catalogue keeps them in: a curve that
  // went through the catalogue and back has not changed.
  std::vector<float> points;
  for (model::EfficiencyType type : model::kCurveTypes) {
    const auto settings = model::Get_Efficiency_Settings(type, catalogue_);
    if (!settings) continue;
    for (int point = 1; point <= model::kPointCount; ++point) {
      points.push_back(static_cast<float>(
          project_.Get_Curve(settings->SourceApplication, settings->Slot, point)));
    }
  }
  return points;
}

void PreferenceProcedures::Show_Factor_Fields() {
  for (size_t i = 0; i < kCo2Factors.size(); ++i) {
    showFactor(i, catalogue_.Get_Prm_Value(kCo2Factors[i].parameter));
  }
}

// Text that does not parse as a number leaves that catalogue parameter as it was.
void PreferenceProcedures::Store_Factor_Fields() {
  for (const Co2Factor& f : kCo2Factors) {
    const auto value = text::parseLocalNumber(controls_.field(std::string(f.field)).text(),
                                              format_.decimalSeparator, format_.thousandsSeparator);
    if (value) catalogue_.Set_Prm_Value(f.parameter, *value);
  }
}

// The radio button accepts only modes 0 to 3; any other mode ticks button 0. The custom currency
// field is filled only for mode 3, and only when fillField is set.
void PreferenceProcedures::Apply_Currency_Mode(int mode, bool fillField) {
  values_.currencyMode = mode;
  values_.currencySymbol = CurrencySymbol(mode, values_.customCurrency);
  controls_.currencyButton = mode >= 0 && mode <= 3 ? mode : 0;
  if (mode == 3 && fillField) controls_.customCurrency = values_.customCurrency;
}

void PreferenceProcedures::readCo2Factors() {
  // The stored text of each factor is read with the catalogue's default text as the fallback. It
  // is handed to the project through that factor's setter member pointer.
  for (const Co2Factor& f : kCo2Factors) {
    (project_.*f.set)(f.stored->read(store_, catalogue_.Get_Prm_Default_Text(f.parameter)));
  }
}

void PreferenceProcedures::readCustomSelected() {
  for (size_t i = 0; i < settings::kCustomSelected.size(); ++i) {
    values_.customSelected[i] = settings::kCustomSelected[i].read(store_);
    controls_.customSelected[i] = values_.customSelected[i];
  }
}

void PreferenceProcedures::readReportTexts() {
  // Every caller runs readUserTexts afterwards, which replaces these two control texts with the
  // kPreparedBy and kCompanyInformation settings.
  controls_.preparedBy = settings::kEarlierPreparedBy.read(store_);
  controls_.companyInformation = settings::kEarlierCompanyInformation.read(store_);
  // When the logo feature is switched off, memory and the control keep whatever logo file they
  // held.
  if (!FeatureOff(model::NoCompanyLogo)) {
    values_.companyLogoFile = settings::kCompanyLogoFile.read(store_);
    controls_.companyLogoFile = values_.companyLogoFile;
  }
}

void PreferenceProcedures::readUserTexts() {
  controls_.preparedBy = settings::kPreparedBy.read(store_);
  controls_.companyInformation = settings::kCompanyInformation.read(store_);
  // The report prints these from the first start on, not only once the
  // dialog's Ok has been pressed in this run.
  values_.preparedBy = controls_.preparedBy;
  values_.companyInformation = controls_.companyInformation;
}

void PreferenceProcedures::readCustomCurrency() {
  const std::string stored = settings::kCustomCurrency.read(store_);
  values_.customCurrency = text::utf8Prefix(stored, kCustomCurrencyLength);
  // The field keeps the whole stored text, so a longer custom currency survives another save:
  // storeCurrency writes the field's text.
  controls_.customCurrency = stored;
}

void PreferenceProcedures::readStartupFlags(Load load) {
  values_.customerBlock = settings::kCustomerBlock.read(store_, load);
  values_.introductionScreen = settings::kIntroductionScreen.read(store_, load);
  // Cumulative payback lives in the project as 1 or 0 rather than in PreferenceValues. It and the
  // update check are left untouched while their feature is switched off.
  if (!FeatureOff(model::NoCumulativePayback)) {
    project_.Set_CumulativePayback(settings::kCumulativePayback.read(store_, load) ? 1 : 0);
  }
  values_.automaticPowerUnit = settings::kAutomaticPowerUnit.read(store_, load);
  if (!FeatureOff(model::NoUpdateCheck)) {
    values_.autoUpdateCheck = settings::kAutoUpdateCheck.read(store_, load);
  }
}

void PreferenceProcedures::tickStartupFlags() {
  controls_.customerBlock = values_.customerBlock;
  controls_.introductionScreen = values_.introductionScreen;
  // Cumulative payback is taken back from the project, where readStartupFlags or Save_Opt put it.
  controls_.cumulativePayback = project_.CumulativePayback() != 0;
  controls_.automaticPowerUnit = values_.automaticPowerUnit;
  controls_.checkForUpdates = values_.autoUpdateCheck;
}

void PreferenceProcedures::readUnits(Load load) {
  const bool kw = settings::kPowerInKw.read(store_, load);
  controls_.powerKw = kw;
  // The project keeps the kW choice as 1 or 0, while memory keeps the metric choice together with
  // its weight label.
  project_.Set_PowerInKw(kw ? 1 : 0);
  const bool metric = settings::kMetricUnits.read(store_, load);
  controls_.metricUnits = metric;
  values_.metricUnits = metric;
  values_.weightLabel = metric ? kKg : kLbs;
  // Reading the custom currency here, before any caller applies the currency mode, lets mode 3
  // build its symbol from the freshly read text.
  readCustomCurrency();
}

void PreferenceProcedures::Load_OPT2() {
  // The factor fields first show the catalogue's values. Show_Project_Factors at the end replaces
  // them with the factors readCo2Factors put into the project.
  Show_Factor_Fields();
  for (model::EfficiencyType type : model::kCurveTreatmentOrder) {
    curves_.Apply_Efficiency(type, model::CurveSource::Stored);
  }
  readCustomSelected();
  for (size_t i = 0; i < settings::kCustomTitles.size(); ++i) {
    const std::string title =
        text::utf8Prefix(settings::kCustomTitles[i].read(store_), kTitleLength);
    values_.customTitles[i] = title;
    controls_.customTitles[i] = title;
  }
  readReportTexts();

  readStartupFlags(Load::Startup);
  tickStartupFlags();
  readUserTexts();
  readCo2Factors();
  readUnits(Load::Startup);

  // -1 means that no currency button is chosen until the stored mode has been checked.
  controls_.currencyButton = -1;
  const long long mode = settings::kCurrencyMode.read(store_);
  // A stored mode outside 0 to 3 is overwritten in the store with the setting's fallback, and the
  // dialog shows button 1 with the dollar symbol. The mode in memory is left as it was in this
  // branch.
  if (mode < 0 || mode > 3) {
    settings::kCurrencyMode.write(store_, settings::kCurrencyMode.fallback);
    controls_.currencyButton = 1;
    values_.currencySymbol = kDollar;
  } else {
    Apply_Currency_Mode(static_cast<int>(mode));
  }

  controls_.fuelButton = -1;
  project_.Set_Co2Source(static_cast<int>(settings::kCo2Source.read(store_)));
  const int source = project_.Co2Source();
  // A fuel source outside 1 to 3 ticks button 0.
  controls_.fuelButton = source >= 1 && source <= 3 ? source : 0;
  values_.co2Description = settings::kCo2Description.read(store_);
  controls_.fuelDescription = values_.co2Description;

  for (model::EfficiencyType type : model::kCurveTreatmentOrder) {
    curves_.Apply_Efficiency(type, model::CurveSource::Show);
  }
  Show_Project_Factors();
  // Saving at once writes the loaded state back in its normalised form, such as titles cut to
  // kTitleLength or factors in three-decimal "." form. Its changed-result flag is not used here.
  Save_Opt();
}

// Unlike Load_OPT2, this leaves the factor fields, the custom titles and the fuel choice alone,
// and it does not save afterwards.
void PreferenceProcedures::Load_OPT() {
  for (model::EfficiencyType type : model::kCurveTreatmentOrder) {
    curves_.Apply_Efficiency(type, model::CurveSource::Stored);
  }
  readCo2Factors();
  for (model::EfficiencyType type : model::kCurveTreatmentOrder) {
    curves_.Apply_Efficiency(type, model::CurveSource::Parameters);
  }
  readCustomSelected();
  readReportTexts();
  // The check boxes are ticked when the dialog is shown.
  readStartupFlags(Load::Reload);
  readUserTexts();
  readCo2Factors();
  readUnits(Load::Reload);

  // Dollar and button 1 are set first so that they stand when the stored mode is invalid. In that
  // case the stored mode is replaced with reloadFallback and the mode in memory becomes 0.
  controls_.currencyButton = 1;
  values_.currencySymbol = kDollar;
  const long long mode = settings::kCurrencyMode.read(store_, Load::Reload);
  if (mode < 0 || mode > 3) {
    settings::kCurrencyMode.write(store_, settings::kCurrencyMode.reloadFallback);
    values_.currencyMode = 0;
  } else {
    Apply_Currency_Mode(static_cast<int>(mode));
  }
}

// Save_Opt compares a snapshot taken before saving with one taken after it. The factors are read
// through each factor's getter member pointer.
PreferenceProcedures::ResultInputs PreferenceProcedures::resultInputs() const {
  ResultInputs inputs;
  inputs.symbol = values_.currencySymbol;
  inputs.powerInKw = project_.PowerInKw() != 0;
  inputs.metricUnits = values_.metricUnits;
  inputs.co2Source = project_.Co2Source();
  for (size_t i = 0; i < kCo2Factors.size(); ++i) {
    inputs.co2Factors[i] = (project_.*kCo2Factors[i].get)();
  }
  inputs.curves = curvePoints();
  inputs.customTitles = values_.customTitles;
  return inputs;
}

bool PreferenceProcedures::Save_Opt() {
  // This snapshot is taken before anything is written, so the final comparison sees the old state.
  // The raw stored custom currency and fuel description are captured as well, and are empty when
  // absent.
  const ResultInputs before = resultInputs();
  const std::string storedCurrency = settings::kCustomCurrency.stored(store_).value_or("");
  const std::string storedDescription = settings::kCo2Description.stored(store_).value_or("");

  // The curve texts of all types are stored before any type is applied from the dialog.
  for (model::EfficiencyType type : model::kCurveTypes) {
    curves_.Store_Efficiency(type, model::CurveOrigin::DialogTexts);
  }
  for (model::EfficiencyType type : model::kCurveTypes) {
    curves_.Apply_Efficiency(type, model::CurveSource::Dialog);
  }
  storeCustomControls();
  storeReportTexts();
  storeStartupFlags();
  storeUnits();
  storeCurrency();
  if (ListsRenamed) ListsRenamed();
  // The parsed factors are returned so the project can be updated below in kCo2FileOrder. A field
  // that did not parse leaves its project factor unchanged.
  const std::array<std::optional<double>, 4> typed = storeCarbonFootprint();

  values_.customerBlock = controls_.customerBlock;
  values_.introductionScreen = controls_.introductionScreen;
  values_.automaticPowerUnit = controls_.automaticPowerUnit;
  project_.Set_CumulativePayback(controls_.cumulativePayback ? 1 : 0);
  if (!FeatureOff(model::NoUpdateCheck)) values_.autoUpdateCheck = controls_.checkForUpdates;

  for (size_t i : kCo2FileOrder) {
    if (typed[i]) (project_.*kCo2Factors[i].set)(*typed[i]);
  }
  // The catalogue parameters get the same field values, parsed a second time.
  Store_Factor_Fields();

  // For example, if only the fuel description was edited, the snapshots are equal but the
  // description differs from the one stored before, so the result is true.
  return resultInputs() != before || controls_.customCurrency != storedCurrency ||
         controls_.fuelDescription != storedDescription;
}

void PreferenceProcedures::storeCustomControls() {
  for (size_t i = 0; i < settings::kCustomTitles.size(); ++i) {
    values_.customTitles[i] = text::utf8Prefix(controls_.customTitles[i], kTitleLength);
    settings::kCustomTitles[i].write(store_, values_.customTitles[i]);
  }
  // Listeners are told after the new titles are stored and before the selections are.
  if (ListsRenamed) ListsRenamed();
  for (size_t i = 0; i < settings::kCustomSelected.size(); ++i) {
    settings::kCustomSelected[i].write(store_, controls_.customSelected[i]);
    values_.customSelected[i] = controls_.customSelected[i];
  }
}

void PreferenceProcedures::storeReportTexts() {
  if (!FeatureOff(model::NoCompanyLogo)) {
    settings::kCompanyLogoFile.write(store_, controls_.companyLogoFile);
    values_.companyLogoFile = controls_.companyLogoFile;
  }
  settings::kPreparedBy.write(store_, controls_.preparedBy);
  settings::kCompanyInformation.write(store_, controls_.companyInformation);
  values_.preparedBy = controls_.preparedBy;
  values_.companyInformation = controls_.companyInformation;
}

void PreferenceProcedures::storeStartupFlags() {
  // Check box states go only to the store here; Save_Opt copies them into memory afterwards.
  // Settings whose feature is switched off are not written.
  settings::kCustomerBlock.write(store_, controls_.customerBlock);
  settings::kIntroductionScreen.write(store_, controls_.introductionScreen);
  if (!FeatureOff(model::NoCumulativePayback)) {
    settings::kCumulativePayback.write(store_, controls_.cumulativePayback);
  }
  settings::kAutomaticPowerUnit.write(store_, controls_.automaticPowerUnit);
  if (!FeatureOff(model::NoUpdateCheck)) {
    settings::kAutoUpdateCheck.write(store_, controls_.checkForUpdates);
  }
}

void PreferenceProcedures::storeUnits() {
  settings::kPowerInKw.write(store_, controls_.powerKw);
  project_.Set_PowerInKw(controls_.powerKw ? 1 : 0);
  settings::kMetricUnits.write(store_, controls_.metricUnits);
  values_.metricUnits = controls_.metricUnits;
  values_.weightLabel = controls_.metricUnits ? kKg : kLbs;
}

void PreferenceProcedures::storeCurrency() {
  // Buttons 0 to 2 take their mode's symbol. Button 3 uses the typed text as the symbol, cut to
  // 10, and keeps 5 in memory. Any other value, such as -1, falls back to mode 0 with the euro
  // symbol. The store always gets the full typed custom text.
  switch (controls_.currencyButton) {
    case 0:
    case 1:
    case 2:
      values_.currencyMode = controls_.currencyButton;
      values_.currencySymbol = CurrencySymbol(controls_.currencyButton, values_.customCurrency);
      break;
    case 3:
      values_.currencyMode = 3;
      values_.currencySymbol = text::utf8Prefix(controls_.customCurrency, kSymbolLength);
      values_.customCurrency = text::utf8Prefix(controls_.customCurrency, kCustomCurrencyLength);
      break;
    default:
      values_.currencyMode = 0;
      values_.currencySymbol = kEuro;
      break;
  }
  settings::kCurrencyMode.write(store_, values_.currencyMode);
  settings::kCustomCurrency.write(store_, controls_.customCurrency);
}

std::array<std::optional<double>, 4> PreferenceProcedures::storeCarbonFootprint() {
  // A fuel button outside 1 to 3 is stored and given to the project as 0.
  const int fuel =
      controls_.fuelButton >= 1 && controls_.fuelButton <= 3 ? controls_.fuelButton : 0;
  project_.Set_Co2Source(fuel);
  settings::kCo2Source.write(store_, fuel);
  settings::kCo2Description.write(store_, controls_.fuelDescription);
  values_.co2Description = controls_.fuelDescription;
  std::array<std::optional<double>, 4> typed;
  for (size_t i = 0; i < kCo2Factors.size(); ++i) {
    const std::string shown = controls_.field(std::string(kCo2Factors[i].field)).text();
    // Text that does not parse is stored exactly as typed.
    typed[i] = text::parseLocalNumber(shown, format_.decimalSeparator, format_.thousandsSeparator);
    // Stored in "." form so that the next load reads it in any locale.
    kCo2Factors[i].stored->write(store_, typed[i] ? text::formatFixed(*typed[i], 3) : shown);
  }
  return typed;
}

void PreferenceProcedures::Show_Project_Factors() {
  for (size_t i = 0; i < kCo2Factors.size(); ++i) showFactor(i, (project_.*kCo2Factors[i].get)());
}

void PreferenceProcedures::Show_Dialog() {
  // The startup flags are re-read from the store into memory and the project before being ticked,
  // so the check boxes show the stored state.
  readReportTexts();
  readStartupFlags(Load::Reload);
  tickStartupFlags();
  Show_Project_Factors();
  if (!FeatureOff(model::NoCompanyLogo)) controls_.companyLogoFile = values_.companyLogoFile;
  readUserTexts();
  // This records the unit the factor fields are now shown in; Convert_Factor_Fields and
  // Reset_Carbon_Footprint go by it.
  controls_.co2FieldsMetric = values_.metricUnits;
  for (model::EfficiencyType type : model::kCurveTreatmentOrder) {
    curves_.Apply_Efficiency(type, model::CurveSource::Show);
  }
  controls_.customTitles = values_.customTitles;
  controls_.customSelected = values_.customSelected;
  // What a cancelled showing left in the controls goes back to memory's (the
  // currency comes from the store through Load_OPT, or from an opened file).
  controls_.powerKw = project_.PowerInKw() != 0;
  controls_.metricUnits = values_.metricUnits;
  const int source = project_.Co2Source();
  controls_.fuelButton = source >= 1 && source <= 3 ? source : 0;
  controls_.fuelDescription = values_.co2Description;
}

// Returns false for an empty field or a field that is not a CO2 factor. Otherwise the value is
// clamped to the catalogue limits of the parameter in the field's tag and shown again with three
// decimals. For example, with limits 0 to 5, a typed 7.2 shows as 5.000 with clamped set.
bool PreferenceProcedures::Check_Factor_Field(const std::string& name, bool& clamped) {
  clamped = false;
  TextField& field = controls_.field(name);
  if (field.text().empty()) return false;
  size_t index = 0;
  while (index < kCo2Factors.size() && kCo2Factors[index].field != name) ++index;
  if (index == kCo2Factors.size()) return false;
  // Text that is not a number counts as 0 and is raised to the minimum if that is above 0. An
  // unedited field keeps its exact value.
  double value = factorValue(index).value_or(0);
  const int parameter = field.tag();
  const double low = catalogue_.Get_Prm_Minimum(parameter);
  const double high = catalogue_.Get_Prm_Maximum(parameter);
  if (value > high) {
    value = high;
    clamped = true;
  } else if (value < low) {
    value = low;
    clamped = true;
  }
  showFactor(index, value);
  return true;
}

void PreferenceProcedures::Convert_Factor_Fields(bool metric) {
  if (controls_.co2FieldsMetric == metric) return;
  controls_.co2FieldsMetric = metric;
  for (size_t i = 0; i < kCo2Factors.size(); ++i) {
    const double value = factorValue(i).value_or(0);
    showFactor(i, metric ? value * kKgPerLb : value / kKgPerLb);
  }
}

// This follows the unit the factor fields are shown in, which can differ from memory's metricUnits
// while the dialog is open.
std::string_view PreferenceProcedures::Factor_Fields_Weight_Label() const {
  return controls_.co2FieldsMetric ? kKg : kLbs;
}

void PreferenceProcedures::Copy_Drive_Field() {
  // The text of the 100% drive field is copied as is, without parsing, into the nine fields VfdE90
  // down to VfdE10.
  const std::string drive = controls_.field("VfdE100").text();
  for (int flow = 90; flow >= 10; flow -= 10) {
    controls_.field("VfdE" + std::to_string(flow)).setText(drive);
  }
}

void PreferenceProcedures::Reset_Efficiency() {
  using enum model::EfficiencyType;
  for (auto type : {Drive, OutletDamper, InletVane, ThrottlingValve}) {
    curves_.Show_Factory_Efficiency(type);
  }
}

void PreferenceProcedures::Reset_Custom_Efficiency() {
  for (auto type : {model::EfficiencyType::Custom1, model::EfficiencyType::Custom2}) {
    curves_.Show_Factory_Efficiency(type);
  }
  // Only the controls get the selections' and titles' fallbacks here; this method writes neither
  // to the store.
  for (size_t i = 0; i < settings::kCustomTitles.size(); ++i) {
    controls_.customSelected[i] = settings::kCustomSelected[i].fallback;
    controls_.customTitles[i] = settings::kCustomTitles[i].fallback;
  }
}

void PreferenceProcedures::Reset_Carbon_Footprint() {
  // The factory factors are pounds per kWh; shown in the unit the fields show.
  const double scale = controls_.co2FieldsMetric ? kKgPerLb : 1.0;
  for (size_t i = 0; i < kCo2Factors.size(); ++i) {
    const int parameter = kCo2Factors[i].parameter;
    // The default text is parsed without locale separators, and the catalogue entry's numeric
    // Default is used when it is not a number. For example, a factory 1.5 shows as 0.681 in kg
    // fields.
    const double factory = text::parseNumber(catalogue_.Get_Prm_Default_Text(parameter))
                               .value_or(catalogue_.Entry(parameter)->Default);
    showFactor(i, factory * scale);
  }
}

}  // namespace korvane::preferences
