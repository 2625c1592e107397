#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace korvane {
class MessageSink;
}

namespace korvane::gui {

class MailHandOff;

// "E-mail Report": the recipient, subject and message for the mail program,
// and "Create E-Mail", which exports the report as a PDF attachment and hands
// the message over. The dialog closes after every attempt.
class EmailReportDialog : public QDialog {
 public:
  EmailReportDialog(MailHandOff& mail, MessageSink& messages, QWidget* parent = nullptr);

  // The fields as every opening presets them: the customer's address, the
  // standard subject, no message, no status.
  void Prepare_Show(const QString& customerEmail);
  // Writes the report as PDF; the path written, or empty when it failed.
  std::function<QString()> PrepareAttachment;

  // "Create E-Mail".
  void Create_Email();

  QString status() const;

 private:
  void setStatus(const QString& text);

  MailHandOff& mail_;
  MessageSink& messages_;
  QLineEdit* to_ = nullptr;
  QLineEdit* subject_ = nullptr;
  QPlainTextEdit* message_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* create_ = nullptr;
};

}  // namespace korvane::gui
