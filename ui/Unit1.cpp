// The main window TForm1: controls, layout, start-up and shutdown, painting, pointers.
#include "Unit1.h"

#include "Durations.h"
#include "Fonts.h"
#include "Paint.h"
#include "Pictures.h"
#include "Platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

namespace quadrolix::ui {

namespace {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;
constexpr int kMinimisePause = 120; // after the minimise button's release
constexpr int kClosePause = 100;    // after the close button's release, the pointer hidden

// Colours of the window's texts.
const QColor kWindowText{0xFF, 0xFF, 0x80};
const QColor kBoardSideText{0xFF, 0xFF, 0xA6};
const QColor kBoardSideInactive{0xC0, 0xC0, 0xC0};
const QColor kTitleActive{0xFF, 0xFF, 0x00};
const QColor kTitleInactive{0xC0, 0xC0, 0xC0};
const QColor kVersionActive{0x91, 0xBD, 0xFF};
const QColor kVersionInactive{0x90, 0x90, 0x90};
const QColor kPlayerPlate{0xFF, 0xFF, 0xFF};   // the player's name plate background
const QColor kComputerPlate{0xFF, 0xFF, 0xBF}; // the computer's name plate background

QColor rgb(Rgb c) {
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// The computer modes' names and the colours of their label.
const char* const kModeNames[] = {"Standard", "Zerstreut", "Exakt"};
const QColor kModeColours[] = {QColor(0xD8, 0xD8, 0xD8), QColor(0xFF, 0x80, 0xFF),
                               QColor(0xFF, 0xFF, 0x00)};

int right(const QWidget* w) {
    return w->x() + w->width();
}
int bottom(const QWidget* w) {
    return w->y() + w->height();
}
void setLeft(QWidget* w, int l) {
    w->move(l, w->y());
}
void setTop(QWidget* w, int t) {
    w->move(w->x(), t);
}

// Draws text centred on a button face: its top-left corner at ((W - tw) / 2, (H - th) / 2).
void drawCentred(QImage& face, const QString& text, const QFont& font) {
    QPainter p(&face);
    p.setFont(font);
    p.setPen(Qt::white);
    const QFontMetrics fm(font);
    const int tw = fm.horizontalAdvance(text);
    const int th = fm.height();
    p.drawText(QPoint((face.width() - tw) / 2, (face.height() - th) / 2 + fm.ascent()), text);
}

bool writeFile(const QString& path, const QByteArray& data) {
    if (path.isEmpty() || data.isEmpty()) return false;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const bool ok = f.write(data) == data.size();
    f.close();
    if (!ok) f.remove();
    return ok;
}

} // namespace

// --- The pacer ------------------------------------------------------------------------

void WindowPacer::pump() {
    QCoreApplication::processEvents();
}

void WindowPacer::sleep(int ms) {
    if (ms <= 0 || terminating()) return;
    // The window goes on painting and its timers run; input waits for the next pump.
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool WindowPacer::terminating() const {
    return m_terminating || QCoreApplication::closingDown();
}

// --- Creation and destruction -----------------------------------------------------------

TForm1::TForm1(Umgebung umgebung, QWidget* parent)
    : QWidget(parent), m_env(std::move(umgebung)),
      m_pacer(m_env.pacer ? *m_env.pacer : m_windowPacer), m_game(*this, m_pacer, m_random) {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_game.setComputer(&m_computer);
    createControls();
    FormCreate();
}

TForm1::~TForm1() {
    FormDestroy();
}

void TForm1::createControls() {
    // The designed window: grey, with the window font; it is resized to 800 x 600 at start-up.
    resize(kWindowWidth + 16, kWindowHeight + 39);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(pal);
    setFont(arial(13));

    auto label = [this](const char* name, const QString& text, int px, bool bold, QColor c) {
        auto* l = new Label(this, QString::fromLatin1(name), text, arial(px, bold), c);
        return l;
    };
    auto pic = [this](const char* name, const char* art) {
        return new Picture(this, QString::fromLatin1(name), picture(QString::fromUtf8(art)));
    };

    // Bottom to top: each control lies above the ones created before it.
    Image1 = new Surface(this, QStringLiteral("Image1"));
    gtt = pic("gtt", "gtt");
    Label1 = label("Label1", QString(), 15, false, kBoardSideText);
    Label2 = label("Label2", QStringLiteral("Quadrolix"), 29, true, Qt::black);
    Label3 = label("Label3", QStringLiteral("Quadrolix"), 29, true, kTitleActive);
    senk = pic("senk", "ssg");
    waag = pic("waag", "swg");
    Label5 = label("Label5", QStringLiteral(" SPIELER "), 16, true, rgb(kPlayerLabelText));
    Label5->setTransparent(false);
    Label6 = label("Label6", QStringLiteral(" COMPUTER "), 16, true, QColor(0xFF, 0x6A, 0x6A));
    Label7 = label("Label7", QString(), 13, true, Qt::white);
    Label8 = label("Label8", QString(), 13, true, Qt::white);
    Label9 = label("Label9", QString(), 15, false, kBoardSideText);
    Label10 = label("Label10", QString(), 15, false, kBoardSideText);
    Label17 = label("Label17", QString(), 15, true, kBoardSideText);
    start = pic("start", "start");
    unt = pic("unt", "unt");
    rts = pic("rts", "rts");
    frage = pic("frage", "frage");
    frage->setHint(QStringLiteral(" Info-Dokument "));
    uhr = pic("uhr", "uh1");
    uhr->setHint(QStringLiteral(" Verzögerung ein/aus "));
    abb = pic("abb", "abb");
    abbg = pic("abbg", "abbg");
    Label11 = label("Label11", QString(), 13, true, QColor(0x00, 0xFF, 0xFF));
    Label11->setWordWrap(true, 100);
    rahmen = pic("rahmen", "rahmen");
    stat = pic("stat", "z");
    stat->setHint(QStringLiteral(" Computer-Modus  E S Z "));
    Label12 =
        label("Label12", QStringLiteral("Computer-Modus"), 15, false, QColor(0x9F, 0xCC, 0xFD));
    Label13 = label("Label13", QString(), 16, true, kModeColours[0]);
    det = pic("det", "det");
    Label4 = label("Label4", QStringLiteral("QVM-Software  Version "), 12, false, kVersionActive);
    dummy = pic("dummy", "glbs");
    letzte = pic("letzte", "letzte");
    letz2 = pic("letz2", "letz2");
    Label14 = label("Label14", QStringLiteral("Punkte"), 13, false, kWindowText);
    Label15 = label("Label15", QStringLiteral("Punkte"), 13, false, kWindowText);
    Label16 = label("Label16", QStringLiteral("Moment bitte!"), 17, true, QColor(0xFF, 0xFF, 0x00));
    best = pic("best", "best");
    best->setHint(QStringLiteral(" Bestenliste "));
    helli = pic("helli", "hll");
    helli->setHint(QStringLiteral(" Gitter-Helligkeit 1..5 "));
    aufmerk = pic("aufmerk", "aufmerk");
    bonus = pic("bonus", "bonus");
    bonus->setHint(QStringLiteral(" Bonus-Sterne ein/aus "));
    bst = pic("bst", "bst");
    rotg = pic("rotg", "rotg");
    grueng = pic("grueng", "grueng");
    mindestens =
        label("mindestens", QStringLiteral("mindestens"), 12, false, QColor(0x6C, 0xA7, 0xFF));
    Image2 = new Surface(this, QStringLiteral("Image2"));
    Image2->setHasPicture(false);
    aus = pic("aus", "aus");
    aus->setHint(QStringLiteral(" Schließen "));
    min = pic("min", "min");
    min->setHint(QStringLiteral(" Minimieren "));

    // Hidden at start: the abort button and its grey copy, the replay button and its copy, the
    // line previews, the end-of-game message and its frame, "Moment bitte!", the attention star,
    // the marker, the star pictures and the overlay.
    for (QWidget* w :
         std::initializer_list<QWidget*>{abb, abbg, letzte, letz2, senk, waag, Label11, Label16,
                                         aufmerk, rahmen, dummy, bst, rotg, grueng, Image2})
        w->hide();

    // The board-side labels pass their mouse events on to the board; Label4 and mindestens keep
    // theirs.
    wireBoardInput(Image1);
    for (Label* l : {Label1, Label2, Label3, Label5, Label6, Label7, Label8, Label9, Label10,
                     Label11, Label12, Label13, Label14, Label15, Label16, Label17})
        wireBoardInput(l);

    // Minimise and close. The other buttons get the pressed look together with their release
    // handlers, which take it back.
    for (Picture* b : {aus, min})
        connect(b, &Picture::mousePressed, this,
                [this, b](Qt::MouseButton button, QPoint) { minMouseDown(b, button); });
    connect(min, &Picture::mouseReleased, this,
            [this](Qt::MouseButton button, QPoint) { minMouseUp(min, button); });
    connect(aus, &Picture::mouseReleased, this,
            [this](Qt::MouseButton button, QPoint) { ausMouseUp(aus, button); });

    m_timer1.setTimerType(Qt::PreciseTimer);
    connect(&m_timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    m_timer2.setSingleShot(true);
    connect(&m_timer2, &QTimer::timeout, this, [this] { m_game.Timer2Timer(); });
}

void TForm1::wireBoardInput(QWidget* w) {
    if (auto* s = qobject_cast<Surface*>(w)) {
        connect(s, &Surface::mousePressed, this, &TForm1::Image1MouseDown);
        connect(s, &Surface::mouseMoved, this, &TForm1::Image1MouseMove);
        connect(s, &Surface::mouseReleased, this, &TForm1::Image1MouseUp);
    } else if (auto* l = qobject_cast<Label*>(w)) {
        connect(l, &Label::mousePressed, this, &TForm1::Image1MouseDown);
        connect(l, &Label::mouseMoved, this, &TForm1::Image1MouseMove);
        connect(l, &Label::mouseReleased, this, &TForm1::Image1MouseUp);
    }
}

// The creation step; its order matters (the layout reads the sizes and places set before it).
void TForm1::FormCreate() {
    // Window opacity needs no switch here; it stays full until the first activation.
    // The program's activation and deactivation.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState s) {
                if (m_destroyed) return;
                if (s == Qt::ApplicationActive)
                    myactivate();
                else
                    mydeactivate();
            });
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
    hellschrift();
    makeantwort();
    // The animated pointers, 51 before 50.
    ladePointers();
    haufig();
    m_game.gameOver = false;
    // The board picture and the overlay fill the client area.
    Image1->fillParent();
    Image2->fillParent();
    // The pictures kept for the whole run (the star ring sizes its background when it runs).
    m_cell = picture(QStringLiteral("cll"));
    m_ringBackground = QImage();
    m_star1 = picture(QStringLiteral("stn"));
    m_star2 = picture(QStringLiteral("st2"));
    // Close and minimise; the normal pointer and the hand.
    aus->move(kWindowWidth - 24 - aus->width(), 24); // the right margin equals the top margin
    min->move(aus->x() - min->width() - 4, aus->y());
    m_pointers.registerStatic(kPointerNormal, pointerResource(QStringLiteral("pfb")));
    m_pointers.apply(this, kPointerNormal);
    m_pointers.apply(Image1, kPointerNormal);
    m_pointers.registerStatic(kPointerHand, pointerResource(QStringLiteral("hnd")));
    // The clock button and the mode button's top; the other pointers.
    uhr->move(min->x() - gtt->width() - 4, aus->y());
    setTop(stat, aus->y());
    m_pointers.registerStatic(kPointerText, pointerResource(QStringLiteral("txt")));
    m_pointers.registerStatic(kPointerNo, pointerResource(QStringLiteral("no")));
    m_pointers.registerStatic(kPointerList, pointerResource(QStringLiteral("org")));
    m_pointers.registerStatic(kPointerMaker, pointerResource(QStringLiteral("det")));
    registerPointers();
    // The info document: there, and the system can show it (asked only when it is there).
    m_infoDocument = QFile::exists(QDir::current().filePath(m_env.infoDocument)) &&
                     (m_env.betrachter ? m_env.betrachter() : platform::betrachter());
    // The top row, the hint font and the side panel.
    QToolTip::setFont(arial(11));
    placeSidePanel();
    beschriften();
    wo();
    // The two name plates' colours, the program's colours of the player and the computer.
    Label5->setBackground(kPlayerPlate);
    Label6->setBackground(kComputerPlate);
    placeRemaining();
    // The board of the stored grid shape.
    gitter();
    // The start arrows swing while the program is active.
    m_timer1.start(ms::kArrowStep);
}

void TForm1::ladePointers() {
    if (!m_env.tempFolder.isEmpty()) {
        m_eiPath = QDir(m_env.tempFolder).filePath(QStringLiteral("~ei~.ani"));
        m_uhPath = QDir(m_env.tempFolder).filePath(QStringLiteral("~uh~.ani"));
    }
    m_eiWritten = writeFile(m_eiPath, animatedPointerData(QStringLiteral("ei")));
    std::optional<AnimatedPointer> ei = m_eiWritten ? ladecursor(m_eiPath) : std::nullopt;
    m_uhWritten = writeFile(m_uhPath, animatedPointerData(QStringLiteral("uh_")));
    std::optional<AnimatedPointer> uh = m_uhWritten ? ladecursor(m_uhPath) : std::nullopt;
    // Each animation falls back to the static clock on its own.
    const QCursor clock = pointerResource(QStringLiteral("uh"));
    m_uhLoaded = uh.has_value();
    if (uh)
        m_pointers.registerAnimated(kPointerThinking, std::move(*uh));
    else
        m_pointers.registerStatic(kPointerThinking, clock);
    m_eiLoaded = ei.has_value();
    if (ei)
        m_pointers.registerAnimated(kPointerOpening, std::move(*ei));
    else
        m_pointers.registerStatic(kPointerOpening, clock);
}

void TForm1::registerPointers() {
    // Picture buttons show the hand; the line previews the yellow arrow; the portrait and the
    // version label the maker's pointer; the overlay the no-entry sign.
    for (Picture* b : {gtt, start, frage, uhr, abb, stat, letzte, best, helli, bonus, aus, min})
        m_pointers.apply(b, kPointerHand);
    m_pointers.registerStatic(kPointerLine, pointerResource(QStringLiteral("pfg")));
    m_pointers.apply(senk, kPointerLine);
    m_pointers.apply(waag, kPointerLine);
    m_pointers.apply(det, kPointerMaker);
    m_pointers.apply(Label4, kPointerMaker);
    m_pointers.apply(Image2, kPointerNo);
}

void TForm1::placeSidePanel() {
    // The top row's tops and the title.
    setTop(gtt, aus->y());
    setTop(frage, aus->y());
    Label2->move(30, aus->y());
    Label3->move(Label2->x() + 3, Label2->y() + 3);
    // The two sides' names and scores.
    Label5->move(uhr->x(), 109);
    Label6->move(Label5->x() - 12, Label5->y() + 115);
    Label7->move(Label5->x() + 10, Label5->y() + 50);
    Label8->move(Label7->x(), Label6->y() + 50);
    start->move(Label6->x() + 10, Label8->y() + 170);
    Label14->move(Label5->x() + 18, Label7->y() - 25);
    Label15->move(Label14->x(), Label8->y() - 25);
    abb->setGeometry(start->geometry());
    abbg->setGeometry(start->geometry());
    unt->move(start->x() + 23, start->y() - unt->height() - 5);
    setTop(rts, gtt->y() + 1);
    aufmerk->move(start->x() - 32, start->y() - 58);
    Label11->move(Label8->x() - 11, bottom(Label8) + 42);
    Label11->setWordWrap(true, 100);
    // (The mode letter's font is chosen where beschriften draws it.)
    Label12->move(kWindowWidth - Label12->width() - 25, bottom(start) + 55);
    setTop(Label13, Label12->y() + 20);
    letzte->move(start->x(), bottom(start) + 7);
    letz2->setGeometry(letzte->geometry());
    Label16->move(Label6->x() - 5, Label6->y() - Label16->height() - 4);
    best->move(uhr->x() - best->width() - 4, uhr->y());
}

void TForm1::placeRemaining() {
    setTop(helli, gtt->y());
    det->move(kWindowWidth - det->width() - 62, bottom(Label8) + 28);
    Label4->move(Label2->x() + 33, bottom(Label2) + 1);
    setTop(bonus, aus->y());
    setTop(mindestens, bottom(Label7) + 5);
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
    m_star1 = QImage();
    m_star2 = QImage();
    m_ringBackground = QImage();
    // Exactly the pointer files this run wrote.
    m_pointers.setOverride(kPointerNone);
    if (m_eiWritten) QFile::remove(m_eiPath);
    if (m_uhWritten) QFile::remove(m_uhPath);
    m_eiWritten = m_uhWritten = false;
}

void TForm1::FormCloseQuery(bool& /*canClose*/) {
    // Nothing is lost while no game runs, so the answer stays as the caller gave it. A running
    // game (a line drawn, not over) will be asked about in the confirmation dialog.
}

void TForm1::closeEvent(QCloseEvent* e) {
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) {
        e->ignore();
        return;
    }
    m_windowPacer.setTerminating();
    e->accept();
}

void TForm1::keyReleaseEvent(QKeyEvent* e) {
    // Esc closes the main window; the close question decides.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyReleaseEvent(e);
}

void TForm1::minMouseDown(QWidget* sender, Qt::MouseButton button) {
    if (m_pointers.busy() || button != Qt::LeftButton) return;
    sender->move(sender->pos() + QPoint(1, 1));
}

void TForm1::minMouseUp(QObject* sender, Qt::MouseButton button) {
    if (m_pointers.busy() || button != Qt::LeftButton) return;
    if (sender == min) min->move(min->pos() - QPoint(1, 1));
    m_pacer.pump();
    m_pacer.sleep(kMinimisePause);
    showMinimized();
}

void TForm1::ausMouseUp(QObject* sender, Qt::MouseButton button) {
    if (m_pointers.busy() || button != Qt::LeftButton) return;
    if (sender == aus) aus->move(aus->pos() - QPoint(1, 1));
    m_pointers.setOverride(kPointerHidden);
    m_pacer.pump();
    m_pacer.sleep(kClosePause);
    m_pointers.setOverride(kPointerNone);
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) return;
    // The program ends at once, through the application's normal end.
    m_windowPacer.setTerminating();
    QCoreApplication::quit();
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

// --- The tool row and the option faces -------------------------------------------------

void TForm1::wo() {
    if (m_infoDocument) {
        // One button's place is left free for helli between frage and best.
        setLeft(frage, best->x() - 2 * frage->width() - 8);
        setLeft(stat, frage->x() - stat->width() - 4);
    } else {
        setLeft(stat, best->x() - 2 * stat->width() - 8);
        frage->hide();
    }
    setLeft(helli, best->x() - helli->width() - 4);
    setLeft(bonus, stat->x() - bonus->width() - 4);
    setLeft(gtt, bonus->x() - gtt->width() - 4);
    setLeft(rts, gtt->x() - rts->width() - 5);
}

void TForm1::beschriften() {
    const int mode = std::clamp(m_game.status, 0, 2);
    const QString name = QString::fromLatin1(kModeNames[mode]);
    QImage face = picture(QStringLiteral("z"));
    if (!face.isNull()) {
        face = face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        drawCentred(face, name.left(1), arial(15, true));
    }
    stat->setPicture(face);
    Label13->setColour(kModeColours[mode]);
    Label13->setText(name);
    setLeft(Label13, Label12->x() + (Label12->width() - Label13->width()) / 2);
}

void TForm1::hellschrift() {
    QImage face = picture(QStringLiteral("hll"));
    if (!face.isNull()) {
        face = face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        drawCentred(face, QString::number(std::clamp(m_opt.hell, 0, 4) + 1), arial(15, false));
    }
    helli->setPicture(face);
}

void TForm1::makeantwort() {
    uhr->setPicture(picture(m_game.antwort ? QStringLiteral("uh1") : QStringLiteral("uh2")));
}

void TForm1::haufig() {
    m_game.haufig();
}

void TForm1::siehdrei(bool b) {
    for (Label* l : {Label1, Label9, Label10, Label17})
        l->setVisible(b);
}

void TForm1::fontdrei(QColor c) {
    for (Label* l : {Label1, Label9, Label10, Label17})
        l->setColour(c);
}

void TForm1::vorher(bool u) {
    if (!u) {
        aus->hide();
        min->hide();
    }
    siehdrei(false);
    frage->hide();
    uhr->hide();
    helli->setVisible(uhr->isVisible());
    abb->hide();
    best->hide();
    blau();
}

void TForm1::nachher() {
    siehdrei(true);
    aus->show();
    uhr->show();
    helli->setVisible(uhr->isVisible());
    min->show();
    abb->setVisible(start->isHidden());
    frage->setVisible(m_infoDocument);
    best->show();
    notblau();
}

void TForm1::blau() {
    // The overlay lies above everything but the close and minimise buttons.
    Image2->show();
    kursor();
}

void TForm1::notblau() {
    // The high-score dialog keeps the overlay while it is open (it comes with the dialogs).
    Image2->hide();
    kursor();
}

void TForm1::letzvisible() {
    letzte->hide();
    letz2->hide();
}

void TForm1::detweg() {
    det->hide();
}

// --- Painting ---------------------------------------------------------------------------

void TForm1::hintergrund(const QString& hf) {
    ui::hintergrund(Image1->canvas(), picture(hf));
    Image1->update();
}

void TForm1::graurand(bool b) {
    ui::graurand(Image1->canvas(), b);
    Image1->update();
}

void TForm1::aussen(QColor c) {
    // The outline bits of every shape, the cross included, are in the side bytes from the
    // board's reset on; painting the band is all that is left to do here.
    m_outline = c;
    paintBand(Image1->canvas(), m_band, c);
    if (!m_band.empty()) {
        QRect r = m_band.front();
        for (const QRect& b : m_band)
            r = r.united(b);
        Image1->update(r);
    }
}

void TForm1::hellgitt() {
    ui::hellgitt(Image1->canvas(), m_game.board, m_game.geometry, gridColour(m_opt.hell));
    Image1->update();
}

void TForm1::paintBackground() {
    hintergrund(QStringLiteral("hig"));
    graurand(true);
}

void TForm1::setBoxCountCaption(const std::string& text) {
    Label1->setText(QString::fromStdString(text));
}

void TForm1::paintBoard() {
    const Board& b = m_game.board;
    const Geometry& g = m_game.geometry;
    const int shape = b.shape();
    // The box-count caption above the board's first full row of boxes; the free-box count on
    // the same line.
    int left = g.x0;
    if (shape == 6) left = g.x0 + 7 * g.w;
    if (shape == 7) left = g.x0 + 4 * g.w;
    Label1->move(left, g.y0 - Label1->height() - 7);
    setTop(Label9, Label1->y());
    // The boxes and the outline.
    m_cell = picture(QStringLiteral("cll"));
    paintCells(Image1->canvas(), b, g, m_cell);
    m_band = outlineBand(b, g);
    aussen(kOutlineActive);
    // The shape's number and name, centred under the board as one line.
    Label10->setText(QString::number(shape + 1) + QStringLiteral(". von ") +
                     QString::number(kShapeCount));
    Label17->setText(
        QStringLiteral("  -  ") +
        QString::fromUtf8(gridShape(shape).name.data(), int(gridShape(shape).name.size())));
    const int width = shape == 6 ? 12 * g.w : b.columns() * g.w;
    Label10->move(g.x0 + (width - Label10->width() - Label17->width()) / 2,
                  g.y0 + b.rows() * g.h + 6);
    Label17->move(right(Label10), Label10->y());
    // The grid lines in the current brightness.
    hellgitt();
    if (QWidget::isVisible()) Image1->repaint();
}

void TForm1::paintLine(int x1, int y1, int x2, int y2, Rgb colour) {
    line(Image1->canvas(), x1, y1, x2, y2, rgb(colour));
    Image1->update(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                         QPoint(std::max(x1, x2), std::max(y1, y2))));
}

void TForm1::paintBox(int x, int y, BoxPicture p) {
    QImage img;
    switch (p) {
    case BoxPicture::player:
        img = picture(QStringLiteral("grn"));
        break;
    case BoxPicture::computer:
        img = picture(QStringLiteral("rot"));
        break;
    case BoxPicture::playerStar:
        img = grueng->picture();
        break;
    case BoxPicture::computerStar:
        img = rotg->picture();
        break;
    }
    QPainter(&Image1->canvas()).drawImage(x, y, img);
    Image1->update(QRect(QPoint(x, y), img.size()));
}

void TForm1::repaintRect(QRect r) {
    Image1->update(r);
}

// --- The rest of the view ---------------------------------------------------------------

QWidget* TForm1::widgetOf(Control control) const {
    switch (control) {
    case Control::senk:
        return senk;
    case Control::waag:
        return waag;
    case Control::dummy:
        return dummy;
    case Control::letzte:
        return letzte;
    case Control::letz2:
        return letz2;
    case Control::abb:
        return abb;
    case Control::abbg:
        return abbg;
    case Control::mindestens:
        return mindestens;
    case Control::Label16:
        return Label16;
    }
    return nullptr;
}

void TForm1::setVisible(Control control, bool visible) {
    widgetOf(control)->setVisible(visible);
}

bool TForm1::isVisible(Control control) const {
    return !widgetOf(control)->isHidden();
}

void TForm1::moveTo(Control control, int left, int top) {
    widgetOf(control)->move(left, top);
}

void TForm1::loadLineImages(bool computer) {
    waag->setPicture(picture(computer ? QStringLiteral("swr") : QStringLiteral("swg")));
    senk->setPicture(picture(computer ? QStringLiteral("ssr") : QStringLiteral("ssg")));
}

void TForm1::loadLinePointer() {
    m_pointers.registerStatic(kPointerLine, pointerResource(QStringLiteral("pfg")));
    m_pointers.apply(senk, kPointerLine);
    m_pointers.apply(waag, kPointerLine);
}

void TForm1::loadMarker(bool horizontal) {
    dummy->setPicture(picture(horizontal ? QStringLiteral("glbw") : QStringLiteral("glbs")));
}

void TForm1::setLabelOpaque(NameLabel label, bool opaque) {
    nameLabel(label)->setTransparent(!opaque);
}

void TForm1::setLabelTextColour(NameLabel label, Rgb colour) {
    nameLabel(label)->setColour(rgb(colour));
}

void TForm1::setLabelBackground(NameLabel label, Rgb colour) {
    nameLabel(label)->setBackground(rgb(colour));
}

void TForm1::startTimer2(int intervalMs) {
    m_timer2.start(intervalMs);
}

void TForm1::stopTimer2() {
    m_timer2.stop();
}

void TForm1::setScreenPointer(int shape) {
    m_pointers.setOverride(shape);
}

void TForm1::setWindowPointer(int shape) {
    m_pointers.apply(Image1, shape);
}

void TForm1::kursor() {
    // Putting the pointer where it is moves nothing, so the move event that makes the control
    // under the pointer look at it again is posted here, as the system would deliver it.
    const QPoint global = QCursor::pos();
    QCursor::setPos(global);
    QWidget* under = QApplication::widgetAt(global);
    if (!under || under->window() != this) return;
    QCoreApplication::postEvent(
        under, new QMouseEvent(QEvent::MouseMove, under->mapFromGlobal(QPointF(global)),
                               QPointF(global), Qt::NoButton, QGuiApplication::mouseButtons(),
                               QGuiApplication::keyboardModifiers()));
}

void TForm1::bd(const Scoreboard& s) {
    mindestens->setText(QString::fromStdString(s.mindestens));
    setLeft(mindestens, Label5->x() + (Label5->width() - mindestens->width()) / 2);
    Label7->setText(QString::fromStdString(s.label7));
    Label8->setText(QString::fromStdString(s.label8));
    Label9->setText(QString::fromStdString(s.label9));
    const Board& b = m_game.board;
    const Geometry& g = m_game.geometry;
    switch (b.shape()) {
    case 7:
        setLeft(Label9, g.x0 + (b.columns() - 4) * g.w - Label9->width());
        break;
    case 8:
        setLeft(Label9, g.x0 + (b.columns() - 4) * g.w + 5);
        break;
    default:
        setLeft(Label9, g.x0 + b.columns() * g.w - Label9->width());
        break;
    }
}

// --- Activation and the idle animation --------------------------------------------------

void TForm1::myactivate() {
    m_timer1.start(ms::kArrowStep);
    Label3->setColour(kTitleActive);
    Label4->setColour(kVersionActive);
    fontdrei(kBoardSideText);
    graurand(true);
    QColor outline = kOutlineActive;
    if (m_game.gameFinished && m_game.gameOver)
        outline = m_game.playerPoints < m_game.computerPoints ? kOutlineLost : kOutlineWon;
    aussen(outline);
    kursor();
}

void TForm1::mydeactivate() {
    m_timer1.stop();
    Label3->setColour(kTitleInactive);
    Label4->setColour(kVersionInactive);
    fontdrei(kBoardSideInactive);
    graurand(false);
    aussen(kOutlineInactive);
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

// --- Board input ------------------------------------------------------------------------

bool TForm1::drin(int x, int y) const {
    const Board& b = m_game.board;
    const Geometry& g = m_game.geometry;
    if (x < g.x0 || x > g.x0 + b.columns() * g.w || y < g.y0 || y > g.y0 + b.rows() * g.h)
        return false;
    return b.isGridBox((x - g.x0) / g.w, (y - g.y0) / g.h);
}

void TForm1::Image1MouseDown(Qt::MouseButton, QPoint) {
    if (m_pointers.busy()) return;
}

void TForm1::Image1MouseMove(QPoint pos) {
    if (m_pointers.busy()) return;
    if (Label3->colour() != kTitleActive) return;
    // Coordinates of a label's event stay the label's own, so they never reach the board.
    if (!drin(pos.x(), pos.y())) {
        senk->hide();
        waag->hide();
        m_pointers.apply(Image1, kPointerNormal);
    }
}

void TForm1::Image1MouseUp(Qt::MouseButton, QPoint) {
    if (m_pointers.busy()) return;
}

} // namespace quadrolix::ui
