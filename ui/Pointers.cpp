// The program's numbered pointers, the global pointer override and the busy state.
#include "Pointers.h"

#include "Pictures.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>

namespace quadrolix::ui {

std::optional<AnimatedPointer> ladecursor(const QString& path) {
    const std::optional<AniCursor> ani = loadAni(path);
    if (!ani || ani->steps.empty()) return std::nullopt;
    AnimatedPointer a;
    for (const AniStep& step : ani->steps) {
        a.frames.emplace_back(step.image, step.hotSpot);
        a.durationsMs.push_back(std::max(step.durationMs, 1));
    }
    return a;
}

const QCursor& PointerFrame::cursor() const {
    if (!m_cursor) m_cursor.emplace(QPixmap::fromImage(m_image), m_hotSpot.x(), m_hotSpot.y());
    return *m_cursor;
}

QCursor pointerResource(const QString& name) {
    const PointerShape shape = pointerShape(name);
    if (shape.isNull()) return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap::fromImage(shape.image), shape.hotSpot.x(), shape.hotSpot.y());
}

Pointers::Pointers() {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &Pointers::nextFrame);
}

Pointers::~Pointers() {
    if (m_overrideShown) QGuiApplication::restoreOverrideCursor();
}

void Pointers::registerStatic(int number, const QCursor& cursor) {
    m_animated.erase(number);
    m_static[number] = cursor;
}

void Pointers::registerAnimated(int number, AnimatedPointer animation) {
    if (animation.frames.empty()) return;
    m_static.erase(number);
    m_animated[number] = std::move(animation);
}

bool Pointers::isRegistered(int number) const {
    return m_static.count(number) != 0 || m_animated.count(number) != 0;
}

QCursor Pointers::cursor(int number) const {
    if (number == kPointerHidden) return QCursor(Qt::BlankCursor);
    if (auto it = m_static.find(number); it != m_static.end()) return it->second;
    if (auto it = m_animated.find(number); it != m_animated.end())
        return it->second.frames[0].cursor();
    return QCursor(Qt::ArrowCursor);
}

void Pointers::apply(QWidget* control, int number) const {
    control->setCursor(cursor(number));
}

void Pointers::showOverride(const QCursor& c) {
    if (m_overrideShown) {
        QGuiApplication::changeOverrideCursor(c);
    } else {
        QGuiApplication::setOverrideCursor(c);
        m_overrideShown = true;
    }
}

void Pointers::setOverride(int number) {
    m_timer.stop();
    m_override = number;
    m_frame = 0;
    if (number == kPointerNone) {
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
