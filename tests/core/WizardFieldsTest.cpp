/*
 * Checks the wizard field table kWizardFields against its own rules and against the rest of the
 * model. It covers the consistency of each row, the parameter catalogue's binding of the table's
 * parameter edits, and the captions each step shows. It also checks how the ZipFor row changes
 * under NoStateField, what each key filter lets through, and the unit label texts. Most tests
 * first install a feature word with ScopedFeatureWord, because FindWizardField, SwitchedOff and
 * shownCaptions give different rows under different words. shownCaptions walks the table in order
 * and keeps the captions of the rows that are not switched off.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Fakes.h"
#include "model/FeatureSwitchesForTests.h"
#include "model/ParameterCatalogue.h"
#include "model/ResultSlots.h"
#include "model/WizardFields.h"

namespace korvane::model {
namespace {

using korvane::testing::FakeAlertSound;
using korvane::testing::FakeEdit;
using korvane::testing::FakeMessageSink;
using korvane::testing::FakeProgramExit;
using model::testing::ScopedFeatureWord;

// Every bit that names a switch; the others switch nothing.
constexpr std::uint32_t kAllSwitches = 0x3FDFFFFF & ~(1U << 18) & ~(1U << 21);

// The captions of the rows of a step and group that this run shows.
std::vector<std::string> shownCaptions(WizardStep step, const std::set<FieldGroup>& groups) {
  std::vector<std::string> captions;
  for (const WizardField& f : kWizardFields) {
    // A row is skipped when it belongs to another step, when its group is not among those asked
    // for, or when its hiddenBy pair is switched off under the current feature word.
    if (f.step != step || !groups.count(f.group) || SwitchedOff(f.hiddenBy)) continue;
    // Only consecutive rows sharing a caption collapse into one entry. A caption that comes back
    // after a different caption is listed again.
    if (captions.empty() || captions.back() != f.caption) captions.emplace_back(f.caption);
  }
  return captions;
}

TEST(WizardFields, RowsAreConsistentUnderEveryEdition) {
  // The table is checked under three words: 0, which switches nothing off; the edition's own word;
  // and every switch bit set at once.
  for (std::uint32_t word : {0U, kEditionFeatureWord, kAllSwitches}) {
    ScopedFeatureWord edition(word);
    std::set<std::string_view> names;
    std::set<FieldValue> texts;
    for (const WizardField& f : kWizardFields) {
      if (FindWizardField(f.name) != &f) continue;  // a variant these switches replace
      SCOPED_TRACE(std::string(f.name));
      // Names must be unique among the rows that FindWizardField resolves under this word. A
      // replaced variant may reuse its name, because it was skipped above.
      EXPECT_TRUE(names.insert(f.name).second) << "name twice";
      EXPECT_FALSE(f.caption.empty());
      // Three facts must agree for every row: the row is a ParameterEdit, it names a parameter,
      // and its value is FieldValue::Parameter. A row with only one or two of them fails.
      const bool isEdit = f.kind == FieldKind::ParameterEdit;
      EXPECT_EQ(isEdit, f.parameter != kNoParameter);
      EXPECT_EQ(isEdit, f.value == FieldValue::Parameter);
      if (isEdit) {
        // Parameter numbers run from 1 to kParameterCount inclusive, and every parameter edit
        // takes numeric keys.
        EXPECT_GE(f.parameter, 1);
        EXPECT_LE(f.parameter, kParameterCount);
        EXPECT_EQ(f.keys, KeyFilter::Number);
      }
      const bool typed = isEdit || f.kind == FieldKind::TextEdit;
      // Only typed inputs, parameter edits and text edits, have a positive maxLength. Every other
      // kind must have none.
      EXPECT_EQ(typed, f.maxLength > 0);
      if (f.kind == FieldKind::TextEdit) {
        // No two text edits may feed the same FieldValue, so each text has one input at most.
        EXPECT_TRUE(texts.insert(f.value).second) << "text twice";
      }
      EXPECT_EQ(f.unitRule == UnitRule::Fixed, !f.unit.empty());
      // Rows of the DutyCycle group carry a point from 1 to 10. Rows of every other group must
      // have a point outside that range.
      EXPECT_EQ(f.group == FieldGroup::DutyCycle, f.point >= 1 && f.point <= 10);
      for (FeatureBit bit : {f.hiddenBy.first, f.hiddenBy.second, f.readOnlyWhile}) {
        // kNoFeature means the slot names no switch. Any other bit must lie in the range the next
        // line allows.
        if (bit == kNoFeature) continue;
        EXPECT_TRUE(bit >= 0 && bit <= 29 && bit != 18 && bit != 21) << bit;
      }
    }
    // Every text of the customer step and the utility's name has its input.
    for (FieldValue v :
         {FieldValue::ProjectName, FieldValue::Contact, FieldValue::Title, FieldValue::Company,
          FieldValue::Address, FieldValue::City, FieldValue::State, FieldValue::Zip,
          FieldValue::Country, FieldValue::TelArea, FieldValue::TelNumber, FieldValue::FaxNumber,
          FieldValue::Email, FieldValue::UtilityName, FieldValue::Identification}) {
      // texts is rebuilt for each word, so every listed text needs its text edit under all three
      // words.
      EXPECT_TRUE(texts.count(v)) << static_cast<int>(v);
    }
  }
}

// A wizard form that holds exactly the edits the field table names.
class TableForm : public InputForm {
 public:
  // operator[] inserts a default FakeEdit under each ParameterEdit name. Every such row counts
  // here, including variants that a switch replaces. std::map keeps element addresses stable, so
  // the pointers handed out below stay valid.
  TableForm() {
    for (const WizardField& f : kWizardFields) {
      if (f.kind == FieldKind::ParameterEdit) edits[std::string(f.name)];
    }
  }
  // Only names the table created are found. Any other name gets a value-initialised lookup, so the
  // catalogue sees it as absent.
  ComponentLookup findComponent(std::string_view name) override {
    auto it = edits.find(std::string(name));
    if (it == edits.end()) return {};
    return {true, &it->second};
  }
  std::map<std::string, FakeEdit> edits;
};

// Answers for any name at all. It creates the edit on first request, so the preferences side of
// the build never lacks a component.
class AnyForm : public InputForm {
 public:
  ComponentLookup findComponent(std::string_view name) override {
    return {true, &edits[std::string(name)]};
  }
  std::map<std::string, FakeEdit> edits;
};

TEST(WizardFields, TheCatalogueBindsTheWizardEditsOfTheTable) {
  FakeMessageSink messages;
  FakeAlertSound alert;
  FakeProgramExit exit;
  TableForm wizard;
  AnyForm preferences;
  ParameterCatalogue catalogue(messages, alert, exit);
  // Build must succeed and must show no message for this table.
  ASSERT_TRUE(catalogue.Build(&wizard, &preferences));
  EXPECT_TRUE(messages.shown.empty());

  // rows counts the table rows that bind each parameter number. This includes variant rows, so a
  // parameter bound twice is caught below.
  std::map<int, int> rows;
  for (const WizardField& f : kWizardFields) {
    if (f.kind == FieldKind::ParameterEdit) ++rows[f.parameter];
  }
  for (int n = 1; n <= kParameterCount; ++n) {
    SCOPED_TRACE(n);
    const bool inWizard = catalogue.Owner(n) == EditOwner::Wizard;
    // A parameter owned by the wizard must have exactly one edit row, and a parameter owned
    // elsewhere must have none.
    EXPECT_EQ(rows.count(n) ? rows[n] : 0, inWizard ? 1 : 0);
    if (!inWizard) continue;
    const std::string name(ParameterEditName(n));
    EXPECT_EQ(catalogue.Edit_Name(n), name);
    EXPECT_EQ(catalogue.Bound_Edit(n), &wizard.edits.at(name));
    // Build tags the edit it binds with the parameter's number.
    EXPECT_EQ(wizard.edits.at(name).tag(), n);
    // Wizard edits carry the prefix and two-digit number of their parameter.
    const ParameterEntry& entry = *catalogue.Entry(n);
    char expected[8];
    // %.2d pads the number to at least two digits. For example, prefix "X" with NameNumber 7 gives
    // "X07".
    std::snprintf(expected, sizeof expected, "%s%.2d", entry.EditPrefix.c_str(), entry.NameNumber);
    EXPECT_EQ(name, expected);
  }
  // Parameter 0 and parameters with no wizard edit both give an empty name.
  EXPECT_EQ(ParameterEditName(kPrmDriveEfficiency), "");
  EXPECT_EQ(ParameterEditName(0), "");
}

TEST(WizardFields, StepsShowTheRowsOfTheEdition) {
  // The utility step spreads its rows over two groups, so both groups are asked for together.
  const std::set<FieldGroup> utility{FieldGroup::Utility, FieldGroup::DemandUnit};
  {
    ScopedFeatureWord edition(kEditionFeatureWord);
    // The edition's word hides the demand charge and incentive rows, leaving three captions.
    EXPECT_EQ(shownCaptions(WizardStep::Utility, utility),
              (std::vector<std::string>{"Utility:", "Cost per kWh:", "Alternate Rate:"}));
    EXPECT_EQ(shownCaptions(WizardStep::System, {FieldGroup::MotorData}),
              (std::vector<std::string>{"Efficiency:", "Power:"}));
    EXPECT_EQ(shownCaptions(WizardStep::System, {FieldGroup::DriveData}),
              (std::vector<std::string>{"Drive Cost:", "Install Cost:", "# Systems:"}));
  }
  {
    // Word 0 hides nothing, so the demand rows and the drive motor, voltage and FLA rows all
    // appear.
    ScopedFeatureWord everything(0);
    EXPECT_EQ(shownCaptions(WizardStep::Utility, utility),
              (std::vector<std::string>{"Utility:", "Cost per kWh:", "Alternate Rate:",
                                        "Demand Charge:", "Utility Incentive:", "One-time",
                                        "Yearly", "Demand Charges and Rebates are per:"}));
    EXPECT_EQ(shownCaptions(WizardStep::System, {FieldGroup::MotorData}),
              (std::vector<std::string>{
                  "Efficiency:", "Drive Motor Efficiency:", "Power:", "Voltage:", "FLA:"}));
  }
  {
    // The kW/kVA choice goes only when neither charges nor rebates are shown.
    ScopedFeatureWord noCharge(1U << NoDemandCharge);
    EXPECT_EQ(shownCaptions(WizardStep::Utility, {FieldGroup::DemandUnit}).size(), 1u);
    // noBoth is built while noCharge still lives. The expectation that follows shows that the
    // newer word is the one in effect.
    ScopedFeatureWord noBoth((1U << NoDemandCharge) | (1U << NoDemandRebate));
    EXPECT_TRUE(shownCaptions(WizardStep::Utility, {FieldGroup::DemandUnit}).empty());
  }
}

TEST(WizardFields, TheCityRowFollowsTheStateFieldSwitch) {
  {
    ScopedFeatureWord separate(0);
    // Word 0 keeps City, State and Zip as separate rows. ZipFor is then a five-character field
    // that refuses letters.
    const WizardField* zip = FindWizardField("ZipFor");
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(zip->caption, "Zip:");
    EXPECT_EQ(zip->maxLength, 5);
    EXPECT_FALSE(KeyAccepted(zip->keys, U'a'));
    EXPECT_FALSE(SwitchedOff(FindWizardField("CityFor")->hiddenBy));
    EXPECT_EQ(FindWizardField("StateFor")->maxLength, 2);
  }
  // Under NoStateField, ZipFor becomes the combined 45-character row that takes letters, and the
  // City and State rows hide.
  ScopedFeatureWord single(1U << NoStateField);
  const WizardField* zip = FindWizardField("ZipFor");
  ASSERT_NE(zip, nullptr);
  EXPECT_EQ(zip->caption, "City / State / Zip:");
  EXPECT_EQ(zip->maxLength, 45);
  EXPECT_TRUE(KeyAccepted(zip->keys, U'a'));
  EXPECT_TRUE(SwitchedOff(FindWizardField("CityFor")->hiddenBy));
  EXPECT_TRUE(SwitchedOff(FindWizardField("StateFor")->hiddenBy));
  // An unknown name gives null rather than a default row.
  EXPECT_EQ(FindWizardField("NoSuchField"), nullptr);
}

TEST(WizardFields, KeyFiltersLetThroughTheirCharacters) {
  struct Case {
    const char* input;
    char32_t key;
    bool accepted;
  };
  // Each case pairs a field name with one key and whether that field's filter takes it. Names are
  // used exactly as the table spells them.
  const Case cases[] = {
      {"A108", U'7', true},
      {"A108", U'.', true},
      {"A108", U'-', true},
      {"A108", kBackspace, true},
      {"A108", U'e', false},
      {"A108", U',', false},
      {"ZipFor", U'5', true},
      {"ZipFor", kBackspace, true},
      {"ZipFor", U'-', false},
      {"ProjectName", U'=', false},
      {"ProjectName", U'[', false},
      {"ProjectName", U']', false},
      {"ProjectName", U'é', true},
      {"SystemIndentification", U'=', false},
      {"cboStp3_EditSyst_ApplType", kBackspace, false},
      {"cboStp3_EditSyst_ApplType", U'P', true},
  };
  // The cases are read under the edition's word, so FindWizardField resolves each name to that
  // edition's variant.
  ScopedFeatureWord edition(kEditionFeatureWord);
  for (const Case& c : cases) {
    const WizardField* f = FindWizardField(c.input);
    ASSERT_NE(f, nullptr) << c.input;
    // The key is printed as a number so that characters which cannot be printed still show in a
    // failure.
    EXPECT_EQ(KeyAccepted(f->keys, c.key), c.accepted)
        << c.input << " " << static_cast<std::uint32_t>(c.key);
  }
}

TEST(WizardFields, UnitLabelsFollowTheProjectAndPreferences) {
  ResultDisplay display;
  display.currencySymbol = "£";
  // The lambda looks up the named row and asks for its label under the display and the kW flag.
  const auto unit = [&](const char* name, bool kw) {
    return UnitLabelText(*FindWizardField(name), display, kw);
  };
  // The same row gives "HP" or "kW" depending only on the kW flag.
  EXPECT_EQ(unit("A108", false), "HP");
  EXPECT_EQ(unit("A108", true), "kW");
  EXPECT_EQ(unit("A136", false), "ft.wg.");
  // Currency rows show the display's symbol, here "£", rather than a fixed text.
  EXPECT_EQ(unit("A112", false), "£");
  EXPECT_EQ(unit("A104", false), "£");
  EXPECT_EQ(unit("A109", false), "A");
  EXPECT_EQ(unit("A101", false), "Hours");
  EXPECT_EQ(unit("A115", false), "");
  EXPECT_EQ(unit("A192", false), "");  // the unit list stands beside it
  // Switching the display to metric units changes the pressure label from "ft.wg." to "kPa".
  display.metricUnits = true;
  EXPECT_EQ(unit("A136", false), "kPa");
}

}  // namespace
}  // namespace korvane::model
