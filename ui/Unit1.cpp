// The main window TForm1: creation and destruction in their order, closing, keys, the dialogs
// and what the window's parts ask of it.
#include "Unit1.h"

#include "Accessible.h"
#include "Colours.h"
#include "Controls.h"
#include "Desktop.h"
#include "Durations.h"
#include "Fonts.h"
#include "Pictures.h"
#include "Platform.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSessionManager>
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
      m_pacer(m_env.pacer ? *m_env.pacer : m_windowPacer),
      m_questions(m_env.dialogWait ? *m_env.dialogWait : m_eventLoopWait) {
    setObjectName(QStringLiteral("Form1"));
    // Its caption ends in a no-break space (a second start finds it by that); read aloud it is
    // the program's name.
    setAccessibleName(kAppTitle);
    renewAccessibleFace(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    startPreparing();
    const Made made = createControls();
    m_tools.emplace(static_cast<ToolButtons::Host&>(*this), made.tools);
    m_input.emplace(static_cast<BoardInput::Host&>(*this), *m_tools, made.senk, made.waag);
    m_frame.emplace(static_cast<WindowFrame::Host&>(*this), *m_tools);
    m_view.emplace(static_cast<MainView::Host&>(*this), *m_tools, *m_input, made.view);
    m_info.emplace(static_cast<InfoDocument::Host&>(*this), *m_frame, *m_tools);
    m_session.emplace(*m_view, m_pacer, Session::Ending{*m_view, m_highScores});
    FormCreate(made);
    m_created = true;

    // The board and the labels round it pass their mouse events to the board's handlers
    // (the version label keeps its own: it opens the maker's page, as the portrait does).
    for (PictureControl* c : std::initializer_list<PictureControl*>{
             made.view.Image1, made.view.Label1, made.view.Label2, made.view.Label3,
             made.view.Label5, made.view.Label6, made.view.Label7, made.view.Label8,
             made.view.Label9, made.view.Label10, made.view.Label11, made.view.Label12,
             made.view.Label13, made.view.Label14, made.view.Label15, made.view.Label16,
             made.view.Label17}) {
        connect(
            c, &PictureControl::mousePressed, this,
            [this](Qt::MouseButton b, QPoint p, QPoint s) { m_input->Image1MouseDown(b, p, s); });
        connect(c, &PictureControl::mouseMoved, this,
                [this](QPoint p, QPoint s) { m_input->Image1MouseMove(p, s); });
        connect(c, &PictureControl::mouseReleased, this,
                [this](Qt::MouseButton b, QPoint p) { m_input->Image1MouseUp(b, p); });
    }
    m_view->onOverlayPress([this] { Image2MouseDown(); });
    m_view->onMakerClick([this] { m_info->detClick(); });
    m_input->wire();
    m_tools->wire();

    m_timer1.setTimerType(Qt::PreciseTimer);
    connect(&m_timer1, &QTimer::timeout, this, &TForm1::Timer1Tick);
    m_timer2.setSingleShot(true);
    connect(&m_timer2, &QTimer::timeout, this, [this] { game().Timer2Timer(); });
}

QAccessibleInterface* TForm1::makeAccessibleFace() {
    return new QAccessibleWidget(this, QAccessible::Window);
}

TForm1::~TForm1() {
    FormDestroy();
    // The dialogs go before the parts they ask for things.
    for (QWidget* d : std::initializer_list<QWidget*>{m_form6, m_form5, m_form4, m_form3, m_form2})
        delete d;
}

template <class Form, class Needs> Form& TForm1::dialog(Form*& slot, Needs& needs) {
    if (!slot) {
        slot = new Form(static_cast<DialogHost&>(*this), needs);
        if (m_dialogFramesActive) slot->rahmen(*m_dialogFramesActive);
    }
    return *slot;
}

TForm2& TForm1::form2() {
    return dialog(m_form2, static_cast<TForm2::Host&>(*this));
}
TForm3& TForm1::form3() {
    return dialog(m_form3, static_cast<TForm3::Host&>(*this));
}
TForm4& TForm1::form4() {
    return dialog(m_form4, static_cast<TForm4::Host&>(*this));
}
TForm6& TForm1::form6() {
    return dialog(m_form6, static_cast<TForm6::Host&>(*this));
}
TForm5* TForm1::form5() {
    // An error while the main window is still being made has no message dialog to show.
    if (!m_created && !m_form5) return nullptr;
    return &dialog(m_form5, static_cast<TForm5::Host&>(*this));
}

// The creation step; its order matters (the layout reads the sizes and places set before it).
void TForm1::FormCreate(const Made& made) {
    const ToolButtons::Pictures& t = made.tools;
    // Window opacity needs no switch here; it stays full until the first activation.
    // The program's activation and deactivation.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState s) {
                if (m_destroyed) return;
                m_dialogFramesActive = s == Qt::ApplicationActive;
                if (s == Qt::ApplicationActive)
                    m_frame->myactivate();
                else
                    m_frame->mydeactivate();
            });
    // The end of the session (log-off, shut-down) ends the program without the close question.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { m_frame->WMQueryEndSession(); });
    // Hints show after 400 ms and hide after 1000 ms (Picture). The client area is 800 x 600;
    // Qt paints double-buffered.
    setFixedSize(kWindowWidth, kWindowHeight);
    // The hint of the grid-shape button.
    m_tools->setShapeHint(QStringLiteral(" Gitter-Typ 1..") + QString::number(kShapeCount) +
                          QLatin1Char(' '));
    // The version after the version label's designed caption.
    m_view->showVersion(platform::dateiversion(m_env.programFile));
    // The options, corrected into range, and the faces that show them (the brightness face's
    // font is chosen where hellschrift draws it).
    m_opt = loadOptions(m_env.settingsPath);
    game().setOptions(m_opt.stelle, m_opt.status, m_opt.antwort);
    m_tools->hellschrift();
    m_tools->makeantwort();
    // The animated pointers, 51 before 50.
    ladePointers();
    // The board picture and the overlay fill the client area.
    made.view.Image1->fillParent(std::move(prepared().canvas));
    made.view.Image2->fillParent();
    // The picture kept for the whole run.
    m_view->loadCell();
    // Close and minimise; the normal pointer and the hand.
    t.aus->move(kWindowWidth - 24 - t.aus->width(), 24); // the right margin equals the top margin
    t.min->move(t.aus->x() - t.min->width() - 4, t.aus->y());
    m_pointers.registerStatic(Cursor::normal, pointerResource(QStringLiteral("pfb")));
    m_pointers.apply(this, Cursor::normal);
    m_pointers.apply(made.view.Image1, Cursor::normal);
    m_pointers.registerStatic(Cursor::hand, pointerResource(QStringLiteral("hnd")));
    // The clock button and the mode button's top; the other pointers.
    t.uhr->move(t.min->x() - t.gtt->width() - 4, t.aus->y());
    setTop(t.stat, t.aus->y());
    m_pointers.registerStatic(Cursor::text, pointerResource(QStringLiteral("txt")));
    m_pointers.registerStatic(Cursor::noEntry, pointerResource(QStringLiteral("no")));
    m_pointers.registerStatic(Cursor::list, pointerResource(QStringLiteral("org")));
    m_pointers.registerStatic(Cursor::maker, pointerResource(QStringLiteral("det")));
    registerPointers(made);
    // The info document: there, and the system can show it (asked only when it is there).
    m_infoDocument = QFile::exists(QDir::current().filePath(m_env.infoDocument)) &&
                     (m_env.betrachter ? m_env.betrachter() : platform::pdfViewer());
    // The top row, the hint font and the side panel.
    QToolTip::setFont(arial(11));
    placeSidePanel(made);
    m_tools->beschriften();
    wo();
    // The two name plates' colours, the program's colours of the player and the computer.
    made.view.Label5->setBackground(kPlayerPlate);
    made.view.Label6->setBackground(kComputerPlate);
    placeRemaining(made);
    // The board of the stored grid shape.
    game().gitter();
    // The start arrows swing while the program is active.
    startTimer1(ms::kArrowStep);
    // Input that came in while the program was busy is handled before it takes input again,
    // while the busy state still refuses it: a key pressed during the computer's move does
    // not act once the move is over.
    m_pointers.setBeforeIdle([] { QCoreApplication::processEvents(); });
}

void TForm1::startPreparing() {
    if (!m_env.tempFolder.isEmpty()) {
        m_eiPath = QDir(m_env.tempFolder).filePath(QStringLiteral("~ei~.ani"));
        m_uhPath = QDir(m_env.tempFolder).filePath(QStringLiteral("~uh~.ani"));
    }
    // Everything the helper needs of the application is asked here, on the window's thread.
    const int scale = artScale();
    const QSize client(kWindowWidth, kWindowHeight);
    m_preparing = std::async(std::launch::async, [ei = m_eiPath, uh = m_uhPath, scale, client] {
        Prepared p;
        p.eiWritten = !ei.isEmpty() && platform::writePrivateFile(
                                           ei, animatedPointerData(QStringLiteral("ei"), scale));
        if (p.eiWritten) p.ei = ladecursor(ei, scale);
        p.uhWritten = !uh.isEmpty() && platform::writePrivateFile(
                                           uh, animatedPointerData(QStringLiteral("uh_"), scale));
        if (p.uhWritten) p.uh = ladecursor(uh, scale);
        p.canvas = preparedCanvas(client, scale);
        return p;
    });
}

TForm1::Prepared& TForm1::prepared() {
    if (m_preparing.valid()) m_prepared = m_preparing.get();
    return m_prepared;
}

void TForm1::ladePointers() {
    // Written and read back by the helper ("ei" first), here registered (51 first).
    Prepared& p = prepared();
    m_eiWritten = p.eiWritten;
    m_uhWritten = p.uhWritten;
    std::optional<AnimatedPointer> ei = std::move(p.ei);
    std::optional<AnimatedPointer> uh = std::move(p.uh);
    // Each animation falls back to the static clock on its own.
    const QCursor clock = pointerResource(QStringLiteral("uh"));
    if (uh)
        m_pointers.registerAnimated(Cursor::thinking, std::move(*uh));
    else
        m_pointers.registerStatic(Cursor::thinking, clock);
    if (ei)
        m_pointers.registerAnimated(Cursor::opening, std::move(*ei));
    else
        m_pointers.registerStatic(Cursor::opening, clock);
}

void TForm1::registerPointers(const Made& made) {
    // Picture buttons show the hand; the line previews the yellow arrow; the portrait and the
    // version label the maker's pointer; the overlay the no-entry sign.
    m_tools->applyPointers();
    m_input->loadLinePointer();
    m_pointers.apply(made.view.det, Cursor::maker);
    m_pointers.apply(made.view.Label4, Cursor::maker);
    m_pointers.apply(made.view.Image2, Cursor::noEntry);
}

void TForm1::FormDestroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    m_timer1.stop();
    m_timer2.stop();
    keepOptions();
    // The pictures kept for the run.
    m_view->freeCell();
    m_pointers.setBeforeIdle({});
    m_pointers.setOverride(Cursor::standard);
    deletePointerFiles();
}

void TForm1::displayLost() {
    if (m_destroyed) return;
    m_destroyed = true;
    keepOptions();
    deletePointerFiles();
}

void TForm1::keepOptions() {
    // The options as they stand now.
    m_opt.stelle = game().stelle();
    m_opt.status = game().status();
    m_opt.antwort = game().antwort();
    ::saveOptions(m_env.settingsPath, m_opt);
}

void TForm1::deletePointerFiles() {
    // Exactly the pointer files this run wrote.
    if (m_eiWritten) QFile::remove(m_eiPath);
    if (m_uhWritten) QFile::remove(m_uhPath);
    m_eiWritten = m_uhWritten = false;
}

void TForm1::closeEvent(QCloseEvent* e) {
    bool canClose = true;
    m_frame->FormCloseQuery(canClose);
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
                if (!m_destroyed) m_frame->FormActivate();
            },
            Qt::QueuedConnection);
    if (e->type() == QEvent::WindowStateChange &&
        (static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMinimized) &&
        !(windowState() & Qt::WindowMinimized))
        m_frame->myrestore();
    QWidget::changeEvent(e);
}

// While a question, message or result is open, the keyboard answers it, also when the main window
// was clicked meanwhile and has the focus again; the board and the buttons never see those keys.
void TForm1::keyPressEvent(QKeyEvent* e) {
    if (Dialog* d = m_questions.top(); d && d->answersMainWindowKeys()) {
        QCoreApplication::sendEvent(d, e);
        return;
    }
    m_input->FormKeyDown(e);
}

void TForm1::keyReleaseEvent(QKeyEvent* e) {
    if (Dialog* d = m_questions.top(); d && d->answersMainWindowKeys()) {
        QCoreApplication::sendEvent(d, e);
        return;
    }
    m_input->FormKeyUp(e);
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

void TForm1::abfang() {
    m_frame->abfang();
}

void TForm1::notice(const QString& line1, const QString& line2) {
    TForm5& message = *form5();
    message.melden(line1, kErrorTop, line2, true);
    message.overMainWindow();
    if (m_questions.ask(message)) m_pointers.setOverride(Cursor::standard);
}

// --- Timer1 ----------------------------------------------------------------------------------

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
        m_view->Timery();
    else
        m_tools->Timer1Timer();
}

// --- The dialogs -------------------------------------------------------------------------------

std::optional<bool> TForm1::confirm(const Question& question) {
    TForm2& d = form2();
    if (m_questions.isOpen(d)) {
        d.bringToFront();
        return std::nullopt;
    }
    d.fragen(question);
    if (!m_questions.ask(d)) return std::nullopt;
    return d.bestaetigt();
}

std::optional<bool> TForm1::confirmEndGame() {
    return confirm({kTextA, kTitleEndGame, kEndGameTitle, false});
}

std::optional<bool> TForm1::confirmEndProgram() {
    return confirm({kTextA, kTitleEndProgram, QColor(0xFF, 0x00, 0x00), true});
}

std::optional<bool> TForm1::confirmDelete() {
    return confirm({kTextB, kTitleDeleteList, kDeleteListTitle, false});
}

bool TForm1::confirmationOpen() {
    if (!m_form2 || !m_questions.isOpen(*m_form2)) return false;
    m_form2->bringToFront();
    return true;
}

const QWidget& TForm1::questionParent() const {
    if (listShowing()) return *m_form6;
    return *this;
}

bool TForm1::lottery() {
    TForm3& d = form3();
    d.losen();
    return m_questions.ask(d);
}

bool TForm1::askResult() {
    TForm4& d = form4();
    return m_questions.ask(d) && d.acknowledged();
}

std::optional<ListClosed> TForm1::askHighScores(std::uint16_t lastGamePoints) {
    TForm6& d = form6();
    d.setLastGamePoints(lastGamePoints);
    if (!m_questions.ask(d)) return std::nullopt;
    return d.cancelled() ? ListClosed::cancelled : ListClosed::kept;
}

bool TForm1::message(const QString& line1, int top, const QString& line2) {
    TForm5& d = *form5();
    d.melden(line1, top, line2, false);
    return m_questions.ask(d);
}

void TForm1::errorMessage() {
    TForm5& message = *form5();
    // Every other dialog goes but the high-score list, which the message stands over.
    for (QWidget* d : std::initializer_list<QWidget*>{m_form2, m_form3, m_form4})
        if (d) d->hide();
    message.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    message.melden(kErrorLine1, kErrorTop, kErrorLine2, true);
    // The message stays until it is acknowledged, even when the program is asked to end.
    m_questions.acknowledge(message);
}

void TForm1::keepMessageOnTop() {
    TForm5* message = m_form5;
    if (!message || !message->isVisible()) return;
    if (!(message->windowFlags() & Qt::WindowStaysOnTopHint))
        message->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    message->show();
    message->raise();
}

void TForm1::showActive(bool active) {
    m_view->showActive(active);
    // Every dialog's frame, shown or not, so that it is right whenever it shows.
    for (Dialog* d : std::initializer_list<Dialog*>{m_form2, m_form3, m_form4, m_form5, m_form6})
        if (d) d->rahmen(active);
}

void TForm1::focusList() {
    if (!m_form6 || !m_form6->isVisible()) return;
    m_form6->bringToFront();
    m_form6->setFocus();
}

void TForm1::giveListTheKeys() {
    // The question standing over the list keeps the keys that answer it.
    if (!listShowing() || (m_form2 && !m_form2->isHidden())) return;
    m_form6->bringToFront();
    m_form6->setFocus(Qt::OtherFocusReason);
}

bool TForm1::closeList() {
    if (!listShowing()) return false;
    m_form6->schliessen();
    return true;
}

void TForm1::Image2MouseDown() {
    // The confirmation when it is open, else the high-score list.
    for (Dialog* d : std::initializer_list<Dialog*>{m_form2, m_form6})
        if (d && m_questions.isOpen(*d) && !d->isHidden()) {
            d->bringToFront();
            return;
        }
}

HighScoreList TForm1::storedList() {
    return m_highScores.lesen(m_session->ending()->currentSection());
}

void TForm1::eraseList() {
    m_highScores.loeschen(m_session->ending()->currentSection());
}

void TForm1::bestMouseUp(QObject*, Qt::MouseButton button) {
    if (m_pointers.busy() || button != Qt::LeftButton) return;
    m_pacer.pump();
    m_pacer.sleep(ms::kButtonReleaseMax);
    kursor();
    blau();
    TForm6& list = form6();
    list.lesen();
    list.fuer6();
    // Only to look at: no name field, nothing to confirm.
    list.Edit1->clear();
    list.Edit1->hide();
    list.grau->hide();
    list.Label2->hide();
    if (!m_questions.ask(list)) return;
    notblau();
    // During a game the player's name blinks again.
    if (!m_tools->control(Control::abb)->isHidden()) startTimer2(ms::kBlinkUnit);
}

bool TForm1::settingsFileExists() const {
    return QFile::exists(m_env.settingsPath);
}

QString TForm1::documentPath() const {
    return QDir::current().filePath(m_env.infoDocument);
}

void TForm1::dropInfoDocument() {
    m_infoDocument = false;
}

} // namespace quadrolix::ui
