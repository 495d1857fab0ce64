// The end of a game played through a test window.
#include "EndFixture.h"
#include "Poke.h"

#include "HighScoreStore.h"
#include "Pictures.h"
#include "StarRing.h"
#include "Unit4.h"
#include "Unit6.h"

#include <QApplication>
#include <QFile>
#include <QTest>

using quadrolix::testsupport::poke;

using namespace quadrolix;
using namespace quadrolix::ui;

// The order of the steps counts: antwort is set before haufig and prepareStart run, while
// computersTurn and lineDrawn are set after them, so that these two values hold when beilauf is
// called, whatever the start left there.
void startGame(TForm1Access& f, bool antwort) {
    for (QWidget* b :
         std::initializer_list<QWidget*>{f.start, f.unt, f.rts, f.gtt, f.bonus, f.stat})
        b->hide();
    f.detweg();
    f.stopTimer1();
    Game& g = f.game();
    poke(g, [&](quadrolix::GameState& st) { st.antwort = antwort; });
    g.haufig();
    g.prepareStart();
    poke(g, [&](quadrolix::GameState& st) {
        st.computersTurn = false;
        st.lineDrawn = true;
    });
    g.beilauf(false);
}

void lastLine(TForm1Access& f, int player, int computer) {
    Game& g = f.game();
    poke(g, [&](quadrolix::GameState& st) {
        st.board.drawVertical(0, 0);
        st.board.drawHorizontal(0, 0);
        st.board.drawHorizontal(0, 1);
        st.playerPoints = std::uint16_t(player);
        st.computerPoints = std::uint16_t(computer);
        // claimed has to stay the sum of both scores: with 22 and 10 it is 32, and the box closed
        // by smd comes on top of that.
        st.claimed = std::uint16_t(player + computer);
        st.selI = 1;
        st.selJ = 0;
    });
    g.smd();
}

// Sets the scores as they stand after a claim and calls makelabel directly. No line is drawn, so
// unlike after lastLine the abort button is still up when the end begins.
void endWith(TForm1Access& f, int player, int computer) {
    Game& g = f.game();
    poke(g, [&](quadrolix::GameState& st) {
        st.playerPoints = std::uint16_t(player);
        st.computerPoints = std::uint16_t(computer);
        st.claimed = std::uint16_t(player + computer);
    });
    g.makelabel(true);
}

void typeText(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        // The char form of keyClick is for ASCII; a letter such as ä goes out as the event's text,
        // with no key code of its own.
        if (c.unicode() < 128)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

Answer typeName(const QString& name) {
    // The name is captured by value because the answer runs later, from the idle handler, when the
    // argument may be gone.
    return [name](TForm6& d) {
        typeText(d.Edit1, name);
        QTest::keyClick(d.Edit1, Qt::Key_Return);
    };
}

Answer clickOk() {
    return [](TForm6& d) { QTest::mouseClick(d.ok, Qt::LeftButton); };
}

Answer cancelAfter(const QString& name) {
    return [name](TForm6& d) {
        typeText(d.Edit1, name);
        QTest::keyClick(d.Edit1, Qt::Key_Escape);
    };
}

// Replaces the pacer's onIdle, so a test that wraps the handler must call this first and keep a
// copy. Each idle call acts on one dialog at most, the result dialog before the high-score dialog,
// and does nothing while both are hidden.
void answerDialogs(TestWindow& w, Answer answer) {
    w.pacer().onIdle = [&w, answer] {
        TForm1Access& f = w.access();
        if (!f.form4().isHidden())
            QTest::keyClick(&f.form4(), Qt::Key_Return);
        else if (!f.form6().isHidden())
            answer(f.form6());
    };
}

void fillList(TestWindow& w, std::u16string_view section, int lowestPoints) {
    HighScoreList lines;
    for (int i = 0; i < kListLength; ++i)
        lines[std::size_t(i)] =
            completeLine(myformat2(i + 1) + scoreText(std::uint16_t(lowestPoints + 9 - i)),
                         u"Name" + toU16(i), u"SP");
    HighScoreStore(w.settingsPath()).schreiben(section, lines);
}

namespace {
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

Effects::Effects(TestWindow& w) : m_w(w) {
    poll(); // the state before: not an effect
    log.clear();
    // On the application object the filter sees the events of the dialogs' widgets too, also of
    // those made later.
    qApp->installEventFilter(this);
    w.pacer().onWait = [this](const std::string& what) {
        if (what == "pump") {
            poll();
        } else if (what == "idle") {
            // Repeated idle calls make one "wait" as long as nothing else is logged between them;
            // a change found by the poll lets the next idle call log a new one.
            if (log.empty() || log.back() != "wait")
                add("wait");
            else
                poll();
        } else {
            add(what);
        }
    };
}

Effects::~Effects() {
    qApp->removeEventFilter(this);
    // The handler holds this object's pointer, so it must go before the object does; the
    // TestWindow has to outlive the Effects.
    m_w.pacer().onWait = nullptr;
}

void Effects::add(const std::string& entry) {
    // Polling first puts changes that came before this entry ahead of it in the log.
    poll();
    log.push_back(entry);
}

namespace {

// Whether the winner's ring stands round the label: at (nearly) every ring point, the opaque
// pixels of one of the two star pictures.
bool ringedRound(const Surface& board, const Label& l) {
    const QImage stars[] = {picture(QStringLiteral("stn")), picture(QStringLiteral("st2"))};
    const QImage& canvas = board.canvas();
    int starred = 0;
    for (const RingPoint& p : ringPoints({l.x(), l.y(), l.width(), l.height()})) {
        for (const QImage& star : stars) {
            bool same = true;
            for (int y = 0; y < star.height() && same; ++y)
                for (int x = 0; x < star.width() && same; ++x) {
                    const QColor c = star.pixelColor(x, y);
                    // Only fully opaque star pixels are compared, since the others let the board
                    // show through. One differing pixel rules this picture out.
                    if (c.alpha() == 255 && canvas.pixelColor(p.x + x, p.y + y) != c) same = false;
                }
            if (same) {
                ++starred;
                break;
            }
        }
    }
    // Up to two ring points may lack a star.
    return starred >= kRingPoints - 2;
}

} // namespace

// Compares the watched values with those last seen and logs the differences in a fixed order,
// whatever order they came in. A value that changes and returns between two polls leaves no entry.
void Effects::poll() {
    TForm1Access& f = m_w.access();
    auto changed = [this](std::string& last, const std::string& now) {
        if (now == last) return;
        last = now;
        log.push_back(now);
    };
    // Also stands for a running timer whose handler is neither of the two below.
    std::string timer = "Timer1 stopped";
    if (!f.timer1Stopped() && f.timer1Handler() == Timer1Handler::arrows)
        timer = "Timer1 arrows " + std::to_string(f.timer1().interval());
    if (!f.timer1Stopped() && f.timer1Handler() == Timer1Handler::starRing) {
        // Only Label7 is tested; a ring not found there is reported as round Label8.
        const Label* l = ringedRound(*f.Image1, *f.Label7) ? f.Label7 : f.Label8;
        timer = "Timer1 star ring " + std::to_string(f.timer1().interval()) + " round " +
                l->objectName().toStdString();
    }
    // Timer1 first: the ring starts before the pointer comes back.
    changed(m_timer, timer);
    changed(m_outline, "outline " + f.outline().name().toStdString());
    changed(m_pointer, "pointer " + std::to_string(int(f.pointers().override())));
    const QByteArray file = readAll(m_w.settingsPath());
    if (file != m_file) {
        // While m_file is null, the first contents are taken over without an entry, so a write is
        // logged only if the file could be read before it.
        if (!m_file.isNull()) log.push_back("settings file written");
        m_file = file;
    }
}

std::string Effects::name(const QWidget* w) const {
    const std::string own = w->objectName().toStdString();
    const QWidget* window = w->window();
    // Windows themselves and the main window's controls keep their plain name; a dialog's control
    // gets its window in front, as in "Form6.Edit1".
    if (window == w || window == &m_w.form()) return own;
    return window->objectName().toStdString() + "." + own;
}

bool Effects::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type t = e->type();
    // Qt sends these two events to a child even while its window is hidden, which is why "show
    // Form6.Edit1" can come before "show Form6".
    if (t != QEvent::ShowToParent && t != QEvent::HideToParent) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->objectName().isEmpty()) return false;
    const QWidget* window = w->window();
    TForm1Access& f = m_w.access();
    // In the dialogs, the dialogs themselves and the controls the end of a game shows and
    // hides (the others come and go with their dialog).
    static const QStringList dialogParts = {"daumen", "klee",   "Edit1", "PC",    "grau",
                                            "Label1", "Label2", "liste", "Image3"};
    // (The dialogs' own pointers: asking for a dialog would make them, also while they are
    // being made.)
    if (window != &f.form && ((window != f.resultDialog() && window != f.highScoreDialog()) ||
                         (w != window && !dialogParts.contains(w->objectName()))))
        return false;
    add((t == QEvent::ShowToParent ? "show " : "hide ") + name(w));
    // The filter only watches: false lets the event go on to its widget.
    return false;
}
