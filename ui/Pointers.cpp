// The program's numbered pointers, the global pointer override and the busy state.
#include "Pointers.h"

#include "Pictures.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

namespace quadrolix::ui {

namespace {

constexpr int kPointerSize = 32; // the system's pointer size at scale 1, in device pixels

// A pointer from an image and its hot spot, both in device pixels: a 64-pixel image is the
// double-density form of a 32-pixel pointer and says so by its device pixel ratio. The window
// system takes the image and the hot spot pixel for pixel.
QCursor cursorOf(const QImage& image, QPoint hotSpot) {
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(std::max(1, image.width() / kPointerSize));
    return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}

} // namespace

std::optional<AnimatedPointer> ladecursor(const QString& path) {
    return ladecursor(path, artScale());
}

std::optional<AnimatedPointer> ladecursor(const QString& path, int scale) {
    // At the system's pointer size: twice as large on a display of scale 2.
    const std::optional<AniCursor> ani = loadAni(path, kPointerSize * scale);
    if (!ani || ani->steps.empty()) return std::nullopt;
    AnimatedPointer a;
    for (const AniStep& step : ani->steps) {
        a.frames.emplace_back(step.image, step.hotSpot);
        a.durationsMs.push_back(std::max(step.durationMs, 1));
    }
    return a;
}

const QCursor& PointerFrame::cursor() const {
    if (!m_cursor) m_cursor = cursorOf(m_image, m_hotSpot);
    return *m_cursor;
}

QCursor pointerResource(const QString& name) {
    const PointerShape shape = pointerShape(name);
    if (shape.isNull()) return QCursor(Qt::ArrowCursor);
    return cursorOf(shape.image, shape.hotSpot);
}

Pointers::Pointers() {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &Pointers::nextFrame);
}

Pointers::~Pointers() {
    if (m_overrideShown) QGuiApplication::restoreOverrideCursor();
}

void Pointers::registerStatic(Cursor number, const QCursor& cursor) {
    m_animated.erase(number);
    m_static[number] = cursor;
}

void Pointers::registerAnimated(Cursor number, AnimatedPointer animation) {
    if (animation.frames.empty()) return;
    m_static.erase(number);
    m_animated[number] = std::move(animation);
}

bool Pointers::isRegistered(Cursor number) const {
    return m_static.count(number) != 0 || m_animated.count(number) != 0;
}

QCursor Pointers::cursor(Cursor number) const {
    if (number == Cursor::hidden) return QCursor(Qt::BlankCursor);
    if (auto it = m_static.find(number); it != m_static.end()) return it->second;
    if (auto it = m_animated.find(number); it != m_animated.end())
        return it->second.frames[0].cursor();
    return QCursor(Qt::ArrowCursor);
}

void Pointers::apply(QWidget* control, Cursor number) const {
    control->setCursor(cursor(number));
}

void Pointers::refresh(QWidget& window) {
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    if (!under || under->window() != &window || !window.windowHandle()) return;
    window.windowHandle()->setCursor(under->cursor());
}

void Pointers::showOverride(const QCursor& c) {
    if (m_overrideShown) {
        QGuiApplication::changeOverrideCursor(c);
    } else {
        QGuiApplication::setOverrideCursor(c);
        m_overrideShown = true;
    }
}

void Pointers::setOverride(Cursor number) {
    if (busy() && !isBusy(number) && m_beforeIdle && !m_goingIdle) {
        m_goingIdle = true;
        m_beforeIdle();
        m_goingIdle = false;
    }
    m_timer.stop();
    m_override = number;
    m_frame = 0;
    if (number == Cursor::standard) {
        if (m_overrideShown) QGuiApplication::restoreOverrideCursor();
        m_overrideShown = false;
        return;
    }
    showOverride(cursor(number));
    if (auto it = m_animated.find(number); it != m_animated.end() && it->second.frames.size() > 1)
        m_timer.start(it->second.durationsMs[0]);
}

void Pointers::nextFrame() {
    auto it = m_animated.find(m_override);
    if (it == m_animated.end()) return;
    const AnimatedPointer& a = it->second;
    m_frame = (m_frame + 1) % static_cast<int>(a.frames.size());
    showOverride(a.frames[static_cast<std::size_t>(m_frame)].cursor());
    m_timer.start(a.durationsMs[static_cast<std::size_t>(m_frame)]);
}

} // namespace quadrolix::ui
