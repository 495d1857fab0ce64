// The windows' building blocks.
#include "Controls.h"

#include "Paint.h"
#include "Pictures.h"

#include <QAccessibleWidget>
#include <QCursor>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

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

} // namespace

PictureControl::PictureControl(QWidget* parent) : QWidget(parent) {
    installAccessibleFaces();
}

void PictureControl::announce(QAccessible::Event change) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent e(this, change);
    QAccessible::updateAccessibility(&e);
}

QAccessibleInterface* PictureControl::makeAccessibleFace() {
    return new ControlFace(this);
}

void PictureControl::mousePressEvent(QMouseEvent* e) {
    emit mousePressed(e->button(), e->position().toPoint(), e->globalPosition().toPoint());
}
void PictureControl::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMoved(e->position().toPoint(), e->globalPosition().toPoint());
}
void PictureControl::mouseReleaseEvent(QMouseEvent* e) {
    emit mouseReleased(e->button(), e->position().toPoint(), e->globalPosition().toPoint());
}

Surface::Surface(QWidget* parent, const QString& name) : PictureControl(parent) {
    setObjectName(name);
    setAccessibleRole(QAccessible::Canvas);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

QImage preparedCanvas(QSize size, int scale) {
    // Opaque pixels in the format Qt composes a window's frames in: showing the picture is then
    // a plain copy of its rows. From another format Qt converts every pixel it shows, and it
    // spreads a large conversion, the first frame's, over helper threads of its own.
    QImage canvas = scaledImage(size, scale, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(QColor(0x80, 0x80, 0x80));
    return canvas;
}

void Surface::fillParent(QImage prepared) {
    const QSize size = parentWidget() ? parentWidget()->size() : QSize(800, 600);
    setGeometry(QRect(QPoint(0, 0), size));
    // The drawing surface holds the display's device pixels: on a display of scale 2 every
    // logical pixel is 2 x 2 of them, so the board's lines stay exact instead of enlarged.
    const int scale = artScale();
    if (m_hasPicture && (logicalSize(m_canvas) != size || pixelScale(m_canvas) != scale)) {
        const bool fits = !prepared.isNull() && logicalSize(prepared) == size &&
                          pixelScale(prepared) == scale &&
                          prepared.format() == QImage::Format_ARGB32_Premultiplied;
        QImage grown = fits ? std::move(prepared) : preparedCanvas(size, scale);
        if (!m_canvas.isNull()) QPainter(&grown).drawImage(0, 0, m_canvas);
        m_canvas = grown;
    }
    setAttribute(Qt::WA_OpaquePaintEvent, m_hasPicture);
}

void Surface::paintEvent(QPaintEvent* e) {
    if (!m_hasPicture) return;
    QPainter p(this);
    const int s = pixelScale(m_canvas);
    // A display whose scale is not the surface's (a fractional one) gets a smoothed copy.
    if (devicePixelRatioF() != s) p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Each part of the region on its own: the two hint arrows' places, far apart, cost their
    // own rectangles, not the rectangle round both.
    // Clipped to the one rectangle, the copy is a plain copy of rows (Qt copies a picture so
    // only within a rectangular clip), and never spread over Qt's helper threads.
    for (const QRect& r : e->region()) {
        p.setClipRect(r);
        p.drawImage(QRectF(r), m_canvas, QRectF(QRect(r.topLeft() * s, r.size() * s)));
    }
}

Label::Label(QWidget* parent, const QString& name, const QString& text, const QFont& font,
             QColor colour)
    : PictureControl(parent), m_text(text), m_colour(colour) {
    setObjectName(name);
    setAccessibleRole(QAccessible::StaticText);
    setFont(font);
    setMouseTracking(true);
    autoSize();
}

void Label::setText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    autoSize();
    update();
    if (accessibleName().isEmpty()) announce(QAccessible::NameChanged);
}

void Label::setColour(QColor c) {
    m_colour = c;
    update();
}

void Label::setBackground(QColor c) {
    m_background = c;
    update();
}

void Label::setTransparent(bool b) {
    m_transparent = b;
    update();
}

void Label::setWordWrap(bool wrap, int width) {
    m_wordWrap = wrap;
    m_wrapWidth = width;
    autoSize();
}

int Label::lineHeight(const QFont& f) {
    // The layout was designed with text cells one pixel row taller than the font's ascent plus
    // descent (a 13-pixel bold score label is 16 pixels high, which puts the portrait at 318).
    return QFontMetrics(f).height() + 1;
}

void Label::setFixedBox(QSize size, Qt::Alignment alignment) {
    m_fixedBox = size;
    m_alignment = alignment;
    m_wordWrap = true;
    m_wrapWidth = size.width();
    resize(size);
    update();
}

void Label::autoSize() {
    if (m_fixedBox.isValid()) return;
    const QFontMetrics fm(font());
    if (m_wordWrap) {
        const QRect r = fm.boundingRect(QRect(0, 0, m_wrapWidth, 10000), Qt::TextWordWrap, m_text);
        resize(m_wrapWidth, std::max(r.height(), lineHeight(font())));
    } else {
        resize(fm.horizontalAdvance(m_text), lineHeight(font()));
    }
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!m_transparent) p.fillRect(rect(), m_background);
    p.setPen(m_colour);
    p.setFont(font());
    if (m_wordWrap)
        p.drawText(rect(), Qt::TextWordWrap | m_alignment, m_text);
    else
        p.drawText(QPoint(0, QFontMetrics(font()).ascent()), m_text);
}

Picture::Picture(QWidget* parent, const QString& name, const QImage& picture)
    : PictureControl(parent) {
    setObjectName(name);
    setMouseTracking(true);
    setPicture(picture);
    m_hintDelay.setSingleShot(true);
    m_hintDelay.setInterval(kHintShowMs);
    connect(&m_hintDelay, &QTimer::timeout, this, &Picture::showHint);
}

void Picture::showHint() {
    if (m_hint.isEmpty() || !underMouse()) return;
    QToolTip::showText(QCursor::pos(), m_hint, this, rect(), kHintHideMs);
}

void Picture::enterEvent(QEnterEvent* e) {
    if (!m_hint.isEmpty()) m_hintDelay.start();
    QWidget::enterEvent(e);
}

void Picture::leaveEvent(QEvent* e) {
    m_hintDelay.stop();
    QWidget::leaveEvent(e);
    emit left();
}

void Picture::setPicture(const QImage& picture) {
    m_picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Sized in logical pixels: a double-density picture covers its designed size.
    if (!m_picture.isNull()) resize(logicalSize(m_picture));
    update();
}

bool Picture::event(QEvent* e) {
    // The hint follows its own delays (Picture::showHint), not the style's.
    if (e->type() == QEvent::ToolTip) return true;
    return QWidget::event(e);
}

void Picture::paintEvent(QPaintEvent*) {
    if (m_picture.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, m_picture);
}

} // namespace quadrolix::ui
