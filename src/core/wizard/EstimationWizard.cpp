/*
 * Drives the wizard's five steps for a window that only forwards events and displays what the view
 * switches select. Every step change runs through Select_Step and pageChange. While the editor's
 * duty cycle is invalid, these send the user back to step 3. For a one-system project they also
 * store the editor into system 1, and they then recalculate wizard.CurrentSystem. The flags in
 * wizard carry state between handlers: WizardReady keeps pageChange idle until Form_Show has
 * finished, and ReturnToStep4 records that step 4 opened the editor. Calculate_Single_System fills
 * the slot labels and rebuilds the chart descriptions, first copying the utility step's values
 * into the system when the project has several systems.
 */
#include "wizard/EstimationWizard.h"

#include <utility>

#include "platform/SettingsStore.h"
#include "platform/SettingsTable.h"
#include "session/EstimatorSession.h"
#include "shell/RunState.h"

namespace korvane::wizard {

namespace {

using namespace model;

}  // namespace

// Only projectType 1 selects the multi-system wording; any other value gets the one-system titles.
// A step outside 1 to 5 yields an empty string, e.g. Step_Title(3, 1) is "Define System(s) /
// Project Overview" and Step_Title(6, 1) is "".
std::string Step_Title(int step, int projectType) {
  const bool multi = projectType == 1;
  switch (step) {
    case 1:
      return multi ? "Project and Customer Information" : "Customer Information";
    case 2:
      return "Utility Information";
    case 3:
      return multi ? "Define System(s) / Project Overview" : "Define System";
    case 4:
      return "Energy Estimation";
    case 5:
      return "Final Report";
    default:
      return {};
  }
}

// Step_Caption(2, 0) gives "Step 2. Utility Information"; an out-of-range step still gets its
// number, as in "Step 7. " with no title after it.
std::string Step_Caption(int step, int projectType) {
  return "Step " + std::to_string(step) + ". " + Step_Title(step, projectType);
}

// Members are initialized in declaration order, and wizard is declared before systems, so systems
// receives an already constructed WizardState.
EstimationWizard::EstimationWizard(EstimatorSession& session, shell::RunState& state,
                                   WizardWindow& window)
    : customer(session.header, state, session.catalogue),
      editor(session.model, session.catalogue, session.header, state),
      systems(session.model.project, session.header, state, wizard, session.messages),
      session_(session),
      state_(state),
      window_(window) {
  // Every system of a project carries the utility step's name.
  session.catalogue.AfterFieldsStored = [this] {
    // Runs over the current system count each time fields are stored, so systems added later also
    // pick up the name; with zero systems the loop body never runs.
    TVexEnergyProjectAnalysis& project = session_.model.project;
    // Systems are numbered from 1 to SystemCount inclusive.
    for (int i = 1; i <= project.SystemCount(); ++i) {
      project.Get_System(i)->Set_UtilityName(session_.header.utilityName);
    }
  };
}

// Read from the run state on every call, because After_Project_Read can change the project type
// while the wizard exists.
bool EstimationWizard::Multi_System() const {
  return state_.ProjectType == model::ProjectType::MultiSystem;
}

// Multi-system projects get the step 4 overview with the project payback button; one-system
// projects get the overview with the chart buttons.
int EstimationWizard::overviewOfProjectType() const {
  return Multi_System() ? kOverviewWithPaybackButton : kOverviewWithChartButtons;
}

void EstimationWizard::Form_Show() {
  // WizardReady stays false until the end of this method, so any page change that arrives while
  // the views are being set up is ignored by pageChange.
  wizard.WizardReady = false;
  wizard.ReturnToStep4 = false;
  wizard.EditingExistingSystem = false;
  showIntroduction = settings::kIntroductionScreen.read(session_.store);
  reportOptions = report::Load_Report_Options(session_.store);
  labels.Reset();

  mainArea.Show(kStepPages);
  buttonBar.Show(kStandardBar);
  helpButtons.Show(kHelpButtonsShown);
  continueOrClose.Show(kContinueShown);
  step4.Show(overviewOfProjectType());
  step3.Show(Multi_System() ? kProjectOverviewView : kSystemEditorView);
  step_ = 1;
  window_.Show_Step(1);
  // The welcome screen appears only when the setting asks for it and the project is not being
  // resumed; otherwise the pages open directly, with focus on the project name.
  if (showIntroduction && !state_.ResumeProject) {
    formContent.Show(kWelcomeScreen);
  } else {
    formContent.Show(kWizardPages);
    window_.Focus_Project_Name();
  }

  // Fields are set before the editor checks its duty cycle, and the hours view is chosen only
  // afterwards from the editor's resulting choice.
  session_.catalogue.Set_Fields(0);
  editor.Check_Duty_Cycle(nullptr);
  hoursEntry.Show(editor.choices.hoursPerYear ? kHoursPerYearView : kHoursDaysWeeks);
  // The pending flag is consumed once. A multi-system project resets the editor with no
  // application, while a one-system project uses the application chosen for the new project.
  if (state_.NewProjectPending) {
    state_.NewProjectPending = false;
    editor.Reset_For_New_Project(Multi_System() ? std::nullopt : state_.NewProjectApplication);
  }
  systems.Rebuild(true);
  refresh();
  wizard.WizardReady = true;
}

void EstimationWizard::Start_Project() {
  formContent.Show(kWizardPages);
  window_.Focus_Project_Name();
}

bool EstimationWizard::Form_Close_Query() {
  // Closing is refused with step 3 shown. For a one-system project, the project is forced to one
  // system and the editor is stored into it before the close is allowed.
  if (!editor.Check_Duty_Cycle(&session_.messages)) {
    Select_Step(3);
    return false;
  }
  // With one system the editor is the system: what was typed must not be lost.
  if (!Multi_System()) {
    session_.model.project.Set_System_Count(1);
    editor.Update_Record_System(1);
  }
  return true;
}

void EstimationWizard::Form_Close() {
  // Persists the introduction flag and report options to the store, and mirrors the flag into the
  // session values for the rest of the run.
  settings::kIntroductionScreen.write(session_.store, showIntroduction);
  report::Save_Report_Options(session_.store, reportOptions);
  session_.values.introductionScreen = showIntroduction;
  // Cleared before the views are reset so the next Form_Show starts over; the wizard reopens on
  // step 1 with the step pages.
  wizard.WizardReady = false;
  resetStep3();
  mainArea.Show(kStepPages);
  step_ = 1;
  window_.Show_Step(1);
}

void EstimationWizard::Deactivated() {
  session_.catalogue.Set_Fields(1);
}

void EstimationWizard::Activated() {
  session_.catalogue.Tag_Edits();
}

void EstimationWizard::prepareStepChange() {
  // Shared by Continue, Go_Back, pageChange and Enlarge_Duty_Cycle_Graph. For a one-system project
  // the editor becomes system 1 here, so the calculation below uses what was typed. If
  // CurrentSystem exceeds the count, the calculation returns false and changes nothing.
  customer.Rebuild_Prepared_For();
  if (!Multi_System()) {
    session_.model.project.Set_System_Count(1);
    wizard.CurrentSystem = 1;
    editor.Update_Record_System(1);
  }
  Calculate_Single_System(wizard.CurrentSystem, 0);
}

void EstimationWizard::setButtons() {
  // Only the last step shows Close. step4 is also set back to its overview, which takes it out of
  // the system calculation view.
  continueOrClose.Show(step_ == kStepCount ? kCloseShown : kContinueShown);
  step4.Show(overviewOfProjectType());
}

void EstimationWizard::resetStep3() {
  if (Multi_System()) {
    showOverview();
  } else {
    step3.Show(kSystemEditorView);
  }
}

void EstimationWizard::showOverview() {
  step3.Show(kProjectOverviewView);
  buttonBar.Show(kStandardBar);
  Update_System_Counter();
}

bool EstimationWizard::Continue() {
  // At step 5 no step is selected, but the preparation and buttons still run. Otherwise
  // Select_Step's page change repeats the preparation for the new step.
  if (!editor.Check_Duty_Cycle(&session_.messages)) return false;
  prepareStepChange();
  if (step_ < kStepCount) Select_Step(step_ + 1);
  setButtons();
  return true;
}

bool EstimationWizard::Go_Back() {
  if (!editor.Check_Duty_Cycle(&session_.messages)) return false;
  prepareStepChange();
  // ReturnToStep4 is read and cleared in one go, so it is consumed whichever branch runs.
  const bool fromStep4 = std::exchange(wizard.ReturnToStep4, false);
  // Step 1 closes the wizard. Step 3 opened from step 4 returns to step 4. Step 4 in the system
  // calculation view stays on step 4, and setButtons below then shows the overview again. Any
  // other step goes one back.
  if (step_ == 1) {
    window_.Close_Wizard();
  } else if (step_ == 3 && fromStep4) {
    // The one-system editor was opened by step 4's "Edit/View System".
    Select_Step(4);
  } else if (step_ != 4 || step4.Current() != kSystemCalculationView) {
    Select_Step(step_ - 1);
  }
  setButtons();
  return true;
}

void EstimationWizard::Select_Step(int step) {
  // Out-of-range steps are ignored without changing step_ or the window.
  if (step < 1 || step > kStepCount) return;
  step_ = step;
  window_.Show_Step(step);
  pageChange();
}

void EstimationWizard::pageChange() {
  // Does nothing until Form_Show sets WizardReady.
  if (!wizard.WizardReady) return;
  // Leaving by a step of its own ends whatever step 4 had opened.
  wizard.ReturnToStep4 = false;
  // Reaching any step other than 3 with an invalid duty cycle redirects to step 3. The nested
  // pageChange then skips this check because step_ is 3, so the redirection ends there.
  if (step_ != 3 && !editor.Check_Duty_Cycle(&session_.messages)) {
    Select_Step(3);
    return;
  }
  prepareStepChange();
  if (step_ != 3) resetStep3();
  setButtons();
}

void EstimationWizard::applyUtilityStep(TVexEnergySystem& system) {
  // The utility step speaks for the whole project.
  ParameterCatalogue& c = session_.catalogue;
  // Each of these parameters is initialized with 1 before its value is read below.
  for (int n : {kPrmAlternateRate, kPrmDemandCharge, kPrmDemandRebate, kPrmUtilityIncentive,
                kPrmEnergyRate}) {
    c.Initialize_Edit_ByIndex(n, 1);
  }
  // Catalogue values are narrowed to float, the type the system setters take.
  auto value = [&](int n) { return static_cast<float>(c.Get_Prm_Value(n)); };
  system.Set_AlternateRate(value(kPrmAlternateRate));
  system.Set_DemandCharge(value(kPrmDemandCharge));
  system.Set_DemandRebate(value(kPrmDemandRebate));
  system.Set_DemandUnit(session_.header.demandUnit);
  // The one-time incentive flag is stored as 1 or 0.
  system.Set_IncentiveOneTime(session_.header.utilityIncentiveOneTime ? 1 : 0);
  system.Set_EnergyRate(value(kPrmEnergyRate));
  system.Set_UtilityIncentive(value(kPrmUtilityIncentive));
}

// The mode argument is ignored. A system number above SystemCount returns false. If writing the
// slots fails, the previous charts stay in place; they are replaced only after a successful write.
bool EstimationWizard::Calculate_Single_System(int i, int /*mode*/) {
  TVexEnergyProjectAnalysis& project = session_.model.project;
  TVexEnergySystem* system = i <= project.SystemCount() ? project.Get_System(i) : nullptr;
  if (!system) return false;
  if (Multi_System()) applyUtilityStep(*system);
  // Display settings are rebuilt from the current preferences on every calculation.
  const preferences::DisplaySettings display = Display_Settings();
  if (!Write_System_Slots(project, i, display.results, labels)) return false;
  systemCharts_ = charts::buildSystemCharts(project, i, display.results);
  projectPayback_ =
      charts::buildProjectPaybackChart(project, session_.header.projectName, display.results);
  return true;
}

report::EnergyReportData EstimationWizard::Report_Data() {
  TVexEnergyProjectAnalysis& project = session_.model.project;
  report::EnergyReportData data(report::ReportSources{project, session_.catalogue, session_.header,
                                                      session_.values, Display_Settings().results},
                                ReportSystemOrder(), reportOptions);
  if (Multi_System()) {
    // The hook captures this and a reference to the project, so the returned data must not be used
    // once the wizard or session is gone. A null system is skipped.
    data.Prepare_System = [this, &project](int s) {
      if (TVexEnergySystem* system = project.Get_System(s)) applyUtilityStep(*system);
    };
  }
  return data;
}

void EstimationWizard::Report_Finished(int lastSystem) {
  // Numbers outside 1 to SystemCount are ignored. A multi-system project selects the system in the
  // tree, whose refresh recalculates it; a one-system project recalculates directly.
  if (lastSystem < 1 || lastSystem > session_.model.project.SystemCount()) return;
  if (Multi_System()) {
    Choose_Defined_System(lastSystem);
  } else {
    Calculate_Single_System(lastSystem, 0);
  }
}

void EstimationWizard::Print_From_Overview() {
  Select_Step(kStepCount);
  setButtons();
}

preferences::DisplaySettings EstimationWizard::Display_Settings() const {
  return preferences::BuildDisplaySettings(session_.values, session_.model.project,
                                           session_.procedures.numberFormat());
}

void EstimationWizard::refresh() {
  // Rows and the calculation are redone only when a current system is set (1 or more). The
  // aggregates are updated only on the category tab with an application type.
  const OverviewTabs tabs = systems.Refresh();
  TVexEnergyProjectAnalysis& project = session_.model.project;
  if (wizard.CurrentSystem >= 1) {
    mainRows_ = Main_System_Data_Rows(*project.Get_System(wizard.CurrentSystem));
    Calculate_Single_System(wizard.CurrentSystem, 0);
  }
  if (tabs.applicationType) Set_Application_Type(tabs.applicationType);
  if (tabs.active == OverviewTab::Category && tabs.applicationType) {
    UpdateSystemsAggregates(project, *tabs.applicationType, Display_Settings().results, labels);
  }
}

void EstimationWizard::Set_Application_Type(std::optional<model::ApplicationType> application) {
  editor.Set_Application_Type(application);
  // -1 stands for no application type.
  applicationLayout.Show(application ? model::ToNumber(*application) : -1);
}

void EstimationWizard::Set_Hours_Per_Year(bool hoursPerYear) {
  editor.choices.hoursPerYear = hoursPerYear;
  hoursEntry.Show(hoursPerYear ? kHoursPerYearView : kHoursDaysWeeks);
}

void EstimationWizard::Tree_Selection_Changed(TreeNode* node) {
  systems.Tree().Select(node);
  refresh();
}

void EstimationWizard::Add_System_Clicked() {
  // Adding a new system, not editing one, so the editor shows the add bar rather than the update
  // bar.
  wizard.EditingExistingSystem = false;
  step3.Show(kSystemEditorView);
  buttonBar.Show(kAddSystemBar);
}

void EstimationWizard::openEditorForCurrent() {
  const int current = wizard.CurrentSystem;
  // The current system is loaded into the editor first, so the duty-cycle check, the hours view
  // and the application layout below all reflect that system.
  editor.Transfer_Record_To_System(current);
  session_.catalogue.Set_Fields(0);
  editor.Check_Duty_Cycle(nullptr);
  wizard.EditingExistingSystem = true;
  step3.Show(kSystemEditorView);
  buttonBar.Show(kUpdateSystemBar);
  hoursEntry.Show(editor.choices.hoursPerYear ? kHoursPerYearView : kHoursDaysWeeks);
  Set_Application_Type(editor.choices.applicationType);
}

void EstimationWizard::Edit_System(EditTrigger trigger) {
  switch (systems.Edit_System(trigger)) {
    case EditAction::AddNew:
      Add_System_Clicked();
      break;
    case EditAction::EditCurrent:
      openEditorForCurrent();
      break;
    case EditAction::None:
      break;
  }
}

bool EstimationWizard::Add_System() {
  // Returns false on an invalid duty cycle or when the project refuses the system (index 0 or
  // less). The overview is shown even when adding fails.
  if (!editor.Check_Duty_Cycle(&session_.messages)) return false;
  const int index = session_.model.project.Add_System(session_.messages);
  if (index > 0) {
    wizard.ReturnToStep4 = false;
    wizard.CurrentSystem = index;
    editor.Update_Record_System(index);
    // The first system rebuilds the tree before its node is added.
    if (index == 1) systems.Rebuild(false);
    systems.Add_System_Node(index);
    Calculate_Single_System(index, 1);
    refresh();
    Update_System_Counter();
    state_.ProjectModified = true;
  }
  showOverview();
  return index > 0;
}

bool EstimationWizard::Update_System() {
  // Stores the editor into the current system, updates its tree node, then recalculates it before
  // returning to the overview.
  if (!editor.Check_Duty_Cycle(&session_.messages)) return false;
  // The edit is done; the overview comes next, as after any update.
  wizard.ReturnToStep4 = false;
  const int current = wizard.CurrentSystem;
  editor.Update_Record_System(current);
  systems.Update_System_Node(current);
  refresh();
  Calculate_Single_System(current, 0);
  Update_System_Counter();
  showOverview();
  return true;
}

void EstimationWizard::Go_Back_From_Add() {
  // Undoes the editor's duty-cycle changes before leaving. When step 4 had opened the editor, the
  // user returns to step 4 and its overview.
  editor.Restore_Duty_Cycle();
  showOverview();
  if (std::exchange(wizard.ReturnToStep4, false)) {
    Select_Step(4);
    step4.Show(overviewOfProjectType());
  }
}

void EstimationWizard::Go_Back_From_Update() {
  // Shows the cancelled total only after the views are switched.
  editor.Restore_Duty_Cycle();
  Update_System_Counter();
  if (wizard.ReturnToStep4) {
    wizard.ReturnToStep4 = false;
    Select_Step(4);
    step4.Show(overviewOfProjectType());
  } else {
    showOverview();
  }
  editor.Show_Cancelled_Total();
}

void EstimationWizard::Remove_System() {
  // Nothing changes when the tree refuses the removal.
  if (!systems.Remove_System()) return;
  Update_System_Counter();
  refresh();
  // What Save writes has changed; closing must offer to save it.
  state_.ProjectModified = true;
}

void EstimationWizard::System_Calculation() {
  // Without a current system nothing happens.
  if (!systems.Has_Current_System()) return;
  const int current = wizard.CurrentSystem;
  editor.Transfer_Record_To_System(current);
  session_.catalogue.Set_Fields(0);
  Calculate_Single_System(current, 0);
  // Select_Step's page change clears ReturnToStep4 and setButtons shows step 4's overview, so the
  // calculation view and the flag are set only after it; the other order would undo them.
  Select_Step(4);
  step4.Show(kSystemCalculationView);
  helpButtons.Show(kHelpButtonsHidden);
  wizard.ReturnToStep4 = true;
}

std::vector<DefinedSystem> EstimationWizard::Defined_Systems() {
  std::vector<DefinedSystem> entries;
  TVexEnergyProjectAnalysis& project = session_.model.project;
  // One entry per system in the tree's report order, labelled with the same text as its tree node.
  for (int i : systems.ReportSystemOrder()) {
    entries.push_back({SystemsTree::System_Node_Text(*project.Get_System(i), i), i});
  }
  return entries;
}

int EstimationWizard::Defined_Systems_Selected() {
  // Returns the position in tree order, not the system number. For example, with order {3, 1, 2}
  // and current system 1 it returns 1. It returns 0 when the current system is not in the list and
  // -1 when the list is empty.
  const std::vector<int> order = systems.ReportSystemOrder();
  if (order.empty()) return -1;
  for (size_t n = 0; n < order.size(); ++n) {
    if (order[n] == wizard.CurrentSystem) return static_cast<int>(n);
  }
  return 0;
}

void EstimationWizard::Choose_Defined_System(int system) {
  TVexEnergyProjectAnalysis& project = session_.model.project;
  if (system < 1 || system > project.SystemCount()) return;
  TVexTreeView& view = systems.View();
  // The tree view finds the node by its system object; if no node holds it, nothing is selected.
  if (!view.Find_By_Data(project.Get_System(system))) return;
  TreeModel& tree = systems.Tree();
  // The view's found position is turned into an absolute index and then into the tree model's
  // node, and selecting that node drives the refresh below.
  tree.Select(tree.Node_At(tree.Absolute_Index(view.Found())));
  refresh();
}

void EstimationWizard::Show_System_Charts(charts::ChartKind tab) {
  chartTab_ = tab;
  mainArea.Show(kSystemCharts);
  window_.Open_Chart_Tab(tab);
}

void EstimationWizard::Payback_Graph_Total_Project() {
  Calculate_Single_System(wizard.CurrentSystem, 0);
  mainArea.Show(kProjectPaybackChart);
}

bool EstimationWizard::Enlarge_Duty_Cycle_Graph() {
  // Refused for multi-system projects and while the duty cycle is invalid. Preparing stores the
  // editor into system 1 before the chart opens.
  if (Multi_System() || !editor.Check_Duty_Cycle(&session_.messages)) return false;
  prepareStepChange();
  Show_System_Charts(charts::ChartKind::DutyCycle);
  return true;
}

void EstimationWizard::Chart_Go_Back() {
  mainArea.Show(kStepPages);
}

bool EstimationWizard::Rebate_Panel_Visible() const {
  const TVexEnergyProjectAnalysis& project = session_.model.project;
  const int i = wizard.CurrentSystem;
  // False when no valid current system is set.
  if (i < 1 || i > project.SystemCount()) return false;
  return model::Rebate_Panel_Visible(*project.Get_System(i));
}

void EstimationWizard::Edit_View_System() {
  // In a multi-system project the tree decides whether an editor opens; if step3 is not on the
  // editor afterwards, the user stays on step 4.
  if (Multi_System()) {
    // Step 4 left step 3 on its overview; the editor shows only when there is
    // a system to edit or the user took the offer to add one.
    Edit_System(EditTrigger::Button);
    if (step3.Current() != kSystemEditorView) return;
  }
  // The view and flag follow Select_Step because its page change clears ReturnToStep4.
  Select_Step(3);
  step3.Show(kSystemEditorView);
  wizard.ReturnToStep4 = true;
}

bool EstimationWizard::Drop_System(const TreeNode* source, const TreeNode* target) {
  // Nothing changes when the tree rejects the drop.
  if (!systems.Drop(source, target)) return false;
  refresh();
  // The new order is what Save writes; closing must offer to save it.
  state_.ProjectModified = true;
  return true;
}

void EstimationWizard::Project_Name_Left() {
  systems.Update_Root();
}

void EstimationWizard::Update_System_Counter() {
  window_.Show_System_Counter(std::to_string(session_.model.project.SystemCount()));
}

void EstimationWizard::After_Project_Read(const OpenOutcome& opened) {
  // The project type is replaced only when the file carries one. Multi_System below then sees the
  // new type, and the modified flag is cleared because the project matches the file.
  editor.choices.powerIncentiveOneTime = opened.powerIncentiveOneTime;
  editor.choices.incentiveUnit = opened.incentiveUnit;
  if (opened.projectType) state_.ProjectType = opened.projectType;
  state_.ProjectModified = false;
  Update_System_Counter();
  if (!Multi_System()) editor.Transfer_Record_To_System(1);
}

}  // namespace korvane::wizard
