// The main window's picture buttons and the life of a game they drive.
#include "ToolButtons.h"

#include "BonusStars.h"
#include "Colours.h"
#include "Durations.h"
#include "Fonts.h"
#include "OptionCycle.h"
#include "Paint.h"
#include "Pictures.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QDateTime>
#include <QFile>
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
    QPainter p(&face);
    p.setFont(font);
    p.setPen(Qt::white);
    const QFontMetrics fm(font);
    const int tw = fm.horizontalAdvance(text);
    const int th = fm.height();
    const QSize size = logicalSize(face);
    p.drawText(QPoint((size.width() - tw) / 2, (size.height() - th) / 2 + fm.ascent()), text);
}

} // namespace

bool ToolButtons::busy() const {
    return m_form.pointers().busy();
}

bool ToolButtons::press(QWidget* button, Qt::MouseButton mouseButton, bool rightToo) {
    const bool accepted =
        mouseButton == Qt::LeftButton || (rightToo && mouseButton == Qt::RightButton);
    if (busy() || !accepted) return false;
    // A second button pressed on a pressed button changes nothing.
    if (m_pressed.insert(button).second) button->move(button->pos() + QPoint(1, 1));
    return true;
}

void ToolButtons::pressLeft(QWidget* sender, Qt::MouseButton button) {
    press(sender, button);
}

void ToolButtons::takeBack(QObject* sender, QWidget* button) {
    if (sender == button && m_pressed.erase(button)) button->move(button->pos() - QPoint(1, 1));
}

void ToolButtons::wire() {
    TForm1& f = m_form;
    // The release handlers take the pressed look back first, before they look at the busy
    // state: a press that moved a button is always undone by its release.
    using Pressed = void (ToolButtons::*)(QWidget*, Qt::MouseButton);
    using Released = void (ToolButtons::*)(QObject*, Qt::MouseButton);
    const struct {
        Picture* button;
        Pressed pressed;
        Released released;
        const char* name;
    } buttons[] = {
        {f.start, &ToolButtons::pressLeft, &ToolButtons::startMouseUp, "startMouseUp"},
        {f.abb, &ToolButtons::pressLeft, &ToolButtons::abbMouseUp, "abbMouseUp"},
        {f.letzte, &ToolButtons::pressLeft, &ToolButtons::letzteMouseUp, "letzteMouseUp"},
        {f.bonus, &ToolButtons::pressLeft, &ToolButtons::bonusMouseUp, "bonusMouseUp"},
        {f.gtt, &ToolButtons::gttMouseDown, &ToolButtons::gttMouseUp, "gttMouseUp"},
        {f.stat, &ToolButtons::gttMouseDown, &ToolButtons::statMouseUp, "statMouseUp"},
        {f.helli, &ToolButtons::gttMouseDown, &ToolButtons::helliMouseUp, "helliMouseUp"},
        {f.uhr, &ToolButtons::uhrMouseDown, &ToolButtons::uhrMouseUp, "uhrMouseUp"},
    };
    for (const auto& b : buttons) {
        Picture* button = b.button;
        const Pressed pressed = b.pressed;
        const Released released = b.released;
        QObject::connect(
            button, &Picture::mousePressed, &f,
            [this, button, pressed](Qt::MouseButton mb, QPoint) { (this->*pressed)(button, mb); });
        QObject::connect(button, &Picture::mouseReleased, &f,
                         [this, button, released](Qt::MouseButton mb, QPoint) {
                             (this->*released)(button, mb);
                         });
        f.input().registerHandler(QString::fromLatin1(b.name),
                                  [this, released](QObject* sender, Qt::MouseButton mb) {
                                      (this->*released)(sender, mb);
                                  });
    }
    // Minimise and close are the frame's; the keyboard reaches them by name too.
    f.input().registerHandler(QStringLiteral("minMouseUp"), [this](QObject* s, Qt::MouseButton b) {
        m_form.frame().minMouseUp(s, b);
    });
    f.input().registerHandler(QStringLiteral("ausMouseUp"), [this](QObject* s, Qt::MouseButton b) {
        m_form.frame().ausMouseUp(s, b);
    });
}

// --- A game from start to abort ------------------------------------------------------------

void ToolButtons::startMouseUp(QObject* sender, Qt::MouseButton button) {
    takeBack(sender, m_form.start);
    if (busy() || button != Qt::LeftButton) return;
    starten();
}

void ToolButtons::starten() {
    TForm1& f = m_form;
    Game& g = f.game();
    f.timer1().stop(); // the start arrows stand still
    f.pointers().setOverride(Cursor::standard);
    f.detweg();
    g.prepareStart();
    // The start button goes in its place, even when a press of the mouse is still held while
    // the keyboard starts the game.
    if (m_pressed.erase(f.start)) f.start->move(f.start->pos() - QPoint(1, 1));
    for (Picture* w : {f.start, f.unt, f.rts, f.frage, f.best, f.gtt, f.bonus, f.stat, f.aus, f.min,
                       f.uhr, f.helli})
        w->hide();
    f.pacer().pump();
    // While no settings file exists (the first run) the lottery has 13 steps: the computer
    // begins.
    g.drawLottery(QFile::exists(f.umgebung().settingsPath),
                  static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    f.blau();
    f.form3().losen();
    f.form3().waitWhileVisible();
}

void ToolButtons::danach() {
    TForm1& f = m_form;
    Game& g = f.game();
    f.pointers().setOverride(Cursor::hidden);
    for (Picture* w : {f.aus, f.min, f.uhr, f.helli})
        w->show();
    f.frage->setVisible(f.infoDocument());
    f.best->show();
    f.notblau();
    // When the computer begins, its whole first turn runs in here.
    g.wechsel();
    f.abb->setVisible(!g.computersTurn());
    g.beilauf(false);
    f.pointers().setOverride(Cursor::standard);
    f.view().kursor();
}

void ToolButtons::abbMouseUp(QObject* sender, Qt::MouseButton button) {
    TForm1& f = m_form;
    takeBack(sender, f.abb);
    if (busy() || button != Qt::LeftButton) return;
    f.pacer().pump();
    f.pacer().sleep(ms::kAbortPause);
    f.game().l5();
    abbrechen();
    f.pointers().setOverride(Cursor::standard);
}

void ToolButtons::abbrechen() {
    TForm1& f = m_form;
    Game& g = f.game();
    if (busy()) return;
    if (!g.lineDrawn()) {
        g.makelabel(false); // a fresh board and idle, nothing to lose
        f.view().kursor();
        return;
    }
    f.letzvisible();
    f.vorher(true);
    const std::optional<bool> ja = f.form2().fragen(kTextA, kTitleEndGame, kEndGameTitle, false);
    if (!ja) return; // the program is ending: the game stays as it is
    f.letzte->setVisible(g.lineDrawn() && !*ja);
    if (*ja) {
        f.mindestens->show();
        g.abort();
    } else {
        // The game goes on with the player to move, the name plate blinking again.
        f.pointers().setOverride(Cursor::standard);
        if (g.lineDrawn()) f.view().startTimer2(ms::kBlinkUnit);
    }
}

void ToolButtons::letzteMouseUp(QObject* sender, Qt::MouseButton button) {
    TForm1& f = m_form;
    Pacer& pacer = f.pacer();
    takeBack(sender, f.letzte);
    if (busy() || button != Qt::LeftButton) return;
    pacer.pump();
    pacer.sleep(ms::kButtonReleaseMin);
    // The pointer stays hidden for the whole show, so nothing else is taken meanwhile.
    f.pointers().setOverride(Cursor::hidden);
    f.letz2->show();
    f.view().kursor();
    for (int k = 0; k < 3; ++k) {
        f.dummy->show();
        pacer.pump();
        pacer.sleep(ms::kReplayOn);
        f.dummy->hide();
        pacer.pump();
        pacer.sleep(ms::kReplayOff);
    }
    f.dummy->show();
    pacer.pump();
    pacer.sleep(ms::kReplayFinal);
    f.dummy->hide();
    f.letz2->hide();
    pacer.pump();
    f.pointers().setOverride(Cursor::standard);
    f.view().kursor();
}

// --- Options -------------------------------------------------------------------------------

namespace {

std::optional<Step> stepOf(Qt::MouseButton button) {
    if (button == Qt::LeftButton) return Step::forward;
    if (button == Qt::RightButton) return Step::backward;
    return std::nullopt;
}

} // namespace

void ToolButtons::gttMouseDown(QWidget* sender, Qt::MouseButton button) {
    press(sender, button, true);
}

void ToolButtons::gttMouseUp(QObject* sender, Qt::MouseButton button) {
    TForm1& f = m_form;
    Game& g = f.game();
    takeBack(sender, f.gtt);
    const std::optional<Step> step = stepOf(button);
    if (busy() || !step) return;
    f.pacer().pump();
    g.chooseShape(stepStelle(g.stelle(), *step));
    f.rts->hide();
    f.gitter();
}

void ToolButtons::statMouseUp(QObject* sender, Qt::MouseButton button) {
    TForm1& f = m_form;
    takeBack(sender, f.stat);
    const std::optional<Step> step = stepOf(button);
    if (busy() || !step) return;
    f.game().setStatus(stepStatus(f.game().status(), *step));
    beschriften();
    f.rts->hide();
}

void ToolButtons::helliMouseUp(QObject* sender, Qt::MouseButton button) {
    TForm1& f = m_form;
    takeBack(sender, f.helli);
    const std::optional<Step> step = stepOf(button);
    if (busy() || !step) return;
    f.pacer().pump();
    f.rts->hide();
    f.optionen().hell = stepHell(f.optionen().hell, *step);
    hellschrift();
    f.view().hellgitt();
}

void ToolButtons::uhrMouseDown(QWidget* sender, Qt::MouseButton button) {
    // The new setting holds from the press on, blink counts included.
    if (press(sender, button)) m_form.game().toggleAntwort();
}

void ToolButtons::uhrMouseUp(QObject* sender, Qt::MouseButton button) {
    TForm1& f = m_form;
    takeBack(sender, f.uhr);
    if (busy() || button != Qt::LeftButton) return;
    makeantwort();
    f.pacer().pump();
    f.pacer().sleep(ms::kClockButtonPause);
    f.letzte->setVisible(f.game().lineDrawn());
    f.rts->hide();
}

void ToolButtons::bonusMouseUp(QObject* sender, Qt::MouseButton button) {
    TForm1& f = m_form;
    takeBack(sender, f.bonus);
    if (busy() || button != Qt::LeftButton) return;
    f.pacer().pump();
    f.pacer().sleep(ms::kButtonReleaseMin);
    toggleBonus(f.game(), f.view());
    // The empty boxes put back carry the cell's own border: the grid lines get the chosen
    // brightness again.
    if (!f.game().bonus()) f.view().hellgitt();
}

// --- Faces ---------------------------------------------------------------------------------

void ToolButtons::beschriften() {
    TForm1& f = m_form;
    const int mode = std::clamp(f.game().status(), 0, 2);
    const QString name = QString::fromLatin1(kModeNames[mode]);
    QImage face = picture(QStringLiteral("z"));
    if (!face.isNull()) {
        face = face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        drawCentred(face, name.left(1), arial(15, true));
    }
    f.stat->setPicture(face);
    f.Label13->setColour(kModeColours[mode]);
    f.Label13->setText(name);
    f.Label13->move(f.Label12->x() + (f.Label12->width() - f.Label13->width()) / 2, f.Label13->y());
}

void ToolButtons::hellschrift() {
    QImage face = picture(QStringLiteral("hll"));
    if (!face.isNull()) {
        face = face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        drawCentred(face, QString::number(std::clamp(m_form.optionen().hell, 0, 4) + 1),
                    arial(15, false));
    }
    m_form.helli->setPicture(face);
}

void ToolButtons::makeantwort() {
    m_form.uhr->setPicture(
        picture(m_form.game().antwort() ? QStringLiteral("uh1") : QStringLiteral("uh2")));
}

void ToolButtons::haufig() {
    m_form.game().haufig();
}

} // namespace quadrolix::ui
