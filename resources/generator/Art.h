// The program's art, painted by code: every picture, pointer and animated pointer by name.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

namespace quadrolix::art {

// Every picture, pointer and animation exists at two resolutions: scale 1, the designed pixels,
// and scale 2, the same art painted at double density for displays of device pixel ratio 2. An
// image of scale 2 has twice the designed width and height in device pixels and its device
// pixel ratio set to 2, so its logical size is the designed one.
struct Picture {
    QString name; // as the program asks for it, e.g. "cll" or "Liste löschen"
    QString file; // file name in the build folder (plain ASCII)
    QImage image;
};

struct Pointer {
    QString name;
    QImage image;
    QPoint hotSpot; // a device pixel of the image
};

struct Animation {
    QString name;
    std::vector<QImage> frames;
    QPoint hotSpot;          // a device pixel of the frames
    int jiffiesPerFrame = 0; // 1/60 s
};

std::vector<Picture> pictures(int scale = 1);
std::vector<Pointer> pointers(int scale = 1);
std::vector<Animation> animations(int scale = 1);

} // namespace quadrolix::art
