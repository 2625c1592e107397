#pragma once

#include <QDateTime>
#include <QString>

namespace korvane::gui {

// Where an e-mailed report waits for the mail program: a folder of the user's
// own (mode 0700) under the cache directory, because the mail program reads
// the attachment after the hand-off, perhaps after this program has ended.
// Empty when the folder cannot be made private.
QString Attachment_Folder();

// Removes attachments older than a week (run at start, so the folder never grows).
void Remove_Old_Attachments(const QString& folder, const QDateTime& now);

// The attachment's path: its meaningful name, with ".pdf".
QString Attachment_Path(const QString& folder, const QString& reportName);

}  // namespace korvane::gui
