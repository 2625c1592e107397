#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace korvane::gui {

// A message for the desktop's mail program to compose: the user sees it,
// edits it and sends it there.
struct MailMessage {
  QString to;  // may be empty: the message then has no recipient
  QString subject;
  QString body;
  QString attachment;  // full path; empty for none
};

// Hands a message over to the mail program. The result uses the program's
// mail result codes: 0 done, 3 or less no message, above 3 an error whose
// words Mail_Error_Message gives, and -1 when no mail program could be started.
class MailHandOff {
 public:
  virtual ~MailHandOff() = default;
  virtual int send(const MailMessage& message) = 0;
};

// Through xdg-email, which opens the desktop's mail program with the message
// composed. Its exit codes map onto the mail result codes:
//   0 done                                  -> 0
//   1 a malformed command line              -> 17 INVALID MESSAGE
//   2 a file given does not exist           -> 11 ATTACHMENT NOT FOUND
//   3 a tool it needs is missing            -> -1 (no mail program)
//   4 the mail program could not be started -> -1 (no mail program)
//   5 a file given cannot be read           -> 12 ATTACHMENT OPEN FAILURE
//   xdg-email itself missing or crashing    -> -1 (no mail program)
// An attachment that is gone before the hand-off is 11 without asking.
class XdgEmailHandOff : public MailHandOff {
 public:
  // The program and how it is run; tests put a script of their own here.
  explicit XdgEmailHandOff(QString program = QStringLiteral("xdg-email"));
  int send(const MailMessage& message) override;

  static QStringList Arguments(const MailMessage& message);
  static int Result_Code(int exitCode);

 private:
  QString program_;
};

}  // namespace korvane::gui
