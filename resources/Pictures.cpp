// The program's embedded pictures, pointers and animated pointers, looked up by name.
#include "Pictures.h"

#include "CursorFile.h"
#include "LittleEndian.h"
#include "RawImage.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QGuiApplication>
#include <QResource>
#include <QtEndian>

#include <algorithm>

// The resource compiler's output lives in this static library; it has to be registered once
// before the first lookup (and outside any namespace).
static void registerArt() {
    // The initialiser of a function-local static runs on the first call and concurrent callers
    // wait for it, so each lookup helper can call registerArt() at little cost.
    static const bool done = [] {
        Q_INIT_RESOURCE(quadrolix_art);
        Q_INIT_RESOURCE(quadrolix_art2x);
        return true;
    }();
    (void)done;
}

namespace quadrolix {

namespace {

const QString kRoot = QStringLiteral(":/quadrolix/");

QByteArray resourceBytes(const QString& path) {
    registerArt();
    // Embedded uncompressed: the bytes are used where they lie, without a copy.
    const QResource resource(kRoot + path);
    // fromRawData() neither owns nor copies the bytes. The array stays valid because the resource
    // data is linked into the program and stays registered.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       qsizetype(resource.size()));
    // Compressed entries come through QFile, which unpacks them into an array of their own. An
    // unknown name fails to open and gives an empty array.
    QFile file(kRoot + path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QStringList namesIn(const QString& folder, const QString& suffix) {
    registerArt();
    QStringList names;
    // Entries come sorted by file name and lose their suffix: "cll.qxim" is listed as "cll".
    for (const QString& file : QDir(kRoot + folder).entryList(QDir::Files, QDir::Name))
        if (file.endsWith(suffix)) names << file.chopped(suffix.size());
    return names;
}

} // namespace

// The pixels are copied into an image that owns them, so the caller may drop the data afterwards.
std::optional<QImage> readRawImage(QByteArrayView data) {
    const ByteReader in(data);
    if (in.tag(0) != QByteArrayView(kRawImageMagic, 4)) return std::nullopt;
    const auto w = in.u32(4), h = in.u32(8), alpha = in.u32(12);
    // The optionals are tested before they are dereferenced. The 4096 limit caps the pixel data at
    // 4096 * 4096 * 4 = 67108864 bytes.
    if (!w || !h || !alpha || *w == 0 || *h == 0 || *w > 4096 || *h > 4096 || *alpha > 1)
        return std::nullopt;
    // The product is computed in 64 bits. A 20 x 25 picture needs 2000 bytes after the header,
    // 2016 in all; extra bytes at the end are ignored.
    if (!in.has(kRawImageHeader, qint64(*w) * *h * 4)) return std::nullopt;
    QImage image(int(*w), int(*h),
                 *alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    const char* pixels = data.data() + kRawImageHeader;
    // Source rows are packed at width * 4 bytes, while the image's rows are found through
    // scanLine(), so each row is converted by itself.
    for (int y = 0; y < image.height(); ++y)
        qFromLittleEndian<quint32>(pixels + qsizetype(y) * image.width() * 4, image.width(),
                                   image.scanLine(y));
    return image;
}

int artScale() {
    // Without an application object the scale is 1. A fractional ratio such as 1.5 gives 2.
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1;
}

namespace {

QImage embeddedPicture(const QString& path) {
    registerArt();
    // The pictures are embedded uncompressed: read them in place, without a copy of the file.
    const QResource resource(kRoot + path);
    if (!resource.isValid()) return {};
    // The temporary array from resourceBytes() lives until the whole expression ends, by which
    // time readRawImage() has copied the pixels.
    const auto image = resource.compressionAlgorithm() == QResource::NoCompression
                           ? readRawImage(QByteArrayView(resource.data(), resource.size()))
                           : readRawImage(resourceBytes(path));
    return image ? *image : QImage();
}

} // namespace

QImage picture(const QString& name) {
    return picture(name, artScale());
}

QImage picture(const QString& name, int scale) {
    if (scale >= 2) {
        QImage image = embeddedPicture(QStringLiteral("pic2x/%1.qxim").arg(name));
        if (!image.isNull()) {
            // The raw format stores no pixel ratio, so it is set here: 40 x 50 pixels then count
            // as 20 x 25 logical ones.
            image.setDevicePixelRatio(2);
            return image;
        }
    }
    return embeddedPicture(QStringLiteral("pic/%1.qxim").arg(name));
}

bool hasPicture(const QString& name) {
    registerArt();
    // Only the designed-size folder is checked, the same one pictureNames() lists.
    return QFile::exists(kRoot + QStringLiteral("pic/%1.qxim").arg(name));
}

QStringList pictureNames() {
    return namesIn(QStringLiteral("pic"), QStringLiteral(".qxim"));
}

PointerShape pointerShape(const QString& name) {
    return pointerShape(name, artScale());
}

PointerShape pointerShape(const QString& name, int scale) {
    constexpr int kPointerSize = 32;
    PointerShape shape;
    // Unlike picture(), this has no fall-back from the double-density folder to the designed size.
    shape.curData = resourceBytes(
        (scale >= 2 ? QStringLiteral("cur2x/%1.cur") : QStringLiteral("cur/%1.cur")).arg(name));
    if (shape.curData.isEmpty()) return {};
    // The clamp keeps the requested width at 32 or 64; an unclamped scale of 0 would ask readCur()
    // for the first image instead.
    const auto frame = readCur(shape.curData, kPointerSize * std::clamp(scale, 1, 2));
    // An unreadable file gives a wholly empty shape, without its curData.
    if (!frame) return {};
    shape.image = frame->image;
    // A 64-pixel image is the double-density form of a 32-pixel pointer.
    shape.image.setDevicePixelRatio(std::max(1, shape.image.width() / kPointerSize));
    shape.hotSpot = frame->hotSpot;
    return shape;
}

QStringList pointerNames() {
    return namesIn(QStringLiteral("cur"), QStringLiteral(".cur"));
}

QByteArray animatedPointerData(const QString& name) {
    return animatedPointerData(name, artScale());
}

QByteArray animatedPointerData(const QString& name, int scale) {
    return resourceBytes(
        (scale >= 2 ? QStringLiteral("ani2x/%1.ani") : QStringLiteral("ani/%1.ani")).arg(name));
}

std::vector<QImage> programIconImages() {
    std::vector<QImage> images;
    for (const QString& file : namesIn(QStringLiteral("icon"), QStringLiteral(".qxim")))
        if (const auto image =
                readRawImage(resourceBytes(QStringLiteral("icon/%1.qxim").arg(file))))
            images.push_back(*image);
    // Name order is text order, in which "128" precedes "16", so the images are sorted by width.
    std::sort(images.begin(), images.end(),
              [](const QImage& a, const QImage& b) { return a.width() < b.width(); });
    return images;
}

QIcon programIcon() {
    QIcon icon;
    // The non-const reference lets each image be moved out of the temporary vector, which the loop
    // keeps alive.
    for (QImage& image : programIconImages())
        icon.addPixmap(QPixmap::fromImage(std::move(image))); // the pixels moved, not copied
    return icon;
}

} // namespace quadrolix
