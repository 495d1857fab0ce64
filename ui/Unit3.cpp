// TForm3, the lottery.
#include "Unit3.h"

#include "Colours.h"
#include "Durations.h"
#include "Fonts.h"
#include "Unit1.h"
#include "WindowPacer.h"

namespace quadrolix::ui {

namespace {
constexpr int kWidth = 350;
constexpr int kHeight = 180;
constexpr int kTextMargin = 10; // the wrapped sentence keeps this far from either side
constexpr int kNameMargin = 33; // the names stand this far in from the left and right edges
constexpr int kNameTop = 125;
} // namespace

TForm3::TForm3(TForm1& main)
    : Dialog(main, QStringLiteral("Form3"), QSize(kWidth, kHeight), kWindowGrey,
             QStringLiteral("hig")) {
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
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { (this->*m_handler)(); });
}

void TForm3::losen() {
    m_handler = &TForm3::Timer1Timer;
    m_timer.start(WindowPacer::scaled(ms::kLotteryFirstTick));
    zeigen();
}

void TForm3::FormShow() {
    centreOver(&main());
    Label5->setTransparent(true);
    Label6->setTransparent(true);
    main().siehdrei(false);
}

void TForm3::Timer1Timer() {
    m_handler = &TForm3::Timerx;
    m_timer.start(WindowPacer::scaled(ms::kLotteryTick));
}

void TForm3::highlight() {
    // The flag names the side that moved last; the turn switch after the dialog flips it once
    // more, so the highlighted name is the side that begins.
    const bool playerBegins = main().game().computersTurn;
    Label5->setTransparent(!playerBegins);
    Label6->setTransparent(playerBegins);
}

void TForm3::Timerx() {
    Game& g = main().game();
    g.lotteryStep();
    highlight();
    if (g.lotteryCount > 0) return;
    m_timer.stop();
    Pacer& pacer = main().pacer();
    pacer.sleep(ms::kLotteryClose);
    if (pacer.terminating()) {
        hide(); // no game begins while the program ends
        return;
    }
    schliessen();
}

void TForm3::FormClose() {
    // A drag of the dialog ends with it.
    if (main().frame().dragging()) Image1MouseUp(Qt::LeftButton, QPoint());
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    m_timer.stop();
    hide();
    main().siehdrei(true);
    main().pointers().setOverride(Cursor::hidden);
    main().tools().danach();
}

} // namespace quadrolix::ui
