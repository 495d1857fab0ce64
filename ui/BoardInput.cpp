// Pointer and keyboard input of the main window.
#include "BoardInput.h"

#include "Colours.h"
#include "Dialog.h"
#include "Durations.h"
#include "HitTest.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>

namespace quadrolix::ui {

// Hides a line preview as soon as the pointer leaves it.
class BoardInput::PreviewWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Leave) static_cast<QWidget*>(watched)->hide();
        return false;
    }
};

BoardInput::BoardInput(TForm1& form) : m_form(form), m_watch(std::make_unique<PreviewWatch>()) {}

BoardInput::~BoardInput() = default;

void BoardInput::wire() {
    TForm1& f = m_form;
    for (Picture* p : {f.senk, f.waag}) {
        p->installEventFilter(m_watch.get());
        QObject::connect(p, &Picture::mousePressed, &f, [this, p](Qt::MouseButton b, QPoint) {
            if (b == Qt::LeftButton) zieh(p == m_form.senk);
        });
    }
    QObject::connect(f.Image2, &Surface::mousePressed, &f, [this] { Image2MouseDown(); });
}

void BoardInput::Image2MouseDown() {
    QWidget* confirmation = m_form.form2IfMade();
    QWidget* list = m_form.highScoreDialog();
    QWidget* open = confirmation && !confirmation->isHidden() ? confirmation
                    : list && !list->isHidden() ? list
                                                : nullptr;
    if (!open) return;
    open->raise();
    open->activateWindow();
}

bool BoardInput::drin(int x, int y) const {
    return quadrolix::drin(m_form.game().board, m_form.game().geometry, x, y);
}

void BoardInput::zieh(bool vertical) {
    TForm1& f = m_form;
    Game& g = f.game();
    // Only a visible preview over an open line, while the board takes lines and no dialog
    // covers the window: a line is never drawn twice, on the outline or during a question.
    Picture* preview = vertical ? f.senk : f.waag;
    if (preview->isHidden() || f.pointers().busy() || !f.Image2->isHidden() || g.inputLock ||
        g.gameFinished)
        return;
    const bool open = vertical ? g.board.isOpenVertical(g.selI, g.selJ)
                               : g.board.isOpenHorizontal(g.selI, g.selJ);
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
    TForm1& f = m_form;
    if (f.start->isHidden() || !drin(x, y)) return false;
    // A press or key that comes while the star is up is answered by that flash. Flashed one
    // after the other, presses faster than one per flash would pile up behind each other,
    // and the program would answer its close button only after working them all off.
    if (m_flashing) return true;
    m_flashing = true;
    f.aufmerk->show();
    f.pacer().pump();
    f.pacer().sleep(ms::kAttentionFlash);
    f.aufmerk->hide();
    // What came during the flash waited for its end (input waits while the program sleeps).
    f.pacer().pump();
    m_flashing = false;
    return true;
}

void BoardInput::Image1MouseDown(Qt::MouseButton button, QPoint pos) {
    if (blitz(pos.x(), pos.y())) return;
    if (m_form.pointers().busy()) return;
    // Off the board (and on every label, whose own coordinates never reach the board) a press
    // picks the window up.
    if (button == Qt::LeftButton && !drin(pos.x(), pos.y())) m_form.frame().festlegen(&m_form);
}

void BoardInput::Image1MouseMove(QPoint pos) {
    TForm1& f = m_form;
    if (f.pointers().busy()) return;
    if (f.Label3->colour() != kTitleActive) return; // the program is not active
    if (!drin(pos.x(), pos.y())) {
        f.senk->hide();
        f.waag->hide();
        f.pointers().apply(f.Image1, Cursor::normal);
        m_hover = 0;
        if (f.frame().dragging()) f.frame().verschieben(&f);
        return;
    }
    Game& g = f.game();
    if (g.inputLock || g.gameFinished) {
        m_hover = 0;
        return;
    }
    // The first move after a reset is skipped; the one after it is looked at.
    if (m_hover == 0) {
        m_hover = 1;
        return;
    }
    const LinePreview p = linePreview(g.board, g.geometry, pos.x(), pos.y());
    g.selI = p.hit.selI;
    g.selJ = p.hit.selJ;
    for (const auto& [image, picture] :
         {std::pair{PreviewImage::senk, f.senk}, std::pair{PreviewImage::waag, f.waag}}) {
        if (p.image != image) {
            picture->hide();
            continue;
        }
        picture->move(p.left, p.top);
        picture->show();
        f.view().kursor();
        m_hover = 0;
    }
}

void BoardInput::Image1MouseUp(Qt::MouseButton, QPoint) {
    // Any button ends a drag, also while the program is busy: a press just before a busy
    // sequence (the computer's turn after the player's line) must not leave the window
    // following the pointer once the button is up.
    if (m_form.frame().dragging()) {
        m_form.frame().korr(&m_form);
        m_form.frame().endDrag();
    }
}

void BoardInput::FormKeyDown(QKeyEvent* e) {
    TForm1& f = m_form;
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                         Qt::AltModifier | Qt::MetaModifier);
    if (e->key() == Qt::Key_F4 && mods == Qt::AltModifier) {
        e->accept();
        bool canClose = true;
        f.frame().FormCloseQuery(canClose);
        if (!canClose) return;
        f.windowPacer().setTerminating();
        QCoreApplication::quit();
        return;
    }
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!f.senk->isHidden())
            zieh(true);
        else if (!f.waag->isHidden())
            zieh(false);
        return;
    default:
        beikey(e->key());
    }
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
    default: {
        // An open high-score dialog takes the other keys, unless a question stands over it:
        // the question keeps the keys that answer it.
        Dialog* list = m_form.highScoreDialog();
        const TForm2* question = m_form.form2IfMade();
        if (list && !list->isHidden() && (!question || question->isHidden())) {
            list->raise();
            list->activateWindow();
            list->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    }
    m_hover = 1;
    QCursor::setPos(QCursor::pos() + step);
}

void BoardInput::FormKeyUp(QKeyEvent* e) {
    if (e->isAutoRepeat()) return;
    TForm1& f = m_form;
    const int key = e->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter) {
        if (Dialog* list = f.highScoreDialog(); list && !list->isHidden()) {
            list->schliessen();
            f.view().kursor();
            return;
        }
    }
    if (enter || key == Qt::Key_Space) {
        const QPoint p = f.mapFromGlobal(QCursor::pos());
        if (drin(p.x(), p.y()) && !f.start->isHidden())
            blitz(p.x(), p.y());
        else
            go();
        return;
    }
    // Esc closes the main window; the close question decides.
    if (key == Qt::Key_Escape) f.close();
}

void BoardInput::go() {
    QPoint pt = QCursor::pos();
    Picture* c = wich(pt);
    if (c && !c->isHidden()) ExecuteMethod(&m_form, c->objectName() + QStringLiteral("MouseUp"));
}

Picture* BoardInput::wich(QPoint& pt) const {
    const TForm1& f = m_form;
    pt = f.mapFromGlobal(pt);
    const bool noOverlay = f.Image2->isHidden();
    const struct {
        Picture* control;
        bool condition;
    } list[] = {
        {f.start, !f.start->isHidden()},
        {f.letzte, f.letz2->isHidden()},
        {f.bonus, noOverlay},
        {f.uhr, noOverlay},
        {f.best, noOverlay},
        {f.frage, noOverlay},
        {f.min, true},
        {f.aus, true},
        {f.gtt, noOverlay},
        {f.helli, noOverlay},
        {f.stat, noOverlay},
        {f.abb, f.abbg->isHidden()},
    };
    for (const auto& entry : list)
        if (entry.control->geometry().contains(pt) && entry.condition) return entry.control;
    return nullptr;
}

void BoardInput::registerHandler(const QString& name, Handler handler) {
    m_handlers[name.toLower()] = std::move(handler);
}

void BoardInput::ExecuteMethod(QObject* sender, const QString& Bezeichnung) {
    const auto it = m_handlers.find(Bezeichnung.toLower());
    if (it != m_handlers.end() && it->second) it->second(sender, Qt::LeftButton);
}

} // namespace quadrolix::ui
