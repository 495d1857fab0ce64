// TForm4, the result dialog.
#include "Unit4.h"

#include "Colours.h"
#include "Durations.h"
#include "Fonts.h"
#include "Game.h"
#include "Pacer.h"
#include "Pictures.h"

#include <QKeyEvent>

namespace quadrolix::ui {

namespace {
constexpr int kWidth = 385;
constexpr int kHeight = 283;
constexpr int kHeadlineTop = 25;
constexpr int kPictureGap = 20;     // between the headline and the winner's picture
constexpr int kButtonBottom = 28;   // OK's distance from the bottom edge
constexpr int kSidePictureGap = 33; // the side pictures end this far above OK ...
constexpr int kSideMargin = 55;     // ... and stand this far in from the sides

int bottom(const QWidget* w) {
    return w->y() + w->height();
}
} // namespace

TForm4::Host::~Host() = default;

TForm4::TForm4(DialogHost& host, Host& needs)
    : Dialog(host, QStringLiteral("Form4"), QSize(kWidth, kHeight), kWindowGrey,
             QStringLiteral("hig")),
      m_needs(needs) {
    Label3 = new Label(this, QStringLiteral("Label3"), QString(), arial(21, true), kPlayerWonTitle);
    Label3->move(0, kHeadlineTop);
    Image2 = new Picture(this, QStringLiteral("Image2"), picture(QStringLiteral("sml")));
    Image2->move((kWidth - Image2->width()) / 2, bottom(Label3) + kPictureGap);
    ok = button(QStringLiteral("ok"), QStringLiteral("ok"), QPoint(0, 0));
    ok->move((kWidth - ok->width()) / 2, kHeight - kButtonBottom - ok->height());
    daumen = new Picture(this, QStringLiteral("daumen"), picture(QStringLiteral("daumen")));
    klee = new Picture(this, QStringLiteral("klee"), picture(QStringLiteral("klee")));
    // The top is reckoned with the picture's width, as the dialog was laid out.
    const int sideTop = ok->y() - kSidePictureGap - daumen->width();
    daumen->move(kSideMargin, sideTop);
    klee->move(kWidth - klee->width() - kSideMargin, sideTop);
    daumen->hide();
    klee->hide();
    rahmen(true);

    // The headline and the pictures drag the dialog like its background.
    for (PictureControl* c : std::initializer_list<PictureControl*>{Label3, Image2, daumen, klee})
        dragBy(c);
    wireButton(ok, [this] { acknowledge(); });
    ok->setAccessibleName(QStringLiteral("OK"));
    daumen->setAccessibleName(QStringLiteral("Daumen hoch"));
    klee->setAccessibleName(QStringLiteral("Kleeblatt"));
}

void TForm4::FormShow() {
    Game& g = m_needs.game();
    m_acknowledged = false;
    g.l5();
    centreOver(&host().mainWindow());
    m_needs.hideAbortAndReplay();
    g.l16(false);
    const bool won = g.playerWon();
    if (won) {
        Label3->setColour(kPlayerWonTitle);
        Image2->setPicture(picture(QStringLiteral("sml")));
        Label3->setText(QStringLiteral("Sie haben gewonnen!"));
    } else {
        Label3->setColour(kComputerWonTitle);
        Image2->setPicture(picture(QStringLiteral("cmp")));
        Label3->setText(QStringLiteral("Der Computer hat gewonnen!"));
    }
    daumen->setVisible(won);
    klee->setVisible(!daumen->isHidden());
    describe(Label3->text(), QStringLiteral("Spieler %1 Punkte, Computer %2 Punkte.")
                                 .arg(g.playerPoints())
                                 .arg(g.computerPoints()));
    Image2->setAccessibleName(won ? QStringLiteral("Sieger: Spieler")
                                  : QStringLiteral("Sieger: Computer"));
    Label3->move((width() - Label3->width()) / 2, Label3->y());
    Image2->move((width() - Image2->width()) / 2, Image2->y());
}

void TForm4::FormKeyUp(QKeyEvent* e) {
    // Only Enter answers. A held key's repeats are not an answer: the decisive line may have
    // been drawn with Enter, and its repeats must not wave the result away unseen.
    if (e->isAutoRepeat()) return;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) acknowledge();
}

void TForm4::acknowledge() {
    m_acknowledged = true;
    schliessen();
}

void TForm4::FormClose() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    host().pacer().pump();
}

} // namespace quadrolix::ui
