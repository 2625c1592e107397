/*
 * Runs xdg-email as a child process with the message on its command line, waits for it to finish,
 * and turns its exit status into the mail result codes. A missing attachment, a failed start, a
 * timeout or a crash give a code without any exit code being read.
 */
#include "gui/report/MailHandOff.h"

#include <QFileInfo>
#include <QProcess>

namespace korvane::gui {

namespace {

constexpr int kNoMailProgram = -1;
constexpr int kInvalidMessage = 17;
constexpr int kAttachmentNotFound = 11;
constexpr int kAttachmentOpenFailure = 12;
// The mail program is started in the background; xdg-email returns at once.
constexpr int kHandOffMilliseconds = 30000;

}  // namespace

XdgEmailHandOff::XdgEmailHandOff(QString program) : program_(std::move(program)) {}

QStringList XdgEmailHandOff::Arguments(const MailMessage& message) {
  // Options come first and the trimmed recipient last. Example: a message with only the subject
  // "Report" gives --utf8 --subject Report.
  QStringList arguments{QStringLiteral("--utf8")};
  if (!message.subject.isEmpty()) arguments << QStringLiteral("--subject") << message.subject;
  if (!message.body.isEmpty()) arguments << QStringLiteral("--body") << message.body;
  if (!message.attachment.isEmpty()) {
    arguments << QStringLiteral("--attach") << message.attachment;
  }
  // Without an address the mail program opens with the recipient to fill in.
  if (!message.to.trimmed().isEmpty()) arguments << message.to.trimmed();
  return arguments;
}

int XdgEmailHandOff::Result_Code(int exitCode) {
  switch (exitCode) {
    case 0:
      return 0;
    case 1:
      return kInvalidMessage;
    case 2:
      return kAttachmentNotFound;
    case 5:
      return kAttachmentOpenFailure;
    default:
      return kNoMailProgram;
  }
}

int XdgEmailHandOff::send(const MailMessage& message) {
  if (!message.attachment.isEmpty() && !QFileInfo::exists(message.attachment)) {
    return kAttachmentNotFound;
  }
  QProcess process;
  process.setProgram(program_);
  process.setArguments(Arguments(message));
  process.start();
  // A process that does not start, or still runs after 30 seconds, is killed and counts as no mail
  // program.
  if (!process.waitForStarted() || !process.waitForFinished(kHandOffMilliseconds)) {
    process.kill();
    return kNoMailProgram;
  }
  if (process.exitStatus() != QProcess::NormalExit) return kNoMailProgram;
  return Result_Code(process.exitCode());
}

}  // namespace korvane::gui
