/*
 * Tests the report commands' guards and fixed texts. May_Run_Report lets a report start only with
 * an active project and at least one system; otherwise it shows one plain message. The other
 * checks pin down the error texts, the default report file name and how mail result codes become
 * messages.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "report/ReportCommands.h"

namespace korvane::report {
namespace {

using korvane::testing::FakeMessageSink;

TEST(ReportCommands, NothingIsPreparedWithoutAProjectOrSystems) {
  struct Case {
    bool active;
    int systems;
    std::string_view message;  // empty: the report may run
  };
  // Each case gives the expected message; an empty message means May_Run_Report returns true and
  // shows nothing.
  for (const Case& c :
       {Case{false, 3, kNoActiveProject}, Case{true, 0, kNoSystems}, Case{true, 1, {}}}) {
    FakeMessageSink messages;
    EXPECT_EQ(May_Run_Report(c.active, c.systems, messages), c.message.empty());
    if (c.message.empty()) {
      EXPECT_TRUE(messages.shown.empty());
    } else {
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].text, c.message);
      EXPECT_EQ(messages.shown[0].kind, MessageKind::Plain);
    }
  }
}

TEST(ReportCommands, TextsOfTheCommandsAndTheReportName) {
  EXPECT_EQ(Command_Error_Text(ReportCommand::Email), "An error has occurred while e-mailing.");
  EXPECT_EQ(Command_Error_Text(ReportCommand::Export),
            "An error has occurred while exporting the active report.");
  EXPECT_EQ(Command_Error_Text(ReportCommand::Print), "An error has occurred while printing.");
  EXPECT_EQ(Command_Error_Text(ReportCommand::Preview),
            "An error has occurred during print preview.");
  // The default report name is the project file's name without its directory and without its last
  // extension only, so "plant.survey.ESEProj" keeps "plant.survey". An empty path gives the
  // program's default name.
  EXPECT_EQ(Default_Report_File_Name("/home/ann/Mill A.ESEProj"), "Mill A");
  EXPECT_EQ(Default_Report_File_Name("/home/ann/plant.survey.ESEProj"), "plant.survey");
  EXPECT_EQ(Default_Report_File_Name(""), "KORVANE Energy Project");
}

TEST(ReportCommands, MailResultsInTheProgramsWords) {
  // Codes 0 to 3 produce no message. Codes 11, 16 and 17 have their own bracketed names, and any
  // other code such as 7, 27 or 1000 falls back to [UNKNOWN].
  for (int quiet : {0, 1, 2, 3}) EXPECT_EQ(Mail_Error_Message(quiet), "") << quiet;
  EXPECT_EQ(Mail_Error_Message(17), "Error detected while sending mail [INVALID MESSAGE]");
  EXPECT_EQ(Mail_Error_Message(11), "Error detected while sending mail [ATTACHMENT NOT FOUND]");
  EXPECT_EQ(Mail_Error_Message(16),
            "Error detected while sending mail [NO MESSAGES / BAD RECIPIENT]");
  for (int unknown : {7, 27, 1000}) {
    EXPECT_EQ(Mail_Error_Message(unknown), "Error detected while sending mail [UNKNOWN]");
  }
}

}  // namespace
}  // namespace korvane::report
