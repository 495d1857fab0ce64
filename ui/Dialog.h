// The base of the five small dialogs TForm2..TForm6: a borderless window over the main window
// with a tiled background picture and a frame, centred where its caller wants it, dragged by
// its background and labels, and its picture buttons pressed the program's one way.
#pragma once

#include "Accessible.h"
#include "ButtonPress.h"
#include "Controls.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

class QKeyEvent;

namespace quadrolix {
class Pacer;
}

namespace quadrolix::ui {

class Pointers;
class WindowDrag;

// What every dialog needs of the program around it.
class DialogHost {
public:
    virtual ~DialogHost();
    // The window the dialogs belong to (and stand over), and on whose screen they centre.
    virtual QWidget& mainWindow() = 0;
    virtual Pointers& pointers() = 0;
    virtual Pacer& pacer() = 0;
    virtual WindowDrag& drag() = 0;
    // The keys a dialog leaves go to the main window's pointer keys.
    virtual void beikey(int key) = 0;
};

class Dialog : public QWidget, public HasAccessibleFace {
    Q_OBJECT
public:
    // `size` is the outer size, `colour` the window's colour under the background picture,
    // `tile` the bitmap tiled over the whole client area from the top-left corner.
    Dialog(DialogHost& host, const QString& name, QSize size, QColor colour, const QString& tile);
    ~Dialog() override;

    // The frame drawn into the background picture, in the active or inactive look.
    virtual void rahmen(bool active);

    // The close question asks before a name being entered for the high-score list is lost,
    // and greys that dialog while it asks. Only the high-score dialog has a name field.
    virtual bool nameEntryShowing() const { return false; }
    virtual void setGreyCover(bool) {}
    // Whether the main window hands its keys to this dialog while it is open: a question, a
    // message or a result is answered by the keyboard even when the main window has the focus
    // again; the high-score dialog is not (the main window's keys give it the focus).
    virtual bool answersMainWindowKeys() const { return true; }

    // Centres the dialog over a window, or on the screen of the main window.
    void centreOver(const QWidget* w);
    void centreOnScreen();

    // Show: the dialog's own show step (FormShow, which places it), then shown and raised.
    void zeigen();
    // Close: the dialog's own close step (FormClose), then hidden.
    void schliessen();
    // Brings the dialog in front of the others and gives it the keys.
    void bringToFront();
    // What a screen reader says of the dialog: its title and its text, set by each dialog as it
    // shows, so that the reader says both as the dialog opens and takes the keyboard.
    void describe(const QString& title, const QString& text);

    // Dragging by the background and the labels, with the left button; any button ends it.
    void Image1MouseDown(Qt::MouseButton button, QPoint pos, QPoint screenPos);
    void Image1MouseMove(QPoint pos, QPoint screenPos);
    void Image1MouseUp(Qt::MouseButton button, QPoint pos, QPoint screenPos);

    // The background picture, aligned to the whole client area.
    Surface* Image1;

    // Whether the dialog had the keyboard when it was closed: the window it stood over takes it
    // back (without a window manager nobody else would, and the keys would go nowhere).
    bool hadFocusWhenHidden() const { return m_hadFocus; }
    // A screen reader meets a dialog as a dialog: its name its title, its description its text.
    QAccessibleInterface* makeAccessibleFace() override;

signals:
    // The dialog has gone (closed or hidden by the program), not merely minimised with its
    // main window.
    void hidden();

protected:
    DialogHost& host() { return m_host; }
    // Makes a label or picture start, follow and end a drag like the background.
    void dragBy(PictureControl* c);
    // A picture button with the hand pointer at its place.
    Picture* button(const QString& name, const QString& art, QPoint pos);
    // A button that acts on the left button's release, after the dialogs' short pause (the
    // window painting meanwhile).
    void wireButton(Picture* b, std::function<void()> action);
    // The short pause every dialog button takes before it acts.
    void buttonPause();
    // The dialog's picture buttons.
    ButtonPress m_buttons;

    virtual void FormShow() {}
    virtual void FormClose() {}
    // Every key press goes to the main window's pointer keys unless a dialog says otherwise.
    virtual void FormKeyDown(QKeyEvent* e);
    virtual void FormKeyUp(QKeyEvent*) {}

    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void hideEvent(QHideEvent*) override;

    // The tile, kept while the dialog lives.
    QImage m_tile;

private:
    DialogHost& m_host;
    bool m_hadFocus = false;
};

} // namespace quadrolix::ui
