// Pointer and keyboard input of the main window.
#include "BoardInput.h"

#include "Colours.h"
#include "Unit1.h"

#include <QCursor>
#include <QKeyEvent>

namespace quadrolix::ui {

bool BoardInput::drin(int x, int y) const {
    const Board& b = m_form.game().board;
    const Geometry& g = m_form.game().geometry;
    if (x < g.x0 || x > g.x0 + b.columns() * g.w || y < g.y0 || y > g.y0 + b.rows() * g.h)
        return false;
    return b.isGridBox((x - g.x0) / g.w, (y - g.y0) / g.h);
}

void BoardInput::Image1MouseDown(Qt::MouseButton, QPoint) {
    if (m_form.pointers().busy()) return;
}

void BoardInput::Image1MouseMove(QPoint pos) {
    TForm1& f = m_form;
    if (f.pointers().busy()) return;
    if (f.Label3->colour() != kTitleActive) return;
    // Coordinates of a label's event stay the label's own, so they never reach the board.
    if (!drin(pos.x(), pos.y())) {
        f.senk->hide();
        f.waag->hide();
        f.pointers().apply(f.Image1, Cursor::normal);
    }
}

void BoardInput::Image1MouseUp(Qt::MouseButton, QPoint) {
    if (m_form.pointers().busy()) return;
}

void BoardInput::FormKeyDown(QKeyEvent* e) {
    beikey(e->key());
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
        return;
    }
    m_hover = 1;
    QCursor::setPos(QCursor::pos() + step);
}

void BoardInput::registerHandler(const QString& name, Handler handler) {
    m_handlers[name.toLower()] = std::move(handler);
}

void BoardInput::ExecuteMethod(QObject* sender, const QString& Bezeichnung) {
    const auto it = m_handlers.find(Bezeichnung.toLower());
    if (it != m_handlers.end() && it->second) it->second(sender, Qt::LeftButton);
}

void BoardInput::FormKeyUp(QKeyEvent* e) {
    // Esc closes the main window; the close question decides.
    if (e->key() == Qt::Key_Escape) m_form.close();
}

} // namespace quadrolix::ui
