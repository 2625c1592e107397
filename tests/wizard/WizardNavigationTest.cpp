/*
 * Tests of how the estimation wizard moves between its five steps and inner views, and what it
 * stores on the way. Each test builds a project with newProject, optionally adds systems, calls
 * the wizard's navigation entry points as the window would, and then checks the wizard's view
 * switches, the fake window's records, the project's systems and the RunState flags. Several tests
 * depend on order: an invalid duty cycle blocks every step change away from step 3, and Go Back
 * depends on where an edit was started.
 */
#include <gtest/gtest.h>

#include <functional>

#include "WizardFixture.h"
#include "model/FeatureSwitches.h"

namespace korvane::wizard {
namespace {

using namespace model;

class WizardNavigationTest : public korvane::testing::WizardFixture {
 protected:
  // Same as the standard cycle but row 9 holds 5 instead of 6, so the times add up to
  // 1+2+9+17+24+17+13+11+5+0 = 99.
  void breakDutyCycle() { setTimes({1, 2, 9, 17, 24, 17, 13, 11, 5, 0}); }  // 99 %
};

TEST_F(WizardNavigationTest, ShowOpensOnStepOneWithTheWelcomeScreenForNewProjectsOnly) {
  korvane::testing::FakeLabel label;
  wiz.labels.Attach(model::ResultSlot::TotalSavings, label);
  // A value left over from earlier use, which Form_Show is expected to replace with "N/A".
  label.text = "stale";
  newProject(kSingle);
  EXPECT_EQ(wiz.formContent.Current(), kWelcomeScreen);
  EXPECT_EQ(window.shownStep, 1);
  EXPECT_EQ(wiz.step3.Current(), kSystemEditorView);
  EXPECT_EQ(label.text, "N/A");
  wiz.Start_Project();
  EXPECT_EQ(wiz.formContent.Current(), kWizardPages);
  EXPECT_EQ(window.focusProjectName, 1);

  // When a project is resumed the welcome screen is skipped, and the project name gets focus a
  // second time.
  state.ResumeProject = true;  // Active Project or an opened file
  wiz.formContent.Show(kWelcomeScreen);
  wiz.Form_Show();
  EXPECT_EQ(wiz.formContent.Current(), kWizardPages);
  EXPECT_EQ(window.focusProjectName, 2);
}

TEST_F(WizardNavigationTest, ContinueWalksTheStepsAndCloseReplacesItOnTheLast) {
  newProject(kSingle);
  EXPECT_TRUE(wiz.Go_Back());
  // On step 1 there is no step to go back to, so Go Back is expected to close the window.
  EXPECT_EQ(window.closes, 1);  // step 1: Go Back closes
  for (int step = 2; step <= 5; ++step) {
    ASSERT_TRUE(wiz.Continue());
    EXPECT_EQ(wiz.Step(), step);
    // Only step 5 replaces Continue with Close.
    EXPECT_EQ(wiz.continueOrClose.Current(), step == 5 ? kCloseShown : kContinueShown);
  }
  ASSERT_TRUE(wiz.Go_Back());
  EXPECT_EQ(wiz.Step(), 4);
  EXPECT_EQ(wiz.continueOrClose.Current(), kContinueShown);
}

TEST_F(WizardNavigationTest, InvalidDutyCycleBouncesBackToStepThree) {
  newProject(kSingle);
  wiz.Select_Step(3);
  breakDutyCycle();
  // Drops messages from earlier steps so the check below counts only the one the refused step
  // change produced.
  messages.shown.clear();
  wiz.Select_Step(4);  // the tab clicked
  EXPECT_EQ(wiz.Step(), 3);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "Total Duty Cycle Percentages should equal 100%\nPercentages entered currently "
            "equal: 99%");
  EXPECT_FALSE(wiz.Continue());
  EXPECT_EQ(wiz.Step(), 3);
  // A tab for an earlier step is refused just like one for a later step while the cycle is
  // invalid.
  wiz.Select_Step(1);
  EXPECT_EQ(wiz.Step(), 3);
  wiz.Select_Step(3);  // always accepted
  EXPECT_EQ(wiz.Step(), 3);
  // Closing is refused too, and the window stays on step 3.
  EXPECT_FALSE(wiz.Form_Close_Query());
  EXPECT_EQ(window.shownStep, 3);
}

TEST_F(WizardNavigationTest, OneSystemProjectStoresTheEditorAtEveryStepChange) {
  korvane::testing::FakeLabel power;
  wiz.labels.Attach(model::ResultSlot::MotorPower, power);
  newProject(kSingle, kPump);
  EXPECT_EQ(wiz.editor.choices.applicationType, kPump);  // the type picked for the project
  // The editor's text is written without being stored; Continue must store it into the new system
  // 1.
  session.catalogue.Write_Prm_Edit_Text(kPrmMotorPower, "40.0");
  ASSERT_TRUE(wiz.Continue());
  EXPECT_EQ(project.SystemCount(), 1);
  EXPECT_EQ(wiz.wizard.CurrentSystem, 1);
  EXPECT_FLOAT_EQ(project.Get_System(1)->MotorHp(), 40);
  EXPECT_EQ(project.Get_System(1)->ApplicationType(), kPump);
  // "40.0" shows as "40 HP": the label reads the value stored in the system, not the raw field
  // text.
  EXPECT_EQ(power.text, "40 HP");
  EXPECT_TRUE(state.ProjectModified);

  // Typed, then the wizard closed: the system still gets it.
  session.catalogue.Write_Prm_Edit_Text(kPrmMotorPower, "50.0");
  // The close query itself stores the pending edit, before Form_Close runs.
  ASSERT_TRUE(wiz.Form_Close_Query());
  EXPECT_FLOAT_EQ(project.Get_System(1)->MotorHp(), 50);
  wiz.Form_Close();
  // Form_Close writes "1" under PROGRAM/L2 in the settings store and sends the wizard back to step
  // 1.
  EXPECT_EQ(store.values.at({"PROGRAM", "L2"}), "1");
  EXPECT_EQ(wiz.Step(), 1);
}

TEST_F(WizardNavigationTest, LeavingStepThreeOfSeveralSystemsReturnsToTheOverview) {
  newProject(kMulti);
  wiz.Select_Step(3);
  EXPECT_EQ(wiz.step3.Current(), kProjectOverviewView);
  wiz.Add_System_Clicked();
  EXPECT_EQ(wiz.step3.Current(), kSystemEditorView);
  // Leaving step 3 throws away the open editor; coming back shows the overview with the standard
  // bar.
  wiz.Select_Step(2);
  wiz.Select_Step(3);
  EXPECT_EQ(wiz.step3.Current(), kProjectOverviewView);
  EXPECT_EQ(wiz.buttonBar.Current(), kStandardBar);
  EXPECT_EQ(project.SystemCount(), 0);  // nothing was added
}

TEST_F(WizardNavigationTest, CalculationGivesTheSystemTheUtilityStepOfTheProject) {
  newProject(kMulti);
  addSystem("Fan", kFan);
  session.catalogue.Write_Prm_Edit_Text(kPrmEnergyRate, "0.25");
  session.catalogue.Write_Prm_Edit_Text(kPrmAlternateRate, "0.05");
  session.header.demandUnit = model::DemandUnit::Kva;
  session.header.utilityIncentiveOneTime = false;
  // The rates, demand unit and incentive flag of the project's utility step are copied into system
  // 1 when it is calculated.
  EXPECT_TRUE(wiz.Calculate_Single_System(1, 0));
  const TVexEnergySystem& s = *project.Get_System(1);
  EXPECT_FLOAT_EQ(s.EnergyRate(), 0.25f);
  EXPECT_FLOAT_EQ(s.AlternateRate(), 0.05f);
  EXPECT_EQ(s.DemandUnit(), model::DemandUnit::Kva);
  EXPECT_EQ(s.IncentiveOneTime(), 0);
  // Only one system exists, so index 2 and index -1 are both refused.
  EXPECT_FALSE(wiz.Calculate_Single_System(2, 0));
  EXPECT_FALSE(wiz.Calculate_Single_System(-1, 0));
}

TEST_F(WizardNavigationTest, ResultTextsShowTheConfirmedPreferences) {
  controls.currencyButton = 0;
  controls.metricUnits = true;
  // Preferences are confirmed before the labels are attached; the result texts must follow the
  // saved ones.
  session.procedures.Save_Opt();
  korvane::testing::FakeLabel units;
  korvane::testing::FakeLabel incentive;
  wiz.labels.Attach(model::ResultSlot::WeightUnits, units);
  wiz.labels.Attach(model::ResultSlot::PowerIncentive, incentive);
  newProject(kMulti);
  addSystem("Fan", kFan);
  ASSERT_TRUE(wiz.Calculate_Single_System(1, 0));
  EXPECT_EQ(units.text, "Weight Units: Metric");
  // rfind with position 0 only matches at the start, so this checks that the text begins with the
  // euro sign picked by currency button 0.
  EXPECT_EQ(incentive.text.rfind("€ ", 0), 0u) << incentive.text;
}

TEST_F(WizardNavigationTest, SystemCalculationPageAndItsGoBack) {
  newProject(kMulti);
  addSystem("Fan", kFan);
  wiz.System_Calculation();
  EXPECT_EQ(wiz.Step(), 4);
  EXPECT_EQ(wiz.step4.Current(), kSystemCalculationView);
  EXPECT_EQ(wiz.helpButtons.Current(), kHelpButtonsHidden);
  ASSERT_TRUE(wiz.Go_Back());
  // On a project of several systems, Go Back from the calculation page stays on step 4 and shows
  // the overview.
  EXPECT_EQ(wiz.Step(), 4);  // stays, back on the project overview
  EXPECT_EQ(wiz.step4.Current(), kOverviewWithPaybackButton);
}

TEST_F(WizardNavigationTest, TheMaximumOfSystemsIsRefused) {
  newProject(kMulti);
  project.Set_System_Count(kMaxSystems);
  // Cleared so the check at the end proves the refused add left the project unmodified.
  state.ProjectModified = false;
  wiz.Add_System_Clicked();
  EXPECT_FALSE(wiz.Add_System());
  EXPECT_EQ(messages.shown.back().text, "Maximum number of systems reached.");
  EXPECT_EQ(project.SystemCount(), kMaxSystems);
  EXPECT_EQ(wiz.step3.Current(), kProjectOverviewView);
  EXPECT_FALSE(state.ProjectModified);
}

TEST_F(WizardNavigationTest, CancellingAnEditKeepsTheSystemAndRestoresTheDutyCycle) {
  newProject(kMulti);
  addSystem("Fan", kFan);
  // Starts an edit of system 1 from step 3, which puts a copy of its duty cycle into the fields.
  wiz.Edit_System(EditTrigger::Button);
  setTimes({50, 50, 0, 0, 0, 0, 0, 0, 0, 0});
  wiz.editor.choices.identification = "Renamed";
  // Cancelling restores the stored row-1 time of 1 in both the system and its field, and the
  // recomputed total is 100 again.
  wiz.Go_Back_From_Update();
  EXPECT_EQ(project.Get_System(1)->Identification(), "Fan");
  EXPECT_EQ(project.Get_System(1)->TimePercent(1), 1);
  EXPECT_EQ(field(kPrmFirstTimePercent), "1");
  EXPECT_EQ(wiz.editor.Last_Check().totalLabel, "100 %");
  EXPECT_EQ(wiz.step3.Current(), kProjectOverviewView);
  EXPECT_EQ(wiz.buttonBar.Current(), kStandardBar);
}

// Every "Go Back" returns to the page the user came from: step 4 for an edit
// that step 4 opened, step 3 (or the step before) for one opened there, even
// after an edit from step 4 was finished another way.
TEST_F(WizardNavigationTest, GoBackReturnsToWhereTheEditWasStarted) {
  // Each case names a project type, how many systems to add first, a path of calls, and the step
  // and step-3 view expected at the end.
  struct Case {
    const char* what;
    model::ProjectType type;
    int systems;  // defined before step 4
    std::function<void(EstimationWizard&)> path;
    int step;
    int step3View;
  };
  auto toStep4 = [](EstimationWizard& w) { w.Select_Step(4); };
  // The third case shows that a return mark set by the calculation page must not survive into a
  // later edit from step 3.
  const Case cases[] = {
      {"several: Edit/View, then the update bar's Go Back", kMulti, 1,
       [&](EstimationWizard& w) {
         toStep4(w);
         w.Edit_View_System();
         EXPECT_EQ(w.Step(), 3);
         EXPECT_EQ(w.buttonBar.Current(), kUpdateSystemBar);
         w.Go_Back_From_Update();
       },
       4, kProjectOverviewView},
      {"several: Edit/View, Update, then an edit from step 3", kMulti, 1,
       [&](EstimationWizard& w) {
         toStep4(w);
         w.Edit_View_System();
         w.Update_System();
         w.Edit_System(EditTrigger::Button);
         w.Go_Back_From_Update();
       },
       3, kProjectOverviewView},
      {"several: the calculation page's Go Back, then an edit from step 3", kMulti, 1,
       [&](EstimationWizard& w) {
         w.System_Calculation();
         w.Go_Back();
         EXPECT_EQ(w.Step(), 4);
         w.Select_Step(3);
         w.Edit_System(EditTrigger::Button);
         w.Go_Back_From_Update();
       },
       3, kProjectOverviewView},
      {"several, none defined: Edit/View takes the offer to add, then Go Back", kMulti, 0,
       [&](EstimationWizard& w) {
         toStep4(w);
         w.Edit_View_System();
         EXPECT_EQ(w.buttonBar.Current(), kAddSystemBar);
         w.Go_Back_From_Add();
       },
       4, kProjectOverviewView},
      {"one system: Edit/View, then Go Back", kSingle, 0,
       [&](EstimationWizard& w) {
         toStep4(w);
         w.Edit_View_System();
         EXPECT_EQ(w.Step(), 3);
         w.Go_Back();
       },
       4, kSystemEditorView},
      {"one system: Edit/View, away by a tab and back, then Go Back", kSingle, 0,
       [&](EstimationWizard& w) {
         toStep4(w);
         w.Edit_View_System();
         w.Select_Step(2);
         w.Select_Step(3);
         w.Go_Back();
       },
       2, kSystemEditorView},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    newProject(c.type);
    // Questions asked along any path are answered Yes.
    messages.answer = MessageAnswer::Yes;
    // newProject resets the count to zero, so each case starts with exactly c.systems systems.
    for (int i = 0; i < c.systems; ++i) addSystem("Fan " + std::to_string(i + 1), kFan);
    c.path(wiz);
    EXPECT_EQ(wiz.Step(), c.step);
    EXPECT_EQ(wiz.step3.Current(), c.step3View);
    // Whatever the path, the mark for returning to step 4 must be cleared once the user has
    // returned.
    EXPECT_FALSE(wiz.wizard.ReturnToStep4);
  }
}

TEST_F(WizardNavigationTest, LosingActivationStoresTheFieldsAndTheUtilityNameInEverySystem) {
  newProject(kMulti);
  addSystem("Fan", kFan);
  addSystem("Pump", kPump);
  wiz.customer.Set_Text(model::FieldValue::UtilityName, "City Power");
  session.catalogue.Write_Prm_Edit_Text(kPrmEnergyRate, "0.30");
  // Losing focus stores typed fields into the catalogue values, and the utility name into both
  // systems, not only the current one.
  wiz.Deactivated();
  EXPECT_FLOAT_EQ(static_cast<float>(session.catalogue.Get_Prm_Value(kPrmEnergyRate)), 0.30f);
  EXPECT_EQ(project.Get_System(1)->UtilityName(), "City Power");
  EXPECT_EQ(project.Get_System(2)->UtilityName(), "City Power");
}

TEST_F(WizardNavigationTest, StepTitlesByProjectType) {
  // The second argument picks the wording: 0 gives the single-system titles and 1 the titles for
  // several systems.
  EXPECT_EQ(Step_Caption(1, 0), "Step 1. Customer Information");
  EXPECT_EQ(Step_Caption(1, 1), "Step 1. Project and Customer Information");
  EXPECT_EQ(Step_Caption(3, 0), "Step 3. Define System");
  EXPECT_EQ(Step_Caption(3, 1), "Step 3. Define System(s) / Project Overview");
  EXPECT_EQ(Step_Caption(5, 1), "Step 5. Final Report");
}

TEST_F(WizardNavigationTest, DefinedSystemsFollowTheTreeAndChartsFollowTheCalculation) {
  newProject(kMulti);
  addSystem("Pump P-1", kPump);
  addSystem("Fan F-1", kFan);
  addSystem("Fan F-2", kFan);
  wiz.Select_Step(4);
  // Fans come before pumps in the tree, whatever their numbers.
  const std::vector<DefinedSystem> entries = wiz.Defined_Systems();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].text, "Fan F-1");
  EXPECT_EQ(entries[0].system, 2);
  EXPECT_EQ(entries[2].system, 1);
  // The selection is a tree position: Fan F-2, added last, sits at position 1.
  EXPECT_EQ(wiz.Defined_Systems_Selected(), 1);  // the last one added

  wiz.Choose_Defined_System(1);
  EXPECT_EQ(wiz.wizard.CurrentSystem, 1);
  // Choosing system 1 moves the selection to its tree position, 2.
  EXPECT_EQ(wiz.Defined_Systems_Selected(), 2);
  ASSERT_TRUE(wiz.System_Charts().has_value());
  EXPECT_EQ((*wiz.System_Charts())[charts::ChartKind::DutyCycle].title, "Duty Cycle: Pump P-1");

  wiz.Show_System_Charts(charts::ChartKind::Payback);
  EXPECT_EQ(wiz.mainArea.Current(), kSystemCharts);
  EXPECT_EQ(wiz.Chart_Tab(), charts::ChartKind::Payback);
  EXPECT_EQ(window.chartTab, charts::ChartKind::Payback);
  // Going back from the charts returns to the step pages on step 4, where they were opened.
  wiz.Chart_Go_Back();
  EXPECT_EQ(wiz.mainArea.Current(), kStepPages);
  EXPECT_EQ(wiz.Step(), 4);

  session.header.projectName = "Mill";
  wiz.Payback_Graph_Total_Project();
  EXPECT_EQ(wiz.mainArea.Current(), kProjectPaybackChart);
  ASSERT_TRUE(wiz.Project_Payback_Chart().has_value());
  EXPECT_EQ(wiz.Project_Payback_Chart()->title, "Simple Payback: Mill");

  // A system that does not exist changes nothing.
  wiz.Choose_Defined_System(9);
  EXPECT_EQ(wiz.wizard.CurrentSystem, 1);
}

}  // namespace
}  // namespace korvane::wizard
