// The windows' own frame, activation, fade-in, minimising and closing.
#include "WindowFrame.h"

#include "Colours.h"
#include "Desktop.h"
#include "Dialog.h"
#include "Durations.h"
#include "Paint.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit5.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QRegion>
#include <QScreen>

namespace quadrolix::ui {

namespace {

// The fade-in: opacity from 0 to 255 in steps of 17.
constexpr int kOpaque = 255;
constexpr int kFadeIncrement = 17;

// Notes the screen position of every mouse event the application handles.
class PointerWatch : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            last = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
            seen = true;
            break;
        default:
            break;
        }
        return false;
    }
    QPoint last;
    bool seen = false;
};

void setOpacity(QWidget& w, int alpha) {
    w.setWindowOpacity(alpha / double(kOpaque));
    // The new opacity goes to the window system now, not with the next repaint.
    platform::flushWindowSystem();
}

} // namespace

WindowFrame::WindowFrame(TForm1& form) : m_form(form), m_pointerWatch(new PointerWatch) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(m_pointerWatch.get());
}

WindowFrame::~WindowFrame() = default;

QPoint WindowFrame::pointer() const {
    const auto* watch = static_cast<const PointerWatch*>(m_pointerWatch.get());
    return watch->seen ? watch->last : QCursor::pos();
}

void WindowFrame::graurand(bool active) {
    ui::graurand(m_form.Image1->canvas(), active);
    // Only the frame's two rings of 6 pixels change: the rest of the window is not repainted.
    const QRect all = m_form.Image1->rect();
    m_form.Image1->update(QRegion(all) - QRegion(all.adjusted(12, 12, -12, -12)));
}

void WindowFrame::myactivate() {
    TForm1& f = m_form;
    // Timer1 goes on with what it ran (the arrows, or the winner's star ring) at its interval;
    // stopped (a game runs), it stays stopped.
    f.setTimer1Enabled(true);
    f.Label3->setColour(kTitleActive);
    f.Label4->setColour(kVersionActive);
    f.fontdrei(kBoardSideText);
    graurand(true);
    f.view().aussen(f.view().activeOutline());
    // Every dialog's frame, shown or not, so that it is right whenever it shows.
    for (Dialog* d : f.findChildren<Dialog*>(Qt::FindDirectChildrenOnly))
        d->rahmen(true);
    f.view().kursor();
}

void WindowFrame::mydeactivate() {
    TForm1& f = m_form;
    f.setTimer1Enabled(false);
    ++m_deactivations;
    // The error message alone on the screen stays above every other program's window.
    if (Dialog* message = f.form5IfMade(); message && message->isVisible() && f.isHidden()) {
        if (!(message->windowFlags() & Qt::WindowStaysOnTopHint))
            message->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        message->show();
        message->raise();
    }
    m_dialogCentring = false;
    f.Label3->setColour(kTitleInactive);
    f.Label4->setColour(kVersionInactive);
    f.fontdrei(kBoardSideInactive);
    graurand(false);
    f.view().aussen(kOutlineInactive);
    for (Dialog* d : f.findChildren<Dialog*>(Qt::FindDirectChildrenOnly))
        d->rahmen(false);
}

void WindowFrame::myrestore() {
    Dialog* list = m_form.highScoreDialog();
    if (!list || !list->isVisible()) return;
    list->raise();
    list->activateWindow();
    list->setFocus();
}

void WindowFrame::FormActivate() {
    TForm1& f = m_form;
    if (m_firstActivation) {
        m_firstActivation = false;
        // 15 steps of 17, 25 ms each: the window appears in about 375 ms.
        int alpha = 0;
        setOpacity(f, alpha);
        // The window paints and its timers run meanwhile, but input waits until it is fully
        // there: a key or click handled inside this loop would start a game (or a question)
        // in a window that is still transparent, and the fade would wait for it to end.
        while (alpha < kOpaque) {
            alpha += kFadeIncrement;
            setOpacity(f, alpha);
            f.pacer().sleep(ms::kFadeStep);
        }
    }
    // Yellow means active: the program may have lost the focus while it faded in.
    if (f.isActiveWindow()) f.Label3->setColour(kTitleActive);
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
    if (canClose) endProgram(0);
}

void WindowFrame::FormCloseQuery(bool& canClose) {
    TForm1& f = m_form;
    if (m_systemShutdown) {
        canClose = true;
        return;
    }
    // With the result on the screen the game is decided and stored: nothing to ask.
    if (Dialog* result = f.resultDialog(); result && result->isVisible()) {
        canClose = true;
        endProgram(0);
        return;
    }
    const Game& g = f.game();
    Dialog* list = f.highScoreDialog();
    const bool listShowing = list && list->isVisible();
    const bool gameRunning = g.lineDrawn() && !g.gameOver();
    if (!gameRunning && !(listShowing && list->nameEntryShowing())) return;
    // A second request to close while the question is open waits for its answer.
    if (m_asking) {
        canClose = false;
        return;
    }
    m_asking = true;

    f.letzvisible();
    f.vorher(false);
    if (listShowing) list->setGreyCover(true);
    // The title red on white, with the band under it in the background's brush (white).
    TForm2& d = f.form2();
    d.Label2->setText(kTitleEndProgram);
    const QRect title((d.width() - d.Label2->width()) / 2, d.Label2->y() + d.Label2->height(),
                      d.Label2->width(), 3);
    for (int y = title.top(); y <= title.bottom(); ++y)
        line(d.Image1->canvas(), title.left(), y, title.right() + 1, y, Qt::white);
    d.Image1->update(title);
    const std::optional<bool> answer =
        d.fragen(kTextA, kTitleEndProgram, QColor(0xFF, 0x00, 0x00), true);
    m_asking = false;
    if (!answer) return; // the program is ending meanwhile
    canClose = *answer;
    // Declined: the game goes on, and the player's name plate blinks again.
    if (!*answer && !g.gameFinished()) f.view().startTimer2(ms::kBlinkUnit);
    if (list) list->setGreyCover(false);
    f.letzte->setVisible(g.lineDrawn() && !*answer);
    f.pointers().setOverride(Cursor::standard);
}

void WindowFrame::WMQueryEndSession() {
    m_systemShutdown = true;
    // The window closes as on any other way out; the question is skipped.
    if (m_form.close()) endProgram(0);
}

void WindowFrame::abfang() {
    if (m_errorShown) return;
    m_errorShown = true;
    TForm1& f = m_form;
    if (!f.form5()) { // no message dialog yet: the program ends all the same
        endProgram(1);
        return;
    }
    f.pointers().setOverride(Cursor::standard);
    f.blau();
    f.pacer().pump();
    // The main window stays only when the message belongs to it (the info document opening).
    f.setVisible(m_dialogCentring);
    TForm5& message = *f.form5();
    for (Dialog* d : f.findChildren<Dialog*>(Qt::FindDirectChildrenOnly))
        if (d != &message && d != f.highScoreDialog()) d->hide();
    f.letzvisible();
    message.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    message.melden(kErrorLine1, kErrorTop, kErrorLine2, true);
    message.zeigen();
    // The message stays until it is acknowledged, even when the program is asked to end.
    waitUntilHidden(message);
    endProgram(1);
}

void WindowFrame::waitUntilHidden(QWidget& w) {
    Pacer& pacer = m_form.pacer();
    const bool own = &pacer == &m_form.windowPacer();
    while (!w.isHidden()) {
        // The window's own pacer gives up once the program is ending, and no event loop runs
        // any more once the end has been asked for; this wait goes on all the same, sleeping
        // until the next event arrives.
        if (own)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        else
            pacer.idle();
    }
}

void WindowFrame::endProgram(int code) {
    // The program ends at once, through the application's normal end.
    m_form.windowPacer().setTerminating();
    QCoreApplication::exit(code);
}

void WindowFrame::festlegen(QWidget* window) {
    m_dragOffset = pointer() - window->pos();
    m_dragging = true;
}

void WindowFrame::verschieben(QWidget* window) {
    window->move(pointer() - m_dragOffset);
}

QRect WindowFrame::nearestWorkArea(QRect window, const std::vector<ScreenArea>& screens) {
    const ScreenArea* nearest = nullptr;
    long best = 0;
    for (const ScreenArea& s : screens) {
        const QRect shared = s.geometry.intersected(window);
        const long area = shared.isEmpty() ? 0 : long(shared.width()) * shared.height();
        if (area > best) {
            best = area;
            nearest = &s;
        }
    }
    if (!nearest) { // off every screen: the one whose centre is closest
        long closest = -1;
        for (const ScreenArea& s : screens) {
            const QPoint d = s.geometry.center() - window.center();
            const long dist = long(d.x()) * d.x() + long(d.y()) * d.y();
            if (closest < 0 || dist < closest) {
                closest = dist;
                nearest = &s;
            }
        }
    }
    return nearest ? nearest->available : QRect();
}

QRect WindowFrame::arbeitsbereich() const {
    std::vector<ScreenArea> screens;
    for (QScreen* s : QGuiApplication::screens())
        screens.push_back({s->geometry(), s->availableGeometry()});
    return nearestWorkArea(m_form.frameGeometry(), screens);
}

QPoint WindowFrame::korrigiert(QRect window, QRect area) {
    // Right and bottom edges are exclusive here: a window fits when left + width <= the
    // area's left + width.
    int left = window.x();
    int top = window.y();
    if (left < area.x())
        left = area.x();
    else if (left + window.width() > area.x() + area.width())
        left = area.x() + area.width() - window.width();
    if (top < area.y())
        top = area.y();
    else if (top + window.height() > area.y() + area.height())
        top = area.y() + area.height() - window.height();
    // Too large for the area: the left and top edges stay on it, where the window's own
    // controls begin, rather than off the screen.
    left = std::max(left, area.x());
    top = std::max(top, area.y());
    return {left, top};
}

void WindowFrame::korr(QWidget* w) {
    const QRect r = arbeitsbereich();
    if (r.isEmpty()) return;
    w->move(korrigiert(w->frameGeometry(), r));
}

} // namespace quadrolix::ui
