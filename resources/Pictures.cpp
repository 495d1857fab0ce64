// The program's embedded pictures, pointers and animated pointers, looked up by name.
#include "Pictures.h"

#include "CursorFile.h"

#include <QDir>
#include <QFile>

// The resource compiler's output lives in this static library; it has to be registered once
// before the first lookup (and outside any namespace).
static void registerArt() {
    static const bool done = [] {
        Q_INIT_RESOURCE(quadrolix_art);
        return true;
    }();
    (void)done;
}

namespace quadrolix {

namespace {

const QString kRoot = QStringLiteral(":/quadrolix/");

QByteArray resourceBytes(const QString& path) {
    registerArt();
    QFile file(kRoot + path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QStringList namesIn(const QString& folder, const QString& suffix) {
    registerArt();
    QStringList names;
    for (const QString& file : QDir(kRoot + folder).entryList(QDir::Files, QDir::Name))
        if (file.endsWith(suffix)) names << file.chopped(suffix.size());
    return names;
}

} // namespace

QImage picture(const QString& name) {
    const QByteArray data = resourceBytes(QStringLiteral("pic/%1.png").arg(name));
    QImage image;
    if (data.isEmpty() || !image.loadFromData(data, "PNG")) return {};
    return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                   : image.convertToFormat(QImage::Format_RGB32);
}

bool hasPicture(const QString& name) {
    registerArt();
    return QFile::exists(kRoot + QStringLiteral("pic/%1.png").arg(name));
}

QStringList pictureNames() {
    return namesIn(QStringLiteral("pic"), QStringLiteral(".png"));
}

PointerShape pointerShape(const QString& name) {
    PointerShape shape;
    shape.curData = resourceBytes(QStringLiteral("cur/%1.cur").arg(name));
    if (shape.curData.isEmpty()) return {};
    const auto frame = readCur(shape.curData);
    if (!frame) return {};
    shape.image = frame->image;
    shape.hotSpot = frame->hotSpot;
    return shape;
}

QStringList pointerNames() {
    return namesIn(QStringLiteral("cur"), QStringLiteral(".cur"));
}

QByteArray animatedPointerData(const QString& name) {
    return resourceBytes(QStringLiteral("ani/%1.ani").arg(name));
}

} // namespace quadrolix
