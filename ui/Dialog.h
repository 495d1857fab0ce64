// The base of the five small dialogs TForm2..TForm6: a borderless window of the main window
// with a tiled background picture and a frame, centred where its caller wants it, dragged by
// its background and labels, shown without blocking while its caller waits.
#pragma once

#include "Controls.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>

class QKeyEvent;

namespace quadrolix::ui {

class TForm1;

class Dialog : public QWidget {
    Q_OBJECT
public:
    // `size` is the outer size, `colour` the window's colour under the background picture,
    // `tile` the bitmap tiled over the whole client area from the top-left corner.
    Dialog(TForm1& main, const QString& name, QSize size, QColor colour, const QString& tile);
    ~Dialog() override;

    TForm1& main() { return m_main; }

    // The frame drawn into the background picture, in the active or inactive look.
    virtual void rahmen(bool active);

    // The close question asks before a name being entered for the high-score list is lost,
    // and greys that dialog while it asks. Only the high-score dialog has a name field.
    virtual bool nameEntryShowing() const { return false; }
    virtual void setGreyCover(bool) {}

    // Centres the dialog over a window, or on the screen of the main window.
    void centreOver(const QWidget* w);
    void centreOnScreen();

    // Show: the dialog's own show step (FormShow, which places it), then shown and raised.
    void zeigen();
    // Close: the dialog's own close step (FormClose), then hidden.
    void schliessen();
    // Keeps the window live until the dialog is hidden; false when the program is ending
    // meanwhile (the caller then reads no answer).
    bool waitWhileVisible();

    // Dragging by the background and the labels, with the left button; any button ends it.
    void Image1MouseDown(Qt::MouseButton button, QPoint pos);
    void Image1MouseMove(QPoint pos);
    void Image1MouseUp(Qt::MouseButton button, QPoint pos);

    // The background picture, aligned to the whole client area.
    Surface* Image1;

protected:
    // Makes a label (or picture) start, follow and end a drag like the background.
    void dragBy(Label* l);
    void dragBy(Surface* s);
    // A picture button with the hand pointer at its place.
    Picture* button(const QString& name, const QString& art, QPoint pos);
    // The pressed look of a dialog's buttons: a left press moves the button one pixel right and
    // down; the release takes it back, but only when the release comes from the button itself.
    // takeBack is false for any other than the left button (the release then does nothing).
    static void pressIn(QWidget* button, Qt::MouseButton mouseButton);
    static bool takeBack(QObject* sender, QWidget* button, Qt::MouseButton mouseButton);
    // The short pause every dialog button takes before it acts, the window painting meanwhile.
    void buttonPause();

    virtual void FormShow() {}
    virtual void FormClose() {}
    // Every key press goes to the main window's pointer keys unless a dialog says otherwise.
    virtual void FormKeyDown(QKeyEvent* e);
    virtual void FormKeyUp(QKeyEvent*) {}

    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;

    // The tile, kept while the dialog lives.
    QImage m_tile;

private:
    TForm1& m_main;
};

} // namespace quadrolix::ui
