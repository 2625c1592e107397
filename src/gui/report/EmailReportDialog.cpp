/*
 * A modal form for recipient, subject and message. Its Create E-Mail button asks PrepareAttachment
 * for a written report file and passes the fields and that path to the MailHandOff. It then
 * reports the outcome through the MessageSink and closes. Prepare_Show resets the fields for each
 * showing. setStatus repaints the status line during the work by processing pending events other
 * than user input.
 */
#include "gui/report/EmailReportDialog.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "gui/report/MailHandOff.h"
#include "platform/MessageSink.h"
#include "report/ReportCommands.h"

namespace korvane::gui {

namespace {

const QString kCaption = QStringLiteral("E-mail Report");
const QString kSubject = QStringLiteral("Energy Savings Report");
const QString kPreparing = QStringLiteral("Preparing Attachement...");
const QString kOpening = QStringLiteral("Opening mail program...");
const QString kDone = QStringLiteral("OK");

QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

EmailReportDialog::EmailReportDialog(MailHandOff& mail, MessageSink& messages, QWidget* parent)
    : QDialog(parent), mail_(mail), messages_(messages) {
  setObjectName(QStringLiteral("EmailReportDialog"));
  setWindowTitle(kCaption);
  setModal(true);
  resize(480, 320);
  auto* column = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  to_ = new QLineEdit(this);
  to_->setObjectName(QStringLiteral("edtEmailTo"));
  to_->setAccessibleName(QStringLiteral("To"));
  subject_ = new QLineEdit(this);
  subject_->setObjectName(QStringLiteral("edtEmailSubject"));
  subject_->setAccessibleName(QStringLiteral("Subject"));
  message_ = new QPlainTextEdit(this);
  message_->setObjectName(QStringLiteral("memEmailMessage"));
  message_->setAccessibleName(QStringLiteral("Message"));
  // Tab leaves the message box instead of typing a tab character.
  message_->setTabChangesFocus(true);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("lblEmailStatus"));
  status_->setAccessibleName(QStringLiteral("Status"));
  form->addRow(buddyLabel(QStringLiteral("To:"), to_, this), to_);
  form->addRow(buddyLabel(QStringLiteral("Subject:"), subject_, this), subject_);
  form->addRow(buddyLabel(QStringLiteral("Message:"), message_, this), message_);
  form->addRow(QStringLiteral("Status:"), status_);
  column->addLayout(form);
  auto* buttons = new QHBoxLayout;
  create_ = new QPushButton(QStringLiteral("Create &E-Mail"), this);
  create_->setObjectName(QStringLiteral("bibCreateEmail"));
  create_->setAutoDefault(false);
  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  close->setObjectName(QStringLiteral("bibEmailClose"));
  close->setAutoDefault(false);
  buttons->addStretch();
  buttons->addWidget(create_);
  buttons->addWidget(close);
  column->addLayout(buttons);
  connect(create_, &QPushButton::clicked, this, [this] { Create_Email(); });
  // Close rejects the dialog, while Create_Email always accepts it.
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void EmailReportDialog::Prepare_Show(const QString& customerEmail) {
  to_->setText(customerEmail);
  subject_->setText(kSubject);
  message_->clear();
  setStatus(QString());
  create_->setEnabled(true);
  to_->setFocus();
}

QString EmailReportDialog::status() const {
  return status_->text();
}

void EmailReportDialog::setStatus(const QString& text) {
  status_->setText(text);
  // The status is also the label's accessible description, so screen readers hear each step.
  status_->setAccessibleDescription(text);
  // The status is seen while the work goes on, not only after it.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void EmailReportDialog::Create_Email() {
  // The button stays disabled while the attempt runs and is enabled again before the dialog
  // closes.
  create_->setEnabled(false);
  try {
    setStatus(kPreparing);
    // An unset PrepareAttachment counts as a failed export: the empty path throws, and the catch
    // shows the e-mail-failed warning.
    const QString attachment = PrepareAttachment ? PrepareAttachment() : QString();
    if (attachment.isEmpty()) throw std::runtime_error("the attachment was not written");
    setStatus(kOpening);
    const int result =
        mail_.send({to_->text(), subject_->text(), message_->toPlainText(), attachment});
    if (result < 0) {
      // No mail program: say so rather than nothing at all.
      messages_.information(report::kNoMailProgram);
    } else if (const std::string error = report::Mail_Error_Message(result); !error.empty()) {
      messages_.error(error);
    }
    setStatus(kDone);
  } catch (const std::exception&) {
    messages_.warning(report::kEmailFailed);
  }
  create_->setEnabled(true);
  // Every attempt closes the dialog with accept, whatever its outcome.
  accept();
}

}  // namespace korvane::gui
