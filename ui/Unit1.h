// The main window TForm1: one borderless 800 x 600 surface with the board, the tool buttons,
// the side panel and their pointers; it owns the game and is the view the rules paint through.
#pragma once

#include "Computer.h"
#include "Controls.h"
#include "Game.h"
#include "GameView.h"
#include "Options.h"
#include "Pacer.h"
#include "Pointers.h"
#include "Random.h"

#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace quadrolix::ui {

// Where the window finds what lies outside the program: the settings file, the private folder
// for the temporary pointer files, the program file (for its version) and the info document.
struct Umgebung {
    QString settingsPath;
    QString tempFolder;  // private to the user; empty: the animated pointers fall back at once
    QString programFile; // the version label reads this file's version
    QString infoDocument = QStringLiteral("Quadrolix_Info.pdf"); // relative to the current folder
    std::function<bool()> betrachter; // whether the system can show it; empty: ask the system
    Pacer* pacer = nullptr;           // how the window waits; empty: the window's own pacer
};

// The window's pacer: pump lets the window handle what is pending; sleep waits while the window
// keeps painting (input waits until the next pump); terminating once the program is ending.
class WindowPacer : public Pacer {
public:
    void pump() override;
    void sleep(int ms) override;
    bool terminating() const override;
    void setTerminating() { m_terminating = true; }

private:
    bool m_terminating = false;
};

class TForm1 : public QWidget, public GameView {
    Q_OBJECT
public:
    explicit TForm1(Umgebung umgebung, QWidget* parent = nullptr);
    ~TForm1() override;

    // --- The game and its window state ------------------------------------------------
    Game& game() { return m_game; }
    const Options& optionen() const { return m_opt; }
    Pointers& pointers() { return m_pointers; }
    // The pacer every wait goes through, and the window's own one (it knows when the program
    // is ending).
    Pacer& pacer() { return m_pacer; }
    WindowPacer& windowPacer() { return m_windowPacer; }
    bool infoDocument() const { return m_infoDocument; }
    // The two temporary pointer files, as written at start-up (empty when not written).
    QString eiPath() const { return m_eiPath; }
    QString uhPath() const { return m_uhPath; }
    bool eiAnimated() const { return m_eiLoaded; }
    bool uhAnimated() const { return m_uhLoaded; }
    int arrowStep() const { return m_arrowStep; }
    QTimer& timer1() { return m_timer1; }

    // --- Set-up and painting (the board, the frame) -----------------------------------
    void gitter() { m_game.gitter(); }
    void hintergrund(const QString& hf);
    void graurand(bool b);
    void aussen(QColor c);
    void hellgitt();
    // Layout of the tool row (the info button only when the document can be shown).
    void wo();
    void beschriften();
    void hellschrift();
    void makeantwort();
    void haufig();
    void siehdrei(bool b);
    void fontdrei(QColor c);
    void vorher(bool u);
    void nachher();
    void blau();
    void notblau();
    void letzvisible();
    void detweg();

    // --- Minimise and close ------------------------------------------------------------
    // Pressed look: the button moves one pixel right and down (sender: the pressed button).
    void minMouseDown(QWidget* sender, Qt::MouseButton button);
    void minMouseUp(QObject* sender, Qt::MouseButton button);
    void ausMouseUp(QObject* sender, Qt::MouseButton button);
    // The close question: asked only when something would be lost (a game running).
    void FormCloseQuery(bool& canClose);

    // --- Activation and the idle animation --------------------------------------------
    void myactivate();
    void mydeactivate();
    void Timer1Timer();

    // --- Board input, shared by the labels that pass their mouse events on --------------
    void Image1MouseDown(Qt::MouseButton button, QPoint pos);
    void Image1MouseMove(QPoint pos);
    void Image1MouseUp(Qt::MouseButton button, QPoint pos);
    // Whether the point lies on the board over a grid box.
    bool drin(int x, int y) const;

    // Shows the window: centred on the screen, then raised (also what a second start asks for).
    void zeigen();

    // --- GameView ------------------------------------------------------------------------
    void paintLine(int x1, int y1, int x2, int y2, Rgb colour) override;
    void paintBox(int x, int y, BoxPicture picture) override;
    void setVisible(Control control, bool visible) override;
    bool isVisible(Control control) const override;
    void moveTo(Control control, int left, int top) override;
    void loadLineImages(bool computer) override;
    void loadLinePointer() override;
    void loadMarker(bool horizontal) override;
    void setLabelOpaque(NameLabel label, bool opaque) override;
    void setLabelTextColour(NameLabel label, Rgb colour) override;
    void setLabelBackground(NameLabel label, Rgb colour) override;
    void startTimer2(int intervalMs) override;
    void stopTimer2() override;
    void setScreenPointer(int shape) override;
    void setWindowPointer(int shape) override;
    void kursor() override;
    void bd(const Scoreboard& scores) override;
    void setBoxCountCaption(const std::string& text) override;
    void paintBackground() override;
    void paintBoard() override;
    using QWidget::isVisible;
    using QWidget::setVisible;

    // --- Controls, bottom to top ----------------------------------------------------------
    Surface* Image1;
    Picture* gtt;
    Label* Label1;
    Label* Label2;
    Label* Label3;
    Picture* senk;
    Picture* waag;
    Label* Label5;
    Label* Label6;
    Label* Label7;
    Label* Label8;
    Label* Label9;
    Label* Label10;
    Label* Label17;
    Picture* start;
    Picture* unt;
    Picture* rts;
    Picture* frage;
    Picture* uhr;
    Picture* abb;
    Picture* abbg;
    Label* Label11;
    Picture* rahmen;
    Picture* stat;
    Label* Label12;
    Label* Label13;
    Picture* det;
    Label* Label4;
    Picture* dummy;
    Picture* letzte;
    Picture* letz2;
    Label* Label14;
    Label* Label15;
    Label* Label16;
    Picture* best;
    Picture* helli;
    Picture* aufmerk;
    Picture* bonus;
    Picture* bst;
    Picture* rotg;
    Picture* grueng;
    Label* mindestens;
    Surface* Image2;
    Picture* aus;
    Picture* min;

    // The pictures loaded at start-up and freed at shutdown.
    const QImage& zelle() const { return m_cell; }

protected:
    void closeEvent(QCloseEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;

private:
    void createControls();
    void FormCreate();
    void FormDestroy();
    void ladePointers();
    void registerPointers();
    void placeSidePanel();
    void placeRemaining();
    void wireBoardInput(QWidget* w);
    QWidget* widgetOf(Control control) const;
    Label* nameLabel(NameLabel l) const { return l == NameLabel::Label5 ? Label5 : Label6; }
    void repaintRect(QRect r);

    Umgebung m_env;
    Options m_opt;
    WindowPacer m_windowPacer;
    Pacer& m_pacer;
    SeededRandom m_random;
    Game m_game;
    Computer m_computer{m_game}; // the opponent, playing through the same game and view
    Pointers m_pointers;

    QTimer m_timer1; // start arrows while idle (and, later, the winner's star ring)
    QTimer m_timer2; // the player's name plate blinking
    int m_arrowStep = 0;
    bool m_arrowDirection = true;

    bool m_infoDocument = false;
    bool m_destroyed = false;
    QString m_eiPath;
    QString m_uhPath;
    bool m_eiWritten = false;
    bool m_uhWritten = false;
    bool m_eiLoaded = false;
    bool m_uhLoaded = false;

    QImage m_cell;             // "cll", the empty-box picture
    QImage m_ringBackground;   // behind the winner's star ring
    QImage m_star1;            // "stn"
    QImage m_star2;            // "st2"
    std::vector<QRect> m_band; // the outline band of the current board
    QColor m_outline;
};

// The window's caption: the program's name and one no-break space, by which a second start
// recognises it; the application's own title has no such character.
inline const QString kCaption = QStringLiteral("Quadrolix") + QChar(0x00A0);
inline const QString kAppTitle = QStringLiteral("Quadrolix");

} // namespace quadrolix::ui
