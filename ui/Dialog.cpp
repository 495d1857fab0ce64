// The base of the five small dialogs.
#include "Dialog.h"

#include "Durations.h"
#include "Paint.h"
#include "Pictures.h"
#include "Unit1.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace quadrolix::ui {

Dialog::Dialog(TForm1& main, const QString& name, QSize size, QColor colour, const QString& tile)
    : QWidget(&main, Qt::Dialog | Qt::FramelessWindowHint), m_main(main) {
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(size);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    Image1 = new Surface(this, QStringLiteral("Image1"));
    Image1->fillParent();
    m_tile = picture(tile);
    Image1->canvas().fill(colour);
    hintergrund(Image1->canvas(), m_tile);
    dragBy(Image1);
    main.pointers().apply(this, Cursor::normal);
}

Dialog::~Dialog() {
    m_tile = QImage(); // FormDestroy: the tile is freed with the dialog
}

void Dialog::rahmen(bool active) {
    rand2(Image1->canvas(), active);
    Image1->update();
}

void Dialog::centreOver(const QWidget* w) {
    const QRect r = w->frameGeometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
}

void Dialog::centreOnScreen() {
    QScreen* s = m_main.screen() ? m_main.screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect a = s->geometry();
    move(a.x() + (a.width() - width()) / 2, a.y() + (a.height() - height()) / 2);
}

void Dialog::zeigen() {
    FormShow();
    show();
    raise();
    activateWindow();
}

void Dialog::schliessen() {
    if (isHidden()) return;
    FormClose();
    hide();
}

bool Dialog::waitWhileVisible() {
    Pacer& pacer = m_main.pacer();
    while (!isHidden()) {
        if (pacer.terminating()) return false;
        pacer.idle();
    }
    return !pacer.terminating();
}

void Dialog::Image1MouseDown(Qt::MouseButton button, QPoint) {
    if (button == Qt::LeftButton) m_main.frame().festlegen(this);
}

void Dialog::Image1MouseMove(QPoint) {
    if (m_main.frame().dragging()) m_main.frame().verschieben(this);
}

void Dialog::Image1MouseUp(Qt::MouseButton, QPoint) {
    if (!m_main.frame().dragging()) return;
    m_main.frame().korr(this);
    m_main.frame().endDrag();
}

void Dialog::dragBy(Label* l) {
    connect(l, &Label::mousePressed, this, &Dialog::Image1MouseDown);
    connect(l, &Label::mouseMoved, this, &Dialog::Image1MouseMove);
    connect(l, &Label::mouseReleased, this, &Dialog::Image1MouseUp);
}

void Dialog::dragBy(Surface* s) {
    connect(s, &Surface::mousePressed, this, &Dialog::Image1MouseDown);
    connect(s, &Surface::mouseMoved, this, &Dialog::Image1MouseMove);
    connect(s, &Surface::mouseReleased, this, &Dialog::Image1MouseUp);
}

Picture* Dialog::button(const QString& name, const QString& art, QPoint pos) {
    auto* b = new Picture(this, name, picture(art));
    b->move(pos);
    m_main.pointers().apply(b, Cursor::hand);
    return b;
}

void Dialog::pressIn(QWidget* button, Qt::MouseButton mouseButton) {
    if (mouseButton == Qt::LeftButton) button->move(button->pos() + QPoint(1, 1));
}

bool Dialog::takeBack(QObject* sender, QWidget* button, Qt::MouseButton mouseButton) {
    if (mouseButton != Qt::LeftButton) return false;
    if (sender == button) button->move(button->pos() - QPoint(1, 1));
    return true;
}

void Dialog::buttonPause() {
    m_main.pacer().pump();
    m_main.pacer().sleep(ms::kDialogButtonPause);
}

void Dialog::FormKeyDown(QKeyEvent* e) {
    m_main.input().beikey(e->key());
}

void Dialog::keyPressEvent(QKeyEvent* e) {
    FormKeyDown(e);
}

void Dialog::keyReleaseEvent(QKeyEvent* e) {
    FormKeyUp(e);
}

} // namespace quadrolix::ui
