// The base of the five small dialogs.
#include "Dialog.h"

#include "Accessible.h"
#include "Durations.h"
#include "Pacer.h"
#include "Paint.h"
#include "Pictures.h"
#include "Pointers.h"
#include "WindowDrag.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QScreen>

namespace quadrolix::ui {

DialogHost::~DialogHost() = default;

Dialog::Dialog(DialogHost& host, const QString& name, QSize size, QColor colour,
               const QString& tile)
    : QWidget(&host.mainWindow(), Qt::Dialog | Qt::FramelessWindowHint), m_host(host) {
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(size);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    Image1 = new Surface(this, QStringLiteral("Image1"));
    // Takes its size from the parent, so setFixedSize has to come first. It also creates the
    // canvas that the fill and the tiling below draw into.
    Image1->fillParent();
    m_tile = picture(tile);
    Image1->canvas().fill(colour);
    hintergrund(Image1->canvas(), m_tile);
    dragBy(Image1);
    host.pointers().apply(this, Cursor::normal);
    renewAccessibleFace(this);
}

QAccessibleInterface* Dialog::makeAccessibleFace() {
    return new QAccessibleWidget(this, QAccessible::Dialog);
}

Dialog::~Dialog() {
    m_tile = QImage(); // FormDestroy: the tile is freed with the dialog
}

void Dialog::rahmen(bool active) {
    // Drawing into the canvas schedules no repaint; the update below brings the frame to the
    // screen.
    rand2(Image1->canvas(), active);
    Image1->update();
}

void Dialog::centreOver(const QWidget* w) {
    const QRect r = w->frameGeometry();
    // Example: over a window at (100, 50) of 800 x 600, a dialog of 400 x 300 goes to (100 + 200,
    // 50 + 150) = (300, 200).
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
}

void Dialog::centreOnScreen() {
    QWidget& main = m_host.mainWindow();
    QScreen* s = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
    // With no screen at all the dialog stays where it is.
    if (!s) return;
    const QRect a = s->geometry();
    move(a.x() + (a.width() - width()) / 2, a.y() + (a.height() - height()) / 2);
}

void Dialog::zeigen() {
    // Cleared for each showing, so the answer of hadFocusWhenHidden() belongs to the latest close.
    m_hadFocus = false;
    // Runs while the dialog is still hidden on a first show, so it appears at its final place.
    FormShow();
    show();
    bringToFront();
}

void Dialog::describe(const QString& title, const QString& text) {
    // Setting a name or description notifies screen readers, so equal texts are skipped.
    if (accessibleName() != title) setAccessibleName(title);
    if (accessibleDescription() != text) setAccessibleDescription(text);
}

void Dialog::schliessen() {
    // A second close ends here, so FormClose runs once per showing.
    if (isHidden()) return;
    // (Once hidden, it has given up the keyboard already.)
    m_hadFocus = isActiveWindow();
    FormClose();
    // Leads to hideEvent and its hidden() signal; m_hadFocus is set by then, so receivers can read
    // it.
    hide();
}

void Dialog::bringToFront() {
    raise();
    activateWindow();
}

void Dialog::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // A spontaneous hide comes from the window system, and isHidden() is true only after an
    // explicit hide.
    if (!e->spontaneous() && isHidden()) emit hidden();
}

void Dialog::Image1MouseDown(Qt::MouseButton button, QPoint, QPoint screenPos) {
    if (button == Qt::LeftButton) m_host.drag().festlegen(this, screenPos);
}

void Dialog::Image1MouseMove(QPoint, QPoint screenPos) {
    // The surface and the labels track the mouse, so moves arrive with no button held too; without
    // this check they would reach the drag.
    if (m_host.drag().dragging()) m_host.drag().verschieben(this, screenPos);
}

void Dialog::Image1MouseUp(Qt::MouseButton, QPoint, QPoint) {
    WindowDrag& drag = m_host.drag();
    if (!drag.dragging()) return;
    // The correction comes while the drag is still on; endDrag follows it.
    drag.korr(this);
    drag.endDrag();
}

void Dialog::dragBy(PictureControl* c) {
    connect(c, &PictureControl::mousePressed, this, &Dialog::Image1MouseDown);
    connect(c, &PictureControl::mouseMoved, this, &Dialog::Image1MouseMove);
    connect(c, &PictureControl::mouseReleased, this, &Dialog::Image1MouseUp);
}

Picture* Dialog::button(const QString& name, const QString& art, QPoint pos) {
    // The dialog is the parent and deletes the button with itself.
    auto* b = new Picture(this, name, picture(art));
    b->move(pos);
    m_host.pointers().apply(b, Cursor::hand);
    return b;
}

void Dialog::wireButton(Picture* b, std::function<void()> action) {
    m_buttons.wire(b, leftButton, [this, action = std::move(action)](QObject*, Qt::MouseButton mb) {
        // ButtonPress passes on every release, also that of a right button whose press leftButton
        // refused; this keeps it from acting.
        if (mb != Qt::LeftButton) return;
        buttonPause();
        action();
    });
}

void Dialog::buttonPause() {
    m_host.pacer().pump();
    m_host.pacer().sleep(ms::kDialogButtonPause);
}

void Dialog::FormKeyDown(QKeyEvent* e) {
    // An override replaces this forwarding, so a dialog that wants the pointer keys as well has to
    // call it for the keys it leaves.
    m_host.beikey(e->key());
}

void Dialog::keyPressEvent(QKeyEvent* e) {
    FormKeyDown(e);
}

void Dialog::keyReleaseEvent(QKeyEvent* e) {
    FormKeyUp(e);
}

} // namespace quadrolix::ui
