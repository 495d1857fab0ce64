// The main window's picture buttons.
#include "ToolButtons.h"

#include "Colours.h"
#include "Fonts.h"
#include "Paint.h"
#include "Pictures.h"
#include "Unit1.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace quadrolix::ui {

namespace {

// The computer modes' names.
const char* const kModeNames[] = {"Standard", "Zerstreut", "Exakt"};

// Draws text centred on a button face: its top-left corner at ((W - tw) / 2, (H - th) / 2).
void drawCentred(QImage& face, const QString& text, const QFont& font) {
    QPainter p(&face);
    p.setFont(font);
    p.setPen(Qt::white);
    const QFontMetrics fm(font);
    const int tw = fm.horizontalAdvance(text);
    const int th = fm.height();
    const QSize size = logicalSize(face);
    p.drawText(QPoint((size.width() - tw) / 2, (size.height() - th) / 2 + fm.ascent()), text);
}

} // namespace

bool ToolButtons::press(QWidget* button, Qt::MouseButton mouseButton) {
    if (m_form.pointers().busy() || mouseButton != Qt::LeftButton) return false;
    button->move(button->pos() + QPoint(1, 1));
    return true;
}

void ToolButtons::takeBack(QObject* sender, QWidget* button) {
    if (sender == button) button->move(button->pos() - QPoint(1, 1));
}

void ToolButtons::beschriften() {
    TForm1& f = m_form;
    const int mode = std::clamp(f.game().status, 0, 2);
    const QString name = QString::fromLatin1(kModeNames[mode]);
    QImage face = picture(QStringLiteral("z"));
    if (!face.isNull()) {
        face = face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        drawCentred(face, name.left(1), arial(15, true));
    }
    f.stat->setPicture(face);
    f.Label13->setColour(kModeColours[mode]);
    f.Label13->setText(name);
    f.Label13->move(f.Label12->x() + (f.Label12->width() - f.Label13->width()) / 2, f.Label13->y());
}

void ToolButtons::hellschrift() {
    QImage face = picture(QStringLiteral("hll"));
    if (!face.isNull()) {
        face = face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        drawCentred(face, QString::number(std::clamp(m_form.optionen().hell, 0, 4) + 1),
                    arial(15, false));
    }
    m_form.helli->setPicture(face);
}

void ToolButtons::makeantwort() {
    m_form.uhr->setPicture(
        picture(m_form.game().antwort ? QStringLiteral("uh1") : QStringLiteral("uh2")));
}

void ToolButtons::haufig() {
    m_form.game().haufig();
}

} // namespace quadrolix::ui
