// TForm5, the message dialog.
#include "Unit5.h"

#include "Colours.h"
#include "Durations.h"
#include "Fonts.h"
#include "Pacer.h"
#include "Paint.h"
#include "Pointers.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

namespace quadrolix::ui {

namespace {
constexpr int kWidth = 480;
constexpr int kHeight = 210;
constexpr int kTitleTop = 20;
constexpr int kOkTop = 148;
constexpr int kLineGap = 7; // between the first line's bottom and the second line
} // namespace

TForm5::Host::~Host() = default;

TForm5::TForm5(DialogHost& host, Host& needs)
    : Dialog(host, QStringLiteral("Form5"), QSize(kWidth, kHeight), kMessageWindow,
             QStringLiteral("hig3")),
      m_needs(needs) {
    Label3 = new Label(this, QStringLiteral("Label3"), QStringLiteral("Quadrolix"), tahoma(24),
                       Qt::white);
    // The title's text stays the same, so it is centred once here; the two lines get their places
    // in melden and FormShow.
    Label3->move((kWidth - Label3->width()) / 2, kTitleTop);
    Label1 = new Label(this, QStringLiteral("Label1"), QString(), tahoma(19), kMessageText);
    Label2 = new Label(this, QStringLiteral("Label2"), QString(), tahoma(19), kMessageText);
    ok = button(QStringLiteral("ok"), QStringLiteral("ok"), QPoint(0, kOkTop));
    ok->move((kWidth - ok->width()) / 2, kOkTop);
    rahmen(true);
    for (Label* l : {Label1, Label2, Label3})
        dragBy(l);
    wireButton(ok, [this] { schliessen(); });
    ok->setAccessibleName(QStringLiteral("OK"));
}

void TForm5::rahmen(bool active) {
    if (active)
        border(Image1->canvas(), Image1->canvas().rect(), kMessageFrameLight, kMessageFrameShadow,
               false, 8);
    else if (host().mainWindow().isVisible())
        rand2(Image1->canvas(), false);
    Image1->update();
}

// Call it before overMainWindow, not after: it clears m_overMain and turns a tool-tip window back
// into a dialog.
void TForm5::melden(const QString& line1, int top, const QString& line2, bool title) {
    // Each message is a dialog of its own again, placed by the dialog-centring flag.
    m_overMain = false;
    // setWindowFlags hides a visible widget, so it is called only when the type differs. The mask
    // clears just the type bits and leaves the window hints as they were.
    if (windowType() != Qt::Dialog)
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    Label1->setText(line1);
    Label1->move(Label1->x(), top);
    Label2->setText(line2);
    Label3->setVisible(title);
    describe(title ? Label3->text() : QStringLiteral("Meldung"), line1 + QLatin1Char(' ') + line2);
}

void TForm5::overMainWindow() {
    m_overMain = true;
    // startsWith also takes in platform names such as wayland-egl. Elsewhere the flag alone is
    // set, and FormShow moves the dialog into place.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::ToolTip);
}

void TForm5::FormShow() {
    m_needs.l5();
    QWidget& main = host().mainWindow();
    // windowHandle() is null until the main window has a native window; the choice then falls to
    // centreOnMainWindow.
    if (m_overMain && main.windowHandle()) {
        // Where the window system has the main window: on X11 where it is on the screen, on
        // Wayland at the origin of its own surface, which its popups are placed against.
        const QRect r = main.windowHandle()->frameGeometry();
        // A main window framed at 100, 50 with a size of 816 x 639 gives x = 100 + 336 / 2 = 268
        // and y = 50 + 429 / 2 = 264, the half pixel dropped.
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    } else if (m_needs.centreOnMainWindow())
        centreOver(&host().mainWindow());
    else
        centreOnScreen();
    // Label1 keeps the top that melden gave it, and Label2 follows from it: a top of 65 and a
    // height of 23 put the second line at 65 + 23 + 7 = 95.
    Label1->move((width() - Label1->width()) / 2, Label1->y());
    Label2->move((width() - Label2->width()) / 2, Label1->y() + Label1->height() + kLineGap);
    m_needs.letzvisible();
}

void TForm5::FormKeyUp(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) schliessen();
}

void TForm5::FormClose() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    host().pacer().pump();
    // This comes after pump, so the hidden pointer is the state that closing leaves behind.
    host().pointers().setOverride(Cursor::hidden);
}

} // namespace quadrolix::ui
