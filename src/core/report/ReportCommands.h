#pragma once

#include <string>
#include <string_view>

namespace korvane {
class MessageSink;
}

// The report's four commands as step 5 offers them, what they check before a
// report is prepared, and the texts they show when something fails.

namespace korvane::report {

// Numbered as they always were: the number picks the error text.
enum class ReportCommand { Email = 0, Export = 1, Print = 2, Preview = 3 };

inline constexpr std::string_view kNoActiveProject =
    "There is currently no active project, click on New under the File menu to start a "
    "project.";
inline constexpr std::string_view kNoSystems = "Project does not contain any systems.";
inline constexpr std::string_view kPleaseWait = "Please wait preparing report....";
inline constexpr std::string_view kDefaultReportName = "KORVANE Energy Project";
inline constexpr std::string_view kEmailFailed =
    "An error occurred during the e-mail / export process..";
inline constexpr std::string_view kNoMailProgram =
    "No e-mail program could be started. Please install or set up an e-mail program, or "
    "export the report and attach the file yourself.";

// "An error has occurred " and what was going on.
std::string Command_Error_Text(ReportCommand command);

// Whether a report can be prepared at all; says why not through the sink.
bool May_Run_Report(bool projectActive, int systemCount, MessageSink& messages);

// The name part of the project's file without its extension, or the default
// name for a project that has never been saved.
std::string Default_Report_File_Name(std::string_view projectFileName);

// What a written report calls itself (a PDF's title): the project's name,
// else the report's default file name.
std::string Report_Title(std::string_view projectName, std::string_view projectFileName);

// What the mail hand-off reports, in the words the program has always used
// for its mail errors: "Error detected while sending mail [" TEXT "]". Codes
// 0 to 3 (the user's own cancel among them) say nothing.
std::string Mail_Error_Message(int code);

}  // namespace korvane::report
