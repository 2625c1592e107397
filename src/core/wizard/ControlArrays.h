#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace korvane {
class MessageSink;
class ProgramExit;
}  // namespace korvane

namespace korvane::wizard {

inline constexpr std::string_view kControlArraysFailed =
    "FanForm.FormCreate(): InitializeControlArrays() Failed";

enum class ControlKind { LineEdit, List, RadioButton, CheckBox, Label };

struct ControlName {
  std::string_view name;
  ControlKind kind = ControlKind::LineEdit;
};

// Every control the wizard reaches by its name in this run: the inputs of the
// field table, the result labels of the step-3 overview and step 5's chart
// boxes "G1" to "G6", less the rows the edition's switches take away (those
// are never built).
std::vector<ControlName> Wizard_Control_Names();

// Checks that the window built every one of them with the right kind. One
// that is missing is a fault of the program itself, not of anything the user
// did: it is reported and the program ends. Returns whether all resolved.
bool Initialize_Control_Arrays(const std::function<bool(const ControlName&)>& resolves,
                               MessageSink& messages, ProgramExit& exit);

}  // namespace korvane::wizard
