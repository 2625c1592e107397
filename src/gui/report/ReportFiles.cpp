/*
 * Finds and tidies the folder where a report waits as an e-mail attachment. Attachment_Folder
 * makes a folder under the user's cache location, sets it to owner-only and refuses it unless it
 * then checks out as a real, private directory. Remove_Old_Attachments deletes files in it older
 * than a week, and Attachment_Path names a report's PDF inside it.
 */
#include "gui/report/ReportFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace korvane::gui {

namespace {

// Seven days in seconds: 7 × 24 × 60 × 60 = 604800.
constexpr qint64 kKeepSeconds = 7 * 24 * 60 * 60;
constexpr QFileDevice::Permissions kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

}  // namespace

QString Attachment_Folder() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (base.isEmpty()) return {};
  QString folder = QDir(base).filePath(QStringLiteral("attachments"));
  // mkpath also succeeds on a folder that already exists. That is why the mode is set again just
  // below.
  if (!QDir().mkpath(folder)) return {};
  // An existing folder may have been made by someone else's umask: tighten it.
  if (!QFile::setPermissions(folder, kOwnerOnly)) return {};
  const QFileInfo info(folder);
  // The folder is checked again after the change. A symbolic link, or any remaining read right for
  // group or others, makes the folder unusable, and an empty string is returned.
  if (!info.isDir() || info.isSymLink() ||
      info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther)) {
    return {};
  }
  return folder;
}

void Remove_Old_Attachments(const QString& folder, const QDateTime& now) {
  if (folder.isEmpty()) return;
  const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
  for (const QFileInfo& file : files) {
    // Only plain files are looked at. A file modified exactly 604800 seconds ago is kept, and a
    // removal that fails is ignored.
    if (file.lastModified().secsTo(now) > kKeepSeconds) QFile::remove(file.absoluteFilePath());
  }
}

QString Attachment_Path(const QString& folder, const QString& reportName) {
  return QDir(folder).filePath(reportName + QStringLiteral(".pdf"));
}

}  // namespace korvane::gui
