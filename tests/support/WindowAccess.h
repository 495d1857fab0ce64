// The main window's parts and controls for tests and benchmarks: the controls found by their
// names, the parts and the window's own state reached as the window itself reaches them.
#pragma once

#include "Unit1.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace quadrolix::ui {

// The main window's parts and controls, for tests: the controls found by their names, the
// parts and the window's own state reached as the window itself reaches them.
struct TForm1Access {
    // The controls are looked up once, here, so the window must already have them. A control made
    // or replaced later is not noticed by an existing access object.
    explicit TForm1Access(TForm1& form);

    // The window is only referred to, not owned, and has to outlive this object.
    TForm1& form;
    // The pointers have no initial values of their own; the constructor sets them. A member added
    // here needs its lookup there too, and its declared type decides what the lookup accepts: a
    // Label declared as Picture would come out null.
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

    // The parts.
    Session& session() { return *form.m_session; }
    // Handed out by reference, like the other parts, so a change made by a test acts on the very
    // game the window is using.
    Game& game() { return form.game(); }
    Pointers& pointers() { return form.m_pointers; }
    WindowPacer& windowPacer() { return form.m_windowPacer; }
    WindowDrag& drag() { return form.m_drag; }
    // This part and the four below are held by the window through pointers and are dereferenced
    // here without a check, so they must have been made before a test asks for them.
    BoardInput& input() { return *form.m_input; }
    ToolButtons& tools() { return *form.m_tools; }
    WindowFrame& frame() { return *form.m_frame; }
    MainView& view() { return *form.m_view; }
    InfoDocument& info() { return *form.m_info; }
    Questions& questions() { return form.m_questions; }
    Options& optionen() { return form.m_opt; }
    // Reached through the session, not the window, so it needs a session that already has its
    // driver.
    EndOfGameDriver& ende() { return *form.m_session->ending(); }
    // The dialogs, made when first asked for.
    TForm2& form2() { return form.form2(); }
    TForm3& form3() { return form.form3(); }
    TForm4& form4() { return form.form4(); }
    // Gives a pointer where the other four form calls give references, so a test uses -> on the
    // result.
    TForm5* form5() { return form.form5(); }
    TForm6& form6() { return form.form6(); }
    void makeDialogs();
    // The message without a title, asked as the window asks it.
    bool message(const QString& line1, int top, const QString& line2) {
        return form.message(line1, top, line2);
    }
    // The confirmation asked as the window asks it.
    std::optional<bool> confirm(const Question& q) { return form.confirm(q); }
    // The window's own state and steps.
    QTimer& timer1() { return form.m_timer1; }
    QTimer& timer2() { return form.m_timer2; }
    bool timer1Stopped() const { return form.timer1Stopped(); }
    Timer1Handler timer1Handler() const { return form.m_timer1Handler; }
    // Goes through the window's own method instead of calling start() on timer1(), so whatever
    // else the window does on starting is done here as well.
    void startTimer1(int ms) { form.startTimer1(ms); }
    void stopTimer1() { form.stopTimer1(); }
    void Timer1Tick() { form.Timer1Tick(); }
    bool infoDocument() const { return form.m_infoDocument; }
    void gitter() { form.game().gitter(); }
    void zeigen() { form.zeigen(); }
    void blau() { form.blau(); }
    void detweg() { form.m_view->detweg(); }
    // Not the same step as Timer1Tick: this calls the tool buttons' method directly, past the
    // window's.
    void Timer1Timer() { form.m_tools->Timer1Timer(); }
    // Returned as a copy, so it keeps the path as it was when asked, even if the window changes it
    // afterwards.
    QString eiPath() const { return form.m_eiPath; }
    QString uhPath() const { return form.m_uhPath; }
    // Calls the handler without a mouse event, so the test itself names the sender and the button.
    void bestMouseUp(QObject* sender, Qt::MouseButton b) { form.bestMouseUp(sender, b); }
    // The board's outline as it is painted: a pixel of its band, left of the board.
    QColor outline() {
        const Geometry& g = game().geometry();
        // Reads one column left of the board and 50 rows below its top: with x0 = 20 and y0 = 30
        // that is pixel (19, 80). It shows what has been painted, so a change not yet painted is
        // not seen.
        return Image1->canvas().pixelColor(g.x0 - 1, g.y0 + 50);
    }
    // Reads the member itself, where form4() would make the dialog, so a test can look at the
    // present state without changing it. The next call does the same for form6().
    Dialog* resultDialog() { return form.m_form4; }
    Dialog* highScoreDialog() { return form.m_form6; }

    // The window itself, as a widget.
    template <class... A> decltype(auto) pos(A&&... a) { return form.pos(std::forward<A>(a)...); }
    // These forwarders pass any arguments on, so one template covers all overloads of the widget's
    // method, and decltype(auto) returns exactly what it returns, references and void included. A
    // braced list cannot be deduced: write QPoint(3, 4), not {3, 4}.
    template <class... A> decltype(auto) mapToGlobal(A&&... a) {
        return form.mapToGlobal(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) mapFromGlobal(A&&... a) {
        return form.mapFromGlobal(std::forward<A>(a)...);
    }
    // QWidget returns a reference to its own rectangle here, and it is passed on as such. Copy it
    // into a QRect to compare the place before and after a move.
    template <class... A> decltype(auto) geometry(A&&... a) {
        return form.geometry(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) frameGeometry(A&&... a) {
        return form.frameGeometry(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) show(A&&... a) { return form.show(std::forward<A>(a)...); }
    template <class... A> decltype(auto) hide(A&&... a) { return form.hide(std::forward<A>(a)...); }
    template <class... A> decltype(auto) x(A&&... a) { return form.x(std::forward<A>(a)...); }
    template <class... A> decltype(auto) y(A&&... a) { return form.y(std::forward<A>(a)...); }
    // Called without arguments, the pack is empty and the widget's default rectangle applies,
    // which grabs the whole window.
    template <class... A> decltype(auto) grab(A&&... a) { return form.grab(std::forward<A>(a)...); }
    template <class... A> decltype(auto) windowState(A&&... a) {
        return form.windowState(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) windowOpacity(A&&... a) {
        return form.windowOpacity(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) window(A&&... a) {
        return form.window(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) width(A&&... a) {
        return form.width(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) height(A&&... a) {
        return form.height(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) size(A&&... a) { return form.size(std::forward<A>(a)...); }
    template <class... A> decltype(auto) rect(A&&... a) { return form.rect(std::forward<A>(a)...); }
    template <class... A> decltype(auto) cursor(A&&... a) {
        return form.cursor(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) windowFlags(A&&... a) {
        return form.windowFlags(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) screen(A&&... a) {
        return form.screen(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) move(A&&... a) { return form.move(std::forward<A>(a)...); }
    template <class... A> decltype(auto) isVisible(A&&... a) {
        return form.isVisible(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) isHidden(A&&... a) {
        return form.isHidden(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) isActiveWindow(A&&... a) {
        return form.isActiveWindow(std::forward<A>(a)...);
    }
    // The filter sees events sent to the window, not those sent to its child controls, and it
    // stays the caller's to delete.
    template <class... A> decltype(auto) installEventFilter(A&&... a) {
        return form.installEventFilter(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) removeEventFilter(A&&... a) {
        return form.removeEventFilter(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) devicePixelRatio(A&&... a) {
        return form.devicePixelRatio(std::forward<A>(a)...);
    }
    // This is the live list of direct children, not a copy; copy it before a loop that adds or
    // deletes any.
    template <class... A> decltype(auto) children(A&&... a) {
        return form.children(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) objectName(A&&... a) {
        return form.objectName(std::forward<A>(a)...);
    }
    // The result is passed on: false means that the window refused to close.
    template <class... A> decltype(auto) close(A&&... a) {
        return form.close(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) setWindowTitle(A&&... a) {
        return form.setWindowTitle(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) windowTitle(A&&... a) {
        return form.windowTitle(std::forward<A>(a)...);
    }
    // Only asks for a repaint, which comes with a later round of events; repaint() below paints
    // before it returns.
    template <class... A> decltype(auto) update(A&&... a) {
        return form.update(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) repaint(A&&... a) {
        return form.repaint(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) activateWindow(A&&... a) {
        return form.activateWindow(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) raise(A&&... a) {
        return form.raise(std::forward<A>(a)...);
    }
    // Null as long as the window has no native window yet, for example before it is first shown.
    template <class... A> decltype(auto) windowHandle(A&&... a) {
        return form.windowHandle(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) isMinimized(A&&... a) {
        return form.isMinimized(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) showMinimized(A&&... a) {
        return form.showMinimized(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) showNormal(A&&... a) {
        return form.showNormal(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) setFocus(A&&... a) {
        return form.setFocus(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) hasFocus(A&&... a) {
        return form.hasFocus(std::forward<A>(a)...);
    }
    // T is given by the caller and is the pointer type, as in findChild<Label*>(name); the rest is
    // deduced. Unless told otherwise this searches all levels, while the constructor looks at
    // direct children only.
    template <class T, class... A> T findChild(A&&... a) {
        return form.findChild<T>(std::forward<A>(a)...);
    }
    template <class T, class... A> QList<T> findChildren(A&&... a) {
        return form.findChildren<T>(std::forward<A>(a)...);
    }
    // The window's keyboard press of the button under the pointer, and its search.
    Picture* wich(QPoint screenPoint) {
        // The search works in window coordinates, so the screen point is converted first: with the
        // window's content at (100, 50), the screen point (130, 90) becomes (30, 40). Whether the
        // overlay is shown is asked anew at each call, as it bears on the search.
        return form.m_tools->wich(form.mapFromGlobal(screenPoint), form.m_view->overlayShown());
    }
    // The window itself is the host, so this is the same object seen through another type.
    DialogHost& dialogHost() { return form; }
};

} // namespace quadrolix::ui
