/*
 * Tests the preference procedures of an EstimatorSession against the in-memory settings store that
 * SessionFixture supplies. start() loads the store, writing factory text for keys that are missing
 * or unreadable. Show_Dialog copies memory into `controls`, the dialog's state. Conversions and
 * resets change only those fields until Save_Opt copies them into `values`, the project, the
 * catalogue and the store. Save_Opt's result says whether a setting that affects results changed,
 * and Load_OPT rereads the store with its own fallbacks.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SessionFixture.h"
#include "preferences/DisplaySettings.h"

namespace korvane::preferences {
namespace {

using korvane::testing::SessionFixture;

class PreferencesTest : public SessionFixture {
 protected:
  // The "<missing>" default tells an absent key apart from one stored empty, such as CFPDES, which
  // first run writes as "".
  std::string stored(std::string_view section, std::string_view name) {
    return store.readText(section, name, "<missing>");
  }
};

// A first run against an empty store must write every listed key, and the model must hold the same
// numbers: CBFPCONV1 "0.705" gives Co2Coal 0.705, and DE50 "0.1767" gives Get_Curve(1, 4, 6).
TEST_F(PreferencesTest, FirstRunFillsTheStoreWithFactoryValues) {
  start();
  // Expected text is the stored form, with the decimals the store keeps: three for carbon factors
  // and four for DE, IVE and C2E curve points, one for VFDE.
  const std::tuple<const char*, const char*, const char*> expected[] = {
      {"PROGRAM", "PS", "0"},
      {"PROGRAM", "DS", "0"},
      {"PROGRAM", "CS", "1"},
      {"PROGRAM", "CC", "-"},
      {"PROGRAM", "L1", "1"},
      {"PROGRAM", "L2", "1"},
      {"PROGRAM", "L3", "1"},
      {"PROGRAM", "L4", "0"},
      {"PROGRAM", "L50", "0"},
      {"CARBONFP", "CFP", "0"},
      {"CARBONFP", "CFPDES", ""},
      {"CARBONFP", "CBFPCONV", "1.000"},
      {"CARBONFP", "CBFPCONV1", "0.705"},
      {"CARBONFP", "CBFPCONV2", "0.419"},
      {"CARBONFP", "CBFPCONV3", "0.550"},
      {"EFF", "CUSTOM1TITLE", "Custom 1"},
      {"EFF", "CUSTOM2TITLE", "Custom 2"},
      {"EFF", "DE50", "0.1767"},
      {"EFF", "IVE10", "0.0100"},
      {"EFF", "VFDE10", "97.0"},
      {"EFF", "C2E100", "1.0000"},
      {"EFF", "CUSTOM1", "0"},
  };
  // The failure message names the key as section\name, so a wrong row is found without counting.
  for (auto [section, name, text] : expected) {
    EXPECT_EQ(stored(section, name), text) << section << "\\" << name;
  }
  EXPECT_EQ(values.currencySymbol, "$");
  EXPECT_EQ(project.Co2Coal(), 0.705);
  EXPECT_EQ(project.Get_Curve(2, 1, 3), 97);
  EXPECT_EQ(project.Get_Curve(1, 4, 6), 0.1767);
  // The catalogue keeps single floats, so the comparison uses 0.55f; a double 0.55 would not
  // compare equal.
  EXPECT_EQ(session.catalogue.Get_Prm_Value(model::kPrmCo2Oil), 0.55f);
}

// Values written before start() are what the load sees. "abc" cannot be read and is replaced by
// the factory 0.705; CS "9" is out of range and becomes "1" with symbol "$".
TEST_F(PreferencesTest, DamagedValuesAreRepairedAtTheNextLoad) {
  store.writeText("CARBONFP", "CBFPCONV1", "abc");
  store.writeText("PROGRAM", "CS", "9");
  store.writeText("PROGRAM", "CC", "ABCDEFG");
  start();
  EXPECT_EQ(stored("CARBONFP", "CBFPCONV1"), "0.705");
  EXPECT_EQ(project.Co2Coal(), 0.705);
  EXPECT_EQ(stored("PROGRAM", "CS"), "1");
  EXPECT_EQ(values.currencySymbol, "$");
  // The seven-character CC stays whole in the dialog controls, while `values` keeps only its first
  // five characters.
  EXPECT_EQ(values.customCurrency, "ABCDE");
  EXPECT_EQ(controls.customCurrency, "ABCDEFG");
}

// With CS 3 the custom text is the symbol and is used whole ("ABCDEFG"), even though
// values.customCurrency is cut to five; the store is not rewritten.
TEST_F(PreferencesTest, ALongUserCurrencyIsKept) {
  store.writeText("PROGRAM", "CS", "3");
  store.writeText("PROGRAM", "CC", "ABCDEFG");
  start();
  EXPECT_EQ(controls.customCurrency, "ABCDEFG");
  EXPECT_EQ(values.customCurrency, "ABCDE");
  EXPECT_EQ(values.currencySymbol, "ABCDEFG");
  EXPECT_EQ(stored("PROGRAM", "CC"), "ABCDEFG");
}

// A second session over the same store shows what Save_Opt persisted: button 2 gives "£", metric
// gives the "Kg" label, fuel button 3 gives Co2Source 3, and CfpLbs "0.250" gives Co2User 0.25.
TEST_F(PreferencesTest, ConfirmedChoicesSurviveARestart) {
  start();
  controls.metricUnits = true;
  controls.powerKw = true;
  controls.currencyButton = 2;
  controls.fuelButton = 3;
  controls.fuelDescription = "Biogas";
  controls.field("CfpLbs").setText("0.250");
  controls.customTitles[0] = "Bypass damper";
  controls.field("VfdE100").setText("95.0");
  controls.preparedBy = "A. Engineer\nApplication Engineer";
  controls.companyInformation = "Northside Drive Services";
  EXPECT_TRUE(session.procedures.Save_Opt());

  // A separate sink keeps the restarted session's messages out of the fixture's own sink.
  korvane::testing::FakeMessageSink messages2;
  EstimatorSession restarted(messages2, alert, exit, store);
  ASSERT_TRUE(restarted.Start());
  EXPECT_TRUE(restarted.values.metricUnits);
  EXPECT_EQ(restarted.values.weightLabel, "Kg");
  EXPECT_EQ(restarted.model.project.PowerInKw(), 1);
  EXPECT_EQ(restarted.values.currencySymbol, "£");
  EXPECT_EQ(restarted.model.project.Co2Source(), 3);
  EXPECT_EQ(restarted.model.project.Co2User(), 0.25);
  EXPECT_EQ(restarted.values.co2Description, "Biogas");
  EXPECT_EQ(restarted.values.customTitles[0], "Bypass damper");
  EXPECT_EQ(restarted.model.project.Get_Curve(3, 1, 1), 95);
  // The report's header texts, as the report prints them.
  EXPECT_EQ(restarted.values.preparedBy, "A. Engineer\nApplication Engineer");
  EXPECT_EQ(restarted.values.companyInformation, "Northside Drive Services");
}

// Report header text is stored, CRLF kept, but does not count as a change; currency button 0 does
// count and gives "€". The same choice saved again returns false, and a new coal factor returns
// true.
TEST_F(PreferencesTest, OnlyResultSettingsMarkTheProjectModified) {
  start();
  controls.preparedBy = "A. Engineer\r\nKORVANE";
  EXPECT_FALSE(session.procedures.Save_Opt());
  EXPECT_EQ(stored("USER", "PREP"), "A. Engineer\r\nKORVANE");
  controls.currencyButton = 0;
  EXPECT_TRUE(session.procedures.Save_Opt());
  EXPECT_EQ(values.currencySymbol, "€");
  EXPECT_FALSE(session.procedures.Save_Opt());
  controls.field("CfpLbs1").setText("0.800");
  EXPECT_TRUE(session.procedures.Save_Opt());
  EXPECT_EQ(project.Co2Coal(), 0.8);
}

// The custom symbol prefixes the incentive unit texts; "HP" appears because the power unit is not
// kW here.
TEST_F(PreferencesTest, CustomCurrencyBecomesTheSymbol) {
  start();
  controls.currencyButton = 3;
  controls.customCurrency = "CHF";
  session.procedures.Save_Opt();
  EXPECT_EQ(values.currencySymbol, "CHF");
  EXPECT_EQ(IncentiveUnitItemText(values, model::IncentiveUnit::PerPowerUnit, false), "CHF/HP");
  EXPECT_EQ(IncentiveUnitItemText(values, model::IncentiveUnit::PerSystem, false), "CHF/system");
  // With no currency button checked, the store gets "0" and the symbol is "€".
  controls.currencyButton = -1;
  session.procedures.Save_Opt();
  EXPECT_EQ(stored("PROGRAM", "CS"), "0");
  EXPECT_EQ(values.currencySymbol, "€");
}

// After start(), PS and DS are erased and CS is set out of range. Load_OPT's fallbacks differ from
// first-run factory values: power reads as kW and units as metric. CS is rewritten "0" with mode 0
// and "$".
TEST_F(PreferencesTest, ReloadUsesItsOwnFallbacks) {
  start();
  store.values.erase({"PROGRAM", "PS"});
  store.values.erase({"PROGRAM", "DS"});
  store.writeText("PROGRAM", "CS", "7");
  session.procedures.Load_OPT();
  EXPECT_EQ(project.PowerInKw(), 1);
  EXPECT_TRUE(values.metricUnits);
  EXPECT_EQ(stored("PROGRAM", "CS"), "0");
  EXPECT_EQ(values.currencyMode, 0);
  EXPECT_EQ(values.currencySymbol, "$");
}

// NumberFormat{",", "."} is a decimal comma with dot grouping. Fields show and accept the comma,
// while the store always gets '.' text, so "0,72" is stored as "0.720".
TEST_F(PreferencesTest, FactorFieldsFollowTheUsersNumberFormat) {
  korvane::testing::FakeMessageSink quiet;
  MemorySettingsStore settings;
  EstimatorSession german(quiet, alert, exit, settings, NumberFormat{",", "."});
  ASSERT_TRUE(german.Start());
  EXPECT_EQ(german.controls.field("CfpLbs1").text(), "0,705");
  german.controls.field("CfpLbs1").setText("0,72");
  german.procedures.Save_Opt();
  EXPECT_EQ(german.model.project.Co2Coal(), 0.72);
  EXPECT_EQ(settings.readText("CARBONFP", "CBFPCONV1", ""), "0.720") << "stored in '.' form";
}

// BuildDisplaySettings reads only confirmed values, so everything is set through Save_Opt first;
// powerKw then shows as "kW".
TEST_F(PreferencesTest, DisplaySettingsFollowTheConfirmedPreferences) {
  start();
  controls.currencyButton = 0;
  controls.metricUnits = true;
  controls.powerKw = true;
  controls.cumulativePayback = false;
  controls.automaticPowerUnit = true;
  controls.fuelDescription = "Biogas";
  controls.customTitles[1] = "Bypass";
  session.procedures.Save_Opt();
  const DisplaySettings d = BuildDisplaySettings(values, project, NumberFormat{});
  EXPECT_EQ(d.results.currencySymbol, "€");
  EXPECT_TRUE(d.results.metricUnits);
  EXPECT_EQ(d.results.weightLabel, "Kg");
  EXPECT_EQ(d.results.tonsLabel, "Ton(s)");
  EXPECT_TRUE(d.results.automaticPowerUnit);
  EXPECT_EQ(d.results.co2UserDescription, "Biogas");
  EXPECT_EQ(d.results.customTitles[1], "Bypass");
  EXPECT_EQ(d.powerUnit(), "kW");
  EXPECT_FALSE(d.cumulativePayback);
}

// The results print with a '.' decimal point, so a user's '.' grouping must be swapped out. The
// second case turns {",", "."} into a "," separator, and other separators pass through.
TEST_F(PreferencesTest, DisplaySettingsNeverGroupWithTheResultsDecimalPoint) {
  start();
  const std::pair<NumberFormat, const char*> cases[] = {
      {NumberFormat{".", ","}, ","},
      {NumberFormat{",", "."}, ","},
      {NumberFormat{",", " "}, " "},
      {NumberFormat{".", "'"}, "'"},
  };
  for (const auto& [format, separator] : cases) {
    EXPECT_EQ(BuildDisplaySettings(values, project, format).results.thousandsSeparator, separator)
        << format.thousandsSeparator;
  }
}

// Convert_Factor_Fields(true) shows factors per kilogram: 0.705 × 0.4536 ≈ 0.320. The label
// changes at once, but values.weightLabel waits for Save_Opt. A second call in the same direction
// does nothing.
TEST_F(PreferencesTest, DialogConvertsChecksAndResetsTheFactorFields) {
  start();
  session.procedures.Show_Dialog();
  auto& coal = controls.field("CfpLbs1");
  EXPECT_EQ(coal.text(), "0.705");
  session.procedures.Convert_Factor_Fields(true);
  EXPECT_EQ(coal.text(), "0.320");
  EXPECT_EQ(session.procedures.Factor_Fields_Weight_Label(), "Kg");
  EXPECT_EQ(values.weightLabel, "Lbs") << "the unit waits for Ok";
  session.procedures.Convert_Factor_Fields(true);
  EXPECT_EQ(coal.text(), "0.320") << "converted once only";
  session.procedures.Convert_Factor_Fields(false);
  EXPECT_EQ(coal.text(), "0.705");

  // Check_Factor_Field clamps 2.5 to the top of its range, 2.000, and reports it through
  // `clamped`; an empty field fails the check.
  bool clamped = false;
  controls.field("CfpLbs2").setText("2.5");
  EXPECT_TRUE(session.procedures.Check_Factor_Field("CfpLbs2", clamped));
  EXPECT_TRUE(clamped);
  EXPECT_EQ(controls.field("CfpLbs2").text(), "2.000");
  controls.field("CfpLbs2").setText("");
  EXPECT_FALSE(session.procedures.Check_Factor_Field("CfpLbs2", clamped));
}

// Three lb→kg→lb rounds with a check on an untouched field must return the exact factory text.
// Conversion works from the unrounded value, not from the three-decimal text shown.
TEST_F(PreferencesTest, UnitsThereAndBackGiveTheOriginalFactors) {
  start();
  session.procedures.Show_Dialog();
  const std::pair<const char*, const char*> factors[] = {
      {"CfpLbs", "1.000"}, {"CfpLbs1", "0.705"}, {"CfpLbs2", "0.419"}, {"CfpLbs3", "0.550"}};
  for (int round = 0; round < 3; ++round) {
    session.procedures.Convert_Factor_Fields(true);
    // Leaving a field unchanged must not round what it stands for.
    bool clamped = false;
    session.procedures.Check_Factor_Field("CfpLbs3", clamped);
    session.procedures.Convert_Factor_Fields(false);
  }
  for (auto [field, text] : factors) EXPECT_EQ(controls.field(field).text(), text) << field;
  // A typed factor converts from what was typed.
  controls.field("CfpLbs3").setText("0.6");
  session.procedures.Convert_Factor_Fields(true);
  EXPECT_EQ(controls.field("CfpLbs3").text(), "0.272");
}

// Reset gives factory factors in the unit on screen: 0.705 lb becomes 0.320 kg and 1.000 becomes
// 0.454. Once metric is saved, Co2Coal and CBFPCONV1 hold the kg value, so a later reset shows
// 0.320 directly.
TEST_F(PreferencesTest, CarbonResetGivesTheFactoryFactorsInTheUnitShown) {
  start();
  session.procedures.Show_Dialog();
  controls.field("CfpLbs1").setText("1.500");
  session.procedures.Convert_Factor_Fields(true);
  session.procedures.Reset_Carbon_Footprint();
  EXPECT_EQ(controls.field("CfpLbs1").text(), "0.320");
  EXPECT_EQ(controls.field("CfpLbs").text(), "0.454");
  controls.metricUnits = true;
  session.procedures.Save_Opt();
  EXPECT_EQ(project.Co2Coal(), 0.32);
  EXPECT_EQ(stored("CARBONFP", "CBFPCONV1"), "0.320");
  session.procedures.Show_Dialog();
  session.procedures.Reset_Carbon_Footprint();
  EXPECT_EQ(controls.field("CfpLbs1").text(), "0.320") << "metric is now the unit shown";
}

// Whatever the user did in the dialog, Cancel (no Save_Opt) leaves memory as
// it was, and the next showing and an Ok on it write back what was there.
TEST_F(PreferencesTest, CancelUndoesEveryDialogAction) {
  // The baseline is saved first, so the store, `values` and four curve points are snapshotted in a
  // known state.
  start();
  controls.customTitles = {"Bypass", "Vortex"};
  controls.customSelected = {true, false};
  controls.field("C1E50").setText("0.4");
  session.procedures.Save_Opt();
  const auto storeBefore = store.values;
  const auto valuesBefore = values;
  // Curves compared as the catalogue keeps them (single floats).
  const auto someCurvePoints = [&] {
    // The casts to float match the catalogue's precision, so a reload does not differ only in low
    // bits.
    return std::vector<float>{static_cast<float>(project.Get_Curve(1, 1, 5)),
                              static_cast<float>(project.Get_Curve(1, 4, 6)),
                              static_cast<float>(project.Get_Curve(1, 5, 6)),
                              static_cast<float>(project.Get_Curve(2, 6, 3))};
  };
  const std::vector<float> curvesBefore = someCurvePoints();
  auto& procedures = session.procedures;
  // Each action touches only the dialog state and never calls Save_Opt.
  const std::pair<const char*, std::function<void()>> actions[] = {
      {"typed factors",
       [&] {
         controls.field("CfpLbs1").setText("1.500");
         bool clamped = false;
         procedures.Check_Factor_Field("CfpLbs1", clamped);
       }},
      {"efficiency reset", [&] { procedures.Reset_Efficiency(); }},
      {"custom reset", [&] { procedures.Reset_Custom_Efficiency(); }},
      {"carbon reset", [&] { procedures.Reset_Carbon_Footprint(); }},
      {"typed curves", [&] { controls.field("DE50").setText("0.9"); }},
      {"typed titles", [&] { controls.customTitles[1] = "Other"; }},
      {"fuel",
       [&] {
         controls.fuelButton = 3;
         controls.fuelDescription = "Peat";
       }},
      {"units", [&] { procedures.Convert_Factor_Fields(true); }},
      {"currency", [&] { controls.currencyButton = 2; }},
  };
  // "Program Setup" reloads the store before every showing.
  const auto showDialog = [&] {
    // Load_OPT runs before every Show_Dialog, so each round starts from the store and the previous
    // action's edits are dropped.
    procedures.Load_OPT();
    procedures.Show_Dialog();
  };
  for (const auto& [name, action] : actions) {
    showDialog();
    action();
    // Right after the action, memory must still hold the pre-dialog coal factor, titles,
    // selections and curves.
    EXPECT_EQ(session.catalogue.Get_Prm_Value(model::kPrmCo2Coal), 0.705f) << name;
    EXPECT_EQ(values.customTitles, valuesBefore.customTitles) << name;
    EXPECT_EQ(values.customSelected, valuesBefore.customSelected) << name;
    EXPECT_EQ(someCurvePoints(), curvesBefore) << name;

    showDialog();
    // Ok on a fresh showing must report no change and write back byte-identical store text.
    EXPECT_FALSE(procedures.Save_Opt()) << name;
    EXPECT_EQ(store.values, storeBefore) << name;
    EXPECT_EQ(project.Co2Source(), 0) << name;
    EXPECT_EQ(values.co2Description, "") << name;
    EXPECT_EQ(values.currencySymbol, "$") << name;
  }
}

// An unchanged dialog saves as no change; a new IvE50 is a change and sets curve (1, 3, 6).
TEST_F(PreferencesTest, CurvesAndTitlesMarkTheProjectModified) {
  start();
  session.procedures.Show_Dialog();
  EXPECT_FALSE(session.procedures.Save_Opt());
  controls.field("IvE50").setText("0.33");
  EXPECT_TRUE(session.procedures.Save_Opt());
  EXPECT_EQ(project.Get_Curve(1, 3, 6), 0.33);
  // Reloaded through the catalogue (single floats) and confirmed unchanged.
  session.procedures.Load_OPT();
  session.procedures.Show_Dialog();
  EXPECT_FALSE(session.procedures.Save_Opt());
  controls.customTitles[0] = "Bypass";
  EXPECT_TRUE(session.procedures.Save_Opt());
  // An empty or unreadable curve field keeps the point and its stored value.
  controls.field("IvE50").setText("");
  controls.field("DE50").setText("1..2");
  EXPECT_FALSE(session.procedures.Save_Opt());
  EXPECT_EQ(project.Get_Curve(1, 3, 6), 0.33);
  EXPECT_EQ(stored("EFF", "IVE50"), "0.3300");
  EXPECT_EQ(stored("EFF", "DE50"), "0.1767");
}

TEST_F(PreferencesTest, GermanStartsLeaveTheCurvesAsTheyAre) {
  korvane::testing::FakeMessageSink quiet;
  MemorySettingsStore settings;
  // Three comma-format sessions share one store, to catch drift from repeated parsing and
  // formatting; each start and save must leave the curves and the '.' store text as they were.
  for (int run = 0; run < 3; ++run) {
    EstimatorSession german(quiet, alert, exit, settings, NumberFormat{",", "."});
    ASSERT_TRUE(german.Start());
    EXPECT_EQ(german.controls.field("DE50").text(), "0,1767");
    EXPECT_EQ(german.model.project.Get_Curve(1, 4, 6), 0.1767) << run;
    EXPECT_EQ(german.model.project.Get_Curve(1, 1, 1), 97) << run;
    german.procedures.Show_Dialog();
    german.procedures.Save_Opt();
    EXPECT_EQ(german.model.project.Get_Curve(1, 4, 6), 0.1767) << run;
    EXPECT_EQ(settings.readText("EFF", "DE50", ""), "0.1767");
    EXPECT_EQ(settings.readText("EFF", "VFDE10", ""), "97.0");
  }
}

// Copy_Drive_Field copies the VfdE100 text into VfdE10, which only Save_Opt applies to curve (2,
// 1, 10).
TEST_F(PreferencesTest, DialogCurveButtons) {
  start();
  controls.field("VfdE100").setText("95");
  session.procedures.Copy_Drive_Field();
  EXPECT_EQ(controls.field("VfdE10").text(), "95");
  session.procedures.Save_Opt();
  EXPECT_EQ(project.Get_Curve(2, 1, 10), 95);

  // Reset_Efficiency restores the field text; the curve keeps 95 until Save_Opt returns true and
  // stores "97.0".
  session.procedures.Reset_Efficiency();
  EXPECT_EQ(controls.field("VfdE10").text(), "97.0");
  EXPECT_EQ(project.Get_Curve(2, 1, 10), 95) << "a reset waits for Ok";
  EXPECT_TRUE(session.procedures.Save_Opt());
  EXPECT_EQ(project.Get_Curve(2, 1, 10), 97);
  EXPECT_EQ(stored("EFF", "VFDE10"), "97.0");

  controls.customTitles = {"Mine", "Yours"};
  controls.customSelected = {true, true};
  session.procedures.Save_Opt();
  // Reset_Custom_Efficiency resets the dialog's titles and selections; values.customTitles keeps
  // "Mine" until Save_Opt.
  session.procedures.Reset_Custom_Efficiency();
  EXPECT_EQ(controls.customTitles[0], "Custom 1");
  EXPECT_FALSE(controls.customSelected[1]);
  EXPECT_EQ(values.customTitles[0], "Mine");
  session.procedures.Save_Opt();
  EXPECT_EQ(values.customTitles[0], "Custom 1");
  EXPECT_FALSE(values.customSelected[0]);
}

// With a decimal comma, "2,5" reads as 2.5 and is clamped to 2, shown back as "2,000".
TEST_F(PreferencesTest, CommaLocaleRangeCheck) {
  korvane::testing::FakeMessageSink quiet;
  MemorySettingsStore settings;
  EstimatorSession german(quiet, alert, exit, settings, NumberFormat{",", "."});
  ASSERT_TRUE(german.Start());
  german.controls.field("CfpLbs2").setText("2,5");
  bool clamped = false;
  german.procedures.Check_Factor_Field("CfpLbs2", clamped);
  EXPECT_TRUE(clamped);
  EXPECT_EQ(german.controls.field("CfpLbs2").text(), "2,000");
}

}  // namespace
}  // namespace korvane::preferences
