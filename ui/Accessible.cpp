// The program's own controls as a screen reader meets them.
#include "Accessible.h"

#include <QAccessible>

namespace quadrolix::ui {

namespace {

QAccessibleInterface* faceOf(const QString&, QObject* object) {
    // A cross-cast, as HasAccessibleFace is no QObject; while a base constructor runs it still
    // fails, and the null sends Qt on to its other factories.
    if (auto* owner = dynamic_cast<HasAccessibleFace*>(object)) return owner->makeAccessibleFace();
    return nullptr;
}

} // namespace

void renewAccessibleFace(QObject* window) {
    installAccessibleFaces();
    // Qt caches faces by object, so only deleting the cached one makes the next query run faceOf
    // again.
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

void installAccessibleFaces() {
    static const bool installed = [] {
        QAccessible::installFactory(faceOf);
        return true;
    }();
    (void)installed;
}

} // namespace quadrolix::ui
