// The program's icon: a small board of dots with drawn lines and one claimed box, as PNG
// pictures at the desktop's sizes and as scalable vector graphics of the same drawing.
#pragma once

#include <QByteArray>
#include <QImage>

namespace quadrolix::art {

// The sizes the desktop's icon theme asks for, in pixels.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256, 512};

// The icon painted at `size` x `size` pixels, with a transparent surround.
QImage icon(int size);

// The same drawing as an SVG document.
QByteArray iconSvg();

} // namespace quadrolix::art
