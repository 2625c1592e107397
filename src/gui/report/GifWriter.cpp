/*
 * Turns a QImage into a GIF file with giflib. The image is split into red, green and blue planes,
 * and giflib's quantizer picks up to 256 colours and an index per pixel. The entries nearest white
 * and black are snapped to pure white and black. Then the header, one global colour map and every
 * row of indexes are written through a QFile. Each failure returns false, and the unique_ptr
 * deleters free the map and close the giflib handle on every early return.
 */
#include "gui/report/GifWriter.h"

#include <gif_lib.h>

#include <QFile>
#include <memory>
#include <vector>

namespace korvane::gui {

namespace {

struct GifCloser {
  void operator()(GifFileType* gif) const {
    // The close status is ignored: this deleter only runs on a return taken after writing already
    // failed.
    int error = 0;
    EGifCloseFile(gif, &error);
  }
};

// giflib writes through this into a file opened as any other, so that the
// file gets the permissions the user's umask gives.
int writeToFile(GifFileType* gif, const GifByteType* bytes, int length) {
  auto* file = static_cast<QFile*>(gif->UserData);
  // Returns the byte count QFile wrote, or -1 on failure, which giflib takes as a failed write.
  return static_cast<int>(file->write(reinterpret_cast<const char*>(bytes), length));
}

struct MapFree {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

void snapToPaperAndInk(ColorMapObject& map, int used) {
  const auto nearest = [&](int r, int g, int b) {
    int best = 0;
    // -1 means no candidate yet; the strict comparison keeps the lowest index on a tie. Squared
    // distances reach at most 3 × 255² = 195075.
    long bestDistance = -1;
    for (int i = 0; i < used; ++i) {
      const GifColorType& c = map.Colors[i];
      const long d = long{c.Red - r} * (c.Red - r) + long{c.Green - g} * (c.Green - g) +
                     long{c.Blue - b} * (c.Blue - b);
      if (bestDistance < 0 || d < bestDistance) {
        best = i;
        bestDistance = d;
      }
    }
    return best;
  };
  // Example: an entry of (250, 252, 251) nearest white becomes (255, 255, 255). Black is written
  // second, so when both are nearest the same entry, that entry ends black.
  map.Colors[nearest(255, 255, 255)] = GifColorType{255, 255, 255};
  map.Colors[nearest(0, 0, 0)] = GifColorType{0, 0, 0};
}

}  // namespace

bool Write_Gif(const QImage& image, const QString& path) {
  if (image.isNull()) return false;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  const auto width = static_cast<unsigned>(rgb.width());
  const auto height = static_cast<unsigned>(rgb.height());
  const size_t pixels = size_t{width} * height;
  std::vector<GifByteType> red(pixels), green(pixels), blue(pixels), indexes(pixels);
  for (unsigned y = 0; y < height; ++y) {
    const uchar* line = rgb.constScanLine(static_cast<int>(y));
    for (unsigned x = 0; x < width; ++x) {
      const size_t at = size_t{y} * width + x;
      red[at] = line[3 * x];
      green[at] = line[3 * x + 1];
      blue[at] = line[3 * x + 2];
    }
  }
  // In: the size of the table; out: the number of colours the quantizer used, which bounds the
  // snapping search.
  int colours = 256;
  std::unique_ptr<ColorMapObject, MapFree> map(GifMakeMapObject(colours, nullptr));
  if (!map) return false;
  if (GifQuantizeBuffer(width, height, &colours, red.data(), green.data(), blue.data(),
                        indexes.data(), map->Colors) == GIF_ERROR) {
    return false;
  }
  // A page is mostly paper and ink: the colours that stand for them are made
  // exactly white and black again, which the averaging of the reduction blurs.
  snapToPaperAndInk(*map, colours);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&file, writeToFile, &error));
  if (!gif) return false;
  // true selects the GIF89 version.
  EGifSetGifVersion(gif.get(), true);
  // Colour resolution 8 bits, background index 0 and the quantized map as the global map; the
  // single image covers the whole screen, is not interlaced and has no local map.
  if (EGifPutScreenDesc(gif.get(), rgb.width(), rgb.height(), 8, 0, map.get()) == GIF_ERROR ||
      EGifPutImageDesc(gif.get(), 0, 0, rgb.width(), rgb.height(), false, nullptr) == GIF_ERROR) {
    return false;
  }
  for (unsigned y = 0; y < height; ++y) {
    if (EGifPutLine(gif.get(), indexes.data() + size_t{y} * width, rgb.width()) == GIF_ERROR) {
      return false;
    }
  }
  // Released first so the deleter does not close the handle a second time.
  GifFileType* raw = gif.release();
  if (EGifCloseFile(raw, &error) != GIF_OK) return false;
  // QFile's own buffer is flushed and its error state checked, since giflib only sees the counts
  // writeToFile returns.
  return file.flush() && file.error() == QFileDevice::NoError;
}

}  // namespace korvane::gui
