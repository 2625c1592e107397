#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "FindChild.h"
#include "SessionFixture.h"
#include "gui/wizard/TFanForm.h"
#include "model/FeatureSwitchesForTests.h"
#include "model/WizardFields.h"
#include "shell/ProjectTypeChoice.h"
#include "shell/RunState.h"

namespace korvane::gui {
namespace {

using korvane::testing::SessionFixture;

using korvane::testing::child;

// Types into a field and leaves it, as the user does with Tab.
void typeAndLeave(QLineEdit* field, const QString& text) {
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(field, &in);
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, text);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(field, &out);
}

class WizardTest : public SessionFixture {
 protected:
  // The catalogue is built before the wizard binds its edits, as at start-up.
  void SetUp() override {
    start();
    window = std::make_unique<TFanForm>(session, state);
  }

  // A new project, as the project-type dialog leaves the state.
  void newProject(bool multi) {
    const std::vector<shell::ApplicationEntry> types = shell::ApplicationEntries();
    if (multi) {
      shell::SetUpMultiSystemProject(state);
    } else {
      shell::SetUpSingleSystemProject(state, &types.front());
    }
    state.ProjectActive = true;
    project.Set_System_Count(0);
    window->Prepare_Show();
    window->show();
  }

  int step() const { return window->steps()->currentIndex() + 1; }

  QPushButton* visibleButton(const char* name) {
    auto* b = child<QPushButton>(*window, name);
    EXPECT_TRUE(b->isVisible()) << name;
    return b;
  }

  shell::RunState state;
  std::unique_ptr<TFanForm> window;
};

TEST_F(WizardTest, NewProjectShowsTheWelcomeAndStartGoesToTheProjectName) {
  newProject(false);
  EXPECT_TRUE(child(*window, "pnlWelcome")->isVisible());
  EXPECT_EQ(window->steps()->tabText(0), "Step 1. Customer Information");
  visibleButton("bibStartProject")->click();
  EXPECT_TRUE(child(*window, "ProjectName")->isVisible());
  EXPECT_EQ(window->focusWidget(), child(*window, "ProjectName"));
}

TEST_F(WizardTest, SingleSystemWalkStoresTheEditorIntoSystemOne) {
  state.ResumeProject = true;  // straight to the steps
  newProject(false);
  auto* name = child<QLineEdit>(*window, "ProjectName");
  QTest::keyClicks(name, "Mill [=3]");
  EXPECT_EQ(name->text(), "Mill 3");
  EXPECT_TRUE(state.ProjectModified);
  auto* zip = child<QLineEdit>(*window, "ZipFor");
  QTest::keyClicks(zip, "12a34567");
  EXPECT_EQ(zip->text(), "12345");

  visibleButton("bibContinue")->click();
  EXPECT_EQ(step(), 2);
  visibleButton("bibContinue")->click();
  ASSERT_EQ(step(), 3);

  auto* power = child<QLineEdit>(*window, "A108");
  typeAndLeave(power, "6000");
  EXPECT_EQ(power->text(), "5000.0");
  EXPECT_EQ(alert.played, 1);
  typeAndLeave(child<QLineEdit>(*window, "A101"), "");
  EXPECT_EQ(child<QLineEdit>(*window, "A101")->text(), "1");

  // The second way of entering hours shows one yearly field instead of three.
  child<QRadioButton>(*window, "rdbStp3_EditSyst_HourYear")->click();
  EXPECT_FALSE(child<QRadioButton>(*window, "rdbStp3_EditSyst_HourDays")->isChecked());
  EXPECT_TRUE(child(*window, "A137")->isVisible());
  EXPECT_FALSE(child(*window, "A101")->isVisible());

  visibleButton("bibContinue")->click();
  EXPECT_EQ(step(), 4);
  ASSERT_EQ(project.SystemCount(), 1);
  EXPECT_FLOAT_EQ(project.Get_System(1)->Get_Motor_Power(false), 5000.0F);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WizardTest, AnInvalidDutyCycleKeepsTheUserOnStepThree) {
  state.ResumeProject = true;
  newProject(false);
  window->steps()->setCurrentIndex(2);
  auto* time1 = child<QLineEdit>(*window, "A116");
  typeAndLeave(time1, "5");
  auto* total = child<QLabel>(*window, "lblStp3_EditSyst_DutyTotl");
  EXPECT_EQ(total->text(), "104%");
  EXPECT_EQ(total->accessibleDescription(), "104%");

  window->steps()->setCurrentIndex(3);  // a click on the step-4 tab
  EXPECT_EQ(step(), 3);
  ASSERT_EQ(messages.shown.size(), 1U);
  EXPECT_NE(messages.shown[0].text.find("equal: 104%"), std::string::npos);

  visibleButton("bibContinue")->click();
  EXPECT_EQ(step(), 3);
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());

  // Two rows of the same flow at the same rate are a duplicate; "Alt." parts them.
  typeAndLeave(time1, "1");
  typeAndLeave(child<QLineEdit>(*window, "A127"), "100");
  EXPECT_EQ(child<QLabel>(*window, "lblStp3_EditSyst_Duplicate")->text(), "Duplicate");
  child<QCheckBox>(*window, "Peak90")->click();
  EXPECT_EQ(child<QLabel>(*window, "lblStp3_EditSyst_Duplicate")->text(), "");
  window->steps()->setCurrentIndex(3);
  EXPECT_EQ(step(), 4);
}

TEST_F(WizardTest, MultiSystemProjectAddsSystemsToTheTree) {
  state.ResumeProject = true;
  newProject(true);
  window->steps()->setCurrentIndex(2);
  EXPECT_EQ(window->steps()->tabText(2), "Step 3. Define System(s) / Project Overview");
  auto* tree = child<QTreeWidget>(*window, "tvwSystems");
  for (const char* name : {"Supply fan", "Return fan"}) {
    visibleButton("bibStp3_ProjMgmt_AddSyst")->click();
    auto* identification = child<QLineEdit>(*window, "SystemIndentification");
    ASSERT_TRUE(identification->isVisible());
    identification->clear();
    QTest::keyClicks(identification, name);
    visibleButton("bibAddSystem")->click();
  }
  EXPECT_EQ(project.SystemCount(), 2);
  EXPECT_EQ(child<QLabel>(*window, "lblStp3_ProjMgmt_SystCntr")->text(), "2");
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  const QTreeWidgetItem* fans = tree->topLevelItem(0)->child(0);
  ASSERT_EQ(fans->childCount(), 2);
  EXPECT_EQ(fans->child(1)->text(0), "Return fan");
  // The last one added is selected, and its data are shown with their text as description.
  auto* shownName = child<QLabel>(*window, "lblStp3_ProjMgmt_SystName_Valu");
  EXPECT_EQ(shownName->text(), "Return fan");
  EXPECT_EQ(shownName->accessibleDescription(), "Return fan");
  EXPECT_EQ(shownName->accessibleName(), "Name:");

  // A category shows how many systems of its type there are.
  tree->setCurrentItem(tree->topLevelItem(0)->child(0));
  auto* count = child<QLabel>(*window, "lblStp3_ProjMgmt_CtgrSyst_Valu");
  EXPECT_TRUE(count->isVisible());
  EXPECT_EQ(count->text(), "2");
  EXPECT_EQ(count->accessibleDescription(), "2");
  tree->setCurrentItem(tree->topLevelItem(0)->child(0)->child(1));

  // Escape is the update bar's Go Back: back to the overview, nothing stored.
  visibleButton("bibStp3_ProjMgmt_EditSyst")->click();
  ASSERT_TRUE(child(*window, "bibUpdateSystem")->isVisible());
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_TRUE(tree->isVisible());
  EXPECT_TRUE(window->isVisible());

  // Removing a system changes what Save writes: closing must offer to save it.
  state.ProjectModified = false;
  messages.answer = MessageAnswer::Yes;
  visibleButton("bibStp3_ProjMgmt_RemvSyst")->click();
  EXPECT_EQ(project.SystemCount(), 1);
  EXPECT_TRUE(state.ProjectModified);
  EXPECT_EQ(tree->topLevelItem(0)->child(0)->childCount(), 1);
}

TEST_F(WizardTest, EveryInputIsNamedAfterWhatTheUserSees) {
  state.ResumeProject = true;
  newProject(false);
  struct Case {
    const char* object;
    const char* accessibleName;
  };
  const Case cases[] = {
      {"ProjectName", "Project"},
      {"CityFor", "City"},
      {"AreaCodeFor", "Telephone area code"},
      {"A104", "Cost per kWh"},
      {"A108", "Power"},
      {"A192", "Incentive Utility Incentive"},
      {"A126", "Flow % 1"},
      {"A125", "Time % 10"},
      {"Peak80", "Alt. 3"},
      {"cboStp3_EditSyst_IncnUnit", "Incentive Utility Incentive unit"},
      {"rdbStp3_EditSyst_HourYear", "Hours of Operation 2"},
  };
  for (const Case& c : cases) {
    QWidget* w = child(*window, c.object);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->accessibleName(), QString::fromLatin1(c.accessibleName)) << c.object;
  }
  // The bare "2" of the hours choice is explained to a screen reader.
  EXPECT_EQ(child(*window, "rdbStp3_EditSyst_HourYear")->accessibleDescription(),
            QStringLiteral("Enter operation time in total yearly hours"));
  // No two inputs of one step share a name.
  for (QWidget* page :
       {child(*window, "Step1"), child(*window, "Step2"), child(*window, "Step3")}) {
    QStringList names;
    for (QWidget* w : page->findChildren<QWidget*>()) {
      if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QCheckBox*>(w)) continue;
      if (w->objectName().startsWith(QLatin1String("qt_"))) continue;
      EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
      EXPECT_FALSE(names.contains(w->accessibleName())) << w->accessibleName().toStdString();
      names << w->accessibleName();
    }
  }
}

// Step 4 shows the estimate: values named for a screen reader, the chart
// buttons where the project type has them, and the per-system page.
TEST_F(WizardTest, StepFourShowsTheEstimateOfEitherProjectType) {
  state.ResumeProject = true;
  newProject(false);
  window->steps()->setCurrentIndex(3);
  ASSERT_EQ(step(), 4);
  auto* saved = child<QLabel>(*window, "lblStp4_ProjOvrv_EnrgSave_Valu");
  EXPECT_NE(saved->text(), "N/A");
  EXPECT_TRUE(saved->text().endsWith(QStringLiteral(" kWh"))) << saved->text().toStdString();
  EXPECT_EQ(saved->accessibleName(), "Energy Saved:");
  EXPECT_EQ(saved->accessibleDescription(), saved->text());
  EXPECT_EQ(child(*window, "lblStp4_ProjOvrv_CrbnPres_Valu")->accessibleName(),
            "Carbon Footprint Present System:");
  // One system: the six chart buttons on the overview, no project payback.
  EXPECT_TRUE(child(*window, "bibStp4_ProjOvrv_DutyCycle")->isVisible());
  EXPECT_FALSE(child(*window, "bibStp4_ProjOvrv_PaybProj")->isVisible());
  window->close();

  newProject(true);
  window->steps()->setCurrentIndex(2);
  for (const char* name : {"Supply fan", "Return fan"}) {
    visibleButton("bibStp3_ProjMgmt_AddSyst")->click();
    auto* identification = child<QLineEdit>(*window, "SystemIndentification");
    identification->clear();
    QTest::keyClicks(identification, name);
    visibleButton("bibAddSystem")->click();
  }
  window->steps()->setCurrentIndex(3);
  // Several systems: the charts only from the per-system page.
  EXPECT_FALSE(child(*window, "bibStp4_ProjOvrv_DutyCycle")->isVisible());
  EXPECT_TRUE(child(*window, "bibStp4_ProjOvrv_PaybProj")->isVisible());
  auto* list = child<QComboBox>(*window, "cboDefinedSystems");
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->currentText(), "Return fan");
  list->setCurrentIndex(0);
  emit list->activated(0);
  visibleButton("bibStp4_ProjOvrv_SystCalc")->click();
  EXPECT_EQ(child<QLabel>(*window, "lblStp4_SystCalc_SystName_Valu")->text(), "Supply fan");
  // Named by the caption another slot shows beside it.
  EXPECT_EQ(child(*window, "lblStp4_SystCalc_FlowCtrl_Valu")->accessibleName(), "Flow Control:");
  EXPECT_TRUE(child(*window, "bibStp4_SystCalc_DutyCycle")->isVisible());
  auto* year3 = child<QLabel>(*window, "lblStp4_SystCalc_PaybEnrg3_Valu");
  EXPECT_TRUE(year3->text().startsWith(QStringLiteral("$ "))) << year3->text().toStdString();
  EXPECT_EQ(year3->accessibleName(), "Energy Saved: Year 3");
  // Utility rebates of later years only when they are paid yearly.
  EXPECT_FALSE(child(*window, "lblStp4_SystCalc_PaybRebt3_Valu")->isVisible());
  // Go Back leaves the per-system page for the overview, still on step 4.
  visibleButton("bibGoBack")->click();
  EXPECT_EQ(step(), 4);
  EXPECT_TRUE(list->isVisible());
  EXPECT_TRUE(messages.shown.empty());
}

// The chart views stand in for the step pages until their "Go Back" (or
// Escape); the editor's "Graph" first stores the editor.
TEST_F(WizardTest, ChartViewsOpenFromTheEditorAndStepFour) {
  state.ResumeProject = true;
  newProject(false);
  window->steps()->setCurrentIndex(2);
  auto* charts = child(*window, "tabSystemCharts");
  auto* graph = visibleButton("bibStp3_EditSyst_Graph");
  typeAndLeave(child<QLineEdit>(*window, "A108"), "75");
  graph->click();
  EXPECT_TRUE(charts->isVisible());
  EXPECT_FALSE(window->steps()->isVisible());
  EXPECT_EQ(static_cast<QTabWidget*>(charts)->currentIndex(), 0);  // "Duty Cycle"
  EXPECT_FLOAT_EQ(project.Get_System(1)->Get_Motor_Power(false), 75.0F);
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_TRUE(window->steps()->isVisible());
  EXPECT_EQ(step(), 3);

  window->steps()->setCurrentIndex(3);
  visibleButton("bibStp4_ProjOvrv_Co2Emissions")->click();
  ASSERT_TRUE(charts->isVisible());
  EXPECT_EQ(static_cast<QTabWidget*>(charts)->currentIndex(), 5);
  auto* co2 = child(*window, "chtAnnualCO2Emissions");
  EXPECT_TRUE(co2->accessibleDescription().contains(QStringLiteral("CO2 Emissions")));
  visibleButton("bibChartGoBack")->click();
  EXPECT_EQ(step(), 4);
  EXPECT_TRUE(window->steps()->isVisible());
  window->close();

  newProject(true);
  EXPECT_FALSE(child(*window, "bibStp3_EditSyst_Graph")->isVisibleTo(window.get()));
  window->steps()->setCurrentIndex(2);
  visibleButton("bibStp3_ProjMgmt_AddSyst")->click();
  visibleButton("bibAddSystem")->click();
  window->steps()->setCurrentIndex(3);
  visibleButton("bibStp4_ProjOvrv_PaybProj")->click();
  EXPECT_TRUE(child(*window, "tabProjectChart")->isVisible());
  EXPECT_FALSE(charts->isVisible());
  EXPECT_TRUE(messages.shown.empty());
}

// Word 0 switches nothing off: every row the wizard has is built and shown
// where the system's type calls for it, and rows side by side wrap in pairs.
class EverythingShownTest : public WizardTest {
 protected:
  void SetUp() override {
    word_.emplace(0);
    WizardTest::SetUp();
  }
  void TearDown() override {
    window.reset();
    word_.reset();
  }

  // With KORVANE_SCREENSHOTS naming a folder, the pages are also saved as pictures.
  void picture(const char* name) {
    const QString folder = qEnvironmentVariable("KORVANE_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QApplication::processEvents();
    window->grab().save(QDir(folder).filePath(QLatin1String(name) + QStringLiteral(".png")));
  }

  std::optional<model::testing::ScopedFeatureWord> word_;
};

TEST_F(EverythingShownTest, EveryRowIsThereAndStacksWithoutGaps) {
  state.ResumeProject = true;
  newProject(false);
  picture("word0-step-1");
  window->steps()->setCurrentIndex(1);
  for (const char* name :
       {"A105", "A106", "A107", "cboStp2_UtilInfo_DmndUnit", "rdbStp2_UtilInfo_IncnYear"}) {
    EXPECT_TRUE(child(*window, name)->isVisible()) << name;
  }
  picture("word0-step-2");
  window->steps()->setCurrentIndex(2);
  ASSERT_EQ(step(), 3);

  auto* type = child<QComboBox>(*window, "cboStp3_EditSyst_ApplType");
  ASSERT_EQ(type->count(), 3);
  struct Case {
    int item;
    const char* picture;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
    bool wetBulb;
  };
  const Case cases[] = {
      {0, "word0-fan", {"cboStp3_EditSyst_FanFlowCtrl", "A193", "A109"}, {"A136"}, false},
      {1,
       "word0-pump",
       {"cboStp3_EditSyst_PumpFlowCtrl", "A136"},
       {"cboStp3_EditSyst_FanFlowCtrl"},
       false},
      {2,
       "word0-cooling-tower",
       {"A193", "cboStp3_EditSyst_MotrVolt"},
       {"cboStp3_EditSyst_FanFlowCtrl", "cboStp3_EditSyst_PumpFlowCtrl", "A136"},
       true},
  };
  for (const Case& c : cases) {
    // As a user picks it: the list reports a choice, not a programmatic change.
    type->setCurrentIndex(c.item);
    emit type->activated(c.item);
    QApplication::processEvents();
    for (const char* name : c.shown) EXPECT_TRUE(child(*window, name)->isVisible()) << name;
    for (const char* name : c.hidden) EXPECT_FALSE(child(*window, name)->isVisible()) << name;
    bool wetBulbShown = false;
    for (QLabel* label : window->findChildren<QLabel*>()) {
      if (label->text() == QStringLiteral("Wet Bulb Temp. (F)")) wetBulbShown = label->isVisible();
    }
    EXPECT_EQ(wetBulbShown, c.wetBulb) << c.picture;
    picture(c.picture);
  }

  // The drive-motor efficiency row says what it is.
  EXPECT_EQ(child(*window, "A193")->accessibleName(), "Drive Motor Efficiency");
  // Motor data two to a line: efficiency and drive-motor efficiency, power
  // and voltage, then FLA alone, each line below the one before.
  auto rowTop = [&](const char* name) {
    QWidget* w = child(*window, name);
    return w->mapTo(window.get(), QPoint(0, 0)).y();
  };
  EXPECT_EQ(rowTop("A110"), rowTop("A193"));
  EXPECT_EQ(rowTop("A108"), rowTop("cboStp3_EditSyst_MotrVolt"));
  EXPECT_GT(rowTop("A108"), rowTop("A110"));
  EXPECT_GT(rowTop("A109"), rowTop("A108"));
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace korvane::gui
