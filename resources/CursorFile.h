// Static pointer files (.cur): our writer and a bounds-checked reader that also yields the hot
// spot.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QPoint>

#include <optional>

namespace quadrolix {

// One pointer image with its hot spot (the pixel that is the pointer's position).
struct CursorFrame {
    QImage image; // ARGB32
    QPoint hotSpot;
};

// Writes a one-image .cur file: 32-bit BGRA bitmap with alpha plus the 1-bit AND mask, the
// form every pointer loader understands. Images wider or higher than 256 pixels are refused
// (empty result), as the file's directory cannot describe them.
QByteArray writeCur(const QImage& image, QPoint hotSpot);

// Reads the first image of a .cur file. The hot spot comes from the directory entry; the image
// is decoded by our own reader for 24- and 32-bit bitmaps and PNG entries, and by Qt's icon
// reader for the older palette forms. Every offset and size is checked against the data, so a
// damaged file gives std::nullopt and never a read outside it.
std::optional<CursorFrame> readCur(QByteArrayView data);

} // namespace quadrolix
