// The main window as the rules see it.
#include "MainView.h"

#include "BoardInput.h"
#include "Colours.h"
#include "Controls.h"
#include "Game.h"
#include "Pacer.h"
#include "Paint.h"
#include "Pictures.h"
#include "Pointers.h"
#include "Scoreboard.h"
#include "ToolButtons.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace quadrolix::ui {

QRegion bandRegion(const std::vector<QRect>& band) {
    // Each row's runs are sorted and apart; a row whose runs equal those of the row above
    // makes the rectangles of that row one pixel taller. What is left is y-x sorted and
    // banded, as QRegion::setRects expects.
    std::vector<QRect> rects;
    std::size_t stripStart = 0; // the rectangles that can still grow, in `rects`
    for (std::size_t i = 0; i < band.size();) {
        std::size_t end = i;
        while (end < band.size() && band[end].y() == band[i].y())
            ++end;
        const bool sameRuns =
            !rects.empty() && rects.size() - stripStart == end - i &&
            rects.back().bottom() + 1 == band[i].y() &&
            std::equal(band.begin() + std::ptrdiff_t(i), band.begin() + std::ptrdiff_t(end),
                       rects.begin() + std::ptrdiff_t(stripStart),
                       [](const QRect& run, const QRect& strip) {
                           return run.left() == strip.left() && run.right() == strip.right();
                       });
        if (sameRuns) {
            for (std::size_t k = stripStart; k < rects.size(); ++k)
                rects[k].setBottom(band[i].y());
        } else {
            stripStart = rects.size();
            rects.insert(rects.end(), band.begin() + std::ptrdiff_t(i),
                         band.begin() + std::ptrdiff_t(end));
        }
        i = end;
    }
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

MainView::Host::~Host() = default;

MainView::MainView(Host& host, ToolButtons& tools, BoardInput& input, const Controls& controls)
    : m_host(host), m_tools(tools), m_input(input), m_c(controls) {
    m_c.Image1->setAccessibleName(QStringLiteral("Spielfeld"));
    m_c.Image2->setAccessibleRole(QAccessible::Graphic);
    m_c.Image2->setAccessibleName(QStringLiteral("Fenster gesperrt, solange ein Dialog offen ist"));
    m_c.det->setAccessibleName(QStringLiteral("Bild des Herstellers"));
    for (PictureControl* c : std::initializer_list<PictureControl*>{m_c.bst, m_c.rotg, m_c.grueng})
        c->setAccessibleName(QStringLiteral("Bonus-Stern"));
    m_c.rahmen->setAccessibleName(QStringLiteral("Rahmen"));
}

namespace {

// A line of the board as a person says it: its way, its column and its row, counted from 1.
QString lineText(bool vertical, int i, int j) {
    return (vertical ? QStringLiteral("senkrechte Linie, Spalte %1, Zeile %2")
                     : QStringLiteral("waagrechte Linie, Spalte %1, Zeile %2"))
        .arg(i + 1)
        .arg(j + 1);
}

} // namespace

void MainView::describeBoard() {
    const Game& g = m_host.game();
    QStringList parts;
    if (m_tools.startShown())
        parts << QStringLiteral("Kein Spiel läuft");
    else if (g.gameFinished())
        parts << QStringLiteral("Das Spiel ist zu Ende");
    else if (g.computersTurn())
        parts << QStringLiteral("Der Computer ist am Zug");
    else
        parts << QStringLiteral("Sie sind am Zug");
    parts << QStringLiteral("%1 von %2 Kästchen frei")
                 .arg(g.board().boxCount() - g.claimed())
                 .arg(g.board().boxCount());
    for (bool vertical : {true, false})
        if (!m_input.preview(vertical)->isHidden())
            parts << QStringLiteral("Unter dem Zeiger: ") + lineText(vertical, g.selI(), g.selJ()) +
                         QStringLiteral(", frei");
    if (m_markerPlaced && !m_tools.startShown()) {
        const Geometry& geo = g.geometry();
        const int i = m_markerHorizontal ? (m_marker.x() - 1 - geo.x0) / geo.w
                                         : (m_marker.x() + 2 - geo.x0) / geo.w;
        const int j = m_markerHorizontal ? (m_marker.y() + 2 - geo.y0) / geo.h
                                         : (m_marker.y() - 1 - geo.y0) / geo.h;
        parts << QStringLiteral("Letzter Zug des Computers: ") +
                     lineText(!m_markerHorizontal, i, j);
    }
    const QString description = parts.join(QStringLiteral(". ")) + QLatin1Char('.');
    if (m_c.Image1->accessibleDescription() != description)
        m_c.Image1->setAccessibleDescription(description);
}

// --- Painting the board picture ----------------------------------------------------------

void MainView::loadCell() {
    m_cell = picture(QStringLiteral("cll"));
}

void MainView::freeCell() {
    m_cell = QImage();
}

void MainView::shown(const QRegion& drawn) {
    if (m_drawn) *m_drawn += drawn;
    m_c.Image1->update(drawn);
}

QRegion MainView::frameBand() const {
    const QRect all = m_c.Image1->rect();
    return QRegion(all) - QRegion(all.adjusted(12, 12, -12, -12));
}

void MainView::hintergrund(const QString& hf) {
    QImage& canvas = m_c.Image1->canvas();
    // The tiles go where anything else was drawn since they were last laid; the rest of the
    // picture shows them still. The first time, and for another tile, they go everywhere.
    const QRegion where = m_drawn && hf == m_tile ? *m_drawn : QRegion(logicalRect(canvas));
    if (where.intersects(frameBand())) m_frameActive.reset(); // the frame is to be drawn again
    ui::hintergrund(canvas, picture(hf), where);
    m_tile = hf;
    m_drawn = QRegion();
    m_freshBackground = where;
    m_c.Image1->update(where);
}

void MainView::graurand(bool active) {
    // Only the frame's two rings of 6 pixels change: the rest of the window is not repainted.
    // A frame that stands in this look already is left as it is.
    if (m_frameActive == active) return;
    ui::graurand(m_c.Image1->canvas(), active);
    m_frameActive = active;
    m_c.Image1->update(frameBand());
}

void MainView::aussen(QColor c) {
    // The outline bits of every shape, the cross included, are in the side bytes from the
    // board's reset on; painting the band is all that is left to do here.
    paintBand(m_c.Image1->canvas(), m_band, c);
    shown(m_bandRegion);
}

void MainView::hellgitt() {
    const Game& game = m_host.game();
    const Geometry& g = game.geometry();
    ui::hellgitt(m_c.Image1->canvas(), game.board(), g, gridColour(m_host.hell()));
    // The grid lines lie on the board's dots, the last column's and row's included.
    shown(QRect(QPoint(g.dotX(0), g.dotY(0)),
                QPoint(g.dotX(game.board().columns()), g.dotY(game.board().rows()))));
}

// --- The side panel ------------------------------------------------------------------------

void MainView::showActive(bool active) {
    m_c.Label3->setColour(active ? kTitleActive : kTitleInactive);
    m_c.Label4->setColour(active ? kVersionActive : kVersionInactive);
    fontdrei(active ? kBoardSideText : kBoardSideInactive);
    graurand(active);
    aussen(active ? m_activeOutline : kOutlineInactive);
}

void MainView::lightTitle() {
    m_c.Label3->setColour(kTitleActive);
}

bool MainView::lit() const {
    return m_c.Label3->colour() == kTitleActive;
}

void MainView::siehdrei(bool b) {
    for (Label* l : {m_c.Label1, m_c.Label9, m_c.Label10, m_c.Label17})
        l->setVisible(b);
}

void MainView::fontdrei(QColor c) {
    for (Label* l : {m_c.Label1, m_c.Label9, m_c.Label10, m_c.Label17})
        l->setColour(c);
}

void MainView::showMode(const QString& name, QColor colour) {
    Label* l = m_c.Label13;
    l->setColour(colour);
    l->setText(name);
    l->move(m_c.Label12->x() + (m_c.Label12->width() - l->width()) / 2, l->y());
}

QString MainView::modeName() const {
    return m_c.Label13->text();
}

QColor MainView::modeColour() const {
    return m_c.Label13->colour();
}

void MainView::detweg() {
    m_c.det->hide();
}

void MainView::showVersion(const QString& version) {
    m_c.Label4->setText(m_c.Label4->text() + version);
}

void MainView::onMakerClick(std::function<void()> click) {
    for (PictureControl* c : std::initializer_list<PictureControl*>{m_c.det, m_c.Label4}) {
        QObject::connect(c, &PictureControl::mouseReleased, c,
                         [c, click](Qt::MouseButton b, QPoint p) {
                             if (b == Qt::LeftButton && c->rect().contains(p)) click();
                         });
        // For a screen reader both are links to the maker's page.
        c->setAccessibleRole(QAccessible::Link);
        c->setPressAction(click);
    }
}

void MainView::showOverlay() {
    m_c.Image2->show();
    kursor();
}

void MainView::hideOverlay() {
    m_c.Image2->hide();
    kursor();
}

bool MainView::overlayShown() const {
    return !m_c.Image2->isHidden();
}

void MainView::onOverlayPress(std::function<void()> press) {
    QObject::connect(m_c.Image2, &PictureControl::mousePressed, m_c.Image2,
                     [press = std::move(press)] { press(); });
}

// --- The board ---------------------------------------------------------------------------

void MainView::paintBackground() {
    hintergrund(QStringLiteral("hig"));
    graurand(true);
}

void MainView::setBoxCountCaption(const std::string& text) {
    m_c.Label1->setText(QString::fromStdString(text));
}

void MainView::paintBoard() {
    Controls& f = m_c;
    m_markerPlaced = false; // a fresh board has no last line
    const Board& b = m_host.game().board();
    const Geometry& g = m_host.game().geometry();
    const int shape = b.shape();
    // The box-count caption above the board's first full row of boxes; the free-box count on
    // the same line.
    int left = g.x0;
    if (shape == 6) left = g.x0 + 7 * g.w;
    if (shape == 7) left = g.x0 + 4 * g.w;
    f.Label1->move(left, g.y0 - f.Label1->height() - 7);
    f.Label9->move(f.Label9->x(), f.Label1->y());
    // The boxes and the outline.
    paintCells(f.Image1->canvas(), b, g, m_cell);
    m_band = outlineBand(b, g);
    m_bandRegion = bandRegion(m_band);
    // The boxes lie within their band.
    if (m_drawn) *m_drawn += m_bandRegion.boundingRect();
    m_activeOutline = kOutlineActive;
    aussen(kOutlineActive);
    // The shape's number and name, centred under the board as one line.
    f.Label10->setText(QString::number(shape + 1) + QStringLiteral(". von ") +
                       QString::number(kShapeCount));
    f.Label17->setText(
        QStringLiteral("  -  ") +
        QString::fromUtf8(gridShape(shape).name.data(), int(gridShape(shape).name.size())));
    const int width = shape == 6 ? 12 * g.w : b.columns() * g.w;
    f.Label10->move(g.x0 + (width - f.Label10->width() - f.Label17->width()) / 2,
                    g.y0 + b.rows() * g.h + 6);
    f.Label17->move(f.Label10->x() + f.Label10->width(), f.Label10->y());
    // The grid lines in the current brightness.
    hellgitt();
    // The new board on the screen at once: where the old one was and where the new one lies
    // (its band encloses its boxes and grid lines).
    QRegion fresh = std::exchange(m_freshBackground, QRegion());
    fresh += m_bandRegion.boundingRect();
    if (m_host.window().isVisible()) f.Image1->repaint(fresh);
    describeBoard();
}

void MainView::paintLine(int x1, int y1, int x2, int y2, Rgb colour) {
    line(m_c.Image1->canvas(), x1, y1, x2, y2, rgb(colour));
    shown(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                QPoint(std::max(x1, x2), std::max(y1, y2))));
}

void MainView::paintBox(int x, int y, BoxPicture p) {
    QImage img;
    switch (p) {
    case BoxPicture::player:
        img = picture(QStringLiteral("grn"));
        break;
    case BoxPicture::computer:
        img = picture(QStringLiteral("rot"));
        break;
    case BoxPicture::playerStar:
        img = m_c.grueng->picture();
        break;
    case BoxPicture::computerStar:
        img = m_c.rotg->picture();
        break;
    }
    QPainter(&m_c.Image1->canvas()).drawImage(x, y, img);
    shown(QRect(QPoint(x, y), logicalSize(img)));
}

// --- The rest of the view -----------------------------------------------------------------

QWidget* MainView::widgetOf(Control control) const {
    switch (control) {
    case Control::senk:
        return m_input.preview(true);
    case Control::waag:
        return m_input.preview(false);
    case Control::mindestens:
        return m_c.mindestens;
    case Control::Label16:
        return m_c.Label16;
    default:
        return m_tools.control(control);
    }
}

Label* MainView::nameLabel(NameLabel l) const {
    return l == NameLabel::Label5 ? m_c.Label5 : m_c.Label6;
}

void MainView::setVisible(Control control, bool visible) {
    widgetOf(control)->setVisible(visible);
}

bool MainView::isVisible(Control control) const {
    return !widgetOf(control)->isHidden();
}

void MainView::moveTo(Control control, int left, int top) {
    widgetOf(control)->move(left, top);
    if (control == Control::dummy) m_marker = QPoint(left, top);
}

void MainView::loadLineImages(bool computer) {
    m_input.loadLineImages(computer);
}

void MainView::loadLinePointer() {
    m_input.loadLinePointer();
}

void MainView::loadMarker(bool horizontal) {
    m_tools.loadMarker(horizontal);
    m_markerHorizontal = horizontal;
    m_markerPlaced = true;
    describeBoard();
}

void MainView::setLabelOpaque(NameLabel label, bool opaque) {
    Label* l = nameLabel(label);
    l->setTransparent(!opaque);
    // The highlighted name is the side that moves.
    const QString side =
        label == NameLabel::Label5 ? QStringLiteral("Spieler") : QStringLiteral("Computer");
    l->setAccessibleName(opaque ? side + QStringLiteral(", am Zug") : side);
    describeBoard();
}

void MainView::setLabelTextColour(NameLabel label, Rgb colour) {
    nameLabel(label)->setColour(rgb(colour));
}

void MainView::setLabelBackground(NameLabel label, Rgb colour) {
    nameLabel(label)->setBackground(rgb(colour));
}

void MainView::startTimer2(int intervalMs) {
    m_host.startTimer2(intervalMs);
}

void MainView::stopTimer2() {
    m_host.stopTimer2();
}

void MainView::setScreenPointer(Cursor shape) {
    m_host.pointers().setOverride(shape);
}

void MainView::setWindowPointer(Cursor shape) {
    m_host.pointers().apply(m_c.Image1, shape);
}

void MainView::kursor() {
    // Putting the pointer where it is moves nothing, so the move event that makes the control
    // under the pointer look at it again is posted here, as the system would deliver it.
    const QPoint global = QCursor::pos();
    QCursor::setPos(global);
    QWidget* under = QApplication::widgetAt(global);
    if (!under || under->window() != &m_host.window()) return;
    QCoreApplication::postEvent(
        under, new QMouseEvent(QEvent::MouseMove, under->mapFromGlobal(QPointF(global)),
                               QPointF(global), Qt::NoButton, QGuiApplication::mouseButtons(),
                               QGuiApplication::keyboardModifiers()));
}

void MainView::bd(const Scoreboard& s) {
    Controls& f = m_c;
    f.mindestens->setText(QString::fromStdString(s.mindestens));
    f.mindestens->move(f.Label5->x() + (f.Label5->width() - f.mindestens->width()) / 2,
                       f.mindestens->y());
    f.Label7->setText(QString::fromStdString(s.label7));
    f.Label8->setText(QString::fromStdString(s.label8));
    // The scoreboard read out as one line for each side.
    const QString points = QStringLiteral("%1: %2 von %3 Punkten, mindestens %4");
    f.Label7->setAccessibleName(
        points.arg(QStringLiteral("Spieler")).arg(s.playerPoints).arg(s.total).arg(s.threshold));
    f.Label8->setAccessibleName(
        points.arg(QStringLiteral("Computer")).arg(s.computerPoints).arg(s.total).arg(s.threshold));
    f.Label9->setText(QString::fromStdString(s.label9));
    const Board& b = m_host.game().board();
    const Geometry& g = m_host.game().geometry();
    f.Label9->move(label9Left(b.shape(), g.x0, g.w, b.columns(), f.Label9->width()), f.Label9->y());
    describeBoard();
}

// --- Bonus stars --------------------------------------------------------------------------

void MainView::drawOnBoard(int x, int y, const QImage& img) {
    QPainter(&m_c.Image1->canvas()).drawImage(x, y, img);
    shown(QRect(QPoint(x, y), img.size()));
}

void MainView::hideRts() {
    m_tools.hideRts();
}

void MainView::paintBonusStar(int x, int y) {
    drawOnBoard(x, y, m_c.bst->picture());
}

void MainView::paintEmptyBox(int x, int y) {
    drawOnBoard(x, y, m_cell);
}

} // namespace quadrolix::ui
