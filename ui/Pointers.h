// The program's numbered pointers, the global pointer override and the busy state.
#pragma once

#include "AniCursor.h"

#include <QCursor>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QTimer>

#include <map>
#include <optional>
#include <vector>

class QWidget;

namespace quadrolix::ui {

// Pointer numbers and what shows them.
inline constexpr int kPointerNone = 0;      // no global override
inline constexpr int kPointerHidden = -1;   // no pointer at all
inline constexpr int kPointerNormal = 100;  // "pfb", blue arrow: window, board, labels
inline constexpr int kPointerHand = 99;     // "hnd": picture buttons
inline constexpr int kPointerLine = 98;     // "pfg", yellow arrow: line previews
inline constexpr int kPointerList = 68;     // "org": list lines of the high-score dialog
inline constexpr int kPointerNo = 67;       // "no": the blocking overlay
inline constexpr int kPointerText = 66;     // "txt": the name field
inline constexpr int kPointerThinking = 51; // animation "uh_" (or the static "uh")
inline constexpr int kPointerOpening = 50;  // animation "ei" (or the static "uh")
inline constexpr int kPointerMaker = 44;    // "det": portrait and version label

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

// Loads an animated pointer file with our own reader; nothing when the file is not one.
std::optional<AnimatedPointer> ladecursor(const QString& path);

// A static pointer from the embedded pointer resource `name` ("pfb", "hnd", ...).
QCursor pointerResource(const QString& name);

class Pointers : public QObject {
    Q_OBJECT
public:
    Pointers();
    ~Pointers() override;

    void registerStatic(int number, const QCursor& cursor);
    void registerAnimated(int number, AnimatedPointer animation);
    bool isRegistered(int number) const;
    bool isAnimated(int number) const { return m_animated.count(number) != 0; }
    // The animation registered under a number, or none.
    const AnimatedPointer* animation(int number) const {
        auto it = m_animated.find(number);
        return it == m_animated.end() ? nullptr : &it->second;
    }
    // The pointer of a number; for an animation its first frame.
    QCursor cursor(int number) const;

    // Gives a control its own pointer.
    void apply(QWidget* control, int number) const;

    // The global override: every control shows it instead of its own pointer; 0 ends it.
    void setOverride(int number);
    int override() const { return m_override; }

    // The program is busy while the pointer is hidden or one of the two busy animations runs;
    // the board and the buttons then ignore the mouse.
    bool busy() const {
        return m_override == kPointerHidden || m_override == kPointerOpening ||
               m_override == kPointerThinking;
    }

    // The frame of the running override animation (for tests and the pointer's own timer).
    int animationFrame() const { return m_frame; }

private:
    void showOverride(const QCursor& c);
    void nextFrame();

    std::map<int, QCursor> m_static;
    std::map<int, AnimatedPointer> m_animated;
    int m_override = kPointerNone;
    bool m_overrideShown = false;
    int m_frame = 0;
    QTimer m_timer;
};

} // namespace quadrolix::ui
