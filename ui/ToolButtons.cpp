// The main window's picture buttons and the life of a game they drive.
#include "ToolButtons.h"

#include "Board.h"
#include "BonusStars.h"
#include "Colours.h"
#include "Controls.h"
#include "Durations.h"
#include "Fonts.h"
#include "Game.h"
#include "OptionCycle.h"
#include "Paint.h"
#include "Pictures.h"
#include "Pointers.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace quadrolix::ui {

namespace {

// The computer modes' names.
const char* const kModeNames[] = {"Standard", "Zerstreut", "Exakt"};

// Draws text centred on a button face: its top-left corner at ((W - tw) / 2, (H - th) / 2).
void drawCentred(QImage& face, const QString& text, const QFont& font) {
    // The font metrics count in logical units, so the face is measured the same way through
    // logicalSize. drawText takes the baseline, not the top edge, which is why the ascent is
    // added. On a face 30 high with a text height of 18 and an ascent of 14, the text's top lies
    // at 6 and the baseline at 20.
    QPainter p(&face);
    p.setFont(font);
    p.setPen(Qt::white);
    const QFontMetrics fm(font);
    const int tw = fm.horizontalAdvance(text);
    const int th = fm.height();
    const QSize size = logicalSize(face);
    p.drawText(QPoint((size.width() - tw) / 2, (size.height() - th) / 2 + fm.ascent()), text);
}

// The empty result is how the option handlers refuse other mouse buttons: they return before
// anything changes.
std::optional<Step> stepOf(Qt::MouseButton button) {
    if (button == Qt::LeftButton) return Step::forward;
    if (button == Qt::RightButton) return Step::backward;
    return std::nullopt;
}

// Only x changes, so the row keeps the height at which the main window placed each picture.
void setLeft(QWidget* w, int l) {
    w->move(l, w->y());
}

} // namespace

ToolButtons::Host::~Host() = default;

// Only the pointers in `pictures` are copied and nothing here deletes them, so the host and the
// pictures must outlive this object. The buttons take no presses from here until wire() has run.
ToolButtons::ToolButtons(Host& host, const Pictures& pictures) : m_host(host), m_p(pictures) {}

// No flag is kept here. The answer comes from Pointers, whose override the long-running handlers
// set and clear, so a handler that leaves by an early return must not leave the hidden pointer
// behind.
bool ToolButtons::busy() const {
    return m_host.pointers().busy();
}

void ToolButtons::wire() {
    // A press takes the pressed look when the program is not busy and the mouse button is one
    // the button takes; every release takes it back first.
    const auto left = [this](Qt::MouseButton b) { return !busy() && leftButton(b); };
    // These filters are evaluated at the press, not at wiring, so they see the busy state of that
    // moment. The release handlers test again, since that state may have changed in between.
    const auto leftOrRight = [this](Qt::MouseButton b) { return !busy() && leftOrRightButton(b); };
    using Released = void (ToolButtons::*)(QObject*, Qt::MouseButton);
    // Turns a member function into the callback that ButtonPress takes. The callback holds `this`,
    // so the object must stay at its address once it is wired.
    const auto own = [this](Released r) {
        return [this, r](QObject* sender, Qt::MouseButton b) { (this->*r)(sender, b); };
    };
    // The lambdas below capture h by reference. That refers to the host object itself, not to this
    // function's local name, so they stay valid after wire() returns.
    Host& h = m_host;
    m_buttons.wire(m_p.start, left, own(&ToolButtons::startMouseUp));
    m_buttons.wire(m_p.abb, left, own(&ToolButtons::abbMouseUp));
    m_buttons.wire(m_p.letzte, left, own(&ToolButtons::letzteMouseUp));
    m_buttons.wire(m_p.bonus, left, own(&ToolButtons::bonusMouseUp));
    m_buttons.wire(m_p.gtt, leftOrRight, own(&ToolButtons::gttMouseUp));
    m_buttons.wire(m_p.stat, leftOrRight, own(&ToolButtons::statMouseUp));
    m_buttons.wire(m_p.helli, leftOrRight, own(&ToolButtons::helliMouseUp));
    // The new delay setting holds from the press on, blink counts included.
    m_buttons.wire(m_p.uhr, left, own(&ToolButtons::uhrMouseUp), [this](QObject*, Qt::MouseButton) {
        // The setting and the spoken name change here, while the picture follows at the release in
        // makeantwort(). uhrMouseUp must therefore not toggle again, or a full click would change
        // nothing.
        m_host.game().toggleAntwort();
        nameButtons();
    });
    m_buttons.wire(m_p.min, left, [&h](QObject* s, Qt::MouseButton b) { h.minMouseUp(s, b); });
    m_buttons.wire(m_p.aus, left, [&h](QObject* s, Qt::MouseButton b) { h.ausMouseUp(s, b); });
    m_buttons.wire(m_p.frage, left, [&h](QObject* s, Qt::MouseButton b) { h.frageMouseUp(s, b); });
    m_buttons.wire(m_p.best, left, [&h](QObject* s, Qt::MouseButton b) { h.bestMouseUp(s, b); });
    nameButtons();
}

void ToolButtons::nameButtons() {
    // All names are rebuilt from the current state, so a handler has to change its option first
    // and call this afterwards.
    const Game& g = m_host.game();
    // The value indexes the shape table, so it is held within 0 to kShapeCount - 1. The name
    // counts from one: shape 0 reads as "Gitter-Typ 1".
    const int shape = std::clamp(g.stelle(), 0, kShapeCount - 1);
    const std::string_view shapeName = gridShape(shape).name;
    const struct {
        Picture* picture;
        QString name;
    } names[] = {
        {m_p.start, QStringLiteral("Spiel starten")},
        {m_p.abb, QStringLiteral("Spiel abbrechen")},
        {m_p.abbg, QStringLiteral("Spiel abbrechen, während der Computer zieht nicht möglich")},
        {m_p.letzte, QStringLiteral("Letzten Zug des Computers zeigen")},
        {m_p.letz2, QStringLiteral("Letzter Zug des Computers wird gezeigt")},
        {m_p.dummy, QStringLiteral("Letzter Zug des Computers")},
        {m_p.gtt, QStringLiteral("Gitter-Typ %1 von %2: %3")
                      .arg(shape + 1)
                      .arg(kShapeCount)
                      .arg(QString::fromUtf8(shapeName.data(), qsizetype(shapeName.size())))},
        {m_p.stat, QStringLiteral("Computer-Modus: ") +
                       QString::fromLatin1(kModeNames[std::clamp(g.status(), 0, 2)])},
        {m_p.helli,
         QStringLiteral("Gitter-Helligkeit %1 von 5").arg(std::clamp(m_host.hell(), 0, 4) + 1)},
        {m_p.uhr,
         g.antwort() ? QStringLiteral("Verzögerung ein") : QStringLiteral("Verzögerung aus")},
        {m_p.bonus,
         g.bonus() ? QStringLiteral("Bonus-Sterne ein") : QStringLiteral("Bonus-Sterne aus")},
        {m_p.best, QStringLiteral("Bestenliste")},
        {m_p.frage, QStringLiteral("Info")},
        {m_p.min, QStringLiteral("Minimieren")},
        {m_p.aus, QStringLiteral("Beenden")},
        {m_p.unt, QStringLiteral("Pfeil zum Start")},
        {m_p.rts, QStringLiteral("Pfeil zu den Einstellungen")},
        {m_p.aufmerk, QStringLiteral("Stern um den Start")},
    };
    // A name that is already right is not set again, so a call after one option change touches
    // only the buttons whose text really differs.
    for (const auto& [picture, name] : names)
        if (picture->accessibleName() != name) picture->setAccessibleName(name);
}

void ToolButtons::applyPointers() {
    for (Picture* b : {m_p.gtt, m_p.start, m_p.frage, m_p.uhr, m_p.abb, m_p.stat, m_p.letzte,
                       m_p.best, m_p.helli, m_p.bonus, m_p.aus, m_p.min})
        m_host.pointers().apply(b, Cursor::hand);
}

// --- The keyboard ------------------------------------------------------------------------------

Picture* ToolButtons::wich(QPoint pt, bool overlayShown) const {
    // The point is compared with geometry(), so it must be in the coordinates of the pictures'
    // parent. The conditions differ on purpose: start must be shown itself, letzte and abb count
    // unless letz2 or abbg is shown, the options need the overlay gone, and min and aus count even
    // under it.
    const bool noOverlay = !overlayShown;
    const struct {
        Picture* control;
        bool condition;
    } list[] = {
        {m_p.start, !m_p.start->isHidden()},
        {m_p.letzte, m_p.letz2->isHidden()},
        {m_p.bonus, noOverlay},
        {m_p.uhr, noOverlay},
        {m_p.best, noOverlay},
        {m_p.frage, noOverlay},
        {m_p.min, true},
        {m_p.aus, true},
        {m_p.gtt, noOverlay},
        {m_p.helli, noOverlay},
        {m_p.stat, noOverlay},
        {m_p.abb, m_p.abbg->isHidden()},
    };
    // The order of the list decides where rectangles overlap: the first entry that fits wins, and
    // one whose condition fails lets the search go on to those behind it.
    for (const auto& entry : list)
        if (entry.control->geometry().contains(pt) && entry.condition) return entry.control;
    return nullptr;
}

void ToolButtons::ExecuteMethod(QObject* sender, const QString& Bezeichnung) {
    m_buttons.ExecuteMethod(sender, Bezeichnung);
}

std::vector<Picture*> ToolButtons::tabOrder(bool overlayShown) const {
    std::vector<Picture*> order;
    for (Picture* b : {m_p.start, m_p.abb, m_p.letzte, m_p.gtt, m_p.bonus, m_p.stat, m_p.frage,
                       m_p.helli, m_p.best, m_p.uhr, m_p.min, m_p.aus}) {
        // The overlay blocks all but minimise and close, so those two are the only stops left
        // while a question or the lottery is up.
        const bool reachable = !overlayShown || b == m_p.min || b == m_p.aus;
        if (!b->isHidden() && reachable) order.push_back(b);
    }
    return order;
}

// --- A game from start to abort ------------------------------------------------------------

void ToolButtons::startMouseUp(QObject*, Qt::MouseButton button) {
    // Checked again at the release, since the program may have become busy after the press was
    // accepted.
    if (busy() || button != Qt::LeftButton) return;
    starten();
}

void ToolButtons::starten() {
    // The whole start runs inside this one call: the lottery is waited for, then danach() follows
    // directly, including a first turn by the computer. The caller gets control back only after
    // that.
    Host& h = m_host;
    Game& g = h.game();
    h.stopTimer1(); // the start arrows stand still
    h.pointers().setOverride(Cursor::standard);
    h.detweg();
    g.prepareStart();
    // The start button goes in its place, even when a press of the mouse is still held while
    // the keyboard starts the game.
    m_buttons.putBack(m_p.start);
    for (Picture* w : {m_p.start, m_p.unt, m_p.rts, m_p.frage, m_p.best, m_p.gtt, m_p.bonus,
                       m_p.stat, m_p.aus, m_p.min, m_p.uhr, m_p.helli})
        w->hide();
    // The pump comes after the hiding and before the draw, so pending events are handled while the
    // row is already away.
    h.pacer().pump();
    // While no settings file exists (the first run) the lottery has 13 steps: the computer
    // begins.
    g.drawLottery(h.settingsFileExists(),
                  static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    // The overlay must be up before the lottery waits. danach() takes it down again, so when
    // lottery() returns false it stays and no game begins.
    h.blau();
    if (h.lottery()) danach();
}

void ToolButtons::danach() {
    // The grid, mode and bonus buttons, the start button and the arrows stay hidden from starten()
    // on, so those options cannot be changed by mouse while a game runs.
    Host& h = m_host;
    Game& g = h.game();
    h.pointers().setOverride(Cursor::hidden);
    for (Picture* w : {m_p.aus, m_p.min, m_p.uhr, m_p.helli})
        w->show();
    m_p.frage->setVisible(h.infoDocument());
    m_p.best->show();
    h.notblau();
    // When the computer begins, its whole first turn runs in here.
    g.wechsel();
    // Decided only after wechsel(), because that call may play a whole turn and so change whose
    // move it is.
    m_p.abb->setVisible(!g.computersTurn());
    g.beilauf(false);
    h.pointers().setOverride(Cursor::standard);
    h.kursor();
}

void ToolButtons::abbMouseUp(QObject*, Qt::MouseButton button) {
    if (busy() || button != Qt::LeftButton) return;
    m_host.pacer().pump();
    m_host.pacer().sleep(ms::kAbortPause);
    m_host.game().l5();
    abbrechen();
    // abbrechen() has several ways out and not all of them set the pointer, so it is reset here
    // for all of them.
    m_host.pointers().setOverride(Cursor::standard);
}

void ToolButtons::abbrechen() {
    Host& h = m_host;
    Game& g = h.game();
    // Tested here as well, because this method is public and can be reached without abbMouseUp.
    if (busy()) return;
    if (!g.lineDrawn()) {
        g.makelabel(false); // a fresh board and idle, nothing to lose
        h.kursor();
        return;
    }
    // The replay buttons and the tool row go before the question is asked. The close and minimise
    // buttons stay, as `true` tells vorher.
    letzvisible();
    h.vorher(true);
    const std::optional<bool> ja = h.confirmEndGame();
    if (!ja) return; // not answered: the program is ending, the game stays as it is
    // The replay button returns only when the player declines and there is a line to show. After a
    // yes it stays away, since abort() ends the game.
    m_p.letzte->setVisible(g.lineDrawn() && !*ja);
    if (*ja) {
        g.view().setVisible(Control::mindestens, true);
        g.abort();
    } else {
        // The game goes on with the player to move, the name plate blinking again.
        h.pointers().setOverride(Cursor::standard);
        if (g.lineDrawn()) h.startTimer2(ms::kBlinkUnit);
    }
}

void ToolButtons::letzteMouseUp(QObject*, Qt::MouseButton button) {
    Pacer& pacer = m_host.pacer();
    // Refused before the first pump, so a second release during a running show cannot start
    // another one inside it.
    if (busy() || button != Qt::LeftButton) return;
    pacer.pump();
    pacer.sleep(ms::kButtonReleaseMin);
    // The pointer stays hidden for the whole show, so nothing else is taken meanwhile.
    m_host.pointers().setOverride(Cursor::hidden);
    // letz2 stands for the button while the show runs. As long as it is shown, wich() does not
    // return letzte either.
    m_p.letz2->show();
    m_host.kursor();
    // Each change is pumped before the sleep so that it reaches the screen before the pause. The
    // show takes three times kReplayOn plus kReplayOff, then kReplayFinal, besides the release
    // pause before it.
    for (int k = 0; k < 3; ++k) {
        m_p.dummy->show();
        pacer.pump();
        pacer.sleep(ms::kReplayOn);
        m_p.dummy->hide();
        pacer.pump();
        pacer.sleep(ms::kReplayOff);
    }
    m_p.dummy->show();
    pacer.pump();
    pacer.sleep(ms::kReplayFinal);
    m_p.dummy->hide();
    m_p.letz2->hide();
    // Pumped while the pointer is still hidden: clicks that piled up during the show are handled
    // now and refused, not taken as new presses once the pointer is back.
    pacer.pump();
    m_host.pointers().setOverride(Cursor::standard);
    m_host.kursor();
}

// --- Options -------------------------------------------------------------------------------

void ToolButtons::gttMouseUp(QObject*, Qt::MouseButton button) {
    Game& g = m_host.game();
    const std::optional<Step> step = stepOf(button);
    if (busy() || !step) return;
    m_host.pacer().pump();
    // The new shape must be chosen before gitter() and nameButtons(), which work from the game's
    // current state.
    g.chooseShape(stepStelle(g.stelle(), *step));
    m_p.rts->hide();
    g.gitter();
    nameButtons();
}

void ToolButtons::statMouseUp(QObject*, Qt::MouseButton button) {
    Game& g = m_host.game();
    const std::optional<Step> step = stepOf(button);
    if (busy() || !step) return;
    g.setStatus(stepStatus(g.status(), *step));
    // Reads the new status for the face, the caption and the names, so it has to follow setStatus
    // and no separate nameButtons() is needed.
    beschriften();
    m_p.rts->hide();
}

void ToolButtons::helliMouseUp(QObject*, Qt::MouseButton button) {
    const std::optional<Step> step = stepOf(button);
    if (busy() || !step) return;
    m_host.pacer().pump();
    m_p.rts->hide();
    // A reference into the window's own setting: the assignment below stores the new brightness
    // there, and hellschrift() and hellgitt() then work with it.
    int& hell = m_host.hell();
    hell = stepHell(hell, *step);
    hellschrift();
    m_host.hellgitt();
}

void ToolButtons::uhrMouseUp(QObject*, Qt::MouseButton button) {
    if (busy() || button != Qt::LeftButton) return;
    // The setting was already switched at the press, so this only brings the face into line with
    // it.
    makeantwort();
    m_host.pacer().pump();
    m_host.pacer().sleep(ms::kClockButtonPause);
    m_p.letzte->setVisible(m_host.game().lineDrawn());
    m_p.rts->hide();
}

void ToolButtons::bonusMouseUp(QObject*, Qt::MouseButton button) {
    if (busy() || button != Qt::LeftButton) return;
    m_host.pacer().pump();
    m_host.pacer().sleep(ms::kButtonReleaseMin);
    Game& g = m_host.game();
    // Toggled before the names are rebuilt and before bonus() is asked below, as both need the new
    // state.
    toggleBonus(g, m_host.bonusView());
    nameButtons();
    // The empty boxes put back carry the cell's own border: the grid lines get the chosen
    // brightness again.
    if (!g.bonus()) m_host.hellgitt();
}

// --- Faces ---------------------------------------------------------------------------------

void ToolButtons::beschriften() {
    // The clamped status indexes both the names and the colours, so a value outside 0 to 2 takes
    // the nearest mode instead of reading past the tables.
    const int mode = std::clamp(m_host.game().status(), 0, 2);
    const QString name = QString::fromLatin1(kModeNames[mode]);
    QImage face = picture(QStringLiteral("z"));
    if (!face.isNull()) {
        // QPainter cannot draw on indexed images, hence the conversion. QImage copies on write, so
        // drawing the letter leaves any shared original as it was. Mode 1, "Zerstreut", gets a
        // "Z". A picture that failed to load is passed on empty and not painted.
        face = face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        drawCentred(face, name.left(1), arial(15, true));
    }
    m_p.stat->setPicture(face);
    m_host.showMode(name, kModeColours[mode]);
    nameButtons();
}

void ToolButtons::hellschrift() {
    QImage face = picture(QStringLiteral("hll"));
    if (!face.isNull()) {
        face = face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Brightness is stored as 0 to 4 and shown as 1 to 5, the same count that nameButtons()
        // speaks.
        drawCentred(face, QString::number(std::clamp(m_host.hell(), 0, 4) + 1), arial(15, false));
    }
    m_p.helli->setPicture(face);
    nameButtons();
}

void ToolButtons::makeantwort() {
    m_p.uhr->setPicture(
        picture(m_host.game().antwort() ? QStringLiteral("uh1") : QStringLiteral("uh2")));
    nameButtons();
}

// --- The row -------------------------------------------------------------------------------

void ToolButtons::wo(bool infoDocument) {
    // The row is laid out from right to left, each button from the one just placed, with best as
    // the fixed anchor; the order of the calls matters. With best at 400 and all widths 30, frage
    // lands at 332, stat at 298, bonus at 264 and gtt at 230, and helli fills the gap at 366.
    if (infoDocument) {
        // One button's place is left free for helli between frage and best.
        setLeft(m_p.frage, m_p.best->x() - 2 * m_p.frage->width() - 8);
        setLeft(m_p.stat, m_p.frage->x() - m_p.stat->width() - 4);
    } else {
        // Without the document stat takes the place frage would have had: 332 in the same example,
        // so bonus and gtt move right as well, to 298 and 264.
        setLeft(m_p.stat, m_p.best->x() - 2 * m_p.stat->width() - 8);
        m_p.frage->hide();
    }
    setLeft(m_p.helli, m_p.best->x() - m_p.helli->width() - 4);
    setLeft(m_p.bonus, m_p.stat->x() - m_p.bonus->width() - 4);
    setLeft(m_p.gtt, m_p.bonus->x() - m_p.gtt->width() - 4);
    // This is the arrow's rest place. A swing in progress must be undone by restartArrows() first,
    // or m_arrowStep would no longer match where the arrow stands.
    setLeft(m_p.rts, m_p.gtt->x() - m_p.rts->width() - 5);
}

void ToolButtons::vorher(bool keepWindowButtons) {
    if (!keepWindowButtons) {
        m_p.aus->hide();
        m_p.min->hide();
    }
    m_p.frage->hide();
    m_p.uhr->hide();
    // helli follows uhr, which was hidden just above, so it goes too. The same line in nachher()
    // brings it back, because uhr is shown before it there.
    m_p.helli->setVisible(!m_p.uhr->isHidden());
    m_p.abb->hide();
    m_p.best->hide();
}

void ToolButtons::nachher(bool infoDocument) {
    m_p.aus->show();
    m_p.uhr->show();
    m_p.helli->setVisible(!m_p.uhr->isHidden());
    m_p.min->show();
    // The abort button belongs to a game that runs: not to one that has ended and waits for its
    // name in the list.
    m_p.abb->setVisible(m_p.start->isHidden() && !m_host.game().gameFinished());
    m_p.frage->setVisible(infoDocument);
    m_p.best->show();
}

void ToolButtons::letzvisible() {
    m_p.letzte->hide();
    m_p.letz2->hide();
}

void ToolButtons::setReplayVisible(bool visible) {
    m_p.letzte->setVisible(visible);
}

void ToolButtons::hideToolButton(ToolButton button) {
    switch (button) {
    case ToolButton::uhr:
        m_p.uhr->hide();
        break;
    case ToolButton::helli:
        m_p.helli->hide();
        break;
    case ToolButton::frage:
        m_p.frage->hide();
        break;
    case ToolButton::best:
        m_p.best->hide();
        break;
    }
}

void ToolButtons::showIdle(bool infoDocument) {
    for (Picture* w :
         {m_p.uhr, m_p.helli, m_p.gtt, m_p.bonus, m_p.stat, m_p.best, m_p.start, m_p.unt, m_p.rts})
        w->show();
    m_p.frage->setVisible(infoDocument);
    nameButtons(); // the stars are off after a game
}

void ToolButtons::hideAbortAndReplay() {
    m_p.abb->hide();
    m_p.letzte->hide();
}

ToolButtons::RowState ToolButtons::clearForMessage() {
    for (Picture* w : {m_p.gtt, m_p.bonus, m_p.stat})
        w->hide();
    // Read before the next loop hides both. rts is kept apart from start because it goes on its
    // own once an option has been changed.
    const RowState before{!m_p.rts->isHidden(), !m_p.start->isHidden()};
    for (Picture* w : {m_p.rts, m_p.unt, m_p.start})
        w->hide();
    return before;
}

void ToolButtons::restoreAfterMessage(RowState before, bool infoDocument) {
    // Must come before wo(), which puts rts at its rest place. The other way round, an arrow
    // caught at step 3 would end 3 pixels too far right.
    restartArrows();
    wo(infoDocument);
    // The start button's earlier state stands for the idle row: if it was hidden, the grid and
    // mode buttons stay hidden too.
    for (Picture* w : {m_p.start, m_p.unt, m_p.gtt, m_p.stat})
        w->setVisible(before.start);
    m_p.rts->setVisible(before.rts);
    // bonus is not in the list above but follows gtt, so it must be set after it.
    m_p.bonus->setVisible(!m_p.gtt->isHidden());
}

QWidget* ToolButtons::control(Control c) const {
    switch (c) {
    case Control::dummy:
        return m_p.dummy;
    case Control::letzte:
        return m_p.letzte;
    case Control::letz2:
        return m_p.letz2;
    case Control::abb:
        return m_p.abb;
    case Control::abbg:
        return m_p.abbg;
    default:
        // Controls that do not belong to this part give null, so the caller has to test the
        // result.
        return nullptr;
    }
}

void ToolButtons::loadMarker(bool horizontal) {
    m_p.dummy->setPicture(picture(horizontal ? QStringLiteral("glbw") : QStringLiteral("glbs")));
}

// --- Idle ------------------------------------------------------------------------------------

bool ToolButtons::startShown() const {
    // isHidden() tells only whether the button itself was hidden, so a window that is not on
    // screen does not make this false.
    return !m_p.start->isHidden();
}

void ToolButtons::blitzen() {
    m_p.aufmerk->show();
    // Lets the star be painted before the sleep. The call blocks until the flash is over.
    m_host.pacer().pump();
    m_host.pacer().sleep(ms::kAttentionFlash);
    m_p.aufmerk->hide();
}

void ToolButtons::restartArrows() {
    // m_arrowStep is how far both arrows stand from rest, so adding it back undoes the swing
    // wherever the timer stopped: at step 5, unt goes 5 pixels down and rts 5 to the right. At
    // step 0 nothing moves, so calling this twice does no harm.
    m_p.unt->move(m_p.unt->x(), m_p.unt->y() + m_arrowStep);
    m_p.rts->move(m_p.rts->x() + m_arrowStep, m_p.rts->y());
    m_arrowStep = 0;
    m_arrowDirection = true;
}

void ToolButtons::Timer1Timer() {
    // The two hint arrows swing 7 pixels toward the start and grid buttons and back.
    if (m_arrowDirection) {
        // The step and both positions must change together, since restartArrows() relies on the
        // step to find the way back. It stays within 0 to 7.
        ++m_arrowStep;
        m_p.unt->move(m_p.unt->x(), m_p.unt->y() - 1);
        m_p.rts->move(m_p.rts->x() - 1, m_p.rts->y());
        // The seventh tick reaches the far end and turns the swing; seven more bring the step back
        // to 0, so a full swing takes 14 ticks.
        if (m_arrowStep == 7) m_arrowDirection = false;
    } else {
        --m_arrowStep;
        m_p.unt->move(m_p.unt->x(), m_p.unt->y() + 1);
        m_p.rts->move(m_p.rts->x() + 1, m_p.rts->y());
        if (m_arrowStep == 0) m_arrowDirection = true;
    }
}

void ToolButtons::setShapeHint(const QString& hint) {
    m_p.gtt->setHint(hint);
}

void ToolButtons::hideRts() {
    m_p.rts->hide();
}

} // namespace quadrolix::ui
