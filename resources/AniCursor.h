// Animated pointers (.ani, RIFF "ACON"): our writer and a reader that never trusts the file.
#pragma once

#include "CursorFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

namespace quadrolix {

// Animated pointers count time in jiffies of 1/60 s.
inline constexpr int kJiffyMsNumerator = 1000;
inline constexpr int kJiffiesPerSecond = 60;
constexpr int jiffiesToMs(int jiffies) {
    return jiffies * kJiffyMsNumerator / kJiffiesPerSecond;
}

// One step of the animation as it is shown: the frame's picture, its hot spot and how long it
// stays before the next step.
struct AniStep {
    QImage image;
    QPoint hotSpot;
    int durationMs = 0;
};

struct AniCursor {
    int frameCount = 0;         // pictures stored in the file
    std::vector<AniStep> steps; // in display order (the file's sequence applied)
    QPoint hotSpot() const { return steps.empty() ? QPoint() : steps.front().hotSpot; }
};

// Limits that keep a damaged header from making us allocate or loop without end.
inline constexpr quint32 kMaxAniFrames = 1024;
inline constexpr quint32 kMaxAniSteps = 4096;

// Parses RIFF "ACON": the "anih" header, the optional "rate" and "seq " tables and the
// "LIST"/"fram" list of "icon" chunks, each a .cur (or .ico) file. Fails on anything that does
// not add up: truncated chunks, no frames, fewer frames than announced, a sequence entry past
// the last frame, an undecodable frame. Frames that hold several sizes give the one readCur
// picks for preferredWidth (0: the first).
std::optional<AniCursor> readAni(QByteArrayView data, int preferredWidth = 0);

// Reads the file at path with readAni; std::nullopt when it cannot be read or parsed.
std::optional<AniCursor> loadAni(const QString& path, int preferredWidth = 0);

// Writes frames that share one hot spot and one display rate (in jiffies) as an animated
// pointer: anih, rate (one entry per frame) and the frames as .cur icons. Empty on bad input.
QByteArray writeAni(const std::vector<QImage>& frames, QPoint hotSpot, int jiffiesPerFrame);
// The same with every frame in several sizes (each size with its own hot spot), one .cur icon
// per frame holding all of them.
QByteArray writeAni(const std::vector<std::vector<CursorFrame>>& frames, int jiffiesPerFrame);

} // namespace quadrolix
