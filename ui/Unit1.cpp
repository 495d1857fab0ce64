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
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

#include <QCloseEvent>
#include <QCoreApplication>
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
      m_pacer(m_env.pacer ? *m_env.pacer : m_windowPacer) {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    createControls();
    FormCreate();
    m_created = true;
    // The board, the previews and the buttons take input; what they reach is there or is made
    // when they reach it.
    m_input.wire();
    m_tools.wire();
    wireBest();
}

template <class Form> Form& TForm1::dialog(std::unique_ptr<Form>& slot) {
    if (!slot) {
        slot = std::make_unique<Form>(*this);
        if (m_dialogFramesActive) slot->rahmen(*m_dialogFramesActive);
    }
    return *slot;
}

TForm2& TForm1::form2() {
    return dialog(m_form2);
}

TForm3& TForm1::form3() {
    return dialog(m_form3);
}

TForm4& TForm1::form4() {
    TForm4& d = dialog(m_form4);
    if (!m_resultDialog) m_resultDialog = &d;
    return d;
}

TForm6& TForm1::form6() {
    TForm6& d = dialog(m_form6);
    if (!m_highScoreDialog) m_highScoreDialog = &d;
    return d;
}

TForm5* TForm1::form5() {
    // An error while the main window is still being made has no message dialog to show.
    if (!m_created && !m_form5) return nullptr;
    return &dialog(m_form5);
}

void TForm1::makeDialogs() {
    form2();
    form3();
    form4();
    (void)form5();
    form6();
}

TForm1::~TForm1() {
    FormDestroy();
    m_highScoreDialog = nullptr;
    m_resultDialog = nullptr;
    m_form6.reset();
    m_form5.reset();
    m_form4.reset();
    m_form3.reset();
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
    game().setOptions(m_opt.stelle, m_opt.status, m_opt.antwort);
    m_tools.hellschrift();
    m_tools.makeantwort();
    // The animated pointers, 51 before 50.
    ladePointers();
    game().haufig();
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
    startTimer1(ms::kArrowStep);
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
    m_opt.stelle = game().stelle();
    m_opt.status = game().status();
    m_opt.antwort = game().antwort();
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

Dialog* TForm1::openQuestion() const {
    for (Dialog* d : {static_cast<Dialog*>(m_form5.get()), static_cast<Dialog*>(m_form2.get()),
                      static_cast<Dialog*>(m_form4.get())})
        if (d && !d->isHidden()) return d;
    return nullptr;
}

// While a question or a message is open, the keyboard answers it, also when the main window
// was clicked meanwhile and has the focus again; the board and the buttons never see those keys.
void TForm1::keyPressEvent(QKeyEvent* e) {
    if (Dialog* d = openQuestion()) {
        QCoreApplication::sendEvent(d, e);
        return;
    }
    m_input.FormKeyDown(e);
}

void TForm1::keyReleaseEvent(QKeyEvent* e) {
    if (Dialog* d = openQuestion()) {
        QCoreApplication::sendEvent(d, e);
        return;
    }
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

void TForm1::startTimer1(int intervalMs) {
    m_timer1.setInterval(intervalMs);
    m_timer1Waiting = !m_timer1Enabled;
    if (m_timer1Enabled) m_timer1.start();
}

void TForm1::stopTimer1() {
    m_timer1.stop();
    m_timer1Waiting = false;
}

void TForm1::setTimer1Enabled(bool enabled) {
    m_timer1Enabled = enabled;
    if (enabled && m_timer1Waiting) {
        m_timer1Waiting = false;
        m_timer1.start();
    } else if (!enabled && m_timer1.isActive()) {
        m_timer1.stop();
        m_timer1Waiting = true;
    }
}

void TForm1::Timer1Tick() {
    if (m_timer1Handler == Timer1Handler::starRing)
        m_view.Timery();
    else
        Timer1Timer();
}

void TForm1::wireBest() {
    connect(best, &Picture::mousePressed, this,
            [this](Qt::MouseButton button, QPoint) { m_tools.press(best, button); });
    connect(best, &Picture::mouseReleased, this,
            [this](Qt::MouseButton button, QPoint) { bestMouseUp(best, button); });
    m_input.registerHandler(
        QStringLiteral("bestMouseUp"),
        [this](QObject* sender, Qt::MouseButton button) { bestMouseUp(sender, button); });
}

void TForm1::bestMouseUp(QObject* sender, Qt::MouseButton button) {
    // The pressed look goes first: a press that moved the button is always undone.
    m_tools.takeBack(sender, best);
    if (m_pointers.busy() || button != Qt::LeftButton) return;
    m_pacer.pump();
    m_pacer.sleep(ms::kButtonReleaseMax);
    m_view.kursor();
    blau();
    TForm6& list = form6();
    list.lesen();
    list.fuer6();
    // Only to look at: no name field, nothing to confirm.
    list.Edit1->clear();
    list.Edit1->hide();
    list.grau->hide();
    list.Label2->hide();
    list.zeigen();
    if (!list.waitWhileVisible()) return;
    notblau();
    // During a game the player's name blinks again.
    if (!abb->isHidden()) m_view.startTimer2(ms::kBlinkUnit);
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
