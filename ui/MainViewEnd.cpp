// The main window at the end of a game: the outline, the overlay, the tool buttons, the message
// under the scores, the winner's star ring, and the two dialogs that follow.
#include "MainView.h"

#include "Colours.h"
#include "Controls.h"
#include "Durations.h"
#include "Pacer.h"
#include "Pictures.h"
#include "ToolButtons.h"
#include "Unit6.h"

#include <QPainter>

namespace quadrolix::ui {

namespace {
QString q(std::u16string_view s) {
    // The length is passed because a string view need not end in a null character; without it
    // fromUtf16 would read on until it met one.
    return QString::fromUtf16(s.data(), qsizetype(s.size()));
}
} // namespace

void MainView::aussen(Rgb colour) {
    // The converted colour is kept first, and the call below then picks the overload that takes
    // the converted type, so this method does not call itself.
    m_activeOutline = rgb(colour);
    aussen(m_activeOutline);
}

void MainView::blau() {
    showOverlay();
}

void MainView::notblau() {
    // The high-score dialog keeps the overlay while it is open.
    if (m_host.listShowing()) return;
    hideOverlay();
}

void MainView::hideToolButton(ToolButton button) {
    m_tools.hideToolButton(button);
}

void MainView::showIdleToolButtons() {
    m_tools.showIdle(m_host.infoDocument());
    describeBoard();
}

void MainView::showLabel11(std::u16string_view text) {
    Controls& f = m_c;
    f.Label11->setText(q(text));
    f.Label11->show();
    // The frame's corner goes 8 pixels left of and above the label's, so a label at (100, 60) puts
    // it at (92, 52). Only the position follows the label; the frame's size is not touched.
    f.rahmen->move(f.Label11->pos() - QPoint(8, 8));
    f.rahmen->show();
}

void MainView::hideLabel11() {
    m_c.Label11->hide();
    m_c.rahmen->hide();
}

void MainView::letzvisible() {
    m_tools.letzvisible();
}

void MainView::setTimer1Handler(Timer1Handler handler) {
    m_host.setTimer1Handler(handler);
}

void MainView::startTimer1(int intervalMs) {
    m_host.startTimer1(intervalMs);
}

// --- The winner's star ring ------------------------------------------------------------------

QImage MainView::ringStar(bool highlighted) {
    return picture(highlighted ? QStringLiteral("st2") : QStringLiteral("stn"));
}

void MainView::drawRingStar(int point, bool highlighted) {
    // The index is not checked, so point must lie in 0..kRingPoints - 1.
    const RingPoint p = m_ringPoints[std::size_t(point)];
    const QImage& star = highlighted ? m_st2 : m_stn;
    QPainter(&m_c.Image1->canvas()).drawImage(p.x, p.y, star);
    // The temporary painter has ended with its statement, so the canvas is complete when the
    // changed rectangle is reported.
    shown(QRect(QPoint(p.x, p.y), star.size()));
}

void MainView::sterne(PointsLabel label) {
    Controls& f = m_c;
    const Label* lb = label == PointsLabel::Label7 ? f.Label7 : f.Label8;
    m_ringPoints = quadrolix::ringPoints({lb->x(), lb->y(), lb->width(), lb->height()});
    // What the ring covers, to be put back when it goes.
    const PixelRect r = ringBackground(m_ringPoints, m_stn.width(), m_stn.height());
    // The copy must come before the loop below, or weg would put stars back instead of the
    // background.
    m_ringBackground = f.Image1->canvas().copy(r.left, r.top, r.width, r.height);
    for (int k = 0; k < kRingPoints; ++k)
        drawRingStar(k, false);
    // If Timer1 is already running, its handler is left alone and the ring stays as drawn, with no
    // star highlighted.
    if (m_host.timer1Stopped()) {
        m_ring.start();
        m_host.setTimer1Handler(Timer1Handler::starRing);
        m_host.startTimer1(ms::kStarRingStep);
    }
}

void MainView::Timery() {
    // Only the stars that tick returns are redrawn; the others keep their last picture on the
    // canvas.
    for (const StarRing::Draw& d : m_ring.tick())
        drawRingStar(d.point, d.highlighted);
    m_host.pacer().pump();
}

void MainView::weg() {
    Controls& f = m_c;
    // Stopping comes first, so that no later step draws a star over the restored background.
    m_host.stopTimer1();
    if (m_ringBackground.isNull()) return;
    // The copy was taken at the left and top of ringBackground's rectangle, so restoring it here
    // relies on point 0 being that corner.
    const QPoint at(m_ringPoints[0].x, m_ringPoints[0].y);
    QPainter(&f.Image1->canvas()).drawImage(at, m_ringBackground);
    shown(QRect(at, m_ringBackground.size()));
}

// --- The dialogs -------------------------------------------------------------------------------

void MainView::fuer6() {
    m_host.highScoreDialog().fuer6();
}

void MainView::setWinnerCaption(std::u16string_view code) {
    m_host.highScoreDialog().PC->setText(q(code));
}

void MainView::resetNameEntry() {
    TForm6& d = m_host.highScoreDialog();
    d.Label2->show();
    d.Edit1->clear();
    d.Edit1->hide();
}

void MainView::showListLines(const HighScoreList& lines) {
    m_host.highScoreDialog().setLines(lines);
}

void MainView::showNameFieldAt(int line) {
    m_host.highScoreDialog().nameFieldAt(line);
}

void MainView::setStatusLine(const StatusLine& status) {
    m_host.highScoreDialog().setStatus(q(status.text), status.placed);
}

std::optional<ListClosed> MainView::askHighScores(std::uint16_t lastGamePoints) {
    return m_host.askHighScores(lastGamePoints);
}

std::u16string MainView::nameFieldText() const {
    // The result is a copy, so it outlasts a later resetNameEntry, which clears the field.
    return m_host.highScoreDialog().Edit1->text().toStdU16String();
}

bool MainView::askResult() {
    describeBoard(); // the game has ended
    return m_host.askResult();
}

} // namespace quadrolix::ui
