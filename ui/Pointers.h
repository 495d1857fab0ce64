// The program's numbered pointers, the global pointer override and the busy state.
#pragma once

#include "AniCursor.h"
#include "GameView.h"

#include <QCursor>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QWidget;

namespace quadrolix::ui {

// One frame of an animated pointer: its picture and hot spot. The pointer itself is made when
// the frame is first shown: making a pointer from a picture costs about as much as decoding it,
// and most runs never show the busy pointers at all.
class PointerFrame {
public:
    PointerFrame(QImage image, QPoint hotSpot) : m_image(std::move(image)), m_hotSpot(hotSpot) {}
    QPoint hotSpot() const { return m_hotSpot; }
    const QCursor& cursor() const;
    QPixmap pixmap() const { return cursor().pixmap(); }

private:
    QImage m_image;
    QPoint m_hotSpot;
    mutable std::optional<QCursor> m_cursor;
};

// An animated pointer: its frames and how long each one stays.
struct AnimatedPointer {
    std::vector<PointerFrame> frames;
    std::vector<int> durationsMs;
};

// Loads an animated pointer file with our own reader; nothing when the file is not one. At the
// system's pointer size for the display's density (artScale), or for `scale`, which any thread
// may ask for.
std::optional<AnimatedPointer> ladecursor(const QString& path);
std::optional<AnimatedPointer> ladecursor(const QString& path, int scale);

// A static pointer from the embedded pointer resource `name` ("pfb", "hnd", ...).
QCursor pointerResource(const QString& name);

class Pointers : public QObject {
    Q_OBJECT
public:
    Pointers();
    ~Pointers() override;

    void registerStatic(Cursor number, const QCursor& cursor);
    void registerAnimated(Cursor number, AnimatedPointer animation);
    bool isRegistered(Cursor number) const;
    bool isAnimated(Cursor number) const { return m_animated.count(number) != 0; }
    // The animation registered under a number, or none.
    const AnimatedPointer* animation(Cursor number) const {
        auto it = m_animated.find(number);
        return it == m_animated.end() ? nullptr : &it->second;
    }
    // The pointer of a number; for an animation its first frame.
    QCursor cursor(Cursor number) const;

    // Gives a control its own pointer.
    void apply(QWidget* control, Cursor number) const;
    // Shows on the window the pointer of the control under the pointer now. Qt takes a
    // control's pointer over when the pointer enters it; a control that is hidden in the very
    // move that leaves it would otherwise keep its pointer showing over what lies beneath.
    static void refresh(QWidget& window);

    // The global override: every control shows it instead of its own pointer; standard ends it.
    void setOverride(Cursor number);
    Cursor override() const { return m_override; }

    // The program is busy while the pointer is hidden or one of the two busy animations runs;
    // the board and the buttons then ignore the mouse.
    bool busy() const { return isBusy(m_override); }
    static bool isBusy(Cursor c) {
        return c == Cursor::hidden || c == Cursor::opening || c == Cursor::thinking;
    }
    // What runs when the program stops being busy, before it is idle: the window handles the
    // input that arrived meanwhile while the busy state still refuses it.
    void setBeforeIdle(std::function<void()> beforeIdle) { m_beforeIdle = std::move(beforeIdle); }

private:
    void showOverride(const QCursor& c);
    void nextFrame();

    std::map<Cursor, QCursor> m_static;
    std::map<Cursor, AnimatedPointer> m_animated;
    Cursor m_override = Cursor::standard;
    std::function<void()> m_beforeIdle;
    bool m_goingIdle = false;
    bool m_overrideShown = false;
    int m_frame = 0;
    QTimer m_timer;
};

} // namespace quadrolix::ui
