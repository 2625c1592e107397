#pragma once

#include <QImage>
#include <QString>

namespace korvane::gui {

// Writes a picture as a GIF file (Qt writes none): its colours reduced to
// the 256 that serve it best. False when the file could not be written.
bool Write_Gif(const QImage& image, const QString& path);

}  // namespace korvane::gui
