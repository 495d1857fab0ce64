// Build-time art generator: writes every picture (PNG), pointer (CUR), animated pointer (ANI),
// the resource list for Qt's resource compiler and a contact sheet into one folder.
#include "AniCursor.h"
#include "Art.h"
#include "CursorFile.h"
#include "Icon.h"
#include "LittleEndian.h"
#include "RawImage.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

using namespace quadrolix;

// The largest icon size the program hands to its window (larger ones only cost start-up time:
// the window system gets every size the window icon has).
constexpr int kWindowIconMax = 128;

bool writeFile(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(data);
    return file.commit();
}

QString xmlEscape(const QString& s) {
    return s.toHtmlEscaped();
}

// The embedded form of a picture: decoding PNG at start-up costs more than the whole rest of
// the picture set-up, so the program gets the pixels ready to copy (see RawImage.h).
QByteArray rawImage(const QImage& source) {
    const bool alpha = source.hasAlphaChannel();
    const QImage image =
        source.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    ByteWriter out;
    out.bytes(QByteArrayView(kRawImageMagic, 4));
    out.u32(quint32(image.width()));
    out.u32(quint32(image.height()));
    out.u32(alpha ? 1 : 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out.u32(line[x]);
    }
    return out.take();
}

// One entry of the contact sheet: a picture with its name and size, each of its pixels shown as
// zoom x zoom sheet pixels (the designed pictures at twice their size, the double-density ones
// pixel for pixel, so the two stand side by side at the same size).
struct SheetItem {
    QString label;
    QImage image;
    QPoint hotSpot{-1, -1};
    int zoom = 2;
};

void drawChecker(QPainter& p, const QRect& r) {
    p.save();
    p.setClipRect(r);
    for (int y = r.top(); y <= r.bottom(); y += 8)
        for (int x = r.left(); x <= r.right(); x += 8)
            p.fillRect(QRect(x, y, 8, 8), ((x - r.left()) / 8 + (y - r.top()) / 8) % 2
                                              ? QColor(0x9A, 0x9A, 0x9A)
                                              : QColor(0x7A, 0x7A, 0x7A));
    p.restore();
}

QImage contactSheet(const std::vector<std::pair<QString, std::vector<SheetItem>>>& sections) {
    constexpr int kWidth = 1200, kMargin = 12, kGap = 14, kLabel = 16, kTitle = 24;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    QFont title = font;
    title.setPixelSize(14);
    title.setBold(true);

    // First pass: lay out; second: paint.
    struct Placed {
        const SheetItem* item;
        QPoint at;
    };
    std::vector<Placed> placed;
    std::vector<std::pair<QString, int>> titles;
    int y = kMargin;
    for (const auto& [name, items] : sections) {
        titles.emplace_back(name, y);
        y += kTitle;
        int x = kMargin, rowHeight = 0;
        for (const SheetItem& item : items) {
            const QSize s = item.image.size() * item.zoom;
            const int cellW = std::max(s.width(), 90);
            if (x + cellW > kWidth - kMargin && x > kMargin) {
                x = kMargin;
                y += rowHeight + kGap;
                rowHeight = 0;
            }
            placed.push_back({&item, QPoint(x, y)});
            x += cellW + kGap;
            rowHeight = std::max(rowHeight, s.height() + kLabel);
        }
        y += rowHeight + kGap + 6;
    }
    QImage sheet(kWidth, y + kMargin, QImage::Format_RGB32);
    sheet.fill(QColor(0x30, 0x30, 0x38));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    p.setFont(title);
    for (const auto& [name, ty] : titles)
        p.drawText(QPoint(kMargin, ty + 16), name);
    p.setFont(font);
    for (const Placed& pl : placed) {
        const QImage& img = pl.item->image;
        const int zoom = pl.item->zoom;
        const QRect r(pl.at, img.size() * zoom);
        drawChecker(p, r);
        p.drawImage(r, img); // without smooth transforms: each pixel becomes a zoom x zoom block
        if (pl.item->hotSpot.x() >= 0) {
            const QPoint h = pl.at + pl.item->hotSpot * zoom;
            p.setPen(QColor(0xFF, 0x00, 0xFF));
            p.drawRect(QRect(h, QSize(1, 1)));
        }
        p.setPen(QColor(0xE0, 0xE0, 0xE0));
        p.drawText(
            QPoint(pl.at.x(), r.bottom() + 13),
            QStringLiteral("%1  %2×%3").arg(pl.item->label).arg(img.width()).arg(img.height()));
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const char* sub : {"pic", "pic2x", "raw", "raw2x", "cur", "cur2x", "ani", "ani2x", "icons"})
        if (!out.mkpath(QString::fromLatin1(sub))) return 1;

    // Two resource lists: art.qrc with the designed pictures and pointers, art2x.qrc with the
    // double-density ones. Kept apart, a program at scale 1 touches none of the larger art.
    QString qrc, qrc2x;
    QTextStream q(&qrc), q2x(&qrc2x);
    for (QTextStream* list : {&q, &q2x})
        *list << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/quadrolix\">\n";
    auto add = [](QTextStream& list, const QString& alias, const QString& file) {
        list << "  <file alias=\"" << xmlEscape(alias) << "\">" << xmlEscape(file) << "</file>\n";
    };
    auto entry = [&](const QString& alias, const QString& file) { add(q, alias, file); };
    auto entry2x = [&](const QString& alias, const QString& file) { add(q2x, alias, file); };

    std::vector<std::pair<QString, std::vector<SheetItem>>> sheet;
    bool ok = true;

    const auto pictures = art::pictures();
    std::vector<SheetItem> pictureItems;
    for (const auto& pic : pictures) {
        // PNG files to look at; the raw form is what the program embeds.
        ok = pic.image.save(out.filePath(QStringLiteral("pic/%1.png").arg(pic.file)), "PNG") && ok;
        const QString file = QStringLiteral("raw/%1.qxim").arg(pic.file);
        ok = writeFile(out.filePath(file), rawImage(pic.image)) && ok;
        entry(QStringLiteral("pic/%1.qxim").arg(pic.name), file);
        pictureItems.push_back({pic.name, pic.image});
    }
    sheet.emplace_back(QStringLiteral("Bilder (doppelte Größe)"), pictureItems);

    // The same pictures painted at double density, for displays of scale 2: the program finds
    // them by the same name in the folder pic2x.
    const auto pictures2x = art::pictures(2);
    std::vector<SheetItem> picture2xItems;
    for (const auto& pic : pictures2x) {
        ok =
            pic.image.save(out.filePath(QStringLiteral("pic2x/%1.png").arg(pic.file)), "PNG") && ok;
        const QString file = QStringLiteral("raw2x/%1.qxim").arg(pic.file);
        ok = writeFile(out.filePath(file), rawImage(pic.image)) && ok;
        entry2x(QStringLiteral("pic2x/%1.qxim").arg(pic.name), file);
        picture2xItems.push_back({pic.name, pic.image, {-1, -1}, 1});
    }
    sheet.emplace_back(QStringLiteral("Bilder in doppelter Auflösung (Pixel für Pixel)"),
                       picture2xItems);

    // The designed pointer files hold the 32-pixel pointer; those for displays of scale 2 hold
    // both sizes, 32 and 64 pixels, as pointer files for several displays do.
    const auto pointers = art::pointers();
    const auto pointers2x = art::pointers(2);
    std::vector<SheetItem> pointerItems;
    for (size_t i = 0; i < pointers.size(); ++i) {
        const auto& ptr = pointers[i];
        const auto& big = pointers2x[i];
        const QString file = QStringLiteral("cur/%1.cur").arg(ptr.name);
        ok = writeFile(out.filePath(file), writeCur(ptr.image, ptr.hotSpot)) && ok;
        entry(file, file);
        const QString file2x = QStringLiteral("cur2x/%1.cur").arg(ptr.name);
        ok = writeFile(out.filePath(file2x),
                       writeCur(std::vector<CursorFrame>{{ptr.image, ptr.hotSpot},
                                                         {big.image, big.hotSpot}})) &&
             ok;
        entry2x(file2x, file2x);
        pointerItems.push_back(
            {QStringLiteral("%1 (%2,%3)").arg(ptr.name).arg(ptr.hotSpot.x()).arg(ptr.hotSpot.y()),
             ptr.image, ptr.hotSpot});
        pointerItems.push_back(
            {QStringLiteral("%1 (%2,%3)").arg(big.name).arg(big.hotSpot.x()).arg(big.hotSpot.y()),
             big.image, big.hotSpot, 1});
    }
    sheet.emplace_back(QStringLiteral("Mauszeiger (Hotspot magenta)"), pointerItems);

    const auto animations = art::animations();
    const auto animations2x = art::animations(2);
    for (size_t a = 0; a < animations.size(); ++a) {
        const auto& anim = animations[a];
        const auto& big = animations2x[a];
        const QString file = QStringLiteral("ani/%1.ani").arg(anim.name);
        ok = writeFile(out.filePath(file),
                       writeAni(anim.frames, anim.hotSpot, anim.jiffiesPerFrame)) &&
             ok;
        entry(file, file);
        const QString file2x = QStringLiteral("ani2x/%1.ani").arg(anim.name);
        std::vector<std::vector<CursorFrame>> sizes;
        for (size_t i = 0; i < anim.frames.size(); ++i)
            sizes.push_back({{anim.frames[i], anim.hotSpot}, {big.frames[i], big.hotSpot}});
        ok = writeFile(out.filePath(file2x), writeAni(sizes, anim.jiffiesPerFrame)) && ok;
        entry2x(file2x, file2x);
        std::vector<SheetItem> frames;
        for (size_t i = 0; i < anim.frames.size(); ++i)
            frames.push_back(
                {QStringLiteral("%1 #%2").arg(anim.name).arg(i), anim.frames[i], anim.hotSpot});
        for (size_t i = 0; i < big.frames.size(); ++i)
            frames.push_back(
                {QStringLiteral("%1 #%2").arg(big.name).arg(i), big.frames[i], big.hotSpot, 1});
        sheet.emplace_back(QStringLiteral("Animierter Zeiger \"%1\", %2 ms je Bild")
                               .arg(anim.name)
                               .arg(jiffiesToMs(anim.jiffiesPerFrame)),
                           frames);
    }
    // The program's icon: every size as PNG and the SVG for the desktop's icon theme; the
    // sizes a window icon uses also embedded, for the window.
    std::vector<SheetItem> iconItems;
    for (int size : art::kIconSizes) {
        const QImage image = art::icon(size);
        ok = image.save(out.filePath(QStringLiteral("icons/%1.png").arg(size)), "PNG") && ok;
        if (size <= kWindowIconMax) {
            const QString file = QStringLiteral("raw/icon%1.qxim").arg(size);
            ok = writeFile(out.filePath(file), rawImage(image)) && ok;
            entry(QStringLiteral("icon/%1.qxim").arg(size), file);
        }
        if (size <= 128) iconItems.push_back({QStringLiteral("Symbol"), image});
    }
    ok = writeFile(out.filePath(QStringLiteral("icons/quadrolix.svg")), art::iconSvg()) && ok;
    sheet.emplace_back(QStringLiteral("Programmsymbol"), iconItems);

    for (QTextStream* list : {&q, &q2x}) {
        *list << "</qresource>\n</RCC>\n";
        list->flush();
    }
    ok = writeFile(out.filePath(QStringLiteral("art.qrc")), qrc.toUtf8()) && ok;
    ok = writeFile(out.filePath(QStringLiteral("art2x.qrc")), qrc2x.toUtf8()) && ok;
    ok = contactSheet(sheet).save(out.filePath(QStringLiteral("contact-sheet.png")), "PNG") && ok;
    if (!ok) std::fprintf(stderr, "art generator: could not write every file\n");
    return ok ? 0 : 1;
}
