// TForm2, the confirmation dialog.
#include "Unit2.h"

#include "Colours.h"
#include "Durations.h"
#include "Fonts.h"
#include "Paint.h"
#include "Unit1.h"

#include <QKeyEvent>

namespace quadrolix::ui {

namespace {
constexpr int kWidth = 405;
constexpr int kHeight = 230;
constexpr int kButtonTop = 160;
constexpr int kButtonMargin = 52;
} // namespace

TForm2::TForm2(TForm1& main)
    : Dialog(main, QStringLiteral("Form2"), QSize(kWidth, kHeight), kWindowGrey,
             QStringLiteral("hig")) {
    Label2 = new Label(this, QStringLiteral("Label2"), QString(), tahoma(19, true), Qt::white);
    Label2->setBackground(Qt::white);
    Label2->move(0, 20);
    Image3 =
        new Picture(this, QStringLiteral("Image3"),
                    copyArea(Image1->canvas(), QRect(20, Label2->y() + Label2->height(), 365, 3)));
    Image3->move(20, Label2->y() + Label2->height());
    Label1 = new Label(this, QStringLiteral("Label1"), QString(), arial(19), Qt::white);
    Label1->setFixedBox(QSize(350, 100), Qt::AlignHCenter | Qt::AlignTop);
    Label1->move(35, 60);
    aus = button(QStringLiteral("aus"), QStringLiteral("abbrechen"),
                 QPoint(kButtonMargin, kButtonTop));
    ok = button(QStringLiteral("ok"), QStringLiteral("ok"), QPoint(0, kButtonTop));
    ok->move(kWidth - kButtonMargin - ok->width(), kButtonTop);
    rahmen(true);
    for (Label* l : {Label1, Label2})
        dragBy(l);
    connect(Image3, &Picture::mousePressed, this, &Dialog::Image1MouseDown);
    connect(Image3, &Picture::mouseMoved, this, &Dialog::Image1MouseMove);
    connect(Image3, &Picture::mouseReleased, this, &Dialog::Image1MouseUp);
    for (Picture* b : {aus, ok})
        connect(b, &Picture::mousePressed, this,
                [this, b](Qt::MouseButton button, QPoint) { ausMouseDown(b, button); });
    connect(aus, &Picture::mouseReleased, this,
            [this](Qt::MouseButton button, QPoint) { ausMouseUp(aus, button); });
    connect(ok, &Picture::mouseReleased, this,
            [this](Qt::MouseButton button, QPoint) { okMouseUp(ok, button); });
}

std::optional<bool> TForm2::fragen(const QString& question, const QString& title,
                                   QColor titleColour, bool titleOpaque) {
    bestaetigt = false;
    Label1->setText(question);
    Label2->setText(title);
    Label2->setColour(titleColour);
    Label2->setTransparent(!titleOpaque);
    Label2->move((width() - Label2->width()) / 2, Label2->y());
    zeigen();
    if (!waitWhileVisible()) return std::nullopt;
    return bestaetigt;
}

void TForm2::FormShow() {
    main().pointers().setOverride(Cursor::standard);
    main().game().l5();
    const Dialog* list = main().highScoreDialog();
    centreOver(list && list->isVisible() ? static_cast<const QWidget*>(list) : &main());
}

void TForm2::ausMouseDown(QWidget* sender, Qt::MouseButton button) {
    pressIn(sender, button);
}

void TForm2::ausMouseUp(QObject* sender, Qt::MouseButton button) {
    if (!takeBack(sender, aus, button)) return;
    buttonPause();
    main().pointers().setOverride(Cursor::hidden);
    bestaetigt = false;
    schliessen();
}

void TForm2::okMouseUp(QObject* sender, Qt::MouseButton button) {
    if (!takeBack(sender, ok, button)) return;
    buttonPause();
    bestaetigt = true;
    main().pointers().setOverride(Cursor::hidden);
    schliessen();
}

void TForm2::FormKeyUp(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape)
        answer(false);
    else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        answer(true);
}

void TForm2::answer(bool yes) {
    bestaetigt = yes;
    main().pointers().setOverride(Cursor::hidden);
    schliessen();
}

void TForm2::FormClose() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    main().pacer().pump();
    main().nachher();
}

} // namespace quadrolix::ui
