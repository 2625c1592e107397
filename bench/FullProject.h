/*
 * Benchmark fixture: a started EstimatorSession whose project has model::kMaxSystems systems with
 * every field set, plus a way to write that project as project-file text. Quiet serves as the
 * session's message, alert and exit objects. It answers Ok to every message and otherwise does
 * nothing, so no run waits on a prompt.
 */
#pragma once

#include <string>

#include "platform/AlertSound.h"
#include "platform/MessageSink.h"
#include "platform/ProgramExit.h"
#include "platform/SettingsStore.h"
#include "projectfile/ProjectFileWriter.h"
#include "session/EstimatorSession.h"

namespace korvane::bench {

class Quiet : public MessageSink, public AlertSound, public ProgramExit {
 public:
  MessageAnswer show(MessageKind, std::string_view, MessageButtons) override {
    return MessageAnswer::Ok;
  }
  void play() override {}
  void endProgram(std::string_view) override {}
};

// A session holding a project of 250 systems, all fields filled.
struct FullProject {
  FullProject() {
    session.Start();
    auto& project = session.model.project;
    project.Set_System_Count(model::kMaxSystems);
    for (int i = 1; i <= model::kMaxSystems; ++i) {
      auto& s = *project.Get_System(i);
      s.Set_Identification("System " + std::to_string(i));
      const bool fan = i % 2 == 0;  // fans with dampers, pumps with valves
      s.Set_ApplicationType(fan ? model::ApplicationType::Fan : model::ApplicationType::Pump);
      s.Set_FlowControl(fan ? model::FlowControl::OutletDamper
                            : model::FlowControl::InletVaneOrValve);
      // Sizes and costs grow with i so that no two systems match. System 1 gets 6 hp and a drive
      // cost of 1040, and system 10 gets 15 hp and 1440.
      s.Set_MotorHp(static_cast<float>(5 + i));
      s.Set_MotorEfficiency(93.5f);
      s.Set_HoursPerDay(24);
      s.Set_DaysPerWeek(7);
      s.Set_WeeksPerYear(52);
      s.Set_EnergyRate(0.12f);
      s.Set_DriveCost(static_cast<float>(1000 + 40 * i));
      s.Set_CatalogNumber("KV-" + std::to_string(i));
    }
    session.header.projectType = model::ProjectType::MultiSystem;
    session.header.utilityName = "Riverside Electric";
  }
  std::string text() {
    // Writes the current project, catalogue, values and header as file text under a fixed date
    // string rather than today's.
    return projectfile::Project_File_Text(
        {session.model.project, session.catalogue, session.values, session.header, "1/1/2026"});
  }

  // Declared before session, which takes references to quiet and store. Members are built in
  // declaration order, so moving these below session would hand it objects not yet built.
  Quiet quiet;
  MemorySettingsStore store;
  EstimatorSession session{quiet, quiet, quiet, store};
};

}  // namespace korvane::bench
