// The windows' building blocks: the painted surface, text labels and picture controls. All of
// them offer their mouse events as signals, so each window decides what they do.
#pragma once

#include "Accessible.h"

#include <QAccessible>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace quadrolix::ui {

// What the surface, the labels and the pictures share: their mouse events as signals, with the
// position in the control's own coordinates and on the screen (where the event happened, not
// where the pointer is by the time it is handled).
class PictureControl : public QWidget, public HasAccessibleFace {
    Q_OBJECT
public:
    explicit PictureControl(QWidget* parent);

    // The control's face for a screen reader: its role, its name (the widget's accessible name,
    // which its owner keeps in step with what the control shows; a label without one is named
    // by its text), a description, and for a picture button what pressing it does.
    QAccessible::Role accessibleRole() const { return m_role; }
    void setAccessibleRole(QAccessible::Role role) { m_role = role; }
    const std::function<void()>& pressAction() const { return m_press; }
    void setPressAction(std::function<void()> press) { m_press = std::move(press); }
    // Tells a screen reader that the control's name or description changed (its text, say).
    void announce(QAccessible::Event change);
    QAccessibleInterface* makeAccessibleFace() override;

signals:
    void mousePressed(Qt::MouseButton button, QPoint pos, QPoint screenPos);
    void mouseMoved(QPoint pos, QPoint screenPos);
    void mouseReleased(Qt::MouseButton button, QPoint pos, QPoint screenPos);

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QAccessible::Role m_role = QAccessible::Graphic;
    std::function<void()> m_press;
};

// A full-window picture with a drawing surface (`Image1`): what is painted into it stays there
// until it is painted over. The drawing surface has the display's density (see Paint.h): paint
// into it in logical pixels with the routines of Paint.h or a QPainter.
class Surface : public PictureControl {
    Q_OBJECT
public:
    explicit Surface(QWidget* parent, const QString& name);

    QImage& canvas() { return m_canvas; }
    const QImage& canvas() const { return m_canvas; }
    // Makes the surface fill its parent; the drawing surface keeps what it holds. A new drawing
    // surface is grey; `prepared`, a grey one of the right size and density made beforehand
    // (preparedCanvas), is taken instead of making one.
    void fillParent(QImage prepared = {});
    // Without a picture the surface has no drawing surface and paints nothing (the overlay
    // `Image2` is invisible).
    void setHasPicture(bool b) { m_hasPicture = b; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage m_canvas;
    bool m_hasPicture = true;
};

// A grey drawing surface for a surface of `size` at the display's density `scale` (see
// Paint.h), as fillParent makes it. Its memory is touched here once: made on a helper thread,
// that first touch, which costs a window of 800 x 600 about a millisecond, happens beside the
// window's other set-up work instead of within it.
QImage preparedCanvas(QSize size, int scale);

// A text label that sizes itself to its text (or wraps it in a fixed width), with a transparent
// or an opaque background.
class Label : public PictureControl {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const QString& text, const QFont& font,
          QColor colour);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QColor colour() const { return m_colour; }
    void setColour(QColor c);
    QColor background() const { return m_background; }
    void setBackground(QColor c);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool b);
    // Word wrap within a fixed width; the height follows the text.
    void setWordWrap(bool wrap, int width);
    // A fixed box instead of sizing to the text: the text wraps inside it, aligned as given.
    void setFixedBox(QSize size, Qt::Alignment alignment);
    // The height of one line of text in a label of that font.
    static int lineHeight(const QFont& f);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void autoSize();

    QString m_text;
    QColor m_colour;
    QColor m_background{0x80, 0x80, 0x80};
    bool m_transparent = true;
    bool m_wordWrap = false;
    int m_wrapWidth = 0;
    QSize m_fixedBox;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
};

// A picture control: shows its picture with its transparent parts see-through and sizes itself
// to it. Picture buttons are pictures with press and release handlers; the circular ones show a
// hint after 400 ms for 1000 ms.
class Picture : public PictureControl {
    Q_OBJECT
public:
    Picture(QWidget* parent, const QString& name, const QImage& picture);

    const QImage& picture() const { return m_picture; }
    // Draw on the face (a QPainter paints in logical pixels at the picture's density), then
    // call update().
    QImage& canvas() { return m_picture; }
    void setPicture(const QImage& picture);
    void setHint(const QString& hint) { m_hint = hint; }
    // Shows the hint now, at the pointer, for 1000 ms.
    void showHint();
    QString hint() const { return m_hint; }

signals:
    // The pointer has left the picture.
    void left();

protected:
    bool event(QEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    QImage m_picture;
    QString m_hint;
    QTimer m_hintDelay;
};

// Hints appear after this long and disappear after that long.
inline constexpr int kHintShowMs = 400;
inline constexpr int kHintHideMs = 1000;

} // namespace quadrolix::ui
