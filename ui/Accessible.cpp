// The program's own controls as a screen reader meets them.
#include "Accessible.h"

#include "Controls.h"
#include "Dialog.h"

#include <QAccessibleWidget>

namespace quadrolix::ui {

namespace {

const QString kPress = QAccessibleActionInterface::pressAction();

// A control's face: its owner's role and name, the press of a picture button.
class ControlFace : public QAccessibleWidget {
public:
    explicit ControlFace(PictureControl* c) : QAccessibleWidget(c, c->accessibleRole()) {}

    QString text(QAccessible::Text t) const override {
        const auto* c = static_cast<const PictureControl*>(widget());
        if (t == QAccessible::Name) {
            if (!c->accessibleName().isEmpty()) return c->accessibleName();
            if (const auto* l = qobject_cast<const Label*>(c)) return l->text();
            return {};
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::Role role() const override {
        return static_cast<const PictureControl*>(widget())->accessibleRole();
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (press()) names.prepend(kPress);
        return names;
    }
    void doAction(const QString& name) override {
        if (name == kPress && press())
            press()();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    const std::function<void()>& press() const {
        return static_cast<const PictureControl*>(widget())->pressAction();
    }
};

QAccessibleInterface* faceOf(const QString&, QObject* object) {
    if (auto* c = qobject_cast<PictureControl*>(object)) return new ControlFace(c);
    // The small windows are dialogs: their name is their title, their description their text.
    if (auto* d = qobject_cast<Dialog*>(object))
        return new QAccessibleWidget(d, QAccessible::Dialog);
    // The main window is the program's frame.
    if (object->objectName() == QLatin1String("Form1") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void renewAccessibleFace(QObject* window) {
    installAccessibleFaces();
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
