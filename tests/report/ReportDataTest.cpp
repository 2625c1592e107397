/*
 * Tests the data behind the printed energy report. Report_Pages turns the report options and the
 * record count into the list of page designs. Load_Report_Options and Save_Report_Options keep the
 * options in a settings store. EnergyReportData answers the layout's fields and objects for the
 * selected record, preparing each system only when the selected record changes. The tests also
 * parse the shipped report layout file and check how bracketed expressions in layout text are
 * expanded by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Fakes.h"
#include "ReferenceSystem.h"
#include "SessionFixture.h"
#include "preferences/DisplaySettings.h"
#include "report/EnergyReportData.h"
#include "report/ReportTemplate.h"
#include "wizard/SystemsTree.h"

namespace korvane::report {
namespace {

using charts::ChartKind;
using model::ResultSlot;

// Starts from default options and switches on only the chart indexes given, so an empty list
// leaves every chart off.
ReportOptions onlyCharts(std::initializer_list<size_t> chosen) {
  ReportOptions o;
  o.charts.fill(false);
  for (size_t i : chosen) o.charts[i] = true;
  return o;
}

// Reduces pages to their designs so whole page lists can be compared with one EXPECT_EQ.
std::vector<PageDesign> designs(const std::vector<ReportPage>& pages) {
  std::vector<PageDesign> out(pages.size());
  std::transform(pages.begin(), pages.end(), out.begin(),
                 [](const ReportPage& p) { return p.design; });
  return out;
}

// Without summaryOnly, the summary page comes first and each record then gets its system data page
// and its chart pages. The expected lists fit two charts per page: one chart gives Charts1, three
// or four charts give Charts1 and Charts2, and the default set gives all three chart pages.
TEST(ReportPages, TheOptionsChooseThePages) {
  using enum PageDesign;
  ReportOptions all;
  ReportOptions noSystemData = onlyCharts({0, 1, 2});
  noSystemData.systemData = false;
  ReportOptions summary;
  summary.summaryOnly = true;
  ReportOptions noChartPages;
  noChartPages.chartPages = false;
  // Neither section: the system data pages still print, the chart pages do not.
  ReportOptions neither = noChartPages;
  neither.systemData = false;
  struct Case {
    const char* what;
    ReportOptions options;
    int records;
    std::vector<PageDesign> expected;
  };
  const Case cases[] = {
      {"all charts",
       all,
       3,
       {Summary, SystemData, Charts1, Charts2, Charts3, SystemData, Charts1, Charts2, Charts3,
        SystemData, Charts1, Charts2, Charts3}},
      {"payback only", onlyCharts({0}), 2, {Summary, SystemData, Charts1, SystemData, Charts1}},
      {"four charts", onlyCharts({0, 1, 2, 3}), 1, {Summary, SystemData, Charts1, Charts2}},
      {"no system data, three charts",
       noSystemData,
       3,
       {Summary, Charts1, Charts2, Charts1, Charts2, Charts1, Charts2}},
      {"summary only", summary, 1, {Summary}},
      {"no chart pages", noChartPages, 2, {Summary, SystemData, SystemData}},
      {"no chart chosen", onlyCharts({}), 2, {Summary, SystemData, SystemData}},
      {"neither section", neither, 1, {Summary, SystemData}},
      {"no systems", all, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<ReportPage> pages = Report_Pages(c.options, c.records);
    EXPECT_EQ(designs(pages), c.expected);
    // Each system's pages follow one another, in record order.
    int record = 0;
    for (const ReportPage& p : pages) {
      EXPECT_GE(p.record, record);
      record = p.record;
    }
  }
}

TEST(ReportOptions, KeptInTheSettingsStoreAndOneSectionAlwaysLeft) {
  MemorySettingsStore store;
  // An empty store loads the default options, and a saved set loads back unchanged.
  EXPECT_EQ(Load_Report_Options(store), ReportOptions{});
  ReportOptions o = onlyCharts({1, 4});
  o.summaryOnly = true;
  o.systemData = false;
  Save_Report_Options(store, o);
  EXPECT_EQ(Load_Report_Options(store), o);
  // Saving summaryOnly as true writes "0" under PR2.
  EXPECT_EQ(store.readValue("PRG", "PR2"), "0");
  // The full report wins when both are set.
  store.writeFlag("PRG", "PR2", true);
  EXPECT_FALSE(Load_Report_Options(store).summaryOnly);

  ReportOptions both;
  both.systemData = false;
  // Switching off system data while chart pages stay on needs no message, so the result is empty.
  EXPECT_FALSE(keepOneSection(both, ReportSection::SystemData));
  both.chartPages = false;
  // Switching off the last remaining section returns kOneSectionNeeded and switches system data
  // back on, leaving the chart pages off.
  EXPECT_EQ(keepOneSection(both, ReportSection::ChartPages), kOneSectionNeeded);
  EXPECT_TRUE(both.systemData);
  EXPECT_FALSE(both.chartPages);
  // chosenCharts lists the enabled charts in index order, not in the order they were passed: index
  // 0 (Payback) comes before index 5 (EnergySavings).
  EXPECT_EQ(chosenCharts(onlyCharts({5, 0})),
            (std::vector<ChartKind>{ChartKind::Payback, ChartKind::EnergySavings}));
}

// Fixture that starts a session with factory curves. data() builds the display settings from the
// current values and project, then wraps them with the given record order and options in a fresh
// EnergyReportData.
class ReportData : public testing::SessionFixture {
 protected:
  void SetUp() override {
    start();
    testing::setFactoryFanCurves(project);
  }

  model::TVexEnergySystemAnalysis& addFan(const std::string& name) {
    auto& fan = testing::addReferenceFan(project);
    fan.Set_Identification(name);
    return fan;
  }

  EnergyReportData data(std::vector<int> order, ReportOptions options = {}) {
    const auto display =
        preferences::BuildDisplaySettings(values, project, session.procedures.numberFormat());
    return EnergyReportData(
        ReportSources{project, session.catalogue, session.header, values, display.results},
        std::move(order), options);
  }
};

// Three fans cover both ways of entering operating hours. Time percents 3 to 9 are zeroed by the
// loop below, so only the first two flow points carry time.
TEST_F(ReportData, OperatingHoursOfBothModes) {
  auto& perYear = addFan("Per year");
  perYear.Set_HoursPerYearMode(1);
  perYear.Set_HoursPerYear(4000);
  perYear.Set_TimePercent(1, 25);
  perYear.Set_TimePercent(2, 75);
  auto& perDay = addFan("Per day");
  perDay.Set_HoursPerYearMode(0);
  perDay.Set_TimePercent(1, 25);
  perDay.Set_TimePercent(2, 75);
  auto& shortWeek = addFan("Short week");
  shortWeek.Set_HoursPerDay(10);
  shortWeek.Set_DaysPerWeek(5);
  shortWeek.Set_WeeksPerYear(50);
  shortWeek.Set_TimePercent(1, 5);
  shortWeek.Set_TimePercent(2, 95);
  for (int i = 4; i <= 10; ++i) {
    for (auto* s : {&perYear, &perDay, &shortWeek}) s->Set_TimePercent(i - 1, 0);
  }

  struct Case {
    int record;
    const char* field;
    const char* text;
  };
  // Per year: 4000 hours split 25/75 gives 1000 and 3000 hours. Per day: 8760 hours split 25/75
  // gives 2190 and 6570. Short week: 10 h × 5 days × 50 weeks = 2500 hours, and 5 % of that is
  // 125. Unused operation lines and labels read as a single space.
  const Case cases[] = {
      {0, "Field_TimeHFlow100", "1000"},
      {0, "Field_TimeHFlow90", "3000"},
      {0, "Field_TotalHours", "4000 Hrs"},
      {0, "Field_Opr_Label1", "Hours per Year of Operation:"},
      {0, "Field_Operation01", "4000 Hours"},
      {0, "Field_Operation02", " "},
      {0, "Field_Opr_Label3", " "},
      {0, "Field_TotHours_Label", "Total Hours:"},
      {1, "Field_TotalHours", "8760 Hours/Year"},
      {1, "Field_TimeHFlow100", "2190"},
      {1, "Field_TimeHFlow90", "6570"},
      {1, "Field_Opr_Label2", "Days per Week of Operation:"},
      {1, "Field_Operation01", "24 Hours"},
      {1, "Field_Operation02", "7 Days"},
      {1, "Field_Operation03", "52 Weeks"},
      {2, "Field_TotalHours", "2500 Hours/Year"},
      {2, "Field_TimeHFlow100", "125"},
      {2, "Field_TimeFlow100", "5 %"},
      {2, "Field_Flow100", "100 %"},
      {2, "Field_TimeHFlow10", "0"},
  };
  EnergyReportData d = data({1, 2, 3});
  for (const Case& c : cases) {
    d.Select_Record(c.record);
    EXPECT_EQ(d.Field_Value(c.field), c.text) << "record " << c.record << " " << c.field;
  }
}

// The pump is added first, so it is system 1, and the boiler fan is system 2.
TEST_F(ReportData, RecordsFollowTheTreeOrderAndRecalculateOnlyOnAChange) {
  auto& pump = addFan("Cooling water pump");
  pump.Set_ApplicationType(model::ApplicationType::Pump);
  pump.Set_FlowControl(model::FlowControl::InletVaneOrValve);
  addFan("Boiler fan");
  session.header.projectType = model::ProjectType::MultiSystem;
  // Opened_Tree_Order gives the system numbers in tree order, 2 then 1 here, and only system 1 for
  // a single-system project.
  const std::vector<int> order = wizard::Opened_Tree_Order(project, session.header.projectType);
  ASSERT_EQ(order, (std::vector<int>{2, 1}));
  EXPECT_EQ(wizard::Opened_Tree_Order(project, model::ProjectType::SingleSystem),
            (std::vector<int>{1}));

  EnergyReportData d = data(order);
  std::vector<int> prepared;
  // Prepare_System is replaced by a recorder. Walking all nine pages must prepare each system
  // once, in record order, which shows that a repeated record does not recalculate.
  d.Prepare_System = [&](int s) { prepared.push_back(s); };
  for (const ReportPage& page : d.Pages()) {
    d.Select_Record(page.record);
    d.Field_Value("Application_Name");
  }
  EXPECT_EQ(prepared, (std::vector<int>{2, 1}));
  d.Select_Record(0);
  // Field names are matched ignoring case, and a numeric suffix such as "6" still resolves to the
  // application name.
  EXPECT_EQ(d.Field_Value("application_name"), "Boiler fan");
  EXPECT_EQ(d.Field_Value("SYSTEM_ID02"), "Fan System");
  d.Select_Record(1);
  EXPECT_EQ(d.Field_Value("Application_Name6"), "Cooling water pump");
  // Record 1 maps to system 1 because the order is {2, 1}.
  EXPECT_EQ(d.Current_System(), 1);
  EXPECT_EQ(d.Field_Value("No_Such_Field"), "");
  // Nine pages: one summary page plus, for each of the two records, a system data page and three
  // chart pages.
  EXPECT_EQ(d.Pages().size(), 9u);
}

TEST_F(ReportData, SummaryObjectsAndTheUtilityIncentiveOfOneSystem) {
  auto& fan = addFan("Supply fan");
  fan.Set_PowerIncentive(50);
  values.companyInformation = "Acme Drives\nSpringfield";
  values.preparedBy = "J. Engineer";
  session.header.projectName = "Mill upgrade";
  session.header.utilityName = "City Power";
  session.header.contact = "Ann Lee";
  session.header.city = "Springfield";
  session.header.state = "IL";
  session.header.zip = "62701";

  EnergyReportData d = data({1});
  d.Select_Record(0);
  // Both the project name and the project number objects show the project name.
  EXPECT_EQ(d.Object_Content("Project_Name_Field").text, "Mill upgrade");
  EXPECT_EQ(d.Object_Content("PROJECT_NO_FIELD").text, "Mill upgrade");
  EXPECT_EQ(d.Object_Content("Summary_Page_Utility_Label").text, "City Power");
  EXPECT_EQ(d.Object_Content("Summary_Page_Base_Rate_Label").text, "$ 0.10");
  EXPECT_EQ(d.Object_Content("Company_Info_Field").text, "Acme Drives\nSpringfield");
  EXPECT_EQ(d.Object_Content("PrepBy_Info_Field").text, "J. Engineer");
  // The customer block joins the contact on one line and "city, state zip" on the next.
  EXPECT_EQ(d.Object_Content("Customer_Info_Field").text, "Ann Lee\nSpringfield, IL 62701");
  EXPECT_EQ(d.Object_Content("Co2Label").text, d.Slots().Text(ResultSlot::Co2Basis));
  EXPECT_EQ(d.Object_Content("Summary_Page_Simple_Payback_Label").text,
            d.Slots().Text(ResultSlot::ProjectPayback));
  // With one system, the summary shows that system's utility incentive as "50.0 $/HP", and the
  // utility label is visible.
  EXPECT_EQ(d.Object_Content("Summury_Page_Utility_Incentive_Label").text, "50.0 $/HP");
  EXPECT_TRUE(d.Object_Content("Utility_Label_Main").visible);
  EXPECT_TRUE(d.Object_Content("To_Field").visible);
  // No logo file is set, so the logo object is hidden.
  EXPECT_FALSE(d.Object_Content("Company_Logo_Field").visible);
  // An unknown object has no text at all, which differs from the empty text some known objects
  // get.
  EXPECT_FALSE(d.Object_Content("Unknown_Object").text);
  d.Set_Rtf_Export(true);
  // RTF export hides Frame1.
  EXPECT_FALSE(d.Object_Content("Frame1").visible);

  values.customerBlock = false;
  values.companyLogoFile = "/no/such/logo.png";
  addFan("Return fan");
  // With two systems, the single-system incentive and utility label are blanked. With the customer
  // block switched off, the customer text is empty and Shape2 is hidden.
  EnergyReportData two = data({1, 2});
  two.Select_Record(0);
  EXPECT_EQ(two.Object_Content("Summury_Page_Utility_Incentive_Label").text, "");
  EXPECT_FALSE(two.Object_Content("Utility_Label_Main").visible);
  EXPECT_EQ(two.Object_Content("Customer_Info_Field").text, "");
  EXPECT_FALSE(two.Object_Content("Shape2").visible);
  EXPECT_TRUE(two.Object_Content("Frame1").visible);
  // The logo path is handed on as given, even though no such file exists.
  EXPECT_EQ(two.Object_Content("Company_Logo_Field").pictureFile, "/no/such/logo.png");
}

TEST_F(ReportData, SystemDataFields) {
  auto& fan = addFan("Supply fan");
  fan.Set_CatalogNumber("VFD-40");
  // Point 2's alternate rate turns Field_Rate90 to "A", while Field_Rate100 keeps "B".
  fan.Set_AltRateAtPoint(2, 1);
  fan.Set_PowerIncentive(25);
  fan.Set_PowerIncentiveOneTime(1);
  EnergyReportData d = data({1});
  d.Select_Record(0);
  const model::ResultSlotTable& slots = d.Slots();
  EXPECT_EQ(d.Field_Value("Field_MotorData02"), slots.Text(ResultSlot::MotorPower));
  EXPECT_EQ(d.Field_Value("Field_DriveData01"), slots.Text(ResultSlot::DriveCost));
  EXPECT_EQ(d.Field_Value("Field_TotalPaybackTTotal01"), slots.Text(ResultSlot::NetCashTotalQty));
  // The year-1 incentive field mirrors the incentive slot's text.
  EXPECT_EQ(d.Field_Value("Field_TotalPaybackY103"), slots.Text(ResultSlot::IncentivesYear1Qty));
  EXPECT_EQ(d.Field_Value("Field_UtilityData01"), "$ 0.10");
  EXPECT_EQ(d.Field_Value("Field_UtilityData04"), "25.0 $/HP");
  EXPECT_EQ(d.Field_Value("Field_Rate100"), "B");
  EXPECT_EQ(d.Field_Value("Field_Rate90"), "A");
  EXPECT_EQ(d.Field_Value("Field_Catalog01Label"), "Catalog Number:");
  EXPECT_EQ(d.Field_Value("Field_Catalog01"), "VFD-40");
  // Years 2 to 5 of a one-time incentive stay empty.
  EXPECT_EQ(d.Field_Value("Field_TotalPaybackY203"), "");

  // A yearly incentive fills years 2 to 5 too, so the year-5 field is non-empty and equals its
  // slot.
  fan.Set_PowerIncentiveOneTime(0);
  EnergyReportData yearly = data({1});
  yearly.Select_Record(0);
  EXPECT_EQ(yearly.Field_Value("Field_TotalPaybackY503"),
            yearly.Slots().Text(ResultSlot::IncentivesYear5Qty));
  EXPECT_FALSE(yearly.Field_Value("Field_TotalPaybackY503").empty());
}

TEST_F(ReportData, ChosenChartsFillThePicturesWithoutGaps) {
  addFan("Supply fan");
  // With only chart 0 chosen, Energy_Picture1 holds the payback chart and Energy_Picture2 is
  // hidden with no chart.
  EnergyReportData d = data({1}, onlyCharts({0}));
  d.Select_Record(0);
  const ObjectContent first = d.Object_Content("Energy_Picture1");
  ASSERT_TRUE(first.chart);
  EXPECT_EQ(first.chart->kind, ChartKind::Payback);
  EXPECT_FALSE(d.Object_Content("Energy_Picture2").visible);
  EXPECT_FALSE(d.Object_Content("Energy_Picture2").chart);

  // Charts 3 and 5 are packed into pictures 1 and 2 with no gap, and picture 3 stays hidden.
  // Picture names match ignoring case.
  EnergyReportData later = data({1}, onlyCharts({3, 5}));
  later.Select_Record(0);
  EXPECT_EQ(later.Object_Content("ENERGY_PICTURE1").chart->kind, ChartKind::AnnualEnergyUsage);
  EXPECT_EQ(later.Object_Content("energy_picture2").chart->kind, ChartKind::EnergySavings);
  EXPECT_FALSE(later.Object_Content("Energy_Picture3").visible);
}

// Reads the whole layout file at the path KORVANE_REPORT_LAYOUT into a string.
std::string shippedLayout() {
  std::ifstream in(KORVANE_REPORT_LAYOUT);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ReportTemplate, TheShippedLayoutHasFivePagesInsideTheirMargins) {
  std::string error;
  const auto layout = Parse_Report_Template(shippedLayout(), error);
  ASSERT_TRUE(layout) << error;
  ASSERT_EQ(layout->pages.size(), 5u);
  // Page names are found ignoring case. Every object must end inside the printable area, with 1e-9
  // of slack for rounding, and the footer must be the last object on each page.
  for (const char* name : {"Page1", "page2", "PAGE3", "Page4", "Page5"}) {
    const PageTemplate* page = layout->page(name);
    ASSERT_TRUE(page) << name;
    for (const TemplateObject& o : page->objects) {
      SCOPED_TRACE(std::string(name) + " " + o.name + " " + o.text);
      EXPECT_LE(o.box.x + o.box.width, layout->printableWidth() + 1e-9);
      EXPECT_LE(o.box.y + o.box.height, layout->printableHeight() + 1e-9);
    }
    // Every page ends with the footer.
    EXPECT_EQ(page->objects.back().text, "Page [Page#] of [TotalPages#] ");
  }
  EXPECT_FALSE(layout->page("Page6"));
  // Page 1's title band starts 5 mm down.
  const auto& summary = layout->page("Page1")->objects;
  EXPECT_DOUBLE_EQ(summary.front().box.y, 5);
  EXPECT_EQ(summary.front().name, "Company_Logo_Field");
}

// Each parse error names the 1-based line it occurs on. A file with no page at all gets "no page"
// without a line number.
TEST(ReportTemplate, AFaultyLineIsNamed) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"page P\ntext - 1 2 3 | x", "line 2: an object needs NAME X Y W H"},
      {"page P\nblob - 1 2 3 4", "line 2: unknown word 'blob'"},
      {"text - 1 2 3 4", "line 1: an object before the first page"},
      {"page P\ntext - 1 2 3 4 shiny", "line 2: unknown style 'shiny'"},
      {"page P\nframe - 1 2 3 4 | x", "line 2: only a text or memo has a text"},
      {"page P\ntext - 1 -2 3 4", "line 2: not a size: '-2'"},
      {"paper 10 10 6", "line 1: paper needs WIDTH HEIGHT MARGIN"},
      {"# nothing", "no page"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse_Report_Template(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

TEST(ReportTemplate, ExpressionsAreAnsweredByName) {
  // Answers a data-set field as <name> and Page# as 2; any other expression, such as Date, gets an
  // empty answer.
  const auto answer = [](std::string_view e) -> std::string {
    if (auto field = Data_Set_Field(e)) return "<" + std::string(*field) + ">";
    if (e == "Page#") return "2";
    return {};
  };
  // Each bracketed expression is replaced by its answer. [Date] becomes empty, and the unclosed
  // "[open" is copied as it stands.
  EXPECT_EQ(Expand_Text("[ArrayDS.\"Field_Flow100\"] at [Page#] [Date] [open", answer),
            "<Field_Flow100> at 2  [open");
  // The ArrayDS prefix matches ignoring case. An empty quoted name or a different data set gives
  // no field.
  EXPECT_EQ(Data_Set_Field("arrayds.\"X\""), "X");
  EXPECT_FALSE(Data_Set_Field("ArrayDS.\"\""));
  EXPECT_FALSE(Data_Set_Field("Other.\"X\""));
}

}  // namespace
}  // namespace korvane::report
