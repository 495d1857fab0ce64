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

namespace quadrolix::ui {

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
    if (!m_band.empty()) {
        QRect r = m_band.front();
        for (const QRect& b : m_band)
            r = r.united(b);
        m_form.Image1->update(r);
    }
}

void MainView::hellgitt() {
    const Game& game = m_form.game();
    ui::hellgitt(m_form.Image1->canvas(), game.board, game.geometry,
                 gridColour(m_form.optionen().hell));
    m_form.Image1->update();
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
    const Board& b = f.game().board;
    const Geometry& g = f.game().geometry;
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
    const Board& b = f.game().board;
    const Geometry& g = f.game().geometry;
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
