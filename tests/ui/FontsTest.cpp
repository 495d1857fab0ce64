// The program's fonts: asked for by the installed family, they measure and draw exactly what
// the program's font names ("Arial", "Tahoma") give through fontconfig.
#include "Fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace quadrolix::ui;

namespace {

// The same settings as the program's fonts, with the font's name as the program gives it.
QFont byName(const char* name, int px, bool bold) {
    QFont f(QString::fromLatin1(name));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setHintingPreference(kHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QImage drawn(const QFont& f, const QString& text) {
    const QFontMetrics fm(f);
    QImage img(fm.horizontalAdvance(text) + 4, fm.height() + 4, QImage::Format_RGB32);
    img.fill(QColor(0x30, 0x60, 0x96));
    QPainter p(&img);
    p.setFont(f);
    p.setPen(QColor(0xFF, 0xFF, 0xA6));
    p.drawText(QPoint(2, 2 + fm.ascent()), text);
    return img;
}

} // namespace

TEST(Fonts, TheInstalledFamilyDrawsWhatTheProgramsFontNameDraws) {
    struct Case {
        const char* name;
        int px;
        bool bold;
    };
    // Every size the windows use.
    const Case cases[] = {{"Arial", 11, false}, {"Arial", 12, false},  {"Arial", 13, false},
                          {"Arial", 13, true},  {"Arial", 15, false},  {"Arial", 15, true},
                          {"Arial", 16, true},  {"Arial", 17, true},   {"Arial", 19, false},
                          {"Arial", 29, true},  {"Tahoma", 19, false}, {"Tahoma", 19, true},
                          {"Tahoma", 24, false}};
    const QString text = QStringLiteral(" SPIELER  Computer-Modus 187 frei Bestätigen ÄÖÜß");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.px << (c.bold ? " bold" : ""));
        const QFont ours = QString::fromLatin1(c.name) == QStringLiteral("Arial")
                               ? arial(c.px, c.bold)
                               : tahoma(c.px, c.bold);
        const QFont named = byName(c.name, c.px, c.bold);
        EXPECT_EQ(QFontInfo(ours).family(), QFontInfo(named).family());
        EXPECT_EQ(QFontMetrics(ours).height(), QFontMetrics(named).height());
        EXPECT_EQ(QFontMetrics(ours).horizontalAdvance(text),
                  QFontMetrics(named).horizontalAdvance(text));
        EXPECT_EQ(drawn(ours, text), drawn(named, text));
    }
}

int main(int argc, char** argv) {
    // Painting into images needs no display, and listing the tests must not need one either.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareFonts();
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
