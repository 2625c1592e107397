/*
 * Tests the mail hand-off, the attachment folder and the e-mail dialog. XdgEmailHandOff runs a
 * shell script written into a temporary folder, and the test reads back the arguments the script
 * recorded and checks how each exit code becomes a result. The report-files helpers are checked
 * for a folder only its owner can use and for the removal of attachments older than a week.
 * EmailReportDialog is then driven through its widgets while FakeMail takes the message, and the
 * test checks what was handed over and which single message, if any, was shown.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "Fakes.h"
#include "FindChild.h"
#include "gui/report/EmailReportDialog.h"
#include "gui/report/MailHandOff.h"
#include "gui/report/ReportFiles.h"
#include "report/ReportCommands.h"

namespace korvane::gui {
namespace {

// A stand-in for xdg-email: writes its arguments, one a line, and exits with
// the code it was made with.
QString fakeMailProgram(const QTemporaryDir& dir, int exitCode) {
  // The script records into a file named "arguments" beside itself, so each call overwrites the
  // previous record and the file must be read right after the send being checked.
  QString path = dir.filePath(QStringLiteral("fake-xdg-email"));
  QFile script(path);
  EXPECT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(
      QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"%1\"\n"
                     "exit %2\n")
          .arg(dir.filePath(QStringLiteral("arguments")))
          .arg(exitCode)
          .toUtf8());
  script.close();
  // Read, write and execute for the owner only; without the execute bit the hand-off could not
  // start the script.
  script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return path;
}

TEST(MailHandOff, TheMessageReachesTheMailProgramAndItsAnswerIsMapped) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString attachment = dir.filePath(QStringLiteral("Mill A.pdf"));
  QFile(attachment).open(QIODevice::WriteOnly);
  // Aggregate order is to, subject, body, attachment, matching the arguments checked below; the
  // empty first field is the recipient.
  const MailMessage message{QString(), QStringLiteral("Energy Savings Report"),
                            QStringLiteral("Dear Ann,\nhere it is."), attachment};

  XdgEmailHandOff ok(fakeMailProgram(dir, 0));
  EXPECT_EQ(ok.send(message), 0);
  QFile arguments(dir.filePath(QStringLiteral("arguments")));
  ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
  // No recipient: the mail program asks for one.
  EXPECT_EQ(QString::fromUtf8(arguments.readAll()),
            QStringLiteral("--utf8\n--subject\nEnergy Savings Report\n--body\nDear Ann,\nhere it "
                           "is.\n--attach\n%1\n")
                .arg(attachment));

  struct Case {
    int exitCode;
    int result;
  };
  // Each pair maps the script's exit code to what send returns: 1 gives 17, 2 gives 11, 3 and 4
  // give -1, 5 gives 12, and exit 0 gave 0 above.
  for (const Case& c : {Case{1, 17}, Case{2, 11}, Case{3, -1}, Case{4, -1}, Case{5, 12}}) {
    XdgEmailHandOff handOff(fakeMailProgram(dir, c.exitCode));
    EXPECT_EQ(handOff.send(message), c.result) << c.exitCode;
  }
  // A program that cannot be started gives -1, the same answer as exit codes 3 and 4.
  EXPECT_EQ(XdgEmailHandOff(dir.filePath(QStringLiteral("no-such-program"))).send(message), -1);
  QFile::remove(attachment);
  // The same hand-off whose script exits 0 now returns 11, so a missing attachment overrides the
  // program's own answer.
  EXPECT_EQ(ok.send(message), 11) << "the attachment went missing";
}

TEST(ReportFiles, AttachmentsWaitInAPrivateFolderForAWeek) {
  // Test mode sends QStandardPaths to test-only locations, so the user's real folders are not
  // touched.
  QStandardPaths::setTestModeEnabled(true);
  const QString folder = Attachment_Folder();
  ASSERT_FALSE(folder.isEmpty());
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
  // Only the owner's bits may be set: read, write and execute for the owner, nothing for group or
  // others.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // The attachment path is the report title with ".pdf" appended, inside the folder.
  EXPECT_EQ(Attachment_Path(folder, QStringLiteral("KORVANE Energy Project")),
            QDir(folder).filePath(QStringLiteral("KORVANE Energy Project.pdf")));

  const QString old = QDir(folder).filePath(QStringLiteral("old.pdf"));
  const QString recent = QDir(folder).filePath(QStringLiteral("recent.pdf"));
  for (const QString& f : {old, recent}) QFile(f).open(QIODevice::WriteOnly);
  const QDateTime now = QDateTime::currentDateTime();
  QFile aged(old);
  ASSERT_TRUE(aged.open(QIODevice::ReadWrite));
  // Eight days old, one past the week; the recent file keeps its fresh modification time.
  aged.setFileTime(now.addDays(-8), QFileDevice::FileModificationTime);
  aged.close();
  // The same now is passed as the reference instant, so the age cut-off is measured from the
  // moment used to age the file.
  Remove_Old_Attachments(folder, now);
  EXPECT_FALSE(QFile::exists(old));
  EXPECT_TRUE(QFile::exists(recent));
  // Deletes the folder and both files so the test leaves nothing in the shared test location.
  QDir(folder).removeRecursively();
}

// Keeps every message it is given and answers with result, so each case decides what the dialog
// sees as the mail program's reply.
class FakeMail : public MailHandOff {
 public:
  int send(const MailMessage& message) override {
    sent.push_back(message);
    return result;
  }
  std::vector<MailMessage> sent;
  int result = 0;
};

TEST(EmailReportDialog, CreateHandsTheReportOverAndSaysWhatWentWrong) {
  struct Case {
    const char* what;
    bool attachmentWritten;
    int result;
    MessageKind kind;  // of the one message shown
    std::string message;
  };
  // Results follow the hand-off mapping tested above: 0 handed over, 1 cancelled, 17 refused, -1
  // no program; an empty expected message means nothing may be shown.
  const Case cases[] = {
      {"handed over", true, 0, MessageKind::Plain, ""},
      {"cancelled in the mail program", true, 1, MessageKind::Plain, ""},
      {"the mail program refused it", true, 17, MessageKind::Error,
       "Error detected while sending mail [INVALID MESSAGE]"},
      {"no mail program", true, -1, MessageKind::Information, std::string(report::kNoMailProgram)},
      {"the export failed", false, 0, MessageKind::Warning, std::string(report::kEmailFailed)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeMail mail;
    mail.result = c.result;
    korvane::testing::FakeMessageSink messages;
    EmailReportDialog dialog(mail, messages);
    // Replaces the export of the attachment; returning an empty path makes the case behave as a
    // failed export.
    dialog.PrepareAttachment = [&] {
      return c.attachmentWritten ? QStringLiteral("/tmp/x/Mill.pdf") : QString();
    };
    // The address given here must appear in the To field.
    dialog.Prepare_Show(QStringLiteral("ann@example.com"));
    dialog.show();
    auto* to = korvane::testing::child<QLineEdit>(dialog, "edtEmailTo");
    EXPECT_EQ(to->text(), "ann@example.com");
    EXPECT_EQ(korvane::testing::child<QLineEdit>(dialog, "edtEmailSubject")->text(),
              "Energy Savings Report");
    QTest::keyClicks(korvane::testing::child<QPlainTextEdit>(dialog, "memEmailMessage"), "Hi");
    korvane::testing::child<QPushButton>(dialog, "bibCreateEmail")->click();
    EXPECT_FALSE(dialog.isVisible()) << "closes in every case";
    // A failed export must send nothing, so the sent message and the status are checked only when
    // the attachment was written.
    if (c.attachmentWritten) {
      ASSERT_EQ(mail.sent.size(), 1u);
      EXPECT_EQ(mail.sent[0].to, "ann@example.com");
      EXPECT_EQ(mail.sent[0].body, "Hi");
      EXPECT_EQ(mail.sent[0].attachment, "/tmp/x/Mill.pdf");
      // The status reads "OK" in every case that reached the mail hand-off, even when the program
      // refused the message or was missing.
      EXPECT_EQ(dialog.status(), "OK");
    } else {
      EXPECT_TRUE(mail.sent.empty());
    }
    if (c.message.empty()) {
      EXPECT_TRUE(messages.shown.empty());
    } else {
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].kind, c.kind);
      EXPECT_EQ(messages.shown[0].text, c.message);
    }
  }
}

}  // namespace
}  // namespace korvane::gui
