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

// A picture by the name the program gives it: the bitmap resources ("cll", "grn", "rot",
// "hig", "hig2", "hig3", "hll", "z", "uh1", "uh2", "stn", "st2", "glbs", "glbw", "ssg", "swg",
// "ssr", "swr", "cmp", "sml"), the main window's controls by control name ("gtt", "start",
// "abb", "abbg", "letzte", "letz2", "unt", "rts", "frage", "best", "bonus", "aus", "min",
// "det", "aufmerk", "rahmen", "bst", "rotg", "grueng") and the dialogs' pictures ("ok",
// "grau" (the grey OK), "abbrechen" (the confirmation's cancel), "Liste löschen", "daumen"
// (thumbs-up), "klee" (clover)). A null image for an unknown name. Pictures with transparent
// parts come as ARGB32_Premultiplied (ready for painting), the rest as RGB32.
QImage picture(const QString& name);
bool hasPicture(const QString& name);
QStringList pictureNames();

// A static pointer: "pfb", "hnd", "pfg", "org", "no", "txt", "uh", "det".
struct PointerShape {
    QImage image; // 32 x 32, ARGB32
    QPoint hotSpot;
    QByteArray curData; // the embedded .cur file
    bool isNull() const { return image.isNull(); }
};
PointerShape pointerShape(const QString& name);
QStringList pointerNames();

// The embedded bytes of an animated pointer file ("ei": hourglass; "uh_": turning clock), as
// the program writes them to its temporary folder. Empty for an unknown name.
QByteArray animatedPointerData(const QString& name);

// The program's icon for its windows, at the sizes a window icon is shown in (16 to 128 pixels),
// smallest first; as an icon once the application exists.
std::vector<QImage> programIconImages();
QIcon programIcon();

} // namespace quadrolix
