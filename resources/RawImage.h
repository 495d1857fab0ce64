// The embedded picture format: a 16-byte header and the pixels, ready to copy into a QImage.
#pragma once

#include <QByteArrayView>
#include <QImage>

#include <optional>

namespace quadrolix {

// "QXIM", width, height, alpha flag (all little-endian 32-bit), then width * height pixels as
// little-endian 32-bit values: premultiplied ARGB when the flag is 1, opaque RGB otherwise.
inline constexpr char kRawImageMagic[4] = {'Q', 'X', 'I', 'M'};
inline constexpr int kRawImageHeader = 16;

// The picture, or std::nullopt when the data is not a complete picture of this form.
std::optional<QImage> readRawImage(QByteArrayView data);

} // namespace quadrolix
