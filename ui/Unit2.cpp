// TForm2, the confirmation dialog.
#include "Unit2.h"

#include "Colours.h"
#include "Durations.h"
#include "Fonts.h"
#include "Pacer.h"
#include "Paint.h"
#include "Pointers.h"

#include <QKeyEvent>

namespace quadrolix::ui {

namespace {
constexpr int kWidth = 405;
constexpr int kHeight = 230;
constexpr int kButtonTop = 160;
constexpr int kButtonMargin = 52;
} // namespace

TForm2::Host::~Host() = default;

TForm2::TForm2(DialogHost& host, Host& needs)
    : Dialog(host, QStringLiteral("Form2"), QSize(kWidth, kHeight), kWindowGrey,
             QStringLiteral("hig")),
      m_needs(needs) {
    Label2 = new Label(this, QStringLiteral("Label2"), QString(), tahoma(19, true), Qt::white);
    Label2->setBackground(Qt::white);
    Label2->move(0, 20);
    // The strip is copied once, before a question can paint its white band on the canvas, so it
    // holds the background alone. It spans x 20 to 384, which leaves 20 pixels free on either side
    // of the 405.
    Image3 =
        new Picture(this, QStringLiteral("Image3"),
                    copyArea(Image1->canvas(), QRect(20, Label2->y() + Label2->height(), 365, 3)));
    Image3->move(20, Label2->y() + Label2->height());
    Label1 = new Label(this, QStringLiteral("Label1"), QString(), arial(19), Qt::white);
    // The box ends at 60 + 100 = 160, just where the buttons begin, so a taller box or a lower top
    // would run into them.
    Label1->setFixedBox(QSize(350, 100), Qt::AlignHCenter | Qt::AlignTop);
    Label1->move(35, 60);
    aus = button(QStringLiteral("aus"), QStringLiteral("abbrechen"),
                 QPoint(kButtonMargin, kButtonTop));
    ok = button(QStringLiteral("ok"), QStringLiteral("ok"), QPoint(0, kButtonTop));
    ok->move(kWidth - kButtonMargin - ok->width(), kButtonTop);
    rahmen(true);
    for (PictureControl* c : std::initializer_list<PictureControl*>{Label1, Label2, Image3})
        dragBy(c);
    wireButton(aus, [this] { answer(false); });
    wireButton(ok, [this] { answer(true); });
    aus->setAccessibleName(QStringLiteral("Abbrechen"));
    ok->setAccessibleName(QStringLiteral("OK"));
    Image3->setAccessibleName(QStringLiteral("Linie unter dem Titel"));
}

// Call this before each showing: clearing the old answer keeps an earlier OK from passing for the
// new one.
void TForm2::fragen(const Question& q) {
    m_bestaetigt = false;
    Label1->setText(q.text);
    Label2->setText(q.title);
    Label2->setColour(q.titleColour);
    Label2->setTransparent(!q.titleOpaque);
    Label2->move((width() - Label2->width()) / 2, Label2->y());
    describe(q.title.trimmed(), q.text);
    if (!q.titleOpaque) return;
    // The band under the opaque title in the background's brush, white.
    const QRect band(Label2->x(), Label2->y() + Label2->height(), Label2->width(), 3);
    // QRect::bottom() is the last row inside the band, so <= covers its three rows; right() lies
    // inside too, and the + 1 makes the line's end left + width.
    for (int y = band.top(); y <= band.bottom(); ++y)
        line(Image1->canvas(), band.left(), y, band.right() + 1, y, Qt::white);
    Image1->update(band);
}

void TForm2::FormShow() {
    host().pointers().setOverride(Cursor::standard);
    m_needs.l5();
    centreOver(&m_needs.questionParent());
}

void TForm2::FormKeyUp(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape)
        answer(false);
    else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        answer(true);
}

// Buttons and keys both end here. The answer is stored before the dialog closes, so it is already
// in place for whoever reads it afterwards.
void TForm2::answer(bool yes) {
    m_bestaetigt = yes;
    host().pointers().setOverride(Cursor::hidden);
    schliessen();
}

void TForm2::FormClose() {
    // mouseGrabber() is null when no widget holds the mouse; a grab left standing would keep
    // drawing mouse events to its widget after the dialog has gone.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    host().pacer().pump();
    m_needs.nachher();
}

} // namespace quadrolix::ui
