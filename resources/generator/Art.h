// The program's art, painted by code: every picture, pointer and animated pointer by name.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

namespace quadrolix::art {

struct Picture {
    QString name; // as the program asks for it, e.g. "cll" or "Liste löschen"
    QString file; // file name in the build folder (plain ASCII)
    QImage image;
};

struct Pointer {
    QString name;
    QImage image;
    QPoint hotSpot;
};

struct Animation {
    QString name;
    std::vector<QImage> frames;
    QPoint hotSpot;
    int jiffiesPerFrame = 0; // 1/60 s
};

std::vector<Picture> pictures();
std::vector<Pointer> pointers();
std::vector<Animation> animations();

} // namespace quadrolix::art
