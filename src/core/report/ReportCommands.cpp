/*
 * Turns report command outcomes into what the user sees: the failure text of each command, the
 * checks before a report is prepared, a written report's default file name and title, and the
 * wording of mail hand-off result codes. The functions share no state and depend only on their
 * arguments and the header's constants.
 */
#include "report/ReportCommands.h"

#include <filesystem>

#include "platform/MessageSink.h"

namespace korvane::report {

std::string Command_Error_Text(ReportCommand command) {
  std::string text = "An error has occurred ";
  // Preview breaks out of the switch, so it ends with the print-preview text below, as does any
  // value outside the four commands.
  switch (command) {
    case ReportCommand::Email:
      return text + "while e-mailing.";
    case ReportCommand::Export:
      return text + "while exporting the active report.";
    case ReportCommand::Print:
      return text + "while printing.";
    case ReportCommand::Preview:
      break;
  }
  return text + "during print preview.";
}

// The project check comes first, so without a project only that message shows, even when there are
// also no systems.
bool May_Run_Report(bool projectActive, int systemCount, MessageSink& messages) {
  if (!projectActive) {
    messages.show(MessageKind::Plain, kNoActiveProject, MessageButtons::Ok);
    return false;
  }
  if (systemCount < 1) {
    messages.show(MessageKind::Plain, kNoSystems, MessageButtons::Ok);
    return false;
  }
  return true;
}

std::string Default_Report_File_Name(std::string_view projectFileName) {
  // For example "reports/Plant A.kvp" gives "Plant A"; an empty file name has an empty stem and so
  // gets the default name.
  const std::string stem = std::filesystem::path(projectFileName).stem().string();
  return stem.empty() ? std::string(kDefaultReportName) : stem;
}

std::string Report_Title(std::string_view projectName, std::string_view projectFileName) {
  return projectName.empty() ? Default_Report_File_Name(projectFileName) : std::string(projectName);
}

namespace {

struct MailError {
  int code;
  std::string_view text;
};

// The mail hand-off's result codes and their words; any other code is "UNKNOWN".
constexpr MailError kMailErrors[] = {
    {4, "DISK FULL"},
    {5, "INSUFFICIENT MEMORY"},
    {6, "ACCESS DENIED"},
    {8, "TOO MANY SESSIONS"},
    {9, "TOO MANY FILES"},
    {10, "TOO MANY RECIPIENTS"},
    {11, "ATTACHMENT NOT FOUND"},
    {12, "ATTACHMENT OPEN FAILURE"},
    {13, "ATTACHMENT WRITE FAILURE"},
    {14, "UNKNOWN RECIPIENT"},
    {15, "NO MESSAGES / BAD RECIPIENT"},
    {16, "NO MESSAGES / BAD RECIPIENT"},
    {17, "INVALID MESSAGE"},
    {18, "MESSAGE TOO BIG"},
    {19, "INVALID SESSION"},
    {20, "MAIL TYPE NOT SUPPORTED"},
    {21, "AMBIGUOUS RECIPIENT"},
    {22, "MESSAGE IN USE"},
    {23, "NETWORK FAILURE"},
    {24, "INVALID EDIT FIELDS"},
    {25, "INVALID RECIPIENTS"},
    {26, "NO SUPPORTED"},
};

}  // namespace

std::string Mail_Error_Message(int code) {
  // Every code of 3 or below, negatives included, gives an empty text; a code above 3 that is not
  // in the table, such as 30, reads "UNKNOWN".
  if (code <= 3) return {};
  std::string_view text = "UNKNOWN";
  for (const MailError& e : kMailErrors) {
    if (e.code == code) text = e.text;
  }
  return "Error detected while sending mail [" + std::string(text) + "]";
}

}  // namespace korvane::report
