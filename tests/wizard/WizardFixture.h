/*
 * Test doubles and a fixture that drive the estimation wizard without a real window.
 * FakeWizardWindow and FakeLabel only record the last value, or a count, of each call the wizard
 * makes, so tests can assert on plain fields. WizardFixture starts the session in SetUp and builds
 * the wizard over that session, its own RunState and the fake window. Its helpers write straight
 * into the catalogue's bound edits. newProject fills RunState and then calls Form_Show, so a test
 * sets up its project through it before driving any step.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "SessionFixture.h"
#include "platform/BoundLabel.h"
#include "shell/RunState.h"
#include "wizard/EstimationWizard.h"

namespace korvane::testing {

class FakeWizardWindow : public wizard::WizardWindow {
 public:
  // Keeps only the latest step, so a test sees where the wizard last left the window.
  void Show_Step(int step) override { shownStep = step; }
  void Close_Wizard() override { ++closes; }
  void Focus_Project_Name() override { ++focusProjectName; }
  void Show_System_Counter(std::string_view count) override { counter = count; }
  void Open_Chart_Tab(charts::ChartKind tab) override { chartTab = tab; }

  // Zero means no step has been shown since construction; real steps start at 1.
  int shownStep = 0;
  int closes = 0;
  int focusProjectName = 0;
  std::string counter;
  charts::ChartKind chartTab = charts::ChartKind::DutyCycle;
};

class FakeLabel : public BoundLabel {
 public:
  void Show_Result(std::string_view shown, model::SlotColour c) override {
    text = shown;
    colour = c;
  }
  std::string text;
  model::SlotColour colour = model::SlotColour::WindowText;
};

// A started session with the wizard's logic on plain fields.
class WizardFixture : public SessionFixture {
 protected:
  static constexpr auto kSingle = model::ProjectType::SingleSystem;
  static constexpr auto kMulti = model::ProjectType::MultiSystem;
  static constexpr auto kFan = model::ApplicationType::Fan;
  static constexpr auto kPump = model::ApplicationType::Pump;
  static constexpr auto kTower = model::ApplicationType::CoolingTower;

  void SetUp() override { start(); }

  // Types into a parameter's field as the user does: enter, type, leave.
  void type(int parameter, const std::string& text) {
    // Enter, set text, leave: the editor sees the edit in the same order as a keyboard user would,
    // so any handling done on leaving a field runs.
    wiz.editor.Enter_Field(parameter);
    session.catalogue.Bound_Edit(parameter)->setText(text);
    wiz.editor.Leave_Field(parameter);
  }
  std::string field(int parameter) const { return session.catalogue.Bound_Edit(parameter)->text(); }
  void setTimes(const std::vector<int>& times) {
    for (size_t i = 0; i < times.size(); ++i) {
      // Entry i goes to the i-th time parameter counted from kPrmFirstTimePercent; a vector of ten
      // fills rows 1 to 10.
      session.catalogue.Bound_Edit(model::kPrmFirstTimePercent + static_cast<int>(i))
          ->setText(std::to_string(times[i]));
    }
  }
  void setFlow(int row, int flow) {
    // Rows are 1-based: row 1 writes kPrmFirstFlowPercent itself.
    session.catalogue.Bound_Edit(model::kPrmFirstFlowPercent + row - 1)
        ->setText(std::to_string(flow));
  }

  // A new project of that type shown by the wizard, as after New Project.
  void newProject(model::ProjectType projectType,
                  model::ApplicationType application = model::ApplicationType::Fan) {
    state.ProjectActive = true;
    state.ProjectType = projectType;
    state.NewProjectPending = true;
    state.NewProjectApplication = application;
    // A project of several systems starts with no application chosen; each system gets its own
    // through addSystem.
    if (projectType == model::ProjectType::MultiSystem) state.NewProjectApplication.reset();
    state.ResumeProject = false;
    // Clears systems left by an earlier call, so loops that reuse one fixture start each case
    // empty.
    project.Set_System_Count(0);
    wiz.Form_Show();
  }

  // Adds a system to a project of several through the editor.
  void addSystem(const std::string& name, model::ApplicationType application) {
    wiz.Add_System_Clicked();
    wiz.Set_Application_Type(application);
    wiz.editor.choices.identification = name;
    // ASSERT inside a void helper returns only from the helper, so the calling test goes on after
    // a failed add.
    ASSERT_TRUE(wiz.Add_System());
  }

  shell::RunState state;
  FakeWizardWindow window;
  // Declared after state and window, so both exist before the wizard is built with references to
  // them.
  wizard::EstimationWizard wiz{session, state, window};
};

}  // namespace korvane::testing
