/*
 * Builds and maintains the project overview tree, which groups a project's systems by application
 * type, and turns its selection into the tabs and current system the wizard uses. Rebuild decides
 * from the feature switches which type categories exist and records each type's category position
 * in categoryOfType_. Node creation and selection look those positions up afterwards. System nodes
 * carry a pointer to their system, and the tree's operations map nodes back to 1-based system
 * numbers by searching the project. WizardState::CurrentSystem is shared with the wizard: Rebuild,
 * Refresh and Remove_System set it, and the edit, check and remove operations read it.
 */
#include "wizard/SystemsTree.h"

#include <cstdio>

#include "model/FeatureSwitches.h"
#include "model/ResultSlots.h"
#include "platform/MessageSink.h"
#include "projectfile/ProjectHeader.h"
#include "shell/RunState.h"

namespace korvane::wizard {

namespace {

using model::FeatureOff;

// Pairs the feature switch that leaves an application type out of the tree with the icon its
// category shows.
struct TypeCategory {
  int bit;
  int icon;
};
// Indexed by the type's number, as both settings and Rebuild read it, so its entries must stay in
// type-number order.
constexpr std::array<TypeCategory, model::kApplicationCount> kTypeCategories{{
    {model::NoFan, kIconFans},
    {model::NoPump, kIconPumps},
    {model::NoCoolingTower, kIconTowers},
}};

}  // namespace

// Each row shows unless its feature switch is off. Flow control is also dropped for cooling
// towers, and minimum head shows only for pumps. Days per week and weeks per year go together and
// are hidden only when the hours-per-year mode is 1.
MainSystemDataRows Main_System_Data_Rows(const model::TVexEnergySystem& s) {
  MainSystemDataRows rows;
  const model::ApplicationType type = s.ApplicationType();
  rows.type = !FeatureOff(model::HideApplicationType);
  rows.flowControl =
      !FeatureOff(model::NoFlowControlType) && type != model::ApplicationType::CoolingTower;
  rows.minimumHead = !FeatureOff(model::NoMinimumHead) && type == model::ApplicationType::Pump;
  rows.driveMotorEfficiency = !FeatureOff(model::NoDriveMotorEfficiency);
  rows.voltage = !FeatureOff(model::NoVoltage);
  rows.fla = !FeatureOff(model::NoFla);
  rows.utilityRebate = !FeatureOff(model::NoDemandRebate);
  rows.systemCount = !FeatureOff(model::NoSystemCount);
  rows.daysPerWeek = s.HoursPerYearMode() != 1;
  rows.weeksPerYear = rows.daysPerWeek;
  rows.rateColumn = !FeatureOff(model::NoAlternateRate);
  return rows;
}

SystemsTree::SystemsTree(model::TVexEnergyProjectAnalysis& project,
                         const projectfile::ProjectHeader& header, const shell::RunState& state,
                         WizardState& wizard, MessageSink& messages)
    : project_(project), header_(header), state_(state), wizard_(wizard), messages_(messages) {}

// Unknown types give -1 like types left out; the answer is only as current as the last Rebuild.
int SystemsTree::Category_Of_Type(model::ApplicationType application) const {
  if (!model::IsKnown(application)) return -1;
  return categoryOfType_[static_cast<size_t>(model::ToNumber(application))];
}

std::string SystemsTree::Root_Caption() const {
  return header_.projectName.empty() ? std::string(kNoNameProject) : header_.projectName;
}

// An unnamed system is labelled by its number padded to three digits, so system 7 reads "<No
// Name>: 007"; the buffer holds any int.
std::string SystemsTree::System_Node_Text(const model::TVexEnergySystem& system, int index) {
  if (!system.Identification().empty()) return system.Identification();
  char number[16];
  std::snprintf(number, sizeof number, "%.3d", index);
  return std::string(kNoNameSystem) + number;
}

// Without types the tree gets one placeholder category. With them it gets one category per enabled
// type, skipped exactly as Rebuild skips them, so a node's category position names the right
// group.
TVexTreeViewSettings SystemsTree::settings(bool withTypes) const {
  TVexTreeViewSettings s;
  s.imageIndex = kIconProject;
  s.selectedImageIndex = kIconProject;
  s.rootCaption = Root_Caption();
  if (!withTypes) {
    s.categories.push_back({kIconFans, kIconFans, std::string(kNoSystemsCategory)});
    return s;
  }
  for (model::ApplicationType type : model::kApplicationTypes) {
    const TypeCategory& c = kTypeCategories[static_cast<size_t>(model::ToNumber(type))];
    if (FeatureOff(c.bit)) continue;
    s.categories.push_back({c.icon, c.icon, model::GetApplicationName(type) + " Systems"});
  }
  return s;
}

void SystemsTree::Rebuild(bool populate) {
  const int count = project_.SystemCount();
  // A single-system project always gets type categories; a multi-system one gets them only once it
  // has a system, and the placeholder until then.
  const bool withTypes = state_.ProjectType == model::ProjectType::SingleSystem || count >= 1;
  // Positions count only enabled types: with the second type switched off, the first gets 0, the
  // third 1 and the second -1.
  categoryOfType_ = {-1, -1, -1};
  if (withTypes) {
    int position = 0;
    for (int type = 0; type < model::kApplicationCount; ++type) {
      if (!FeatureOff(kTypeCategories[static_cast<size_t>(type)].bit)) {
        categoryOfType_[static_cast<size_t>(type)] = position++;
      }
    }
  }
  view_ = TVexTreeView(&tree_);
  view_.Create(settings(withTypes));
  if (!populate) return;
  // Making the last system current before the nodes are added lets Add_System_Node mark exactly
  // that node selected.
  wizard_.CurrentSystem = count > 0 ? count : -1;
  for (int i = 1; i <= count; ++i) Add_System_Node(i);
}

void SystemsTree::Add_System_Node(int index) {
  const model::TVexEnergySystem* system = project_.Get_System(index);
  if (!system) return;
  TVexTreeNode node;
  node.category = Category_Of_Type(system->ApplicationType());
  // A system whose type has no category gets no node, so ReportSystemOrder leaves it out too.
  if (node.category < 0) return;
  node.data = system;
  node.imageIndex = kIconSystem;
  node.selectedImageIndex = kIconSystem;
  node.selected = index == wizard_.CurrentSystem;
  node.text = System_Node_Text(*system, index);
  view_.Add_Node(node);
}

void SystemsTree::Update_System_Node(int index) {
  const model::TVexEnergySystem* system = project_.Get_System(index);
  // Only a system that already has a node is updated; Find_By_Data leaves the match as the found
  // node that Update_Found_Node replaces.
  if (!system || !view_.Find_By_Data(system)) return;
  TVexTreeNode node;
  node.category = Category_Of_Type(system->ApplicationType());
  node.data = system;
  node.imageIndex = kIconSystem;
  node.selectedImageIndex = kIconSystem;
  node.selected = true;
  node.text = System_Node_Text(*system, index);
  // A system whose type has no category keeps its old node.
  if (node.category >= 0) view_.Update_Found_Node(node);
}

void SystemsTree::Update_Root() {
  view_.Update_Root(settings(true));
}

// Linear search by address over system numbers 1 to SystemCount; -1 when nothing matches, as for a
// category node.
int SystemsTree::indexOf(const model::TVexEnergySystem* system) const {
  for (int i = 1; i <= project_.SystemCount(); ++i) {
    if (project_.Get_System(i) == system) return i;
  }
  return -1;
}

OverviewTabs SystemsTree::Refresh() {
  // Cleared first, so that selecting the root or a category leaves no current system; with nothing
  // selected, the previous tabs come back unchanged.
  wizard_.CurrentSystem = -1;
  TVexTreeNode selected;
  if (!view_.Selected_Node(selected)) return tabs_;
  const bool dutyWasActive = tabs_.active == OverviewTab::DutyCycleData;
  OverviewTabs tabs;
  if (selected.category < 0) {
    // The root: the navigation help only.
  } else if (selected.data) {
    tabs.visible = {OverviewTab::MainSystemData, OverviewTab::DutyCycleData};
    // Moving from one system to another keeps the duty cycle tab open if it was.
    tabs.active = dutyWasActive ? OverviewTab::DutyCycleData : OverviewTab::MainSystemData;
    wizard_.CurrentSystem = indexOf(selected.data);
    tabs.applicationType = selected.data->ApplicationType();
  } else if (project_.SystemCount() > 0) {
    std::optional<model::ApplicationType> type;
    for (model::ApplicationType t : model::kApplicationTypes) {
      if (Category_Of_Type(t) == selected.category) type = t;
    }
    tabs.visible = {OverviewTab::Category};
    tabs.active = OverviewTab::Category;
    tabs.categoryCaption = (type ? model::GetApplicationName(*type) : std::string()) + " Systems:";
    tabs.applicationType = type;
  }
  tabs_ = tabs;
  return tabs_;
}

EditAction SystemsTree::Edit_System(EditTrigger trigger) {
  // With no systems the user is offered to add one; No and Abort both give None.
  if (project_.SystemCount() == 0) {
    const MessageAnswer answer =
        messages_.show(MessageKind::Confirmation, kNoSystemsAddOne, MessageButtons::YesNoAbort);
    return answer == MessageAnswer::Yes ? EditAction::AddNew : EditAction::None;
  }
  // Refresh leaves CurrentSystem below 1 whenever the selected node is not a system.
  if (wizard_.CurrentSystem < 1) {
    // A double-click on the root or a category just opens or folds it.
    if (trigger == EditTrigger::Button) messages_.information(kNoSystemSelected);
    return EditAction::None;
  }
  return EditAction::EditCurrent;
}

bool SystemsTree::Has_Current_System() {
  if (wizard_.CurrentSystem >= 1 && wizard_.CurrentSystem <= project_.SystemCount()) return true;
  messages_.information(kNoSystemSelected);
  return false;
}

bool SystemsTree::Remove_System() {
  const int count = project_.SystemCount();
  if (count == 0) {
    messages_.information(kNoSystemsDefined);
    return false;
  }
  const int current = wizard_.CurrentSystem;
  if (current < 1 || current > count) {
    messages_.information(kNoSystemSelected);
    return false;
  }
  if (messages_.show(MessageKind::Confirmation, kDeleteSystem, MessageButtons::YesNo) !=
      MessageAnswer::Yes) {
    return false;
  }
  // The node goes before the project drops the system, while the system's pointer still identifies
  // it.
  if (view_.Find_By_Data(project_.Get_System(current))) view_.Delete_Found_Node();
  project_.Remove_System(current);
  // The systems after it moved down one place: their nodes follow them and
  // keep their place and text.
  for (int b = current + 1; b <= count; ++b) {
    if (!view_.Find_By_Data(project_.Get_System(b))) continue;
    TVexTreeNode node;
    const TreeNode* n = view_.Found();
    node.category = Category_Of_Type(project_.Get_System(b - 1)->ApplicationType());
    node.data = project_.Get_System(b - 1);
    node.imageIndex = n->item.imageIndex;
    node.selectedImageIndex = n->item.selectedImageIndex;
    // Selection is carried over by comparing the tree's selected node with the found one.
    node.selected = tree_.Selected() == n;
    node.text = n->item.text;
    view_.Update_Found_Node(node);
  }
  wizard_.CurrentSystem = -1;
  // When the last system goes, the tree is rebuilt without nodes, and CurrentSystem stays -1.
  if (project_.SystemCount() == 0) Rebuild(false);
  return true;
}

bool SystemsTree::Drop(const TreeNode* source, const TreeNode* target) {
  // Drop is tried only when Begin_Drag accepts the source.
  return view_.Begin_Drag(source) && view_.Drop(target);
}

std::vector<int> Opened_Tree_Order(const model::TVexEnergyProjectAnalysis& project,
                                   model::ProjectType projectType) {
  // Any project that is not multi-system lists just system 1.
  if (projectType != model::ProjectType::MultiSystem) return {1};
  std::vector<int> order;
  // Types whose switch is off are skipped with their systems. With systems 1 and 3 of the first
  // type and 2 of the second, the order is 1, 3, 2.
  for (model::ApplicationType type : model::kApplicationTypes) {
    if (FeatureOff(kTypeCategories[static_cast<size_t>(model::ToNumber(type))].bit)) continue;
    for (int i = 1; i <= project.SystemCount(); ++i) {
      if (project.Get_System(i)->ApplicationType() == type) order.push_back(i);
    }
  }
  return order;
}

std::vector<int> SystemsTree::ReportSystemOrder() {
  std::vector<int> order;
  if (state_.ProjectType != model::ProjectType::MultiSystem) {
    order.push_back(1);
    return order;
  }
  TVexTreeNode node;
  // Walks the nodes in tree order, so a node moved by Drop counts at its new place; root and
  // category nodes match no system and are skipped.
  for (bool more = view_.First(node); more; more = view_.Next(node)) {
    const int index = indexOf(node.data);
    if (index > 0) order.push_back(index);
  }
  return order;
}

}  // namespace korvane::wizard
