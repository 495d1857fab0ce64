// The main window on a display of scale 2: twice the device pixels, everything where it stands
// at scale 1 in logical pixels, the board's lines exact and the art at double density.
#include "WindowFixture.h"

#include "Options.h"
#include "Paint.h"
#include "Pictures.h"
#include "PrivateHome.h"
#include "Unit2.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

using namespace quadrolix;
using namespace quadrolix::ui;

namespace {

// A main window of the given grid shape on a private folder, as the program makes it.
class ScaledWindow {
public:
    explicit ScaledWindow(int stelle = 3) {
        QDir(m_dir.path()).mkpath(QStringLiteral("tmp"));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("tmp")), QFileDevice::ReadOwner |
                                                                         QFileDevice::WriteOwner |
                                                                         QFileDevice::ExeOwner);
        Options opt;
        opt.stelle = stelle;
        saveOptions(m_dir.filePath(QStringLiteral("s.mrk")), opt);
        Umgebung env;
        env.settingsPath = m_dir.filePath(QStringLiteral("s.mrk"));
        env.tempFolder = m_dir.filePath(QStringLiteral("tmp"));
        env.programFile = QCoreApplication::applicationFilePath();
        env.infoDocument = m_dir.filePath(QStringLiteral("Quadrolix_Info.pdf"));
        env.betrachter = [] { return true; };
        env.pacer = &m_pacer;
        m_form = std::make_unique<TForm1>(env);
        m_access = std::make_unique<TForm1Access>(*m_form);
        m_access->timer1().stop();
        m_access->frame().myactivate();
        m_access->timer1().stop();
    }
    TForm1Access* operator->() { return m_access.get(); }
    TForm1& form() { return *m_form; }
    // What reaches the screen, in device pixels.
    QImage grab() { return m_form->grab().toImage().convertToFormat(QImage::Format_RGB32); }

private:
    QTemporaryDir m_dir;
    RecordingPacer m_pacer;
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<TForm1Access> m_access;
};

// Every control of the main window by name with its geometry, one per line.
QStringList layoutOf(TForm1& form) {
    QStringList lines;
    for (const QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty())
            lines << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(w->objectName())
                         .arg(w->x())
                         .arg(w->y())
                         .arg(w->width())
                         .arg(w->height());
    lines.sort();
    return lines;
}

// Run as a child at scale 1: prints the layout of every grid shape and ends.
constexpr char kPrintLayout[] = "QUADROLIX_PRINT_LAYOUT";

int printLayouts() {
    QTextStream out(stdout);
    for (int stelle = 0; stelle < kShapeCount; ++stelle) {
        ScaledWindow w(stelle);
        for (const QString& line : layoutOf(w.form()))
            out << stelle << ' ' << line << '\n';
    }
    return 0;
}

QColor at(const QImage& img, int x, int y) {
    return img.pixelColor(x, y);
}

const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kBoxInside(0, 0, 0);

} // namespace

TEST(Scale2, WindowHasTwiceTheDevicePixelsOfItsLogicalSize) {
    ScaledWindow w;
    ASSERT_EQ(w->devicePixelRatio(), 2.0);
    EXPECT_EQ(w->size(), QSize(800, 600));
    const QPixmap shot = w->grab();
    EXPECT_EQ(shot.size(), QSize(1600, 1200));
    EXPECT_EQ(shot.devicePixelRatio(), 2.0);
    // The board picture is kept at the display's density.
    EXPECT_EQ(w->Image1->canvas().size(), QSize(1600, 1200));
    EXPECT_EQ(w->Image1->canvas().devicePixelRatio(), 2.0);
}

TEST(Scale2, ControlsStandWhereTheyStandAtScale1) {
    // The designed places of the creation step, in logical pixels.
    ScaledWindow w;
    const std::map<QString, QPoint> designed = {
        {"aus", {746, 24}},     {"min", {712, 24}},     {"uhr", {678, 24}},
        {"best", {644, 24}},    {"Label5", {678, 109}}, {"Label6", {666, 224}},
        {"Label7", {688, 159}}, {"Label8", {688, 274}}, {"start", {676, 444}},
        {"letzte", {676, 483}}, {"det", {687, 318}},    {"Label2", {30, 24}},
        {"Label3", {33, 27}}};
    for (const auto& [name, pos] : designed) {
        const QWidget* c = w->findChild<QWidget*>(name);
        ASSERT_TRUE(c) << name.toStdString();
        EXPECT_EQ(c->pos(), pos) << name.toStdString();
    }
    EXPECT_EQ(w->aus->size(), QSize(30, 30));
    EXPECT_EQ(w->start->size(), QSize(76, 32));

    // And every control of every grid shape, text labels included, exactly as a copy of this
    // program lays them out at scale 1.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kPrintLayout), "1");
    env.insert("QT_SCALE_FACTOR", "1");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), 0);
    const QStringList atScale1 =
        QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QStringList atScale2;
    for (int stelle = 0; stelle < kShapeCount; ++stelle) {
        ScaledWindow s(stelle);
        for (const QString& line : layoutOf(s.form()))
            atScale2 << QString::number(stelle) + ' ' + line;
    }
    ASSERT_GT(atScale1.size(), 40 * kShapeCount);
    EXPECT_EQ(atScale2, atScale1);
}

TEST(Scale2, GridLinesAreTwoDevicePixelsWideInTheirExactColour) {
    ScaledWindow w(3);
    const Geometry& g = w->game().geometry();
    const QImage img = w.grab();
    const QColor grid = gridColour(2);
    // An inner vertical grid line at logical x = dotX(5): device columns 2x and 2x + 1.
    const int vx = 2 * g.dotX(5), vy = 2 * (g.dotY(3) + 10);
    EXPECT_EQ(at(img, vx - 1, vy), kBoxInside);
    EXPECT_EQ(at(img, vx, vy), grid);
    EXPECT_EQ(at(img, vx + 1, vy), grid);
    EXPECT_EQ(at(img, vx + 2, vy), kBoxInside);
    // An inner horizontal one.
    const int hx = 2 * (g.dotX(5) + 10), hy = 2 * g.dotY(3);
    EXPECT_EQ(at(img, hx, hy - 1), kBoxInside);
    EXPECT_EQ(at(img, hx, hy), grid);
    EXPECT_EQ(at(img, hx, hy + 1), grid);
    EXPECT_EQ(at(img, hx, hy + 2), kBoxInside);
    // The outline band, two logical pixels outside the boxes: four device pixels of yellow.
    const int ox = 2 * g.x0, oy = 2 * 250;
    for (int d = 1; d <= 4; ++d)
        EXPECT_EQ(at(img, ox - d, oy), kYellow) << d;
    EXPECT_NE(at(img, ox - 5, oy), kYellow);
    EXPECT_EQ(at(img, ox, oy), grid);
}

TEST(Scale2, PlayedLinesAndClaimedBoxesLandOnTheirDevicePixels) {
    ScaledWindow w(3);
    const Geometry& g = w->game().geometry();
    MainView& view = w->view();
    // A player's line is three logical pixels wide: six device rows of #00FF00.
    for (int d = -1; d <= 1; ++d)
        view.paintLine(g.dotX(2), g.dotY(1) + d, g.dotX(3), g.dotY(1) + d, kPlayerLineColour);
    view.paintBox(g.dotX(4), g.dotY(4), BoxPicture::player);
    const QImage img = w.grab();
    const QColor green(0x00, 0xFF, 0x00);
    const int x = 2 * (g.dotX(2) + 5), y = 2 * g.dotY(1);
    for (int dy = -2; dy <= 3; ++dy)
        EXPECT_EQ(at(img, x, y + dy), green) << dy;
    EXPECT_NE(at(img, x, y - 3), green);
    EXPECT_NE(at(img, x, y + 4), green);
    // The claimed box covers its 20 x 25 logical pixels with its grey border two device
    // pixels wide.
    const QColor grey(0x6E, 0x70, 0x75);
    const int bx = 2 * g.dotX(4), by = 2 * g.dotY(4);
    EXPECT_EQ(at(img, bx, by + 20), grey);
    EXPECT_EQ(at(img, bx + 1, by + 20), grey);
    EXPECT_NE(at(img, bx + 2, by + 20), grey);
    EXPECT_EQ(at(img, bx + 39, by + 20), grey);
    EXPECT_EQ(at(img, bx + 20, by + 49), grey);
}

TEST(Scale2, PicturesAndPointersComeAtDoubleDensity) {
    ScaledWindow w;
    EXPECT_EQ(artScale(), 2);
    for (const Picture* p : {w->aus, w->start, w->det, w->stat, w->helli, w->uhr}) {
        SCOPED_TRACE(p->objectName().toStdString());
        EXPECT_EQ(p->picture().devicePixelRatio(), 2.0);
        EXPECT_EQ(p->picture().size(), p->size() * 2);
    }
    EXPECT_EQ(picture("cll").devicePixelRatio(), 2.0);
    // Pointers: 64-pixel images, hot spots in device pixels, the animations too.
    const QCursor normal = w->pointers().cursor(Cursor::normal);
    EXPECT_EQ(normal.pixmap().size(), QSize(64, 64));
    EXPECT_EQ(normal.pixmap().devicePixelRatio(), 2.0);
    EXPECT_EQ(normal.hotSpot(), QPoint(2, 6));
    for (Cursor busy : {Cursor::thinking, Cursor::opening}) {
        const AnimatedPointer* a = w->pointers().animation(busy);
        ASSERT_TRUE(a);
        for (const PointerFrame& frame : a->frames) {
            EXPECT_EQ(frame.pixmap().size(), QSize(64, 64));
            EXPECT_EQ(frame.pixmap().devicePixelRatio(), 2.0);
        }
    }
}

TEST(Scale2, DialogBackgroundAndItsStripFollowTheDensity) {
    ScaledWindow w;
    TForm2& d = w->form2();
    EXPECT_EQ(d.Image1->canvas().devicePixelRatio(), 2.0);
    EXPECT_EQ(logicalSize(d.Image1->canvas()), d.size());
    // The strip under the title is a copy of the background at its place.
    EXPECT_EQ(d.Image3->size(), QSize(365, 3));
    const QImage strip = d.Image3->picture();
    const QImage background = d.Image1->canvas();
    const QPoint at = d.Image3->pos() * 2;
    for (QPoint p : {QPoint(0, 0), QPoint(729, 5), QPoint(300, 3)})
        EXPECT_EQ(strip.pixel(p), background.pixel(at + p)) << p.x() << "," << p.y();
    // The frame: eight logical pixels, sixteen device pixels.
    const QImage shot = d.grab().toImage();
    EXPECT_EQ(shot.size(), d.size() * 2);
    EXPECT_EQ(shot.pixelColor(15, 100), shot.pixelColor(0, 100));
    EXPECT_NE(shot.pixelColor(16, 100), shot.pixelColor(0, 100));
}

int main(int argc, char** argv) {
    // A display of scale 2 without a real screen; a child asked for the scale-1 layout gets 1.
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const quadrolix::testsupport::PrivateHome home;
    QApplication app(argc, argv);
    if (!qEnvironmentVariableIsEmpty(kPrintLayout)) return printLayouts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
