// The main window at the end of a game: the outline, the overlay, the tool buttons, the message
// under the scores, the winner's star ring, and the two dialogs that follow.
#include "MainView.h"

#include "Colours.h"
#include "Durations.h"
#include "Pictures.h"
#include "Unit1.h"
#include "Unit4.h"
#include "Unit6.h"

#include <QPainter>

namespace quadrolix::ui {

namespace {
QString q(std::u16string_view s) {
    return QString::fromUtf16(s.data(), qsizetype(s.size()));
}
} // namespace

void MainView::aussen(Rgb colour) {
    m_activeOutline = rgb(colour);
    aussen(m_activeOutline);
}

void MainView::blau() {
    m_form.blau();
}

void MainView::notblau() {
    m_form.notblau();
}

void MainView::hideToolButton(ToolButton button) {
    TForm1& f = m_form;
    switch (button) {
    case ToolButton::uhr:
        f.uhr->hide();
        break;
    case ToolButton::helli:
        f.helli->hide();
        break;
    case ToolButton::frage:
        f.frage->hide();
        break;
    case ToolButton::best:
        f.best->hide();
        break;
    }
}

void MainView::showIdleToolButtons() {
    TForm1& f = m_form;
    for (QWidget* w : std::initializer_list<QWidget*>{f.uhr, f.helli, f.gtt, f.bonus, f.stat,
                                                      f.best, f.start, f.unt, f.rts})
        w->show();
    f.frage->setVisible(f.infoDocument());
}

void MainView::showLabel11(std::u16string_view text) {
    TForm1& f = m_form;
    f.Label11->setText(q(text));
    f.Label11->show();
    f.rahmen->move(f.Label11->pos() - QPoint(8, 8));
    f.rahmen->show();
}

void MainView::hideLabel11() {
    m_form.Label11->hide();
    m_form.rahmen->hide();
}

void MainView::letzvisible() {
    m_form.letzvisible();
}

void MainView::setTimer1Handler(Timer1Handler handler) {
    m_form.setTimer1Handler(handler);
}

void MainView::startTimer1(int intervalMs) {
    m_form.startTimer1(intervalMs);
}

// --- The winner's star ring ------------------------------------------------------------------

QImage MainView::ringStar(bool highlighted) {
    return picture(highlighted ? QStringLiteral("st2") : QStringLiteral("stn"));
}

void MainView::drawRingStar(int point, bool highlighted) {
    const RingPoint p = m_ringPoints[std::size_t(point)];
    const QImage& star = highlighted ? m_st2 : m_stn;
    QPainter(&m_form.Image1->canvas()).drawImage(p.x, p.y, star);
    m_form.Image1->update(QRect(QPoint(p.x, p.y), star.size()));
}

void MainView::sterne(PointsLabel label) {
    TForm1& f = m_form;
    const Label* lb = label == PointsLabel::Label7 ? f.Label7 : f.Label8;
    m_ringPoints = quadrolix::ringPoints({lb->x(), lb->y(), lb->width(), lb->height()});
    // What the ring covers, to be put back when it goes.
    const PixelRect r = ringBackground(m_ringPoints, m_stn.width(), m_stn.height());
    m_ringBackground = f.Image1->canvas().copy(r.left, r.top, r.width, r.height);
    for (int k = 0; k < kRingPoints; ++k)
        drawRingStar(k, false);
    if (f.timer1Stopped()) {
        m_ring.start();
        f.setTimer1Handler(Timer1Handler::starRing);
        f.startTimer1(ms::kStarRingStep);
    }
}

void MainView::Timery() {
    for (const StarRing::Draw& d : m_ring.tick())
        drawRingStar(d.point, d.highlighted);
    m_form.pacer().pump();
}

void MainView::weg() {
    TForm1& f = m_form;
    f.stopTimer1();
    if (m_ringBackground.isNull()) return;
    const QPoint at(m_ringPoints[0].x, m_ringPoints[0].y);
    QPainter(&f.Image1->canvas()).drawImage(at, m_ringBackground);
    f.Image1->update(QRect(at, m_ringBackground.size()));
}

// --- The dialogs -------------------------------------------------------------------------------

void MainView::fuer6() {
    m_form.form6().fuer6();
}

void MainView::setWinnerCaption(std::u16string_view code) {
    m_form.form6().PC->setText(q(code));
}

void MainView::resetNameEntry() {
    TForm6& d = m_form.form6();
    d.Label2->show();
    d.Edit1->clear();
    d.Edit1->hide();
}

void MainView::showListLines(const HighScoreList& lines) {
    m_form.form6().setLines(lines);
}

void MainView::showNameFieldAt(int line) {
    m_form.form6().nameFieldAt(line);
}

void MainView::setStatusLine(const StatusLine& status) {
    m_form.form6().setStatus(q(status.text), status.placed);
}

std::optional<ListClosed> MainView::askHighScores(std::uint16_t lastGamePoints) {
    TForm6& d = m_form.form6();
    d.setLastGamePoints(lastGamePoints);
    d.zeigen();
    if (!d.waitWhileVisible()) return std::nullopt;
    return d.cancelled() ? ListClosed::cancelled : ListClosed::kept;
}

std::u16string MainView::nameFieldText() const {
    return m_form.form6().Edit1->text().toStdU16String();
}

bool MainView::askResult() {
    TForm4& d = m_form.form4();
    d.zeigen();
    return d.waitWhileVisible() && d.acknowledged();
}

} // namespace quadrolix::ui
