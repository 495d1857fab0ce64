// The program's embedded pictures, pointers and animated pointers, looked up by name.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <vector>

namespace quadrolix {

// Every picture and pointer is embedded twice: at its designed size and painted at double
// density for displays of scale 2. The scale the program shows them at: 2 when the display has
// more than one device pixel per logical pixel (QT_SCALE_FACTOR=2, or a desktop that reports a
// device pixel ratio of 2), else 1. Pictures of scale 2 carry a device pixel ratio of 2, so
// their logical size (QImage::deviceIndependentSize) is the designed one everywhere.
int artScale();

// A picture by the name the program gives it: the bitmap resources ("cll", "grn", "rot",
// "hig", "hig2", "hig3", "hll", "z", "uh1", "uh2", "stn", "st2", "glbs", "glbw", "ssg", "swg",
// "ssr", "swr", "cmp", "sml"), the main window's controls by control name ("gtt", "start",
// "abb", "abbg", "letzte", "letz2", "unt", "rts", "frage", "best", "bonus", "aus", "min",
// "det", "aufmerk", "rahmen", "bst", "rotg", "grueng") and the dialogs' pictures ("ok",
// "grau" (the grey OK), "abbrechen" (the confirmation's cancel), "Liste löschen", "daumen"
// (thumbs-up), "klee" (clover)). A null image for an unknown name. Pictures with transparent
// parts come as ARGB32_Premultiplied (ready for painting), the rest as RGB32. Without a scale,
// the display's (artScale); a picture without a double-density form comes at its designed size.
QImage picture(const QString& name);
QImage picture(const QString& name, int scale);
bool hasPicture(const QString& name);
QStringList pictureNames();

// A static pointer: "pfb", "hnd", "pfg", "org", "no", "txt", "uh", "det". At scale 2 its file
// holds both sizes and the 64-pixel one is taken.
struct PointerShape {
    QImage image;       // 32 x 32 (at scale 2: 64 x 64 with a device pixel ratio of 2), ARGB32
    QPoint hotSpot;     // a device pixel of the image, as the window system takes it
    QByteArray curData; // the embedded .cur file
    bool isNull() const { return image.isNull(); }
};
PointerShape pointerShape(const QString& name);
PointerShape pointerShape(const QString& name, int scale);
QStringList pointerNames();

// The embedded bytes of an animated pointer file ("ei": hourglass; "uh_": turning clock), as
// the program writes them to its temporary folder: frames of 32 pixels, or at scale 2 frames
// that hold both sizes, 32 and 64 pixels. Empty for an unknown name.
QByteArray animatedPointerData(const QString& name);
QByteArray animatedPointerData(const QString& name, int scale);

// The program's icon for its windows, at the sizes a window icon is shown in (16 to 128 pixels),
// smallest first; as an icon once the application exists.
std::vector<QImage> programIconImages();
QIcon programIcon();

} // namespace quadrolix
