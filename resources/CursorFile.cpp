// Static pointer files (.cur): writer and bounds-checked reader.
#include "CursorFile.h"

#include "LittleEndian.h"

#include <QBuffer>
#include <QImageReader>

namespace quadrolix {

namespace {

// Directory sizes in bytes, used by both writer and reader: entry i starts at 6 + 16 * i, and the
// first bitmap follows the last entry.
constexpr int kDirSize = 6;
constexpr int kEntrySize = 16;
constexpr int kInfoHeaderSize = 40;
// The largest side a one-byte size in the directory can express, where 256 is stored as 0. The
// same bound keeps the size arithmetic below far from overflow.
constexpr int kMaxSide = 256;

// Bytes per mask row: one bit per pixel, padded to a multiple of 4. Width 32 gives 4, width 33
// gives 8.
int maskStride(int width) {
    return ((width + 31) / 32) * 4;
}
// The same padding for colour rows: 5 pixels of 24 bits are 15 bytes, stored as 16.
int rowStride(int width, int bits) {
    return ((width * bits + 31) / 32) * 4;
}

// Decodes a device-independent bitmap as stored in icons and pointers: the header's height
// counts the colour rows and the mask rows together, rows run bottom-up, and a 1-bit AND
// mask after the colour rows marks the transparent pixels.
std::optional<QImage> decodeDib(ByteReader in) {
    // All fields are fetched first and tested together, so a body too short for any of them fails
    // before a value is used.
    const auto headerSize = in.u32(0);
    const auto width = in.i32(4);
    const auto doubleHeight = in.i32(8);
    const auto planes = in.u16(12);
    const auto bits = in.u16(14);
    const auto compression = in.u32(16);
    const auto coloursUsed = in.u32(32);
    if (!headerSize || !width || !doubleHeight || !planes || !bits || !compression || !coloursUsed)
        return std::nullopt;
    // A header longer than 40 bytes is accepted; its own size then says where the palette or the
    // rows begin.
    if (*headerSize < kInfoHeaderSize || *headerSize > static_cast<quint32>(in.size()))
        return std::nullopt;
    // The stored height must be even because it is halved below: 64 means 32 colour rows and 32
    // mask rows.
    if (*width < 1 || *width > kMaxSide || *doubleHeight < 2 || *doubleHeight > 2 * kMaxSide ||
        *doubleHeight % 2 != 0)
        return std::nullopt;
    if (*compression != 0) return std::nullopt; // only uncompressed rows occur in pointers
    const int w = *width;
    const int h = *doubleHeight / 2;
    const int depth = *bits;
    if (depth != 1 && depth != 4 && depth != 8 && depth != 24 && depth != 32) return std::nullopt;

    qsizetype pos = *headerSize;
    QList<QRgb> palette;
    if (depth <= 8) {
        const quint32 maxColours = 1u << depth;
        // A count of 0 means the full palette, for example 16 entries at 4 bits. A shorter palette
        // is allowed, a longer one is refused.
        const quint32 colours = *coloursUsed == 0 ? maxColours : *coloursUsed;
        if (colours > maxColours) return std::nullopt;
        for (quint32 i = 0; i < colours; ++i) {
            const auto bgr = in.u32(pos);
            if (!bgr) return std::nullopt;
            // Entries lie as blue, green, red and an ignored fourth byte, so red sits in bits 16
            // to 23 of the value read.
            palette.append(qRgb((*bgr >> 16) & 0xFF, (*bgr >> 8) & 0xFF, *bgr & 0xFF));
            pos += 4;
        }
    }
    const int stride = rowStride(w, depth);
    const qsizetype colourBytes = static_cast<qsizetype>(stride) * h;
    // This one check covers each byte the colour loop reads, which is why the loop itself tests
    // nothing.
    if (!in.has(pos, colourBytes)) return std::nullopt;
    const qsizetype maskPos = pos + colourBytes;
    const int mStride = maskStride(w);
    // A 32-bit image with real alpha does not need its mask; some writers leave it out.
    const bool hasMask = in.has(maskPos, static_cast<qsizetype>(mStride) * h);

    QImage image(w, h, QImage::Format_ARGB32);
    if (image.isNull()) return std::nullopt;
    // Stays false when a 32-bit image has alpha 0 throughout. Taken literally such an image would
    // be invisible, so the mask decides instead.
    bool anyAlpha = false;
    for (int y = 0; y < h; ++y) {
        // Picture row 0 is the last stored row: with h = 32 it is read from stored row 31.
        const qsizetype row = pos + static_cast<qsizetype>(h - 1 - y) * stride;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            QRgb c = 0;
            switch (depth) {
            case 32: {
                const qsizetype p = row + x * 4;
                c = qRgba(in.byte(p + 2), in.byte(p + 1), in.byte(p), in.byte(p + 3));
                anyAlpha = anyAlpha || qAlpha(c) != 0;
                break;
            }
            case 24: {
                const qsizetype p = row + x * 3;
                c = qRgb(in.byte(p + 2), in.byte(p + 1), in.byte(p));
                break;
            }
            default: {
                const int perByte = 8 / depth;
                const quint8 b = in.byte(row + x / perByte);
                // The leftmost pixel occupies the highest bits. At 4 bits, x = 0 gives shift 4 and
                // x = 1 gives shift 0 within the same byte.
                const int shift = 8 - depth * (x % perByte + 1);
                const int index = (b >> shift) & ((1 << depth) - 1);
                // An index beyond a shortened palette becomes black rather than reading outside
                // the list.
                c = index < palette.size() ? palette[index] : qRgb(0, 0, 0);
                break;
            }
            }
            line[x] = c;
        }
    }
    if (depth == 32 && anyAlpha) return image;
    // No alpha in the colour rows: the AND mask decides (1 = transparent).
    for (int y = 0; y < h; ++y) {
        // Without a mask this position may lie past the data; the test of hasMask comes first
        // below, so nothing is read there.
        const qsizetype row = maskPos + static_cast<qsizetype>(h - 1 - y) * mStride;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const bool transparent = hasMask && ((in.byte(row + x / 8) >> (7 - x % 8)) & 1);
            // Opaque pixels need their alpha set explicitly, since 32-bit rows that reach this
            // point carry 0 there.
            line[x] = transparent ? qRgba(0, 0, 0, 0) : (line[x] | 0xFF000000u);
        }
    }
    return image;
}

} // namespace

namespace {

// One image's bitmap as stored after the directory: header, colour rows, mask rows.
QByteArray curBitmap(const QImage& image) {
    const int w = image.width();
    const int h = image.height();
    const int mStride = maskStride(w);
    // Colour rows need no padding at 4 bytes per pixel. A 32 x 32 image takes 40 + 4096 + 128 =
    // 4264 bytes.
    const qsizetype imageBytes = kInfoHeaderSize + qsizetype(w) * h * 4 + qsizetype(mStride) * h;
    ByteWriter out;
    // Bitmap header: the height counts colour rows and mask rows.
    out.u32(kInfoHeaderSize);
    out.i32(w);
    out.i32(2 * h);
    out.u16(1);
    out.u16(32);
    out.u32(0);
    out.u32(static_cast<quint32>(imageBytes - kInfoHeaderSize));
    out.i32(0);
    out.i32(0);
    out.u32(0);
    out.u32(0);
    for (int y = h - 1; y >= 0; --y) {
        // Reading rows as QRgb relies on the 32-bit format that writeCur converts to before
        // calling.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.u8(qBlue(line[x]));
            out.u8(qGreen(line[x]));
            out.u8(qRed(line[x]));
            out.u8(qAlpha(line[x]));
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Starting from zeros leaves pixels opaque and the padding clear; only transparent ones
        // get a bit. Alpha 127 sets it, 128 does not, and x = 10 sets 0x20 in byte 1.
        QByteArray row(mStride, '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) < 128) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.bytes(row);
    }
    return out.take();
}

} // namespace

// Builds all bitmaps before the directory, because each entry needs its bitmap's size and offset.
// One null or oversized image makes the whole result empty.
QByteArray writeCur(const std::vector<CursorFrame>& images) {
    // The directory holds the count in 16 bits.
    if (images.empty() || images.size() > 0xFFFF) return {};
    std::vector<QImage> argb;
    std::vector<QByteArray> bitmaps;
    for (const CursorFrame& frame : images) {
        const QImage& source = frame.image;
        if (source.isNull() || source.width() > kMaxSide || source.height() > kMaxSide) return {};
        argb.push_back(source.convertToFormat(QImage::Format_ARGB32));
        bitmaps.push_back(curBitmap(argb.back()));
    }
    ByteWriter out;
    // Directory: reserved, type 2 (pointer), the number of images.
    out.u16(0);
    out.u16(2);
    out.u16(static_cast<quint16>(images.size()));
    // One entry per image; 0 stands for 256 in the one-byte sizes.
    quint32 offset = quint32(kDirSize + kEntrySize * images.size());
    // Two 32 x 32 images put the first bitmap at 6 + 2 * 16 = 38 and the second at 38 + 4264 =
    // 4302.
    for (size_t i = 0; i < images.size(); ++i) {
        const int w = argb[i].width(), h = argb[i].height();
        out.u8(w == kMaxSide ? 0 : w);
        out.u8(h == kMaxSide ? 0 : h);
        out.u8(0);
        out.u8(0);
        out.u16(images[i].hotSpot.x());
        out.u16(images[i].hotSpot.y());
        out.u32(static_cast<quint32>(bitmaps[i].size()));
        out.u32(offset);
        offset += quint32(bitmaps[i].size());
    }
    for (const QByteArray& bitmap : bitmaps)
        out.bytes(bitmap);
    return out.take();
}

QByteArray writeCur(const QImage& image, QPoint hotSpot) {
    return writeCur(std::vector<CursorFrame>{{image, hotSpot}});
}

// Picks one directory entry, then decodes its data as PNG or bitmap; either way the image comes
// out as ARGB32.
std::optional<CursorFrame> readCur(QByteArrayView data, int preferredWidth) {
    const ByteReader in(data);
    const auto reserved = in.u16(0);
    const auto type = in.u16(2);
    const auto count = in.u16(4);
    if (!reserved || !type || !count || *reserved != 0 || *count < 1) return std::nullopt;
    // Frames of animated pointers may be plain icons (type 1); their hot spot is the corner.
    if (*type != 1 && *type != 2) return std::nullopt;
    // The whole directory must be present, since widthOf reads entries without a check of its own.
    if (!in.has(kDirSize, qsizetype(kEntrySize) * *count)) return std::nullopt;
    // The image to read, by the widths in the directory (0 stands for 256).
    int chosen = 0;
    if (preferredWidth > 0) {
        auto widthOf = [&](int i) {
            const int w = in.byte(kDirSize + kEntrySize * i);
            return w == 0 ? kMaxSide : w;
        };
        // Takes the narrowest image at least as wide as preferred, otherwise the widest. Of widths
        // 32, 48 and 64, a preference of 40 picks 48 and 100 picks 64. Equal widths keep the
        // earlier entry.
        int best = -1, widest = 0;
        for (int i = 0; i < *count; ++i) {
            const int w = widthOf(i);
            if (w >= preferredWidth && (best < 0 || w < widthOf(best))) best = i;
            if (w > widthOf(widest)) widest = i;
        }
        chosen = best >= 0 ? best : widest;
    }
    const qsizetype entry = kDirSize + qsizetype(kEntrySize) * chosen;
    const auto hotX = in.u16(entry + 4);
    const auto hotY = in.u16(entry + 6);
    const auto length = in.u32(entry + 8);
    const auto offset = in.u32(entry + 12);
    if (!hotX || !hotY || !length || !offset) return std::nullopt;
    // The offset counts from the start of the file, not from the end of the directory.
    if (!in.has(*offset, *length)) return std::nullopt;
    const ByteReader body = in.sub(*offset, *length);

    std::optional<QImage> image;
    static constexpr char kPng[] = "\x89PNG\r\n\x1a\n";
    // The length is tested first because first(8) requires that many bytes; the explicit 8 leaves
    // out the literal's closing zero.
    if (body.size() >= 8 && body.view().first(8) == QByteArrayView(kPng, 8)) {
        // Check the announced size before anything is decoded, so that a forged header cannot
        // make us allocate a huge picture.
        QByteArray bytes = body.view().toByteArray();
        // The buffer works on this array by pointer, so the array has to outlive it.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        const QSize size = reader.size();
        if (size.isValid() && size.width() <= kMaxSide && size.height() <= kMaxSide) {
            const QImage png = reader.read();
            // The decoded picture must have the size that passed the check above.
            if (!png.isNull() && png.size() == size)
                image = png.convertToFormat(QImage::Format_ARGB32);
        }
    } else {
        image = decodeDib(body);
    }
    // If the chosen image cannot be decoded the call fails; no other size is tried.
    if (!image) return std::nullopt;
    CursorFrame frame;
    frame.image = *image;
    // In an icon's entry these two words hold colour planes and bit count, so they must not be
    // taken as a position.
    frame.hotSpot = *type == 2 ? QPoint(*hotX, *hotY) : QPoint(0, 0);
    return frame;
}

} // namespace quadrolix
