/*
 * Tests the static result-label table that ties each result slot to wizard labels and report
 * objects by page and name. RowsAreConsistent checks the rules every row must follow, such as
 * unique names per page and one caption source per value. Further tests check that accessible
 * names are unique per wizard page, spot-check captions and slots for named labels, and list the
 * visible system-tab rows under the edition's feature word.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/FeatureSwitchesForTests.h"
#include "model/ResultSlots.h"
#include "text/Ascii.h"
#include "wizard/ResultLabels.h"

namespace korvane::wizard {
namespace {

using Slot = model::ResultSlot;

TEST(ResultLabels, RowsAreConsistent) {
  // Three records kept while scanning the table: names seen per page (lower-cased), wizard labels
  // counted per slot, and slots that have any label.
  std::set<std::pair<LabelPage, std::string>> names;
  std::map<model::ResultSlot, int> wizardLabelsPerSlot;
  std::set<model::ResultSlot> labelled;
  for (const ResultLabel& label : ResultLabels()) {
    SCOPED_TRACE(std::string(label.name));
    EXPECT_FALSE(label.name.empty());
    // The report matches its names ignoring case.
    EXPECT_TRUE(names.insert({label.page, text::lowerAscii(label.name)}).second)
        << "name twice on a page";
    EXPECT_GE(model::ToNumber(label.slot), 0);
    EXPECT_LT(model::ToNumber(label.slot), model::kResultSlotCount);
    if (label.role == LabelRole::Value) {
      // A value has its caption, or takes it from another slot on its page.
      EXPECT_NE(label.caption.empty(), !label.captionSlot.has_value());
      if (label.captionSlot) {
        EXPECT_NE(label.captionSlot, label.slot);
        // A borrowed caption must come from a different slot that appears as a Text label on the
        // same page.
        const bool captionShown = std::ranges::any_of(ResultLabels(), [&](const ResultLabel& l) {
          return l.page == label.page && l.slot == label.captionSlot && l.role == LabelRole::Text;
        });
        EXPECT_TRUE(captionShown);
      }
    } else {
      EXPECT_TRUE(label.caption.empty());
      EXPECT_FALSE(label.captionSlot.has_value());
    }
    // Unplaced labels may only belong to report pages.
    EXPECT_TRUE(label.role != LabelRole::Unplaced || IsReportPage(label.page));
    for (model::FeatureBit bit : {label.hiddenBy.first, label.hiddenBy.second}) {
      if (bit == model::kNoFeature) continue;
      // Each hiding feature bit must lie in 0..29 and must not be 18 or 21; kNoFeature marks an
      // unused half of the pair.
      EXPECT_TRUE(bit >= 0 && bit <= 29 && bit != 18 && bit != 21) << bit;
    }
    if (!IsReportPage(label.page)) ++wizardLabelsPerSlot[label.slot];
    labelled.insert(label.slot);
  }
  // One slot feeds at most three labels of the wizard.
  for (auto [slot, count] : wizardLabelsPerSlot) EXPECT_LE(count, 3) << model::ToNumber(slot);
  // Every slot has its label, except the catalogue number of the drive
  // selection, which this program never shows.
  for (model::ResultSlot slot : model::kAllResultSlots) {
    // labelled is a set, so count is 0 or 1. CatalogNumber must have no label, and every other
    // slot must have one.
    EXPECT_EQ(labelled.count(slot), slot == model::ResultSlot::CatalogNumber ? 0u : 1u)
        << model::ToNumber(slot);
  }
}

TEST(ResultLabels, AccessibleNamesAreUniqueOnEveryWizardPage) {
  std::set<std::pair<LabelPage, std::string>> seen;
  for (const ResultLabel& label : ResultLabels()) {
    // Only wizard value labels with their own caption get a checked accessible name, and it must
    // be non-empty and unique on its page.
    if (IsReportPage(label.page) || label.role != LabelRole::Value || label.captionSlot) {
      continue;
    }
    const std::string name = AccessibleName(label);
    EXPECT_FALSE(name.empty()) << label.name;
    EXPECT_TRUE(seen.insert({label.page, name}).second) << name;
  }
}

// Looks up a label and reports a miss as a test failure. It then returns a static empty label, so
// the calling test can continue without dereferencing null.
const ResultLabel& at(LabelPage page, std::string_view name) {
  const ResultLabel* label = FindResultLabel(page, name);
  EXPECT_NE(label, nullptr) << name;
  static const ResultLabel none{};
  return label ? *label : none;
}

TEST(ResultLabels, SpotChecksAgainstTheQuotedCaptions) {
  const ResultLabel& present = at(LabelPage::ProjectOverview, "lblStp4_ProjOvrv_EnrgPres_Valu");
  EXPECT_EQ(present.slot, Slot::ProjectEnergyPresent);
  EXPECT_EQ(AccessibleName(present), "Energy Usage Present System:");
  EXPECT_EQ(AccessibleName(at(LabelPage::ProjectOverview, "lblStp4_ProjOvrv_CrbnPres_Valu")),
            "Carbon Footprint Present System:");
  const ResultLabel& asd = at(LabelPage::ProjectOverview, "lblStp4_ProjOvrv_EnrgAsd_Valu");
  EXPECT_EQ(asd.caption, "ASD System:");
  EXPECT_EQ(AccessibleName(at(LabelPage::ProjectOverview, "lblStp4_ProjOvrv_EnrgSave_Valu")),
            "Energy Saved:");
  EXPECT_EQ(AccessibleName(at(LabelPage::SystemCalculation, "lblStp4_SystCalc_PaybEnrg1_Valu")),
            "Energy Saved: Year 1");
  EXPECT_EQ(
      GroupText(at(LabelPage::SystemCalculation, "lblStp4_SystCalc_PaybEstm_Valu").group).caption,
      "Payback Estimation Selected ASD System");
  EXPECT_EQ(GroupText(at(LabelPage::SystemTab, "lblStp3_ProjMgmt_DrivCost_Valu").group).caption,
            "Adjustable Speed Drive Data:");

  // The overview's rows carry the editor's captions.
  EXPECT_EQ(at(LabelPage::SystemTab, "lblStp3_ProjMgmt_MotrEffc_Valu").caption, "Efficiency:");
  EXPECT_EQ(at(LabelPage::SystemTab, "lblStp3_ProjMgmt_UtilRebt_Valu").slot,
            Slot::UtilityIncentive);
  // A caption that is a slot's text names its value.
  const ResultLabel& hours = at(LabelPage::SystemTab, "lblStp3_ProjMgmt_HourValu_Valu");
  EXPECT_EQ(hours.captionSlot, Slot::HoursCaption);
  // A label whose caption comes from a slot takes its accessible name from the caption text passed
  // in.
  EXPECT_EQ(AccessibleName(hours, "Hours per Year:"), "Hours per Year:");
  EXPECT_EQ(at(LabelPage::SystemTab, "lblStp3_ProjMgmt_DaysWeek_Valu").condition,
            model::RowCondition::HoursPerDay);

  // The report, by its names in any case.
  const ResultLabel& saved = at(LabelPage::ReportSummary, "SUMMARY_PAGE_ENERGY_SAVED_CO2_LABEL");
  EXPECT_EQ(saved.slot, Slot::ProjectCo2Savings);
  EXPECT_EQ(saved.caption, "Carbon Dioxide Savings:");
  EXPECT_EQ(at(LabelPage::ReportSummary, "Co2Label").slot, Slot::Co2Basis);
  EXPECT_EQ(at(LabelPage::ReportSystemData, "CO2LABEL").slot, Slot::Co2Basis);
  EXPECT_EQ(at(LabelPage::ReportSystemData, "Field_TotalPaybackY203").condition,
            model::RowCondition::YearlyPowerIncentive);
  EXPECT_EQ(at(LabelPage::ReportSystemData, "Field_SavingsTotalTotal").slot,
            Slot::EnergySavingsQty);
  EXPECT_EQ(at(LabelPage::ReportCharts3, "Application_Name6").slot, Slot::Identification);
  // A name that belongs to a different report page is not found on the summary page.
  EXPECT_EQ(FindResultLabel(LabelPage::ReportSummary, "Field_Savings01"), nullptr);
}

TEST(ResultLabels, TheSystemTabShowsTheRowsOfTheEdition) {
  // Sets the edition's feature word for this scope only, so SwitchedOff hides the rows this
  // edition leaves out. The remaining own-caption rows must appear in table order.
  model::testing::ScopedFeatureWord edition(model::kEditionFeatureWord);
  std::vector<std::string> captions;
  for (const ResultLabel& label : ResultLabels()) {
    if (label.page == LabelPage::SystemTab && label.role == LabelRole::Value &&
        !label.captionSlot && !model::SwitchedOff(label.hiddenBy)) {
      captions.emplace_back(label.caption);
    }
  }
  EXPECT_EQ(captions,
            (std::vector<std::string>{"Name:", "Type:", "Flow Control:", "Efficiency:", "Power:",
                                      "Drive Cost:", "Install Cost:", "# Systems:",
                                      "Days per Week:", "Weeks per Year:", "Utility Incentive:"}));
}

}  // namespace
}  // namespace korvane::wizard
