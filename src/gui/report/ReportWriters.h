#pragma once

#include <QString>
#include <QStringList>

#include "gui/report/ReportExport.h"

// The report written as text documents: the placed pages of the renderer,
// each object at its place.

namespace korvane::gui {

// NAME.html in folder, its pictures in NAME_files beside it. files gets the
// names written, relative to folder.
WriteOutcome Write_Html(ReportDocument& document, const QString& folder, const QString& name,
                        const ReportProgress& progress, QStringList& files);

// One RTF file, pictures embedded.
WriteOutcome Write_Rtf(ReportDocument& document, const QString& path,
                       const ReportProgress& progress);

// The chart pictures of the text documents and their resolution.
inline constexpr int kDocumentPictureDpi = 150;

}  // namespace korvane::gui
