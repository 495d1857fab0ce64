// Painting into a window's background picture: tiles, the bevelled frame, the board's cells,
// outline band and grid lines. Every routine works on plain pixels, so tests can check them.
//
// Coordinates are logical pixels, the window's own. A picture may hold more device pixels than
// that (its device pixel ratio, 2 on a display of scale 2): a logical pixel is then a square of
// 2 x 2 device pixels, so a one-pixel line is two device pixels wide in its exact colour and the
// board keeps its exact geometry at either scale.
#pragma once

#include "Board.h"
#include "Colours.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>

#include <vector>

namespace quadrolix::ui {

// Grid line colour for the brightness setting hell (0..4); out-of-range values are clamped.
QColor gridColour(int hell);

// Device pixels per logical pixel of a picture (1 or 2), its size and its rectangle in logical
// pixels.
int pixelScale(const QImage& img);
QSize logicalSize(const QImage& img);
QRect logicalRect(const QImage& img);
// A blank picture of `size` logical pixels at `scale` device pixels per logical one.
QImage scaledImage(QSize size, int scale, QImage::Format format);
// The part of a picture within a logical rectangle, at the picture's own density.
QImage copyArea(const QImage& img, QRect r);

// A GDI-style line: one pixel wide, horizontal or vertical, start included, end excluded.
void line(QImage& img, int x1, int y1, int x2, int y2, QColor c);

// Tiles the picture over the whole image from the top-left corner: for a = 0..width div tw and
// b = 0..height div th the tile goes to (a * tw, b * th), all in logical pixels.
void hintergrund(QImage& img, const QImage& tile);
// The same tiling within `where` only (logical pixels): a picture that shows the tiles
// elsewhere gets them anew where something else was drawn over them.
void hintergrund(QImage& img, const QImage& tile, const QRegion& where);

// The bevel: `breite` rings, top and left edges in `licht`, right and bottom in `schatten`;
// with `innenrand` a second set of `breite` rings inside it with the colours swapped, so the
// frame looks raised outside and sunken inside. `clip` is the canvas's clip rectangle, in
// logical pixels.
void border(QImage& img, QRect clip, QColor licht, QColor schatten, bool innenrand, int breite);

// The main window's frame: width 6 with the inner ring, active or inactive colours.
void graurand(QImage& img, bool active);
// The small dialogs' frame: width 8, no inner ring.
void rand2(QImage& img, bool active);

// The outline band of the board: every pixel outside all grid boxes whose distance (in the
// maximum norm) to the nearest grid box is one or two pixels. It runs two pixels wide just
// outside every outline side, around the outer edge and every hole, corners included. Returned
// as horizontal runs, top to bottom.
std::vector<QRect> outlineBand(const Board& board, const Geometry& g);

// Paints the outline band in colour c (`aussen` without the bookkeeping).
void paintBand(QImage& img, const std::vector<QRect>& band, QColor c);

// Draws the cell picture at the top-left corner of every grid box of the rectangle.
void paintCells(QImage& img, const Board& board, const Geometry& g, const QImage& cell);

// Paints, in colour c, every undrawn side of every grid box whose side byte is 14 or less;
// drawn sides, complete boxes and claimed boxes are left alone.
void hellgitt(QImage& img, const Board& board, const Geometry& g, QColor c);

} // namespace quadrolix::ui
