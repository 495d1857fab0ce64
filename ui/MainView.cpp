// The main window as the rules see it.
#include "MainView.h"

#include "Colours.h"
#include "Paint.h"
#include "Pictures.h"
#include "Scoreboard.h"
#include "Unit1.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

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

// --- Painting the board picture ----------------------------------------------------------

void MainView::hintergrund(const QString& hf) {
    ui::hintergrund(m_form.Image1->canvas(), picture(hf));
    m_form.Image1->update();
}

void MainView::aussen(QColor c) {
    // The outline bits of every shape, the cross included, are in the side bytes from the
    // board's reset on; painting the band is all that is left to do here.
    m_outline = c;
    paintBand(m_form.Image1->canvas(), m_band, c);
    m_form.Image1->update(m_bandRegion);
}

void MainView::hellgitt() {
    const Game& game = m_form.game();
    const Geometry& g = game.geometry();
    ui::hellgitt(m_form.Image1->canvas(), game.board(), g, gridColour(m_form.optionen().hell));
    // The grid lines lie on the board's dots, the last column's and row's included.
    m_form.Image1->update(QRect(QPoint(g.dotX(0), g.dotY(0)), QPoint(g.dotX(game.board().columns()),
                                                                     g.dotY(game.board().rows()))));
}

void MainView::paintBackground() {
    hintergrund(QStringLiteral("hig"));
    m_form.frame().graurand(true);
}

void MainView::setBoxCountCaption(const std::string& text) {
    m_form.Label1->setText(QString::fromStdString(text));
}

void MainView::paintBoard() {
    TForm1& f = m_form;
    const Board& b = f.game().board();
    const Geometry& g = f.game().geometry();
    const int shape = b.shape();
    // The box-count caption above the board's first full row of boxes; the free-box count on
    // the same line.
    int left = g.x0;
    if (shape == 6) left = g.x0 + 7 * g.w;
    if (shape == 7) left = g.x0 + 4 * g.w;
    f.Label1->move(left, g.y0 - f.Label1->height() - 7);
    f.Label9->move(f.Label9->x(), f.Label1->y());
    // The boxes and the outline.
    paintCells(f.Image1->canvas(), b, g, f.zelle());
    m_band = outlineBand(b, g);
    m_bandRegion = bandRegion(m_band);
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
    if (f.QWidget::isVisible()) f.Image1->repaint();
}

void MainView::paintLine(int x1, int y1, int x2, int y2, Rgb colour) {
    line(m_form.Image1->canvas(), x1, y1, x2, y2, rgb(colour));
    m_form.Image1->update(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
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
        img = m_form.grueng->picture();
        break;
    case BoxPicture::computerStar:
        img = m_form.rotg->picture();
        break;
    }
    QPainter(&m_form.Image1->canvas()).drawImage(x, y, img);
    m_form.Image1->update(QRect(QPoint(x, y), logicalSize(img)));
}

// --- The rest of the view -----------------------------------------------------------------

QWidget* MainView::widgetOf(Control control) const {
    switch (control) {
    case Control::senk:
        return m_form.senk;
    case Control::waag:
        return m_form.waag;
    case Control::dummy:
        return m_form.dummy;
    case Control::letzte:
        return m_form.letzte;
    case Control::letz2:
        return m_form.letz2;
    case Control::abb:
        return m_form.abb;
    case Control::abbg:
        return m_form.abbg;
    case Control::mindestens:
        return m_form.mindestens;
    case Control::Label16:
        return m_form.Label16;
    }
    return nullptr;
}

Label* MainView::nameLabel(NameLabel l) const {
    return l == NameLabel::Label5 ? m_form.Label5 : m_form.Label6;
}

void MainView::setVisible(Control control, bool visible) {
    widgetOf(control)->setVisible(visible);
}

bool MainView::isVisible(Control control) const {
    return !widgetOf(control)->isHidden();
}

void MainView::moveTo(Control control, int left, int top) {
    widgetOf(control)->move(left, top);
}

void MainView::loadLineImages(bool computer) {
    m_form.waag->setPicture(picture(computer ? QStringLiteral("swr") : QStringLiteral("swg")));
    m_form.senk->setPicture(picture(computer ? QStringLiteral("ssr") : QStringLiteral("ssg")));
}

void MainView::loadLinePointer() {
    Pointers& p = m_form.pointers();
    p.registerStatic(Cursor::line, pointerResource(QStringLiteral("pfg")));
    p.apply(m_form.senk, Cursor::line);
    p.apply(m_form.waag, Cursor::line);
}

void MainView::loadMarker(bool horizontal) {
    m_form.dummy->setPicture(picture(horizontal ? QStringLiteral("glbw") : QStringLiteral("glbs")));
}

void MainView::setLabelOpaque(NameLabel label, bool opaque) {
    nameLabel(label)->setTransparent(!opaque);
}

void MainView::setLabelTextColour(NameLabel label, Rgb colour) {
    nameLabel(label)->setColour(rgb(colour));
}

void MainView::setLabelBackground(NameLabel label, Rgb colour) {
    nameLabel(label)->setBackground(rgb(colour));
}

void MainView::startTimer2(int intervalMs) {
    m_form.timer2().start(intervalMs);
}

void MainView::stopTimer2() {
    m_form.timer2().stop();
}

void MainView::setScreenPointer(Cursor shape) {
    m_form.pointers().setOverride(shape);
}

void MainView::setWindowPointer(Cursor shape) {
    m_form.pointers().apply(m_form.Image1, shape);
}

void MainView::kursor() {
    // Putting the pointer where it is moves nothing, so the move event that makes the control
    // under the pointer look at it again is posted here, as the system would deliver it.
    const QPoint global = QCursor::pos();
    QCursor::setPos(global);
    QWidget* under = QApplication::widgetAt(global);
    if (!under || under->window() != &m_form) return;
    QCoreApplication::postEvent(
        under, new QMouseEvent(QEvent::MouseMove, under->mapFromGlobal(QPointF(global)),
                               QPointF(global), Qt::NoButton, QGuiApplication::mouseButtons(),
                               QGuiApplication::keyboardModifiers()));
}

void MainView::bd(const Scoreboard& s) {
    TForm1& f = m_form;
    f.mindestens->setText(QString::fromStdString(s.mindestens));
    f.mindestens->move(f.Label5->x() + (f.Label5->width() - f.mindestens->width()) / 2,
                       f.mindestens->y());
    f.Label7->setText(QString::fromStdString(s.label7));
    f.Label8->setText(QString::fromStdString(s.label8));
    f.Label9->setText(QString::fromStdString(s.label9));
    const Board& b = f.game().board();
    const Geometry& g = f.game().geometry();
    f.Label9->move(label9Left(b.shape(), g.x0, g.w, b.columns(), f.Label9->width()), f.Label9->y());
}

// --- Bonus stars --------------------------------------------------------------------------

void MainView::drawOnBoard(int x, int y, const QImage& img) {
    QPainter(&m_form.Image1->canvas()).drawImage(x, y, img);
    m_form.Image1->update(QRect(QPoint(x, y), img.size()));
}

void MainView::hideRts() {
    m_form.rts->hide();
}

void MainView::paintBonusStar(int x, int y) {
    drawOnBoard(x, y, m_form.bst->picture());
}

void MainView::paintEmptyBox(int x, int y) {
    drawOnBoard(x, y, m_form.zelle());
}

} // namespace quadrolix::ui
