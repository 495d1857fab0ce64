// The manual's pictures, painted from the program's own art and board painting.
#include "Figures.h"

#include "AniCursor.h"
#include "BoardScene.h"
#include "Fonts.h"
#include "HighScore.h"
#include "Paint.h"
#include "Pictures.h"
#include "StarRing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <bit>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

namespace quadrolix::manual {

namespace {

using ui::arial;

// Pictures are stored at this multiple of their size (nearest-neighbour), so a printed pixel
// stays a crisp square.
constexpr int kSharp = 3;

QString qs(std::u16string_view s) {
    return QString::fromUtf16(s.data(), qsizetype(s.size()));
}
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The picture at kSharp times its size, its logical size unchanged.
QImage sharp(const QImage& image, int factor = kSharp) {
    QImage big = image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    big.setDevicePixelRatio(factor);
    return big;
}

// --- Labels as the windows draw them ----------------------------------------------------------

// A label's box: as wide as its text, one pixel row taller than the font's line.
QSize labelSize(const QString& text, const QFont& f) {
    const QFontMetrics fm(f);
    return QSize(fm.horizontalAdvance(text), fm.height() + 1);
}

// Draws a label with its top-left corner at (x, y); an opaque label fills its box first.
QRect label(QPainter& p, int x, int y, const QString& text, const QFont& f, QColor colour,
            std::optional<QColor> background = std::nullopt) {
    const QRect box(QPoint(x, y), labelSize(text, f));
    if (background) p.fillRect(box, *background);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QPoint(x, y + QFontMetrics(f).ascent()), text);
    return box;
}

// A label wrapped in a fixed width, its text left-aligned or centred.
QRect wrappedLabel(QPainter& p, QRect box, const QString& text, const QFont& f, QColor colour,
                   Qt::Alignment align = Qt::AlignLeft) {
    p.setFont(f);
    p.setPen(colour);
    p.drawText(box, int(Qt::TextWordWrap | align | Qt::AlignTop), text);
    return box;
}

// The mode letter or brightness number centred on a button face.
QImage face(const QString& pictureName, const QString& text, bool bold) {
    QImage img = art(pictureName).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    const QFont f = arial(15, bold);
    p.setFont(f);
    p.setPen(Qt::white);
    const QFontMetrics fm(f);
    p.drawText(QPoint((img.width() - fm.horizontalAdvance(text)) / 2,
                      (img.height() - fm.height()) / 2 + fm.ascent()),
               text);
    return img;
}

// The version as the window's version line shows it: major.minor.
const QString kVersion = [] {
    const QStringList parts = QStringLiteral(QUADROLIX_VERSION).split(QLatin1Char('.'));
    return parts.value(0) + QLatin1Char('.') + parts.value(1, QStringLiteral("0"));
}();

const char* const kModeNames[] = {"Standard", "Zerstreut", "Exakt"};
const QColor kModeColours[] = {QColor(0xD8, 0xD8, 0xD8), QColor(0xFF, 0x80, 0xFF),
                               QColor(0xFF, 0xFF, 0x00)};
const QColor kBoardSideText(0xFF, 0xFF, 0xA6);

// --- The main window --------------------------------------------------------------------------

struct WindowLook {
    bool playing = false;     // a game runs: the option buttons and the start button are away
    bool playerToMove = true; // whose name plate is lit while playing
    bool gameOver = false;    // the end of a game, before the dialogs come
    bool lastLine = false;    // the button that shows the computer's last line
    int mode = kModeExakt;
    int hell = 2;
    bool antwort = true;
};

// The main window as it looks in the given state, composed as the window lays out its controls.
QImage mainWindow(const BoardScene& scene, const WindowLook& look) {
    QImage img = scene.image().copy();
    const Game& game = scene.game();
    const Board& board = game.board();
    const Geometry& g = game.geometry();
    const BoardCanvas& canvas = scene.canvas();
    QPainter p(&img);
    auto put = [&p](int x, int y, const QImage& pic) { p.drawImage(x, y, pic); };

    // The title with its shadow and the version line.
    const QFont title = arial(29, true);
    const QRect shadow = label(p, 30, 24, QStringLiteral("Quadrolix"), title, Qt::black);
    label(p, 33, 27, QStringLiteral("Quadrolix"), title, QColor(0xFF, 0xFF, 0x00));
    label(p, 63, shadow.bottom() + 2, QStringLiteral("QVM-Software  Version ") + kVersion,
          arial(12), QColor(0x91, 0xBD, 0xFF));

    // The tool row, right to left, with the place of the info button.
    const bool idle = !look.playing && !look.gameOver;
    put(746, 24, art(QStringLiteral("aus")));
    put(712, 24, art(QStringLiteral("min")));
    if (!look.gameOver) {
        put(678, 24, art(look.antwort ? QStringLiteral("uh1") : QStringLiteral("uh2")));
        put(644, 24, art(QStringLiteral("best")));
        put(610, 24, face(QStringLiteral("hll"), QString::number(look.hell + 1), false));
        put(576, 24, art(QStringLiteral("frage")));
    }
    if (idle) {
        put(542, 24,
            face(QStringLiteral("z"), QString::fromLatin1(kModeNames[look.mode]).left(1), true));
        put(508, 24, art(QStringLiteral("bonus")));
        put(474, 24, art(QStringLiteral("gtt")));
        put(442, 25, art(QStringLiteral("rts")));
    }

    // The side panel: name plates, points, the winning threshold.
    const QFont plate = arial(16, true);
    const bool playerLit = idle || (look.playing && look.playerToMove);
    const bool computerLit = look.playing && !look.playerToMove;
    const QRect spieler =
        label(p, 678, 109, QStringLiteral(" SPIELER "), plate, QColor(0x00, 0xAE, 0x00),
              playerLit ? std::optional<QColor>(Qt::white) : std::nullopt);
    label(p, 666, 224, QStringLiteral(" COMPUTER "), plate, QColor(0xFF, 0x6A, 0x6A),
          computerLit ? std::optional<QColor>(QColor(0xFF, 0xFF, 0xBF)) : std::nullopt);
    const QFont small = arial(13);
    label(p, 696, 134, QStringLiteral("Punkte"), small, QColor(0xFF, 0xFF, 0x80));
    label(p, 696, 249, QStringLiteral("Punkte"), small, QColor(0xFF, 0xFF, 0x80));
    const QFont points = arial(13, true);
    const QRect label7 = label(p, 688, 159, qs(canvas.scores.label7), points, Qt::white);
    label(p, 688, 274, qs(canvas.scores.label8), points, Qt::white);
    if (!look.gameOver) {
        const QString m = qs(canvas.scores.mindestens);
        const QFont f = arial(12);
        label(p, spieler.left() + (spieler.width() - labelSize(m, f).width()) / 2,
              label7.bottom() + 6, m, f, QColor(0x6C, 0xA7, 0xFF));
    }

    // The start button with its arrow while idle, the abort and replay buttons in a game.
    if (idle) {
        put(676 + 23, 444 - 27 - 5, art(QStringLiteral("unt")));
        put(676, 444, art(QStringLiteral("start")));
        put(687, 318, art(QStringLiteral("det")));
    }
    if (look.playing) {
        put(676, 444, art(look.playerToMove ? QStringLiteral("abb") : QStringLiteral("abbg")));
        if (look.lastLine) put(676, 483, art(QStringLiteral("letzte")));
    }
    if (look.playing && !look.playerToMove) {
        const QFont f = arial(17, true);
        label(p, 661, 224 - labelSize(QStringLiteral("Moment bitte!"), f).height() - 4,
              QStringLiteral("Moment bitte!"), f, QColor(0xFF, 0xFF, 0x00));
    }

    // The computer mode under the start button.
    {
        const QString cm = QStringLiteral("Computer-Modus");
        const QFont f = arial(15);
        const int w = labelSize(cm, f).width();
        const QRect l12 = label(p, 800 - w - 25, 444 + 32 + 55, cm, f, QColor(0x9F, 0xCC, 0xFD));
        const QString name = QString::fromLatin1(kModeNames[look.mode]);
        const QFont nf = arial(16, true);
        label(p, l12.left() + (l12.width() - labelSize(name, nf).width()) / 2, l12.top() + 20, name,
              nf, kModeColours[look.mode]);
    }

    // The captions around the board.
    const QFont side = arial(15);
    const QString felder = qs(canvas.boxCountCaption);
    int left = g.x0;
    if (board.shape() == 6) left = g.x0 + 7 * g.w;
    if (board.shape() == 7) left = g.x0 + 4 * g.w;
    const int top = g.y0 - labelSize(felder, side).height() - 7;
    label(p, left, top, felder, side, kBoardSideText);
    const QString frei = qs(canvas.scores.label9);
    const int freiWidth = labelSize(frei, side).width();
    int freiLeft = g.x0 + board.columns() * g.w - freiWidth;
    if (board.shape() == 7) freiLeft = g.x0 + (board.columns() - 4) * g.w - freiWidth;
    if (board.shape() == 8) freiLeft = g.x0 + (board.columns() - 4) * g.w + 5;
    label(p, freiLeft, top, frei, side, kBoardSideText);
    const QString number =
        QString::number(board.shape() + 1) + QStringLiteral(". von ") + QString::number(10);
    const QString name = QStringLiteral("  -  ") + qs(gridShape(board.shape()).name);
    const QFont bold = arial(15, true);
    const int width = board.shape() == 6 ? 12 * g.w : board.columns() * g.w;
    const int nx =
        g.x0 + (width - labelSize(number, side).width() - labelSize(name, bold).width()) / 2;
    const QRect numberBox =
        label(p, nx, g.y0 + board.rows() * g.h + 6, number, side, kBoardSideText);
    label(p, numberBox.right() + 1, numberBox.top(), name, bold, kBoardSideText);
    return img;
}

// A number in a yellow circle, to point at a part of a picture.
void callout(QPainter& p, QPointF at, int number, double radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, radius / 6));
    p.setBrush(QColor(0xFF, 0xE6, 0x3C));
    p.drawEllipse(at, radius, radius);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(int(radius * 1.15));
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
               QString::number(number));
    p.restore();
}

// A pointer picture drawn with its hot spot at (x, y).
void pointerAt(QPainter& p, const QString& name, int x, int y) {
    const PointerShape shape = pointerShape(name);
    if (shape.isNull())
        throw std::runtime_error("the program has no pointer " + name.toStdString());
    p.drawImage(x - shape.hotSpot.x(), y - shape.hotSpot.y(), shape.image);
}

// The preview of a vertical (senk) or horizontal (waag) line, with the pointer on it.
void preview(QPainter& p, const Geometry& g, bool vertical, int i, int j) {
    if (vertical) {
        const int left = g.x0 + i * g.w - 2, top = g.y0 + j * g.h + 1;
        p.drawImage(left, top, art(QStringLiteral("ssg")));
        pointerAt(p, QStringLiteral("pfg"), left + 2, top + 12);
    } else {
        const int left = g.x0 + i * g.w + 1, top = g.y0 + j * g.h - 2;
        p.drawImage(left, top, art(QStringLiteral("swg")));
        pointerAt(p, QStringLiteral("pfg"), left + 9, top + 2);
    }
}

// --- Scenes -----------------------------------------------------------------------------------

// A game of "Normalo" in mode "Exakt" some way in: the computer has answered every line, the
// first boxes are taken, and the player points at an open line.
struct MidGame {
    BoardScene scene{3, kModeExakt};
    bool vertical = false;
    int i = 0, j = 0;
    MidGame() {
        scene.start(true, 11);
        // Safe lines until there are none, then a few lines of the chain-taking that follows.
        std::uint32_t state = 5;
        for (bool v = false; scene.findSafeLine(v, i, j, state) && !scene.game().gameFinished();)
            scene.play(1, state);
        scene.play(5, 23);
        // The player points at the open line that costs least: one beside the fewest sides.
        const Board& b = scene.game().board();
        int best = 99;
        // Away from the edge, so the close-up shows board on every side.
        for (int c = 3; c < b.columns() - 3; ++c)
            for (int r = 2; r < b.rows() - 2; ++r)
                for (bool v : {true, false}) {
                    const bool open = v ? b.isOpenVertical(c, r) : b.isOpenHorizontal(c, r);
                    if (!open) continue;
                    const int cost =
                        std::popcount(unsigned(b.side(c, r) & 15)) +
                        std::popcount(unsigned((v ? b.side(c - 1, r) : b.side(c, r - 1)) & 15));
                    if (cost < best) best = cost, vertical = v, i = c, j = r;
                }
    }
};

const MidGame& midGame() {
    static const MidGame game;
    return game;
}

QImage playingWindow() {
    const MidGame& m = midGame();
    WindowLook look;
    look.playing = true;
    look.lastLine = true;
    QImage img = mainWindow(m.scene, look);
    QPainter p(&img);
    preview(p, m.scene.game().geometry(), m.vertical, m.i, m.j);
    return img;
}

QImage idleWindow() {
    BoardScene scene(3, kModeExakt);
    return mainWindow(scene, WindowLook{});
}

// The idle window with numbered callouts for the manual's legend.
QImage annotatedWindow() {
    constexpr int k = 2;
    QImage img = sharp(idleWindow(), k);
    img.setDevicePixelRatio(1);
    QPainter p(&img);
    const std::pair<QPoint, int> marks[] = {
        {{190, 42}, 1},  {{168, 320}, 2}, {{526, 173}, 3}, {{434, 468}, 4}, {{424, 39}, 5},
        {{655, 119}, 6}, {{668, 338}, 7}, {{656, 460}, 8}, {{642, 540}, 9},
    };
    for (const auto& [at, n] : marks)
        callout(p, QPointF(at * k), n, 11.0 * k);
    p.end();
    img.setDevicePixelRatio(k);
    return img;
}

// A game of "Loser" with the delay setting off, played until its winner is certain; the first
// seed that lets the careful player win.
struct EarlyEnd {
    std::unique_ptr<BoardScene> scene;
    EarlyEnd() {
        for (std::uint32_t seed = 1; seed < 500; ++seed) {
            auto s = std::make_unique<BoardScene>(5, kModeStandard, 2, false);
            s->start(false, seed);
            s->play(200, seed * 31 + 7);
            const Game& g = s->game();
            if (g.gameFinished() && g.playerPoints() > g.computerPoints() &&
                g.claimed() < g.board().boxCount()) {
                scene = std::move(s);
                return;
            }
        }
        throw std::runtime_error("no seed lets the player win a short game early");
    }
};

QImage endWindow() {
    static const EarlyEnd end;
    BoardScene& scene = *end.scene;
    const Game& game = scene.game();
    // The outline turns green for the player's win.
    ui::paintBand(scene.canvas().image, ui::outlineBand(game.board(), game.geometry()),
                  ui::kOutlineWon);
    WindowLook look;
    look.gameOver = true;
    look.antwort = false;
    look.mode = kModeStandard;
    QImage img = mainWindow(scene, look);
    QPainter p(&img);
    // The star ring around the player's points, at its first tick.
    const QString points = qs(scene.canvas().scores.label7);
    const QSize size = labelSize(points, arial(13, true));
    const auto ring = ringPoints(PixelRect{688, 159, size.width(), size.height()});
    const QImage stn = art(QStringLiteral("stn")), st2 = art(QStringLiteral("st2"));
    for (int k = 0; k < kRingPoints; ++k)
        p.drawImage(ring[k].x, ring[k].y, k % 3 == 0 && k <= 9 ? st2 : stn);
    // The message that the leader can no longer be caught, in its frame.
    const QString message = qs(label11Text(game.playerPoints(), game.computerPoints()));
    const int mx = 688 - 11,
              my = 274 + labelSize(QStringLiteral("0"), arial(13, true)).height() + 42;
    p.drawImage(mx - 8, my - 8, art(QStringLiteral("rahmen")));
    wrappedLabel(p, QRect(mx, my, 100, 80), message, arial(13, true), QColor(0x00, 0xFF, 0xFF));
    return img;
}

// A part of a picture, in sharp pixels.
QImage crop(const QImage& image, QRect r, int factor = kSharp) {
    return sharp(image.copy(r), factor);
}

// The part of the board around the pointed line.
QImage lineCloseUp() {
    const MidGame& m = midGame();
    QImage img = playingWindow();
    const Geometry& g = m.scene.game().geometry();
    const QPoint at(g.x0 + m.i * g.w, g.y0 + m.j * g.h);
    return crop(img, QRect(at - QPoint(3 * g.w, 2 * g.h), QSize(6 * g.w + 1, 4 * g.h + 1)));
}

// A box with three sides and the pointer on its fourth; the same box once it is taken.
QImage boxCloseUp() {
    BoardScene scene(5, kModeStandard);
    // Without an opponent: every line here is the player's.
    scene.game().setComputer(nullptr);
    scene.start(false, 3);
    scene.draw(false, 3, 2); // top of box (3, 2)
    scene.draw(true, 3, 2);  // its left side
    scene.draw(false, 3, 3); // its bottom
    scene.draw(false, 6, 1);
    scene.draw(true, 6, 3);
    const Geometry& g = scene.game().geometry();
    const QRect area(g.x0 + 1 * g.w, g.y0 + 0 * g.h, 6 * g.w + 1, 5 * g.h + 1);
    QImage before = scene.image().copy();
    {
        QPainter p(&before);
        preview(p, g, true, 4, 2);
    }
    scene.draw(true, 4, 2); // its right side: the fourth
    const QImage after = scene.image();
    const int gap = 24;
    QImage both(area.width() * 2 + gap, area.height(), QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter p(&both);
    p.drawImage(0, 0, before.copy(area));
    p.drawImage(area.width() + gap, 0, after.copy(area));
    // An arrow between the two.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    const int y = area.height() / 2, x1 = area.width() + 5, x2 = area.width() + gap - 5;
    p.drawLine(x1, y, x2, y);
    p.drawLine(x2, y, x2 - 5, y - 4);
    p.drawLine(x2, y, x2 - 5, y + 4);
    p.end();
    return sharp(both);
}

// A fresh board of each shape, cut out with a little of the background around it.
QImage shapeBoard(int shape) {
    BoardScene scene(shape, kModeExakt);
    const Geometry& g = scene.game().geometry();
    const Board& b = scene.game().board();
    const QRect r(g.x0 - 7, g.y0 - 7, b.columns() * g.w + 15, b.rows() * g.h + 15);
    return crop(scene.image(), r, 2);
}

// "Loser" with its two bonus stars; the player has taken one of them.
QImage starsBoard() {
    BoardScene scene(5, kModeStandard);
    scene.game().setComputer(nullptr);
    scene.bonusStars(4);
    scene.start(false, 3);
    const Board& b = scene.game().board();
    // Take the first star box: draw its open sides.
    for (int c = 0; c < b.columns(); ++c)
        for (int r = 0; r < b.rows(); ++r) {
            if (!b.isStarBox(c, r)) continue;
            if (b.isOpenHorizontal(c, r)) scene.draw(false, c, r);
            if (b.isOpenVertical(c, r)) scene.draw(true, c, r);
            if (b.isOpenHorizontal(c, r + 1)) scene.draw(false, c, r + 1);
            if (b.isOpenVertical(c + 1, r)) scene.draw(true, c + 1, r);
            c = b.columns();
            break;
        }
    const Geometry& g = scene.game().geometry();
    const QRect r(g.x0 - 7, g.y0 - 7, b.columns() * g.w + 15, b.rows() * g.h + 15);
    return crop(scene.image(), r, 3);
}

// --- Dialogs ----------------------------------------------------------------------------------

// A dialog's surface: the tile repeated from the top-left corner, then its frame.
QImage dialogSurface(int w, int h, const QString& tile) {
    QImage img(w, h, QImage::Format_RGB32);
    ui::hintergrund(img, art(tile));
    return img;
}

int centred(int outer, int inner) {
    return (outer - inner) / 2;
}

QImage lotteryDialog() {
    QImage img = dialogSurface(350, 180, QStringLiteral("hig"));
    ui::rand2(img, true);
    QPainter p(&img);
    const QFont head = arial(19, true), body = arial(19);
    const QString a = QStringLiteral("Moment bitte!");
    label(p, centred(350, labelSize(a, head).width()), 25, a, head, QColor(0xFF, 0xFF, 0x00));
    const QString b = QStringLiteral("Der Beginner wird per Zufall ermittelt.");
    label(p, centred(350, labelSize(b, body).width()), 60, b, body, Qt::white);
    const QFont plate = arial(16, true);
    label(p, 33, 125, QStringLiteral(" SPIELER "), plate, QColor(0x00, 0xAE, 0x00), Qt::white);
    const QString c = QStringLiteral(" COMPUTER ");
    label(p, 350 - 33 - labelSize(c, plate).width(), 125, c, plate, QColor(0xFF, 0x6A, 0x6A));
    return sharp(img, 2);
}

// The confirmation dialog with the question asked before a running game is ended.
QImage abortDialog() {
    QImage img = dialogSurface(405, 230, QStringLiteral("hig"));
    ui::rand2(img, true);
    QPainter p(&img);
    QFont title(QStringLiteral("Tahoma"));
    title.setPixelSize(19);
    title.setBold(true);
    title.setHintingPreference(ui::kHinting);
    const QString t = QStringLiteral("Dieses Spiel beenden");
    label(p, centred(405, labelSize(t, title).width()), 20, t, title, QColor(0x00, 0xFF, 0xFF));
    const QString question =
        QStringLiteral("Das begonnene Spiel wurde noch nicht abgeschlossen. Bitte die angeforderte "
                       "Aktion mit Klick auf   \"OK\"   bestätigen!");
    wrappedLabel(p, QRect(35, 60, 350, 100), question, arial(19), Qt::white, Qt::AlignHCenter);
    p.drawImage(52, 160, art(QStringLiteral("abbrechen")));
    p.drawImage(405 - 52 - 76, 160, art(QStringLiteral("ok")));
    return sharp(img, 2);
}

// The result dialog after a won game.
QImage resultDialog() {
    QImage img = dialogSurface(385, 283, QStringLiteral("hig"));
    ui::rand2(img, true);
    QPainter p(&img);
    const QFont head = arial(21, true);
    const QString t = QStringLiteral("Sie haben gewonnen!");
    const QRect h =
        label(p, centred(385, labelSize(t, head).width()), 25, t, head, QColor(0xFF, 0xFF, 0x00));
    const QImage sml = art(QStringLiteral("sml"));
    p.drawImage(centred(385, sml.width()), h.bottom() + 1 + 20, sml);
    const int okTop = 283 - 28 - 32;
    p.drawImage(55, okTop - 33 - 51, art(QStringLiteral("daumen")));
    p.drawImage(385 - 51 - 55, okTop - 33 - 51, art(QStringLiteral("klee")));
    p.drawImage(centred(385, 76), okTop, art(QStringLiteral("ok")));
    return sharp(img, 2);
}

// The high-score dialog at the end of a game, while the player types a name for a new entry.
QImage highScoreDialog() {
    constexpr int W = 525, H = 463;
    QImage img = dialogSurface(W, H, QStringLiteral("hig2"));
    ui::border(img, img.rect(), QColor(0xF0, 0x70, 0x00), QColor(0x75, 0x30, 0x00), false, 7);
    // The black panel with its frame and header band.
    QImage panel(475, 300, QImage::Format_RGB32);
    panel.fill(Qt::black);
    ui::border(panel, panel.rect(), QColor(0x75, 0x30, 0x00), QColor(0xF0, 0x70, 0x00), false, 3);
    {
        QPainter pp(&panel);
        pp.fillRect(QRect(QPoint(3, 3), QPoint(panel.width() - 3 - 1, 25 - 1)),
                    QColor(0xA0, 0x60, 0x00));
    }
    QPainter p(&img);
    p.drawImage(25, 51, panel);

    // Title and the points of the game just ended.
    const QFont head = arial(21, true);
    const QString t = QStringLiteral("Gewonnene Kästchen");
    const QString pts = QStringLiteral(" 104 ");
    const int tw = labelSize(t, head).width(), pw = labelSize(pts, head).width();
    const int tl = (W - tw - pw - 7) / 2;
    label(p, tl, 16, t, head, QColor(0xFA, 0xE2, 0x9A));
    label(p, tl + tw + 7, 16, pts, head, QColor(0x80, 0x40, 0x00), QColor(0xFA, 0xE2, 0x9A));

    // Column titles.
    const QFont col = arial(13);
    const QColor colColour(0xFF, 0xFF, 0x80);
    label(p, 42, 57, QStringLiteral("Platz"), col, colColour);
    label(p, 91, 57, QStringLiteral("Punkte"), col, colColour);
    const QRect nam = label(p, 220, 57, QStringLiteral("Name "), col, colColour);
    label(p, nam.right() + 1, 57, QStringLiteral("(max. 25 Stellen)"), col,
          QColor(0xE3, 0xC5, 0x48));
    const QString gew = QStringLiteral("Gewinner");
    label(p, W - labelSize(gew, col).width() - 32, 57, gew, col, colColour);

    // The list: the new score on place 3, its name being typed.
    HighScoreList list;
    const std::pair<const char16_t*, int> entries[] = {
        {u"Marlene", 131}, {u"Theo", 117}, {u"Jakob", 98}, {u"Marlene", 95},
        {u"Frieda", 88},   {u"Theo", 80},  {u"Paul", 61},
    };
    for (int i = 0; i < kListLength; ++i)
        list[std::size_t(i)] = emptyLine(i + 1);
    for (int i = 0; i < int(std::size(entries)); ++i) {
        const std::u16string placed =
            myformat2(i + 1) + scoreText(std::uint16_t(entries[i].second));
        list[std::size_t(i)] =
            completeLine(placed, entries[i].first, entries[i].second > 90 ? u"SP" : u"PC");
    }
    const std::optional<int> at = placeScore(list, scoreText(104));
    QFont mono(QStringLiteral("Courier New"));
    mono.setPixelSize(20);
    mono.setBold(true);
    mono.setHintingPreference(ui::kHinting);
    for (int i = 0; i < kListLength; ++i) {
        auto mix = [i](int a, int b) { return int(std::lround(a + (b - a) * i / 9.0)); };
        QColor c(mix(0x66, 0xF0), mix(0xFF, 0x00), mix(0x22, 0x00));
        if (at && *at == i) c = Qt::white;
        label(p, 40, 51 + 40 + 25 * i, qs(list[std::size_t(i)]), mono, c);
    }
    if (at) {
        // The name field over the new line, with its block caret, and the winner code.
        const int top = 51 + 40 + 25 * *at;
        p.fillRect(QRect(136, top, 302, 23), Qt::black);
        const QString typed = QStringLiteral("Ann");
        label(p, 136, top, typed, mono, Qt::white);
        p.fillRect(QRect(136 + labelSize(typed, mono).width(), top, 3, 23), Qt::white);
        label(p, W - 65, top, QStringLiteral("SP"), mono, Qt::white);
    }

    // The footer: shape and mode, the OK button and the delete button.
    const int okTop = H - 32 - 33;
    const QFont f15 = arial(15, true), f13 = arial(13);
    const QColor cyan(0x80, 0xFF, 0xFF);
    const QString shapeName = QStringLiteral("Normalo"), felder = QStringLiteral("187 Felder");
    const QRect l4 = label(p, 33, H - 55, shapeName, f15, cyan);
    label(p, l4.left() + (l4.width() - labelSize(felder, f13).width()) / 2, l4.top() - 20, felder,
          f13, cyan);
    const QString mode = QStringLiteral("Exakt"), modus = QStringLiteral("Modus");
    const int mw = labelSize(mode, f15).width();
    const QRect l5 = label(p, W - 33 - mw, H - 55, mode, f15, QColor(0xFF, 0xFF, 0x00));
    label(p, l5.left() + (l5.width() - labelSize(modus, f13).width()) / 2, l5.top() - 20, modus,
          f13, cyan);
    p.drawImage(centred(W, 76), okTop, art(QStringLiteral("grau")));
    const QString request = QStringLiteral("Bitte geben Sie Ihren Namen ein!");
    const QFont rf = arial(16, true);
    label(p, centred(W, labelSize(request, rf).width()), okTop - 35, request, rf, Qt::white);
    return sharp(img, 2);
}

// The first frame of an animated pointer.
QImage animationFrame(const QString& name) {
    const std::optional<AniCursor> ani = readAni(animatedPointerData(name));
    if (!ani || ani->steps.empty())
        throw std::runtime_error("the program has no animated pointer " + name.toStdString());
    return ani->steps.front().image;
}

QImage pointerPicture(const QString& name) {
    const PointerShape shape = pointerShape(name);
    if (shape.isNull())
        throw std::runtime_error("the program has no pointer " + name.toStdString());
    return shape.image;
}

using Maker = std::function<QImage()>;

const std::map<QString, Maker>& makers() {
    static const std::map<QString, Maker> all = [] {
        std::map<QString, Maker> m{
            {QStringLiteral("fenster"), annotatedWindow},
            {QStringLiteral("spiel"), [] { return sharp(playingWindow(), 2); }},
            // The board and the side panel, where the end shows.
            {QStringLiteral("ende"),
             [] { return crop(endWindow(), QRect(236, 100, 552, 322), 2); }},
            {QStringLiteral("linie"), lineCloseUp},
            {QStringLiteral("kaestchen"), boxCloseUp},
            {QStringLiteral("sterne"), starsBoard},
            {QStringLiteral("los"), lotteryDialog},
            {QStringLiteral("abbruch"), abortDialog},
            {QStringLiteral("ergebnis"), resultDialog},
            {QStringLiteral("bestenliste"), highScoreDialog},
            {QStringLiteral("zeiger-uhr"), [] { return sharp(animationFrame("uh_")); }},
            {QStringLiteral("zeiger-sanduhr"), [] { return sharp(animationFrame("ei")); }},
            {QStringLiteral("knopf-stat"),
             [] { return sharp(face(QStringLiteral("z"), QStringLiteral("E"), true)); }},
            {QStringLiteral("knopf-helli"),
             [] { return sharp(face(QStringLiteral("hll"), QStringLiteral("3"), false)); }},
        };
        for (int shape = 0; shape < kShapeCount; ++shape)
            m[QStringLiteral("form-%1").arg(shape)] = [shape] { return shapeBoard(shape); };
        // The buttons and pictures of the window as the game shows them.
        for (const char* name :
             {"gtt",   "bonus", "uh1",  "uh2",    "best",  "frage",  "min",  "aus",
              "start", "abb",   "abbg", "letzte", "letz2", "ok",     "grau", "abbrechen",
              "unt",   "rts",   "bst",  "grn",    "rot",   "grueng", "rotg", "cll"})
            m[QStringLiteral("knopf-") + QString::fromLatin1(name)] = [name] {
                return sharp(art(QString::fromLatin1(name)));
            };
        m[QStringLiteral("knopf-liste")] = [] {
            return sharp(art(QStringLiteral("Liste löschen")));
        };
        for (const char* name : {"pfb", "hnd", "pfg", "org", "no", "txt"})
            m[QStringLiteral("zeiger-") + QString::fromLatin1(name)] = [name] {
                return sharp(pointerPicture(QString::fromLatin1(name)));
            };
        return m;
    }();
    return all;
}

} // namespace

QImage figure(const QString& name) {
    const auto& m = makers();
    const auto it = m.find(name);
    if (it == m.end()) throw std::runtime_error("no picture named " + name.toStdString());
    return it->second();
}

QStringList figureNames() {
    QStringList names;
    for (const auto& [name, maker] : makers())
        names << name;
    return names;
}

} // namespace quadrolix::manual
