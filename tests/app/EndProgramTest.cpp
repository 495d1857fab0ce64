// The end of a game in the real program, worked with the pointer and the keys only (xdotool),
// on a display of its own with a window manager: a whole game on the smallest shape up to the
// name in the list, and deleting a full list from the list button.
#include "Board.h"
#include "HighScore.h"
#include "HighScoreStore.h"
#include "Pictures.h"
#include "ProgramFixture.h"
#include "Scrambler.h"
#include "SettingsFile.h"

#include <set>
#include <tuple>

using namespace quadrolix;
using program::waitFor;

namespace {

QString q(std::u16string_view s) {
    return QString::fromUtf16(s.data(), qsizetype(s.size()));
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file without the block of one section: its "[name]" line up to the next section.
QByteArray withoutSection(const QByteArray& file, const QByteArray& section) {
    QList<QByteArray> lines = file.split('\n');
    QByteArray out;
    bool skipping = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& l = lines[i];
        if (l.startsWith('[')) skipping = l.trimmed() == "[" + section + "]";
        if (skipping) continue;
        out += l;
        if (i + 1 < lines.size()) out += '\n';
    }
    return out;
}

class EndProgram : public program::Program {
protected:
    // The options the program starts with, in the documents folder of the private home.
    void options(int stelle, int status, bool antwort) {
        QDir(m_home.path()).mkpath(QStringLiteral("Documents"));
        SettingsFile f(settingsPath());
        f.writeInteger(u"optionen", u"stelle", stelle);
        f.writeInteger(u"optionen", u"status", status);
        f.writeInteger(u"optionen", u"hell", 2);
        f.writeBool(u"optionen", u"antwort", antwort);
    }

    // Starts the program and waits until its window shows the yellow outline of the board
    // whose first dot is at (x0, y0); the window's place is then known.
    void open(int x0, int y0) {
        start();
        ASSERT_TRUE(waitFor([&] { return !window().isEmpty(); })) << "no window";
        m_origin = origin();
        ASSERT_TRUE(waitFor([&] { return pixel(x0 - 2, y0 + 50) == QColor(0xFF, 0xFF, 0x00); }))
            << "no board on the screen";
    }

    // The pointer to a point of the main window (window pixels), and a click there.
    void moveTo(QPoint p) { pointerTo(m_origin + p); }
    void clickAt(QPoint p) {
        moveTo(p);
        QThread::msleep(25);
        moveTo(p + QPoint(0, 1));
        QThread::msleep(25);
        xdo({"click", "--delay", "0", "1"});
    }
    void key(const QString& k) { xdo({"key", k}); }

    // The main window as it is on the screen now.
    QImage shoot() {
        m_shot = grab(QRect(m_origin, QSize(800, 600)));
        return m_shot;
    }
    // A pixel of the main window in a fresh screen shot, or of the last shot.
    QColor pixel(int x, int y) {
        shoot();
        return shotPixel(x, y);
    }
    QColor shotPixel(int x, int y) const {
        return m_shot.isNull() || !m_shot.rect().contains(x, y) ? QColor()
                                                                : m_shot.pixelColor(x, y);
    }

    // The two end-of-game dialogs by their frames (window pixels of the main window): the
    // result dialog centred on it, the high-score dialog above its bottom edge.
    bool resultShown() { return pixel(207 + 2, 158 + 100) == QColor(0x00, 0x70, 0xF0); }
    bool listShown() { return pixel(126 + 2, 125 + 200) == QColor(0xF0, 0x70, 0x00); }

    QPoint m_origin;
    QImage m_shot;
};

// What the screen shows of a board: which lines are drawn, which boxes are claimed.
struct BoardOnScreen {
    Geometry g;
    int columns = 0;
    int rows = 0;

    // An open line shows the grid colour of brightness 2; a drawn one the side's colour, or
    // the picture of the box it completed.
    static bool drawnColour(QColor c) { return c != QColor(0x30, 0x60, 0x96); }
    // The middle of vertical line (i, j) and of horizontal line (i, j).
    QPoint vertical(int i, int j) const { return {g.dotX(i), g.dotY(j) + 12}; }
    QPoint horizontal(int i, int j) const { return {g.dotX(i) + 9, g.dotY(j)}; }
};

} // namespace

TEST_F(EndProgram, AWholeGameToTheNameInTheList) {
    // 9 x 5 boxes, with the delay setting on: the game is played until every box is taken, so
    // the player has boxes to enter even when the first chain the player must open is long
    // enough to give the computer its 23.
    constexpr int kShape = 5;
    options(kShape, 0, true);
    // The program's pauses take a tenth of their time: the game is the same, only quicker
    // than for a person.
    m_env.insert("QUADROLIX_PAUSE_PERCENT", "10");
    BoardOnScreen b;
    b.columns = gridShape(kShape).columns;
    b.rows = gridShape(kShape).rows;
    b.g = boardGeometry(b.columns, b.rows);
    ASSERT_NO_FATAL_FAILURE(open(b.g.x0, b.g.y0));
    const QPoint away(100, 520); // off the board: no preview under the pointer in a shot

    // Play: take a box with three sides; else a line that offers none; else any line. It is
    // the player's turn while the abort button shows (its grey copy while the computer moves).
    auto showsAt = [&](const QImage& pic, QPoint at) {
        for (int y = 0; y < pic.height(); y += 4)
            for (int x = 0; x < pic.width(); x += 4)
                if (pic.pixelColor(x, y).alpha() == 255 &&
                    shotPixel(at.x() + x, at.y() + y) != pic.pixelColor(x, y))
                    return false;
        return true;
    };
    const QImage abb = picture(QStringLiteral("abb"));
    const QImage abbg = picture(QStringLiteral("abbg"));
    auto playersTurn = [&] { return showsAt(abb, {676, 444}); };
    // The start button, then the lottery and perhaps the computer's first turn.
    clickAt({676 + 38, 444 + 16});
    moveTo(away);
    const QImage startButton = picture(QStringLiteral("start"));
    ASSERT_TRUE(waitFor(
        [&] {
            return shoot(), !showsAt(startButton, {676, 444});
        },
        3000))
        << "the start button started no game";

    auto lineDrawn = [&](bool vertical, int i, int j) {
        if (vertical && (i == 0 || i == b.columns)) return true; // the outline
        if (!vertical && (j == 0 || j == b.rows)) return true;
        const QPoint p = vertical ? b.vertical(i, j) : b.horizontal(i, j);
        return BoardOnScreen::drawnColour(shotPixel(p.x(), p.y()));
    };
    auto sides = [&](int c, int r) {
        return int(lineDrawn(true, c, r)) + lineDrawn(true, c + 1, r) + lineDrawn(false, c, r) +
               lineDrawn(false, c, r + 1);
    };
    const QImage grn = picture(QStringLiteral("grn"));
    const QImage rot = picture(QStringLiteral("rot"));
    auto claimedBy = [&](const QImage& box) {
        int n = 0;
        for (int c = 0; c < b.columns; ++c)
            for (int r = 0; r < b.rows; ++r)
                n += shotPixel(b.g.dotX(c) + 10, b.g.dotY(r) + 12) == box.pixelColor(10, 12);
        return n;
    };
    const QPoint outline(b.g.x0 - 2, b.g.y0 + 50);
    // The program shows the end: the outline in the winner's colour, or the result after it.
    auto endShown = [&] {
        const QColor c = shotPixel(outline.x(), outline.y());
        return c == QColor(0x00, 0xFF, 0x00) || c == QColor(0xFF, 0x00, 0x00) ||
               shotPixel(207 + 2, 158 + 100) == QColor(0x00, 0x70, 0xF0);
    };
    // With the delay on, the game is over once every box is taken.
    const int boxes = b.columns * b.rows;
    auto over = [&] { return claimedBy(grn) + claimedBy(rot) == boxes || endShown(); };

    int player = -1, computer = -1;
    for (int turn = 0; turn < 80; ++turn) {
        ASSERT_TRUE(waitFor([&] { return shoot(), over() || playersTurn(); }, 30000, 5))
            << "neither the player's turn nor the end";
        if (over()) {
            player = claimedBy(grn);
            computer = claimedBy(rot);
            EXPECT_EQ(player + computer, boxes) << "the game ended before the board was full";
            EXPECT_TRUE(waitFor([&] { return shoot(), endShown(); }, 5000, 5))
                << "the end is not shown";
            break;
        }
        // The player's choice, as a careful player makes it: a line that takes a box; else one
        // that offers none; else the one that lets the computer take the fewest boxes (the
        // shortest chain), so that the player has boxes when the computer has to open one.
        struct Move {
            bool vertical;
            int i, j;
            int score; // higher is better
        };
        std::set<std::tuple<bool, int, int>> drawnNow;
        for (int i = 0; i <= b.columns; ++i)
            for (int j = 0; j <= b.rows; ++j) {
                if (j < b.rows && lineDrawn(true, i, j)) drawnNow.insert({true, i, j});
                if (i < b.columns && lineDrawn(false, i, j)) drawnNow.insert({false, i, j});
            }
        // The boxes the computer takes one after the other once this line is drawn.
        auto givesAway = [&](bool vertical, int i, int j) {
            std::set<std::tuple<bool, int, int>> d = drawnNow;
            d.insert({vertical, i, j});
            auto boxSides = [&](int c, int r) {
                return int(d.count({true, c, r})) + int(d.count({true, c + 1, r})) +
                       int(d.count({false, c, r})) + int(d.count({false, c, r + 1}));
            };
            int taken = 0;
            for (bool more = true; more;) {
                more = false;
                for (int c = 0; c < b.columns; ++c)
                    for (int r = 0; r < b.rows; ++r)
                        if (boxSides(c, r) == 3) {
                            for (const auto& side : {std::tuple{true, c, r},
                                                     {true, c + 1, r},
                                                     {false, c, r},
                                                     {false, c, r + 1}})
                                d.insert(side);
                            ++taken;
                            more = true;
                        }
            }
            return taken;
        };
        std::vector<Move> moves;
        for (int i = 0; i <= b.columns; ++i)
            for (int j = 0; j <= b.rows; ++j)
                for (const bool vertical : {true, false}) {
                    if ((vertical && j == b.rows) || (!vertical && i == b.columns) ||
                        drawnNow.count({vertical, i, j}))
                        continue;
                    const int near =
                        vertical
                            ? std::max(i > 0 ? sides(i - 1, j) : 0, i < b.columns ? sides(i, j) : 0)
                            : std::max(j > 0 ? sides(i, j - 1) : 0, j < b.rows ? sides(i, j) : 0);
                    moves.push_back(
                        {vertical, i, j, near == 3 ? 1000 : -givesAway(vertical, i, j)});
                }
        ASSERT_FALSE(moves.empty()) << "no open line, yet the game goes on";
        const Move m = *std::max_element(moves.begin(), moves.end(),
                                         [](auto& a, auto& c) { return a.score < c.score; });
        const QPoint at = m.vertical ? b.vertical(m.i, m.j) : b.horizontal(m.i, m.j);
        // A click the program did not take (a quick second move taken as one) is made again.
        const int taken = claimedBy(grn);
        const int lines = int(drawnNow.size());
        bool drawn = false;
        for (int attempt = 0; attempt < 3 && !drawn; ++attempt) {
            // Onto the line, one pixel along it (the second move brings up its preview), the
            // click, and off the board again, in one go.
            const QPoint s = m_origin + at, off = m_origin + away;
            xdo({"mousemove", QString::number(s.x()), QString::number(s.y()), "sleep", "0.02",
                 "mousemove", QString::number(s.x()), QString::number(s.y() + 1), "sleep", "0.02",
                 "click", "--delay", "0", "1", "mousemove", QString::number(off.x()),
                 QString::number(off.y())});
            drawn = waitFor([&] { return shoot(), lineDrawn(m.vertical, m.i, m.j); }, 2000, 5);
        }
        ASSERT_TRUE(drawn) << "the line was not drawn";
        // The program's answer: the computer's turn (its grey abort button, or its line already
        // there), or the player took a box and draws again, or the game is over. Only then is
        // the board the one to choose from.
        auto linesNow = [&] {
            int n = 0;
            for (int i = 0; i <= b.columns; ++i)
                for (int j = 0; j <= b.rows; ++j)
                    n += (j < b.rows && lineDrawn(true, i, j)) +
                         (i < b.columns && lineDrawn(false, i, j));
            return n;
        };
        ASSERT_TRUE(waitFor(
            [&] {
                shoot();
                return !playersTurn() || over() || claimedBy(grn) > taken || linesNow() > lines + 1;
            },
            5000, 5))
            << "no answer to the player's line";
    }
    ASSERT_GE(player, 0) << "the game did not end";
    EXPECT_TRUE(player > 22 || computer > 22) << player << " : " << computer;
    ASSERT_GT(player, 0) << "no box for the player: nothing to enter";

    // The result: Esc keeps it, Enter takes it away and the list follows.
    ASSERT_TRUE(waitFor([&] { return resultShown(); })) << "no result dialog";
    key("Escape");
    QThread::msleep(400);
    EXPECT_TRUE(resultShown()) << "Esc closed the result";
    key("Return");
    ASSERT_TRUE(waitFor([&] { return listShown(); })) << "no high-score dialog";
    EXPECT_FALSE(resultShown());
    xdo({"type", "--delay", "60", "erika"});
    QThread::msleep(200);
    // Enter takes the name with the pointer over the dialog (outside it, Enter would press the
    // main window's button under the pointer and leave the list open).
    moveTo(QPoint(126 + 525 / 2, 125 + 463 / 2));
    key("Return");
    ASSERT_TRUE(waitFor([&] { return !listShown(); })) << "the list stayed";

    // The line as stored, read back through the scrambler.
    ASSERT_TRUE(waitFor(
        [&] { return !SettingsFile(settingsPath()).readString(u"Standard45", u"L0").isEmpty(); }));
    const QString stored = SettingsFile(settingsPath()).readString(u"Standard45", u"L0");
    const std::u16string line = decodieren(stored.toStdU16String());
    const std::u16string winner = player > computer ? u"SP" : u"PC";
    EXPECT_EQ(q(line),
              q(completeLine(myformat2(1) + scoreText(std::uint16_t(player)), u"Erika", winner)));
    EXPECT_EQ(line.substr(0, 4), u"\u00A01. ");
    EXPECT_EQ(line.substr(8, 5), u"Erika");
    EXPECT_EQ(line.substr(35), winner);
    EXPECT_EQ(HighScoreStore(settingsPath()).lesen(u"Standard45")[1], emptyLine(2));
}

TEST_F(EndProgram, DeletingAFullListFromTheListButton) {
    options(3, 2, true); // the list of "Exakt" on shape 3: Exakt187
    const auto filled = [](int from) {
        HighScoreList lines;
        for (int i = 0; i < kListLength; ++i)
            lines[std::size_t(i)] = completeLine(
                myformat2(i + 1) + scoreText(std::uint16_t(from - i)), u"Spieler", u"SP");
        return lines;
    };
    HighScoreStore(settingsPath()).schreiben(u"Standard187", filled(90));
    HighScoreStore(settingsPath()).schreiben(u"Exakt187", filled(150));
    HighScoreStore(settingsPath()).schreiben(u"Zerstreut45", filled(40));
    {
        QFile f(settingsPath());
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("; a note of the player's\n[Exakt45]\nL0=5\n");
    }
    const QByteArray before = fileBytes(settingsPath());
    ASSERT_NO_FATAL_FAILURE(open(185, 188));

    clickAt({644 + 15, 24 + 15}); // best
    ASSERT_TRUE(waitFor([&] { return listShown(); })) << "no high-score dialog";
    const QPoint dialog(126, 125);                // the high-score dialog, in main-window pixels
    clickAt(dialog + QPoint(265 + 55, 398 + 16)); // "Liste löschen"
    const QPoint question = dialog + QPoint((525 - 405) / 2, (463 - 230) / 2);
    ASSERT_TRUE(waitFor([&] {
        return pixel(question.x() + 2, question.y() + 100) == QColor(0x00, 0x70, 0xF0);
    })) << "no question";
    EXPECT_EQ(fileBytes(settingsPath()), before) << "deleted before the answer";
    clickAt(question + QPoint(277 + 38, 160 + 16)); // OK
    ASSERT_TRUE(waitFor([&] {
        return SettingsFile(settingsPath()).readString(u"Exakt187", u"L0").isEmpty();
    })) << "the list is still there";
    EXPECT_TRUE(waitFor([&] { return listShown(); }, 2000, 5)) << "the list went";
    // Every other section, the note included, stays as it was, byte for byte.
    EXPECT_EQ(fileBytes(settingsPath()), withoutSection(before, "Exakt187"));
    // The emptied list has no delete button left: OK alone, in the middle, closes it.
    clickAt(dialog + QPoint(224 + 38, 398 + 16));
    EXPECT_TRUE(waitFor([&] { return !listShown(); })) << "the list stayed";
    EXPECT_EQ(m_started.back()->state(), QProcess::Running);
}
