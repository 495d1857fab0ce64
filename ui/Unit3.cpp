// TForm3, the lottery.
#include "Unit3.h"

#include "Colours.h"
#include "Durations.h"
#include "Fonts.h"
#include "Game.h"
#include "Pointers.h"
#include "WindowDrag.h"

#include <QTimer>

namespace quadrolix::ui {

namespace {
constexpr int kWidth = 350;
constexpr int kHeight = 180;
constexpr int kTextMargin = 10; // the wrapped sentence keeps this far from either side
constexpr int kNameMargin = 33; // the names stand this far in from the left and right edges
constexpr int kNameTop = 125;
} // namespace

TForm3::Host::~Host() = default;

TForm3::TForm3(DialogHost& host, Host& needs)
    : Dialog(host, QStringLiteral("Form3"), QSize(kWidth, kHeight), kWindowGrey,
             QStringLiteral("hig")),
      m_needs(needs) {
    Label2 = new Label(this, QStringLiteral("Label2"), QStringLiteral("Moment bitte!"),
                       arial(19, true), Qt::yellow);
    Label2->move((kWidth - Label2->width()) / 2, 25);
    Label1 =
        new Label(this, QStringLiteral("Label1"),
                  QStringLiteral("Der Beginner wird per Zufall ermittelt."), arial(19), Qt::white);
    Label1->setFixedBox(QSize(kWidth - 2 * kTextMargin, 2 * Label::lineHeight(arial(19))),
                        Qt::AlignHCenter | Qt::AlignTop);
    Label1->move(kTextMargin, 60);
    Label5 = new Label(this, QStringLiteral("Label5"), QStringLiteral(" SPIELER "), arial(16, true),
                       rgb(kPlayerLabelText));
    Label5->setBackground(kPlayerPlate);
    Label5->move(kNameMargin, kNameTop);
    Label6 = new Label(this, QStringLiteral("Label6"), QStringLiteral(" COMPUTER "),
                       arial(16, true), kComputerName);
    Label6->setBackground(kComputerPlate);
    Label6->move(kWidth - kNameMargin - Label6->width(), kNameTop);
    rahmen(true);
    for (Label* l : {Label1, Label2, Label5, Label6})
        dragBy(l);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] { (this->*m_handler)(); });
}

void TForm3::losen() {
    m_handler = &TForm3::Timer1Timer;
    m_timer->start(ms::kLotteryFirstTick);
}

void TForm3::FormShow() {
    describe(QStringLiteral("Wer beginnt?"), Label1->text());
    centreOver(&host().mainWindow());
    Label5->setTransparent(true);
    Label6->setTransparent(true);
    m_needs.siehdrei(false);
}

void TForm3::Timer1Timer() {
    m_handler = &TForm3::Timerx;
    m_timer->start(ms::kLotteryTick);
}

void TForm3::highlight() {
    // The flag names the side that moved last; the turn switch after the dialog flips it once
    // more, so the highlighted name is the side that begins.
    const bool playerBegins = m_needs.game().computersTurn();
    Label5->setTransparent(!playerBegins);
    Label6->setTransparent(playerBegins);
}

void TForm3::Timerx() {
    Game& g = m_needs.game();
    g.lotteryStep();
    highlight();
    if (g.lotteryCount() > 0) return;
    m_timer->stop();
    // The outcome, as the highlighted name shows it.
    describe(QStringLiteral("Wer beginnt?"), g.computersTurn()
                                                 ? QStringLiteral("Sie beginnen.")
                                                 : QStringLiteral("Der Computer beginnt."));
    Pacer& pacer = host().pacer();
    pacer.sleep(ms::kLotteryClose);
    if (pacer.terminating()) {
        hide(); // no game begins while the program ends
        return;
    }
    schliessen();
}

void TForm3::FormClose() {
    // A drag of the dialog ends with it.
    if (host().drag().dragging()) Image1MouseUp(Qt::LeftButton, QPoint(), QPoint());
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    m_timer->stop();
    hide();
    m_needs.siehdrei(true);
    host().pointers().setOverride(Cursor::hidden);
}

} // namespace quadrolix::ui
