// The main window TForm1: creation and destruction in their order, closing, keys, idle.
#include "Unit1.h"

#include "Colours.h"
#include "Desktop.h"
#include "Durations.h"
#include "Fonts.h"
#include "Pictures.h"
#include "Platform.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit5.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <QToolTip>
#include <QWindowStateChangeEvent>

namespace quadrolix::ui {

namespace {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;

void setTop(QWidget* w, int t) {
    w->move(w->x(), t);
}

} // namespace

TForm1::TForm1(Umgebung umgebung, QWidget* parent)
    : QWidget(parent), m_env(std::move(umgebung)),
      m_pacer(m_env.pacer ? *m_env.pacer : m_windowPacer), m_game(m_view, m_pacer, m_random) {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_game.setComputer(&m_computer);
    createControls();
    FormCreate();
    m_created = true;
    // The dialogs come after the main window, as the program creates its windows: once its
    // first frame is painted (they cost the start nothing), or when first asked for.
    Image1->installEventFilter(this);
    // The board, the previews and the buttons take input; what they reach is there or is made
    // when they reach it.
    m_input.wire();
    m_tools.wire();
}

bool TForm1::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Image1 && e->type() == QEvent::Paint) {
        Image1->removeEventFilter(this);
        // Queued behind this paint, so the frame is on the screen first.
        QTimer::singleShot(0, this, &TForm1::makeDialogs);
    }
    return QWidget::eventFilter(watched, e);
}

void TForm1::makeDialogs() {
    if (!m_created || m_destroyed) return;
    auto made = [this](Dialog* d) {
        if (m_dialogFramesActive) d->rahmen(*m_dialogFramesActive);
    };
    if (!m_form2) made((m_form2 = std::make_unique<TForm2>(*this)).get());
    if (!m_form3) made((m_form3 = std::make_unique<TForm3>(*this)).get());
    if (!m_form5) made((m_form5 = std::make_unique<TForm5>(*this)).get());
}

TForm2& TForm1::form2() {
    makeDialogs();
    return *m_form2;
}

TForm3& TForm1::form3() {
    makeDialogs();
    return *m_form3;
}

TForm5* TForm1::form5() {
    makeDialogs();
    return m_form5.get();
}

TForm1::~TForm1() {
    FormDestroy();
    m_form3.reset();
    m_form5.reset();
    m_form2.reset();
}

// The creation step; its order matters (the layout reads the sizes and places set before it).
void TForm1::FormCreate() {
    // Window opacity needs no switch here; it stays full until the first activation.
    // The program's activation and deactivation.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState s) {
                if (m_destroyed) return;
                m_dialogFramesActive = s == Qt::ApplicationActive;
                if (s == Qt::ApplicationActive)
                    m_frame.myactivate();
                else
                    m_frame.mydeactivate();
            });
    // The end of the session (log-off, shut-down) ends the program without the close question.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { m_frame.WMQueryEndSession(); });
    // Hints show after 400 ms and hide after 1000 ms (Picture). The client area is 800 x 600;
    // Qt paints double-buffered.
    setFixedSize(kWindowWidth, kWindowHeight);
    // The hint of the grid-shape button.
    gtt->setHint(QStringLiteral(" Gitter-Typ 1..") + QString::number(kShapeCount) +
                 QLatin1Char(' '));
    // The version after the version label's designed caption.
    Label4->setText(Label4->text() + platform::dateiversion(m_env.programFile));
    // The options, corrected into range, and the faces that show them (the brightness face's
    // font is chosen where hellschrift draws it).
    m_opt = loadOptions(m_env.settingsPath);
    m_game.stelle = m_opt.stelle;
    m_game.status = m_opt.status;
    m_game.antwort = m_opt.antwort;
    m_tools.hellschrift();
    m_tools.makeantwort();
    // The animated pointers, 51 before 50.
    ladePointers();
    m_tools.haufig();
    m_game.gameOver = false;
    // The board picture and the overlay fill the client area.
    Image1->fillParent();
    Image2->fillParent();
    // The picture kept for the whole run.
    m_cell = picture(QStringLiteral("cll"));
    // Close and minimise; the normal pointer and the hand.
    aus->move(kWindowWidth - 24 - aus->width(), 24); // the right margin equals the top margin
    min->move(aus->x() - min->width() - 4, aus->y());
    m_pointers.registerStatic(Cursor::normal, pointerResource(QStringLiteral("pfb")));
    m_pointers.apply(this, Cursor::normal);
    m_pointers.apply(Image1, Cursor::normal);
    m_pointers.registerStatic(Cursor::hand, pointerResource(QStringLiteral("hnd")));
    // The clock button and the mode button's top; the other pointers.
    uhr->move(min->x() - gtt->width() - 4, aus->y());
    setTop(stat, aus->y());
    m_pointers.registerStatic(Cursor::text, pointerResource(QStringLiteral("txt")));
    m_pointers.registerStatic(Cursor::noEntry, pointerResource(QStringLiteral("no")));
    m_pointers.registerStatic(Cursor::list, pointerResource(QStringLiteral("org")));
    m_pointers.registerStatic(Cursor::maker, pointerResource(QStringLiteral("det")));
    registerPointers();
    // The info document: there, and the system can show it (asked only when it is there).
    m_infoDocument = QFile::exists(QDir::current().filePath(m_env.infoDocument)) &&
                     (m_env.betrachter ? m_env.betrachter() : platform::pdfViewer());
    // The top row, the hint font and the side panel.
    QToolTip::setFont(arial(11));
    placeSidePanel();
    m_tools.beschriften();
    wo();
    // The two name plates' colours, the program's colours of the player and the computer.
    Label5->setBackground(kPlayerPlate);
    Label6->setBackground(kComputerPlate);
    placeRemaining();
    // The board of the stored grid shape.
    gitter();
    // The start arrows swing while the program is active.
    m_timer1.start(ms::kArrowStep);
    // The info button, the portrait and the version label.
    m_info.wire();
}

void TForm1::ladePointers() {
    if (!m_env.tempFolder.isEmpty()) {
        m_eiPath = QDir(m_env.tempFolder).filePath(QStringLiteral("~ei~.ani"));
        m_uhPath = QDir(m_env.tempFolder).filePath(QStringLiteral("~uh~.ani"));
    }
    m_eiWritten = !m_eiPath.isEmpty() &&
                  platform::writePrivateFile(m_eiPath, animatedPointerData(QStringLiteral("ei")));
    std::optional<AnimatedPointer> ei = m_eiWritten ? ladecursor(m_eiPath) : std::nullopt;
    m_uhWritten = !m_uhPath.isEmpty() &&
                  platform::writePrivateFile(m_uhPath, animatedPointerData(QStringLiteral("uh_")));
    std::optional<AnimatedPointer> uh = m_uhWritten ? ladecursor(m_uhPath) : std::nullopt;
    // Each animation falls back to the static clock on its own.
    const QCursor clock = pointerResource(QStringLiteral("uh"));
    m_uhLoaded = uh.has_value();
    if (uh)
        m_pointers.registerAnimated(Cursor::thinking, std::move(*uh));
    else
        m_pointers.registerStatic(Cursor::thinking, clock);
    m_eiLoaded = ei.has_value();
    if (ei)
        m_pointers.registerAnimated(Cursor::opening, std::move(*ei));
    else
        m_pointers.registerStatic(Cursor::opening, clock);
}

void TForm1::registerPointers() {
    // Picture buttons show the hand; the line previews the yellow arrow; the portrait and the
    // version label the maker's pointer; the overlay the no-entry sign.
    for (Picture* b : {gtt, start, frage, uhr, abb, stat, letzte, best, helli, bonus, aus, min})
        m_pointers.apply(b, Cursor::hand);
    m_pointers.registerStatic(Cursor::line, pointerResource(QStringLiteral("pfg")));
    m_pointers.apply(senk, Cursor::line);
    m_pointers.apply(waag, Cursor::line);
    m_pointers.apply(det, Cursor::maker);
    m_pointers.apply(Label4, Cursor::maker);
    m_pointers.apply(Image2, Cursor::noEntry);
}

void TForm1::FormDestroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    m_timer1.stop();
    m_timer2.stop();
    // The options as they stand now.
    m_opt.stelle = m_game.stelle;
    m_opt.status = m_game.status;
    m_opt.antwort = m_game.antwort;
    saveOptions(m_env.settingsPath, m_opt);
    // The pictures kept for the run.
    m_cell = QImage();
    // Exactly the pointer files this run wrote.
    m_pointers.setOverride(Cursor::standard);
    if (m_eiWritten) QFile::remove(m_eiPath);
    if (m_uhWritten) QFile::remove(m_uhPath);
    m_eiWritten = m_uhWritten = false;
}

void TForm1::closeEvent(QCloseEvent* e) {
    bool canClose = true;
    m_frame.FormCloseQuery(canClose);
    if (!canClose) {
        e->ignore();
        return;
    }
    m_windowPacer.setTerminating();
    e->accept();
}

void TForm1::changeEvent(QEvent* e) {
    // The window's own activation step runs once Qt has finished activating it: the fade-in
    // waits, and the program may lose the focus again meanwhile.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_destroyed) m_frame.FormActivate();
            },
            Qt::QueuedConnection);
    if (e->type() == QEvent::WindowStateChange &&
        (static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMinimized) &&
        !(windowState() & Qt::WindowMinimized))
        m_frame.myrestore();
    QWidget::changeEvent(e);
}

void TForm1::keyPressEvent(QKeyEvent* e) {
    m_input.FormKeyDown(e);
}

void TForm1::keyReleaseEvent(QKeyEvent* e) {
    m_input.FormKeyUp(e);
}

void TForm1::zeigen() {
    if (!QWidget::isVisible()) {
        if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect a = s->availableGeometry();
            move(a.x() + (a.width() - width()) / 2, a.y() + (a.height() - height()) / 2);
        }
        show();
    }
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

void TForm1::restartArrows() {
    unt->move(unt->x(), unt->y() + m_arrowStep);
    rts->move(rts->x() + m_arrowStep, rts->y());
    m_arrowStep = 0;
    m_arrowDirection = true;
}

void TForm1::Timer1Timer() {
    // The two hint arrows swing 7 pixels toward the start and grid buttons and back.
    if (m_arrowDirection) {
        ++m_arrowStep;
        unt->move(unt->x(), unt->y() - 1);
        rts->move(rts->x() - 1, rts->y());
        if (m_arrowStep == 7) m_arrowDirection = false;
    } else {
        --m_arrowStep;
        unt->move(unt->x(), unt->y() + 1);
        rts->move(rts->x() + 1, rts->y());
        if (m_arrowStep == 0) m_arrowDirection = true;
    }
}

} // namespace quadrolix::ui
