// Pointer and keyboard input of the main window.
#include "BoardInput.h"

#include "Controls.h"
#include "Game.h"
#include "HitTest.h"
#include "Pacer.h"
#include "Pictures.h"
#include "Pointers.h"
#include "ToolButtons.h"
#include "WindowDrag.h"

#include <QCursor>
#include <QEvent>
#include <QKeyEvent>

namespace quadrolix::ui {

BoardInput::Host::~Host() = default;

BoardInput::BoardInput(Host& host, ToolButtons& tools, Picture* senk, Picture* waag)
    : m_host(host), m_tools(tools), m_senk(senk), m_waag(waag) {
    m_senk->setAccessibleName(QStringLiteral("Vorschau einer senkrechten Linie"));
    m_waag->setAccessibleName(QStringLiteral("Vorschau einer waagrechten Linie"));
}

void BoardInput::wire() {
    for (Picture* p : {m_senk, m_waag}) {
        QObject::connect(p, &Picture::mousePressed, p, [this, p](Qt::MouseButton b) {
            if (b == Qt::LeftButton) zieh(p == m_senk);
        });
        // A preview goes as soon as the pointer leaves it.
        QObject::connect(p, &Picture::left, p, &QWidget::hide);
    }
}

bool BoardInput::drin(int x, int y) const {
    const Game& g = m_host.game();
    return quadrolix::drin(g.board(), g.geometry(), x, y);
}

void BoardInput::zieh(bool vertical) {
    Game& g = m_host.game();
    // Only a visible preview over an open line, while the board takes lines and no dialog
    // covers the window: a line is never drawn twice, on the outline or during a question.
    Picture* preview = vertical ? m_senk : m_waag;
    if (preview->isHidden() || m_host.pointers().busy() || m_host.overlayShown() || g.inputLock() ||
        g.gameFinished())
        return;
    const bool open = vertical ? g.board().isOpenVertical(g.selI(), g.selJ())
                               : g.board().isOpenHorizontal(g.selI(), g.selJ());
    if (!open) {
        preview->hide();
        return;
    }
    if (vertical)
        g.smd();
    else
        g.wmd();
}

bool BoardInput::blitz(int x, int y) {
    if (!m_tools.startShown() || !drin(x, y)) return false;
    m_tools.blitzen();
    return true;
}

void BoardInput::Image1MouseDown(Qt::MouseButton button, QPoint pos, QPoint screenPos) {
    if (blitz(pos.x(), pos.y())) return;
    if (m_host.pointers().busy()) return;
    // Off the board (and on every label, whose own coordinates never reach the board) a press
    // picks the window up.
    if (button == Qt::LeftButton && !drin(pos.x(), pos.y()))
        m_host.drag().festlegen(&m_host.window(), screenPos);
}

void BoardInput::Image1MouseMove(QPoint pos, QPoint screenPos) {
    Pointers& pointers = m_host.pointers();
    if (pointers.busy()) return;
    if (!m_host.lit()) return; // the program is not active
    if (!drin(pos.x(), pos.y())) {
        hidePreviews();
        tellLineUnderPointer();
        m_host.game().view().setWindowPointer(Cursor::normal);
        // The window shows the pointer of what lies under it now, also when the pointer left a
        // preview straight off the board.
        pointers.refresh(m_host.window());
        m_hover = 0;
        WindowDrag& drag = m_host.drag();
        if (drag.dragging()) drag.verschieben(&m_host.window(), screenPos);
        return;
    }
    Game& g = m_host.game();
    if (g.inputLock() || g.gameFinished()) {
        m_hover = 0;
        return;
    }
    // The first move after a reset is skipped; the one after it is looked at.
    if (m_hover == 0) {
        m_hover = 1;
        return;
    }
    const LinePreview p = linePreview(g.board(), g.geometry(), pos.x(), pos.y());
    g.select(p.hit.selI, p.hit.selJ);
    for (const auto& [image, picture] :
         {std::pair{PreviewImage::senk, m_senk}, std::pair{PreviewImage::waag, m_waag}}) {
        if (p.image != image) {
            picture->hide();
            continue;
        }
        picture->move(p.left, p.top);
        picture->show();
        m_host.kursor();
        m_hover = 0;
    }
    tellLineUnderPointer();
}

void BoardInput::tellLineUnderPointer() {
    const int shown = !m_senk->isHidden() ? 1 : !m_waag->isHidden() ? 2 : 0;
    const Game& g = m_host.game();
    const QPoint line = shown ? QPoint(g.selI(), g.selJ()) : QPoint();
    if (shown == m_toldPreview && line == m_toldLine) return;
    m_toldPreview = shown;
    m_toldLine = line;
    m_host.lineUnderPointerChanged();
}

void BoardInput::Image1MouseUp(Qt::MouseButton, QPoint) {
    if (m_host.pointers().busy()) return;
    // Any button ends a drag.
    WindowDrag& drag = m_host.drag();
    if (drag.dragging()) {
        drag.korr(&m_host.window());
        drag.endDrag();
    }
}

void BoardInput::FormKeyDown(QKeyEvent* e) {
    if (!e->isAutoRepeat())
        m_keysDown.insert(e->key());
    else if (m_keysDown.count(e->key()) == 0)
        return; // the repeats of a key pressed in a dialog that has gone meanwhile
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                         Qt::AltModifier | Qt::MetaModifier);
    if (e->key() == Qt::Key_F4 && mods == Qt::AltModifier) {
        e->accept();
        m_host.closeWindow();
        return;
    }
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!m_senk->isHidden())
            zieh(true);
        else if (!m_waag->isHidden())
            zieh(false);
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (mods & ~Qt::ShiftModifier) break; // Ctrl+Tab and the like are any other key
        tab(e->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier));
        return;
    default:
        break;
    }
    beikey(e->key());
}

bool BoardInput::takesLine() const {
    const Game& g = m_host.game();
    return !g.inputLock() && !g.gameFinished() && !m_host.pointers().busy() &&
           !m_host.overlayShown() && m_host.lit();
}

void BoardInput::tab(bool backwards) {
    // The list takes the keys while it is open; nothing moves while the program is busy.
    if (m_host.listOpen()) {
        m_host.giveListTheKeys();
        return;
    }
    if (m_host.pointers().busy()) return;
    if (takesLine())
        tabToLine(backwards);
    else
        tabToButton(backwards);
}

void BoardInput::tabToLine(bool backwards) {
    const Game& g = m_host.game();
    const Board& b = g.board();
    const Geometry& geo = g.geometry();
    // Every open line at the point where the pointer shows its preview, in reading order: row
    // by row of the board's dots, left to right.
    struct Stop {
        QPoint at;
        bool vertical;
    };
    std::vector<Stop> stops;
    for (int j = 0; j <= b.rows(); ++j) {
        for (int i = 0; i < b.columns(); ++i)
            if (b.isOpenHorizontal(i, j)) stops.push_back({{geo.dotX(i) + 9, geo.dotY(j)}, false});
        if (j == b.rows()) break;
        for (int i = 0; i <= b.columns(); ++i)
            if (b.isOpenVertical(i, j)) stops.push_back({{geo.dotX(i), geo.dotY(j) + 12}, true});
    }
    if (stops.empty()) return;
    const auto before = [](QPoint a, QPoint c) {
        return a.y() < c.y() || (a.y() == c.y() && a.x() < c.x());
    };
    const QPoint now = m_host.window().mapFromGlobal(QCursor::pos());
    const Stop* next = nullptr;
    if (!backwards) {
        for (const Stop& s : stops)
            if (before(now, s.at)) {
                next = &s;
                break;
            }
        if (!next) next = &stops.front();
    } else {
        for (auto it = stops.rbegin(); it != stops.rend(); ++it)
            if (before(it->at, now)) {
                next = &*it;
                break;
            }
        if (!next) next = &stops.back();
    }
    const QPoint global = m_host.window().mapToGlobal(next->at);
    QCursor::setPos(global);
    // Looked at at once: the preview shows before the pointer's own move arrives (which is
    // then the skipped one).
    m_hover = 1;
    Image1MouseMove(next->at, global);
}

void BoardInput::tabToButton(bool backwards) {
    const std::vector<Picture*> order = m_tools.tabOrder(m_host.overlayShown());
    if (order.empty()) return;
    const QPoint now = m_host.window().mapFromGlobal(QCursor::pos());
    int at = -1;
    for (int k = 0; k < int(order.size()); ++k)
        if (order[std::size_t(k)]->geometry().contains(now)) at = k;
    const int n = int(order.size());
    const int next = at < 0 ? (backwards ? n - 1 : 0) : (at + (backwards ? n - 1 : 1)) % n;
    QCursor::setPos(m_host.window().mapToGlobal(order[std::size_t(next)]->geometry().center()));
}

void BoardInput::beikey(int key) {
    constexpr int kStep = 3;
    QPoint step;
    switch (key) {
    case Qt::Key_Left:
        step = {-kStep, 0};
        break;
    case Qt::Key_Up:
        step = {0, -kStep};
        break;
    case Qt::Key_Right:
        step = {kStep, 0};
        break;
    case Qt::Key_Down:
        step = {0, kStep};
        break;
    default:
        m_host.giveListTheKeys();
        return;
    }
    m_hover = 1;
    QCursor::setPos(QCursor::pos() + step);
}

void BoardInput::FormKeyUp(QKeyEvent* e) {
    if (e->isAutoRepeat()) return;
    const int key = e->key();
    // A release whose press went to a dialog (the Enter that closed the name entry) does not
    // act on the main window.
    if (m_keysDown.erase(key) == 0) return;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter && m_host.closeList()) {
        m_host.kursor();
        return;
    }
    if (enter || key == Qt::Key_Space) {
        const QPoint p = m_host.window().mapFromGlobal(QCursor::pos());
        if (drin(p.x(), p.y()) && m_tools.startShown())
            blitz(p.x(), p.y());
        else
            go();
        return;
    }
    // Esc closes the main window; the close question decides.
    if (key == Qt::Key_Escape) m_host.closeWindow();
}

void BoardInput::go() {
    const QPoint pt = m_host.window().mapFromGlobal(QCursor::pos());
    Picture* c = m_tools.wich(pt, m_host.overlayShown());
    if (c && !c->isHidden())
        m_tools.ExecuteMethod(&m_host.window(), c->objectName() + QStringLiteral("MouseUp"));
}

QWidget* BoardInput::preview(bool vertical) const {
    return vertical ? m_senk : m_waag;
}

void BoardInput::loadLineImages(bool computer) {
    m_waag->setPicture(picture(computer ? QStringLiteral("swr") : QStringLiteral("swg")));
    m_senk->setPicture(picture(computer ? QStringLiteral("ssr") : QStringLiteral("ssg")));
}

void BoardInput::loadLinePointer() {
    Pointers& p = m_host.pointers();
    p.registerStatic(Cursor::line, pointerResource(QStringLiteral("pfg")));
    p.apply(m_senk, Cursor::line);
    p.apply(m_waag, Cursor::line);
}

void BoardInput::hidePreviews() {
    m_senk->hide();
    m_waag->hide();
}

} // namespace quadrolix::ui
