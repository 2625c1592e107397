/*
 * Tests the project-file writer: saving a project with one reference fan must match a stored
 * sample file byte for byte, and each later test checks one rule of the text. The rules covered
 * are empty headings, block order across several systems, the Windows-1252 encoding and the
 * file-dialog filter string. WriterTest builds the catalogue, preferences and header once per
 * test. Each test then adds fans and passes everything to the writer through sources(), so a
 * header change made after adding fans still shows up in the next call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "CatalogueFixture.h"
#include "ReferenceSystem.h"
#include "Samples.h"
#include "ScratchFiles.h"
#include "model/ParameterCatalogue.h"
#include "projectfile/ProjectFileWriter.h"
#include "text/Cp1252.h"

namespace korvane::projectfile {
namespace {

namespace fs = std::filesystem;

using korvane::testing::readBytes;

// Fixture whose SetUp fills every input of the writer with fixed values. The byte-for-byte test
// depends on each of these values, so changing any one of them means regenerating the sample file.
class WriterTest : public korvane::testing::CatalogueFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(buildCatalogue());
    // The rates are kept as typed text, so "0.1" and "0.10" are written as they stand; the utility
    // incentive is left empty on purpose.
    catalogue.Bound_Edit(model::kPrmEnergyRate)->setText("0.1");
    catalogue.Bound_Edit(model::kPrmAlternateRate)->setText("0.10");
    catalogue.Bound_Edit(model::kPrmDemandCharge)->setText("0");
    catalogue.Bound_Edit(model::kPrmUtilityIncentive)->setText("");
    korvane::testing::setFactoryFanCurves(project);

    prefs.customCurrency = "-";
    prefs.customTitles = {"Custom 1", "Custom 2"};
    header.projectName = "Reference fan retrofit";
    header.contact = "J. Smith";
    header.company = "Acme Plant Services";
    header.title = "Engineer";
    header.address = "1 Main Street";
    header.city = "Springfield";
    header.state = "IL";
    header.zip = "62701";
    header.country = "USA";
    header.telArea = "217";
    header.telNumber = "555-0100";
    header.faxNumber = "555-0101";
    header.email = "j.smith@example.com";
    header.utilityName = "City Power";
  }

  // Adds the worked reference fan, then overrides its name, minimum head and motor FLA with the
  // values the sample file was written from.
  model::TVexEnergySystemAnalysis& addFan() {
    auto& fan = korvane::testing::addReferenceFan(project);
    fan.Set_Identification("Supply fan 1");
    fan.Set_MinimumHead(10);
    fan.Set_MotorFla(4);
    return fan;
  }

  // Bundles the current fixture state into a new ProjectFileSources on each call. The date is a
  // fixed string, so the output never depends on the clock.
  ProjectFileSources sources() { return {project, catalogue, prefs, header, "7/27/2009"}; }

  model::EnergyModel model;
  model::TVexEnergyProjectAnalysis& project = model.project;
  preferences::PreferenceValues prefs;
  ProjectHeader header;
};

TEST_F(WriterTest, WritesTheReferenceProjectByteForByte) {
  KORVANE_SKIP_WITHOUT_SAMPLES();
  addFan();
  const korvane::testing::ScratchDir scratch("writer");
  const fs::path& dir = scratch.path();
  const fs::path file = dir / "reference.ESEProj";
  // The save must succeed without showing any message before the bytes are compared with the
  // sample.
  ASSERT_TRUE(WriteProjectFile(file, sources(), messages));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(readBytes(file), readBytes(korvane::testing::kSamplesDir / "reference-fan.ESEProj"));

  // Saving again replaces the file and leaves nothing else behind.
  header.projectName = "Second save";
  // A second save to the same path must overwrite the file in place.
  ASSERT_TRUE(WriteProjectFile(file, sources(), messages));
  EXPECT_NE(readBytes(file).find("[PROJECT]\r\nSecond save\r\n"), std::string::npos);
  // Exactly one entry left in the scratch directory proves that no temporary or backup file
  // survives the save.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(WriterTest, AFailedSaveSaysSoAndWritesNothing) {
  addFan();
  // The parent directory does not exist, so opening the file fails. The writer must report one
  // warning and create nothing.
  const fs::path file = fs::temp_directory_path() / "korvane-no-such-dir" / "x.ESEProj";
  EXPECT_FALSE(WriteProjectFile(file, sources(), messages));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "FILE ERROR !");
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(WriterTest, EmptyValuesLeaveTheHeadingAlone) {
  header.projectName.clear();
  prefs.customCurrency.clear();
  // Project_File_Text builds the same text as the file without touching disk. An empty value
  // writes no line, so its heading is followed directly by the next heading.
  const std::string text = Project_File_Text(sources());
  EXPECT_NE(text.find("[PROJECT]\r\n[POWER]\r\n"), std::string::npos);
  EXPECT_NE(text.find("[CUSTOM CURRENCY]\r\n[DIMENSION MODE]\r\n"), std::string::npos);
  EXPECT_EQ(text.find("[SYSTEM ITEM START]"), std::string::npos);
  // With no systems, the text must end at the last efficiency curve: ten values with four decimals
  // each and no system block after it.
  const std::string last = "[CUSTOM2 EFFICIENCY]\r\n" + std::string(
                                                            "1.0000,1.0000,1.0000,1.0000,"
                                                            "1.0000,1.0000,1.0000,1.0000,"
                                                            "1.0000,1.0000\r\n");
  EXPECT_EQ(text.substr(text.size() - last.size()), last) << "no system, no trailing block";

  // One fan with an empty name still writes a system block. The text then ends with a blank line,
  // i.e. two CRLF pairs.
  addFan().Set_Identification("");
  const std::string withSystem = Project_File_Text(sources());
  EXPECT_NE(withSystem.find("[SYSTEM ITEM START]\r\nATP=0\r\n"), std::string::npos);
  EXPECT_EQ(withSystem.substr(withSystem.size() - 4), "\r\n\r\n");
}

TEST_F(WriterTest, BlocksFollowTheTreeOrderOfAProjectOfSeveralSystems) {
  for (const char* name : {"one", "two", "three"}) addFan().Set_Identification(name);
  header.projectType = model::ProjectType::MultiSystem;
  // In a multi-system project, systemOrder lists the system numbers in tree order. Here 3,1,2 must
  // put "three" before "one" before "two".
  header.systemOrder = {3, 1, 2};
  const std::string text = Project_File_Text(sources());
  const auto three = text.find("APP=three");
  const auto one = text.find("APP=one");
  const auto two = text.find("APP=two");
  EXPECT_LT(three, one);
  EXPECT_LT(one, two);
  EXPECT_NE(text.find("[PROJECT-TYPE]\r\n1\r\n"), std::string::npos);

  header.projectType = model::ProjectType::SingleSystem;
  // A single-system project reports only system 1, however many systems exist. A multi-system
  // project with no stored order falls back to 1..n, here 1,2,3.
  EXPECT_EQ(ReportSystemOrder(sources()), std::vector<int>{1});
  header.projectType = model::ProjectType::MultiSystem;
  header.systemOrder.clear();
  EXPECT_EQ(ReportSystemOrder(sources()), (std::vector<int>{1, 2, 3}));
}

TEST_F(WriterTest, TextIsWrittenInWindows1252) {
  addFan().Set_Identification("Lüfter € 2 ✓");
  // utf8ToCp1252 maps ü to byte FC and € to byte 80. The check mark has no Windows-1252 byte, so
  // it becomes '?'. The reverse conversion then restores the first two.
  const std::string bytes = text::utf8ToCp1252(Project_File_Text(sources()));
  EXPECT_NE(bytes.find("APP=L\xFC"
                       "fter \x80 2 ?\r\n"),
            std::string::npos);
  EXPECT_EQ(text::cp1252ToUtf8("L\xFC"
                               "fter \x80"),
            "Lüfter €");
}

TEST(ProjectFileFilter, BuildsTheDialogFilters) {
  // Each filter is "description (*.ext;...)|*.ext;...|". Empty extensions are skipped, an empty
  // description drops the leading text, and a list with no usable extension gives an empty string.
  EXPECT_EQ(ProjectFileFilter("Energy Files", {"ESEProj", ""}),
            "Energy Files (*.ESEProj)|*.ESEProj|");
  EXPECT_EQ(ProjectFileFilter("KORVANE Energy File Files", {"ESEProj"}),
            "KORVANE Energy File Files (*.ESEProj)|*.ESEProj|");
  EXPECT_EQ(ProjectFileFilter("", {"a", "b"}), "(*.a;*.b)|*.a;*.b|");
  EXPECT_EQ(ProjectFileFilter("X", {""}), "");
}

}  // namespace
}  // namespace korvane::projectfile
