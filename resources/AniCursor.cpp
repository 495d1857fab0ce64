// Animated pointers (.ani): RIFF "ACON" writer and bounds-checked reader.
#include "AniCursor.h"

#include "LittleEndian.h"

#include <QFile>

#include <algorithm>

namespace quadrolix {

namespace {

constexpr quint32 kAnihSize = 36;
constexpr quint32 kIconFlag = 1;     // frames are icon or pointer files
constexpr quint32 kSequenceFlag = 2; // a "seq " chunk orders the frames
// Pointer files run to a few kilobytes; a frame list larger than this is not a pointer.
constexpr qsizetype kMaxFileSize = 16 * 1024 * 1024;
// And all its frames together hold no more than this many pixels (32 MB decoded).
constexpr qint64 kMaxTotalPixels = 8 * 1024 * 1024;

struct Header {
    quint32 frames = 0;
    quint32 steps = 0;
    quint32 rate = 0;
    quint32 flags = 0;
};

// Chunk data runs from pos + 8 for size bytes; the next chunk starts at the even offset after.
qint64 nextChunk(qint64 pos, quint32 size) {
    return pos + 8 + size + (size & 1);
}

std::optional<std::vector<quint32>> readTable(const ByteReader& in, qint64 pos, quint32 size,
                                              quint32 count) {
    if (size / 4 < count) return std::nullopt;
    std::vector<quint32> values;
    values.reserve(count);
    for (quint32 i = 0; i < count; ++i)
        values.push_back(*in.u32(pos + 4 * qint64(i)));
    return values;
}

} // namespace

std::optional<AniCursor> readAni(QByteArrayView data, int preferredWidth) {
    if (data.size() > kMaxFileSize) return std::nullopt;
    const ByteReader in(data);
    if (in.tag(0) != QByteArrayView("RIFF") || in.tag(8) != QByteArrayView("ACON"))
        return std::nullopt;
    const auto riffSize = in.u32(4);
    if (!riffSize || *riffSize < 4) return std::nullopt;
    // Chunks may not run past the RIFF size nor past the data, whichever ends first.
    const qint64 end = std::min<qint64>(qint64(*riffSize) + 8, in.size());

    std::optional<Header> header;
    std::optional<std::vector<quint32>> rates;
    std::optional<std::vector<quint32>> sequence;
    qint64 rateAt = -1, rateSize = 0, seqAt = -1, seqSize = 0;
    std::vector<CursorFrame> frames;
    qint64 pixels = 0;
    bool haveFrameList = false;

    for (qint64 pos = 12; pos + 8 <= end;) {
        const QByteArrayView tag = in.tag(pos);
        const quint32 size = *in.u32(pos + 4);
        if (qint64(size) > end - pos - 8) return std::nullopt; // truncated chunk
        const qint64 body = pos + 8;
        if (tag == QByteArrayView("anih")) {
            if (size < kAnihSize || *in.u32(body) < kAnihSize) return std::nullopt;
            header = Header{*in.u32(body + 4), *in.u32(body + 8), *in.u32(body + 28),
                            *in.u32(body + 32)};
        } else if (tag == QByteArrayView("rate")) {
            rateAt = body;
            rateSize = size;
        } else if (tag == QByteArrayView("seq ")) {
            seqAt = body;
            seqSize = size;
        } else if (tag == QByteArrayView("LIST") && size >= 4 &&
                   in.tag(body) == QByteArrayView("fram")) {
            if (haveFrameList) return std::nullopt;
            haveFrameList = true;
            const qint64 listEnd = body + size;
            for (qint64 sub = body + 4; sub + 8 <= listEnd;) {
                const quint32 subSize = *in.u32(sub + 4);
                if (qint64(subSize) > listEnd - sub - 8) return std::nullopt;
                if (in.tag(sub) == QByteArrayView("icon")) {
                    if (frames.size() >= kMaxAniFrames) return std::nullopt;
                    auto frame = readCur(in.sub(sub + 8, subSize).view(), preferredWidth);
                    if (!frame) return std::nullopt;
                    pixels += qint64(frame->image.width()) * frame->image.height();
                    if (pixels > kMaxTotalPixels) return std::nullopt;
                    frames.push_back(std::move(*frame));
                }
                sub = nextChunk(sub, subSize);
            }
        }
        pos = nextChunk(pos, size);
    }

    if (!header || !haveFrameList) return std::nullopt;
    if ((header->flags & kIconFlag) == 0) return std::nullopt; // raw bitmaps: not supported
    if (header->frames == 0 || header->frames > kMaxAniFrames) return std::nullopt;
    if (frames.size() < header->frames) return std::nullopt;
    frames.resize(header->frames);

    const bool sequenced = (header->flags & kSequenceFlag) != 0 && seqAt >= 0;
    const quint32 stepCount = sequenced ? header->steps : header->frames;
    if (stepCount == 0 || stepCount > kMaxAniSteps) return std::nullopt;
    if (sequenced) {
        sequence = readTable(in, seqAt, quint32(seqSize), stepCount);
        if (!sequence) return std::nullopt;
        for (quint32 index : *sequence)
            if (index >= header->frames) return std::nullopt;
    }
    if (rateAt >= 0) {
        rates = readTable(in, rateAt, quint32(rateSize), stepCount);
        if (!rates) return std::nullopt;
    }

    AniCursor cursor;
    cursor.frameCount = int(header->frames);
    cursor.steps.reserve(stepCount);
    for (quint32 i = 0; i < stepCount; ++i) {
        const CursorFrame& frame = frames[sequence ? (*sequence)[i] : i];
        // A rate of 0 would spin the animation timer; one jiffy is the shortest step.
        const quint32 jiffies = std::clamp<quint32>(rates ? (*rates)[i] : header->rate, 1, 6000);
        cursor.steps.push_back(AniStep{frame.image, frame.hotSpot, jiffiesToMs(int(jiffies))});
    }
    return cursor;
}

std::optional<AniCursor> loadAni(const QString& path, int preferredWidth) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    if (file.size() > kMaxFileSize) return std::nullopt;
    // Read in place where the system can map the file: only the frames used are touched.
    if (const uchar* mapped = file.map(0, file.size()))
        return readAni(QByteArrayView(mapped, file.size()), preferredWidth);
    return readAni(file.readAll(), preferredWidth);
}

QByteArray writeAni(const std::vector<QImage>& frames, QPoint hotSpot, int jiffiesPerFrame) {
    std::vector<std::vector<CursorFrame>> sized;
    for (const QImage& image : frames)
        sized.push_back({{image, hotSpot}});
    return writeAni(sized, jiffiesPerFrame);
}

QByteArray writeAni(const std::vector<std::vector<CursorFrame>>& frames, int jiffiesPerFrame) {
    if (frames.empty() || frames.size() > kMaxAniFrames || jiffiesPerFrame < 1) return {};
    std::vector<QByteArray> icons;
    for (const std::vector<CursorFrame>& sizes : frames) {
        icons.push_back(writeCur(sizes));
        if (icons.back().isEmpty()) return {};
    }
    const auto count = static_cast<quint32>(frames.size());

    ByteWriter out;
    out.tag("RIFF");
    out.u32(0); // patched below
    out.tag("ACON");

    out.tag("anih");
    out.u32(kAnihSize);
    out.u32(kAnihSize);
    out.u32(count); // frames
    out.u32(count); // steps
    out.u32(0);     // width, height, bit count, planes: taken from the frames
    out.u32(0);
    out.u32(0);
    out.u32(0);
    out.u32(quint32(jiffiesPerFrame)); // default display rate
    out.u32(kIconFlag);

    out.tag("rate");
    out.u32(4 * count);
    for (quint32 i = 0; i < count; ++i)
        out.u32(quint32(jiffiesPerFrame));

    out.tag("LIST");
    const qsizetype listSizeAt = out.size();
    out.u32(0);
    out.tag("fram");
    for (const QByteArray& icon : icons) {
        out.tag("icon");
        out.u32(quint32(icon.size()));
        out.bytes(icon);
        if (icon.size() & 1) out.u8(0);
    }
    out.patch32(listSizeAt, quint32(out.size() - listSizeAt - 4));
    out.patch32(4, quint32(out.size() - 8));
    return out.take();
}

} // namespace quadrolix
