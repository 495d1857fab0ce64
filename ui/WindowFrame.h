// The frame the windows draw for themselves, and what the system's frame would do: the
// frame's look, activation and deactivation, the fade-in, minimising and closing, the end of
// the session and the end after an unexpected error.
#pragma once

#include <QPoint>
#include <QRect>
#include <Qt>

#include <memory>
#include <vector>

class QObject;
class QWidget;

namespace quadrolix::ui {

class TForm1;

class WindowFrame {
public:
    explicit WindowFrame(TForm1& form);
    ~WindowFrame();

    // The main window's frame on its board picture, active or inactive colours.
    void graurand(bool active);

    // The program's activation and deactivation: the frames of all six windows, the title,
    // the version, the board-side labels, the board's outline and Timer1 follow them.
    void myactivate();
    void mydeactivate();
    // The program restored from the task bar: an open high-score list gets the focus.
    void myrestore();
    // The main window's own activation: the first one fades the window in.
    void FormActivate();

    // Minimise and close (the pressed look comes from the tool buttons).
    void minMouseDown(QWidget* sender, Qt::MouseButton button);
    void minMouseUp(QObject* sender, Qt::MouseButton button);
    void ausMouseUp(QObject* sender, Qt::MouseButton button);
    // The close question: asked only when something would be lost, a running game or a name
    // being entered for the high-score list. canClose comes preset and is changed only by the
    // player's answer (or set when the session ends, or the result dialog is showing).
    void FormCloseQuery(bool& canClose);
    // The session is ending (log-off, shut-down): the program ends without the question.
    void WMQueryEndSession();
    bool systemShutdown() const { return m_systemShutdown; }

    // abfang: the handler of every error that no event handler dealt with. It tells the player
    // that the program has to end, waits for the acknowledgement and ends the program through
    // its normal shutdown (the options are written, the pointer files removed).
    void abfang();

    // Whether the message dialog centres on the main window (set while the info document
    // opens) or on the screen; cleared whenever the program loses the focus.
    bool dialogCentring() const { return m_dialogCentring; }
    void setDialogCentring(bool b) { m_dialogCentring = b; }
    // How often the program has lost the focus so far.
    int deactivations() const { return m_deactivations; }

    // Dragging, one drag at a time for all six windows: festlegen on the press takes the
    // pointer's offset from the window's corner, verschieben follows the pointer, korr on the
    // release puts the window back into the work area.
    void festlegen(QWidget* window);
    void verschieben(QWidget* window);
    void korr(QWidget* window);
    bool dragging() const { return m_dragging; }
    void endDrag() { m_dragging = false; }
    // The work area of the screen nearest the main window.
    QRect arbeitsbereich() const;

    // korr's rule: the top-left corner of `window` moved back into `area`. A window partly
    // left of (above) the area moves right (down) to its edge, one partly right of (below) it
    // moves left (up); a window larger than the area keeps its left (top) edge on the area's.
    static QPoint korrigiert(QRect window, QRect area);
    // A screen as the work-area choice sees it: its whole rectangle and its work area.
    struct ScreenArea {
        QRect geometry;
        QRect available;
    };
    // The work area of the screen that shares most of `window`; for a window on no screen at
    // all, that of the screen whose centre is nearest.
    static QRect nearestWorkArea(QRect window, const std::vector<ScreenArea>& screens);

private:
    // Where the pointer was at the mouse event being handled (the press that starts a drag,
    // the move that follows it), so that a drag follows the pointer exactly even when the
    // events are handled late.
    QPoint pointer() const;
    void endProgram(int code);
    // Waits until the widget is hidden, also when the program is ending meanwhile.
    void waitUntilHidden(QWidget& w);

    TForm1& m_form;
    std::unique_ptr<QObject> m_pointerWatch;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_systemShutdown = false;
    bool m_firstActivation = true;
    bool m_dialogCentring = false;
    int m_deactivations = 0;
    bool m_asking = false;     // the close question is open
    bool m_errorShown = false; // abfang has run
};

} // namespace quadrolix::ui
