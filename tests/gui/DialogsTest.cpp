/*
 * Tests the dialogs and the main window. PreferencesDialog runs on a SessionFixture and is checked
 * for its enable rules, factor conversion and clamping, cancel, page buttons, text limits and
 * saving. Other tests cover ProjectTypeDialog's record in RunState, CompanyLogoDialog's handling
 * of a file that is not a picture, the main window's status bar, and a dragged system order that
 * must survive Save and Open. FormulaDialog's calculators are tested, as are help's messages for
 * pages that cannot be shown and settings files left untouched by rejected projects. Fields are
 * driven with typeAndLeave, which types key by key and then emits editingFinished as leaving the
 * field would.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "FindChild.h"
#include "SessionFixture.h"
#include "gui/calculators/FormulaDialog.h"
#include "gui/platform/QSettingsStore.h"
#include "gui/preferences/PreferencesDialog.h"
#include "gui/shell/CompanyLogoDialog.h"
#include "gui/shell/DesktopServices.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/ProjectTypeDialog.h"
#include "gui/wizard/SystemsTreePanel.h"
#include "gui/wizard/TFanForm.h"
#include "model/FeatureSwitches.h"
#include "model/FeatureSwitchesForTests.h"
#include "shell/ProjectTypeChoice.h"
#include "shell/RunState.h"

namespace korvane::gui {
namespace {

using korvane::testing::SessionFixture;

using korvane::testing::child;

// Types into a field and leaves it, as the user does.
void typeAndLeave(QLineEdit* field, const QString& text) {
  field->setFocus();
  // Selecting all first makes the typed text replace what was there. keyClicks sends real key
  // events, so each field's key filtering applies.
  field->selectAll();
  QTest::keyClicks(field, text);
  // Emitting editingFinished by hand stands for the user leaving the field, and the dialogs check
  // and recompute on that signal.
  emit field->editingFinished();
}

class PreferencesDialogTest : public SessionFixture {
 protected:
  // The dialog member is built when the fixture object is constructed, after its SessionFixture
  // base, so the references it takes already exist. start() runs only later, here.
  void SetUp() override { start(); }
  PreferencesDialog dialog{session.procedures, controls, messages, alert};
};

TEST_F(PreferencesDialogTest, PowerAndCurrencyWaitForNoActiveProject) {
  // true marks a project as active. Power units and currency are then locked, while the unit
  // system stays free.
  dialog.Prepare_Show(PreferencesDialog::kPreferencesPage, true);
  EXPECT_FALSE(child(dialog, "PowerUnits")->isEnabled());
  EXPECT_FALSE(child(dialog, "Currency")->isEnabled());
  EXPECT_TRUE(child(dialog, "UnitSystem")->isEnabled());
  dialog.Prepare_Show(PreferencesDialog::kPreferencesPage, false);
  EXPECT_TRUE(child(dialog, "PowerUnits")->isEnabled());
  EXPECT_TRUE(child(dialog, "Currency")->isEnabled());
}

TEST_F(PreferencesDialogTest, UnitSystemConvertsTheFactorsOnce) {
  dialog.Prepare_Show(PreferencesDialog::kCarbonPage, false);
  auto* coal = child<QLineEdit>(dialog, "CfpLbs1");
  EXPECT_EQ(coal->text(), "0.705");
  child<QRadioButton>(dialog, "Metric")->click();
  // 0.705 lbs becomes 0.705 × 0.4536 ≈ 0.320 in metric. A second click on Metric must not convert
  // the value again.
  EXPECT_EQ(coal->text(), "0.320");
  child<QRadioButton>(dialog, "Metric")->click();
  EXPECT_EQ(coal->text(), "0.320");
  child<QRadioButton>(dialog, "English")->click();
  // Returning to English gives 0.705 back, not a figure rounded by the round trip.
  EXPECT_EQ(coal->text(), "0.705");
}

TEST_F(PreferencesDialogTest, FactorFieldsTakeDigitsOnlyAndAreClamped) {
  dialog.Prepare_Show(PreferencesDialog::kCarbonPage, false);
  dialog.show();
  auto* gas = child<QLineEdit>(dialog, "CfpLbs2");
  int modified = 0;
  dialog.ProjectModified = [&] { ++modified; };
  // The letters are refused as typed, which leaves 2.5. Leaving the field clamps that to the
  // maximum of 2.000, plays the alert once and reports one project change.
  typeAndLeave(gas, QStringLiteral("2x.5y"));
  EXPECT_EQ(gas->text(), "2.000") << "letters never get in; 2.5 is above the maximum";
  EXPECT_EQ(alert.played, 1);
  EXPECT_EQ(modified, 1);
  // Resetting the carbon page restores this field's default of 0.419.
  child<QPushButton>(dialog, "ResetCarbon")->click();
  EXPECT_EQ(gas->text(), "0.419");
}

TEST_F(PreferencesDialogTest, CancelKeepsEverythingAsItWas) {
  dialog.Prepare_Show(PreferencesDialog::kCarbonPage, false);
  dialog.show();
  typeAndLeave(child<QLineEdit>(dialog, "CfpLbs1"), QStringLiteral("0.9"));
  child<QRadioButton>(dialog, "Metric")->click();
  child<QPushButton>(dialog, "ResetEfficiency")->click();
  child<QPushButton>(dialog, "Cancel")->click();
  // After Cancel, the store, the catalogue's parameter and the weight label all keep their old
  // values, despite the typed factor, the unit switch and the reset.
  EXPECT_EQ(store.readText("CARBONFP", "CBFPCONV1", ""), "0.705");
  EXPECT_EQ(session.catalogue.Get_Prm_Value(model::kPrmCo2Coal), 0.705f);
  EXPECT_EQ(values.weightLabel, "Lbs");

  // Showing the dialog again rereads the kept values, so nothing from the cancelled session
  // remains.
  dialog.Prepare_Show(PreferencesDialog::kCarbonPage, false);
  EXPECT_EQ(child<QLineEdit>(dialog, "CfpLbs1")->text(), "0.705");
  EXPECT_TRUE(child<QRadioButton>(dialog, "English")->isChecked());
}

TEST_F(PreferencesDialogTest, PageButtonsStopAtTheEnds) {
  dialog.Prepare_Show(PreferencesDialog::kPreferencesPage, false);
  auto* back = child<QPushButton>(dialog, "GoBack");
  auto* next = child<QPushButton>(dialog, "NextPage");
  // On the first page only Next is enabled. On the last page only Back is enabled.
  EXPECT_FALSE(back->isEnabled());
  EXPECT_TRUE(next->isEnabled());
  next->click();
  EXPECT_TRUE(back->isEnabled());
  dialog.Prepare_Show(PreferencesDialog::kReportPage, false);
  EXPECT_FALSE(next->isEnabled());
  EXPECT_TRUE(back->isEnabled());
}

TEST_F(PreferencesDialogTest, ReportTextsRefuseTypingBeyondTheirLength) {
  dialog.Prepare_Show(PreferencesDialog::kReportPage, false);
  dialog.show();
  auto* prepared = child<QPlainTextEdit>(dialog, "PreparedBy");
  // The text starts at 238 characters against a limit of 240, with the cursor placed at 10.
  prepared->setPlainText(QString(238, QLatin1Char('x')));
  QTextCursor cursor = prepared->textCursor();
  cursor.setPosition(10);
  prepared->setTextCursor(cursor);
  prepared->setFocus();
  QTest::keyClicks(prepared, QStringLiteral("abcd"));
  const QString text = prepared->toPlainText();
  EXPECT_EQ(text.size(), 240);
  // "a" and "b" fit and fill the limit, while "c" and "d" are refused. The old "x" therefore
  // follows at position 12, where the cursor stops.
  EXPECT_EQ(text.mid(10, 3), QStringLiteral("abx")) << "the keys beyond the limit are refused";
  EXPECT_EQ(prepared->textCursor().position(), 12);
}

TEST_F(PreferencesDialogTest, LongStoredTextsAreShownWhole) {
  // A stored currency of seven characters is longer than the three that can be typed.
  store.writeText("PROGRAM", "CC", "ABCDEFG");
  session.procedures.Load_OPT();
  dialog.Prepare_Show(PreferencesDialog::kPreferencesPage, false);
  auto* currency = child<QLineEdit>(dialog, "CustomCurrency");
  EXPECT_EQ(currency->text(), "ABCDEFG");
  currency->clear();
  currency->setFocus();
  QTest::keyClicks(currency, QStringLiteral("CHFX"));
  // The three-character limit applies only to typing. The stored text above was shown whole.
  EXPECT_EQ(currency->text(), "CHF") << "three characters are typed at most";
}

TEST_F(PreferencesDialogTest, OkSavesAndReportsResultChanges) {
  dialog.Prepare_Show(PreferencesDialog::kPreferencesPage, false);
  dialog.show();
  int modified = 0;
  dialog.ProjectModified = [&] { ++modified; };
  child<QRadioButton>(dialog, "Euro")->click();
  child<QPushButton>(dialog, "Ok")->click();
  // Choosing Euro stores "0" under the CS key, sets the € symbol and reports one project change.
  EXPECT_EQ(store.readText("PROGRAM", "CS", ""), "0");
  EXPECT_EQ(values.currencySymbol, "€");
  EXPECT_EQ(modified, 1);
}

TEST_F(PreferencesDialogTest, DriveFieldFillsTheHiddenPoints) {
  dialog.Prepare_Show(PreferencesDialog::kEfficiencyPage, false);
  dialog.show();
  // The value typed for the 100 point is copied to the point that is not shown.
  typeAndLeave(child<QLineEdit>(dialog, "VfdE100"), QStringLiteral("95"));
  EXPECT_EQ(child<QLineEdit>(dialog, "VfdE10")->text(), "95");
  child<QPushButton>(dialog, "Ok")->click();
  // OK writes the copied point into the project's curve.
  EXPECT_EQ(project.Get_Curve(3, 1, 10), 95);
}

TEST(PreferencesPages, NextPageSkipsHiddenPages) {
  // The word, with NoCustomCurves set, is in place before the session and dialog are built.
  model::testing::ScopedFeatureWord word(model::kEditionFeatureWord |
                                         (1u << model::NoCustomCurves));
  korvane::testing::FakeMessageSink messages;
  korvane::testing::FakeAlertSound alert;
  korvane::testing::FakeProgramExit exit;
  MemorySettingsStore store;
  EstimatorSession session(messages, alert, exit, store);
  ASSERT_TRUE(session.Start());
  PreferencesDialog dialog(session.procedures, session.controls, messages, alert);
  dialog.Prepare_Show(PreferencesDialog::kEfficiencyPage, false);
  auto* next = child<QPushButton>(dialog, "NextPage");
  // Next from the efficiency page goes straight to the carbon page, passing over the page that is
  // hidden.
  next->click();
  EXPECT_EQ(dialog.tabs()->currentIndex(), PreferencesDialog::kCarbonPage);
  next->click();
  next->click();
  EXPECT_EQ(dialog.tabs()->currentIndex(), PreferencesDialog::kReportPage) << "stays on the last";
  child<QPushButton>(dialog, "GoBack")->click();
  // Two Back clicks from the report page land on the efficiency page, so Back passes over the
  // hidden page too.
  child<QPushButton>(dialog, "GoBack")->click();
  EXPECT_EQ(dialog.tabs()->currentIndex(), PreferencesDialog::kEfficiencyPage);
}

TEST(ProjectTypeDialogTest, StartsRecordTheChoice) {
  shell::RunState state;
  ProjectTypeDialog dialog(state);
  dialog.Prepare_Show();
  auto* list = child<QComboBox>(dialog, "Applications");
  ASSERT_EQ(list->count(), 2);
  // Index 1 is the Pump application. StartSingle records a pending single-system project for it.
  list->setCurrentIndex(1);
  child<QPushButton>(dialog, "StartSingle")->click();
  EXPECT_TRUE(state.NewProjectPending);
  EXPECT_EQ(state.ProjectType, model::ProjectType::SingleSystem);
  EXPECT_EQ(state.NewProjectApplication, model::ApplicationType::Pump);
  // Showing the dialog again resets the list to its first entry.
  dialog.Prepare_Show();
  EXPECT_EQ(list->currentIndex(), 0) << "every showing starts at the first entry";

  shell::RunState other;
  ProjectTypeDialog multi(other);
  // StartMulti records a multi-system project with no application.
  child<QPushButton>(multi, "StartMulti")->click();
  EXPECT_EQ(other.ProjectType, model::ProjectType::MultiSystem);
  EXPECT_FALSE(other.NewProjectApplication.has_value());
}

TEST(CompanyLogoDialogTest, ANonPictureIsRefusedAndCancelRestores) {
  korvane::testing::FakeMessageSink messages;
  QTemporaryDir dir;
  // The file has a .jpg name but holds text, so the name alone cannot make it pass.
  const QString text = dir.filePath(QStringLiteral("notes.jpg"));
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a picture");
  file.close();
  CompanyLogoDialog dialog(QStringLiteral("/old/logo.png"), messages);
  // Loading fails and shows exactly one message.
  EXPECT_FALSE(dialog.Load_Picture(text));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Invalid graphic format, company logo not loaded !");
  // Cancel restores the file name the dialog was opened with and leaves the dialog not accepted.
  dialog.Cancel();
  EXPECT_EQ(dialog.fileName(), QStringLiteral("/old/logo.png"));
  EXPECT_FALSE(dialog.accepted());
}

class MainWindowTest : public SessionFixture {
 protected:
  void SetUp() override {
    // The catalogue is built before First_Shown, which also loads the preferences and writes the
    // program's version entry to the store.
    ASSERT_TRUE(session.Build_Catalogue());
    window.First_Shown();
  }
  shell::RunState state;
  MainWindow window{session, state, alert, messages, preferences::NumberFormat{}};
};

TEST_F(MainWindowTest, StatusBarFollowsTheProject) {
  EXPECT_EQ(window.statusPanel(1)->text(), "Project Name: <No Name>");
  EXPECT_EQ(window.statusPanel(2)->text(), "Project Type: <Not Defined>");
  EXPECT_EQ(window.statusPanel(3)->text(), "Not Active");
  // The version entry is written to the store on the first showing.
  EXPECT_EQ(store.readText("PROGRAM", "PROGRAMVERSION", ""), "0.01.00");
  EXPECT_EQ(store.readText("PROGRAM", "CS", ""), "1") << "the preferences were loaded";

  // A click on "Not Active" offers a new project.
  messages.answer = MessageAnswer::Cancel;
  QTest::mouseClick(window.statusPanel(3), Qt::LeftButton);
  EXPECT_EQ(messages.shown.back().text,
            "There is currently no project active. Would you like to start a new project?");
  EXPECT_EQ(window.windowTitle(), "KORVANE Energy Savings Estimator");
}

// A drag in the systems tree is what Save writes: the reopened project
// numbers its systems in the order the tree showed.
TEST_F(MainWindowTest, ADraggedOrderIsSavedAndOpenedAgain) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // OpenWizard is replaced by a callback that does nothing, and the test drives the wizard form
  // itself.
  window.OpenWizard = [] {};
  TFanForm& form = window.wizard();
  wizard::EstimationWizard& core = form.core();
  // A multi-system project is set up and marked active and resumed before the form is prepared.
  shell::SetUpMultiSystemProject(state);
  state.ProjectActive = true;
  state.ResumeProject = true;
  form.Prepare_Show();
  form.show();
  // Step 3 is the step where systems are added. They are added in the order A, B, C.
  core.Select_Step(3);
  for (const char* name : {"Fan A", "Fan B", "Fan C"}) {
    core.Add_System_Clicked();
    core.editor.choices.identification = name;
    core.Set_Application_Type(model::ApplicationType::Fan);
    ASSERT_TRUE(core.Add_System());
  }
  form.Reload();
  auto* tree = dynamic_cast<SystemsTreeWidget*>(child<QTreeWidget>(form, "tvwSystems"));
  ASSERT_NE(tree, nullptr);
  // The fans sit under the first child of the first top-level item.
  const QTreeWidgetItem* fans = tree->topLevelItem(0)->child(0);
  ASSERT_EQ(fans->childCount(), 3);
  // "Fan C" dropped onto "Fan A" goes before it.
  state.ProjectModified = false;
  // Dropping the third fan onto the first places it before the first.
  tree->Dropped(tree->nodeOf(fans->child(2)), tree->nodeOf(fans->child(0)));
  // The tree was shown anew.
  EXPECT_EQ(tree->topLevelItem(0)->child(0)->child(0)->text(0), "Fan C");
  EXPECT_TRUE(state.ProjectModified);

  const QString path = folder.filePath(QStringLiteral("order.ESEProj"));
  // The project file name is set before Save, so Save writes to the temporary folder.
  state.ProjectFileName = path.toStdString();
  ASSERT_TRUE(window.lifecycle().Save());
  // The form is closed before the file is opened again.
  form.close();
  window.lifecycle().OpenProjectFile(path.toStdString());
  ASSERT_EQ(project.SystemCount(), 3);
  // After reopening, system numbers follow the order the tree showed: C, A, B.
  EXPECT_EQ(project.Get_System(1)->Identification(), "Fan C");
  EXPECT_EQ(project.Get_System(2)->Identification(), "Fan A");
  EXPECT_EQ(project.Get_System(3)->Identification(), "Fan B");
}

class FormulaDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog.Prepare_Show();
    dialog.show();
  }
  QLineEdit* field(const char* name) { return child<QLineEdit>(dialog, name); }

  korvane::testing::FakeMessageSink messages;
  korvane::testing::FakeAlertSound alert;
  // messages and alert are declared before the dialog, so they are constructed before it takes
  // them.
  FormulaDialog dialog{calculators::UnitSystem::English, preferences::NumberFormat{}, alert,
                       messages};
};

TEST_F(FormulaDialogTest, LeavingAFieldRecomputesItsCalculator) {
  // Every input starts at 0, so the results begin as error texts.
  EXPECT_EQ(field("TRQ1CALC")->text(), "Error!") << "every input starts at 0";
  EXPECT_EQ(field("ACC")->text(), " Error");
  typeAndLeave(field("F1"), QStringLiteral("10000"));
  typeAndLeave(field("FANPRESS"), QStringLiteral("2"));
  child<QComboBox>(dialog, "FANPRESS_UNITS")->setCurrentIndex(2);
  // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user's choice
  // would emit it.
  emit child<QComboBox>(dialog, "FANPRESS_UNITS")->activated(2);
  typeAndLeave(field("FANEFF1"), QStringLiteral("0.65"));
  EXPECT_EQ(field("FANHP")->text(), "4.84 HP");
  // Inputs are shown again with two decimals and thousands separators.
  EXPECT_EQ(field("F1")->text(), "10,000.00") << "inputs are shown with two decimals";

  typeAndLeave(field("AMPS2"), QStringLiteral("2"));
  typeAndLeave(field("RES2"), QStringLiteral("10"));
  // 2 A through 10 Ω gives 2 × 10 = 20 V.
  EXPECT_EQ(field("O3")->text(), "20.00 Volt(s)");
  EXPECT_EQ(field("RES2")->text(), "10.00");
}

TEST_F(FormulaDialogTest, CorrectionsSoundTheAlert) {
  typeAndLeave(field("PUMPEFF1"), QStringLiteral("0"));
  // An efficiency of 0 is raised to the minimum 0.10, and 1.5 is lowered to 1.00. Each correction
  // plays the alert.
  EXPECT_EQ(field("PUMPEFF1")->text(), "0.10");
  typeAndLeave(field("EFF5"), QStringLiteral("1.5"));
  EXPECT_EQ(field("EFF5")->text(), "1.00");
  EXPECT_EQ(alert.played, 2);
  typeAndLeave(field("FREQ"), QStringLiteral("60"));
  typeAndLeave(field("POLES"), QStringLiteral("3"));
  // An odd pole count of 3 becomes 4. The speed is then 120 × 60 / 4 = 1,800 RPM.
  EXPECT_EQ(field("POLES")->text(), "4");
  EXPECT_EQ(field("SPD")->text(), "1,800.00 RPM");
  typeAndLeave(field("POLES"), QStringLiteral("99"));
  // 99 poles become 98, and the alert count stays at 2.
  EXPECT_EQ(field("POLES")->text(), "98");
  EXPECT_EQ(alert.played, 2) << "the pole rule corrects quietly";
}

TEST_F(FormulaDialogTest, SlipWarnsWhenTheSpeedsAreTheWrongWayRound) {
  typeAndLeave(field("SYNCSPEED"), QStringLiteral("1800"));
  typeAndLeave(field("FULLSPEED"), QStringLiteral("1750"));
  // Slip is (1800 − 1750) / 1800 ≈ 2.78 %.
  EXPECT_EQ(field("SLIP")->text(), "2.78 %");
  // A synchronous speed below full load gives "Error!" and shows a warning.
  typeAndLeave(field("SYNCSPEED"), QStringLiteral("1700"));
  EXPECT_EQ(field("SLIP")->text(), "Error!");
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown.back().text,
            "Synchronous Speed must to be greater or equal to Full Load RPM!");
}

TEST_F(FormulaDialogTest, ValuesSurviveClosingAndReopening) {
  typeAndLeave(field("VOLTS"), QStringLiteral("480"));
  typeAndLeave(field("AMPS"), QStringLiteral("24"));
  auto* selection = child<QComboBox>(dialog, "ACSelection");
  selection->setCurrentIndex(5);
  // Choice 5 disables the HP field and enables the current field.
  emit selection->activated(5);
  EXPECT_FALSE(field("HP5")->isEnabled());
  EXPECT_TRUE(field("CURR5")->isEnabled());
  dialog.close();
  // The text is set but the field is never left, so the dialog does not take it.
  field("VOLTS")->setText(QStringLiteral("1"));  // typed but never left
  dialog.Prepare_Show();
  // Reopening shows the last value that was left, 480.00.
  EXPECT_EQ(field("VOLTS")->text(), "480.00");
  // 480 V over 24 A gives 20 Ω.
  EXPECT_EQ(field("O1")->text(), "20.00 Ohm(s)");
  EXPECT_EQ(child<QComboBox>(dialog, "ACSelection")->currentIndex(), 5);
  EXPECT_FALSE(field("HP5")->isEnabled());
  // Each showing starts on the first tab, while the field values and the selection are kept.
  EXPECT_EQ(dialog.tabs()->currentIndex(), 0);
}

TEST_F(FormulaDialogTest, FieldsTakeOnlyNumbers) {
  auto* f = field("VELO");
  f->clear();
  f->setFocus();
  // Letters and "-" are refused as typed.
  QTest::keyClicks(f, QStringLiteral("1a2-b.5"));
  EXPECT_EQ(f->text(), "12.5");
  QTest::keyClicks(f, QStringLiteral("6789"));
  // The field takes six characters at most, so "12.5" followed by "6789" becomes "12.567".
  EXPECT_EQ(f->text(), "12.567") << "six characters at most are typed";
}

// The offscreen platform has no program for web pages, as a desktop without a
// browser: help then says so instead of doing nothing.
TEST(Help, SaysWhenAPageCannotBeShown) {
  QTemporaryDir program;
  // A program folder is built with an empty help/FORMULAS.htm. NEW_PROJECT.htm is left out.
  ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("help")));
  QFile page(program.filePath(QStringLiteral("help/FORMULAS.htm")));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.close();
  korvane::testing::FakeMessageSink messages;
  GetHelp(QStringLiteral("FORMULAS"), program.path(), messages);
  GetHelp(QStringLiteral("NEW_PROJECT"), program.path(), messages);
  // Each call shows one message. The page that exists cannot be shown, and the page that does not
  // exist is reported as not installed.
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_THAT(messages.shown[0].text, ::testing::HasSubstr("\"FORMULAS.htm\" could not be shown"));
  EXPECT_THAT(messages.shown[1].text, ::testing::HasSubstr("\"NEW_PROJECT.htm\" is not installed"));
}

}  // namespace
}  // namespace korvane::gui

namespace korvane::gui {
namespace {

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  // An unreadable file gives an empty array, the same as an empty file.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file that does not become the project leaves the user's settings file
// as it was, to the byte; one that does writes its settings there.
TEST(SettingsFileTest, ARejectedProjectLeavesTheSettingsFileAlone) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("ENERGY.ini"));
  QSettingsStore settings(path);
  korvane::testing::FakeMessageSink messages;
  korvane::testing::FakeAlertSound alert;
  korvane::testing::FakeProgramExit exit;
  EstimatorSession session(messages, alert, exit, settings);
  ASSERT_TRUE(session.Start());
  settings.writeText("PROGRAM", "CS", "1");
  // sync writes the store to disk, so before holds what is really on disk.
  settings.sync();
  const QByteArray before = fileBytes(path);
  // The file must already hold data, or an unchanged empty file would pass the comparison.
  ASSERT_FALSE(before.isEmpty());

  // This text has settings sections with CRLF line ends but no project type.
  const std::string pound =
      "[POWER]\r\nKW\r\n[CURRENCY MODE]\r\n2\r\n[DIMENSION MODE]\r\n1\r\n[CFP01]\r\n0.9\r\n";
  // Four texts are rejected: an empty text, three raw bytes, the settings alone, and the settings
  // with a project type and an unclosed system section.
  for (const std::string& text : {std::string(), std::string("\x01\xff\xfe", 3), pound,
                                  pound + "[PROJECT-TYPE]\r\n1\r\n[SYSTEM ITEM START]\r\n"}) {
    EXPECT_FALSE(session.Open_Project_Text(text).opened);
    settings.sync();
    // Each rejected open leaves the settings file byte for byte as it was.
    EXPECT_EQ(fileBytes(path), before);
  }
  // Adding only the project type makes the text open. Its settings then change the file.
  ASSERT_TRUE(session.Open_Project_Text(pound + "[PROJECT-TYPE]\r\n1\r\n").opened);
  settings.sync();
  EXPECT_NE(fileBytes(path), before);
}

}  // namespace
}  // namespace korvane::gui
