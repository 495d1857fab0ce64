// Static pointer files (.cur): our writer and a bounds-checked reader that also yields the hot
// spot.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QPoint>

#include <optional>
#include <vector>

namespace quadrolix {

// One pointer image with its hot spot (the pixel that is the pointer's position).
struct CursorFrame {
    QImage image; // ARGB32
    QPoint hotSpot;
};

// Writes a .cur file with one image per size (the program's pointers hold 32 and 64 pixels,
// for displays of scale 1 and 2), each a 32-bit BGRA bitmap with alpha plus the 1-bit AND mask,
// the form every pointer loader understands. Empty when there is no image or one is wider or
// higher than 256 pixels, as the file's directory cannot describe that.
QByteArray writeCur(const std::vector<CursorFrame>& images);
// A one-image .cur file.
QByteArray writeCur(const QImage& image, QPoint hotSpot);

// Reads one image of a .cur file: with preferredWidth 0 the first one, otherwise the narrowest
// image at least that wide, or the widest when all are narrower (a display of scale 2 asks for
// 64 and gets the 32-pixel image from a file that has no other). The hot spot comes from the
// image's directory entry; the image is decoded by our own reader for 24- and 32-bit bitmaps
// and PNG entries, and by Qt's icon reader for the older palette forms. Every offset and size is
// checked against the data, so a damaged file gives std::nullopt and never a read outside it.
std::optional<CursorFrame> readCur(QByteArrayView data, int preferredWidth = 0);

} // namespace quadrolix
