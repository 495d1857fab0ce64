// The windows' own frame, activation, minimising and closing.
#include "WindowFrame.h"

#include "Colours.h"
#include "Durations.h"
#include "Paint.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace quadrolix::ui {

void WindowFrame::graurand(bool active) {
    ui::graurand(m_form.Image1->canvas(), active);
    m_form.Image1->update();
}

void WindowFrame::myactivate() {
    TForm1& f = m_form;
    f.setTimer1Enabled(true);
    f.Label3->setColour(kTitleActive);
    f.Label4->setColour(kVersionActive);
    f.fontdrei(kBoardSideText);
    graurand(true);
    const Game& g = f.game();
    QColor outline = kOutlineActive;
    if (g.gameFinished && g.gameOver)
        outline = g.playerPoints < g.computerPoints ? kOutlineLost : kOutlineWon;
    f.view().aussen(outline);
    f.view().kursor();
}

void WindowFrame::mydeactivate() {
    TForm1& f = m_form;
    f.setTimer1Enabled(false);
    f.Label3->setColour(kTitleInactive);
    f.Label4->setColour(kVersionInactive);
    f.fontdrei(kBoardSideInactive);
    graurand(false);
    f.view().aussen(kOutlineInactive);
}

void WindowFrame::minMouseDown(QWidget* sender, Qt::MouseButton button) {
    m_form.tools().press(sender, button);
}

void WindowFrame::minMouseUp(QObject* sender, Qt::MouseButton button) {
    TForm1& f = m_form;
    if (f.pointers().busy() || button != Qt::LeftButton) return;
    f.tools().takeBack(sender, f.min);
    f.pacer().pump();
    f.pacer().sleep(ms::kMinimisePause);
    f.showMinimized();
}

void WindowFrame::ausMouseUp(QObject* sender, Qt::MouseButton button) {
    TForm1& f = m_form;
    if (f.pointers().busy() || button != Qt::LeftButton) return;
    f.tools().takeBack(sender, f.aus);
    f.pointers().setOverride(Cursor::hidden);
    f.pacer().pump();
    f.pacer().sleep(ms::kClosePause);
    f.pointers().setOverride(Cursor::standard);
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) return;
    // The program ends at once, through the application's normal end.
    f.windowPacer().setTerminating();
    QCoreApplication::quit();
}

void WindowFrame::FormCloseQuery(bool& /*canClose*/) {
    // Nothing is lost while no game runs, so the answer stays as the caller gave it. A running
    // game (a line drawn, not over) will be asked about in the confirmation dialog.
}

void WindowFrame::festlegen(QWidget* window) {
    m_dragOffset = QCursor::pos() - window->pos();
    m_dragging = true;
}

void WindowFrame::verschieben(QWidget* window) {
    window->move(QCursor::pos() - m_dragOffset);
}

QRect WindowFrame::arbeitsbereich() const {
    const QRect main = m_form.frameGeometry();
    QScreen* nearest = nullptr;
    long best = -1;
    for (QScreen* s : QGuiApplication::screens()) {
        const QRect shared = s->geometry().intersected(main);
        const long area = shared.isEmpty() ? 0 : long(shared.width()) * shared.height();
        if (area > best) {
            best = area;
            nearest = s;
        }
    }
    if (best == 0) { // off every screen: the one whose centre is closest
        long closest = -1;
        for (QScreen* s : QGuiApplication::screens()) {
            const QPoint d = s->geometry().center() - main.center();
            const long dist = long(d.x()) * d.x() + long(d.y()) * d.y();
            if (closest < 0 || dist < closest) {
                closest = dist;
                nearest = s;
            }
        }
    }
    if (!nearest) nearest = QGuiApplication::primaryScreen();
    return nearest ? nearest->availableGeometry() : QRect();
}

void WindowFrame::korr(QWidget* w) {
    const QRect r = arbeitsbereich();
    if (r.isEmpty()) return;
    int left = w->x();
    int top = w->y();
    if (left < r.left())
        left = r.left();
    else if (left + w->width() > r.left() + r.width())
        left = r.left() + r.width() - w->width();
    if (top < r.top())
        top = r.top();
    else if (top + w->height() > r.top() + r.height())
        top = r.top() + r.height() - w->height();
    w->move(left, top);
}

} // namespace quadrolix::ui
